#include "platform/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <stdlib.h>

namespace ombrin {

namespace {

QString envPath(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

QString home()
{
    const QString root = envPath("OMBRIN_HOME");
    return root.isEmpty() ? QDir::homePath() : root;
}

} // namespace

QString Paths::dataHome()
{
    if (!envPath("OMBRIN_HOME").isEmpty())
        return home() + QStringLiteral("/.local/share");
    const QString xdg = envPath("XDG_DATA_HOME");
    return xdg.isEmpty() ? home() + QStringLiteral("/.local/share") : xdg;
}

QString Paths::configHome()
{
    if (!envPath("OMBRIN_HOME").isEmpty())
        return home() + QStringLiteral("/.config");
    const QString xdg = envPath("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? home() + QStringLiteral("/.config") : xdg;
}

QString Paths::isolatedHome() { return envPath("OMBRIN_HOME"); }

QString Paths::homeTag()
{
    const QByteArray home = QDir(dataHome()).absolutePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha256).toHex().left(16));
}

QString Paths::documentsDir() { return ensureDir(dataHome() + QStringLiteral("/Ombrin/Documents")); }
QString Paths::recordingsDir() { return ensureDir(documentsDir() + QStringLiteral("/Recordings")); }
QString Paths::importsDir() { return ensureDir(documentsDir() + QStringLiteral("/Imports")); }

QString Paths::appGroupDir()
{
    return ensureDir(dataHome() + QLatin1Char('/') + QLatin1String(appGroupIdentifier));
}

QString Paths::applicationSupportDir()
{
    return ensureDir(appGroupDir() + QStringLiteral("/Library/Application Support"));
}

QString Paths::configDir() { return ensureDir(configHome() + QStringLiteral("/Ombrin")); }

QString Paths::temporaryExportDir()
{
    if (!envPath("OMBRIN_HOME").isEmpty())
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
    if (privateMode) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

} // namespace ombrin
