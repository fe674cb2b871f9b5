#include "platform/system_audio_input.h"

#include "platform/media_module.h"

#include <QMetaObject>
#include <QPointer>

#include <mutex>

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

// Lives on the capture thread: owns the device and cuts what it reads into buffers.
class CaptureWorker : public QObject
{
    Q_OBJECT
public:
    explicit CaptureWorker(SystemAudioInput *owner)
        : m_owner(owner)
    {
    }

    // Runs on the capture thread (blocking queued call from start()).
    QString begin(AudioInput::Sink sink, int framesPerBuffer)
    {
        QString error;
        const media::Api *api = media::api(&error);
        if (!api)
            return error;
        m_sink = std::move(sink);
        m_framesPerBuffer = framesPerBuffer;
        m_clock = 0;
        m_buffer.clear();
        m_ownStop = false;
        m_source = api->makeCapture();
        // About a buffer's worth of latency; the source's default is far longer.
        error = m_source->start(qMax(4096, framesPerBuffer * 2 * 2), [this] { onReadyRead(); },
                                [this](media::PcmCapture::State state, int code) { onState(state, code); });
        if (!error.isEmpty()) {
            end();
            return error;
        }
        return {};
    }

    void end()
    {
        m_ownStop = true;
        // What was captured before the stop still belongs to the recording: the whole buffers the
        // source holds, then the part-buffer that was waiting to be filled.
        if (m_source && m_source->isReading() && m_sink) {
            onReadyRead();
            const qsizetype frames = m_buffer.size() / 2;
            if (frames > 0)
                m_sink(reinterpret_cast<const qint16 *>(m_buffer.constData()), frames, m_clock);
            m_clock += frames;
        }
        m_buffer.clear();
        if (m_source) {
            m_source->stop();
            m_source.reset();
        }
        m_sink = nullptr;
    }

private:
    void onReadyRead()
    {
        if (!m_source || !m_source->isReading() || !m_sink)
            return;
        m_buffer.append(m_source->readAll());
        const qsizetype bytesPerBuffer = qsizetype(m_framesPerBuffer) * 2;
        qsizetype offset = 0;
        while (m_buffer.size() - offset >= bytesPerBuffer) {
            m_sink(reinterpret_cast<const qint16 *>(m_buffer.constData() + offset), m_framesPerBuffer, m_clock);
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
        QPointer<SystemAudioInput> owner = m_owner;
        if (state == State::Stopped && error != 0) {
            // A stopped source does not start again by itself: the device is gone.
            m_interrupted = false;
            QMetaObject::invokeMethod(owner, [owner] { if (owner) Q_EMIT owner->deviceLost(); }, Qt::QueuedConnection);
            return;
        }
        const bool lost = state == State::Suspended;
        const bool back = state == State::Active && m_interrupted;
        if (lost && !m_interrupted) {
            m_interrupted = true;
            QMetaObject::invokeMethod(owner, [owner] { if (owner) Q_EMIT owner->interruptionBegan(); }, Qt::QueuedConnection);
        } else if (back) {
            m_interrupted = false;
            QMetaObject::invokeMethod(owner, [owner] { if (owner) Q_EMIT owner->interruptionEnded(true); }, Qt::QueuedConnection);
        }
    }

    SystemAudioInput *m_owner;
    std::unique_ptr<media::PcmCapture> m_source;
    AudioInput::Sink m_sink;
    int m_framesPerBuffer = 1024;
    qint64 m_clock = 0;
    QByteArray m_buffer;
    bool m_ownStop = false;
    bool m_interrupted = false;
};

SystemAudioInput::SystemAudioInput(QObject *parent)
    : AudioInput(parent)
{
    m_thread.setObjectName(QStringLiteral("audio-capture"));
    m_worker = new CaptureWorker(this);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::TimeCriticalPriority);
}

SystemAudioInput::~SystemAudioInput()
{
    stop();
    m_thread.quit();
    m_thread.wait();
}

AudioInput::Permission SystemAudioInput::permission() const
{
    const media::Api *api = media::api();
    return api && api->hasInputDevice() ? Permission::Granted : Permission::Denied;
}

bool SystemAudioInput::start(Sink sink, int framesPerBuffer)
{
    if (m_running)
        stop();
    QString error;
    QMetaObject::invokeMethod(m_worker, [&] { error = m_worker->begin(std::move(sink), qMax(1, framesPerBuffer)); },
                              Qt::BlockingQueuedConnection);
    m_error = error;
    m_running = error.isEmpty();
    return m_running;
}

void SystemAudioInput::stop()
{
    if (!m_running)
        return;
    QMetaObject::invokeMethod(m_worker, [this] { m_worker->end(); }, Qt::BlockingQueuedConnection);
    m_running = false;
}

} // namespace ombrin

#include "system_audio_input.moc"
