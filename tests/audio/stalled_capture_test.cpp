// The real input's threading with a capture source that stops delivering: its read blocks, as a
// PulseAudio source that stalled did inside the backend.
#include "audio/live_transcribe_client.h"
#include "audio/recording_view_model.h"
#include "platform/media_module.h"
#include "platform/paths.h"
#include "platform/recording_file.h"
#include "platform/system_audio_input.h"

#include "support/blocked_time.h"
#include "support/fake_live_server.h"
#include "support/ffprobe.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace ombrin;

namespace {

// Shared by the test and every source it makes. Each read returns 0.1 s of a ramp; while `stall` is
// set, a read blocks until `release`.
struct SourceControl
{
    std::mutex mutex;
    std::condition_variable changed;
    bool stall = false;
    bool stallStart = false;
    bool stallSink = false;
    bool released = false;
    int blockedReads = 0;
    int blockedStarts = 0;
    int blockedSinks = 0;
    int completedReads = 0;
    int liveSources = 0;
    int sinkCallsAfterStop = 0;

    // Lets every stalled read, start and sink go on.
    void release()
    {
        std::lock_guard lock(mutex);
        stall = false;
        stallStart = false;
        stallSink = false;
        released = true;
        changed.notify_all();
    }

    // A sink's work that blocks while stallSink is set, as an encoder's write to a stalled disk does.
    void sinkWork()
    {
        std::unique_lock lock(mutex);
        if (!stallSink)
            return;
        ++blockedSinks;
        changed.notify_all();
        changed.wait(lock, [this] { return released; });
        --blockedSinks;
    }

    template<typename Pred>
    bool waitFor(Pred pred)
    {
        // Bounded so that a fault shows as a failure, not a hang.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            {
                std::lock_guard lock(mutex);
                if (pred())
                    return true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return false;
    }
};

class StallingCapture final : public media::PcmCapture
{
public:
    static constexpr int framesPerRead = 4410;

    explicit StallingCapture(std::shared_ptr<SourceControl> control) : m_control(std::move(control))
    {
        std::lock_guard lock(m_control->mutex);
        ++m_control->liveSources;
    }
    ~StallingCapture() override
    {
        stop();
        std::lock_guard lock(m_control->mutex);
        --m_control->liveSources;
        m_control->changed.notify_all();
    }

    QString start(int, std::function<void()> readyRead, std::function<void(State, int)>) override
    {
        {
            std::unique_lock lock(m_control->mutex);
            if (m_control->stallStart) {
                ++m_control->blockedStarts;
                m_control->changed.notify_all();
                m_control->changed.wait(lock, [this] { return m_control->released; });
                --m_control->blockedStarts;
            }
        }
        // Made on the capture thread, so it fires there, as the device's notifications do.
        m_timer = std::make_unique<QTimer>();
        QObject::connect(m_timer.get(), &QTimer::timeout, std::move(readyRead));
        m_timer->start(5);
        return {};
    }
    QByteArray readAll() override
    {
        std::unique_lock lock(m_control->mutex);
        if (m_control->stall) {
            ++m_control->blockedReads;
            m_control->changed.notify_all();
            m_control->changed.wait(lock, [this] { return m_control->released; });
            --m_control->blockedReads;
        }
        ++m_control->completedReads;
        QByteArray pcm(framesPerRead * 2, Qt::Uninitialized);
        auto *samples = reinterpret_cast<qint16 *>(pcm.data());
        for (int i = 0; i < framesPerRead; ++i)
            samples[i] = qint16((i % 200) * 50 - 5000);
        return pcm;
    }
    bool isReading() const override { return bool(m_timer); }
    void stop() override { m_timer.reset(); }

private:
    std::shared_ptr<SourceControl> m_control;
    std::unique_ptr<QTimer> m_timer;
};

class StalledCaptureTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        s_forward = m_previousHandler = qInstallMessageHandler(&StalledCaptureTest::keepWarning);
        s_warnings.clear();
        AudioInput::setFactory([control = m_control] {
            return std::make_unique<SystemAudioInput>(nullptr, [control] { return std::make_unique<StallingCapture>(control); });
        });
    }
    void TearDown() override
    {
        AudioInput::setFactory({});
        // Let a source left behind return, and its thread end and be deleted.
        release();
        EXPECT_TRUE(m_control->waitFor([this] { return m_control->liveSources == 0; })) << "a source was never released";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(m_previousHandler);
        VirtualTimeTest::TearDown();
    }

    static void keepWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            s_warnings << message;
        if (s_forward)
            s_forward(type, context, message);
    }

    void release() { m_control->release(); }

    // Runs call (a start or stop on the GUI thread). Should it wait for the stuck capture thread,
    // rescue (by default the source's release) lets it go after 10 s, so the test fails instead of
    // hanging.
    template<typename Call>
    void withRescue(Call &&call, std::function<void()> rescueBy = {})
    {
        if (!rescueBy)
            rescueBy = [this] { release(); };
        std::mutex mutex;
        std::condition_variable done;
        bool returned = false;
        std::thread rescue([&] {
            std::unique_lock lock(mutex);
            if (!done.wait_for(lock, std::chrono::seconds(10), [&] { return returned; }))
                rescueBy();
        });
        call();
        {
            std::lock_guard lock(mutex);
            returned = true;
        }
        done.notify_all();
        rescue.join();
    }

    std::shared_ptr<SourceControl> m_control = std::make_shared<SourceControl>();
    QtMessageHandler m_previousHandler = nullptr;
    static inline QStringList s_warnings;
    static inline QtMessageHandler s_forward = nullptr;
};

TEST_F(StalledCaptureTest, StopDropsAStalledSourceAndSavesWhatWasWritten)
{
    RecordingViewModel model(RecordingViewModel::Backend{}, nullptr);
    model.startRecording();
    ASSERT_EQ(model.state(), RecordingState::recording) << model.errorMessage().value_or(QString()).toStdString();
    const QString file = *model.currentFileURL();
    ASSERT_TRUE(m_control->waitFor([this] { return m_control->completedReads >= 5; }));

    // The source stops delivering: its next read never returns by itself.
    {
        std::lock_guard lock(m_control->mutex);
        m_control->stall = true;
    }
    ASSERT_TRUE(m_control->waitFor([this] { return m_control->blockedReads == 1; }));
    clock().advance(std::chrono::milliseconds(50));
    const double shown = model.recorder()->recordingTime();
    int readsBeforeStop = 0;
    {
        std::lock_guard lock(m_control->mutex);
        readsBeforeStop = m_control->completedReads;
    }
    EXPECT_DOUBLE_EQ(shown, readsBeforeStop * 0.1) << "the screen shows the samples written";

    std::optional<LegacyNote> note;
    withRescue([&] { note = model.stopRecording(); });

    {
        std::lock_guard lock(m_control->mutex);
        EXPECT_EQ(m_control->blockedReads, 1) << "Stop returned only once the source had returned";
    }
    ASSERT_TRUE(note);
    EXPECT_EQ(model.state(), RecordingState::idle);
    EXPECT_EQ(note->audioFilePath, file);
    EXPECT_DOUBLE_EQ(note->duration, shown) << "the note keeps the time the screen showed";
    EXPECT_NEAR(test::ffprobeAudio(file).value(QStringLiteral("duration")).toDouble(), note->duration, 0.06)
        << "the file was finished";
    EXPECT_EQ(s_warnings.filter(QStringLiteral("did not respond")).size(), 1) << "the stall is logged";

    // The stuck read returns late: nothing reaches the finished recording (the sink would write
    // into a writer that is gone).
    const qint64 sizeAfterStop = QFileInfo(file).size();
    release();
    ASSERT_TRUE(m_control->waitFor([this] { return m_control->liveSources == 0; })) << "the stuck thread ended";
    EXPECT_EQ(QFileInfo(file).size(), sizeAfterStop);

    // The next recording gets a fresh capture thread and records as usual.
    model.startRecording();
    ASSERT_EQ(model.state(), RecordingState::recording);
    int readsSoFar = 0;
    {
        std::lock_guard lock(m_control->mutex);
        readsSoFar = m_control->completedReads;
    }
    ASSERT_TRUE(m_control->waitFor([&] { return m_control->completedReads >= readsSoFar + 3; }));
    const std::optional<LegacyNote> second = model.stopRecording();
    ASSERT_TRUE(second);
    EXPECT_GE(second->duration, 0.3);
    EXPECT_NEAR(test::ffprobeAudio(second->audioFilePath.value_or(QString())).value(QStringLiteral("duration")).toDouble(),
                second->duration, 0.06);
    EXPECT_EQ(s_warnings.filter(QStringLiteral("did not respond")).size(), 1) << "a responsive source stops quietly";
}

// The read end of a FIFO put where the next recording's file goes: the encoder writes into it
// until the pipe is full, then its write blocks inside the sink, as a write to a stalled file
// system does, until the test reads again.
class StalledFile
{
public:
    enum class Fifo { make, existing };
    explicit StalledFile(const QString &path, Fifo fifo = Fifo::make) : m_path(QFile::encodeName(path))
    {
        if (fifo == Fifo::make && ::mkfifo(m_path.constData(), 0600) != 0)
            return;
        // Opened first and without waiting, so the encoder's open finds a reader.
        m_fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        // The smallest pipe fills with the first block the encoder writes out.
        if (m_fd >= 0)
            m_capacity = ::fcntl(m_fd, F_SETPIPE_SZ, 4096);
    }
    ~StalledFile()
    {
        // Closing the reader under a blocked writer would end the program with SIGPIPE.
        if (m_fd >= 0 && drain())
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0 && m_capacity > 0; }
    // For a file whose name is only known once it is open: the one descriptor this program holds
    // on `openFile` is pointed at the pipe, so what is written to the file from now on goes into
    // the pipe (and blocks once it is full), as if the file's file system had stalled.
    bool takeOver(const QString &openFile)
    {
        const QByteArray target = QFile::encodeName(QFileInfo(openFile).canonicalFilePath());
        std::vector<int> holders;
        for (const QString &entry : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char link[4096];
            const ssize_t length = ::readlink(QFile::encodeName(QStringLiteral("/proc/self/fd/") + entry).constData(), link, sizeof link);
            if (length > 0 && QByteArray(link, length) == target)
                holders.push_back(entry.toInt());
        }
        if (target.isEmpty() || holders.size() != 1)
            return false;
        const int writer = ::open(m_path.constData(), O_WRONLY);
        if (writer < 0)
            return false;
        const bool pointed = ::dup2(writer, holders.front()) == holders.front();
        ::close(writer);
        if (pointed)
            m_takenOver = holders.front();
        return pointed;
    }
    // Fills the pipe to the brim, so that any write to the file from now on blocks: the file
    // system stalls, whether a write is under way or not.
    bool fill()
    {
        const int filler = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
        if (filler < 0)
            return false;
        const QByteArray zeros(4096, '\0');
        for (;;) {
            const ssize_t put = ::write(filler, zeros.constData(), zeros.size());
            if (put <= 0)
                break;
            m_filler += put;
        }
        ::close(filler);
        return m_filler >= m_capacity;
    }
    // A thread of this program waits inside write() on the descriptor taken over, into the full
    // pipe: the write is stuck for certain, however busy the machine is.
    bool writeIsStuck() const
    {
        if (m_takenOver < 0)
            return false;
        int waiting = 0;
        if (::ioctl(m_fd, FIONREAD, &waiting) != 0 || waiting < m_capacity)
            return false;
        for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile call(QStringLiteral("/proc/self/task/%1/syscall").arg(task));
            if (!call.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> fields = call.readAll().simplified().split(' ');
            bool number = false;
            bool descriptor = false;
            if (fields.size() >= 2 && fields[0].toLong(&number) == SYS_write && number
                && fields[1].toLong(&descriptor, 16) == m_takenOver && descriptor)
                return true;
        }
        return false;
    }
    // Reads until the writer closes the file (true), or gives up after 20 s.
    bool drain()
    {
        QElapsedTimer waited;
        waited.start();
        char block[4096];
        while (waited.elapsed() < 20000) {
            const ssize_t got = ::read(m_fd, block, sizeof block);
            if (got > 0)
                m_data.append(block, got);
            else if (got == 0)
                return true;
            else if (errno != EAGAIN && errno != EINTR)
                return false;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // What the program wrote into the pipe (the filler left out).
    QByteArray data() const { return m_data.mid(m_filler); }

private:
    QByteArray m_path;
    int m_fd = -1;
    int m_capacity = 0;
    int m_takenOver = -1;
    qsizetype m_filler = 0;
    QByteArray m_data;
};

// The whole file as a reader finds it once the disk has answered: what reached the file before the
// stall, then what the pipe took after it.
QString wholeFile(const QString &head, const StalledFile &file, const QTemporaryDir &dir)
{
    QFile before(head);
    if (!before.open(QIODevice::ReadOnly))
        return {};
    QFile whole(dir.filePath(QStringLiteral("whole.m4a")));
    if (!whole.open(QIODevice::WriteOnly))
        return {};
    whole.write(before.readAll() + file.data());
    return whole.fileName();
}

// The file system under the recording stalls in each state the recording can be in: Stop answers
// within its bound while the file's thread waits on the disk, the recorder may be gone before the
// disk answers, and the file is then finished with every frame the note counted.
TEST_F(StalledCaptureTest, StopAnswersWhileTheDiskHoldsTheRecordingAndTheFileIsFinishedWhenItAnswers)
{
    enum class When { writing, betweenFlushes, paused };
    const struct
    {
        const char *name;
        When when;
    } cases[] = {
        {"a write under way", When::writing},
        {"between two flushes", When::betweenFlushes},
        {"paused", When::paused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        s_warnings.clear();
        // A new second, so each recording gets a file of its own.
        clock().advance(std::chrono::seconds(1));
        QTemporaryDir dir;
        // Made before the model, so it is drained after the model has gone, whatever the row's end.
        StalledFile file(dir.filePath(QStringLiteral("stalled")));
        ASSERT_TRUE(file.isOpen());
        auto model = std::make_unique<RecordingViewModel>(RecordingViewModel::Backend{}, nullptr);
        model->startRecording();
        ASSERT_EQ(model->state(), RecordingState::recording) << model->errorMessage().value_or(QString()).toStdString();
        const QString path = *model->currentFileURL();
        int readsSoFar = 0;
        {
            std::lock_guard lock(m_control->mutex);
            readsSoFar = m_control->completedReads;
        }
        ASSERT_TRUE(m_control->waitFor([&] { return m_control->completedReads >= readsSoFar + 15; }));
        if (c.when == When::paused)
            model->pauseRecording();

        ASSERT_TRUE(file.fill());
        ASSERT_TRUE(file.takeOver(path));
        if (c.when == When::writing) {
            ASSERT_TRUE(m_control->waitFor([&] { return file.writeIsStuck(); })) << "the write never blocked";
        }

        std::optional<LegacyNote> note;
        // What Stop made the GUI thread wait, not what a busy machine adds to its work.
        const test::BlockedTimer stopping;
        withRescue([&] { note = model->stopRecording(); }, [&] { file.drain(); });
        const qint64 answeredMs = stopping.elapsed().count();
        RecordProperty(std::string("stop_ms_") + (c.when == When::writing ? "writing" : c.when == When::paused ? "paused" : "between_flushes"),
                       int(answeredMs));
        // The finish's wait, and the capture's stop (the source is not stuck): no longer than Record's bound.
        EXPECT_LT(answeredMs, RecordingFile::finishWait.count() + 900) << "Stop waited for the disk";
        ASSERT_TRUE(note);
        EXPECT_EQ(model->state(), RecordingState::idle);
        EXPECT_EQ(note->audioFilePath, path);
        EXPECT_GT(note->duration, 0.5);
        EXPECT_TRUE(m_control->waitFor([&] { return file.writeIsStuck(); })) << "the file's end never met the stalled disk";
        EXPECT_TRUE(RecordingFile::isBeingWritten(path));
        // Were the program to end now, the next start would know to measure the file, and the exit
        // log would name it with no more than the disk holds for certain.
        EXPECT_TRUE(QFile::exists(RecordingFile::unfinishedMarker(path)));
        const QStringList held = RecordingFile::stillWritten();
        ASSERT_EQ(held.size(), 1) << held.join(u'|').toStdString();
        EXPECT_TRUE(held.first().startsWith(QFileInfo(path).fileName() + QStringLiteral(": the disk holds ")))
            << held.first().toStdString();
        EXPECT_TRUE(held.first().endsWith(QStringLiteral(" s for certain of the %1 s recorded").arg(note->duration, 0, 'f', 1))) << held.first().toStdString();
        EXPECT_TRUE(s_warnings.filter(QStringLiteral("did not respond")).isEmpty())
            << "the capture thread is not held by the disk: " << s_warnings.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(s_warnings.filter(QStringLiteral("not finished within")).size(), 1) << s_warnings.join(QStringLiteral(" | ")).toStdString();

        // The recorder is gone before the disk answers: the file's thread still has all it uses,
        // and finishes the file with every frame the note counted.
        model.reset();
        ASSERT_TRUE(file.drain()) << "the file was never finished";
        ASSERT_TRUE(m_control->waitFor([&] { return !RecordingFile::isBeingWritten(path); }));
        EXPECT_NEAR(test::ffprobeAudio(wholeFile(path, file, dir)).value(QStringLiteral("duration")).toDouble(), note->duration, 0.06);
        EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(path))) << "a finished file is not measured again";
        EXPECT_TRUE(RecordingFile::stillWritten().isEmpty());
    }
}

// Record after a Stop the disk held: the next file's open does not answer either (its folder is on
// the stalled file system). Record answers within the same bound as Stop and records; what it
// records waits for the disk and is all in the file once the disk answers.
TEST_F(StalledCaptureTest, RecordAnswersWhileTheDiskHoldsTheNewFilesOpenAndTheFileGetsAllThatWasRecorded)
{
    const QString path = Paths::recordingsDir() + QStringLiteral("/recording_") + Clock::secondsText(clock().secondsSince1970())
                         + QStringLiteral(".m4a");
    // A FIFO without a reader: opening it for writing waits, as an open on a stalled file system does.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::optional<StalledFile> disk;
    auto model = std::make_unique<RecordingViewModel>(RecordingViewModel::Backend{}, nullptr);
    const test::BlockedTimer starting;
    withRescue([&] { model->startRecording(); }, [&] { disk.emplace(path, StalledFile::Fifo::existing); });
    const qint64 answeredMs = starting.elapsed().count();
    RecordProperty("record_ms_open_stuck", int(answeredMs));
    RecordProperty("record_wall_ms_open_stuck", int(starting.wallTime().count()));
    // The open's wait is Stop's; the rest is the start of capture, a few milliseconds. What the GUI thread
    // waited, not what a busy machine adds to its work.
    EXPECT_LT(answeredMs, RecordingFile::finishWait.count() + 900) << "Record held the window longer than Stop may";
    ASSERT_EQ(model->state(), RecordingState::recording) << model->errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(model->currentFileURL(), path);
    EXPECT_EQ(s_warnings.filter(QStringLiteral("did not open within")).size(), 1) << s_warnings.join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(m_control->waitFor([&] { return m_control->completedReads >= 10; }));
    clock().advance(std::chrono::milliseconds(AudioRecorderService::tickMs));
    EXPECT_GE(model->recorder()->recordingTime(), 0.5) << "the clock runs while the disk holds the file";

    // The disk answers.
    if (!disk)
        disk.emplace(path, StalledFile::Fifo::existing);
    ASSERT_TRUE(disk->isOpen());
    const std::optional<LegacyNote> note = model->stopRecording();
    ASSERT_TRUE(note);
    model.reset();
    ASSERT_TRUE(disk->drain()) << "the file was never finished";
    QTemporaryDir dir;
    QFile drained(dir.filePath(QStringLiteral("drained.m4a")));
    ASSERT_TRUE(drained.open(QIODevice::WriteOnly));
    drained.write(disk->data());
    drained.close();
    EXPECT_GE(note->duration, 1.0);
    EXPECT_NEAR(test::ffprobeAudio(drained.fileName()).value(QStringLiteral("duration")).toDouble(), note->duration, 0.06);
}

// The live meeting's copy is written by its own thread. When the disk under it stalls and the
// client (or the meeting that owns it) ends and is gone before the disk answers, the end answers
// within its bound, the late writes still have all they use (ASan sees the client's memory touched
// after the free), and the copy is finished with every frame it was given.
TEST_F(StalledCaptureTest, ALiveCopyTheDiskHoldsPastTheClientsEndIsFinishedWhenItAnswers)
{
    const struct
    {
        const char *name;
        bool paused;
        bool stopFirst;
    } cases[] = {
        {"stopped, then destroyed", false, true},
        {"destroyed while capturing", false, false},
        {"paused, stopped, then destroyed", true, true},
    };
    test::FakeLiveServer server;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        s_warnings.clear();
        int readsBefore = 0;
        {
            std::lock_guard lock(m_control->mutex);
            readsBefore = m_control->completedReads;
        }
        QTemporaryDir dir;
        StalledFile file(dir.filePath(QStringLiteral("stalled")));
        ASSERT_TRUE(file.isOpen());
        LiveTranscribeClient::Backend backend;
        backend.streamURL = [&server](QStringList languages) -> std::optional<QUrl> { return server.streamURL(languages); };
        auto client = std::make_unique<LiveTranscribeClient>(backend, nullptr);
        client->start({});
        ASSERT_TRUE(client->isRunning()) << client->errorMessage().value_or(QString()).toStdString();
        const QString copy = client->audioFileURL().value_or(QString());
        ASSERT_TRUE(m_control->waitFor([&] { return m_control->completedReads >= readsBefore + 15; }));
        if (c.paused)
            client->pause();
        ASSERT_TRUE(file.fill());
        ASSERT_TRUE(file.takeOver(copy));
        if (!c.paused) {
            ASSERT_TRUE(m_control->waitFor([&] { return file.writeIsStuck(); })) << "the write never blocked";
        }

        // Paused, it takes nothing more: what it took is what the copy must hold. Counted by the client, not
        // by the reads made until the pause, of which a busy machine may leave more than one on its way.
        const std::optional<double> takenBeforeThePause = c.paused ? std::optional(client->recordedSeconds()) : std::nullopt;
        const test::BlockedTimer ending;
        withRescue(
            [&] {
                if (c.stopFirst)
                    client->stop();
                client.reset();
            },
            [&] { file.drain(); });
        const qint64 answeredMs = ending.elapsed().count();
        RecordProperty(std::string("live_end_ms_") + (c.paused ? "paused" : c.stopFirst ? "stopped" : "destroyed"), int(answeredMs));
        EXPECT_LT(answeredMs, RecordingFile::finishWait.count() + 900) << "the end waited for the disk";
        EXPECT_TRUE(m_control->waitFor([&] { return file.writeIsStuck(); })) << "the copy's end never met the stalled disk";
        EXPECT_TRUE(s_warnings.filter(QStringLiteral("did not respond")).isEmpty())
            << "the capture thread is not held by the disk: " << s_warnings.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(s_warnings.filter(QStringLiteral("the local copy was not finished within")).size(), 1)
            << s_warnings.join(QStringLiteral(" | ")).toStdString();
        int readsAtEnd = 0;
        {
            std::lock_guard lock(m_control->mutex);
            readsAtEnd = m_control->completedReads;
        }

        // The disk answers now, with the client gone.
        ASSERT_TRUE(file.drain()) << "the copy was never finished";
        ASSERT_TRUE(m_control->waitFor([&] { return !RecordingFile::isBeingWritten(copy); }));
        // Each read is 0.1 s.
        EXPECT_NEAR(test::ffprobeAudio(wholeFile(copy, file, dir)).value(QStringLiteral("duration")).toDouble(),
                    takenBeforeThePause.value_or((readsAtEnd - readsBefore) * 0.1), 0.15);
        QFile::remove(copy);
    }
}

TEST_F(StalledCaptureTest, AStartTheSourceNeverAnswersFailsInsteadOfFreezing)
{
    {
        std::lock_guard lock(m_control->mutex);
        m_control->stallStart = true;
    }
    RecordingViewModel model(RecordingViewModel::Backend{}, nullptr);
    withRescue([&] { model.startRecording(); });
    {
        std::lock_guard lock(m_control->mutex);
        EXPECT_EQ(m_control->blockedStarts, 1) << "Start returned only once the source had answered";
    }
    EXPECT_EQ(model.state(), RecordingState::idle);
    EXPECT_TRUE(model.errorMessage().value_or(QString()).startsWith(QStringLiteral("Failed to start recording")))
        << model.errorMessage().value_or(QString()).toStdString();
    EXPECT_TRUE(QDir(model.recorder()->recordingsDirectory()).entryList(QDir::Files).isEmpty()) << "no empty file is left";
    EXPECT_EQ(s_warnings.filter(QStringLiteral("did not respond")).size(), 1) << "the stall is logged";

    // The source answers late: it never records into anything, and its thread ends.
    release();
    ASSERT_TRUE(m_control->waitFor([this] { return m_control->liveSources == 0; })) << "the stuck thread ended";
    EXPECT_TRUE(QDir(model.recorder()->recordingsDirectory()).entryList(QDir::Files).isEmpty());

    // A fresh capture thread serves the next start.
    model.startRecording();
    ASSERT_EQ(model.state(), RecordingState::recording);
    ASSERT_TRUE(m_control->waitFor([this] { return m_control->completedReads >= 3; }));
    const std::optional<LegacyNote> note = model.stopRecording();
    ASSERT_TRUE(note);
    EXPECT_GE(note->duration, 0.3);
}

// Every capture thread the input made, its worker and the worker's source are freed once the
// input is gone and any stuck read or sink has returned, whichever way the input ended; and the GUI
// thread never waited much longer than the bound for it. The factory's copies live in the workers,
// so the token they hold expires only when the last worker is gone. A sink that returns after the
// stop still has all it captured (ASan sees a sink freed under it), and the log names what stuck.
TEST_F(StalledCaptureTest, TheCaptureThreadAndItsWorkerAreFreedHoweverTheInputEnds)
{
    enum class Ending { stop, destroyWhileRunning, stallOnStop, destroyWhileStalled, stuckSinkOnStop, neverStarted };
    const struct
    {
        const char *name;
        Ending ending;
        const char *logged; // in the warning about the stall; none: no warning
    } cases[] = {
        {"stopped, then destroyed", Ending::stop, nullptr},
        {"destroyed while capturing", Ending::destroyWhileRunning, nullptr},
        {"a stalled source dropped at stop", Ending::stallOnStop, "the audio source did not respond"},
        {"destroyed while its source is stalled", Ending::destroyWhileStalled, "the audio source did not respond"},
        {"a sink stuck in its write at stop", Ending::stuckSinkOnStop, "sink (its write has not returned) did not respond"},
        {"destroyed without a start", Ending::neverStarted, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        s_warnings.clear();
        auto control = std::make_shared<SourceControl>();
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> workersAlive = token;
        auto input = std::make_unique<SystemAudioInput>(nullptr, [control, token] { return std::make_unique<StallingCapture>(control); });
        token.reset();
        // What the sink holds: the stop lets go of the sink, never of what a call under way uses.
        auto sinkCalls = std::make_shared<std::atomic<int>>(0);
        if (c.ending != Ending::neverStarted) {
            ASSERT_TRUE(input->start(
                [sinkCalls, control](const qint16 *, qsizetype, qint64) {
                    control->sinkWork();
                    ++*sinkCalls;
                },
                1024));
            ASSERT_TRUE(control->waitFor([&] { return control->completedReads >= 3; }));
        }
        const bool stall = c.ending == Ending::stallOnStop || c.ending == Ending::destroyWhileStalled;
        if (stall || c.ending == Ending::stuckSinkOnStop) {
            {
                std::lock_guard lock(control->mutex);
                (stall ? control->stall : control->stallSink) = true;
            }
            ASSERT_TRUE(control->waitFor([&] { return control->blockedReads + control->blockedSinks == 1; }));
        }
        const test::BlockedTimer guiWait;
        withRescue(
            [&] {
                if (c.ending == Ending::stop || c.ending == Ending::stallOnStop || c.ending == Ending::stuckSinkOnStop)
                    input->stop();
                input.reset();
            },
            [control] { control->release(); });
        EXPECT_LT(guiWait.elapsed(), SystemAudioInput::responseWait + std::chrono::milliseconds(1500))
            << "the GUI thread waited on the capture thread";
        if (c.logged) {
            EXPECT_EQ(s_warnings.filter(QString::fromLatin1(c.logged)).size(), 1) << s_warnings.join(u'\n').toStdString();
            EXPECT_EQ(s_warnings.filter(QStringLiteral("did not respond")).size(), 1) << "one stall, named once";
        } else {
            EXPECT_TRUE(s_warnings.filter(QStringLiteral("did not respond")).isEmpty());
        }
        const int callsAtStop = *sinkCalls;

        control->release();
        EXPECT_TRUE(control->waitFor([&] { return control->liveSources == 0 && workersAlive.expired(); }))
            << "a capture worker or its source was never freed";
        EXPECT_LE(*sinkCalls, callsAtStop + 1) << "only the call under way at the stop ended after it";
    }
}

} // namespace
