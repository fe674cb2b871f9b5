#include "platform/level_meter.h"

#include <algorithm>
#include <cmath>

namespace ombrin {

float LevelMeter::rmsDbfs(const qint16 *samples, qsizetype count)
{
    if (count <= 0)
        return silenceDb;
    // Integer sum of squares: exact and quick; 2^30 per sample fits any realistic buffer in 64 bits.
    qint64 sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += qint64(samples[i]) * samples[i];
    if (sum == 0)
        return silenceDb;
    const double meanSquare = double(sum) / double(count) / (32768.0 * 32768.0);
    return std::max(silenceDb, float(10.0 * std::log10(meanSquare)));
}

} // namespace ombrin
