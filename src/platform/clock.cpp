/*
 * Gives the program its time through two clocks: one that reads the system and waits on QTimer,
 * and one whose time moves only in advance(). Callers reach the clock in force through
 * Clock::shared(), and sleep() and singleShot() are built on createTimer() alone, so they work the
 * same on both. A virtual timer registers with its clock, which searches the list for the earliest
 * one due and emits its timeout itself. The real timers also stand in a list, behind a mutex, so
 * that activeTimers() can find them.
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <QCoro/QCoroSignal>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ombrin {

QString Clock::secondsText(double seconds)
{
    char buf[400]; // the longest fixed form of a finite double fits
    const auto result = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed);
    QString text = QString::fromLatin1(buf, result.ec == std::errc() ? result.ptr - buf : 0);
    // to_chars writes a whole number without a point, so 5 comes out as "5" and becomes "5.0"
    // here. Infinities and NaN have no point either and stay as they are.
    if (std::isfinite(seconds) && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

namespace {

Clock *installedClock = nullptr;

class QtClockTimer;

// Every timer of the real clock. Never released: a timer still alive as the program ends takes itself off the
// list after every static. A timer is made on the thread it runs on, which need not be the GUI thread.
struct SystemTimers
{
    QMutex mutex;
    QList<QtClockTimer *> timers;
};

SystemTimers &systemTimers()
{
    static auto *const timers = new SystemTimers;
    return *timers;
}

class QtClockTimer final : public ClockTimer
{
public:
    explicit QtClockTimer(QObject *parent)
        : ClockTimer(parent)
    {
        SystemTimers &all = systemTimers();
        const QMutexLocker lock(&all.mutex);
        all.timers.append(this);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_left > 0)
                return waitPart();
            // A long repeating timer begins its next round before the signal goes out, so a slot
            // that calls stop() or start() has the last word.
            if (m_interval > longestPart && !isSingleShot()) {
                m_left = m_interval;
                waitPart();
            }
            Q_EMIT timeout();
        });
    }
    ~QtClockTimer() override
    {
        SystemTimers &all = systemTimers();
        const QMutexLocker lock(&all.mutex);
        all.timers.removeOne(this);
    }
    void start(std::chrono::milliseconds interval) override
    {
        m_interval = std::max<qint64>(0, interval.count());
        m_left = 0;
        if (m_interval <= longestPart) {
            // setSingleShot() changes just the flag in ClockTimer; it reaches the QTimer here, so
            // for a short wait it must be set before start().
            m_timer.setSingleShot(isSingleShot());
            m_timer.start(int(m_interval));
            return;
        }
        m_left = m_interval;
        waitPart();
    }
    void stop() override
    {
        m_left = 0;
        m_timer.stop();
    }
    bool isActive() const override { return m_timer.isActive(); }

private:
    // QTimer counts in an int of milliseconds: a wait of more than 24.8 days (a date a month away)
    // would wrap, to a negative interval it refuses or a short one that fires at once. It is waited
    // in parts instead, and the timeout comes at the end of the last.
    static constexpr qint64 longestPart = std::numeric_limits<int>::max();
    void waitPart()
    {
        // Thirty days are 2592000000 ms: the first part takes 2147483647 and leaves 444516353, the
        // second takes those and leaves 0, and the timeout follows.
        const qint64 part = std::min(m_left, longestPart);
        m_left -= part;
        m_timer.setSingleShot(true);
        m_timer.start(int(part));
    }

    QTimer m_timer;
    qint64 m_interval = 0;
    qint64 m_left = 0; // still to wait after the part under way
};

} // namespace

class VirtualTimer final : public ClockTimer
{
public:
    VirtualTimer(VirtualClock *clock, QObject *parent)
        : ClockTimer(parent)
        , m_clock(clock)
    {
        m_clock->registerTimer(this);
    }
    ~VirtualTimer() override
    {
        if (m_clock)
            m_clock->unregisterTimer(this);
    }
    void start(std::chrono::milliseconds interval) override
    {
        if (!m_clock)
            return;
        m_interval = std::max<qint64>(0, interval.count());
        m_due = m_clock->m_monotonicMs + m_interval;
        // Each start takes a new number, so of two timers due at the same millisecond the one
        // started first fires first.
        m_order = ++m_clock->m_sequence;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    QPointer<VirtualClock> m_clock;
    qint64 m_interval = 0;
    qint64 m_due = 0;
    quint64 m_order = 0;
    bool m_active = false;
};

Clock &Clock::shared()
{
    // The installed clock is looked up at each call, so setShared() takes effect from the next
    // one; timers already made stay on the clock that made them.
    static SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void Clock::setShared(Clock *clock) { installedClock = clock; }

QCoro::Task<> Clock::sleep(std::chrono::milliseconds interval)
{
    // Without a parent the timer belongs to the coroutine frame alone: destroying the frame
    // deletes it, and the wait ends with it.
    std::unique_ptr<ClockTimer> timer(createTimer(nullptr));
    timer->setSingleShot(true);
    timer->start(interval);
    co_await qCoro(timer.get(), &ClockTimer::timeout);
}

void Clock::singleShot(std::chrono::milliseconds interval, QObject *context, std::function<void()> fn)
{
    ClockTimer *timer = createTimer(context);
    timer->setSingleShot(true);
    // The timer is marked for deletion before fn runs, because fn may destroy the context and,
    // with it, the timer. It cannot be deleted outright while it is still emitting.
    connect(timer, &ClockTimer::timeout, context, [timer, fn = std::move(fn)] {
        timer->deleteLater();
        fn();
    });
    timer->start(interval);
}

QDateTime SystemClock::now() const { return QDateTime::currentDateTimeUtc(); }

qint64 SystemClock::monotonicMs() const
{
    // Counting starts at the first call, so a reading has meaning only against another from the
    // same run.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

ClockTimer *SystemClock::createTimer(QObject *parent) { return new QtClockTimer(parent); }

QList<ClockTimer *> SystemClock::activeTimers()
{
    SystemTimers &all = systemTimers();
    const QMutexLocker lock(&all.mutex);
    QList<ClockTimer *> active;
    for (QtClockTimer *timer : std::as_const(all.timers)) {
        // The thread is compared first, so that isActive() is asked only of timers that live on
        // the calling thread.
        if (timer->thread() == QThread::currentThread() && timer->isActive())
            active.append(timer);
    }
    return active;
}

VirtualClock::VirtualClock(const QDateTime &start, QObject *parent)
    : Clock(parent)
    , m_wallOffsetMs(start.toMSecsSinceEpoch())
{
}

VirtualClock::~VirtualClock()
{
    // A timer may outlive its clock: cut off here, it no longer unregisters itself, and start() on
    // it does nothing.
    for (VirtualTimer *timer : std::as_const(m_timers))
        timer->m_clock = nullptr;
}

QDateTime VirtualClock::now() const
{
    return QDateTime::fromMSecsSinceEpoch(m_wallOffsetMs + m_monotonicMs, Qt::UTC);
}

// Timers are due in monotonic time, so only the offset moves. At 5000 ms monotonic, a wall time of
// 20000 gives an offset of 15000.
void VirtualClock::setNow(const QDateTime &now) { m_wallOffsetMs = now.toMSecsSinceEpoch() - m_monotonicMs; }

ClockTimer *VirtualClock::createTimer(QObject *parent) { return new VirtualTimer(this, parent); }

void VirtualClock::registerTimer(VirtualTimer *timer) { m_timers.append(timer); }

void VirtualClock::unregisterTimer(VirtualTimer *timer) { m_timers.removeOne(timer); }

qint64 VirtualClock::msUntilNextTimer() const
{
    qint64 best = -1;
    for (const VirtualTimer *t : m_timers)
        if (t->m_active && (best < 0 || t->m_due - m_monotonicMs < best))
            best = std::max<qint64>(0, t->m_due - m_monotonicMs);
    return best;
}

int VirtualClock::activeTimerCount() const
{
    return static_cast<int>(std::count_if(m_timers.begin(), m_timers.end(), [](auto *t) { return t->m_active; }));
}

void VirtualClock::advance(std::chrono::milliseconds by)
{
    // A negative step counts as zero, which still fires the timers due at this instant.
    const qint64 target = m_monotonicMs + std::max<qint64>(0, by.count());
    // The list is searched afresh after every firing, since a slot may start, stop or delete
    // timers. A timer of 30 ms repeating from 0 fires at 30, 60 and 90 within an advance of 100,
    // and is then due at 120.
    for (;;) {
        VirtualTimer *next = nullptr;
        for (VirtualTimer *t : std::as_const(m_timers)) {
            if (!t->m_active || t->m_due > target)
                continue;
            if (!next || t->m_due < next->m_due || (t->m_due == next->m_due && t->m_order < next->m_order))
                next = t;
        }
        if (!next)
            break;
        m_monotonicMs = std::max(m_monotonicMs, next->m_due);
        // The timer's state is settled before the signal, so a slot that starts or stops it again
        // is not overruled afterwards.
        if (next->isSingleShot()) {
            next->m_active = false;
        } else {
            // A zero interval would fire forever within one advance; step it by a millisecond.
            next->m_due += std::max<qint64>(1, next->m_interval);
            // The new number puts it behind other timers due at the same millisecond.
            next->m_order = ++m_sequence;
        }
        QPointer<VirtualTimer> guard(next);
        Q_EMIT next->timeout();
        // Let queued work that the firing started (replies, deferred deletes) run at this instant.
        QCoreApplication::sendPostedEvents();
        // Deferred deletes otherwise wait for the event loop; asked for by type, they are
        // delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_monotonicMs = target;
}

} // namespace ombrin
