#pragma once

#include "platform/audio_input.h"

#include <QThread>

namespace ombrin {

class CaptureWorker;

// The default input device through QAudioSource (PulseAudio), 44.1 kHz mono 16-bit. The source
// lives on its own thread, so capture never waits for the GUI.
class SystemAudioInput final : public AudioInput
{
    Q_OBJECT
public:
    explicit SystemAudioInput(QObject *parent = nullptr);
    ~SystemAudioInput() override;

    Permission permission() const override;
    int sampleRate() const override { return 44100; }
    int channelCount() const override { return 1; }
    bool start(Sink sink, int framesPerBuffer) override;
    void stop() override;
    bool isRunning() const override { return m_running; }

private:
    QThread m_thread;
    CaptureWorker *m_worker = nullptr;
    bool m_running = false;
};

} // namespace ombrin
