#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace ombrin {

namespace media {
class PcmDecoder;
class PcmOutput;
} // namespace media

// Plays one audio file: FFmpeg decodes it on a thread of the output's own, a PulseAudio stream on the
// default output plays it, and other speeds keep their pitch (TimeStretcher). Position, seek and speed
// are exact in the file's own time, whatever order they come in; none of the calls waits for the
// decoding. GUI thread only.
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
    // Plays from a file position at the current speed: the output playing restarts there, or a new
    // one starts. With carryOn (a new speed of the place playing) it goes on from where the old speed
    // is once the new is ready, as PcmOutput::restart() does.
    void restartAt(double seconds, bool carryOn = false);
    void onSinkState();
    // Stops the current output; what it had queued is dropped.
    void dropSink();
    void fail(const QString &message);

    std::unique_ptr<media::PcmDecoder> m_source;
    std::unique_ptr<media::PcmOutput> m_sink;
    QString m_error;
    bool m_playing = false;
    double m_rate = 1.0;
    // The position when paused or without an output.
    double m_heldPosition = 0;
};

} // namespace ombrin
