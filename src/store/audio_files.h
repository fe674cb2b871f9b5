#pragma once

#include <QString>

namespace ombrin {

// Where a note's audio file lies: the store keeps a bare file name; names beginning "import_" are in
// the documents folder's Imports directory, all others in Recordings.
class AudioFiles
{
public:
    // A name that can only mean a file directly inside one of those directories: not empty, not "."
    // or "..", no "/", no NUL.
    static bool isBareFileName(const QString &name);
    // "Imports" or "Recordings" for the name (exact, case-sensitive prefix test).
    static QString directoryNameFor(const QString &name);
    // documentsDir/<directory>/<name>; an empty name gives the directory itself.
    static QString pathFor(const QString &documentsDir, const QString &name);
    // The last path component of a path ("" for a path ending in "/").
    static QString lastPathComponent(const QString &path);
    // Removes the named file; refuses any name that is not bare. Failures are ignored.
    static void remove(const QString &documentsDir, const QString &name);
};

} // namespace ombrin
