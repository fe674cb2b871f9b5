#pragma once

#include <QString>

namespace ombrin {

// Where the program keeps its files. XDG locations, all re-rooted under $OMBRIN_HOME when it is set
// (tests and demos use that to get a private home).
class Paths
{
public:
    static constexpr const char *appGroupIdentifier = "group.com.tessarine.app";

    // $XDG_DATA_HOME/Ombrin/Documents, created on demand.
    static QString documentsDir();
    // The folders below hold the person's notes and recordings: they are made (or tightened to)
    // 0700 whenever they are asked for, so other users of the machine cannot read them.
    static QString recordingsDir();   // Documents/Recordings
    static QString importsDir();      // Documents/Imports
    // $XDG_DATA_HOME/group.com.tessarine.app: the store and the shared preferences.
    static QString appGroupDir();
    // The store's folder inside the app-group container.
    static QString applicationSupportDir();
    // Makes a regular file that holds the person's data readable and writable by its owner only
    // (0600). False when there is no such file or its mode cannot be changed.
    static bool makePrivateFile(const QString &path);
    // A free name beside path under which a file that could not be read is kept for recovery:
    // path + ".unreadable-" + the seconds since 1970 (and "-2", "-3"... when taken).
    static QString unreadableAsideName(const QString &path);
    // At start: the private folders above and the files already in Recordings and Imports, which
    // an earlier version made with the umask's modes, are tightened.
    static void protectPrivateData();
    // $XDG_CONFIG_HOME/Ombrin: the standard preferences.
    static QString configDir();
    // A private (0700) folder for temporary exports, under $XDG_RUNTIME_DIR or the temp dir.
    static QString temporaryExportDir();

    static QString dataHome();
    static QString configHome();
    // $OMBRIN_HOME as an absolute path (a relative one is taken from the current folder), or empty
    // when it is not set. The XDG variables keep their rule: a relative value is ignored.
    static QString isolatedHome();
    // A short stable tag of the current home: names what belongs to one home (its socket, its secrets).
    static QString homeTag();

private:
    static QString ensureDir(const QString &path, bool privateMode = false);
};

} // namespace ombrin
