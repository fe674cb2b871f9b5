#include "platform/url_router.h"

#include "support/async.h"
#include "support/requirements.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrin {
namespace {

// The socket lives in the runtime folder: each test has a private one of its own, so the program passes
// alone as well as beside the test services, and never meets another run's socket.
class UrlRouterTest : public test::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        ASSERT_TRUE(m_runtime.isValid());
        ASSERT_TRUE(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
            m_previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void TearDown() override
    {
        if (m_previousRuntime)
            qputenv("XDG_RUNTIME_DIR", *m_previousRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        TempHomeTest::TearDown();
    }

private:
    QTemporaryDir m_runtime;
    std::optional<QByteArray> m_previousRuntime;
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
    OMBRIN_REQUIRE(false, "the program (not built)");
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

// A start that finds the running instance still busy starting (its socket takes connections, its event loop
// does not run yet) waits for it, however long that takes, instead of running as a second instance.
TEST_F(UrlRouterTest, ASecondStartWaitsForAPrimaryThatIsStillStarting)
{
#ifdef OMBRIN_PROGRAM
    UrlRouter first;
    ASSERT_EQ(first.claim(), UrlRouter::Claim::Primary);
    QSignalSpy links(&first, &UrlRouter::urlReceived);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("--quit-after"), QStringLiteral("60000"),
                                                   QStringLiteral("tovra://notes")});
    ASSERT_TRUE(program.waitForStarted());
    // Opening a large store: nothing is answered for a while.
    QThread::sleep(5);
    ASSERT_TRUE(links.wait(30000));
    ASSERT_TRUE(program.waitForFinished(30000)) << "the second start runs on as a second instance";
    EXPECT_EQ(program.exitCode(), 0);
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.first().first().toUrl(), QUrl(QStringLiteral("tovra://notes")));
#else
    OMBRIN_REQUIRE(false, "the program (not built)");
#endif
}

TEST_F(UrlRouterTest, TheLockOfAnInstanceThatEndedIsTakenOverAndALiveOneIsNot)
{
    // What a crashed instance leaves: a lock file naming a process that is gone.
    const QString lockPath = UrlRouter::defaultLockPath();
    QFile stale(lockPath);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("2147483000\nTessarine\n\n");
    stale.close();
    UrlRouter router;
    EXPECT_EQ(router.claim(), UrlRouter::Claim::Primary);
    EXPECT_TRUE(router.isPrimary());

    // While it runs, a later start in this home never becomes a second primary, and with no answer within its
    // wait it gives up instead of running on.
    UrlRouter second(QDir(home()).filePath(QStringLiteral("nobody-listens.socket")));
    EXPECT_EQ(second.claim({}, 500), UrlRouter::Claim::Busy);
    EXPECT_FALSE(second.isPrimary());
}

TEST_F(UrlRouterTest, TheSocketIsOnlyEverInTheRuntimeFolder)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir own;
    ASSERT_TRUE(QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own.path()));
    EXPECT_TRUE(UrlRouter::defaultServerName().startsWith(own.path() + QLatin1Char('/')));
    // Without one of this user's own, there is no socket at all (never a guessable name in the shared temp dir).
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(UrlRouter::defaultServerName(), QString());
    ::chmod(QFile::encodeName(own.path()).constData(), 0777);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own.path()));
    EXPECT_EQ(UrlRouter::defaultServerName(), QString());
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// Another user's end of the socket: started as nobody, which needs root.
class UrlRouterPeerTest : public test::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
#ifndef OMBRIN_SOCKET_PEER
        OMBRIN_REQUIRE(false, "the socket peer (not built)");
#else
        if (geteuid() != 0)
            GTEST_SKIP() << "acting as another user needs root";
        // A folder both users can reach (root reaches the peer's 0700 socket all the same), in /tmp itself:
        // the build folder or $TMPDIR may sit where nobody cannot go, so the peer runs from a copy here too.
        ASSERT_TRUE(m_shared.isValid());
        ::chmod(QFile::encodeName(m_shared.path()).constData(), 0777);
        ASSERT_TRUE(QFile::copy(QStringLiteral(OMBRIN_SOCKET_PEER), sharedPath(QStringLiteral("socket_peer"))));
#endif
    }
    void TearDown() override
    {
        if (m_peer.state() != QProcess::NotRunning) {
            m_peer.kill();
            m_peer.waitForFinished(10000);
        }
        TempHomeTest::TearDown();
    }

    QString sharedPath(const QString &name) const { return m_shared.path() + QLatin1Char('/') + name; }

    // Starts the peer as nobody and waits until it is ready.
    void startPeer(const QString &mode)
    {
#ifdef OMBRIN_SOCKET_PEER
        m_peer.setChildProcessModifier([] {
            const gid_t nogroup = 65534;
            if (::setgroups(1, &nogroup) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(126);
        });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        m_peer.setProcessEnvironment(env);
        m_peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_peer.start(sharedPath(QStringLiteral("socket_peer")), {mode, sharedPath(QStringLiteral("s")), sharedPath(QStringLiteral("lock"))});
        ASSERT_TRUE(m_peer.waitForStarted());
        ASSERT_TRUE(test::waitUntil([this] { return m_said.contains("ready") || m_peer.state() == QProcess::NotRunning; },
                                    std::chrono::seconds(30)));
        ASSERT_TRUE(m_said.contains("ready")) << "the peer ended with " << m_peer.exitCode();
#endif
    }
    QByteArray said()
    {
        QTest::qWait(200);
        return m_said;
    }

    QProcess m_peer;

private:
    QTemporaryDir m_shared{QStringLiteral("/tmp/ombrin-peer-XXXXXX")};
    QByteArray m_said;
    QMetaObject::Connection m_reader = QObject::connect(&m_peer, &QProcess::readyReadStandardOutput,
                                                        [this] { m_said += m_peer.readAllStandardOutput(); });
};

// A socket of another user under the name (a runtime folder that is not ours alone) never gets the link:
// a sign-in redirect would hand it the code.
TEST_F(UrlRouterPeerTest, TheLinkIsNeverHandedToAnotherUsersSocket)
{
    startPeer(QStringLiteral("listen"));
    UrlRouter router(sharedPath(QStringLiteral("s")), sharedPath(QStringLiteral("lock")));
    EXPECT_EQ(router.claim(QUrl(QStringLiteral("tovra://record")), 3000), UrlRouter::Claim::Busy);
    EXPECT_FALSE(router.isPrimary());
    EXPECT_FALSE(said().contains("got")) << said().constData();
}

// The running instance takes no link from another user.
TEST_F(UrlRouterPeerTest, TheRunningInstanceRefusesAnotherUsersLink)
{
    startPeer(QStringLiteral("route"));
    QLocalSocket socket;
    socket.connectToServer(sharedPath(QStringLiteral("s")));
    ASSERT_TRUE(socket.waitForConnected(5000)) << qPrintable(socket.errorString());
    socket.write("tovra://record\n");
    socket.flush();
    ASSERT_TRUE(test::waitUntil([&socket] { return socket.canReadLine() || socket.state() == QLocalSocket::UnconnectedState; },
                                std::chrono::seconds(10)));
    EXPECT_FALSE(socket.canReadLine()) << "answered " << socket.readLine().constData();
    EXPECT_FALSE(said().contains("link")) << said().constData();
    EXPECT_FALSE(said().contains("activation")) << said().constData();
}

} // namespace
} // namespace ombrin
