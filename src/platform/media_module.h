#pragma once

#include "platform/audio_file_probe.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>



// The boundary to the media module: FFmpeg and PulseAudio load with it, on first use, so a
// start that plays and records nothing never pays for the hundred libraries they bring. Only Qt
// Core types cross it; the module is never unloaded once loaded.
namespace ombrin::media {

// Bumped whenever anything below changes: a module from another build is refused.
inline constexpr int apiVersion = 10;

// AAC-LC into a fragmented .m4a (see AacWriter). Made ready without the disk (Api::makeAacEncoder), then
// given its file. Not thread-safe: the caller locks.
class AacEncoder
{
public:
    virtual ~AacEncoder() = default;
    // Creates (or truncates) the file, private to the person, and writes its header: the only call before
    // the audio that waits for the disk. False (with error()) when the disk refused; the encoder is of no
    // more use then.
    virtual bool open(const QString &path) = 0;
    // Interleaved frames; false (with error()) once the encoder or the file failed.
    virtual bool write(const qint16 *samples, qsizetype frames) = 0;
    // Puts every packet made so far on the disk as a fragment of its own, so that the file holds
    // all but what the encoder still works on (its delay, the frame it looks ahead to and a part
    // frame: 70 ms at most): a recording that stands paused loses no more to a kill. The stream
    // goes on with the next write as if nothing had happened. False (with error()) when the disk
    // refused it, as write().
    virtual bool writeOut() = 0;
    // Encodes the rest, writes the trailer and closes.
    virtual bool finish() = 0;
    virtual QString error() const = 0;
    // The frames the file on the disk holds for certain: those of its whole fragments, and all
    // once finish() succeeded. A file that failed is cut back to them at finish(), so they are
    // what a reader finds in it.
    virtual qint64 keptFrames() const = 0;
};

// 16-bit PCM at any rate and channel count to 16 kHz mono (see Resampler).
class PcmResampler
{
public:
    virtual ~PcmResampler() = default;
    virtual QByteArray convert(const qint16 *samples, int frames) = 0;
};

// Decodes one file from any position into 16-bit PCM at outputRate, keeping pitch at other speeds.
// Opened on one thread, it may then be used on another, by one thread at a time.
class PcmDecoder
{
public:
    static constexpr int outputRate = 44100;

    virtual ~PcmDecoder() = default;
    virtual bool open(const QString &path, QString *error) = 0;
    virtual int channels() const = 0;
    virtual double duration() const = 0;
    virtual std::optional<QString> error() const = 0;
    virtual bool drained() const = 0;
    // Positions the decoder at the file time and starts a new output at the given speed.
    virtual void startAt(double seconds, double rate) = 0;
    // Up to maxSize bytes of the next PCM; 0 once everything was given.
    virtual qint64 fill(char *data, qint64 maxSize) = 0;
    // The file time the output since the last startAt() begins at: the asked one, or the first good
    // audio after it when the place asked for was damaged. Valid once fill() has given the first
    // audio after startAt().
    virtual double startTime() const = 0;
};

// Plays a decoder's audio through one output stream on the default device. A thread of the output's
// own decodes ahead of what the sound server holds, so the thread that made the output only asks
// (suspend, resume, restart) and reads the place: none of its calls decodes, seeks the file or waits
// for the decoding beyond a short lock. The decoder is the output's alone while it lives (its
// duration() and channels() may still be read), and outlives it.
// Deleting the output stops it; the change callback is not called after that. The callback comes from
// the making thread's event loop, never from inside a call into the output, so an owner may delete the
// output there: a change its own call caused (an end reached by a seek, a failure found by a resume)
// is told once that call has returned. What state() says when the callback comes is what counts;
// several changes may be told at once.
class PcmOutput
{
public:
    // Idle: the decoder has given all it had for the place asked last, and what the output holds
    // plays out. PlayedOut: the sound server has played all of it.
    enum class State { Active, Suspended, Stopped, Idle, PlayedOut };

    virtual ~PcmOutput() = default;
    virtual void suspend() = 0;
    // An output that has failed, told or not yet, stops instead of playing on, here and in
    // restart(): state() says Stopped once the call returns, and the change callback is not called
    // for it. It never plays again.
    virtual void resume() = 0;
    // Plays the file from `seconds` at `rate` from now on; a suspended output stays suspended. The
    // old audio plays on until the first of the new is decoded, which then follows it at once. With
    // `carryOn` (a new speed of the place playing) the new goes on from where the old is then, what
    // the device still holds of it included: nothing is heard twice.
    virtual void restart(double seconds, double rate, bool carryOn = false) = 0;
    virtual State state() const = 0;
    // Non-zero when the output failed.
    virtual int error() const = 0;
    // Why the file could not be read on, once all that was read before it has been played
    // (State::PlayedOut); nothing when the file was played to its end.
    virtual std::optional<QString> sourceError() const = 0;
    // The file time of what is heard now: the place asked for by a restart until its audio is heard,
    // the place a suspended output holds, the place a failed one was heard to.
    virtual double position() const = 0;
};

// The default input at 44.1 kHz mono 16-bit, on the thread that made it.
class PcmCapture
{
public:
    enum class State { Active, Suspended, Stopped, Idle };

    virtual ~PcmCapture() = default;
    // Starts; an empty text on success, else why not.
    virtual QString start(int bufferBytes, std::function<void()> readyRead, std::function<void(State, int error)> changed) = 0;
    virtual QByteArray readAll() = 0;
    virtual bool isReading() const = 0;
    virtual void stop() = 0;
};

struct TranscodeOutcome
{
    // 0 can't open, 1 no audio track, 2 failed (TranscodeError::Kind); unset on success.
    std::optional<int> failureKind;
    QString failure;
    double durationSeconds = 0;
};

class Api
{
public:
    virtual int version() const = 0;

    // An encoder set up for the audio, with no file yet: nothing here waits for the disk.
    virtual std::unique_ptr<AacEncoder> makeAacEncoder(int sampleRate, int channels, int bitRate, QString *error) const = 0;
    virtual std::unique_ptr<PcmResampler> makeResampler(int inputRate, int inputChannels, int outputRate) const = 0;
    virtual std::optional<AudioFileInfo> probe(const QString &path, QString *error) const = 0;
    // Converts the first audio track to AAC-LC 44.1 kHz mono in .m4a; removes the output on failure.
    // Once stop (when given) is set, the conversion fails at its next packet.
    virtual TranscodeOutcome toM4a(const QString &inputPath, const QString &outputPath, int sampleRate, int bitRate,
                                   int minimumInputRate, int maximumInputRate, const std::atomic<bool> *stop) const = 0;
    // Copies the first audio track into a new .m4a without re-encoding. A read the system refused
    // (an errno, not the file's content) fails it (kind 2) wherever it came, in a header too,
    // rather than ending the copy there or making the file out to hold no audio.
    // Once stop (when given) is set, it fails at its next packet.
    virtual TranscodeOutcome remux(const QString &inputPath, const QString &outputPath,
                                   const std::atomic<bool> *stop = nullptr) const = 0;

    virtual std::unique_ptr<PcmDecoder> makeDecoder() const = 0;
    // Plays the opened decoder from `seconds` at `rate`. Nothing when there is no output device; else
    // the running output, or one with error() set.
    virtual std::unique_ptr<PcmOutput> startOutput(PcmDecoder &source, double seconds, double rate,
                                                   std::function<void()> changed, QString *error) const = 0;
    virtual std::unique_ptr<PcmCapture> makeCapture() const = 0;
    virtual bool hasInputDevice() const = 0;

protected:
    ~Api() = default;
};

// The loaded module, or nothing with the reason (the same every time: loading is tried once).
const Api *api(QString *error = nullptr);

} // namespace ombrin::media

extern "C" {
// The module's one exported entry.
using OmbrinMediaEntry = const ombrin::media::Api *(*)();
}
