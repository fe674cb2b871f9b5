#include "platform/url_router.h"

#include "support/temp_home.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

class UrlRouterTest : public test::TempHomeTest
{
};

TEST_F(UrlRouterTest, FirstClaimIsPrimaryAndALaterOneHandsItsLinkOver)
{
    UrlRouter first;
    EXPECT_EQ(first.claim(), UrlRouter::Claim::Primary);
    EXPECT_TRUE(first.isPrimary());
    QSignalSpy links(&first, &UrlRouter::urlReceived);
    QSignalSpy activations(&first, &UrlRouter::activationRequested);

    // The program started a second time in the same home finds this one and exits.
    QProcess program;
#ifdef OMBRIN_PROGRAM
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    program.start(QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("tovra://record")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(links.wait(30000));
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.first().first().toUrl(), QUrl(QStringLiteral("tovra://record")));
    EXPECT_EQ(activations.count(), 1);

    // Without a link, the running instance is only asked to come forward.
    program.start(QStringLiteral(OMBRIN_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(activations.wait(30000));
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(links.count(), 1);
#else
    GTEST_SKIP() << "the program is not built";
#endif
}

TEST_F(UrlRouterTest, StaleSocketFileIsTakenOverAndOversizedLinesAreDropped)
{
    const QString name = UrlRouter::defaultServerName();
    {
        UrlRouter gone(name);
        ASSERT_EQ(gone.claim(), UrlRouter::Claim::Primary);
    }
    UrlRouter router(name);
    EXPECT_EQ(router.claim(), UrlRouter::Claim::Primary);
    EXPECT_TRUE(router.isPrimary());

    QSignalSpy links(&router, &UrlRouter::urlReceived);
    QLocalSocket socket;
    socket.connectToServer(name);
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(QByteArray(UrlRouter::maximumLinkBytes + 100, 'a'));
    socket.flush();
    for (int i = 0; i < 100 && socket.state() != QLocalSocket::UnconnectedState; ++i)
        QTest::qWait(50);
    EXPECT_EQ(socket.state(), QLocalSocket::UnconnectedState);
    EXPECT_EQ(links.count(), 0);
}

} // namespace
} // namespace ombrin
