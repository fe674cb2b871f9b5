#include "platform/audio_file_probe.h"

#include "platform/media_module.h"

namespace ombrin {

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

} // namespace ombrin
