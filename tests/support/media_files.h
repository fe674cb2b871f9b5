#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <utility>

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

    // Where an audio packet lies in a file: [position, position + size) (a position of -1 when the demuxer
    // does not know it), and its time in seconds as the demuxer gives it (NaN when it gives none).
    struct Packet
    {
        qint64 position = -1;
        qint64 size = 0;
        double time = std::numeric_limits<double>::quiet_NaN();
    };
    // The packets of the file's first audio stream as ffprobe reads them; empty when it failed.
    static QList<Packet> audioPackets(const QString &path);
    // The first audio packet `seconds` or more after the first timed one that starts a new place in the
    // file (an Ogg page, a PES packet): its position and its time from that first one; -1 when none.
    static std::pair<qint64, double> packetFrom(const QString &path, double seconds);
    // Writes bytes that follow no pattern of any format (from a fixed generator) over the file, from the
    // first packet `from` seconds in to the first `to` seconds in (as packetFrom()); the times of those
    // two packets, or nothing when the file has no such packets or could not be written.
    static std::optional<std::pair<double, double>> damage(const QString &path, double from, double to);
    // What the ffmpeg program says, at its error level, while it decodes the whole file: empty when
    // every frame decodes (and a line saying so when ffmpeg did not run to its end).
    static QString decodeErrors(const QString &path);

    // ffprobe -show_format -show_streams as JSON; empty when ffprobe failed.
    static QJsonObject probe(const QString &path);
    // The first audio stream of a probe, or an empty object.
    static QJsonObject firstAudioStream(const QJsonObject &probe);
};

} // namespace ombrin::test
