#pragma once

#include "platform/audio_input.h"

#include <QList>

#include <mutex>

namespace ombrin {

// A microphone for tests and benchmarks: PCM is pushed by the caller and handed to the sink on the
// calling thread, in the buffer size the consumer asked for, with the same sample clock as the
// real input. Permission, start failures and interruptions are set or raised by the caller.
class GeneratedAudioInput final : public AudioInput
{
    Q_OBJECT
public:
    explicit GeneratedAudioInput(int sampleRate = 44100, int channels = 1, QObject *parent = nullptr);

    Permission permission() const override { return m_permission; }
    int sampleRate() const override { return m_rate; }
    int channelCount() const override { return m_channels; }
    bool start(Sink sink, int framesPerBuffer) override;
    void stop() override;
    bool isRunning() const override;
    // Every push reaches the sink whole before it returns: nothing waits.
    void flush(const std::function<void()> &then) override;

    void setPermission(Permission permission) { m_permission = permission; }
    // The next start fails with this text (empty: starts succeed).
    void setStartError(const QString &error) { m_startError = error; }

    // Delivers samples (interleaved) when running; silently dropped otherwise.
    void push(const QList<qint16> &samples);
    // A sine of the given frequency and level (dBFS of its RMS), for the given time.
    void pushTone(double frequencyHz, double rmsDbfs, double seconds);
    void pushSilence(double seconds);
    static QList<qint16> tone(int sampleRate, int channels, double frequencyHz, double rmsDbfs, double seconds);

    int framesPerBuffer() const { return m_framesPerBuffer; }
    qint64 deliveredFrames() const { return m_clock; }
    int startCount() const { return m_starts; }

    void raiseInterruptionBegan() { Q_EMIT interruptionBegan(); }
    void raiseInterruptionEnded(bool shouldResume) { Q_EMIT interruptionEnded(shouldResume); }
    // The device goes away: capture ends (pushed samples are dropped) and deviceLost is emitted.
    void raiseDeviceLost()
    {
        stop();
        Q_EMIT deviceLost();
    }

private:
    mutable std::mutex m_mutex;
    Sink m_sink;
    int m_rate;
    int m_channels;
    int m_framesPerBuffer = 1024;
    qint64 m_clock = 0;
    int m_starts = 0;
    double m_phase = 0;
    Permission m_permission = Permission::Granted;
    QString m_startError;
};

} // namespace ombrin
