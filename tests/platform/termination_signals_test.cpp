#include "platform/termination_signals.h"

#include "support/async.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

using namespace ombrin;

namespace {

volatile std::sig_atomic_t earlierHandlerSaw = 0;
void earlierHandler(int number) { earlierHandlerSaw = number; }

// Each polite signal raised in this very process reaches the event loop as received() instead of
// ending the process, and the handler that was there before comes back with the object's end.
TEST(TerminationSignalsTest, EachSignalReachesTheEventLoopAndTheEarlierHandlerComesBack)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(TerminationSignals::name(number).toStdString());
        struct sigaction earlier = {};
        earlier.sa_handler = earlierHandler;
        sigemptyset(&earlier.sa_mask);
        struct sigaction before = {};
        ASSERT_EQ(::sigaction(number, &earlier, &before), 0);
        earlierHandlerSaw = 0;
        {
            TerminationSignals signals;
            ASSERT_TRUE(signals.isListening());
            QSignalSpy spy(&signals, &TerminationSignals::received);
            ASSERT_EQ(::raise(number), 0);
            EXPECT_TRUE(spy.isEmpty()) << "told inside the handler, not by the event loop";
            EXPECT_TRUE(test::waitUntil([&] { return !spy.isEmpty(); }));
            ASSERT_EQ(spy.size(), 1);
            EXPECT_EQ(spy.first().first().toInt(), number);
            EXPECT_EQ(earlierHandlerSaw, 0);
        }
        ASSERT_EQ(::raise(number), 0);
        EXPECT_EQ(earlierHandlerSaw, number);
        ::sigaction(number, &before, nullptr);
    }
}

} // namespace
