#include "platform/time_stretcher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ombrin {

TimeStretcher::TimeStretcher(int sampleRate, int channels, double rate)
    : m_channels(std::max(1, channels))
    , m_rate(rate > 0 ? rate : 1.0)
    // About 20 ms hops and 6 ms of shift: long enough to hold a voice's period, short enough
    // that the pieces do not echo.
    , m_hop(std::max<qsizetype>(64, sampleRate / 50))
    , m_search(std::max<qsizetype>(16, sampleRate / 160))
{
    const qsizetype length = 2 * m_hop;
    m_window.resize(size_t(length));
    // A periodic Hann window: two halves overlapped at one hop add up to exactly one.
    for (qsizetype i = 0; i < length; ++i)
        m_window[size_t(i)] = float(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(length)));
    m_overlap.assign(size_t(m_hop * m_channels), 0.0f);
}

void TimeStretcher::push(const float *samples, qsizetype frames)
{
    if (frames <= 0 || m_finished)
        return;
    m_input.insert(m_input.end(), samples, samples + frames * m_channels);
    m_inputEnd += frames;
    m_sourceFrames += frames;
    produce();
}

void TimeStretcher::finishInput()
{
    if (m_finished)
        return;
    m_finished = true;
    // Silence after the end lets the last pieces be taken whole.
    const qsizetype pad = 2 * m_hop + 2 * m_search;
    m_input.insert(m_input.end(), size_t(pad * m_channels), 0.0f);
    m_inputEnd += pad;
    produce();
}

bool TimeStretcher::isDrained() const
{
    return m_finished && m_flushed && m_outputRead >= qsizetype(m_output.size());
}

qsizetype TimeStretcher::pull(float *out, qsizetype frames)
{
    const qsizetype available = (qsizetype(m_output.size()) - m_outputRead) / m_channels;
    const qsizetype n = std::min(frames, available);
    std::copy_n(m_output.begin() + m_outputRead, n * m_channels, out);
    m_outputRead += n * m_channels;
    if (m_outputRead > (1 << 16)) {
        m_output.erase(m_output.begin(), m_output.begin() + m_outputRead);
        m_outputRead = 0;
    }
    return n;
}

void TimeStretcher::produce()
{
    const qsizetype length = 2 * m_hop;
    const auto at = [this](qsizetype frame) { return m_input.data() + (frame - m_inputBase) * m_channels; };
    for (;;) {
        if (m_flushed)
            return;
        const qsizetype ideal = qsizetype(std::llround(m_position));
        if (m_finished && ideal >= m_sourceFrames) {
            // Past the end of the real input: what the last piece left overlapping goes out.
            m_output.insert(m_output.end(), m_overlap.begin(), m_overlap.end());
            m_flushed = true;
            return;
        }
        if (ideal + m_search + length > m_inputEnd)
            return; // needs more input

        qsizetype chosen = ideal;
        if (m_rate != 1.0 && m_previous >= 0) {
            // The piece that best continues the previous one: its start is compared with what
            // followed the previous piece in the input.
            // A coarse pass over every fourth shift and frame, then every shift near the best:
            // nearly as good as trying them all, at a twentieth of the work.
            const float *target = at(m_previous + m_hop);
            const auto similarity = [&](qsizetype candidate, qsizetype step) {
                const float *piece = at(candidate);
                double dot = 0;
                for (qsizetype i = 0; i < m_hop; i += step)
                    for (int c = 0; c < m_channels; ++c)
                        dot += double(piece[i * m_channels + c]) * double(target[i * m_channels + c]);
                return dot;
            };
            const auto bestOf = [&](qsizetype from, qsizetype to, qsizetype shiftStep, qsizetype frameStep) {
                double best = -std::numeric_limits<double>::infinity();
                qsizetype bestAt = from;
                for (qsizetype candidate = from; candidate <= to; candidate += shiftStep) {
                    const double dot = similarity(candidate, frameStep);
                    if (dot > best) {
                        best = dot;
                        bestAt = candidate;
                    }
                }
                return bestAt;
            };
            const qsizetype low = std::max(m_inputBase, ideal - m_search);
            const qsizetype high = ideal + m_search;
            const qsizetype coarse = bestOf(low, high, 4, 4);
            chosen = bestOf(std::max(low, coarse - 3), std::min(high, coarse + 3), 1, 1);
        }
        const float *piece = at(chosen);
        const size_t start = m_output.size();
        m_output.resize(start + size_t(m_hop * m_channels));
        for (qsizetype i = 0; i < m_hop; ++i)
            for (int c = 0; c < m_channels; ++c) {
                const qsizetype k = i * m_channels + c;
                m_output[start + size_t(k)] = m_overlap[size_t(k)] + piece[k] * m_window[size_t(i)];
                m_overlap[size_t(k)] = piece[m_hop * m_channels + k] * m_window[size_t(m_hop + i)];
            }
        m_previous = chosen;
        m_position += double(m_hop) * m_rate;

        // Input before anything a later piece can reach is no longer needed.
        const qsizetype keep = std::min(m_previous + m_hop, qsizetype(std::llround(m_position)) - m_search);
        if (keep - m_inputBase > 8 * length) {
            m_input.erase(m_input.begin(), m_input.begin() + (keep - m_inputBase) * m_channels);
            m_inputBase = keep;
        }
    }
}

} // namespace ombrin
