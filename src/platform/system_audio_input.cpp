#include "platform/system_audio_input.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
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

// Lives on the capture thread: owns the QAudioSource and cuts what it reads into buffers.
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
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            return QStringLiteral("No audio input device is available.");
        if (!device.isFormatSupported(format))
            return QStringLiteral("The audio input does not accept 44.1 kHz mono 16-bit audio.");
        m_sink = std::move(sink);
        m_framesPerBuffer = framesPerBuffer;
        m_clock = 0;
        m_buffer.clear();
        m_ownStop = false;
        m_source = new QAudioSource(device, format, this);
        // About a buffer's worth of latency; the source's default is far longer.
        m_source->setBufferSize(qMax(4096, framesPerBuffer * 2 * 2));
        connect(m_source, &QAudioSource::stateChanged, this, &CaptureWorker::onState);
        m_device = m_source->start();
        if (!m_device || m_source->error() != QAudio::NoError) {
            const QString error = QStringLiteral("The audio input could not be opened (error %1).").arg(int(m_source->error()));
            end();
            return error;
        }
        connect(m_device, &QIODevice::readyRead, this, &CaptureWorker::onReadyRead);
        return {};
    }

    void end()
    {
        m_ownStop = true;
        // What was captured before the stop still belongs to the recording: the whole buffers the
        // source holds, then the part-buffer that was waiting to be filled.
        if (m_device && m_sink) {
            onReadyRead();
            const qsizetype frames = m_buffer.size() / 2;
            if (frames > 0)
                m_sink(reinterpret_cast<const qint16 *>(m_buffer.constData()), frames, m_clock);
            m_clock += frames;
        }
        m_buffer.clear();
        if (m_source) {
            m_source->stop();
            delete m_source;
            m_source = nullptr;
        }
        m_device = nullptr;
        m_sink = nullptr;
    }

private:
    void onReadyRead()
    {
        if (!m_device || !m_sink)
            return;
        m_buffer.append(m_device->readAll());
        const qsizetype bytesPerBuffer = qsizetype(m_framesPerBuffer) * 2;
        qsizetype offset = 0;
        while (m_buffer.size() - offset >= bytesPerBuffer) {
            m_sink(reinterpret_cast<const qint16 *>(m_buffer.constData() + offset), m_framesPerBuffer, m_clock);
            m_clock += m_framesPerBuffer;
            offset += bytesPerBuffer;
        }
        m_buffer.remove(0, offset);
    }

    void onState(QAudio::State state)
    {
        if (m_ownStop || !m_source)
            return;
        QPointer<SystemAudioInput> owner = m_owner;
        if (state == QAudio::StoppedState && m_source->error() != QAudio::NoError) {
            // A stopped source does not start again by itself: the device is gone.
            m_interrupted = false;
            QMetaObject::invokeMethod(owner, [owner] { if (owner) Q_EMIT owner->deviceLost(); }, Qt::QueuedConnection);
            return;
        }
        const bool lost = state == QAudio::SuspendedState;
        const bool back = state == QAudio::ActiveState && m_interrupted;
        if (lost && !m_interrupted) {
            m_interrupted = true;
            QMetaObject::invokeMethod(owner, [owner] { if (owner) Q_EMIT owner->interruptionBegan(); }, Qt::QueuedConnection);
        } else if (back) {
            m_interrupted = false;
            QMetaObject::invokeMethod(owner, [owner] { if (owner) Q_EMIT owner->interruptionEnded(true); }, Qt::QueuedConnection);
        }
    }

    SystemAudioInput *m_owner;
    QAudioSource *m_source = nullptr;
    QIODevice *m_device = nullptr;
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
    return QMediaDevices::audioInputs().isEmpty() ? Permission::Denied : Permission::Granted;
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
