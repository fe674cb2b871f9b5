#include "platform/clock.h"

#include "support/async.h"
#include "support/temp_home.h"

#include <limits>

using namespace ombrin;
using namespace std::chrono_literals;

namespace {

class ClockTest : public test::VirtualTimeTest
{
};

TEST_F(ClockTest, VirtualTimersFireInDueOrderWithoutWaiting)
{
    QStringList fired;
    QObject context;
    Clock &c = Clock::shared();
    ASSERT_EQ(&c, &clock());
    const QDateTime start = c.now();
    c.singleShot(3000ms, &context, [&] { fired << QStringLiteral("3s@") + QString::number(c.monotonicMs()); });
    c.singleShot(1000ms, &context, [&] { fired << QStringLiteral("1s@") + QString::number(c.monotonicMs()); });
    c.singleShot(1000ms, &context, [&] { fired << QStringLiteral("1s-second@") + QString::number(c.monotonicMs()); });

    clock().advance(999ms);
    EXPECT_TRUE(fired.isEmpty());
    clock().advance(5000ms);
    EXPECT_EQ(fired, QStringList({QStringLiteral("1s@1000"), QStringLiteral("1s-second@1000"), QStringLiteral("3s@3000")}));
    EXPECT_EQ(start.msecsTo(c.now()), 5999);
}

TEST_F(ClockTest, RepeatingTimerTicksUntilStoppedAndDiesWithItsOwner)
{
    int ticks = 0;
    auto owner = std::make_unique<QObject>();
    ClockTimer *timer = clock().createTimer(owner.get());
    QObject::connect(timer, &ClockTimer::timeout, [&] {
        if (++ticks == 4)
            timer->stop();
    });
    timer->start(50ms);
    clock().advance(1000ms);
    EXPECT_EQ(ticks, 4);

    timer->start(50ms);
    owner.reset(); // destroying the owner ends the timer
    clock().advance(1000ms);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(clock().activeTimerCount(), 0);
}

TEST_F(ClockTest, SleepResumesWhenVirtualTimeReachesIt)
{
    QStringList steps;
    auto job = [&]() -> QCoro::Task<> {
        steps << QStringLiteral("start");
        co_await Clock::shared().sleep(4000ms);
        steps << QStringLiteral("after 4s");
        co_await Clock::shared().sleep(8000ms);
        steps << QStringLiteral("after 12s");
    };
    auto task = job();
    EXPECT_EQ(steps, QStringList{QStringLiteral("start")});
    clock().advance(4000ms);
    EXPECT_EQ(steps.size(), 2);
    clock().advance(7999ms);
    EXPECT_EQ(steps.size(), 2);
    clock().advance(1ms);
    EXPECT_EQ(steps.last(), QStringLiteral("after 12s"));
}

TEST(SystemClockTest, SleepUsesRealTime)
{
    Clock::setShared(nullptr);
    const qint64 before = Clock::shared().monotonicMs();
    test::await(Clock::shared().sleep(30ms));
    EXPECT_GE(Clock::shared().monotonicMs() - before, 29);
}

} // namespace

// A timer set for a date weeks away (a note a month old says "1 mo. ago" until the second month)
// waits: it is active, warns of nothing and does not fire early, whether the wait is just past what
// one QTimer takes or so far past that it would wrap to a short one. A short timer beside them fires.
TEST(SystemClockTest, AWaitOfWeeksIsKeptAndNeverFiresEarly)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << text;
    });
    SystemClock clock;
    struct Row
    {
        const char *name;
        std::chrono::milliseconds wait;
    };
    const Row rows[] = {
        {"the longest one QTimer takes", std::chrono::milliseconds(std::numeric_limits<int>::max())},
        {"29 days", std::chrono::hours(29 * 24)},
        {"just past 2^32 ms", std::chrono::milliseconds((qint64(1) << 32) + 20)},
        {"400 days", std::chrono::hours(400 * 24)},
    };
    QObject owner;
    QList<std::pair<const Row *, ClockTimer *>> timers;
    int fired = 0;
    for (const Row &row : rows) {
        ClockTimer *timer = clock.createTimer(&owner);
        timer->setSingleShot(true);
        QObject::connect(timer, &ClockTimer::timeout, [&fired] { ++fired; });
        timer->start(row.wait);
        timers.append({&row, timer});
    }
    bool shortFired = false;
    ClockTimer *shortTimer = clock.createTimer(&owner);
    shortTimer->setSingleShot(true);
    QObject::connect(shortTimer, &ClockTimer::timeout, [&shortFired] { shortFired = true; });
    shortTimer->start(50ms);
    EXPECT_TRUE(test::waitUntil([&] { return shortFired; }, 5s));
    // A wrapped wait would have fired by now: give it the time it would take, and more.
    test::waitUntil([&fired] { return fired > 0; }, 100ms);
    qInstallMessageHandler(previous);
    for (const auto &[row, timer] : timers)
        EXPECT_TRUE(timer->isActive()) << row->name;
    EXPECT_EQ(fired, 0) << "none of the long waits fired";
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join(QLatin1Char('\n')));
}

TEST(ClockTextTest, SecondsAreTheShortestTextThatReadsBack)
{
    const struct
    {
        double seconds;
        const char *text;
    } rows[] = {
        {1700000864068 / 1000.0, "1700000864.068"},
        {1700000864.0, "1700000864.0"},
        {0.1, "0.1"},
        {0.0, "0.0"},
        {1e21, "1000000000000000000000.0"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Clock::secondsText(row.seconds).toStdString(), row.text);
}
