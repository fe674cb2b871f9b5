/*
 * Paints the logo, the sign-in hero and the Google mark with QPainter. Coordinates are in
 * device-independent units throughout; the pixel ratio enlarges just the backing store, so the
 * same drawing code serves each screen density. The logo and the hero share one waveform painter,
 * and the logo is looked up in a cache before it is painted.
 */
#include "account/brand_art.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace ombrin {

namespace {

const QColor brandBlue(31, 127, 253);
const QColor brandViolet(124, 107, 255);
const QColor brandTeal(15, 181, 166);

QPixmap canvas(int side, qreal dpr)
{
    // The store is sized in real pixels: side 18 at ratio 1.5 gives 27 by 27, yet painters still
    // see 18 units. A new pixmap holds undefined pixels, hence the transparent fill.
    QPixmap pixmap(QSize(side, side) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Rounded bars of a voice waveform across the rectangle.
void paintBars(QPainter &p, const QRectF &r, int bars, const QColor &color, double phase)
{
    const qreal step = r.width() / bars;
    const qreal barWidth = step * 0.55;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 0; i < bars; ++i) {
        // Runs from 0 at the first bar to 1 at the last; the max keeps a single bar from dividing
        // by zero.
        const double t = double(i) / std::max(1, bars - 1);
        const double envelope = std::sin(t * M_PI);
        // The envelope is 0 at both ends and 1 in the middle, and the ripple factor stays within
        // 0.1 to 1, so the level stays within 0.25 to 1. With five bars and phase 0.4, the middle
        // bar gets about 0.46.
        const double level = 0.25 + 0.75 * envelope * (0.55 + 0.45 * std::sin(i * 1.7 + phase));
        // A bar is at least as tall as it is wide, so its rounded ends never overlap.
        const qreal h = std::max(barWidth, r.height() * level);
        const QRectF bar(r.left() + i * step + (step - barWidth) / 2, r.center().y() - h / 2, barWidth, h);
        p.drawRoundedRect(bar, barWidth / 2, barWidth / 2);
    }
}

} // namespace

QPixmap BrandArt::logo(int side, qreal dpr)
{
    static QHash<QPair<int, int>, QPixmap> cache;
    // The ratio is keyed in hundredths, so 1.25 becomes 125 and ratios that agree to that
    // precision share one picture.
    const auto key = qMakePair(side, int(dpr * 100));
    if (const auto it = cache.constFind(key); it != cache.cend())
        return *it;
    QPixmap pixmap = canvas(side, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, side, side);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, brandBlue);
    g.setColorAt(1, brandViolet);
    QPainterPath tile;
    tile.addRoundedRect(r, side * 0.26, side * 0.26);
    p.fillPath(tile, g);
    paintBars(p, r.adjusted(side * 0.2, side * 0.24, -side * 0.2, -side * 0.24), 5, Qt::white, 0.4);
    // Painting ends before the pixmap is shared with the cache; copying it under an active painter
    // would force a deep copy.
    p.end();
    cache.insert(key, pixmap);
    return pixmap;
}

QImage BrandArt::loginHero(const QSize &size, qreal dpr)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient base(r.topLeft(), r.bottomRight());
    base.setColorAt(0, QColor(22, 34, 68));
    base.setColorAt(0.55, QColor(40, 44, 110));
    base.setColorAt(1, QColor(18, 22, 28));
    p.fillRect(r, base);
    const qreal extent = std::max(r.width(), r.height());
    for (const auto &[centre, colour, radius] :
         {std::tuple{QPointF(r.width() * 0.2, r.height() * 0.25), brandBlue, extent * 0.55},
          std::tuple{QPointF(r.width() * 0.85, r.height() * 0.7), brandViolet, extent * 0.5},
          std::tuple{QPointF(r.width() * 0.5, r.height() * 1.05), brandTeal, extent * 0.4}}) {
        // Past its radius the gradient stays transparent, so filling the whole rectangle adds
        // colour near the centre alone.
        QRadialGradient glow(centre, radius);
        QColor inner = colour;
        inner.setAlphaF(0.45);
        glow.setColorAt(0, inner);
        glow.setColorAt(1, Qt::transparent);
        p.fillRect(r, glow);
    }
    QColor bars = Qt::white;
    bars.setAlphaF(0.85);
    // The smaller limit wins, which keeps the band in proportion on tall and wide sizes: 400 by
    // 800 gives min(176, 140) = 140.
    const qreal bandHeight = std::min(r.height() * 0.22, r.width() * 0.35);
    paintBars(p, QRectF(r.width() * 0.12, r.center().y() - bandHeight / 2, r.width() * 0.76, bandHeight), 29, bars, 1.1);
    return image;
}

QPixmap BrandArt::googleMark(int side, qreal dpr)
{
    QPixmap pixmap = canvas(side, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = side * 0.2;
    // The pen straddles its path, so the ring is inset by half the stroke plus half a unit of
    // margin. Side 18 gives a 3.6 stroke, a 2.3 inset and a 13.4 wide ring.
    const QRectF ring = QRectF(0, 0, side, side).adjusted(w / 2 + 0.5, w / 2 + 0.5, -w / 2 - 0.5, -w / 2 - 0.5);
    const struct
    {
        QColor colour;
        int start;
        int span;
    } arcs[] = {{QColor(234, 67, 53), 45, 100}, {QColor(251, 188, 5), 145, 70},
                {QColor(52, 168, 83), 215, 100}, {QColor(66, 133, 244), 315, 45}};
    // Angles run counter-clockwise from three o'clock in sixteenths of a degree. The arcs join at
    // 145, 215 and 315 and end at 360, leaving 0 to 45 open; flat caps keep a colour from spilling
    // over its neighbour.
    for (const auto &a : arcs) {
        p.setPen(QPen(a.colour, w, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(ring, a.start * 16, a.span * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(66, 133, 244));
    p.drawRect(QRectF(side / 2.0, side / 2.0 - w / 2, side / 2.0 - 0.5, w));
    return pixmap;
}

} // namespace ombrin
