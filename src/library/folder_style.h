#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace ombrin {

// The colour a folder's stored colour name is drawn in: indigo for every name not in the table.
QColor folderColor(const QString &name);

// The folder editor's choices and the symbol a stored folder icon is drawn with.
class FolderStyle
{
public:
    static const QStringList &symbols();
    static const QStringList &colorNames();
    static QString defaultSymbol() { return QStringLiteral("folder.fill"); }
    static QString defaultColor() { return QStringLiteral("indigo"); }
    // Icon names arrive from sync: only names of the symbol table are drawn, others as a folder.
    static QString drawnSymbol(const QString &storedIcon);
};

} // namespace ombrin
