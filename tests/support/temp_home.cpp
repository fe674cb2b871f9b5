#include "support/temp_home.h"

#include "platform/paths.h"
#include "platform/preferences.h"

#include "support/leftover_work.h"

namespace ombrin::test {

TempHomeTest::TempHomeTest(bool useVirtualClock)
    : m_useVirtualClock(useVirtualClock)
{
}

TempHomeTest::~TempHomeTest()
{
    // Last: the members of a derived fixture may still write into the home as they go (a chat's
    // history, a tool list), and a home removed before them is made again and left in the temp folder.
    if (!m_home)
        return;
    Preferences::resetShared();
    m_home.reset();
    qputenv("OMBRIN_HOME", m_homeBefore);
    // A start in the test pointed Qt's own settings at this home: written at the program's end,
    // they would make it again.
    Paths::keepQtSettingsPrivate();
}

void TempHomeTest::SetUp()
{
    m_homeBefore = qgetenv("OMBRIN_HOME");
    m_home = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_home->isValid());
    qputenv("OMBRIN_HOME", m_home->path().toUtf8());
    Preferences::resetShared();
    SecretStore::setShared(&m_secrets);
    m_clock = std::make_unique<VirtualClock>();
    if (m_useVirtualClock)
        Clock::setShared(m_clock.get());
}

void TempHomeTest::TearDown()
{
    // While the home (and a stand-in the fixture still holds) is there: a request left to the next case would
    // build its next step from that case's home. A fixture that lets its stand-in go first ends them before.
    endRequestsInFlight();
    Clock::setShared(nullptr);
    SecretStore::setShared(nullptr);
    Preferences::resetShared();
    m_clock.reset();
}

} // namespace ombrin::test
