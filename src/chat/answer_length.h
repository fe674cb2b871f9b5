#pragma once

#include "backend/summary_options.h"

#include <QString>

namespace ombrin {

// The answer-length step of a slider value in 0...4: the nearest whole number, halves away from zero;
// 0 to 3 pick their step, anything else the longest.
SummaryLength lengthStep(double value);
// The shown label of a step ("Shortest" ... "Longest"), an English lookup key.
QString lengthLabel(SummaryLength length);
// The slider value that stands for a wire word; 2 (medium) for an unknown word.
double sliderValue(const QString &responseLength);

} // namespace ombrin
