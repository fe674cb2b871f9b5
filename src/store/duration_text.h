#pragma once

#include <QString>

namespace ombrin {

// "m:ss" for a length in seconds (fraction dropped, no hour field); "0:00" for a negative,
// infinite or NaN length.
QString minutesSecondsText(double seconds);

} // namespace ombrin
