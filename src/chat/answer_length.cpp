/*
 * Maps a slider position to a summary length and its label, and a wire word back to a position.
 * All three functions are stateless.
 */
#include "chat/answer_length.h"

#include <cmath>

namespace ombrin {

SummaryLength lengthStep(double value)
{
    const double rounded = std::round(value); // halves go away from zero
    if (rounded == 0)
        return SummaryLength::Shortest;
    if (rounded == 1)
        return SummaryLength::Short;
    if (rounded == 2)
        return SummaryLength::Medium;
    if (rounded == 3)
        return SummaryLength::Long;
    // Takes 3.5 and up, and also negatives that round to -1 or lower; -0.4 rounds to negative
    // zero, which equals 0 and gives Shortest.
    return SummaryLength::Longest;
}

QString lengthLabel(SummaryLength length)
{
    switch (length) {
    case SummaryLength::Shortest:
        return QStringLiteral(QT_TRID_NOOP("Shortest"));
    case SummaryLength::Short:
        return QStringLiteral(QT_TRID_NOOP("Short"));
    case SummaryLength::Medium:
        return QStringLiteral(QT_TRID_NOOP("Medium"));
    case SummaryLength::Long:
        return QStringLiteral(QT_TRID_NOOP("Long"));
    case SummaryLength::Longest:
        return QStringLiteral(QT_TRID_NOOP("Longest"));
    }
    return QStringLiteral(QT_TRID_NOOP("Medium"));
}

double sliderValue(const QString &responseLength)
{
    const std::optional<SummaryLength> length = fromString<SummaryLength>(responseLength);
    // The enumerator's own number becomes the position, so the enum's values must stay in step
    // with the cases in lengthStep.
    return length ? static_cast<double>(static_cast<int>(*length)) : 2.0;
}

} // namespace ombrin
