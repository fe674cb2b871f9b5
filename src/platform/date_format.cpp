#include "platform/date_format.h"

#include <QMutex>

#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/ucal.h>


namespace ombrin {

namespace {

struct FormatterCache
{
    QMutex mutex;
    // Formatters are costly to open; one per (locale, zone) in use is kept until either changes.
    UDateFormat *format = nullptr;
    quint64 generation = 0;
    quint64 openedGeneration = ~0ull;
    // The chosen language's ICU locale; empty follows ICU's default.
    QByteArray language;
};

FormatterCache &cache()
{
    static FormatterCache c;
    return c;
}

} // namespace

QString DateFormat::mediumDateShortTime(const QDateTime &when)
{
    FormatterCache &c = cache();
    QMutexLocker lock(&c.mutex);
    if (!c.format || c.openedGeneration != c.generation) {
        if (c.format)
            udat_close(c.format);
        UErrorCode status = U_ZERO_ERROR;
        // ICU takes the time style before the date style. A null locale or zone means ICU's
        // default at the time of opening.
        c.format = udat_open(UDAT_SHORT, UDAT_MEDIUM, c.language.isEmpty() ? nullptr : c.language.constData(), nullptr, -1,
                             nullptr, -1, &status);
        if (U_FAILURE(status)) {
            // With no formatter kept, the next call tries to open one again.
            c.format = nullptr;
            return when.toString(Qt::ISODate);
        }
        c.openedGeneration = c.generation;
    }
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    // A text too long for the buffer counts as a failure and falls back to the ISO form.
    const int32_t length = udat_format(c.format, static_cast<UDate>(when.toMSecsSinceEpoch()), buffer, 128, nullptr, &status);
    if (U_FAILURE(status))
        return when.toString(Qt::ISODate);
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

void DateFormat::setLanguage(const QString &languageTag)
{
    QByteArray locale;
    if (!languageTag.isEmpty()) {
        char buffer[ULOC_FULLNAME_CAPACITY];
        UErrorCode status = U_ZERO_ERROR;
        // Turns a tag such as "de-AT" into ICU's "de_AT". If that fails, the locale stays empty
        // and ICU's default applies.
        const int32_t length = uloc_forLanguageTag(languageTag.toLatin1().constData(), buffer, sizeof buffer, nullptr, &status);
        if (U_SUCCESS(status) && length > 0)
            locale = QByteArray(buffer, length);
    }
    FormatterCache &c = cache();
    QMutexLocker lock(&c.mutex);
    if (c.language == locale)
        return;
    c.language = locale;
    ++c.generation;
}

QByteArray DateFormat::localeId()
{
    FormatterCache &c = cache();
    QMutexLocker lock(&c.mutex);
    return c.language.isEmpty() ? QByteArray(uloc_getDefault()) : c.language;
}

void DateFormat::setDefaults(const QString &localeId, const QString &zoneId)
{
    FormatterCache &c = cache();
    QMutexLocker lock(&c.mutex);
    if (!localeId.isEmpty()) {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(localeId.toUtf8().constData(), &status);
        // A language chosen earlier would hide the new default, so it is cleared.
        c.language.clear();
    }
    if (!zoneId.isEmpty()) {
        UErrorCode status = U_ZERO_ERROR;
        ucal_setDefaultTimeZone(reinterpret_cast<const UChar *>(zoneId.utf16()), &status);
    }
    ++c.generation;
}

} // namespace ombrin
