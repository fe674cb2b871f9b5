// A polite request to end (SIGTERM, SIGINT, SIGHUP) reaches the real program as the end of the
// desktop session does: a recording under way is finished with every sample the microphone gave and
// kept as a note to transcribe, then the program exits normally; a start meanwhile sees it ending. The
// program runs on a display of its own, records the test PulseAudio microphone, talks only to a backend
// stand-in on 127.0.0.1 and gets a real signal.
#include "app/app_startup.h"
#include "app/instance_notice.h"
#include "pipeline/startup_recovery.h"
#include "platform/paths.h"
#include "platform/recording_file.h"
#include "platform/url_router.h"
#include "recording/record_view.h"
#include "store/notes_view_model.h"
#include "ui/presentation.h"

#include "app/app_fixture.h"
#include "support/fake_backend.h"
#include "support/ffprobe.h"
#include "support/held_opens.h"
#include "support/mic_feeder.h"
#include "support/program_output.h"
#include "support/requirements.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrin {
namespace {

using namespace std::chrono_literals;

QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Polls (real time) until the condition holds; false when the time ran out first.
bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// A child that goes with this test program even when the test program is killed (a time-out of the
// suite, a crash): no server or program is left behind on the machine.
void endWithParent(QProcess &process, int signalNumber)
{
    process.setChildProcessModifier([signalNumber] { ::prctl(PR_SET_PDEATHSIG, signalNumber); });
}

// Stops a child, politely first.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

// The capture streams that a process holds open on the test microphone, running (not corked).
int microphoneStreamsOf(qint64 pid)
{
    const QJsonArray sources =
        QJsonDocument::fromJson(test::programOutput(QStringLiteral("pactl"), {QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"),
                                                                              QStringLiteral("short"), QStringLiteral("sources")})
                                    .toUtf8())
            .array();
    int microphone = -1;
    for (const QJsonValue &source : sources)
        if (source[QLatin1String("name")].toString() == QLatin1String("ombrin_mic"))
            microphone = source[QLatin1String("index")].toInt();
    const QJsonArray outputs =
        QJsonDocument::fromJson(test::programOutput(QStringLiteral("pactl"), {QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"),
                                                                              QStringLiteral("source-outputs")})
                                    .toUtf8())
            .array();
    int streams = 0;
    for (const QJsonValue &output : outputs)
        if (output[QLatin1String("source")].toInt() == microphone && !output[QLatin1String("corked")].toBool()
            && output[QLatin1String("properties")][QLatin1String("application.process.id")].toString() == QString::number(pid))
            ++streams;
    return streams;
}

// A disk that does not answer the opens of recordings' files (recording_*.m4a) in one folder, for as long as
// this lives or until release(); every other open there goes on at once.
class HeldRecordingOpens : public test::HeldOpens
{
public:
    explicit HeldRecordingOpens(const QString &folder)
        : HeldOpens(folder, [](const QString &name) { return name.startsWith(QLatin1String("recording_")) && name.endsWith(QLatin1String(".m4a")); })
    {
    }
};

// A log read through a pipe, as `Tessarine 2>&1 | tee log` reads it: a FIFO at `path`, whose reader copies what
// comes into the file `copy` on a thread of its own until it goes (closeReader()). From then on nobody reads the
// pipe, and each line written into it fails.
class LogPipe
{
public:
    LogPipe(const QString &path, const QString &copy)
        : m_path(path)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0600) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0)
            return;
        m_read = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // A writer of its own, so the reader never sees the pipe end between the program's writers; it keeps no
        // line from failing once the reader has gone.
        m_keep = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_read < 0 || m_keep < 0)
            return;
        m_reader = std::thread([this, copy] {
            QFile file(copy);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
                return;
            pollfd watched[] = {{m_read, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            char buffer[4096];
            for (;;) {
                if (::poll(watched, 2, -1) < 0 && errno != EINTR)
                    return;
                ssize_t count;
                while ((count = ::read(m_read, buffer, sizeof buffer)) > 0) {
                    file.write(buffer, count);
                    file.flush();
                }
                if (watched[1].revents & POLLIN)
                    return;
            }
        });
    }
    ~LogPipe()
    {
        closeReader();
        for (const int fd : {m_keep, m_wake[0], m_wake[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
        ::unlink(QFile::encodeName(m_path).constData());
    }
    LogPipe(const LogPipe &) = delete;
    LogPipe &operator=(const LogPipe &) = delete;

    bool isReading() const { return m_reader.joinable(); }
    const QString &path() const { return m_path; }
    // The reader goes, having copied what was written so far.
    void closeReader()
    {
        if (!m_reader.joinable())
            return;
        const char wake = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &wake, 1);
        m_reader.join();
        ::close(std::exchange(m_read, -1));
    }

private:
    QString m_path;
    int m_read = -1;
    int m_keep = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_reader;
};

class RealTerminationSignalTest : public test::AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
#ifndef OMBRIN_PROGRAM
        OMBRIN_REQUIRE(false, "the program (not built)");
#endif
        OMBRIN_REQUIRE(test::MicFeeder::available(), "the test PulseAudio");
        const bool tools = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
        OMBRIN_REQUIRE(tools, "Xvfb and xdotool");
        // A display of its own: the server picks a free number and writes it once it accepts clients.
        // -noreset keeps it up between clients: by default a server resets whenever its last client
        // leaves, and a program that connects while it resets (each xdotool call is a client that comes
        // and goes) is refused ("could not connect to display") and never shows a window.
        xvfbLog = home() + QStringLiteral("/xvfb.log");
        xvfb.setStandardErrorFile(xvfbLog);
        endWithParent(xvfb, SIGTERM);
        xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1400x900x24"),
                                            QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(xvfb.waitForStarted(30000)) << "Xvfb did not start: " << xvfb.errorString().toStdString();
        // The number and its line end come in two writes.
        ASSERT_TRUE(waitFor([&] { return xvfb.canReadLine() || (!xvfb.waitForReadyRead(100) && xvfb.state() == QProcess::NotRunning); }, 120s)
                    && xvfb.canReadLine())
            << "Xvfb never named its display; it wrote:\n" << contents(xvfbLog).toStdString();
        display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine()).trimmed();
        // xdotool finds the display through the environment; this process itself stays offscreen.
        previousDisplay = qEnvironmentVariableIsSet("DISPLAY") ? std::optional(qgetenv("DISPLAY")) : std::nullopt;
        displaySet = true;
        qputenv("DISPLAY", display.toLocal8Bit());
        ASSERT_FALSE(xdotool({QStringLiteral("getdisplaygeometry")}).isEmpty())
            << "nothing answers on " << display.toStdString() << "; Xvfb wrote:\n" << contents(xvfbLog).toStdString();
        backend.acceptRegistrations();
    }
    void TearDown() override
    {
        // The disk answers first: a program still waiting for it ends at once.
        disk.reset();
        feeder.reset();
        stop(program);
        stop(xvfb);
        // Only a display this test set is taken back (a skipped case never set one).
        if (displaySet && previousDisplay)
            qputenv("DISPLAY", *previousDisplay);
        else if (displaySet)
            qunsetenv("DISPLAY");
        AppFixture::TearDown();
    }

    static QString xdotool(const QStringList &arguments) { return test::programOutput(QStringLiteral("xdotool"), arguments).trimmed(); }

    // The program in its own home (OMBRIN_HOME as this test set it), past the first-run screens, on the
    // test's display or offscreen. All it writes goes to `log`.
    void startProgram(const QStringList &arguments, bool onDisplay) { startProgram(program, arguments, onDisplay, log); }
    void startProgram(QProcess &process, const QStringList &arguments, bool onDisplay, const QString &logFile)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (onDisplay) {
            environment.insert(QStringLiteral("DISPLAY"), display);
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(logFile, QIODevice::Append);
        endWithParent(process, SIGKILL);
#ifdef OMBRIN_PROGRAM
        process.start(QStringLiteral(OMBRIN_PROGRAM), arguments);
#endif
        ASSERT_TRUE(process.waitForStarted(30000)) << process.errorString().toStdString();
    }
    // What the program and the display server wrote, for a failure's message.
    std::string said() const
    {
        return "\n--- the program wrote:\n" + contents(log).toStdString() + "--- Xvfb wrote:\n" + contents(xvfbLog).toStdString();
    }
    bool programEnded() { return program.state() == QProcess::NotRunning || program.waitForFinished(0); }

    // The program's window once the display shows it. xdotool waits in one connection, so the server
    // sees no client come and go meanwhile; the program's own end is a failure at once.
    QString programWindow()
    {
        QProcess search;
        endWithParent(search, SIGKILL);
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(program.processId())});
        const bool found = waitFor([&] { return search.waitForFinished(100) || programEnded(); }, 120s)
            && search.state() == QProcess::NotRunning;
        stop(search);
        return found ? QString::fromLatin1(search.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), -1) : QString();
    }

    // Ready to record on a disk that does not answer the opens of recordings' files: past the first-run screens,
    // every request to the stand-in, those opens held by `disk`, and the microphone held open from now on by
    // `feeder`, so that it gives only the tone of `seconds` that is fed. False when the opens cannot be held: that
    // needs the system administrator's privilege.
    bool readyToRecordOnAStuckDisk(double seconds)
    {
        passGate();
        backend.useAsBackend();
        disk.emplace(Paths::recordingsDir());
        if (!disk->isHolding())
            return false;
        feeder = test::MicFeeder::measured(440, -12, seconds);
        return true;
    }

    // Once ready, starts the program on the record screen, records with the recording's file's open held by the
    // disk, and feeds the microphone its tone: `id` is the program's window. All it writes goes to `output`, or to
    // `log` when none is given.
    void recordOnAStuckDisk(QString &id, const QString &output = {})
    {
        ASSERT_TRUE(feeder && feeder->isOpen()) << "the microphone could not be held open";
        startProgram(program, {QStringLiteral("tovra://record")}, true, output.isEmpty() ? log : output);
        id = programWindow();
        ASSERT_FALSE(id.isEmpty()) << "the window never showed" << said();
        ASSERT_TRUE(clickRecordButton(id)) << "no record button in the window";
        // Recording, its file's open still waiting for the disk.
        ASSERT_TRUE(waitFor([&] { return programEnded() || (disk->held() >= 1 && microphoneStreamsOf(program.processId()) == 1); }, 120s)
                    && !programEnded())
            << "the recording never started (held opens: " << disk->held() << ")" << said();
        feeder->start();
        ASSERT_TRUE(waitFor([&] { return feeder->fed(); }, 120s)) << "the microphone did not take the tone" << said();
    }

    // Clicks the record button of the program's window, which shows the record screen: once, since a second
    // click would stop what the first started. False when the button was not found.
    bool clickRecordButton(const QString &id) { return clickRecordScreenButton(id, "recordButton"); }
    // Clicks a button of the record screen while it records (the record button, "discardButton"). False when
    // the button was not found.
    bool clickRecordScreenButton(const QString &id, const char *name)
    {
        const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        const QSize size(geometry.section(QStringLiteral("WIDTH="), 1).section(QLatin1Char('\n'), 0, 0).toInt(),
                         geometry.section(QStringLiteral("HEIGHT="), 1).section(QLatin1Char('\n'), 0, 0).toInt());
        const QPoint button = recordScreenButtonAt(size, name);
        if (button.isNull())
            return false;
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(button.x()), QString::number(button.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
        return true;
    }

    // Where a button of the record screen lies, while it records, in a window of that size: this process
    // lays the same screen out, offscreen, over a window of its own.
    QPoint recordScreenButtonAt(const QSize &size, const char *name)
    {
        open();
        window->resize(size);
        window->startRecording();
        clock().advance(2s);
        QCoreApplication::processEvents();
        QAbstractButton *button = window->recordCover()
            ? window->recordCover()->findChild<QAbstractButton *>(QString::fromLatin1(name))
            : nullptr;
        const QPoint at = button ? button->mapTo(window.get(), button->rect().center()) : QPoint();
        window.reset();
        return at;
    }

    // The notes the program's store holds now.
    static QList<LegacyNote> storedNotes()
    {
        StoreOpening opening = AppStartup::openStore(Paths::applicationSupportDir() + QStringLiteral("/default.store"));
        if (!opening.container)
            return {};
        return NotesViewModel(opening.container->mainContext()).notes();
    }

    QStringList recordings() const
    {
        return QDir(Paths::recordingsDir()).entryList({QStringLiteral("recording_*.m4a")}, QDir::Files);
    }

    // The one recording there is finished and holds the tone, with every fed sample (a busy machine's microphone
    // may add a little more, never less). Its path, empty when there is not just one.
    QString expectOneRecordingWhole(double fedSeconds)
    {
        const QStringList made = recordings();
        EXPECT_EQ(made.size(), 1) << said();
        if (made.size() != 1)
            return {};
        const QString file = Paths::recordingsDir() + QLatin1Char('/') + made.first();
        EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(file))) << "the file was not finished";
        const auto probed = test::ffprobeAudio(file);
        EXPECT_EQ(probed.value(QStringLiteral("codec_name")), QStringLiteral("aac")) << "the file was not finished";
        EXPECT_GE(probed.value(QStringLiteral("duration")).toDouble(), fedSeconds - 0.15);
        EXPECT_GT(test::ffmpegRmsDb(file), -30.0) << "the file holds no tone";
        return file;
    }

    QProcess xvfb;
    QString xvfbLog;
    QString display;
    std::optional<QByteArray> previousDisplay;
    bool displaySet = false;
    QProcess program;
    QString log;
    test::FakeBackend backend;
    std::optional<HeldRecordingOpens> disk;
    std::unique_ptr<test::MicFeeder> feeder;
};

TEST_F(RealTerminationSignalTest, APoliteSignalFinishesTheRecordingKeepsItsNoteAndExitsNormally)
{
    struct Row
    {
        const char *name;
        int number;
        bool recording;
    };
    const Row rows[] = {
        {"SIGTERM while recording", SIGTERM, true},
        {"SIGHUP while recording", SIGHUP, true},
        {"SIGINT with nothing under way", SIGINT, false},
    };
    const QByteArray testHome = qgetenv("OMBRIN_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("OMBRIN_HOME", testHome);
        Preferences::resetShared();
    });
    constexpr double fedSeconds = 2.0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString rowHome = home() + QLatin1Char('/') + QString::number(row.number);
        qputenv("OMBRIN_HOME", QFile::encodeName(rowHome));
        Preferences::resetShared();
        log = rowHome + QStringLiteral(".log");
        passGate();
        // Every request the program makes goes to the stand-in on 127.0.0.1.
        backend.useAsBackend();
        // Held open from now on, so the microphone gives only what is fed.
        feeder = test::MicFeeder::measured(440, -12, fedSeconds);
        ASSERT_TRUE(feeder->isOpen());

        startProgram(row.recording ? QStringList{QStringLiteral("tovra://record")} : QStringList{}, true);
        // The link is taken before the window first maps, so a shown window already holds the record screen.
        const QString id = programWindow();
        ASSERT_FALSE(id.isEmpty()) << "the window never showed on " << display.toStdString()
                                   << (programEnded() ? " (the program ended)" : " (the program still runs)") << said();
        QString file;
        if (row.recording) {
            ASSERT_TRUE(clickRecordButton(id)) << "no record button in the window";
            // Recording once its file is there and it listens to the microphone; only then is the tone fed,
            // so all of it reaches the recording.
            ASSERT_TRUE(waitFor([&] { return programEnded() || (recordings().size() == 1 && microphoneStreamsOf(program.processId()) == 1); }, 120s)
                        && !programEnded())
                << "the recording never started (recordings: " << recordings().join(QLatin1Char(' ')).toStdString() << ")" << said();
            file = Paths::recordingsDir() + QLatin1Char('/') + recordings().first();
            feeder->start();
            ASSERT_TRUE(waitFor([&] { return feeder->fed(); }, 120s)) << "the microphone did not take the tone" << said();
            // Written through once the file has not grown for a while.
            qint64 lastSize = -1;
            int unchanged = 0;
            waitFor([&] {
                const qint64 now = QFileInfo(file).size();
                unchanged = now == lastSize && now > 0 ? unchanged + 1 : 0;
                lastSize = now;
                return unchanged >= 10;
            },
                    60s);
        }

        ASSERT_EQ(::kill(pid_t(program.processId()), row.number), 0);
        ASSERT_TRUE(program.waitForFinished(120000)) << "the program did not end" << said();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by the signal itself" << said();
        EXPECT_EQ(program.exitCode(), 0) << said();
        EXPECT_TRUE(contents(log).contains(QStringLiteral("received; keeping the work under way and quitting"))) << said();
        feeder.reset();

        const QList<LegacyNote> saved = storedNotes();
        if (!row.recording) {
            EXPECT_TRUE(saved.isEmpty());
            EXPECT_TRUE(recordings().isEmpty());
            continue;
        }
        // Kept before the program ended, not found by the next start.
        ASSERT_EQ(saved.size(), 1) << said();
        EXPECT_EQ(saved[0].audioFilePath, file);
        EXPECT_EQ(saved[0].transcriptionStatus, QStringLiteral("failed"));
        const auto probed = test::ffprobeAudio(file);
        EXPECT_EQ(probed.value(QStringLiteral("codec_name")), QStringLiteral("aac")) << "the file was not finished";
        // Every fed sample is in the file (a busy machine's microphone may add a little more, never less),
        // the tone is what it holds, and the note is as long as the file it keeps.
        const double fileSeconds = probed.value(QStringLiteral("duration")).toDouble();
        EXPECT_GE(fileSeconds, fedSeconds - 0.15);
        EXPECT_GT(test::ffmpegRmsDb(file), -30.0) << "the file holds no tone";
        EXPECT_NEAR(saved[0].duration, fileSeconds, 0.15);
        const QByteArray written = digest(file);

        // The next start lists it to transcribe again, as it was kept: no second note, the file untouched.
        startProgram({QStringLiteral("--quit-after-first-paint")}, false);
        ASSERT_TRUE(program.waitForFinished(120000)) << "the next start did not end" << said();
        EXPECT_EQ(program.exitCode(), 0) << said();
        const QList<LegacyNote> after = storedNotes();
        ASSERT_EQ(after.size(), 1);
        EXPECT_EQ(after[0].id, saved[0].id);
        EXPECT_EQ(after[0].lastTranscriptionError, StartupRecovery::cutRecordingText());
        EXPECT_EQ(digest(file), written) << "the next start rewrote the file";
    }
}

// A start while the program ends says at once that Ombrin is ending, rather than that it does not answer: the
// ending program stopped listening and said so beside its lock. It says Ombrin is still finishing a recording on
// the disk only while the end waits for the disk to take a recording kept; an end slow for another reason (here
// the removal of a recording discarded, on the same stuck disk) is a plain closing. Once that program has ended,
// the start goes on in its place.
TEST_F(RealTerminationSignalTest, AStartWhileTheProgramEndsOnAStuckDiskSaysAtOnceWhatHoldsItsEndUp)
{
    struct Row
    {
        const char *name;
        // The record screen's button clicked before the program is asked to end, if any.
        const char *clicked;
        // What the program writes once its end is where the row looks at it.
        QString ending;
        const char *told;
        const char *windowSays;
        const char *neverSays;
    };
    const Row rows[] = {
        {"a recording kept", nullptr,
         QStringLiteral("RecordingFile: the program ends once the disk has finished the recordings kept and taken the "
                        "discards; it waits for:"),
         "is finishing a recording on the disk", InstanceNotice::finishingRecordingText, InstanceNotice::closingText},
        // The exit waits for the decision to reach the disk and gives the removal a few seconds, and says neither
        // when it begins: the program is held as soon as it stopped listening.
        {"a recording discarded", "discardButton", QString(), "is closing", InstanceNotice::closingText,
         InstanceNotice::finishingRecordingText},
    };
    const QByteArray testHome = qgetenv("OMBRIN_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("OMBRIN_HOME", testHome);
        Preferences::resetShared();
    });
    int number = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString rowHome = home() + QStringLiteral("/ending-") + QString::number(++number);
        qputenv("OMBRIN_HOME", QFile::encodeName(rowHome));
        Preferences::resetShared();
        // Where both starts meet: the socket of the row's home, in the runtime folder the test PulseAudio uses too.
        const QString socket = UrlRouter::defaultServerName();
        OMBRIN_REQUIRE(!socket.isEmpty(), "a runtime folder");
        log = rowHome + QStringLiteral(".log");
        if (!readyToRecordOnAStuckDisk(1.0))
            GTEST_SKIP() << "holding a file's open on the disk needs the system administrator's privilege";

        QString id;
        ASSERT_NO_FATAL_FAILURE(recordOnAStuckDisk(id));
        ASSERT_TRUE(QFile::exists(socket));
        if (row.clicked) {
            ASSERT_TRUE(clickRecordScreenButton(id, row.clicked)) << "no " << row.clicked << " in the window";
            // Its microphone let go: the recording was ended, its file still held by the disk.
            ASSERT_TRUE(waitFor([&] { return programEnded() || microphoneStreamsOf(program.processId()) == 0; }, 120s)
                        && !programEnded())
                << "the click ended no recording" << said();
        }

        // Asked to end, it stops listening as its event loop ends, while the disk still holds the file.
        ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
        ASSERT_TRUE(waitFor([&] { return (!QFile::exists(socket) && (row.ending.isEmpty() || contents(log).contains(row.ending))) || programEnded(); }, 120s)
                    && !programEnded())
            << "the ending program listened to its end" << said();
        // Held in its end for as long as this test looks, whatever bound it sets itself on the wait for the disk.
        ASSERT_EQ(::kill(pid_t(program.processId()), SIGSTOP), 0);

        QProcess second;
        const QString secondLog = rowHome + QStringLiteral("-second.log");
        const auto endSecond = qScopeGuard([&] { stop(second); });
        startProgram(second, {}, false, secondLog);
        const QString told = QStringLiteral("InstanceNotice: the instance that holds this home ");
        ASSERT_TRUE(waitFor([&] { return contents(secondLog).contains(told) || second.state() == QProcess::NotRunning; }, 120s)
                    && second.state() == QProcess::Running)
            << "the second start never said why it waits:\n" << contents(secondLog).toStdString();
        const QString waiting = contents(secondLog);
        EXPECT_TRUE(waiting.contains(told + QString::fromLatin1(row.told) + QStringLiteral("; waiting for it; the window says \"")
                                     + QString::fromLatin1(row.windowSays) + QLatin1Char('"')))
            << waiting.toStdString();
        EXPECT_FALSE(waiting.contains(QString::fromLatin1(row.neverSays))) << waiting.toStdString();

        // Once the first has ended (as a crash, or the end of its wait, ends it: its lock goes stale), the second
        // runs in its place.
        disk->release();
        program.kill();
        ASSERT_TRUE(program.waitForFinished(120000));
        EXPECT_TRUE(waitFor([&] { return QFile::exists(socket) || second.state() == QProcess::NotRunning; }, 120s)
                    && second.state() == QProcess::Running)
            << "the second start did not run in its place:\n" << contents(secondLog).toStdString();
        ASSERT_EQ(::kill(pid_t(second.processId()), SIGTERM), 0);
        ASSERT_TRUE(second.waitForFinished(120000));
        EXPECT_EQ(second.exitCode(), 0) << contents(secondLog).toStdString();
        feeder.reset();
    }
}

// The window of a start that waits shows in front of the window the person works in, and stays there while the
// person goes on clicking in that one, under a window manager that keeps a new window from taking the keyboard
// away from the window in use (openbox): there it opened, or soon went, behind the main window. What counts is the
// order the person sees the windows in; the keyboard is left out: the start's window asks for it once it sees
// itself shown, which may come after a click in the main window and is the window manager's to grant.
TEST_F(RealTerminationSignalTest, AStartsWaitingWindowStaysInFrontOfTheWindowThePersonWorksIn)
{
    const bool tools = !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty();
    OMBRIN_REQUIRE(tools, "openbox and xprop");
    QProcess manager;
    const QString managerLog = home() + QStringLiteral("/openbox.log");
    manager.setProcessChannelMode(QProcess::MergedChannels);
    manager.setStandardOutputFile(managerLog);
    endWithParent(manager, SIGTERM);
    manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    const auto endManager = qScopeGuard([&] { stop(manager); });
    const auto rootProperty = [](const char *name) {
        return test::programOutput(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(name)}).trimmed();
    };
    // Openbox takes what the display sends it one event after the other: once it has done a request that came
    // after a click (a change of the number of desktops, which no window shows), it has taken the click too.
    int desktops = 0;
    ASSERT_TRUE(waitFor([&] {
        desktops = xdotool({QStringLiteral("get_num_desktops")}).toInt();
        return rootProperty("_NET_SUPPORTING_WM_CHECK").contains(QLatin1String("window id")) && desktops >= 1;
    }, 120s)) << "openbox never took the display:\n" << contents(managerLog).toStdString();
    int askedDesktops = desktops;
    const auto managerCaughtUp = [&] {
        askedDesktops = askedDesktops == desktops ? desktops + 1 : desktops;
        xdotool({QStringLiteral("set_num_desktops"), QString::number(askedDesktops)});
        return waitFor([&] { return xdotool({QStringLiteral("get_num_desktops")}).toInt() == askedDesktops; }, 120s);
    };

    passGate();
    backend.useAsBackend();
    log = home() + QStringLiteral("/holder.log");
    startProgram({}, true);
    const QString id = programWindow();
    ASSERT_FALSE(id.isEmpty()) << "the window never showed" << said();
    // A click in it, which the window manager takes as the person's latest input there.
    const auto click = [&id] {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("200"), QStringLiteral("10"),
                 QStringLiteral("click"), QStringLiteral("1")});
    };
    click();
    // The person works in it: it has the keyboard (it still runs).
    const auto active = [] { return QString::number(xdotool({QStringLiteral("getactivewindow")}).toULongLong()); };
    ASSERT_TRUE(waitFor([&] { return active() == id; }, 120s)) << "the main window never had the keyboard" << said();
    // Stuck: it holds the home and never answers a later start.
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGSTOP), 0);

    QProcess second;
    const QString secondLog = home() + QStringLiteral("/second.log");
    const auto endSecond = qScopeGuard([&] { stop(second); });
    startProgram(second, {}, true, secondLog);
    // The person works in the main window until the start's window shows.
    QString notice;
    ASSERT_TRUE(waitFor([&] {
        click();
        notice = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                          QString::number(second.processId())})
                     .section(QLatin1Char('\n'), -1);
        return !notice.isEmpty() || second.state() == QProcess::NotRunning;
    }, 120s) && !notice.isEmpty())
        << "the second start never showed its window:\n" << contents(secondLog).toStdString();
    // The window manager's topmost window.
    const auto topmost = [&] {
        const QString stacking = rootProperty("_NET_CLIENT_LIST_STACKING");
        return QString::number(stacking.section(QLatin1Char(','), -1).section(QLatin1Char(' '), -1).toULongLong(nullptr, 0));
    };
    const auto windows = [&] {
        return "topmost " + topmost().toStdString() + ", the main window " + id.toStdString() + ", the start's window "
            + notice.toStdString() + "\n" + contents(secondLog).toStdString();
    };
    ASSERT_TRUE(managerCaughtUp()) << "openbox stopped answering:\n" << contents(managerLog).toStdString();
    EXPECT_EQ(topmost(), notice) << "the start's window opened behind: " << windows();
    // The person goes on clicking in the main window. The start's own request to come forward, once it sees itself
    // shown, may be taken after a click and hide what that click did; it comes once, so the next click shows it.
    for (const int clicked : {1, 2}) {
        click();
        ASSERT_TRUE(managerCaughtUp()) << "openbox stopped answering:\n" << contents(managerLog).toStdString();
        EXPECT_EQ(topmost(), notice) << "after click " << clicked << " in the main window: " << windows();
    }
    program.kill();
    ASSERT_TRUE(program.waitForFinished(120000));
}

// The display's connection lost while a recording runs on a disk that holds its file (the X server goes with the
// session): Qt ends the program with exit() from inside the event loop, so its end comes through the atexit hook
// alone, with the window never closed. That end waits for the disk as every other does, says once what it waits for
// through a log whose filter is still whole, and once the disk answers the file holds every second the microphone
// gave and is finished.
TEST_F(RealTerminationSignalTest, TheDisplayLostWhileRecordingOnAStuckDiskEndsWithTheRecordingWhole)
{
    log = home() + QStringLiteral("/display.log");
    constexpr double fedSeconds = 1.0;
    if (!readyToRecordOnAStuckDisk(fedSeconds))
        GTEST_SKIP() << "holding a file's open on the disk needs the system administrator's privilege";

    QString id;
    ASSERT_NO_FATAL_FAILURE(recordOnAStuckDisk(id));

    // The display goes.
    stop(xvfb);
    ASSERT_TRUE(waitFor([&] { return contents(log).contains(QStringLiteral("waits for:")) || programEnded(); }, 120s) && !programEnded())
        << "the program did not wait for the recording's file" << said();
    disk->release();
    ASSERT_TRUE(program.waitForFinished(120000)) << "the program did not end once the disk answered" << said();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said();
    const QString written = contents(log);
    EXPECT_TRUE(written.contains(QStringLiteral("The X11 connection broke"))) << "ended by something else than the lost display" << said();
    EXPECT_EQ(written.count(QStringLiteral("waits for:")), 1) << said();
    EXPECT_EQ(written.count(QStringLiteral("finished every recording kept")), 1) << said();
    EXPECT_FALSE(written.contains(QStringLiteral("invalid QRegularExpression"))) << "the log's filter was destroyed before the exit" << said();
    // A crash at the end (the sanitizers' report ends the program with the same code as Qt's exit).
    EXPECT_FALSE(written.contains(QStringLiteral("ERROR: AddressSanitizer")) || written.contains(QStringLiteral("runtime error:"))) << said();
    feeder.reset();

    expectOneRecordingWhole(fedSeconds);
}

// The log read through a pipe whose reader has gone (`Tessarine 2>&1 | tee log`, and the Ctrl+C that asked the
// program to end ended tee too) ends neither the program's exit while it waits for a stuck disk to finish a
// recording kept, nor a start that waits for that exit: each writes on into the pipe, its lines lost, and ends as
// it was asked to, the recording whole. (The program that records has used the keyring by then, whose library
// keeps a broken pipe from ending the whole process; a start that waits has not: there only the program's own care
// does.)
TEST_F(RealTerminationSignalTest, ALogPipeWhoseReaderHasGoneEndsNeitherTheExitOnAStuckDiskNorAStartThatWaitsForIt)
{
    constexpr double fedSeconds = 1.0;
    if (!readyToRecordOnAStuckDisk(fedSeconds))
        GTEST_SKIP() << "holding a file's open on the disk needs the system administrator's privilege";
    log = home() + QStringLiteral("/holder.log");
    LogPipe holderPipe(home() + QStringLiteral("/holder.pipe"), log);
    ASSERT_TRUE(holderPipe.isReading());

    QString id;
    ASSERT_NO_FATAL_FAILURE(recordOnAStuckDisk(id, holderPipe.path()));
    // Asked to end, it waits for the disk.
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(waitFor([&] { return contents(log).contains(QStringLiteral("waits for:")) || programEnded(); }, 120s) && !programEnded())
        << "the program did not wait for the recording's file" << said();

    QProcess second;
    const QString secondLog = home() + QStringLiteral("/second.log");
    LogPipe secondPipe(home() + QStringLiteral("/second.pipe"), secondLog);
    ASSERT_TRUE(secondPipe.isReading());
    const auto endSecond = qScopeGuard([&] { stop(second); });
    startProgram(second, {}, false, secondPipe.path());
    const QString waiting = QStringLiteral("InstanceNotice: the instance that holds this home is finishing a recording on the disk");
    ASSERT_TRUE(waitFor([&] { return contents(secondLog).contains(waiting) || second.state() == QProcess::NotRunning; }, 120s)
                && second.state() == QProcess::Running)
        << "the second start never said it waits:\n" << contents(secondLog).toStdString();

    // Nobody reads either log any more; each is asked to end, and writes on into its pipe.
    holderPipe.closeReader();
    secondPipe.closeReader();
    ASSERT_EQ(::kill(pid_t(second.processId()), SIGINT), 0);
    ASSERT_TRUE(second.waitForFinished(120000)) << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit) << "the second start was ended by signal " << second.exitCode();
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
    disk->release();
    ASSERT_TRUE(program.waitForFinished(120000)) << "the program did not end once the disk answered" << said();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program was ended by signal " << program.exitCode();
    EXPECT_EQ(program.exitCode(), 0);
    feeder.reset();

    const QString file = expectOneRecordingWhole(fedSeconds);
    const QList<LegacyNote> saved = storedNotes();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].audioFilePath, file);
}

} // namespace
} // namespace ombrin
