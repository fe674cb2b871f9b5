#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace ombrin {

namespace media { class AacEncoder; }

// Streams signed 16-bit PCM into an AAC-LC .m4a file with the FFmpeg libraries. The file is a
// fragmented MP4 with a fragment about every second, so when the program dies mid-recording all
// but the last second still reads as an ordinary AAC file (and once written out, as a pause does,
// all but a few tens of milliseconds). Every call may wait as long as the disk does: a recording
// writes through RecordingFile, which keeps them off the GUI and capture threads.
class AacWriter
{
public:
    struct Settings
    {
        int sampleRate = 44100;
        int channels = 1;
        int bitRate = 64000;
    };

    AacWriter();
    ~AacWriter(); // finishes an open file
    AacWriter(const AacWriter &) = delete;
    AacWriter &operator=(const AacWriter &) = delete;

    // Loads the media libraries (the first time in the program) and sets the encoder up, asking nothing
    // of the disk: what open(path) then waits for is the disk alone. False with errorString() on failure.
    bool prepare(const Settings &settings);
    // Creates (or truncates) the file and writes its header, with the encoder prepare() set up; false with
    // errorString() on failure.
    bool open(const QString &path);
    // prepare(), then open(path).
    bool open(const QString &path, const Settings &settings);
    // Appends interleaved frames; false when the encoder or the file failed (the file stays usable
    // up to the last complete fragment).
    bool write(const qint16 *samples, qsizetype frames);
    // Puts what the encoder has made of the audio so far on the disk, all but a few tens of
    // milliseconds it still works on (see media::AacEncoder::writeOut); the file goes on with the
    // next write. False when the file failed, as write().
    bool writeOut();
    // Encodes what is buffered, writes the trailer and closes. Safe to call when not open.
    bool finish();

    bool isOpen() const;
    QString path() const;
    QString errorString() const;
    const Settings &settings() const { return m_settings; }
    // Frames accepted since open; the recorded time is this over the sample rate.
    qint64 writtenFrames() const { return m_frames.load(std::memory_order_relaxed); }
    double elapsedSeconds() const { return m_settings.sampleRate > 0 ? double(writtenFrames()) / m_settings.sampleRate : 0.0; }
    // Frames the file on the disk holds for certain (see media::AacEncoder::keptFrames); kept
    // after finish().
    qint64 keptFrames() const { return m_kept.load(std::memory_order_relaxed); }

private:
    // Lock held: takes what the encoder now holds for certain and, when the call failed, why.
    bool encoderAnswered(bool succeeded);

    mutable std::mutex m_mutex;
    std::unique_ptr<media::AacEncoder> m_encoder;
    // The encoder has its file.
    bool m_open = false;
    bool m_failed = false;
    Settings m_settings;
    QString m_path;
    QString m_error;
    std::atomic<qint64> m_frames{0};
    std::atomic<qint64> m_kept{0};
};

} // namespace ombrin
