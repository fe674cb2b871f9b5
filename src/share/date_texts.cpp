#include "share/date_texts.h"

#include "platform/date_format.h"

#include <unicode/ucal.h>
#include <unicode/udat.h>
#include <unicode/udatpg.h>
#include <unicode/uloc.h>
#include <unicode/ureldatefmt.h>

#include <cmath>
#include <cstring>
#include <optional>

namespace ombrin {

namespace {

QString fromUChars(const UChar *text, int32_t length) { return QString(reinterpret_cast<const QChar *>(text), length); }

// Formatters are costly to open and the list asks for thousands of labels: keep one set per
// (locale, zone) and open them again when either default changes. Each opens at its first use, so
// a list that only groups by day never pays for the text formatters.
struct Formatters
{
    QByteArray locale;
    QString zone;
    bool valid = false;
    std::optional<UDateFormat *> monthDay;
    std::optional<UDateFormat *> time;
    std::optional<URelativeDateTimeFormatter *> relative;
    std::optional<UCalendar *> calendar;

    ~Formatters() { close(); }
    void close()
    {
        if (monthDay && *monthDay)
            udat_close(*monthDay);
        if (time && *time)
            udat_close(*time);
        if (relative && *relative)
            ureldatefmt_close(*relative);
        if (calendar && *calendar)
            ucal_close(*calendar);
        monthDay.reset();
        time.reset();
        relative.reset();
        calendar.reset();
        valid = false;
    }

    // The formatter in slot, opened by open (nullptr when that fails) at the first ask.
    template<typename T, typename Open>
    T *get(std::optional<T *> &slot, Open open)
    {
        if (!slot) {
            UErrorCode status = U_ZERO_ERROR;
            T *opened = open(status);
            slot = U_SUCCESS(status) ? opened : nullptr;
        }
        return *slot;
    }

    UDateFormat *monthDayFormat()
    {
        return get(monthDay, [this](UErrorCode &status) -> UDateFormat * {
            UDateTimePatternGenerator *generator = udatpg_open(locale.constData(), &status);
            if (U_FAILURE(status))
                return nullptr;
            UDateFormat *format = nullptr;
            UChar pattern[64];
            const UChar skeleton[] = {'M', 'M', 'M', 'd', 0};
            const int32_t length = udatpg_getBestPattern(generator, skeleton, -1, pattern, 64, &status);
            if (U_SUCCESS(status))
                format = udat_open(UDAT_PATTERN, UDAT_PATTERN, locale.constData(), nullptr, -1, pattern, length, &status);
            udatpg_close(generator);
            return format;
        });
    }
    UDateFormat *timeFormat()
    {
        return get(time, [this](UErrorCode &status) {
            return udat_open(UDAT_SHORT, UDAT_NONE, locale.constData(), nullptr, -1, nullptr, -1, &status);
        });
    }
    URelativeDateTimeFormatter *relativeFormat()
    {
        return get(relative, [this](UErrorCode &status) {
            return ureldatefmt_open(locale.constData(), nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, &status);
        });
    }
    UCalendar *gregorian()
    {
        return get(calendar, [this](UErrorCode &status) {
            return ucal_open(nullptr, -1, locale.constData(), UCAL_GREGORIAN, &status);
        });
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
    const QByteArray locale = DateFormat::localeId();
    const QString zone = currentZone();
    if (f.valid && f.locale == locale && f.zone == zone)
        return f;
    f.close();
    f.locale = locale;
    f.zone = zone;
    f.valid = true;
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

namespace {

// The unit of a distance in seconds: the largest whose size it reaches, up to the next unit's limit.
struct RelativeStep
{
    double limit;
    double size;
    URelativeDateTimeUnit unit;
};

const RelativeStep &relativeStep(double distance)
{
    static const RelativeStep steps[] = {
        {60, 1, UDAT_REL_UNIT_SECOND},
        {3600, 60, UDAT_REL_UNIT_MINUTE},
        {86400, 3600, UDAT_REL_UNIT_HOUR},
        {7 * 86400, 86400, UDAT_REL_UNIT_DAY},
        {30.436875 * 86400, 7 * 86400, UDAT_REL_UNIT_WEEK},
        {365.2425 * 86400, 30.436875 * 86400, UDAT_REL_UNIT_MONTH},
        {INFINITY, 365.2425 * 86400, UDAT_REL_UNIT_YEAR},
    };
    const RelativeStep *step = &steps[0];
    while (distance >= step->limit)
        ++step;
    return *step;
}

} // namespace

QString DateTexts::relativeShort(const QDateTime &when, const QDateTime &now)
{
    Formatters &f = formatters();
    const double seconds = (when.toMSecsSinceEpoch() - now.toMSecsSinceEpoch()) / 1000.0;
    const RelativeStep &step = relativeStep(std::fabs(seconds));
    double amount = std::floor(std::fabs(seconds) / step.size);
    // "0 sec. ago" for now and the past, "in 3 min." for the future.
    const double offset = seconds > 0 ? amount : -amount;
    URelativeDateTimeFormatter *relative = f.relativeFormat();
    if (!relative)
        return QString::number(offset);
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ureldatefmt_formatNumeric(relative, offset == 0 ? -0.0 : offset, step.unit, buffer, 128, &status);
    return U_FAILURE(status) ? QString::number(offset) : fromUChars(buffer, length);
}

QDateTime DateTexts::relativeShortChange(const QDateTime &when, const QDateTime &now)
{
    const qint64 ahead = now.msecsTo(when);
    const double distance = std::abs(ahead) / 1000.0;
    const RelativeStep &step = relativeStep(distance);
    const double amount = std::floor(distance / step.size);
    if (ahead > 0) {
        // Coming nearer: the count drops just below its whole units; below a second it reads "0 sec. ago",
        // as the moment itself does, until a second has passed.
        return amount >= 1 ? when.addMSecs(qint64(std::floor(-amount * step.size * 1000)) + 1) : when.addSecs(1);
    }
    // Going away: the next whole unit, or the next unit's limit where that comes first.
    const double seconds = std::min((amount + 1) * step.size, step.limit);
    return when.addMSecs(qint64(std::ceil(seconds * 1000)));
}

QString DateTexts::monthDay(const QDateTime &when) { return format(formatters().monthDayFormat(), when); }

QString DateTexts::shortTime(const QDateTime &when) { return format(formatters().timeFormat(), when); }

namespace {

std::optional<QDate> calendarDate(UCalendar *calendar, qint64 ms)
{
    UErrorCode status = U_ZERO_ERROR;
    ucal_setMillis(calendar, static_cast<UDate>(ms), &status);
    const int year = ucal_get(calendar, UCAL_YEAR, &status);
    const int era = ucal_get(calendar, UCAL_ERA, &status);
    const int month = ucal_get(calendar, UCAL_MONTH, &status);
    const int day = ucal_get(calendar, UCAL_DATE, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return QDate(era == 0 ? 1 - year : year, month + 1, day);
}

} // namespace

QDate DateTexts::localDate(const QDateTime &when)
{
    UCalendar *calendar = formatters().gregorian();
    const std::optional<QDate> date = calendar ? calendarDate(calendar, when.toMSecsSinceEpoch()) : std::nullopt;
    return date.value_or(when.date());
}

DateTexts::LocalDay DateTexts::localDay(const QDateTime &when)
{
    LocalDay day;
    const qint64 ms = when.toMSecsSinceEpoch();
    UCalendar *calendar = formatters().gregorian();
    const std::optional<QDate> date = calendar ? calendarDate(calendar, ms) : std::nullopt;
    day.date = date.value_or(when.date());
    if (!date)
        return day;
    // The day's first moment (a skipped midnight resolves to the first moment after it), then the next day's.
    UErrorCode status = U_ZERO_ERROR;
    ucal_set(calendar, UCAL_HOUR_OF_DAY, 0);
    ucal_set(calendar, UCAL_MINUTE, 0);
    ucal_set(calendar, UCAL_SECOND, 0);
    ucal_set(calendar, UCAL_MILLISECOND, 0);
    const qint64 start = qint64(ucal_getMillis(calendar, &status));
    ucal_add(calendar, UCAL_DATE, 1, &status);
    const qint64 end = qint64(ucal_getMillis(calendar, &status));
    // A day that repeats an hour across midnight can hold moments of the day before: leave such days
    // (longer than 24 hours) without a span, and check both ends of any other.
    constexpr qint64 dayMs = 24 * 3600 * 1000;
    if (U_FAILURE(status) || start > ms || end <= ms || end - start > dayMs || calendarDate(calendar, start) != date
        || calendarDate(calendar, end - 1) != date)
        return day;
    day.startMs = start;
    day.endMs = end;
    return day;
}

} // namespace ombrin
