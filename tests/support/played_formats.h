#pragma once

#include <QStringList>

#include <ostream>
#include <vector>

namespace ombrin::test {

// A kind of file the player plays as it was imported (everything else is converted to AAC in M4A), as
// the ffmpeg program makes it: at a rate and channels its encoder takes, with these output arguments.
struct PlayedFormat
{
    const char *name;
    const char *extension;
    int sampleRate;
    int channels;
    QStringList encoding;
    // Matroska (WebM) keeps times in whole milliseconds: a place there is known to half of one (the
    // decoder places Opus frames exactly all the same: they start on a grid of 2.5 ms).
    bool millisecondTimes = false;
};

// What GoogleTest prints for a row.
inline void PrintTo(const PlayedFormat &format, std::ostream *out) { *out << format.name; }

inline const std::vector<PlayedFormat> &playedFormats()
{
    static const std::vector<PlayedFormat> formats{
        {"Wav", "wav", 44100, 1, {"-c:a", "pcm_s16le"}},
        {"AacInM4a", "m4a", 44100, 1, {"-c:a", "aac", "-b:a", "96k"}},
        {"AacInAdts", "aac", 48000, 2, {"-c:a", "aac", "-b:a", "128k"}},
        {"Mp3At44kMono", "mp3", 44100, 1, {"-c:a", "libmp3lame", "-b:a", "64k"}},
        {"Mp3At48kStereo", "mp3", 48000, 2, {"-c:a", "libmp3lame", "-b:a", "128k"}},
        {"VariableRateMp3AsMpga", "mpga", 44100, 2, {"-c:a", "libmp3lame", "-q:a", "5", "-f", "mp3"}},
        {"Mp2InMpegProgramStream", "mpeg", 48000, 2, {"-c:a", "mp2", "-b:a", "192k", "-f", "mpeg"}},
        {"Flac", "flac", 48000, 1, {"-c:a", "flac"}},
        {"VorbisInOgg", "ogg", 44100, 2, {"-c:a", "libvorbis", "-q:a", "3"}},
        {"OpusInOgg", "ogg", 48000, 1, {"-c:a", "libopus", "-b:a", "32k"}},
        {"AlacInCaf", "caf", 44100, 2, {"-c:a", "alac"}},
        {"OpusInWebm", "webm", 48000, 2, {"-c:a", "libopus", "-b:a", "64k"}},
        {"VorbisInWebm", "webm", 44100, 1, {"-c:a", "libvorbis"}, true},
    };
    return formats;
}

} // namespace ombrin::test
