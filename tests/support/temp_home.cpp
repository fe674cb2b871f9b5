#include "support/temp_home.h"

#include "platform/preferences.h"

namespace ombrin::test {

TempHomeTest::TempHomeTest(bool useVirtualClock)
    : m_useVirtualClock(useVirtualClock)
{
}

void TempHomeTest::SetUp()
{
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
    Clock::setShared(nullptr);
    SecretStore::setShared(nullptr);
    Preferences::resetShared();
    m_clock.reset();
    m_home.reset();
}

} // namespace ombrin::test
