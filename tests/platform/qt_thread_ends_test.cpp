#include "support/peer_program.h"

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

// A thread-pool worker still on its way out while its program exits gives its bookkeeping back only when the
// program waits for it at exit; without the wait Qt keeps it, and a sanitizer build reports it as a leak.
TEST(QtThreadEndsTest, AWorkerStillEndingAtExitGivesItsBookkeepingBack)
{
#ifndef OMBRIN_THREAD_END_PEER
    // Not a missing service but the build: only AddressSanitizer tells memory freed from memory kept.
    GTEST_SKIP() << "needs a build with AddressSanitizer (OMBRIN_SANITIZE=ON), which tells freed memory from kept";
#else
    const struct
    {
        const char *name;
        QStringList arguments;
        const char *expected;
    } cases[] = {{"waits at exit", {QStringLiteral("--await")}, "freed"}, {"without the wait", {}, "kept"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::PeerProgram program(QStringLiteral(OMBRIN_THREAD_END_PEER), c.arguments);
        EXPECT_EQ(program.nextLine(), QLatin1String(c.expected));
        EXPECT_TRUE(program.endsCleanly());
    }
#endif
}

} // namespace
