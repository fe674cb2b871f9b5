#pragma once

#include "platform/audio_input.h"

#include <QThread>

#include <chrono>
#include <memory>

namespace ombrin {

namespace media { class PcmCapture; }

class CaptureThread;
class CaptureWorker;
class SinkGate;

// The default input device through PulseAudio (the media module), 44.1 kHz mono 16-bit. The source
// lives on its own thread, so capture never waits for the GUI, and the GUI waits for that thread
// at most responseWait: a thread stuck in the source's read (a sound server that stopped
// delivering) or in the sink is dropped, no call of the sink begins after that (a call under way
// returns whenever it does), and the next start gets a fresh thread.
class SystemAudioInput final : public AudioInput
{
    Q_OBJECT
public:
    using CaptureFactory = std::function<std::unique_ptr<media::PcmCapture>()>;
    static constexpr std::chrono::milliseconds responseWait{2000};

    // Without a factory the media module's capture of the default device is used.
    explicit SystemAudioInput(QObject *parent = nullptr, CaptureFactory factory = {});
    ~SystemAudioInput() override;

    Permission permission() const override;
    int sampleRate() const override { return 44100; }
    int channelCount() const override { return 1; }
    bool start(Sink sink, int framesPerBuffer) override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    void flush(const std::function<void()> &then) override;

private:
    // At an exit() from inside the event loop (the display lost), before the statics of the sound
    // server's client are destroyed: every capture still running hands over what it captured and
    // stops, so no capture thread reads through them afterwards.
    static void endAllAtExit();
    void endAtExit();
    void makeCaptureThread();
    // Runs work on the capture thread; false when it did not finish within responseWait.
    bool runOnCaptureThread(std::function<void()> work);
    // Leaves a stuck capture thread to end by itself (it frees its worker and source then).
    void dropCaptureThread(const char *during);
    // Drops a stuck capture thread and makes a fresh one.
    void abandonCaptureThread(const char *during);

    CaptureFactory m_factory;
    CaptureThread *m_thread = nullptr;
    CaptureWorker *m_worker = nullptr;
    std::shared_ptr<SinkGate> m_gate;
    bool m_running = false;
};

} // namespace ombrin
