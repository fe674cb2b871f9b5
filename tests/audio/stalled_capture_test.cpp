// The real input's threading with a capture source that stops delivering: its read blocks, as a
// PulseAudio source that stalled did inside the backend.
#include "audio/recording_view_model.h"
#include "platform/media_module.h"
#include "platform/system_audio_input.h"

#include "support/ffprobe.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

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
    bool released = false;
    int blockedReads = 0;
    int blockedStarts = 0;
    int completedReads = 0;
    int liveSources = 0;
    int sinkCallsAfterStop = 0;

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

    void release()
    {
        std::lock_guard lock(m_control->mutex);
        m_control->stall = false;
        m_control->stallStart = false;
        m_control->released = true;
        m_control->changed.notify_all();
    }

    // Runs call (a start or stop on the GUI thread). Should it wait for the stuck source, the source
    // is let go after 10 s, so the test fails instead of hanging.
    template<typename Call>
    void withRescue(Call &&call)
    {
        std::mutex mutex;
        std::condition_variable done;
        bool returned = false;
        std::thread rescue([&] {
            std::unique_lock lock(mutex);
            if (!done.wait_for(lock, std::chrono::seconds(10), [&] { return returned; }))
                release();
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
// input is gone and any stuck read has returned, whichever way the input ended; and the GUI thread
// never waited much longer than the bound for it. The factory's copies live in the workers, so the
// token they hold expires only when the last worker is gone.
TEST_F(StalledCaptureTest, TheCaptureThreadAndItsWorkerAreFreedHoweverTheInputEnds)
{
    enum class Ending { stop, destroyWhileRunning, stallOnStop, destroyWhileStalled, neverStarted };
    const struct
    {
        const char *name;
        Ending ending;
    } cases[] = {
        {"stopped, then destroyed", Ending::stop},
        {"destroyed while capturing", Ending::destroyWhileRunning},
        {"a stalled source dropped at stop", Ending::stallOnStop},
        {"destroyed while its source is stalled", Ending::destroyWhileStalled},
        {"destroyed without a start", Ending::neverStarted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto control = std::make_shared<SourceControl>();
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> workersAlive = token;
        auto input = std::make_unique<SystemAudioInput>(nullptr, [control, token] { return std::make_unique<StallingCapture>(control); });
        token.reset();
        std::atomic<int> calls = 0;
        if (c.ending != Ending::neverStarted) {
            ASSERT_TRUE(input->start([&](const qint16 *, qsizetype, qint64) { ++calls; }, 1024));
            ASSERT_TRUE(control->waitFor([&] { return control->completedReads >= 3; }));
        }
        const bool stall = c.ending == Ending::stallOnStop || c.ending == Ending::destroyWhileStalled;
        if (stall) {
            {
                std::lock_guard lock(control->mutex);
                control->stall = true;
            }
            ASSERT_TRUE(control->waitFor([&] { return control->blockedReads == 1; }));
        }
        QElapsedTimer guiWait;
        guiWait.start();
        if (c.ending == Ending::stop || c.ending == Ending::stallOnStop)
            input->stop();
        input.reset();
        EXPECT_LT(guiWait.elapsed(), SystemAudioInput::responseWait.count() + 1500) << "the GUI thread waited on the capture thread";

        {
            std::lock_guard lock(control->mutex);
            control->stall = false;
            control->released = true;
            control->changed.notify_all();
        }
        EXPECT_TRUE(control->waitFor([&] { return control->liveSources == 0 && workersAlive.expired(); }))
            << "a capture worker or its source was never freed";
    }
}

} // namespace
