#pragma once

#include <QString>

namespace ombrin::test {

// A disk that refuses to read part of one file: from an offset on, each read of the file fails with EIO,
// and a read that would run past the offset stops there, as the kernel's read stops before a page it
// cannot read. Or one that stalls: each read of the file waits until the disk answers. Every other read
// goes straight through. The disk is played by the test program's own read(), which the C library's
// gives way to for every caller in the program, the media module's among them; it refuses nothing until
// refuse() or stall() is called.
class RefusedReads
{
public:
    // From now on the reads of the file at `path` from `from` on fail; false when the file is not there.
    static bool refuse(const QString &path, qint64 from);
    // From now on each read of the file at `path` waits until answer(); false when the file is not there.
    static bool stall(const QString &path);
    // The disk reads the whole file again; how many reads it refused or held meanwhile.
    static int answer();
};

} // namespace ombrin::test
