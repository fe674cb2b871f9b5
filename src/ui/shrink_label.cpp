/*
 * Draws a single line of text in its own font while that fits, and in a smaller one when it does
 * not. fittedFont() chooses the size for a width, and both fittedText() and painting cut the text
 * with that font, so they agree. The size hints use the unscaled font, so shrinking does not
 * change the label's height.
 */
#include "ui/shrink_label.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ombrin {

// The font and colour are copied from the widget once; later changes come through setTextFont()
// and setColor().
ShrinkLabel::ShrinkLabel(QWidget *parent)
    : QWidget(parent)
    , m_font(font())
    , m_color(palette().color(QPalette::WindowText))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ShrinkLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void ShrinkLabel::setTextFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    updateGeometry();
    update();
}

void ShrinkLabel::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QFont ShrinkLabel::fittedFont(qreal width) const
{
    const qreal natural = QFontMetricsF(m_font).horizontalAdvance(m_text);
    // Empty text has no width and leaves here, before the division below.
    if (natural <= width || natural <= 0)
        return m_font;
    // Text 200 wide in a width of 170 scales by 0.85, so 17 pixels become 14; in a width of 100
    // the default minimum holds it at 0.8 and the rest is elided.
    const qreal scale = qMax(m_minimumScale, width / natural);
    QFont font = m_font;
    const qreal size = m_font.pixelSize() > 0 ? m_font.pixelSize() : m_font.pointSizeF();
    // Pixel sizes are whole numbers; step down so the text really fits.
    const int scaled = qMax(1, int(size * scale));
    if (m_font.pixelSize() > 0)
        font.setPixelSize(scaled);
    else
        font.setPointSizeF(size * scale);
    return font;
}

QString ShrinkLabel::fittedText(qreal width) const
{
    return QFontMetricsF(fittedFont(width)).elidedText(m_text, Qt::ElideRight, width);
}

QSize ShrinkLabel::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    return QSize(qCeil(metrics.horizontalAdvance(m_text)) + 1, qCeil(metrics.height()));
}

QSize ShrinkLabel::minimumSizeHint() const
{
    return QSize(0, qCeil(QFontMetricsF(m_font).height()));
}

void ShrinkLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = fittedFont(width());
    painter.setFont(font);
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(font).elidedText(m_text, Qt::ElideRight, width()));
}

} // namespace ombrin
