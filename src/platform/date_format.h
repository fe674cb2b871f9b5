#pragma once

#include <QDateTime>
#include <QString>

namespace ombrin {

// Dates as the user reads them, formatted by ICU in the user's locale and time zone.
class DateFormat
{
public:
    // Medium date style and short time style, e.g. "May 1, 2024, 12:34 PM" in en_US.
    static QString mediumDateShortTime(const QDateTime &when);

    // Replaces the process's ICU default locale and time zone (tests pin them; the program keeps
    // what ICU reads from the environment). An empty value leaves that part alone.
    static void setDefaults(const QString &localeId, const QString &zoneId);
};

} // namespace ombrin
