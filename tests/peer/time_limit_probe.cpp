// Cases for the check of a test program's backstops (tests/dev/time_limit_test.cmake), run with a --gtest_filter:
// one waits past the time CTest gives it, a table of cases takes it between them, one leaves a program running
// behind it, one leaves a connection to the guard of the machine's network that asks for nothing, and two leave
// work on the event loop (a request in flight, a timer armed) for the case after them.
#include "platform/clock.h"
#include "platform/http_exchange.h"
#include "platform/request_in_flight.h"
#include "support/loopback_only.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

// A wait with no deadline of its own, for something that never comes, as a test's wait on a lost signal. Outside
// the unnamed namespace, so that a stack printed without the sanitizer's symbolizer still names it.
void waitForWhatNeverComes()
{
    std::mutex mutex;
    std::condition_variable never;
    std::unique_lock lock(mutex);
    never.wait(lock, [] { return false; }); // the probe's wait
}

namespace {

// A program the machine is slow to load: with PROBE_SLOW_START set, seconds pass before main() runs, as they
// do for a sanitized program on a busy machine. CTest counts them against the limit all the same.
[[maybe_unused]] const bool slowStart = [] {
    if (const int seconds = qEnvironmentVariableIntValue("PROBE_SLOW_START"); seconds > 0)
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return true;
}();

TEST(Probe, WaitsPastItsTimeLimit)
{
    waitForWhatNeverComes();
}

// Cases that each end in a few seconds and together take more than the program's time, as in a program that has
// grown too long for one CTest test. Their lengths differ, so that the longest are told apart.
class TakesItsTime : public ::testing::TestWithParam<int>
{
};

TEST_P(TakesItsTime, Ends)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Probe, TakesItsTime,
                         ::testing::Values(1500, 4000, 500, 3000, 2500, 1000, 3500, 2000, 1500, 4000, 500, 3000, 2500,
                                           1000, 3500, 2000, 1500, 4000, 500, 3000, 2500, 1000, 3500, 2000));

// Started as a link opener starts a browser: detached, so that this program is not its parent.
TEST(Probe, LeavesAProgramRunning)
{
    QProcess leftover;
    leftover.setProgram(QStringLiteral("sleep"));
    leftover.setArguments({QStringLiteral("299")});
    leftover.setStandardInputFile(QProcess::nullDevice());
    leftover.setStandardOutputFile(QProcess::nullDevice());
    leftover.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    ASSERT_TRUE(leftover.startDetached(&pid));
    std::printf("Probe: left process %lld running\n", static_cast<long long>(pid));
    std::fflush(stdout);
}

// A connection to the guard held open without asking for a host, as one of a program that stalls: the guard
// reports it only once its wait for a request has run out, after the case's own end, and it still fails this case.
TEST(Probe, LeavesAConnectionToTheGuardAskingNothing)
{
    ASSERT_GE(ombrin::test::connectToOffMachineGuard(), 0);
    // Never closed.
}

// A request to a server that never answers, left as the case ends, as one a screen started goes on without it.
TEST(Probe, LeavesARequestInFlight)
{
    // Listens and never answers; it goes with the program.
    auto *silent = new QTcpServer(QCoreApplication::instance());
    ASSERT_TRUE(silent->listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/held?code=not-for-the-log").arg(silent->serverPort()));
    ombrin::exchangeHttp(ombrin::applicationNetwork(), QNetworkRequest(url), "GET", QByteArray(), std::chrono::minutes(5));
    ASSERT_EQ(ombrin::RequestInFlight::all().size(), 1);
}

// A timer of the real clock left armed as the case ends, as a coordinator's that outlives the case's objects.
TEST(Probe, LeavesATimerArmed)
{
    ombrin::Clock::shared().singleShot(std::chrono::minutes(5), QCoreApplication::instance(),
                                       [] { std::printf("Probe: the timer left armed fired\n"); });
}

// Run after the two above: what they left is gone before it begins.
TEST(Probe, FindsNothingLeft)
{
    EXPECT_THAT(ombrin::RequestInFlight::all(), ::testing::IsEmpty());
    EXPECT_THAT(ombrin::SystemClock::activeTimers(), ::testing::IsEmpty());
}

} // namespace
