#include "share/date_texts.h"

#include <unicode/ucal.h>
#include <unicode/udat.h>
#include <unicode/udatpg.h>
#include <unicode/uloc.h>
#include <unicode/ureldatefmt.h>

#include <cmath>
#include <cstring>

namespace ombrin {

namespace {

QString fromUChars(const UChar *text, int32_t length) { return QString(reinterpret_cast<const QChar *>(text), length); }

// Formatters are costly to open and the list asks for thousands of labels: keep one set per
// (locale, zone) and open them again when either default changes.
struct Formatters
{
    QByteArray locale;
    QString zone;
    UDateFormat *monthDay = nullptr;
    UDateFormat *time = nullptr;
    URelativeDateTimeFormatter *relative = nullptr;
    UCalendar *calendar = nullptr;

    ~Formatters() { close(); }
    void close()
    {
        if (monthDay)
            udat_close(monthDay);
        if (time)
            udat_close(time);
        if (relative)
            ureldatefmt_close(relative);
        if (calendar)
            ucal_close(calendar);
        monthDay = time = nullptr;
        relative = nullptr;
        calendar = nullptr;
    }
};

QString currentZone()
{
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucal_getDefaultTimeZone(buffer, 128, &status);
    return U_FAILURE(status) ? QString() : fromUChars(buffer, length);
}

Formatters &formatters()
{
    thread_local Formatters f;
    const QByteArray locale(uloc_getDefault());
    const QString zone = currentZone();
    if (f.calendar && f.locale == locale && f.zone == zone)
        return f;
    f.close();
    f.locale = locale;
    f.zone = zone;
    UErrorCode status = U_ZERO_ERROR;
    UDateTimePatternGenerator *generator = udatpg_open(locale.constData(), &status);
    if (U_SUCCESS(status)) {
        UChar pattern[64];
        const UChar skeleton[] = {'M', 'M', 'M', 'd', 0};
        const int32_t length = udatpg_getBestPattern(generator, skeleton, -1, pattern, 64, &status);
        if (U_SUCCESS(status))
            f.monthDay = udat_open(UDAT_PATTERN, UDAT_PATTERN, locale.constData(), nullptr, -1, pattern, length, &status);
        udatpg_close(generator);
    }
    status = U_ZERO_ERROR;
    f.time = udat_open(UDAT_SHORT, UDAT_NONE, locale.constData(), nullptr, -1, nullptr, -1, &status);
    if (U_FAILURE(status))
        f.time = nullptr;
    status = U_ZERO_ERROR;
    f.relative = ureldatefmt_open(locale.constData(), nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, &status);
    if (U_FAILURE(status))
        f.relative = nullptr;
    status = U_ZERO_ERROR;
    f.calendar = ucal_open(nullptr, -1, locale.constData(), UCAL_GREGORIAN, &status);
    if (U_FAILURE(status))
        f.calendar = nullptr;
    return f;
}

QString format(UDateFormat *formatter, const QDateTime &when)
{
    if (!formatter)
        return when.toString(Qt::ISODate);
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = udat_format(formatter, static_cast<UDate>(when.toMSecsSinceEpoch()), buffer, 128, nullptr, &status);
    return U_FAILURE(status) ? when.toString(Qt::ISODate) : fromUChars(buffer, length);
}

} // namespace

QString DateTexts::relativeShort(const QDateTime &when, const QDateTime &now)
{
    Formatters &f = formatters();
    const double seconds = (when.toMSecsSinceEpoch() - now.toMSecsSinceEpoch()) / 1000.0;
    const double distance = std::fabs(seconds);
    struct Step
    {
        double limit;
        double size;
        URelativeDateTimeUnit unit;
    };
    static const Step steps[] = {
        {60, 1, UDAT_REL_UNIT_SECOND},
        {3600, 60, UDAT_REL_UNIT_MINUTE},
        {86400, 3600, UDAT_REL_UNIT_HOUR},
        {7 * 86400, 86400, UDAT_REL_UNIT_DAY},
        {30.436875 * 86400, 7 * 86400, UDAT_REL_UNIT_WEEK},
        {365.2425 * 86400, 30.436875 * 86400, UDAT_REL_UNIT_MONTH},
        {INFINITY, 365.2425 * 86400, UDAT_REL_UNIT_YEAR},
    };
    const Step *step = &steps[0];
    while (distance >= step->limit)
        ++step;
    double amount = std::floor(distance / step->size);
    // "0 sec. ago" for now and the past, "in 3 min." for the future.
    const double offset = seconds > 0 ? amount : -amount;
    if (!f.relative)
        return QString::number(offset);
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ureldatefmt_formatNumeric(f.relative, offset == 0 ? -0.0 : offset, step->unit, buffer, 128, &status);
    return U_FAILURE(status) ? QString::number(offset) : fromUChars(buffer, length);
}

QString DateTexts::monthDay(const QDateTime &when) { return format(formatters().monthDay, when); }

QString DateTexts::shortTime(const QDateTime &when) { return format(formatters().time, when); }

QDate DateTexts::localDate(const QDateTime &when)
{
    Formatters &f = formatters();
    if (!f.calendar)
        return when.date();
    UErrorCode status = U_ZERO_ERROR;
    ucal_setMillis(f.calendar, static_cast<UDate>(when.toMSecsSinceEpoch()), &status);
    const int year = ucal_get(f.calendar, UCAL_YEAR, &status);
    const int era = ucal_get(f.calendar, UCAL_ERA, &status);
    const int month = ucal_get(f.calendar, UCAL_MONTH, &status);
    const int day = ucal_get(f.calendar, UCAL_DATE, &status);
    if (U_FAILURE(status))
        return when.date();
    return QDate(era == 0 ? 1 - year : year, month + 1, day);
}

} // namespace ombrin
