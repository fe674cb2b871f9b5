#include "platform/clock.h"

#include "support/async.h"
#include "support/temp_home.h"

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
