#include "store/duration_text.h"

#include <cmath>
#include <limits>

namespace ombrin {

QString minutesSecondsText(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return QStringLiteral("0:00");
    // Lengths past what a whole number can hold are shown at that bound rather than overflowing.
    const double whole = std::trunc(seconds);
    const qint64 total = whole >= 9.0e18 ? std::numeric_limits<qint64>::max() : qint64(whole);
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

} // namespace ombrin
