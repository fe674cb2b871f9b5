#include "widgethost/link_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace ombrin {

bool LinkOpener::open(const QUrl &url)
{
    if (!url.isValid())
        return false;
    if (QDesktopServices::openUrl(url))
        return true;
    const QString text = url.toString(QUrl::FullyEncoded);
    if (const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open")); !xdgOpen.isEmpty())
        return QProcess::startDetached(xdgOpen, {text});
    if (const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio")); !gio.isEmpty())
        return QProcess::startDetached(gio, {QStringLiteral("open"), text});
    qWarning("widget host: no program to open %s", qPrintable(text));
    return false;
}

} // namespace ombrin
