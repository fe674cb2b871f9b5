/*
 * Draws a capsule-shaped button whose look is held entirely in its own fields. The setters store a
 * value and request a repaint, and those for the font and the picture also ask the layout to
 * measure again. The size hint and the painting both add up picture, spacing and title, so a
 * change to that sum belongs in both.
 */
#include "account/capsule_button.h"

#include "ui/app_fonts.h"
#include "ui/system_colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace ombrin {

namespace {
constexpr int capsuleHeight = 48;
}

CapsuleButton::CapsuleButton(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(capsuleHeight);
    // With a fixed vertical policy the height comes from sizeHint, while the width takes whatever
    // the layout offers.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CapsuleButton::setOutlinedFace(const QPixmap &picture, const QString &title)
{
    // The system colours are read here and stored, so a later change of them shows only after this
    // is called again.
    setFill(SystemColors::background());
    setBorder(SystemColors::separator(), 1);
    setTitleFont(AppFonts::jakarta(16, FontWeight::Semibold));
    setTitleColor(SystemColors::label());
    setPicture(picture);
    setText(title);
}

void CapsuleButton::setFill(const QColor &fill)
{
    m_fill = fill;
    update();
}

void CapsuleButton::setBorder(const QColor &color, qreal width)
{
    m_border = color;
    m_borderWidth = width;
    // The border lies inside the capsule, so its width never affects the layout.
    update();
}

void CapsuleButton::setTitleFont(const QFont &font)
{
    m_font = font;
    updateGeometry();
    update();
}

void CapsuleButton::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void CapsuleButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}

void CapsuleButton::setSpacing(int spacing)
{
    m_spacing = spacing;
    update();
}

void CapsuleButton::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

QSize CapsuleButton::sizeHint() const
{
    // The 40 leaves 20 on each side: a 150 wide title with an 18 wide picture and spacing 10 asks
    // for 218. The height exceeds 48 only when the font is taller than 32.
    const QFontMetrics fm(m_font);
    int w = fm.horizontalAdvance(text()) + 40;
    if (!m_picture.isNull())
        w += int(m_picture.deviceIndependentSize().width()) + m_spacing;
    return {w, std::max(capsuleHeight, fm.height() + 16)};
}

QSize CapsuleButton::minimumSizeHint() const { return {capsuleHeight, capsuleHeight}; }

void CapsuleButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_opacity);
    const QRectF r = QRectF(rect());
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(capsule, m_fill);
    if (m_borderWidth > 0) {
        // Insetting by half the pen width puts the stroke's outer edge on the capsule's edge
        // instead of letting the widget clip it.
        const qreal half = m_borderWidth / 2;
        const QRectF inner = r.adjusted(half, half, -half, -half);
        QPainterPath edge;
        edge.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
        p.setPen(QPen(m_border, m_borderWidth));
        p.drawPath(edge);
    }
    const QFontMetricsF fm(m_font);
    const QSizeF pic = m_picture.isNull() ? QSizeF() : m_picture.deviceIndependentSize();
    const qreal textWidth = fm.horizontalAdvance(text());
    const qreal total = textWidth + (pic.isEmpty() ? 0 : pic.width() + m_spacing);
    // Picture and title are centred as one group. In a 300 wide button, an 18 wide picture,
    // spacing 10 and a 150 wide title total 178, so the picture starts at 61 and the title at 89.
    qreal x = r.center().x() - total / 2;
    if (!pic.isEmpty()) {
        p.drawPixmap(QPointF(x, r.center().y() - pic.height() / 2), m_picture);
        x += pic.width() + m_spacing;
    }
    p.setFont(m_font);
    p.setPen(m_titleColor);
    // The extra unit of width keeps rounding from cutting off the last glyph.
    p.drawText(QRectF(x, r.top(), textWidth + 1, r.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace ombrin
