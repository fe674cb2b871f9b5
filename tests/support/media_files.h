#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ombrin::test {

// Small media files made with the ffmpeg program, and ffprobe's view of a file.
struct MediaFiles
{
    // Runs ffmpeg with the arguments (after -y -loglevel error); false when it failed.
    static bool ffmpeg(const QStringList &arguments);
    // A sine tone. The format follows the extension (.wav, .m4a, .mp3, ...).
    static bool sine(const QString &path, double seconds, int sampleRate = 48000, int channels = 2);
    // A tiny moving picture, with a sine sound track unless withAudio is false.
    static bool video(const QString &path, double seconds, bool withAudio, int sampleRate = 44100);
    // A file that no demuxer recognises.
    static bool notMedia(const QString &path);
    // The 44-byte header of a 16-bit mono 44.1 kHz WAV whose data chunk claims dataBytes; the caller
    // adds samples, or none.
    static QByteArray wavHeader(quint32 dataBytes);
    // A number as the four little-endian bytes of a RIFF chunk's size.
    static QByteArray le32(quint32 value);

    // ffprobe -show_format -show_streams as JSON; empty when ffprobe failed.
    static QJsonObject probe(const QString &path);
    // The first audio stream of a probe, or an empty object.
    static QJsonObject firstAudioStream(const QJsonObject &probe);
};

} // namespace ombrin::test
