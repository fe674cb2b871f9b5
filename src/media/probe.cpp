// What libavformat reads from an audio file's header: the reader behind AudioFileProbe.
#include "media/media_entry.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace ombrin::media {

// Opens the file with libavformat, picks its best audio stream and copies codec, container, rate,
// channels and length into a plain result. Each failure returns nullopt, with a message in error
// unless that pointer is null.
std::optional<AudioFileInfo> probeFile(const QString &path, QString *error)
{
    auto failWith = [&](const QString &text) -> std::optional<AudioFileInfo> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    if (path.isEmpty() || !QFile::exists(path))
        return failWith(QStringLiteral(QT_TRID_NOOP("The file does not exist.")));
    AVFormatContext *format = nullptr;
    const QByteArray file = QFile::encodeName(path);
    // A failed open frees the context itself, so this return has nothing to close.
    if (avformat_open_input(&format, file.constData(), nullptr, nullptr) < 0)
        return failWith(QStringLiteral(QT_TRID_NOOP("The file is not a readable audio file.")));
    // Stays empty when stream info can't be read or no audio stream is found; both cases still
    // reach the close below.
    std::optional<AudioFileInfo> result;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index >= 0) {
            const AVStream *stream = format->streams[index];
            AudioFileInfo info;
            const AVCodecDescriptor *descriptor = avcodec_descriptor_get(stream->codecpar->codec_id);
            info.codec = descriptor ? QString::fromLatin1(descriptor->name) : QString();
            info.container = QString::fromLatin1(format->iformat->name);
            info.sampleRate = stream->codecpar->sample_rate;
            info.channels = stream->codecpar->ch_layout.nb_channels;
            // Stream durations count time_base ticks: 441000 at 1/44100 is 10 s. Without one, the
            // container's is used, in microseconds.
            if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
                info.duration = double(stream->duration) * av_q2d(stream->time_base);
            else if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
                info.duration = double(format->duration) / AV_TIME_BASE;
            result = info;
        }
    }
    // Frees the streams too; result holds its own copies of the strings.
    avformat_close_input(&format);
    if (!result)
        return failWith(QStringLiteral(QT_TRID_NOOP("The file holds no audio.")));
    return result;
}

} // namespace ombrin::media
