#include "library/day_sections.h"

#include "share/date_texts.h"
#include "ui/language_manager.h"

namespace ombrin {

QString DaySections::label(const QDateTime &createdAt, const QDateTime &now)
{
    const QDate day = DateTexts::localDate(createdAt);
    const QDate today = DateTexts::localDate(now);
    if (day == today)
        return localized("Today");
    if (day == today.addDays(-1))
        return localized("Yesterday");
    return localized(DateTexts::monthDay(createdAt));
}

QList<DaySection> DaySections::group(const QList<QDateTime> &createdAt, const QDateTime &now)
{
    QList<DaySection> sections;
    // An empty list opens no calendar: the zone lookup is the costly part of a first call.
    if (createdAt.isEmpty())
        return sections;
    const QDate today = DateTexts::localDate(now);
    QDate lastDay;
    // Neighbouring notes mostly share a day: ask the calendar only for a moment outside the last day's span.
    DateTexts::LocalDay span;
    for (int row = 0; row < createdAt.size(); ++row) {
        if (!span.contains(createdAt.at(row).toMSecsSinceEpoch()))
            span = DateTexts::localDay(createdAt.at(row));
        // Notes of one day share a label; skip the formatting when the day did not change.
        const QDate day = span.date;
        QString text;
        if (!sections.isEmpty() && day == lastDay) {
            text = sections.last().label;
        } else if (day == today) {
            text = localized("Today");
        } else if (day == today.addDays(-1)) {
            text = localized("Yesterday");
        } else {
            text = localized(DateTexts::monthDay(createdAt.at(row)));
        }
        lastDay = day;
        if (!sections.isEmpty() && sections.last().label == text) {
            ++sections.last().rowCount;
        } else {
            sections.append({text, row, 1});
        }
    }
    return sections;
}

} // namespace ombrin
