// 16-bit PCM to the live stream's rate and mono with libswresample: the converter behind Resampler.
#include "media/media_entry.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace ombrin::media {

namespace {

// Turns interleaved 16-bit frames into mono samples at the output rate, block by block. The
// constructor sets up one libswresample context that convert() keeps using, so the filter's state
// carries over from block to block, and blocks must come in stream order. makeResampler() hands
// out only instances whose set-up succeeded.
class SwrResampler final : public PcmResampler
{
public:
    SwrResampler(int inputRate, int inputChannels, int outputRate)
        : m_inputRate(inputRate)
        , m_outputRate(outputRate)
    {
        AVChannelLayout in{};
        AVChannelLayout out{};
        av_channel_layout_default(&in, inputChannels);
        av_channel_layout_default(&out, 1);
        if (swr_alloc_set_opts2(&m_swr, &out, AV_SAMPLE_FMT_S16, outputRate, &in, AV_SAMPLE_FMT_S16, inputRate, 0, nullptr) < 0
            || swr_init(m_swr) < 0) {
            // Also nulls the pointer, which is how isValid() learns of either failure.
            swr_free(&m_swr);
        }
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
    }
    ~SwrResampler() override { swr_free(&m_swr); }

    bool isValid() const { return m_swr != nullptr; }

    QByteArray convert(const qint16 *samples, int frames) override
    {
        if (!m_swr || frames <= 0)
            return {};
        // The resampled count plus 1024 frames of room for what the filter still holds.
        const int capacity = int(qint64(frames) * m_outputRate / m_inputRate) + 1024;
        // From 48000 to 16000 Hz, 4800 frames give 1600 + 1024 = 2624 samples, so 5248 bytes.
        QByteArray out(capacity * int(sizeof(qint16)), Qt::Uninitialized);
        auto *outData = reinterpret_cast<uint8_t *>(out.data());
        const auto *inData = reinterpret_cast<const uint8_t *>(samples);
        const int produced = swr_convert(m_swr, &outData, capacity, &inData, frames);
        // Zero may just mean the filter kept a short block for the next call; an error gives the
        // same empty array.
        if (produced <= 0)
            return {};
        out.truncate(produced * int(sizeof(qint16)));
        return out;
    }

private:
    SwrContext *m_swr = nullptr;
    int m_inputRate;
    int m_outputRate;
};

} // namespace

// Null for unusable arguments or a failed set-up; convert() divides by the input rate, so zero
// must not get through.
std::unique_ptr<PcmResampler> makeResampler(int inputRate, int inputChannels, int outputRate)
{
    if (inputRate <= 0 || inputChannels <= 0 || outputRate <= 0)
        return nullptr;
    auto resampler = std::make_unique<SwrResampler>(inputRate, inputChannels, outputRate);
    if (!resampler->isValid())
        return nullptr;
    return resampler;
}

} // namespace ombrin::media
