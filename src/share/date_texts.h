#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ombrin {

// Dates as the library screens write them, by ICU in the user's locale and time zone (the ICU
// defaults, which tests pin with DateFormat::setDefaults).
class DateTexts
{
public:
    // "5 min. ago", "in 2 hr.": the largest whole unit of the distance, short unit names.
    static QString relativeShort(const QDateTime &when, const QDateTime &now);
    // The abbreviated month and the day, no year ("Mar 5" in English).
    static QString monthDay(const QDateTime &when);
    // The time of day in the short style, no date ("9:41 AM" in English).
    static QString shortTime(const QDateTime &when);
    // The calendar day of the moment in the user's time zone.
    static QDate localDate(const QDateTime &when);
};

} // namespace ombrin
