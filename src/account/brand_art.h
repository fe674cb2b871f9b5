#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace ombrin {

// The product's pictures, drawn in code: the logo, the sign-in hero and the Google mark. Each is
// painted once per size and kept.
class BrandArt
{
public:
    static QPixmap logo(int side, qreal devicePixelRatio = 1);
    // The sign-in hero, covering the given size.
    static QImage loginHero(const QSize &size, qreal devicePixelRatio = 1);
    static QPixmap googleMark(int side, qreal devicePixelRatio = 1);
};

} // namespace ombrin
