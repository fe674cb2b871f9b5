// A polite request to end (SIGTERM, SIGINT, SIGHUP) reaches the real program as the end of the
// desktop session does: a recording under way is finished with every sample the microphone gave and
// kept as a note to transcribe, then the program exits normally. The program runs on a display of its
// own, records the test PulseAudio microphone and gets a real signal.
#include "app/app_startup.h"
#include "pipeline/startup_recovery.h"
#include "platform/paths.h"
#include "platform/url_router.h"
#include "recording/record_view.h"
#include "store/notes_view_model.h"
#include "ui/presentation.h"

#include "app/app_fixture.h"
#include "support/fake_backend.h"
#include "support/ffprobe.h"
#include "support/mic_feeder.h"
#include "support/requirements.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <csignal>
#include <thread>

namespace ombrin {
namespace {

using namespace std::chrono_literals;

QString run(const QString &program, const QStringList &arguments, int timeoutMs = 30000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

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
        // A display of its own: the server picks a free number and says which.
        xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1400x900x24"), QStringLiteral("-dpi"),
                                            QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(xvfb.waitForStarted(10000));
        ASSERT_TRUE(waitFor([&] { return xvfb.canReadLine() || xvfb.waitForReadyRead(100); }, 20s));
        display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine()).trimmed();
        // xdotool finds the display through the environment; this process itself stays offscreen.
        previousDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", display.toLocal8Bit());
        backend.acceptRegistrations();
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished();
        }
        if (previousDisplay.isEmpty())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", previousDisplay);
        AppFixture::TearDown();
    }

    // The program in its own home (OMBRIN_HOME as this test set it), past the first-run screens.
    void startProgram(const QStringList &arguments, bool onDisplay)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (onDisplay) {
            environment.insert(QStringLiteral("DISPLAY"), display);
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef OMBRIN_PROGRAM
        program.start(QStringLiteral(OMBRIN_PROGRAM), arguments);
#endif
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // The program's window on the display, once it shows.
    QString programWindow()
    {
        QString id;
        waitFor([&] {
            id = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                                 QString::number(program.processId())})
                     .section(QLatin1Char('\n'), -1);
            return !id.isEmpty() || program.state() == QProcess::NotRunning;
        },
                120s);
        return id;
    }

    // Where the record screen's record button lies in a window of that size: this process lays the
    // same screen out, offscreen, over a window of its own.
    QPoint recordButtonAt(const QSize &size)
    {
        open();
        window->resize(size);
        window->startRecording();
        clock().advance(2s);
        QCoreApplication::processEvents();
        QAbstractButton *button = window->recordCover() ? window->recordCover()->findChild<QAbstractButton *>(QStringLiteral("recordButton"))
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

    QProcess xvfb;
    QString display;
    QByteArray previousDisplay;
    QProcess program;
    test::FakeBackend backend;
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
        qputenv("OMBRIN_HOME", QFile::encodeName(home() + QLatin1Char('/') + QString::number(row.number)));
        Preferences::resetShared();
        passGate();
        backend.useAsBackend();
        // Held open from now on, so the microphone gives only what is fed.
        std::unique_ptr<test::MicFeeder> feeder = test::MicFeeder::measured(440, -12, fedSeconds);
        ASSERT_TRUE(feeder->isOpen());

        startProgram(row.recording ? QStringList{QStringLiteral("tovra://record")} : QStringList{}, true);
        const QString id = programWindow();
        ASSERT_FALSE(id.isEmpty()) << "the window never showed";
        QString file;
        if (row.recording) {
            const QString geometry = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
            const QSize size(geometry.section(QStringLiteral("WIDTH="), 1).section(QLatin1Char('\n'), 0, 0).toInt(),
                             geometry.section(QStringLiteral("HEIGHT="), 1).section(QLatin1Char('\n'), 0, 0).toInt());
            const QPoint button = recordButtonAt(size);
            ASSERT_FALSE(button.isNull()) << geometry.toStdString();
            // The record screen may not be up at the first click; a click that started nothing is repeated.
            for (int attempt = 0; attempt < 10 && recordings().isEmpty(); ++attempt) {
                run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(button.x()),
                                                QString::number(button.y()), QStringLiteral("click"), QStringLiteral("1")});
                waitFor([&] { return !recordings().isEmpty(); }, 3s);
            }
            ASSERT_EQ(recordings().size(), 1) << "the recording never started";
            file = Paths::recordingsDir() + QLatin1Char('/') + recordings().first();
            feeder->start();
            ASSERT_TRUE(waitFor([&] { return feeder->fed(); }, 30s));
            // Written through once the file stops growing.
            qint64 lastSize = -1;
            waitFor([&] {
                const qint64 now = QFileInfo(file).size();
                const bool settled = now == lastSize && now > 0;
                lastSize = now;
                return settled;
            },
                    20s);
            std::this_thread::sleep_for(500ms);
        }

        ASSERT_EQ(::kill(pid_t(program.processId()), row.number), 0);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
        EXPECT_EQ(program.exitCode(), 0);
        feeder.reset();

        const QList<LegacyNote> saved = storedNotes();
        if (!row.recording) {
            EXPECT_TRUE(saved.isEmpty());
            EXPECT_TRUE(recordings().isEmpty());
            continue;
        }
        // Kept before the program ended, not found by the next start.
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved[0].audioFilePath, file);
        EXPECT_EQ(saved[0].transcriptionStatus, QStringLiteral("failed"));
        const auto probed = test::ffprobeAudio(file);
        EXPECT_EQ(probed.value(QStringLiteral("codec_name")), QStringLiteral("aac")) << "the file was not finished";
        // Every fed sample is in the file (a busy machine's microphone may add a little more, never less),
        // and the note is as long as the file it keeps.
        const double fileSeconds = probed.value(QStringLiteral("duration")).toDouble();
        EXPECT_GE(fileSeconds, fedSeconds - 0.15);
        EXPECT_NEAR(saved[0].duration, fileSeconds, 0.15);
        const QByteArray written = digest(file);

        // The next start lists it to transcribe again, as it was kept: no second note, the file untouched.
        startProgram({QStringLiteral("--quit-after-first-paint")}, false);
        ASSERT_TRUE(program.waitForFinished(120000));
        EXPECT_EQ(program.exitCode(), 0);
        const QList<LegacyNote> after = storedNotes();
        ASSERT_EQ(after.size(), 1);
        EXPECT_EQ(after[0].id, saved[0].id);
        EXPECT_EQ(after[0].lastTranscriptionError, StartupRecovery::cutRecordingText());
        EXPECT_EQ(digest(file), written) << "the next start rewrote the file";
    }
}

} // namespace
} // namespace ombrin
