#pragma once

#include "platform/clock.h"

#include <QObject>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace ombrin {

namespace detail {
// Announces that a race between an operation and its time limit has been decided.
class RaceSignal : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void settled();
};
} // namespace detail

// Runs the operation against a time limit on the program's clock. Whichever ends first decides: the
// operation's value, the operation's error, or makeTimeoutError() when the limit passes first. A
// late result of the operation is discarded; onTimeout (when given) is called as the limit passes,
// to stop the operation.
// The operation is a task already started (QCoro tasks run eagerly).
template<typename T, typename MakeError>
QCoro::Task<T> withTimeout(double seconds, QCoro::Task<T> operation, MakeError makeTimeoutError,
                           std::function<void()> onTimeout = {})
{
    struct Race
    {
        std::optional<T> value;
        std::exception_ptr error;
        bool settled = false;
        bool timedOut = false;
        detail::RaceSignal signal;
    };
    auto race = std::make_shared<Race>();

    ClockTimer *timer = Clock::shared().createTimer(&race->signal);
    timer->setSingleShot(true);
    QObject::connect(timer, &ClockTimer::timeout, &race->signal,
                     [weak = std::weak_ptr<Race>(race), onTimeout = std::move(onTimeout)] {
                         if (auto r = weak.lock(); r && !r->settled) {
                             r->settled = true;
                             r->timedOut = true;
                             if (onTimeout)
                                 onTimeout();
                             Q_EMIT r->signal.settled();
                         }
                     });
    const double ms = std::isfinite(seconds) && seconds > 0 ? std::floor(seconds * 1000.0) : 0.0;
    timer->start(std::chrono::milliseconds(static_cast<qint64>(ms)));

    // The operation runs on; its frame keeps the race alive until it ends.
    [](QCoro::Task<T> task, std::shared_ptr<Race> r) -> QCoro::Task<> {
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        if (r->settled)
            co_return;
        r->settled = true;
        r->value = std::move(value);
        r->error = error;
        Q_EMIT r->signal.settled();
    }(std::move(operation), race);

    if (!race->settled)
        co_await qCoro(&race->signal, &detail::RaceSignal::settled);
    timer->stop();
    if (race->timedOut)
        throw makeTimeoutError();
    if (race->error)
        std::rethrow_exception(race->error);
    co_return std::move(*race->value);
}

} // namespace ombrin
