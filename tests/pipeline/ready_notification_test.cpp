/*
 * Checks the wording and identity of the notification that says a transcript is ready, and the
 * rule that holds it back while the processing screen shows. The delegate answers from the screen
 * flag alone, and the notifier then either reports the notification as suppressed or delivers it
 * over D-Bus, here to a fake server. The flag, the delegate and the notifier are shared, so each
 * test sets the flag it needs, and the last one restores the notifier.
 */
#include "pipeline/processing_coordinator.h"
#include "pipeline/ready_notification.h"

#include "support/async.h"
#include "support/fake_notification_server.h"
#include "support/requirements.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ombrin;

TEST(ReadyNotificationTest, BodyQuotesTheTrimmedTitle)
{
    const QString quoted = QStringLiteral("“Q3 planning” is ready.");
    for (const char *title : {"Q3 planning", "  Q3 planning  ", "\nQ3 planning\n", "\t Q3 planning\r\n"})
        EXPECT_EQ(readyNotificationBody(QString::fromUtf8(title)), quoted) << title;
    // A title with nothing left after trimming gets a general sentence instead of empty quotes.
    for (const char *title : {"", "   ", "\n"})
        EXPECT_EQ(readyNotificationBody(QString::fromUtf8(title)), "Your note is ready.") << title;
}

TEST(ReadyNotificationTest, EachNotificationHasAFreshUpperCaseIdentifier)
{
    const LocalNotification a = makeReadyNotification("Talk");
    const LocalNotification b = makeReadyNotification("Talk");
    EXPECT_EQ(a.title, "Transcript ready");
    EXPECT_TRUE(a.sound);
    // Anchored at both ends and upper case only, so the default text of a QUuid, with its braces
    // and lower-case digits, would not match.
    const QRegularExpression uuid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    EXPECT_TRUE(uuid.match(a.identifier).hasMatch()) << a.identifier.toStdString();
    EXPECT_NE(a.identifier, b.identifier);
}

TEST(ReadyNotificationTest, DelegateLooksOnlyAtTheScreenFlag)
{
    auto &delegate = ProcessingNotificationDelegate::shared();
    // A notification unrelated to transcripts gets the same answers, which shows that its content
    // plays no part.
    const LocalNotification any{"X", "Other", "whatever", false};
    setProcessingScreenVisible(true);
    EXPECT_EQ(delegate.willPresent(makeReadyNotification("Talk")), PresentationOptions());
    EXPECT_EQ(delegate.willPresent(any), PresentationOptions());
    setProcessingScreenVisible(false);
    const PresentationOptions shown = PresentationOption::Banner | PresentationOption::Sound;
    EXPECT_EQ(delegate.willPresent(makeReadyNotification("Talk")), shown);
    EXPECT_EQ(delegate.willPresent(any), shown);
}

TEST(RealReadyNotificationTest, HiddenWhileTheScreenShowsThenShownAfterLeaving)
{
    OMBRIN_REQUIRE(QDBusConnection::sessionBus().isConnected(), "a session bus");
    test::FakeNotificationServer server;
    ASSERT_TRUE(server.isRegistered());
    Notifier &notifier = Notifier::shared();
    notifier.setServiceName(server.serviceName());
    notifier.setDelegate(&ProcessingNotificationDelegate::shared());
    notifier.setForegroundCheck([] { return true; });
    QSignalSpy delivered(&notifier, &Notifier::delivered);
    QSignalSpy suppressed(&notifier, &Notifier::suppressed);

    setProcessingScreenVisible(true);
    postReadyNotification("Weekly sync");
    // Checked without waiting, so the suppression must be reported before the post returns. A
    // delivery goes over the bus and is waited for below.
    EXPECT_EQ(suppressed.count(), 1);

    setProcessingScreenVisible(false);
    postReadyNotification("Weekly sync");
    ASSERT_TRUE(test::waitUntil([&] { return delivered.count() == 1; }));
    // Exactly one arrival also proves that the suppressed post never reached the server.
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received().first().summary, "Transcript ready");
    EXPECT_EQ(server.received().first().body, "“Weekly sync” is ready.");
    EXPECT_TRUE(server.received().first().hints.contains("sound-name"));
    // The notifier outlives this test while the fake server does not, so the delegate, the
    // foreground check and the service name are put back.
    notifier.setDelegate(nullptr);
    notifier.setForegroundCheck({});
    notifier.setServiceName(Notifier::standardService);
}
