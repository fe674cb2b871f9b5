#include "support/leftover_work.h"

#include "platform/clock.h"
#include "platform/request_in_flight.h"

#include "support/async.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace ombrin::test {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds endingTime = 10s;

// "a timer of ombrin::SyncService", with the owner's object name when it has one; a sleep has no owner.
std::string describe(const ClockTimer *timer)
{
    const QObject *owner = timer->parent();
    if (!owner)
        return "a timer with no owner (a task's sleep, say)";
    std::string text = std::string("a timer of ") + owner->metaObject()->className();
    if (!owner->objectName().isEmpty())
        text += " \"" + owner->objectName().toStdString() + '"';
    return text;
}

class LeftoverWorkCheck : public ::testing::EmptyTestEventListener
{
    // Called before the result is printed, while failures still count against the case.
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        if (const QStringList requests = RequestInFlight::all(); !requests.isEmpty()) {
            ADD_FAILURE() << "requests of this case were still in flight after it ended, and were ended now: "
                          << requests.join(QStringLiteral(", ")).toStdString()
                          << " (end them in the fixture's TearDown, while its stand-in and home are there)";
            endRequestsInFlight();
        }
        // What the case let go to the event loop takes its timers with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (ClockTimer *timer : SystemClock::activeTimers()) {
            ADD_FAILURE() << describe(timer) << " was still armed after this case ended, and was stopped now";
            timer->stop();
        }
    }
};

} // namespace

QStringList endRequestsInFlight()
{
    const QStringList ended = RequestInFlight::all();
    const bool over = waitUntil(
        [] {
            RequestInFlight::endAll();
            return RequestInFlight::all().isEmpty();
        },
        endingTime);
    if (!over)
        ADD_FAILURE() << "requests of the program did not end within " << endingTime.count() / 1000
                      << " s of being ended: " << RequestInFlight::all().join(QStringLiteral(", ")).toStdString();
    return ended;
}

void failCasesThatLeaveWorkAfterEachTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverWorkCheck);
}

} // namespace ombrin::test
