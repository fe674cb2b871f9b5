#pragma once

#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ombrin {

// System symbol names (as the screens name them, "mic.fill") drawn with lucide icons, tinted.
class Symbols
{
public:
    // The lucide icon that stands for a symbol name; a lucide name passes through unchanged.
    static QString lucideName(const QString &symbolName);
    // True when the name is in the symbol table (no file is looked at): names from outside go through it.
    static bool isKnown(const QString &symbolName);
    // True when an icon for the name is compiled in.
    static bool exists(const QString &symbolName);
    // The SVG with currentColor replaced by the colour; empty when unknown.
    static QByteArray svg(const QString &symbolName, const QColor &color);
    static QPixmap pixmap(const QString &symbolName, const QSize &size, const QColor &color, qreal devicePixelRatio = 1.0);
    static QIcon icon(const QString &symbolName, const QColor &color);
};

} // namespace ombrin
