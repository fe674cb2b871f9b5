#pragma once

#include <QString>

namespace ombrin {

// Where the program keeps its files. XDG locations, all re-rooted under $OMBRIN_HOME when it is set
// (tests and demos use that to get a private home).
class Paths
{
public:
    static constexpr const char *appGroupIdentifier = "group.com.tessarine.app";

    // The program's folders hold the person's notes, recordings and settings: they are made (or
    // tightened to) 0700 whenever they are asked for, so other users of the machine cannot read them.
    // $XDG_DATA_HOME/Ombrin/Documents.
    static QString documentsDir();
    static QString recordingsDir();   // Documents/Recordings
    static QString importsDir();      // Documents/Imports
    // $XDG_DATA_HOME/group.com.tessarine.app: the store and the shared preferences.
    static QString appGroupDir();
    // The store's folder inside the app-group container.
    static QString applicationSupportDir();
    // Makes path a folder of the person's data and returns it. Every folder made on the way is 0700
    // whatever the umask; of those already there, the last ownLevels of path (the program's own)
    // are tightened to 0700 and the ones above (the person's ~/.config, say) are left as they are.
    static QString makePrivateDir(const QString &path, int ownLevels = 1);
    // Makes a regular file that holds the person's data readable and writable by its owner only
    // (0600). False when there is no such file or its mode cannot be changed.
    static bool makePrivateFile(const QString &path);
    // Writes a whole file of the person's data, 0600 from the start: the old file (if any) is
    // replaced only once the new one is complete. On failure, the reason goes to error when given.
    static bool writePrivateFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    // A free name beside path under which a file that could not be read is kept for recovery:
    // path + ".unreadable-" + the seconds since 1970 (and "-2", "-3"... when taken).
    static QString unreadableAsideName(const QString &path);
    // At start: the private folders above and the files already in Recordings and Imports, which
    // an earlier version made with the umask's modes, are tightened, and Qt's own settings kept private.
    static void protectPrivateData();
    // Qt's own settings file (what its file dialogs remember) goes to configHome() and is 0600.
    static void keepQtSettingsPrivate();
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
};

} // namespace ombrin
