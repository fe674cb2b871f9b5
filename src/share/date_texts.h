#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ombrin {

// Dates as the library screens write them, by ICU in DateFormat's locale (the chosen language's, else
// the system's) and the user's time zone (ICU's default, which tests pin with DateFormat::setDefaults).
class DateTexts
{
public:
    // "5 min. ago", "in 2 hr.": the largest whole unit of the distance, short unit names.
    static QString relativeShort(const QDateTime &when, const QDateTime &now);
    // The first moment after now at which relativeShort(when, ...) reads otherwise, so a shown text can be
    // written again exactly when it moves on.
    static QDateTime relativeShortChange(const QDateTime &when, const QDateTime &now);
    // The abbreviated month and the day, no year ("Mar 5" in English).
    static QString monthDay(const QDateTime &when);
    // The time of day in the short style, no date ("9:41 AM" in English).
    static QString shortTime(const QDateTime &when);
    // The calendar day of the moment in the user's time zone.
    static QDate localDate(const QDateTime &when);

    // A calendar day and the moments it spans, [startMs, endMs) since the epoch. The span is empty
    // where it could not be told for sure (a day longer than 24 hours, a calendar error), so a caller
    // that reuses the day for moments inside the span never gets a wrong day.
    struct LocalDay
    {
        QDate date;
        qint64 startMs = 0;
        qint64 endMs = 0;
        bool contains(qint64 ms) const { return ms >= startMs && ms < endMs; }
    };
    static LocalDay localDay(const QDateTime &when);
};

} // namespace ombrin
