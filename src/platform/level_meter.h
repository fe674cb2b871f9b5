#pragma once

#include <QtGlobal>

#include <atomic>

namespace ombrin {

// Input level as the average power of the last buffer, in dBFS (0 for a full-scale square wave,
// -160 for digital silence). Fed on the capture thread, read on the GUI thread.
class LevelMeter
{
public:
    static constexpr float silenceDb = -160.0f;

    // RMS of the samples relative to full scale, in dB, never below silenceDb.
    static float rmsDbfs(const qint16 *samples, qsizetype count);

    void add(const qint16 *samples, qsizetype count) { m_lastDb.store(rmsDbfs(samples, count), std::memory_order_relaxed); }
    float averagePowerDb() const { return m_lastDb.load(std::memory_order_relaxed); }
    void reset() { m_lastDb.store(silenceDb, std::memory_order_relaxed); }

private:
    std::atomic<float> m_lastDb{silenceDb};
};

} // namespace ombrin
