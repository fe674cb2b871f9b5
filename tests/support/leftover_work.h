#pragma once

#include <QStringList>

namespace ombrin::test {

// What a case leaves running on the program's event loop acts in the case after it, with that case's home and
// stand-in: a request left waiting for its registration builds its next step from the next home (without a
// stand-in, the built-in host) and keeps its token there; a timer of the real clock left armed fires there.

// Ends every request of the program still in flight and waits, on the event loop, until each has taken its last
// step (a caller that answers an ended request with another has that one ended too). A fixture calls it once the
// program's objects are gone, while its stand-in and its home are still there. A request that does not end
// within 10 s fails the case. Returns the requests it ended.
QStringList endRequestsInFlight();

// After each case, a request of the program still in flight or a timer of the real clock still armed fails that
// case, naming each, and is ended (the timer stopped) before the next case begins. Installed for every test
// program by its main().
void failCasesThatLeaveWorkAfterEachTest();

} // namespace ombrin::test
