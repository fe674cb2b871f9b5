#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

namespace ombrin {

// A timer made by a Clock. Like QTimer, but it runs on whichever clock made it, so tests can drive
// polls, time-outs and recording limits on virtual time.
class ClockTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void timeout();

private:
    bool m_singleShot = false;
};

// Wall time, monotonic time, sleeps and timers. Everything in the program that waits goes through
// Clock::shared(); tests install a VirtualClock in its place.
class Clock : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static Clock &shared();
    // Installs a clock for the whole program; nullptr restores the system clock. Not owned.
    static void setShared(Clock *clock);

    virtual QDateTime now() const = 0;
    // Seconds since 1970 with fractions.
    double secondsSince1970() const { return now().toMSecsSinceEpoch() / 1000.0; }
    // Seconds as the shortest decimal text that reads back to the same double, never in exponent
    // form, with ".0" for whole seconds (1700000864.068 and 1700000864.0); file names carry it.
    static QString secondsText(double seconds);
    // Milliseconds on a clock that never goes backwards.
    virtual qint64 monotonicMs() const = 0;

    // A stopped timer owned by parent (or by the caller when parent is null).
    virtual ClockTimer *createTimer(QObject *parent) = 0;

    // Resumes after the interval. Destroying the awaiting coroutine cancels the wait.
    QCoro::Task<> sleep(std::chrono::milliseconds interval);
    // Calls fn once after the interval unless context is destroyed first.
    void singleShot(std::chrono::milliseconds interval, QObject *context, std::function<void()> fn);
};

// The real clock: system time and QTimer.
class SystemClock final : public Clock
{
    Q_OBJECT
public:
    using Clock::Clock;
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    ClockTimer *createTimer(QObject *parent) override;

    // The timers of the real clock running now on the calling thread, oldest first: what a stretch of the program's
    // life that ends (a test case) left armed.
    static QList<ClockTimer *> activeTimers();
};

// Virtual time for tests: nothing happens until advance() is called, which fires every due timer
// in order of due time (then creation), moving now() to each firing as it goes.
class VirtualClock final : public Clock
{
    Q_OBJECT
public:
    explicit VirtualClock(const QDateTime &start = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC),
                          QObject *parent = nullptr);
    ~VirtualClock() override;

    QDateTime now() const override;
    qint64 monotonicMs() const override { return m_monotonicMs; }
    ClockTimer *createTimer(QObject *parent) override;

    void advance(std::chrono::milliseconds by);
    void advanceSeconds(double seconds) { advance(std::chrono::milliseconds(qRound64(seconds * 1000))); }
    // Sets the wall time without firing timers (a change of the system time).
    void setNow(const QDateTime &now);
    // Milliseconds until the next active timer fires, or -1 when none is active.
    qint64 msUntilNextTimer() const;
    int activeTimerCount() const;

private:
    friend class VirtualTimer;
    struct Entry;
    void registerTimer(class VirtualTimer *timer);
    void unregisterTimer(class VirtualTimer *timer);

    qint64 m_wallOffsetMs;
    qint64 m_monotonicMs = 0;
    quint64 m_sequence = 0;
    QList<class VirtualTimer *> m_timers;
};

} // namespace ombrin
