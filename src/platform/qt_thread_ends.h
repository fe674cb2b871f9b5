#pragma once

namespace ombrin::QtThreadEnds {

// Qt Core lets go of the key under which each thread keeps its bookkeeping in an exit-time destructor of its
// own. A thread Qt started that is still on its way out at that moment never gives its bookkeeping back:
// the D-Bus connection's thread, which another exit-time destructor ends just before, or a thread-pool
// worker, ended with the application object. A leak at exit, harmless as such, but the sanitizer builds
// report it as the program's own and fail. (The program's own threads are its owners' to wait for: a
// recording's file and its removal, RecordingFile::finishAllAtExit.)
//
// Called first in main, before any D-Bus use: at exit, after those threads were told to end and before
// Qt Core's destructor runs, the process waits until they have gone, for at most a second.
void awaitAtExit();

} // namespace ombrin::QtThreadEnds
