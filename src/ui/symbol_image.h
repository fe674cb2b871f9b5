#pragma once

#include "ui/app_fonts.h"

#include <QColor>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

namespace ombrin {

// A system symbol drawn at a font size and weight, as a symbol set in text would be: the size is
// the symbol's height in points, and heavier weights draw thicker strokes.
class SymbolImage
{
public:
    static QPixmap pixmap(const QString &symbolName, qreal points, FontWeight weight, const QColor &color,
                          qreal devicePixelRatio = 0);
    // Draws the symbol centred in rect at that size.
    static void paint(QPainter &painter, const QRectF &rect, const QString &symbolName, qreal points,
                      FontWeight weight, const QColor &color);
};

} // namespace ombrin
