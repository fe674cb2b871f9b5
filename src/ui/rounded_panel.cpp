/*
 * Paints a rounded card with a soft shadow inside the widget's own rectangle. The shadow settings
 * decide how much margin the widget gives up, the card takes what is left, and painting lays down
 * shadow, fill and border in that order. Blurring is the costly step, so its result is kept as an
 * image: a resize or new shadow settings drop it, and the next paint that needs it builds it
 * again.
 */
#include "ui/rounded_panel.h"

#include <QPainter>
#include <QPainterPath>

namespace ombrin {

namespace {

// Three box blurs of the alpha channel approximate a Gaussian blur.
void blurAlpha(QImage &image, int radius)
{
    if (radius <= 0)
        return;
    const int w = image.width();
    const int h = image.height();
    // Radius 24 gives a box of 8, so each pass averages 17 pixels and three passes spread an edge
    // by 24, the room shadowMargins() keeps for it.
    const int box = qMax(1, radius / 3);
    QList<int> line(qMax(w, h));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            int sum = 0;
            // The first window is centred on pixel 0; positions outside the row repeat its edge
            // pixel.
            for (int x = -box; x <= box; ++x)
                sum += qAlpha(row[qBound(0, x, w - 1)]);
            for (int x = 0; x < w; ++x) {
                // Sliding the window adds the pixel that enters and drops the one that leaves, so
                // the cost per pixel does not grow with the radius. Results wait in line because
                // the sum still needs the unblurred pixels of the row.
                line[x] = sum / (2 * box + 1);
                sum += qAlpha(row[qMin(w - 1, x + box + 1)]) - qAlpha(row[qMax(0, x - box)]);
            }
            for (int x = 0; x < w; ++x)
                row[x] = qRgba(0, 0, 0, line[x]);
        }
        // The same average down each column, taken over the rows just blurred; the two directions
        // together make a square box.
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int y = -box; y <= box; ++y)
                sum += qAlpha(reinterpret_cast<QRgb *>(image.scanLine(qBound(0, y, h - 1)))[x]);
            for (int y = 0; y < h; ++y) {
                line[y] = sum / (2 * box + 1);
                sum += qAlpha(reinterpret_cast<QRgb *>(image.scanLine(qMin(h - 1, y + box + 1)))[x])
                    - qAlpha(reinterpret_cast<QRgb *>(image.scanLine(qMax(0, y - box)))[x]);
            }
            for (int y = 0; y < h; ++y)
                reinterpret_cast<QRgb *>(image.scanLine(y))[x] = qRgba(0, 0, 0, line[y]);
        }
    }
}

} // namespace

RoundedPanel::RoundedPanel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void RoundedPanel::setShadow(const QColor &color, int blurRadius, QPointF offset)
{
    m_shadowColor = color;
    m_shadowBlur = blurRadius;
    m_shadowOffset = offset;
    m_shadow = QImage();
    update();
}

QMargins RoundedPanel::shadowMargins() const
{
    if (m_shadowBlur <= 0)
        return {};
    const int b = m_shadowBlur;
    // The offset widens only the side it points to: blur 20 with offset (0, 4) gives 20 left, top
    // and right, and 24 at the bottom.
    return QMargins(b + qCeil(qMax<qreal>(0, -m_shadowOffset.x())), b + qCeil(qMax<qreal>(0, -m_shadowOffset.y())),
                    b + qCeil(qMax<qreal>(0, m_shadowOffset.x())), b + qCeil(qMax<qreal>(0, m_shadowOffset.y())));
}

QRectF RoundedPanel::cardRect() const { return QRectF(rect().marginsRemoved(shadowMargins())); }

void RoundedPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_shadow = QImage();
}

void RoundedPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    if (m_shadowBlur > 0 && m_shadowColor.alpha() > 0) {
        if (m_shadow.size() != size()) {
            m_shadow = QImage(size(), QImage::Format_ARGB32);
            m_shadow.fill(Qt::transparent);
            {
                // The inner scope ends this painter before blurAlpha() writes to the image's
                // pixels directly.
                QPainter shape(&m_shadow);
                shape.setRenderHint(QPainter::Antialiasing);
                shape.setPen(Qt::NoPen);
                shape.setBrush(Qt::black);
                shape.drawRoundedRect(card.translated(m_shadowOffset), m_radius, m_radius);
            }
            blurAlpha(m_shadow, m_shadowBlur);
            QPainter tint(&m_shadow);
            // SourceIn keeps the colour only where the blurred shape has alpha and multiplies the
            // two, so a half-transparent colour over a half-faded edge comes out at about a
            // quarter.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(m_shadow.rect(), m_shadowColor);
        }
        painter.drawImage(0, 0, m_shadow);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    painter.drawRoundedRect(card, m_radius, m_radius);
    if (m_borderWidth > 0 && m_border.alpha() > 0) {
        // Drawn inside the card's edge.
        const qreal inset = m_borderWidth / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_border, m_borderWidth));
        // A pen is centred on its path, so the path moves in by half the width. With radius 14 and
        // width 2 it runs 1 inside at radius 13, and the stroke's outer edge meets the card's.
        painter.drawRoundedRect(card.adjusted(inset, inset, -inset, -inset), m_radius - inset, m_radius - inset);
    }
}

} // namespace ombrin
