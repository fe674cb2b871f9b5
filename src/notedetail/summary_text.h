#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace ombrin {

// How the note screen reads a summary and measures a running request.
class SummaryText
{
public:
    // Empty after removing whitespace and line breaks from both ends.
    static bool isBlank(const QString &text);
    static bool isPresent(const std::optional<QString> &summary) { return summary && !isBlank(*summary); }
    // The summary's lines: split at every kind of line break, each trimmed of spaces and tabs, the
    // empty ones dropped. Two or more lines are shown as bullet rows.
    static QStringList lines(const QString &summary);
    // A line without one leading list marker (hyphen, bullet, asterisk or middle dot) and the
    // whitespace after it.
    static QString withoutListMarker(const QString &line);
    // The percentage shown while a request runs: t / (5 + t) of the seconds since it started, at
    // most 96, 0 before the start or without one.
    static int generatingPercent(const std::optional<QDateTime> &startedAt, const QDateTime &now);
    // The length step (0 shortest … 4 longest) of the slider value: nearest, halves away from zero.
    static int lengthStep(double sliderValue);
};

} // namespace ombrin
