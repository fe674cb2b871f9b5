// The default input through QAudioSource: the device behind SystemAudioInput.
#include "media/media_entry.h"

#include "platform/shown_text.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace ombrin::media {

namespace {

PcmCapture::State stateOf(QAudio::State state)
{
    switch (state) {
    case QAudio::ActiveState: return PcmCapture::State::Active;
    case QAudio::SuspendedState: return PcmCapture::State::Suspended;
    case QAudio::IdleState: return PcmCapture::State::Idle;
    case QAudio::StoppedState: break;
    }
    return PcmCapture::State::Stopped;
}

class SourceCapture final : public PcmCapture
{
public:
    ~SourceCapture() override { stop(); }

    QString start(int bufferBytes, std::function<void()> readyRead, std::function<void(State, int)> changed) override
    {
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            return QStringLiteral(QT_TRID_NOOP("No audio input device is available."));
        if (!device.isFormatSupported(format))
            return QStringLiteral(QT_TRID_NOOP("The audio input does not accept 44.1 kHz mono 16-bit audio."));
        m_source = std::make_unique<QAudioSource>(device, format);
        m_source->setBufferSize(bufferBytes);
        QAudioSource *source = m_source.get();
        QObject::connect(source, &QAudioSource::stateChanged, source,
                         [source, changed = std::move(changed)](QAudio::State state) { changed(stateOf(state), int(source->error())); });
        m_device = m_source->start();
        if (!m_device || m_source->error() != QAudio::NoError) {
            const QString error = QString::fromUtf8(message::audioInputNotOpened).arg(int(m_source->error()));
            stop();
            return error;
        }
        QObject::connect(m_device, &QIODevice::readyRead, source, [readyRead = std::move(readyRead)] { readyRead(); });
        return {};
    }

    QByteArray readAll() override { return m_device ? m_device->readAll() : QByteArray(); }
    bool isReading() const override { return m_device != nullptr; }

    void stop() override
    {
        m_device = nullptr;
        if (!m_source)
            return;
        m_source->disconnect();
        m_source->stop();
        m_source.reset();
    }

private:
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_device = nullptr;
};

} // namespace

std::unique_ptr<PcmCapture> makeCapture() { return std::make_unique<SourceCapture>(); }

bool hasInputDevice() { return !QMediaDevices::audioInputs().isEmpty(); }

} // namespace ombrin::media
