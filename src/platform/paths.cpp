#include "platform/paths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Makes one folder 0700 whatever the umask (mkdir's mode passes through it).
void makeFolder(const QByteArray &path)
{
    if (::mkdir(path.constData(), privateDirMode) == 0)
        ::chmod(path.constData(), privateDirMode);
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

QString Paths::documentsDir() { return makePrivateDir(dataHome() + QStringLiteral("/Ombrin/Documents"), 2); }
QString Paths::recordingsDir() { return makePrivateDir(documentsDir() + QStringLiteral("/Recordings")); }
QString Paths::importsDir() { return makePrivateDir(documentsDir() + QStringLiteral("/Imports")); }

QString Paths::appGroupDir()
{
    return makePrivateDir(dataHome() + QLatin1Char('/') + QLatin1String(appGroupIdentifier));
}

QString Paths::applicationSupportDir()
{
    return makePrivateDir(appGroupDir() + QStringLiteral("/Library/Application Support"), 2);
}

QString Paths::makePrivateDir(const QString &path, int ownLevels)
{
    const QStringList parts =
        QDir::cleanPath(QDir::current().absoluteFilePath(path)).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const auto folder = [&parts](qsizetype depth) {
        return QFile::encodeName(QLatin1Char('/') + parts.mid(0, depth).join(QLatin1Char('/')));
    };
    // Up to the deepest folder that is there, then the missing ones downwards.
    struct stat st {};
    qsizetype present = parts.size();
    while (present > 0 && ::stat(folder(present).constData(), &st) != 0)
        --present;
    for (qsizetype depth = present + 1; depth <= parts.size(); ++depth)
        makeFolder(folder(depth));
    for (qsizetype depth = std::max<qsizetype>(parts.size() - ownLevels + 1, 1); depth <= present; ++depth)
        setMode(folder(depth), S_IFDIR, privateDirMode);
    return path;
}

bool Paths::makePrivateFile(const QString &path)
{
    return setMode(QFile::encodeName(path), S_IFREG, privateFileMode);
}

bool Paths::writePrivateFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // The temporary file is made with the umask's mode: narrowed before anything is written to it.
    const bool ok = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(bytes) == bytes.size() && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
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
    keepQtSettingsPrivate();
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

void Paths::keepQtSettingsPrivate()
{
    // Qt keeps its own settings (the file dialog's last folder and history) in QtProject.conf: in this
    // home's config folder, not the person's when the home is a throw-away one. Qt rewrites the file
    // keeping the mode of the one it replaces, so it is made 0600 before Qt first writes it.
    const QString folder = configHome();
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
    makePrivateDir(folder, 0);
    const QString file = folder + QStringLiteral("/QtProject.conf");
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, privateFileMode);
    if (fd >= 0)
        ::close(fd);
    makePrivateFile(file);
}

QString Paths::configDir() { return makePrivateDir(configHome() + QStringLiteral("/Ombrin")); }

QString Paths::temporaryExportDir()
{
    if (!isolatedRoot().isEmpty())
        // A tmp already in that home may be the person's own (a home given as "."): only exports is ours.
        return makePrivateDir(home() + QStringLiteral("/tmp/exports"));
    if (!envPath("XDG_RUNTIME_DIR").isEmpty())
        return makePrivateDir(envPath("XDG_RUNTIME_DIR") + QStringLiteral("/ombrin-exports"));
    // The shared temp dir is world-writable: never a predictable name there, one mkdtemp folder per run.
    static const QString unique = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/ombrin-exports-XXXXXX"));
        const char *made = ::mkdtemp(pattern.data());
        return made ? QFile::decodeName(made) : QString();
    }();
    return unique;
}

} // namespace ombrin
