#include "platform/paths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace ombrin {

namespace {

// The XDG rule: a relative value is ignored.
QString envPath(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

// A relative $OMBRIN_HOME is taken from the current folder (the program never changes it): ignoring
// it would run a throw-away session in the person's own home.
QString isolatedRoot()
{
    const QString value = qEnvironmentVariable("OMBRIN_HOME");
    return value.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(value));
}

QString home()
{
    const QString root = isolatedRoot();
    return root.isEmpty() ? QDir::homePath() : root;
}

constexpr mode_t privateDirMode = 0700;
constexpr mode_t privateFileMode = 0600;

// Changes the mode of a file of that type only when it differs, so asking for a folder again costs
// one stat.
bool setMode(const QByteArray &path, mode_t type, mode_t mode)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || (st.st_mode & S_IFMT) != type)
        return false;
    return (st.st_mode & 07777) == mode || ::chmod(path.constData(), mode) == 0;
}

} // namespace

QString Paths::dataHome()
{
    if (!isolatedRoot().isEmpty())
        return home() + QStringLiteral("/.local/share");
    const QString xdg = envPath("XDG_DATA_HOME");
    return xdg.isEmpty() ? home() + QStringLiteral("/.local/share") : xdg;
}

QString Paths::configHome()
{
    if (!isolatedRoot().isEmpty())
        return home() + QStringLiteral("/.config");
    const QString xdg = envPath("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? home() + QStringLiteral("/.config") : xdg;
}

QString Paths::isolatedHome() { return isolatedRoot(); }

QString Paths::homeTag()
{
    const QByteArray home = QDir(dataHome()).absolutePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha256).toHex().left(16));
}

QString Paths::documentsDir() { return ensureDir(dataHome() + QStringLiteral("/Ombrin/Documents")); }
QString Paths::recordingsDir() { return ensureDir(documentsDir() + QStringLiteral("/Recordings"), true); }
QString Paths::importsDir() { return ensureDir(documentsDir() + QStringLiteral("/Imports"), true); }

QString Paths::appGroupDir()
{
    return ensureDir(dataHome() + QLatin1Char('/') + QLatin1String(appGroupIdentifier), true);
}

QString Paths::applicationSupportDir()
{
    return ensureDir(appGroupDir() + QStringLiteral("/Library/Application Support"), true);
}

bool Paths::makePrivateFile(const QString &path)
{
    return setMode(QFile::encodeName(path), S_IFREG, privateFileMode);
}

QString Paths::unreadableAsideName(const QString &path)
{
    const QString base = path + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentSecsSinceEpoch());
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

void Paths::protectPrivateData()
{
    applicationSupportDir();
    for (const QString &dir : {recordingsDir(), importsDir()}) {
        const QByteArray name = QFile::encodeName(dir);
        DIR *folder = ::opendir(name.constData());
        if (!folder)
            continue;
        while (const dirent *entry = ::readdir(folder)) {
            struct stat st {};
            // Regular files only; a link is not followed out of the folder.
            if (::fstatat(::dirfd(folder), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
                && (st.st_mode & 07777) != privateFileMode)
                ::fchmodat(::dirfd(folder), entry->d_name, privateFileMode, 0);
        }
        ::closedir(folder);
    }
}

QString Paths::configDir() { return ensureDir(configHome() + QStringLiteral("/Ombrin")); }

QString Paths::temporaryExportDir()
{
    if (!isolatedRoot().isEmpty())
        return ensureDir(home() + QStringLiteral("/tmp/exports"), true);
    if (!envPath("XDG_RUNTIME_DIR").isEmpty())
        return ensureDir(envPath("XDG_RUNTIME_DIR") + QStringLiteral("/ombrin-exports"), true);
    // The shared temp dir is world-writable: never a predictable name there, one mkdtemp folder per run.
    static const QString unique = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/ombrin-exports-XXXXXX"));
        const char *made = ::mkdtemp(pattern.data());
        return made ? QFile::decodeName(made) : QString();
    }();
    return unique;
}

QString Paths::ensureDir(const QString &path, bool privateMode)
{
    QDir().mkpath(path);
    if (privateMode)
        setMode(QFile::encodeName(path), S_IFDIR, privateDirMode);
    return path;
}

} // namespace ombrin
