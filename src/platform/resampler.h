#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace ombrin {

namespace media { class PcmResampler; }

// Interleaved signed 16-bit PCM at any rate and channel count to 16 kHz mono signed 16-bit
// little-endian, the live stream's format. One context for the life of the object, so the filter
// keeps its state from buffer to buffer and no sample is lost or repeated at buffer edges.
class Resampler
{
public:
    static constexpr int outputRate = 16000;

    Resampler(int inputRate, int inputChannels);
    ~Resampler();
    Resampler(const Resampler &) = delete;
    Resampler &operator=(const Resampler &) = delete;

    bool isValid() const { return m_impl != nullptr; }
    int inputRate() const { return m_inputRate; }

    // Converts one buffer; returns the output bytes (possibly empty while the filter fills).
    QByteArray convert(const qint16 *samples, int frames);
    // Frames the output of one buffer of inputFrames may hold, with the filter's headroom.
    int capacityFor(int inputFrames) const;

private:
    std::unique_ptr<media::PcmResampler> m_impl;
    int m_inputRate;
    int m_inputChannels;
};

} // namespace ombrin
