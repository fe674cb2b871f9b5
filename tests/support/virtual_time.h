#pragma once

#include "platform/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <chrono>
#include <functional>

namespace ombrin::test {

// Processes events until the predicate holds. Whenever the program has been idle for a moment (no
// reply or worker result arriving), virtual time jumps to the next timer, as long as that timer is
// due within maxJump. False when 20 s of real time pass first.
inline bool runUntil(VirtualClock &clock, const std::function<bool()> &predicate,
                     std::chrono::milliseconds maxJump = std::chrono::seconds(60))
{
    QDeadlineTimer deadline(std::chrono::seconds(20));
    QElapsedTimer idle;
    idle.start();
    QEventLoop loop;
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        const bool busy = loop.processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (busy) {
            idle.restart();
            continue;
        }
        const qint64 next = clock.msUntilNextTimer();
        if (idle.elapsed() >= 20 && next >= 0 && next <= maxJump.count()) {
            clock.advance(std::chrono::milliseconds(next));
            idle.restart();
        } else {
            QThread::msleep(1);
        }
    }
    return true;
}

} // namespace ombrin::test
