#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace ombrin {

// One rounded bar drawn once at full height and then blitted in two halves at any height, so
// waveforms repainting many times a second do not build antialiased paths for every bar.
class CapsuleSprite
{
public:
    // top == bottom gives a plain colour; otherwise a vertical gradient over the full height.
    void prepare(qreal width, qreal radius, int maxHeight, const QColor &top, const QColor &bottom, qreal devicePixelRatio);
    // Draws a bar of the rect's height (at least the width, so the ends stay round).
    void draw(QPainter &painter, const QRectF &bar) const;

private:
    QPixmap m_pixmap;
    qreal m_width = 0;
    qreal m_radius = 0;
    int m_height = 0;
    QColor m_top;
    QColor m_bottom;
    qreal m_dpr = 0;
};

} // namespace ombrin
