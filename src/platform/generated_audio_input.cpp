#include "platform/generated_audio_input.h"

#include <cmath>
#include <numbers>

namespace ombrin {

GeneratedAudioInput::GeneratedAudioInput(int sampleRate, int channels, QObject *parent)
    : AudioInput(parent)
    , m_rate(sampleRate)
    , m_channels(channels)
{
}

bool GeneratedAudioInput::start(Sink sink, int framesPerBuffer)
{
    std::lock_guard lock(m_mutex);
    ++m_starts;
    if (!m_startError.isEmpty()) {
        m_error = m_startError;
        return false;
    }
    m_error.clear();
    m_sink = std::move(sink);
    m_framesPerBuffer = qMax(1, framesPerBuffer);
    m_clock = 0;
    return true;
}

void GeneratedAudioInput::stop()
{
    std::lock_guard lock(m_mutex);
    m_sink = nullptr;
}

void GeneratedAudioInput::flush(const std::function<void()> &then)
{
    std::lock_guard lock(m_mutex);
    then();
}

bool GeneratedAudioInput::isRunning() const
{
    std::lock_guard lock(m_mutex);
    return bool(m_sink);
}

void GeneratedAudioInput::push(const QList<qint16> &samples)
{
    std::lock_guard lock(m_mutex);
    if (!m_sink)
        return;
    const qsizetype frames = samples.size() / m_channels;
    for (qsizetype done = 0; done < frames;) {
        const qsizetype n = qMin<qsizetype>(m_framesPerBuffer, frames - done);
        m_sink(samples.constData() + done * m_channels, n, m_clock);
        m_clock += n;
        done += n;
    }
}

QList<qint16> GeneratedAudioInput::tone(int sampleRate, int channels, double frequencyHz, double rmsDbfs, double seconds)
{
    const qsizetype frames = qsizetype(std::llround(seconds * sampleRate));
    // A sine's RMS is its peak over sqrt 2.
    const double peak = std::pow(10.0, rmsDbfs / 20.0) * std::numbers::sqrt2 * 32767.0;
    QList<qint16> out(frames * channels);
    for (qsizetype i = 0; i < frames; ++i) {
        const double v = peak * std::sin(2.0 * std::numbers::pi * frequencyHz * double(i) / sampleRate);
        const auto s = qint16(std::clamp(std::lround(v), -32768L, 32767L));
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = s;
    }
    return out;
}

void GeneratedAudioInput::pushTone(double frequencyHz, double rmsDbfs, double seconds)
{
    push(tone(m_rate, m_channels, frequencyHz, rmsDbfs, seconds));
}

void GeneratedAudioInput::pushSilence(double seconds)
{
    push(QList<qint16>(qsizetype(std::llround(seconds * m_rate)) * m_channels, 0));
}

} // namespace ombrin
