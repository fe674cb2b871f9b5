#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace ombrin {

// One run of adjacent notes under one day label.
struct DaySection
{
    QString label;
    int firstRow = 0; // in the list the sections were made from
    int rowCount = 0;
    bool operator==(const DaySection &) const = default;
};

// Notes grouped by day in list order: "Today", "Yesterday", else the month and day without a year.
// Only adjacent notes merge, so one label may head two sections.
class DaySections
{
public:
    static QString label(const QDateTime &createdAt, const QDateTime &now);
    // The creation times in list order (newest first).
    static QList<DaySection> group(const QList<QDateTime> &createdAt, const QDateTime &now);
};

} // namespace ombrin
