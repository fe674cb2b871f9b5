#include "platform/url_router.h"

#include "app/app_startup.h"
#include "app/instance_notice.h"
#include "platform/interface_language.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/recording_file.h"
#include "platform/store_container.h"

#include "support/async.h"
#include "support/caught_warnings.h"
#include "support/local_program.h"
#include "support/media_files.h"
#include "support/other_user.h"
#include "support/requirements.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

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

// What a later start's end of the socket gets for the bytes it sends: the answer ("ok\n"), or nothing when the
// running instance closes the connection without one.
QByteArray handOverBytes(const QString &serverName, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(5000))
        return "<not connected>";
    socket.write(bytes);
    socket.flush();
    test::waitUntil([&socket] { return socket.canReadLine() || socket.state() == QLocalSocket::UnconnectedState; });
    return socket.readAll();
}

// Every open, change, creation, removal or renaming of a file below a folder, and every folder made there, as
// "<events> <path>", except those of the instance lock (which a second start has to read).
class FileActivity
{
public:
    explicit FileActivity(const QString &root) : m_root(root), m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        watch(root);
        QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (folders.hasNext())
            watch(folders.next());
    }
    ~FileActivity()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isWatching() const { return m_fd >= 0 && m_complete; }

    QStringList seen()
    {
        QStringList events;
        alignas(struct inotify_event) char buffer[16384];
        ssize_t length;
        while ((length = ::read(m_fd, buffer, sizeof(buffer))) > 0) {
            for (char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const struct inotify_event *>(at);
                at += sizeof(struct inotify_event) + event->len;
                // Events of a watched folder itself, and folders opened or tightened, are not the person's data.
                if (event->len == 0 || ((event->mask & IN_ISDIR) && !(event->mask & IN_CREATE)))
                    continue;
                const QString name = QFile::decodeName(event->name);
                if (name.startsWith(QStringLiteral("default.store.lock")))
                    continue;
                static constexpr std::pair<uint32_t, const char *> kindNames[] = {
                    {IN_OPEN, "open"},     {IN_MODIFY, "modify"},         {IN_ATTRIB, "attrib"},
                    {IN_CLOSE_WRITE, "close-write"}, {IN_CREATE, "create"}, {IN_DELETE, "delete"},
                    {IN_MOVED_FROM, "moved-from"},   {IN_MOVED_TO, "moved-to"}};
                QStringList kinds;
                for (const auto &[bit, kind] : kindNames) {
                    if (event->mask & bit)
                        kinds << QString::fromLatin1(kind);
                }
                events << kinds.join(QLatin1Char('+')) + QLatin1Char(' ')
                        + QDir(m_root).relativeFilePath(m_folders.value(event->wd) + QLatin1Char('/') + name);
            }
        }
        return events;
    }

private:
    void watch(const QString &folder)
    {
        const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                           IN_OPEN | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE
                                               | IN_MOVED_FROM | IN_MOVED_TO);
        if (wd < 0)
            m_complete = false;
        else
            m_folders.insert(wd, folder);
    }

    QString m_root;
    int m_fd;
    bool m_complete = true;
    QHash<int, QString> m_folders;
};

// The instance that holds the home and never takes a later start's link: one slow to end ("end": it stopped its
// router as the program's end does; said "recording", it waits for the disk to finish a recording kept, said
// "recorded", that wait is over), one that is stuck ("mute": its lock and a socket that never answers), one whose
// listen failed ("hold": its lock, no socket), or one that listens at another socket ("route" with another
// socket's path: one started with another runtime folder). This user's, on the home's own lock.
class StuckInstance
{
public:
    explicit StuckInstance(const char *mode, const QString &socket = UrlRouter::defaultServerName(), const char *said = nullptr)
    {
        Paths::makePrivateDir(QFileInfo(UrlRouter::defaultLockPath()).absolutePath());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QString::fromLatin1(mode), socket, UrlRouter::defaultLockPath()};
        if (said)
            arguments << QString::fromLatin1(said);
        m_process.start(QStringLiteral(OMBRIN_SOCKET_PEER), arguments);
    }
    ~StuckInstance() { end(); }

    // True once it holds the lock (and listens, when it does).
    bool isReady()
    {
        test::waitUntil([this] {
            m_said += m_process.readAllStandardOutput();
            return m_said.contains("ready") || m_process.state() == QProcess::NotRunning;
        }, std::chrono::seconds(30));
        return m_said.contains("ready");
    }
    // Its end, as a crash or the disk's answer at last would end it: its lock goes stale.
    void end()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
    QByteArray m_said;
};

// The start's notice, while it shows.
QMessageBox *shownNotice()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("instanceNotice") && widget->isVisible())
            return qobject_cast<QMessageBox *>(widget);
    }
    return nullptr;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A recording that a run still ending may own: a file marked as not finished yet, with no note, in the
// Recordings folder (private already, so a start that tightens modes has nothing to do to it).
QString unfinishedRecording()
{
    const QString path = Paths::recordingsDir() + QStringLiteral("/recording_1700000000.m4a");
    if (!test::MediaFiles::sine(path, 2, 44100, 1) || !Paths::makePrivateFile(path)
        || !Paths::writePrivateFile(RecordingFile::unfinishedMarker(path), {}))
        return {};
    return path;
}

TEST_F(UrlRouterTest, FirstClaimIsPrimaryAndALaterOneHandsItsLinkOver)
{
    UrlRouter first;
    EXPECT_EQ(first.claim(), UrlRouter::Claim::Primary);
    EXPECT_TRUE(first.isPrimary());
    QSignalSpy links(&first, &UrlRouter::urlReceived);
    QSignalSpy activations(&first, &UrlRouter::activationRequested);
    first.startDelivering();

    // The program started a second time in the same home finds this one and exits.
    QProcess program;
#ifdef OMBRIN_PROGRAM
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    test::startOnThisMachine(program, QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("tovra://record")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(links.wait(30000));
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.first().first().toUrl(), QUrl(QStringLiteral("tovra://record")));
    EXPECT_EQ(activations.count(), 1);

    // Without a link, the running instance is only asked to come forward.
    test::startOnThisMachine(program, QStringLiteral(OMBRIN_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(activations.wait(30000));
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(links.count(), 1);
#else
    OMBRIN_REQUIRE(false, "the program (not built)");
#endif
}

TEST_F(UrlRouterTest, StaleSocketFileIsTakenOverAndOversizedLinesAreRefusedWhole)
{
    const QString name = UrlRouter::defaultServerName();
    {
        UrlRouter gone(name);
        ASSERT_EQ(gone.claim(), UrlRouter::Claim::Primary);
    }
    UrlRouter router(name);
    EXPECT_EQ(router.claim(), UrlRouter::Claim::Primary);
    EXPECT_TRUE(router.isPrimary());
    router.startDelivering();

    QSignalSpy links(&router, &UrlRouter::urlReceived);
    QSignalSpy activations(&router, &UrlRouter::activationRequested);
    const QByteArray prefix = "tovra://notes?q=";
    const auto linkOf = [&prefix](int bytes) { return prefix + QByteArray(bytes - prefix.size(), 'a'); };
    struct Row
    {
        const char *what;
        QByteArray sent;
        bool taken;
    };
    const Row rows[] = {
        {"the longest link", linkOf(UrlRouter::maximumLinkBytes) + '\n', true},
        {"one byte longer, with its newline", linkOf(UrlRouter::maximumLinkBytes + 1) + '\n', false},
        {"far longer, with its newline", linkOf(UrlRouter::maximumLinkBytes + 100) + '\n', false},
        {"far longer, without a newline", linkOf(UrlRouter::maximumLinkBytes + 100), false},
    };
    for (const Row &row : rows) {
        links.clear();
        activations.clear();
        const QByteArray answer = handOverBytes(name, row.sent);
        // Anything a refused line could still set off would come now.
        QTest::qWait(100);
        if (row.taken) {
            EXPECT_EQ(answer, "ok\n") << row.what;
            ASSERT_EQ(links.count(), 1) << row.what;
            EXPECT_EQ(links.first().first().toUrl(), QUrl::fromEncoded(row.sent.trimmed())) << row.what;
            EXPECT_EQ(activations.count(), 1) << row.what;
        } else {
            // Never told "ok": a start that sent it does not exit as if its link had been opened.
            EXPECT_EQ(answer, QByteArray()) << row.what;
            EXPECT_EQ(links.count(), 0) << row.what;
            EXPECT_EQ(activations.count(), 0) << row.what;
        }
    }
}

// The running instance answers a later start as soon as it listens, long before its window connects, and a
// start may run an event loop in between (an alert): what arrives then waits for the window.
TEST_F(UrlRouterTest, LinksAndActivationsWaitUntilTheWindowTakesThem)
{
    UrlRouter router;
    ASSERT_EQ(router.claim(QUrl(QStringLiteral("tovra://notes"))), UrlRouter::Claim::Primary);
    EXPECT_EQ(handOverBytes(router.serverName(), "tovra://record\n"), "ok\n");
    EXPECT_EQ(handOverBytes(router.serverName(), "\n"), "ok\n");
    QTest::qWait(100);

    QStringList seen;
    QObject::connect(&router, &UrlRouter::urlReceived, [&seen](const QUrl &link) { seen << link.toString(); });
    QObject::connect(&router, &UrlRouter::activationRequested, [&seen] { seen << QStringLiteral("activation"); });
    router.startDelivering();
    // The start's own link first, then each later start's request in the order they came.
    EXPECT_EQ(seen.join(QStringLiteral(", ")).toStdString(), "tovra://notes, activation, tovra://record, activation");

    // Once taken, each arrives at once.
    seen.clear();
    EXPECT_EQ(handOverBytes(router.serverName(), "tovra://record\n"), "ok\n");
    EXPECT_EQ(seen.join(QStringLiteral(", ")).toStdString(), "activation, tovra://record");
}

// A second start, while the first runs in the same home, hands its link over and exits: it never makes, opens or
// changes the store, the preferences or the recordings, which the first one holds.
TEST_F(UrlRouterTest, ASecondStartLeavesThePersonsDataAlone)
{
#ifdef OMBRIN_PROGRAM
    struct Row
    {
        const char *what;
        bool withData;
    };
    for (const Row row : {Row{"a new home", false}, Row{"a home with notes", true}}) {
        SCOPED_TRACE(row.what);
        QDir(home()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(home()));
        if (row.withData) {
            ASSERT_TRUE(AppStartup::openStore(StoreContainer::defaultStorePath()).container);
            Preferences(Paths::configDir() + QStringLiteral("/preferences.json"))
                .setString(QStringLiteral("account_email"), QStringLiteral("person@example.org"));
            QFile recording(Paths::recordingsDir() + QStringLiteral("/recording_1700000000.m4a"));
            ASSERT_TRUE(recording.open(QIODevice::WriteOnly));
        }
        UrlRouter first;
        ASSERT_EQ(first.claim(), UrlRouter::Claim::Primary);
        QSignalSpy links(&first, &UrlRouter::urlReceived);
        first.startDelivering();
        // Pointed at the stand-in before the watch begins: a start that ran on as a second instance would
        // otherwise ask the service itself.
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        test::keepOnThisMachine(second);
        FileActivity activity(home());
        ASSERT_TRUE(activity.isWatching());

        second.start(QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("tovra://record")});
        ASSERT_TRUE(second.waitForStarted());
        ASSERT_TRUE(links.wait(30000));
        ASSERT_TRUE(second.waitForFinished(30000));
        EXPECT_EQ(second.exitCode(), 0);
        const QStringList touched = activity.seen();
        EXPECT_TRUE(touched.isEmpty()) << touched.join(QLatin1Char('\n')).toStdString();
    }
#else
    OMBRIN_REQUIRE(false, "the program (not built)");
#endif
}

// The running program's window takes the link that a later start hands over.
TEST_F(UrlRouterTest, TheRunningProgramOpensTheLinksOfLaterStarts)
{
#ifdef OMBRIN_PROGRAM
    // A tovra link leaves the first-run gates behind: the sign that the window took it.
    const QString standardFile = Paths::configDir() + QStringLiteral("/preferences.json");
    const auto tookALink = [&standardFile] { return Preferences(standardFile).boolFor(QStringLiteral("hasSeenAuthGate")); };
    QProcess running;
    running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    test::startOnThisMachine(running, QStringLiteral(OMBRIN_PROGRAM), {});
    ASSERT_TRUE(running.waitForStarted(10000));
    ASSERT_TRUE(test::waitUntil([] { return QFile::exists(UrlRouter::defaultServerName()); }, std::chrono::seconds(60)));
    EXPECT_FALSE(tookALink());

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    test::startOnThisMachine(second, QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("tovra://notes")});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(test::waitUntil(tookALink, std::chrono::seconds(60)));
    EXPECT_EQ(running.state(), QProcess::Running);
    running.kill();
    running.waitForFinished();
#else
    OMBRIN_REQUIRE(false, "the program (not built)");
#endif
}

// A start that finds the running instance still busy starting (its socket takes connections, its event loop
// does not run yet) waits for it, however long that takes, instead of running as a second instance.
TEST_F(UrlRouterTest, ASecondStartWaitsForAPrimaryThatIsStillStarting)
{
#ifdef OMBRIN_PROGRAM
    UrlRouter first;
    ASSERT_EQ(first.claim(), UrlRouter::Claim::Primary);
    QSignalSpy links(&first, &UrlRouter::urlReceived);
    first.startDelivering();
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    test::startOnThisMachine(program, QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("--quit-after"), QStringLiteral("60000"),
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

// An instance that has begun to end stops listening but keeps its lock: a later start, even one already waiting on
// its answer, then sees it ending, rather than an instance that might still answer.
TEST_F(UrlRouterTest, AnInstanceThatIsEndingIsSeenEnding)
{
    UrlRouter first;
    ASSERT_EQ(first.claim(), UrlRouter::Claim::Primary);
    UrlRouter second;
    QList<UrlRouter::Holder> seen;
    // The first runs no event loop meanwhile: it never answers, as one at its end does not.
    const UrlRouter::Claim claim = second.claim({}, 60000, [&](UrlRouter::Holder holder) {
        seen << holder;
        if (holder == UrlRouter::Holder::Silent)
            first.stopListening();
        return holder == UrlRouter::Holder::Silent && seen.size() < 100;
    });
    EXPECT_EQ(claim, UrlRouter::Claim::Busy);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), UrlRouter::Holder::Silent) << "waiting on its answer";
    EXPECT_EQ(seen.last(), UrlRouter::Holder::Closing) << "seen ending once it stopped listening";
    EXPECT_TRUE(first.isPrimary()) << "the lock is kept until the instance has ended";
    EXPECT_FALSE(second.isPrimary());
}

// No socket at a start's path is no sign of an end: the holder is seen ending only once it said so, wherever it
// listened, and seen finishing a recording only while it says so. What an ending instance that was killed left
// says nothing of the one that holds the lock after it: neither where the next holder leaves the old word alone
// (it names another process), nor where the word names the next holder itself (the number of a holder that was
// ending as the machine stopped, given again after the restart), which the next holder removes as it claims.
TEST_F(UrlRouterTest, AHolderIsSeenEndingOnlyWhenItSaidSo)
{
    const QString elsewhere = Paths::makePrivateDir(home() + QStringLiteral("/other-runtime")) + QStringLiteral("/ombrin.socket");
    const auto name = [](UrlRouter::Holder holder) {
        switch (holder) {
        case UrlRouter::Holder::Closing:
            return "closing";
        case UrlRouter::Holder::FinishingRecording:
            return "finishing a recording";
        case UrlRouter::Holder::Silent:
            break;
        }
        return "silent";
    };
    struct Row
    {
        const char *what;
        const char *killedBefore;
        const char *instance;
        QString socket;
        const char *said;
        UrlRouter::Holder seen;
    };
    const QString socket = UrlRouter::defaultServerName();
    const Row rows[] = {
        {"ending", nullptr, "end", socket, nullptr, UrlRouter::Holder::Closing},
        {"ending, started with another runtime folder", nullptr, "end", elsewhere, nullptr, UrlRouter::Holder::Closing},
        {"ending, waiting for the disk to finish a recording", nullptr, "end", socket, "recording",
         UrlRouter::Holder::FinishingRecording},
        {"ending, its wait for a recording over", nullptr, "end", socket, "recorded", UrlRouter::Holder::Closing},
        {"its listen failed", nullptr, "hold", socket, nullptr, UrlRouter::Holder::Silent},
        {"started with another runtime folder", nullptr, "route", elsewhere, nullptr, UrlRouter::Holder::Silent},
        {"its listen failed, after an ending one was killed, the word left where it was", "end", "hold", socket, nullptr,
         UrlRouter::Holder::Silent},
        {"a word naming it left from before the machine restarted", nullptr, "reborn", socket, nullptr,
         UrlRouter::Holder::Silent},
    };
    const QString word = UrlRouter::defaultLockPath() + QStringLiteral(".ending");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // What the row before left behind when it was killed.
        QFile::remove(word);
        if (row.killedBefore) {
            StuckInstance killed(row.killedBefore);
            ASSERT_TRUE(killed.isReady());
            killed.end();
            ASSERT_TRUE(QFile::exists(word)) << "it left no word behind";
        }
        StuckInstance holder(row.instance, row.socket, row.said);
        ASSERT_TRUE(holder.isReady());
        UrlRouter start;
        QStringList seen;
        EXPECT_EQ(start.claim({}, 60000, [&](UrlRouter::Holder told) {
            seen << QString::fromLatin1(name(told));
            return seen.size() < 3;
        }), UrlRouter::Claim::Busy);
        const QString expected = QString::fromLatin1(name(row.seen));
        EXPECT_EQ(seen.join(QLatin1Char(' ')).toStdString(), QStringList(3, expected).join(QLatin1Char(' ')).toStdString());
    }
}

// A start over an instance that holds the home but neither takes its link nor ends (it waits on a stuck disk, or
// does not answer) says so at once, in the person's language, and waits: it goes on as the running instance once
// the lock is free, stops when the person says so, and says what happened when the wait runs out, in its log too.
TEST_F(UrlRouterTest, AStartOverAStuckInstanceSaysSoAtOnceInThePersonsLanguage)
{
    Preferences(Preferences::standardFilePath())
        .setString(QString::fromLatin1(InterfaceLanguages::overrideKey), QStringLiteral("de"));
    const QString recording = QStringLiteral("Ombrin schreibt noch eine Aufnahme auf den Datenträger. Es startet, sobald "
                                             "der Datenträger antwortet. | Abbrechen");
    const QString closing = QStringLiteral("Ombrin wird noch beendet. Es startet, sobald es beendet ist. | Abbrechen");
    const QString silent =
        QStringLiteral("Ombrin ist bereits geöffnet, antwortet aber noch nicht. Es erscheint, sobald es antwortet. | Abbrechen");
    const QString recordingGaveUp = QStringLiteral("Ombrin schreibt noch eine Aufnahme auf den Datenträger und konnte "
                                                   "nicht starten. Versuche es erneut, sobald der Datenträger antwortet. | OK");
    const QString closingGaveUp =
        QStringLiteral("Ombrin wird noch beendet und konnte nicht starten. Versuche es gleich noch einmal. | OK");
    const QString silentGaveUp =
        QStringLiteral("Ombrin ist bereits geöffnet, hat aber nicht geantwortet. Versuche es gleich noch einmal. | OK");
    enum class Then { InstanceEnds, PersonCancels, WaitRunsOut };
    struct Row
    {
        const char *what;
        const char *instance;
        const char *said;
        Then then;
        int waitMs;
        QStringList shown;
        UrlRouter::Claim claim;
        // What the log says of the instance once the wait has run out.
        const char *gaveUpOn;
    };
    const Row rows[] = {
        {"finishing a recording, then gone", "end", "recording", Then::InstanceEnds, 60000, {recording}, UrlRouter::Claim::Primary, nullptr},
        {"closing, then gone", "end", nullptr, Then::InstanceEnds, 60000, {closing}, UrlRouter::Claim::Primary, nullptr},
        {"closing after finishing a recording, then gone", "end", "recorded", Then::InstanceEnds, 60000, {closing},
         UrlRouter::Claim::Primary, nullptr},
        {"silent, then gone", "mute", nullptr, Then::InstanceEnds, 60000, {silent}, UrlRouter::Claim::Primary, nullptr},
        {"not listening and not ending, then gone", "hold", nullptr, Then::InstanceEnds, 60000, {silent},
         UrlRouter::Claim::Primary, nullptr},
        {"finishing a recording, and the person stops waiting", "end", "recording", Then::PersonCancels, 60000, {recording},
         UrlRouter::Claim::Busy, nullptr},
        {"finishing a recording past the wait", "end", "recording", Then::WaitRunsOut, 3000, {recording, recordingGaveUp},
         UrlRouter::Claim::Busy, "and was still finishing a recording on the disk when the wait ran out"},
        {"closing past the wait", "end", nullptr, Then::WaitRunsOut, 3000, {closing, closingGaveUp}, UrlRouter::Claim::Busy,
         "and was still closing when the wait ran out"},
        {"silent past the wait", "mute", nullptr, Then::WaitRunsOut, 3000, {silent, silentGaveUp}, UrlRouter::Claim::Busy,
         "but did not answer"},
    };
    const QString gaveUpLine = QStringLiteral("UrlRouter: another instance runs in this home ");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const test::CaughtWarnings warnings;
        StuckInstance holder(row.instance, UrlRouter::defaultServerName(), row.said);
        ASSERT_TRUE(holder.isReady());
        // Looks at the screen from within the start's own waiting, and answers as the row says.
        QStringList shown;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QMessageBox *notice = shownNotice();
            auto *button = notice ? notice->findChild<QPushButton *>(QStringLiteral("instanceNoticeButton")) : nullptr;
            if (!button || !button->isVisible())
                return;
            const QString seen = notice->text() + QStringLiteral(" | ") + button->text();
            if (!shown.isEmpty() && shown.last() == seen)
                return;
            shown << seen;
            // Anything else than the row's texts is answered at once, so that the start ends.
            const bool expected = shown.size() <= row.shown.size() && seen == row.shown.at(shown.size() - 1);
            if (expected && row.then == Then::InstanceEnds)
                holder.end();
            else if (!expected || shown.size() == row.shown.size())
                button->click();
        });
        look.start(10);
        UrlRouter router;
        const UrlRouter::Claim claim = InstanceNotice::claim(router, QUrl(), row.waitMs, {});
        look.stop();
        EXPECT_EQ(claim, row.claim);
        EXPECT_EQ(shown.join(QLatin1Char('\n')).toStdString(), row.shown.join(QLatin1Char('\n')).toStdString());
        EXPECT_EQ(router.isPrimary(), row.claim == UrlRouter::Claim::Primary);
        EXPECT_EQ(shownNotice(), nullptr) << "the notice outlived the wait";
        const QStringList gaveUp = warnings.lines().filter(gaveUpLine);
        EXPECT_EQ(gaveUp.join(QLatin1Char('\n')).toStdString(),
                  row.gaveUpOn ? (gaveUpLine + QString::fromLatin1(row.gaveUpOn)).toStdString() : std::string());
    }
}

// The program started while the instance that holds its home is ending on a stuck disk says so and waits,
// leaving the recordings that instance may still own alone; once the lock is free it starts as the running
// instance and puts right what was left half-done.
TEST_F(UrlRouterTest, AStartOverAnEndingInstanceLeavesItsRecordingsUntilTheLockIsFree)
{
#ifdef OMBRIN_PROGRAM
    const QString cut = unfinishedRecording();
    ASSERT_FALSE(cut.isEmpty());
    const QByteArray bytes = contents(cut);
    StuckInstance holder("end", UrlRouter::defaultServerName(), "recording");
    ASSERT_TRUE(holder.isReady());
    FileActivity activity(Paths::recordingsDir());
    ASSERT_TRUE(activity.isWatching());
    QProcess program;
    const auto endProgram = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished(30000);
    });
    test::startOnThisMachine(program, QStringLiteral(OMBRIN_PROGRAM), {});
    QByteArray said;
    const auto running = [&] {
        said += program.readAllStandardError();
        return program.state() != QProcess::NotRunning;
    };
    const QByteArray waiting = "InstanceNotice: the instance that holds this home is finishing a recording on the disk";
    EXPECT_TRUE(test::waitUntil([&] { return !running() || said.contains(waiting); }, std::chrono::seconds(60)));
    ASSERT_TRUE(running() && said.contains(waiting)) << said.constData();
    const QStringList touched = activity.seen();
    EXPECT_TRUE(touched.isEmpty()) << touched.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(RecordingFile::unfinishedMarker(cut)));
    EXPECT_EQ(contents(cut), bytes);

    holder.end();
    EXPECT_TRUE(test::waitUntil([&] { return !running() || !QFile::exists(RecordingFile::unfinishedMarker(cut)); },
                                std::chrono::seconds(60)));
    EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(cut))) << "the start did not go on once the lock was free";
    ASSERT_TRUE(running()) << said.constData();
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << said.constData();
#else
    OMBRIN_REQUIRE(false, "the program (not built)");
#endif
}

// Without the instance lock (it cannot be made) the program runs on, but leaves what an earlier run left
// half-done alone: that run may be the one still ending.
TEST_F(UrlRouterTest, AStartWithoutTheLockLeavesUnfinishedRecordingsAlone)
{
#ifdef OMBRIN_PROGRAM
    const QString cut = unfinishedRecording();
    ASSERT_FALSE(cut.isEmpty());
    const QByteArray bytes = contents(cut);
    // The lock's folder is a plain file: no lock can be made below it, whoever runs the test.
    const QString lockFolder = QFileInfo(UrlRouter::defaultLockPath()).absolutePath();
    ASSERT_TRUE(QDir(lockFolder).removeRecursively());
    QFile plain(lockFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    FileActivity activity(Paths::recordingsDir());
    ASSERT_TRUE(activity.isWatching());
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    test::startOnThisMachine(program, QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("--quit-after-first-paint")});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().contains("painted")) << "the program never got as far as its window";
    const QStringList touched = activity.seen();
    EXPECT_TRUE(touched.isEmpty()) << touched.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(RecordingFile::unfinishedMarker(cut)));
    EXPECT_EQ(contents(cut), bytes);
#else
    OMBRIN_REQUIRE(false, "the program (not built)");
#endif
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
        if (!test::runsAsRoot())
            GTEST_SKIP() << "acting as another user needs root";
        // A folder both users can reach (root reaches the peer's 0700 socket all the same).
        m_shared.emplace(QStringLiteral(OMBRIN_SOCKET_PEER));
        ASSERT_TRUE(m_shared->isValid());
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

    QString sharedPath(const QString &name) const { return m_shared->path(name); }

    // Starts the peer as nobody and waits until it is ready.
    void startPeer(const QString &mode)
    {
#ifdef OMBRIN_SOCKET_PEER
        test::startAsOtherUser(m_peer);
        m_peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_peer.start(m_shared->program(), {mode, sharedPath(QStringLiteral("s")), sharedPath(QStringLiteral("lock"))});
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
    std::optional<test::PeerFolder> m_shared;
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
