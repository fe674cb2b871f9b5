/*
 * Tracks an import's step, percentage and done flag, and signals each change once. Steps move
 * forward through advance, which drops the old percentage; only reset goes back. animateStep is a
 * coroutine that drives the same setters from a timer, so it has to survive this object being
 * destroyed while it waits.
 */
#include "pipeline/processing_state.h"

#include "platform/clock.h"

#include <QPointer>

#include <chrono>
#include <cmath>

namespace ombrin {

ProcessingState::ProcessingState(QObject *parent)
    : QObject(parent)
{
}

void ProcessingState::advance(ProcessingStep step)
{
    if (m_done)
        return;
    if (m_current < step)
        setCurrent(step);
    // Runs even when the step did not move, so advancing to the current step again still clears
    // its figure.
    setPercent(std::nullopt);
}

QCoro::Task<> ProcessingState::animateStep(ProcessingStep step, double seconds, std::optional<ProcessingStep> next,
                                           TaskCancellation cancellation)
{
    constexpr int ticks = 20;
    QPointer<ProcessingState> self(this);
    advance(step);
    // Truncated to whole milliseconds; a duration that is not a positive number ticks without waiting.
    const double tickMs = std::isfinite(seconds) && seconds > 0 ? std::floor(seconds / ticks * 1000.0) : 0.0;
    // For 1.25 seconds each wait is 62 ms, cut from 62.5; the ticks then report 5, 10 and so on up
    // to 100.
    for (int i = 1; i <= ticks; ++i) {
        co_await Clock::shared().sleep(std::chrono::milliseconds(static_cast<qint64>(tickMs)));
        // The object may be gone after the wait, so self is tested before any member is used.
        if (!self || cancellation.isCancelled())
            co_return;
        setProgress(i, ticks);
    }
    if (next)
        advance(*next);
}

void ProcessingState::reset()
{
    // Set directly, because advance would refuse to go back.
    setCurrent(ProcessingStep::uploading);
    setPercent(std::nullopt);
    setDone(false);
}

void ProcessingState::markDone()
{
    setPercent(std::nullopt);
    setDone(true);
}

void ProcessingState::setProgress(int done, int total)
{
    if (total <= 0)
        return;
    setPercent(static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * 100.0));
}

void ProcessingState::setCurrent(ProcessingStep step)
{
    if (m_current == step)
        return;
    m_current = step;
    Q_EMIT currentChanged();
}

void ProcessingState::setPercent(std::optional<int> percent)
{
    if (m_percent == percent)
        return;
    m_percent = percent;
    Q_EMIT percentChanged();
}

void ProcessingState::setDone(bool done)
{
    if (m_done == done)
        return;
    m_done = done;
    Q_EMIT isDoneChanged();
}

} // namespace ombrin
