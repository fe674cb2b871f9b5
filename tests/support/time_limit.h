#pragma once

namespace ombrin::test {

// The name of the variable through which CMake hands each test program the seconds CTest gives it.
inline constexpr const char *timeLimitVariable = "OMBRIN_TEST_TIME_LIMIT";

// Ends the test program a little before CTest would kill it for its time-out, which CTest does without a
// word: it names the case still running (or says that the program was still starting, or ending) and how long
// it has run. A case that has run for most of the program's time is likely waiting with no deadline of its own;
// otherwise the program's time ran out across its cases, and the longest of those that ended are named with their
// seconds. Then it prints where the test's thread is waiting, ends the programs the test started and fails.
// Installed by main() before anything else, so a slow start is covered too.
void failBeforeCTestTimeOut();

} // namespace ombrin::test
