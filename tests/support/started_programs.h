#pragma once

#include <string>
#include <vector>

namespace ombrin::test {

// Every program a test starts ends with the test, also those it did not start itself: a link opener's
// child, a second start that stayed. The test program adopts whatever its programs leave behind, and after
// each case ends what is still running and fails that case naming each one; left running, such a program
// would hold the test's output open and CTest would wait for it until its time-out, with no word of why.
// Installed for every test program by its main(), before anything starts.
void endLeftoverProgramsAfterEachTest();

// Ends every program this test program started or adopted that still runs (politely first), reaps those
// that have ended, and returns the command line of each that was still running.
std::vector<std::string> endLeftoverPrograms();

} // namespace ombrin::test
