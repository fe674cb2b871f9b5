/*
 * Draws one line of text by hand so that every digit takes up a cell as wide as the widest digit,
 * while other characters keep their natural width. Measuring and painting both rest on the same
 * digit width, so the size reported to the layout matches what paintEvent draws. Setters store the
 * new value and schedule a repaint, and those that can alter the width also tell the layout.
 */
#include "app/mono_digit_label.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ombrin {

namespace {

qreal digitWidth(const QFontMetricsF &metrics)
{
    qreal widest = 0;
    for (char c = '0'; c <= '9'; ++c)
        widest = qMax(widest, metrics.horizontalAdvance(QLatin1Char(c)));
    return widest;
}

} // namespace

MonoDigitLabel::MonoDigitLabel(QWidget *parent)
    : QWidget(parent)
    , m_font(font())
    , m_color(palette().color(QPalette::WindowText))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MonoDigitLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    // Changing "1:24" to "1:25" keeps the width, so the layout is left alone; "9:59" to "10:00"
    // adds a digit cell and needs a new size hint. The old width must be measured before m_text is
    // replaced.
    const bool widthChanged = textWidth(m_font, text) != textWidth(m_font, m_text);
    m_text = text;
    if (widthChanged)
        updateGeometry();
    update();
}

void MonoDigitLabel::setTextFont(const QFont &font)
{
    m_font = font;
    updateGeometry();
    update();
}

void MonoDigitLabel::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

qreal MonoDigitLabel::textWidth(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    const qreal digit = digitWidth(metrics);
    qreal width = 0;
    for (const QChar c : text)
        width += c.isDigit() ? digit : metrics.horizontalAdvance(c);
    return width;
}

QSize MonoDigitLabel::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    // Fractional widths are rounded up and given one spare pixel, so 41.2 becomes 43.
    return QSize(qCeil(textWidth(m_font, m_text)) + 1, qCeil(metrics.height()));
}

void MonoDigitLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    painter.setPen(m_color);
    const QFontMetricsF metrics(m_font);
    const qreal digit = digitWidth(metrics);
    const qreal total = textWidth(m_font, m_text);
    // With a width of 100 and a text of 60, right alignment starts at 40, centring at 20 and
    // anything else at 0.
    qreal x = 0;
    if (m_alignment & Qt::AlignRight)
        x = width() - total;
    else if (m_alignment & Qt::AlignHCenter)
        x = (width() - total) / 2;
    // drawText takes a baseline, not a top edge: in a height of 20, metrics of height 16 and
    // ascent 12 give 2 + 12 = 14.
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    for (const QChar c : m_text) {
        if (c.isDigit()) {
            const qreal w = metrics.horizontalAdvance(c);
            // A narrow digit is centred in its cell: 5 wide in a cell of 8 moves it right by 1.5,
            // yet x still advances by the full 8.
            painter.drawText(QPointF(x + (digit - w) / 2, baseline), QString(c));
            x += digit;
        } else {
            painter.drawText(QPointF(x, baseline), QString(c));
            x += metrics.horizontalAdvance(c);
        }
    }
}

} // namespace ombrin
