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
    // Formatters are costly to open; one per (locale, zone) in use is kept until the defaults change.
    UDateFormat *format = nullptr;
    quint64 generation = 0;
    quint64 openedGeneration = ~0ull;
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
        c.format = udat_open(UDAT_SHORT, UDAT_MEDIUM, nullptr, nullptr, -1, nullptr, -1, &status);
        if (U_FAILURE(status)) {
            c.format = nullptr;
            return when.toString(Qt::ISODate);
        }
        c.openedGeneration = c.generation;
    }
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = udat_format(c.format, static_cast<UDate>(when.toMSecsSinceEpoch()), buffer, 128, nullptr, &status);
    if (U_FAILURE(status))
        return when.toString(Qt::ISODate);
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

void DateFormat::setDefaults(const QString &localeId, const QString &zoneId)
{
    FormatterCache &c = cache();
    QMutexLocker lock(&c.mutex);
    if (!localeId.isEmpty()) {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(localeId.toUtf8().constData(), &status);
    }
    if (!zoneId.isEmpty()) {
        UErrorCode status = U_ZERO_ERROR;
        ucal_setDefaultTimeZone(reinterpret_cast<const UChar *>(zoneId.utf16()), &status);
    }
    ++c.generation;
}

} // namespace ombrin
