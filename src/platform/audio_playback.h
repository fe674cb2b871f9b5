#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace ombrin {

namespace media {
class PcmDecoder;
class PcmOutput;
} // namespace media

// Plays one audio file: FFmpeg decodes it, a PulseAudio stream on the default output plays it, and other
// speeds keep their pitch (TimeStretcher). Position, seek and speed are exact in the file's own
// time, whatever order they come in. GUI thread only.
class AudioPlayback : public QObject
{
    Q_OBJECT
public:
    explicit AudioPlayback(QObject *parent = nullptr);
    ~AudioPlayback() override;

    // Opens the file (nothing plays yet); false with errorString() when it holds no readable audio.
    bool open(const QString &path);
    QString errorString() const { return m_error; }

    void play();
    void pause();
    bool isPlaying() const { return m_playing; }
    // Seconds into the file of what is heard now.
    double position() const;
    void setPosition(double seconds);
    double playbackRate() const { return m_rate; }
    void setPlaybackRate(double rate);
    double duration() const;

Q_SIGNALS:
    // The end of the file was played.
    void finished();
    // Playback stopped on an error (the file became unreadable, the output went away).
    void failed(const QString &message);

private:
    // Starts the output afresh from a file position (what was queued for the old one is dropped).
    // With carryOn (the old speed over the new) the new speed goes on from where the old one is
    // when it starts, as PcmOutput::restart() does.
    void restartAt(double seconds, double carryOn = 0);
    void onSinkState();
    // Stops the current output; what it had queued is dropped.
    void dropSink();
    void fail(const QString &message);

    std::unique_ptr<media::PcmDecoder> m_source;
    std::unique_ptr<media::PcmOutput> m_sink;
    QString m_error;
    bool m_playing = false;
    double m_rate = 1.0;
    // The file position at which the output last started, and the position when paused or idle.
    double m_startPosition = 0;
    double m_heldPosition = 0;
};

} // namespace ombrin
