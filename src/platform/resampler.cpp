#include "platform/resampler.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace ombrin {

Resampler::Resampler(int inputRate, int inputChannels)
    : m_inputRate(inputRate)
    , m_inputChannels(inputChannels)
{
    if (inputRate <= 0 || inputChannels <= 0)
        return;
    AVChannelLayout in{};
    AVChannelLayout out{};
    av_channel_layout_default(&in, inputChannels);
    av_channel_layout_default(&out, 1);
    if (swr_alloc_set_opts2(&m_swr, &out, AV_SAMPLE_FMT_S16, outputRate, &in, AV_SAMPLE_FMT_S16, inputRate, 0, nullptr) < 0
        || swr_init(m_swr) < 0) {
        swr_free(&m_swr);
    }
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
}

Resampler::~Resampler() { swr_free(&m_swr); }

int Resampler::capacityFor(int inputFrames) const
{
    // The resampled count plus 1024 frames of room for what the filter still holds.
    return int(qint64(inputFrames) * outputRate / m_inputRate) + 1024;
}

QByteArray Resampler::convert(const qint16 *samples, int frames)
{
    if (!m_swr || frames <= 0)
        return {};
    const int capacity = capacityFor(frames);
    QByteArray out(capacity * int(sizeof(qint16)), Qt::Uninitialized);
    auto *outData = reinterpret_cast<uint8_t *>(out.data());
    const auto *inData = reinterpret_cast<const uint8_t *>(samples);
    const int produced = swr_convert(m_swr, &outData, capacity, &inData, frames);
    if (produced <= 0)
        return {};
    out.truncate(produced * int(sizeof(qint16)));
    return out;
}

} // namespace ombrin
