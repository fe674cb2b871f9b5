#include "platform/notifier.h"

#include "support/async.h"
#include "support/fake_notification_server.h"
#include "support/requirements.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ombrin;

TEST(NotifierTest, BodyMarkupIsEscaped)
{
    EXPECT_EQ(Notifier::escapeBody("“<b>Q&A</b>” is ready."), "“&lt;b&gt;Q&amp;A&lt;/b&gt;” is ready.");
    EXPECT_EQ(Notifier::escapeBody("plain"), "plain");
}

namespace {

class ScriptedDelegate : public NotificationDelegate
{
public:
    PresentationOptions options;
    int asked = 0;
    PresentationOptions willPresent(const LocalNotification &) override
    {
        ++asked;
        return options;
    }
};

LocalNotification sample(const QString &id = QStringLiteral("ID-1"))
{
    return {id, QStringLiteral("Transcript ready"), QStringLiteral("“Q&A” is ready."), true};
}

} // namespace

class RealNotifierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OMBRIN_REQUIRE(QDBusConnection::sessionBus().isConnected(), "a session bus");
    }
};

TEST_F(RealNotifierTest, PostsToTheNotificationServer)
{
    test::FakeNotificationServer server;
    ASSERT_TRUE(server.isRegistered());
    Notifier notifier(QDBusConnection::sessionBus());
    notifier.setServiceName(test::FakeNotificationServer::processServiceName());
    notifier.setForegroundCheck([] { return false; });
    QSignalSpy delivered(&notifier, &Notifier::delivered);

    notifier.add(sample());
    ASSERT_TRUE(test::waitUntil([&] { return delivered.count() == 1; }));
    ASSERT_EQ(server.received().size(), 1);
    const auto &got = server.received().first();
    EXPECT_EQ(got.summary, "Transcript ready");
    EXPECT_EQ(got.body, "“Q&amp;A” is ready.");
    EXPECT_EQ(got.hints.value("sound-name").toString(), "message-new-instant");
    EXPECT_EQ(got.replacesId, 0u) << "each notification stands alone";
    EXPECT_EQ(delivered.first().at(0).toString(), "ID-1");
}

TEST_F(RealNotifierTest, ForegroundDelegateDecides)
{
    test::FakeNotificationServer server;
    ASSERT_TRUE(server.isRegistered());
    Notifier notifier(QDBusConnection::sessionBus());
    notifier.setServiceName(test::FakeNotificationServer::processServiceName());
    ScriptedDelegate delegate;
    notifier.setDelegate(&delegate);
    bool foreground = true;
    notifier.setForegroundCheck([&] { return foreground; });
    QSignalSpy delivered(&notifier, &Notifier::delivered);
    QSignalSpy suppressed(&notifier, &Notifier::suppressed);

    delegate.options = {};
    notifier.add(sample("hidden"));
    EXPECT_EQ(suppressed.count(), 1);

    delegate.options = PresentationOption::Banner | PresentationOption::Sound;
    notifier.add(sample("shown"));
    ASSERT_TRUE(test::waitUntil([&] { return delivered.count() == 1; }));

    // In the background the desktop presents everything and the delegate is not asked.
    foreground = false;
    delegate.options = {};
    const int askedBefore = delegate.asked;
    notifier.add(sample("background"));
    ASSERT_TRUE(test::waitUntil([&] { return delivered.count() == 2; }));
    EXPECT_EQ(delegate.asked, askedBefore);
    ASSERT_EQ(server.received().size(), 2);
    EXPECT_EQ(suppressed.first().at(0).toString(), "hidden");
}

TEST_F(RealNotifierTest, WithoutAServerPostingFailsQuietly)
{
    Notifier notifier(QDBusConnection::sessionBus());
    notifier.setServiceName(test::FakeNotificationServer::processServiceName());
    notifier.setForegroundCheck([] { return false; });
    QSignalSpy failed(&notifier, &Notifier::deliveryFailed);
    notifier.add(sample());
    ASSERT_TRUE(test::waitUntil([&] { return failed.count() == 1; }));
    EXPECT_FALSE(failed.first().at(1).toString().isEmpty());
}
