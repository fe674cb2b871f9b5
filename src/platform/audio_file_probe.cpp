#include "platform/audio_file_probe.h"

#include "platform/media_module.h"

namespace ombrin {

bool AudioFileInfo::isAacInMp4() const
{
    return codec == QLatin1String("aac") && container.split(QLatin1Char(',')).contains(QLatin1String("mp4"));
}

std::optional<AudioFileInfo> AudioFileProbe::probe(const QString &path, QString *error)
{
    QString why;
    const media::Api *api = media::api(&why);
    if (!api) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return api->probe(path, error);
}

bool AudioFileProbe::decodesAudio(const QString &path)
{
    const media::Api *api = media::api();
    if (!api)
        return false;
    std::unique_ptr<media::PcmDecoder> decoder = api->makeDecoder();
    QString error;
    if (!decoder->open(path, &error))
        return false;
    decoder->startAt(0, 1.0);
    char pcm[4096];
    return decoder->fill(pcm, sizeof pcm) > 0;
}

} // namespace ombrin
