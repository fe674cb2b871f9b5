#pragma once

#include <QDateTime>
#include <QString>

namespace ombrin {

// Dates as the user reads them, formatted by ICU in the language the user chose (else the
// system's locale) and the user's time zone.
class DateFormat
{
public:
    // Medium date style and short time style, e.g. "May 1, 2024, 12:34 PM" in en_US.
    static QString mediumDateShortTime(const QDateTime &when);

    // The language dates are written in, as a language tag ("de", "pt-BR", "zh-Hans"); empty
    // follows the system's locale.
    static void setLanguage(const QString &languageTag);
    // The ICU locale every date text is formatted in: the chosen language's, else ICU's default.
    static QByteArray localeId();

    // Replaces the process's ICU default locale and time zone (tests pin them; the program keeps
    // what ICU reads from the environment). An empty value leaves that part alone. A new locale
    // also drops a chosen language, so the pinned one is in force.
    static void setDefaults(const QString &localeId, const QString &zoneId);
};

} // namespace ombrin
