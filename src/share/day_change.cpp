#include "share/day_change.h"

#include "platform/clock.h"
#include "share/date_texts.h"

#include <algorithm>
#include <memory>

namespace ombrin {

namespace {

// Until the coming midnight, at most a minute; a minute where the day's end is not known for sure.
std::chrono::milliseconds nextWait()
{
    const QDateTime now = Clock::shared().now();
    const DateTexts::LocalDay day = DateTexts::localDay(now);
    if (!day.contains(now.toMSecsSinceEpoch()))
        return std::chrono::milliseconds(DayChange::longestWaitMs);
    return std::chrono::milliseconds(std::clamp<qint64>(day.endMs - now.toMSecsSinceEpoch(), 1, DayChange::longestWaitMs));
}

} // namespace

void DayChange::watch(QObject *context, std::function<void(const QDate &day)> changed)
{
    ClockTimer *timer = Clock::shared().createTimer(context);
    timer->setSingleShot(true);
    auto day = std::make_shared<QDate>(DateTexts::localDate(Clock::shared().now()));
    QObject::connect(timer, &ClockTimer::timeout, timer, [timer, day, changed = std::move(changed)] {
        const QDate today = DateTexts::localDate(Clock::shared().now());
        // Armed first: a handler may take long, and the next wake counts from now.
        timer->start(nextWait());
        if (today != *day) {
            *day = today;
            changed(today);
        }
    });
    timer->start(nextWait());
}

} // namespace ombrin
