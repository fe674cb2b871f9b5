#include "store/audio_files.h"

#include <QDebug>
#include <QFile>

namespace ombrin {

bool AudioFiles::isBareFileName(const QString &name)
{
    // Dots inside a name are ordinary ("Interview... part 2.mp3"); only "." and ".." name directories.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

QString AudioFiles::directoryNameFor(const QString &name)
{
    return name.startsWith(QLatin1String("import_")) ? QStringLiteral("Imports") : QStringLiteral("Recordings");
}

QString AudioFiles::pathFor(const QString &documentsDir, const QString &name)
{
    const QString directory = documentsDir + QLatin1Char('/') + directoryNameFor(name);
    return name.isEmpty() ? directory : directory + QLatin1Char('/') + name;
}

QString AudioFiles::lastPathComponent(const QString &path)
{
    QString trimmed = path;
    // A trailing slash names the directory itself, which has no file name of its own here.
    if (trimmed.endsWith(QLatin1Char('/')))
        return QString();
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? trimmed : trimmed.mid(slash + 1);
}

void AudioFiles::remove(const QString &documentsDir, const QString &name)
{
    if (!isBareFileName(name)) {
        if (!name.isEmpty())
            qWarning().noquote() << "AudioFiles: refused to remove a file by a name that is not bare";
        return;
    }
    QFile::remove(pathFor(documentsDir, name));
}

} // namespace ombrin
