#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <atomic>
#include <stdexcept>

namespace ombrin {

// Why a conversion failed. The kinds are kept apart because callers word them differently:
// a file that is not media at all, media without sound, and a conversion that broke.
class TranscodeError : public std::runtime_error
{
public:
    enum class Kind { CannotOpen, NoAudioTrack, Failed };

    TranscodeError(Kind kind, const QString &description);
    Kind kind() const { return m_kind; }
    QString description() const { return m_description; }

private:
    Kind m_kind;
    QString m_description;
};

struct TranscodeResult
{
    // Length of the written audio in seconds.
    double durationSeconds = 0;
    qint64 bytesWritten = 0;
};

// Converts the first audio track of any file FFmpeg reads into AAC-LC (44.1 kHz mono, 64 kbit/s)
// in an .m4a container. The work runs on a worker thread; the GUI thread only awaits it.
class AudioTranscoder
{
public:
    static constexpr int sampleRate = 44100;
    static constexpr int bitRate = 64000;
    // Input sample rates outside this range are refused: no audio uses them, and converting from
    // one would take minutes and gigabytes.
    static constexpr int minimumInputRate = 1000;
    static constexpr int maximumInputRate = 768000;

    // Awaitable conversion; throws TranscodeError on the awaiting thread. Replaces outputPath.
    static QCoro::Task<TranscodeResult> toM4a(QString inputPath, QString outputPath);
    // The same, blocking the calling thread (the worker and the benchmarks use it). Once stop (when
    // given) is set, it fails at its next packet and leaves no output.
    static TranscodeResult toM4aBlocking(const QString &inputPath, const QString &outputPath,
                                         const std::atomic<bool> *stop = nullptr);

    // Rewrites the first audio track of an .m4a file as an ordinary (unfragmented, seekable) .m4a
    // without re-encoding, replacing the file only once the new one is complete. A recording cut
    // short by a crash is decodable but not seekable until then. Throws TranscodeError: Failed
    // (the file left as it was) also when the system refused a read, which says nothing of what
    // the file holds. The result's duration is what the rewritten file holds.
    // Runs on a thread of its own that the program's end waits for only within a bound: a disk that
    // does not answer holds the rewrite, not the quit. One still under way then stops at its next
    // step and leaves the original as it was.
    static QCoro::Task<TranscodeResult> remuxInPlace(QString path);
    // The same, blocking the calling thread. Once stop (when given) is set, it fails at its next
    // packet, and before it replaces the original.
    static TranscodeResult remuxInPlaceBlocking(const QString &path, const std::atomic<bool> *stop = nullptr);
};

} // namespace ombrin
