// Cases for the check of how a test program reports what it could not run (tests/dev/skip_report_test.cmake):
// run with a --gtest_filter that picks some of them.
#include "support/requirements.h"

#include <gtest/gtest.h>

namespace {

TEST(Probe, Runs)
{
    SUCCEED();
}

TEST(Probe, NeedsWhatIsMissing)
{
    OMBRIN_REQUIRE(false, "a service of the probe");
    ADD_FAILURE() << "ran on without what it needs";
}

TEST(Probe, Fails)
{
    ADD_FAILURE() << "failed as asked";
}

} // namespace
