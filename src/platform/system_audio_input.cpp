#include "platform/system_audio_input.h"

#include "platform/media_module.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QSemaphore>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace ombrin {

namespace {
std::mutex factoryMutex;
AudioInput::Factory installedFactory;
} // namespace

std::unique_ptr<AudioInput> AudioInput::create()
{
    {
        std::lock_guard lock(factoryMutex);
        if (installedFactory)
            return installedFactory();
    }
    return std::make_unique<SystemAudioInput>();
}

void AudioInput::setFactory(Factory factory)
{
    std::lock_guard lock(factoryMutex);
    installedFactory = std::move(factory);
}

// The sink as the capture thread reaches it. Once it is closed from the GUI thread no call begins,
// even from a capture thread that is left behind. A call takes its own reference and runs
// outside the lock: closing never waits for a sink stuck in its work (a write to a stalled disk),
// and a call that returns after the close still has everything its sink holds.
class SinkGate
{
public:
    explicit SinkGate(AudioInput::Sink sink) : m_sink(std::make_shared<const AudioInput::Sink>(std::move(sink))) {}

    void call(const qint16 *samples, qsizetype frames, qint64 firstFrame)
    {
        std::shared_ptr<const AudioInput::Sink> sink;
        {
            std::lock_guard lock(m_mutex);
            sink = m_sink;
        }
        if (!sink)
            return;
        m_inSink.store(true, std::memory_order_release);
        (*sink)(samples, frames, firstFrame);
        m_inSink.store(false, std::memory_order_release);
    }

    void close()
    {
        // Let go after the lock: the sink's last reference may free what it holds.
        std::shared_ptr<const AudioInput::Sink> closed;
        std::lock_guard lock(m_mutex);
        closed = std::move(m_sink);
    }

    // The capture thread is inside the sink, not the source (for the log of a stall).
    bool inSink() const { return m_inSink.load(std::memory_order_acquire); }

private:
    std::mutex m_mutex;
    std::shared_ptr<const AudioInput::Sink> m_sink;
    std::atomic<bool> m_inSink{false};
};

// Lives on the capture thread: owns the device and cuts what it reads into buffers.
class CaptureWorker : public QObject
{
    Q_OBJECT
public:
    explicit CaptureWorker(SystemAudioInput::CaptureFactory factory)
        : m_factory(std::move(factory))
    {
    }
    // The source may report its own stop while it is destroyed: that is no device loss.
    ~CaptureWorker() override { m_ownStop = true; }

    // Runs on the capture thread.
    QString begin(std::shared_ptr<SinkGate> sink, int framesPerBuffer)
    {
        if (!m_factory) {
            QString error;
            const media::Api *api = media::api(&error);
            if (!api)
                return error;
            m_factory = [api] { return api->makeCapture(); };
        }
        m_sink = std::move(sink);
        m_framesPerBuffer = framesPerBuffer;
        m_clock = 0;
        m_buffer.clear();
        m_ownStop = false;
        m_source = m_factory();
        // About a buffer's worth of latency; the source's default is far longer.
        const QString error = m_source->start(qMax(4096, framesPerBuffer * 2 * 2), [this] { onReadyRead(); },
                                              [this](media::PcmCapture::State state, int code) { onState(state, code); });
        if (!error.isEmpty()) {
            end();
            return error;
        }
        return {};
    }

    // Hands the sink what was captured until now: the whole buffers the source holds, then the
    // part-buffer that was waiting to be filled.
    void deliverPending()
    {
        if (!m_source || !m_source->isReading() || !m_sink)
            return;
        onReadyRead();
        const qsizetype frames = m_buffer.size() / 2;
        if (frames > 0)
            m_sink->call(reinterpret_cast<const qint16 *>(m_buffer.constData()), frames, m_clock);
        m_clock += frames;
        m_buffer.clear();
    }

    void end()
    {
        m_ownStop = true;
        // What was captured before the stop still belongs to the recording.
        deliverPending();
        m_buffer.clear();
        if (m_source) {
            m_source->stop();
            m_source.reset();
        }
        m_sink.reset();
    }

Q_SIGNALS:
    void interruptionBegan();
    void interruptionEnded(bool shouldResume);
    void deviceLost();

private:
    void onReadyRead()
    {
        if (!m_source || !m_source->isReading() || !m_sink)
            return;
        m_buffer.append(m_source->readAll());
        const qsizetype bytesPerBuffer = qsizetype(m_framesPerBuffer) * 2;
        qsizetype offset = 0;
        while (m_buffer.size() - offset >= bytesPerBuffer) {
            m_sink->call(reinterpret_cast<const qint16 *>(m_buffer.constData() + offset), m_framesPerBuffer, m_clock);
            m_clock += m_framesPerBuffer;
            offset += bytesPerBuffer;
        }
        m_buffer.remove(0, offset);
    }

    void onState(media::PcmCapture::State state, int error)
    {
        using State = media::PcmCapture::State;
        if (m_ownStop || !m_source)
            return;
        if (state == State::Stopped && error != 0) {
            // A stopped source does not start again by itself: the device is gone.
            m_interrupted = false;
            Q_EMIT deviceLost();
            return;
        }
        const bool lost = state == State::Suspended;
        const bool back = state == State::Active && m_interrupted;
        if (lost && !m_interrupted) {
            m_interrupted = true;
            Q_EMIT interruptionBegan();
        } else if (back) {
            m_interrupted = false;
            Q_EMIT interruptionEnded(true);
        }
    }

    SystemAudioInput::CaptureFactory m_factory;
    std::unique_ptr<media::PcmCapture> m_source;
    std::shared_ptr<SinkGate> m_sink;
    int m_framesPerBuffer = 1024;
    qint64 m_clock = 0;
    QByteArray m_buffer;
    bool m_ownStop = false;
    bool m_interrupted = false;
};

// Owns its worker and deletes it itself once its event loop has ended. A deferred delete would
// need the application object, and an input can outlive it (a live meeting still ending in the
// background is a child of the application at quit).
class CaptureThread final : public QThread
{
public:
    explicit CaptureThread(CaptureWorker *worker) : m_worker(worker)
    {
        setObjectName(QStringLiteral("audio-capture"));
        worker->moveToThread(this);
    }

protected:
    void run() override
    {
        exec();
        delete m_worker;
    }

private:
    CaptureWorker *m_worker;
};

namespace {

// Capture threads dropped while stuck in their source. Each is deleted once it has ended, at the
// next chance that needs no waiting: when an input is made or destroyed, or at exit.
class DroppedThreads
{
public:
    ~DroppedThreads() { reap(); }

    void add(QThread *thread)
    {
        std::lock_guard lock(m_mutex);
        m_threads.push_back(thread);
    }

    void reap()
    {
        std::vector<QThread *> ended;
        {
            std::lock_guard lock(m_mutex);
            std::erase_if(m_threads, [&](QThread *thread) {
                if (!thread->isFinished())
                    return false;
                ended.push_back(thread);
                return true;
            });
        }
        for (QThread *thread : ended) {
            thread->wait();
            delete thread;
        }
    }

private:
    std::mutex m_mutex;
    std::vector<QThread *> m_threads;
};

DroppedThreads &droppedThreads()
{
    static DroppedThreads threads;
    return threads;
}

// The inputs that exist, for the end of an exit() from inside the event loop. Never destroyed: an
// atexit hook reads it.
struct LiveInputs
{
    std::mutex mutex;
    std::vector<SystemAudioInput *> inputs;
};

LiveInputs &liveInputs()
{
    static auto *const live = new LiveInputs;
    return *live;
}

} // namespace

SystemAudioInput::SystemAudioInput(QObject *parent, CaptureFactory factory)
    : AudioInput(parent)
    , m_factory(std::move(factory))
{
    {
        std::lock_guard lock(liveInputs().mutex);
        liveInputs().inputs.push_back(this);
    }
    droppedThreads().reap();
    makeCaptureThread();
}

SystemAudioInput::~SystemAudioInput()
{
    {
        std::lock_guard lock(liveInputs().mutex);
        std::erase(liveInputs().inputs, this);
    }
    if (m_running) {
        m_running = false;
        // Without the application object no event reaches the capture thread, so it is not asked:
        // the sink is closed and the source stops as the thread deletes it.
        if (QCoreApplication::instance() && !runOnCaptureThread([worker = m_worker] { worker->end(); })) {
            dropCaptureThread("closing, and the recording keeps what was written");
            droppedThreads().reap();
            return;
        }
    }
    if (m_gate)
        m_gate->close();
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(responseWait))) {
        delete m_thread;
    } else {
        qWarning().nospace() << "SystemAudioInput: the capture thread did not end within " << responseWait.count()
                             << " ms while closing; it is dropped";
        droppedThreads().add(m_thread);
    }
    droppedThreads().reap();
}

void SystemAudioInput::makeCaptureThread()
{
    m_worker = new CaptureWorker(m_factory);
    m_thread = new CaptureThread(m_worker);
    // Emitted on the capture thread, delivered on the GUI thread.
    connect(m_worker, &CaptureWorker::interruptionBegan, this, &AudioInput::interruptionBegan);
    connect(m_worker, &CaptureWorker::interruptionEnded, this, &AudioInput::interruptionEnded);
    connect(m_worker, &CaptureWorker::deviceLost, this, &AudioInput::deviceLost);
    m_thread->start(QThread::TimeCriticalPriority);
}

bool SystemAudioInput::runOnCaptureThread(std::function<void()> work)
{
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(m_worker, [work = std::move(work), done] {
        work();
        done->release();
    }, Qt::QueuedConnection);
    return done->tryAcquire(1, int(responseWait.count()));
}

void SystemAudioInput::dropCaptureThread(const char *during)
{
    // Where the thread is stuck: a source that stopped delivering, or the consumer's own work.
    const char *stuck = m_gate && m_gate->inSink() ? "the recording's sink (its write has not returned)" : "the audio source";
    qWarning().nospace() << "SystemAudioInput: " << stuck << " did not respond within " << responseWait.count()
                         << " ms while " << during << "; the capture thread is dropped";
    if (m_gate)
        m_gate->close();
    m_gate.reset();
    disconnect(m_worker, nullptr, this, nullptr);
    // The thread ends once the source returns from its read; its worker and source go with it.
    m_thread->quit();
    droppedThreads().add(m_thread);
    m_thread = nullptr;
    m_worker = nullptr;
}

void SystemAudioInput::abandonCaptureThread(const char *during)
{
    dropCaptureThread(during);
    makeCaptureThread();
}

AudioInput::Permission SystemAudioInput::permission() const
{
    if (m_factory)
        return Permission::Granted;
    const media::Api *api = media::api();
    if (!api)
        return Permission::Denied;
    return api->hasInputDevice() ? Permission::Granted : Permission::NoDevice;
}

bool SystemAudioInput::start(Sink sink, int framesPerBuffer)
{
    if (m_running)
        stop();
    m_gate = std::make_shared<SinkGate>(std::move(sink));
    // Shared: a thread left behind may still write it after this call has given up.
    auto error = std::make_shared<QString>();
    const bool answered = runOnCaptureThread(
        [worker = m_worker, gate = m_gate, frames = qMax(1, framesPerBuffer), error] { *error = worker->begin(gate, frames); });
    if (!answered) {
        abandonCaptureThread("starting, so the start fails");
        m_error = QStringLiteral(QT_TRID_NOOP("The microphone did not respond."));
        m_running = false;
        return false;
    }
    m_error = *error;
    m_running = m_error.isEmpty();
    if (m_running) {
        // Registered once a capture runs, so after the statics the sound server's client made for it:
        // an exit() from inside the event loop runs it before they are destroyed.
        static std::once_flag registered;
        std::call_once(registered, [] { std::atexit(&SystemAudioInput::endAllAtExit); });
    }
    return m_running;
}

void SystemAudioInput::endAllAtExit()
{
    std::vector<SystemAudioInput *> inputs;
    {
        std::lock_guard lock(liveInputs().mutex);
        inputs = liveInputs().inputs;
    }
    for (SystemAudioInput *input : inputs)
        input->endAtExit();
}

void SystemAudioInput::endAtExit()
{
    // Without the application object no event reaches the capture thread (a return from main has
    // ended every recording already).
    if (!m_running || !QCoreApplication::instance())
        return;
    m_running = false;
    // What was captured until now reaches the recording, which the exit finishes next.
    if (!runOnCaptureThread([worker = m_worker] { worker->end(); }))
        qWarning().nospace() << "SystemAudioInput: the audio source did not respond within " << responseWait.count()
                             << " ms at exit; the capture thread is left as it is";
    if (m_gate)
        m_gate->close();
}

void SystemAudioInput::flush(const std::function<void()> &then)
{
    if (!m_running) {
        then();
        return;
    }
    // Runs once, by whichever comes first: the capture thread right after the hand-over, or this
    // thread when the capture does not answer (what a stuck source gives later is then newer).
    auto claimed = std::make_shared<std::atomic<bool>>(false);
    const auto once = [claimed, then] {
        if (!claimed->exchange(true))
            then();
    };
    if (!runOnCaptureThread([worker = m_worker, once] {
            worker->deliverPending();
            once();
        }))
        once();
}

void SystemAudioInput::stop()
{
    if (!m_running)
        return;
    m_running = false;
    if (!runOnCaptureThread([worker = m_worker] { worker->end(); }))
        abandonCaptureThread("stopping, and the recording keeps what was written");
    m_gate.reset();
}

} // namespace ombrin

#include "system_audio_input.moc"
