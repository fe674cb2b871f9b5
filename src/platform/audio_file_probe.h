#pragma once

#include <QString>

#include <optional>

namespace ombrin {

// What libavformat reads from an audio file's header: enough to refuse an unreadable file early
// and to know its length before the player has loaded it.
struct AudioFileInfo
{
    double duration = 0;   // seconds
    QString codec;          // "aac", "mp3", ...
    QString container;      // the demuxer's name: "mov,mp4,m4a,3gp,3g2,mj2", "mp3", "wav", ...
    int sampleRate = 0;
    int channels = 0;

    // AAC in an MP4 container: what a file named .m4a is expected to hold.
    bool isAacInMp4() const;

    bool operator==(const AudioFileInfo &) const = default;
};

class AudioFileProbe
{
public:
    // Nothing (and a reason in error, when given) when the file cannot be opened or has no audio.
    static std::optional<AudioFileInfo> probe(const QString &path, QString *error = nullptr);
    // True when the file's audio decodes into at least one sample. An empty file, or one whose
    // name only says it is audio, is not; a header a demuxer accepts on trust is not enough. Reads
    // the file up to its first audio (all of it when there is none): call it off the GUI thread.
    static bool decodesAudio(const QString &path);
};

} // namespace ombrin
