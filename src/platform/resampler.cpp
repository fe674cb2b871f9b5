#include "platform/resampler.h"

#include "platform/media_module.h"

namespace ombrin {

Resampler::Resampler(int inputRate, int inputChannels)
    : m_inputRate(inputRate)
    , m_inputChannels(inputChannels)
{
    if (inputRate <= 0 || inputChannels <= 0)
        return;
    if (const media::Api *api = media::api())
        m_impl = api->makeResampler(inputRate, inputChannels, outputRate);
}

Resampler::~Resampler() = default;

int Resampler::capacityFor(int inputFrames) const
{
    // The resampled count plus 1024 frames of room for what the filter still holds.
    return int(qint64(inputFrames) * outputRate / m_inputRate) + 1024;
}

QByteArray Resampler::convert(const qint16 *samples, int frames)
{
    return m_impl ? m_impl->convert(samples, frames) : QByteArray();
}

} // namespace ombrin
