/*
 * Keeps one tall rounded bar as a pixmap and paints shorter bars from its two ends. prepare() must
 * run before draw(), which paints nothing until a pixmap exists, and may be called before every
 * repaint since it redraws only when needed.
 */
#include "ui/capsule_sprite.h"

#include <QLinearGradient>
#include <QPainter>

namespace ombrin {

void CapsuleSprite::prepare(qreal width, qreal radius, int maxHeight, const QColor &top, const QColor &bottom,
                            qreal devicePixelRatio)
{
    maxHeight = qMax(maxHeight, qCeil(width));
    // A lower maximum than the sprite's height still counts as a match, so the sprite is not
    // rebuilt when the height shrinks.
    if (!m_pixmap.isNull() && width == m_width && radius == m_radius && maxHeight <= m_height && top == m_top
        && bottom == m_bottom && devicePixelRatio == m_dpr)
        return;
    m_width = width;
    m_radius = radius;
    m_height = maxHeight;
    m_top = top;
    m_bottom = bottom;
    m_dpr = devicePixelRatio;
    m_pixmap = QPixmap(QSize(qCeil(width * devicePixelRatio), qCeil(maxHeight * devicePixelRatio)));
    m_pixmap.setDevicePixelRatio(devicePixelRatio);
    m_pixmap.fill(Qt::transparent);
    QPainter painter(&m_pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (top == bottom) {
        painter.setBrush(top);
    } else {
        QLinearGradient gradient(0, 0, 0, maxHeight);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter.setBrush(gradient);
    }
    painter.drawRoundedRect(QRectF(0, 0, width, maxHeight), radius, radius);
}

void CapsuleSprite::draw(QPainter &painter, const QRectF &bar) const
{
    if (m_pixmap.isNull())
        return;
    // Clamped so both round ends fit and no more is asked for than the sprite holds: with radius
    // 2, a bar 1 high is drawn 4 high, about the same centre.
    const qreal h = qMin<qreal>(qMax(bar.height(), 2 * m_radius), m_height);
    const qreal half = h / 2;
    const qreal mid = bar.center().y();
    // Source rects are in device pixels of the sprite.
    const qreal d = m_dpr;
    // With a sprite 40 high and a bar of 10, this copies rows 0 to 5 and the next call rows 35 to
    // 40, so each half keeps its cap unstretched.
    painter.drawPixmap(QRectF(bar.x(), mid - half, m_width, half), m_pixmap, QRectF(0, 0, m_width * d, half * d));
    painter.drawPixmap(QRectF(bar.x(), mid, m_width, half), m_pixmap,
                       QRectF(0, (m_height - half) * d, m_width * d, half * d));
}

} // namespace ombrin
