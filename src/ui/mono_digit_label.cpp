/*
 * Draws one line of text in equal-width digit cells and, when the number in it grows, slides the
 * changed characters upwards for a short time. setText keeps the old text beside the new one and
 * starts a timer taken from the shared clock; each tick asks for a repaint, and painting works out
 * its frame from the elapsed time, so late ticks do not lengthen the roll. The size hint and the
 * drawing share one digit width and must keep doing so, or the text would no longer fit its place.
 */
#include "ui/opaque_paint.h"
#include "ui/mono_digit_label.h"

#include "platform/clock.h"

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

// The number a text shows, ignoring signs such as "%" and ":".
double figure(const QString &text)
{
    // Digits and points are joined, so "9:59" reads as 959 and "10:00" as 1000, which keeps a
    // running time in order. Text without digits counts as 0.
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('.'))
            digits.append(c);
    }
    return digits.toDouble();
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
    // Both comparisons need the old text, so they come before m_text is replaced. "41%" to "42%"
    // keeps the width and leaves the layout alone.
    const bool widthChanged = textWidth(m_font, text) != textWidth(m_font, m_text);
    const bool grows = m_rollsUpward && !m_text.isEmpty() && isVisible() && figure(text) > figure(m_text);
    m_previous = m_text;
    m_text = text;
    if (grows) {
        if (!m_rollTimer) {
            m_rollTimer = Clock::shared().createTimer(this);
            connect(m_rollTimer, &ClockTimer::timeout, this, [this] {
                // Stopping comes before the repaint: a stopped timer counts as progress 1.0, so
                // the last frame draws the settled text.
                if (rollProgress() >= 1.0)
                    m_rollTimer->stop();
                update();
            });
        }
        // Another growth during a roll starts the time over, with the text just replaced as the
        // one that leaves.
        m_rollStartMs = Clock::shared().monotonicMs();
        m_rollTimer->start(std::chrono::milliseconds(16));
    } else if (m_rollTimer) {
        // A number that shrinks or stays equal ends a running roll, and the new text shows at
        // once.
        m_rollTimer->stop();
    }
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

void MonoDigitLabel::setOpaqueBackground(const QColor &background)
{
    setPaintsOpaque(this, background);
}

qreal MonoDigitLabel::textWidth(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    const qreal digit = digitWidth(metrics);
    // With digit cells of 8 and a colon of 3, "12:05" measures 4 * 8 + 3 = 35.
    qreal width = 0;
    for (const QChar c : text)
        width += c.isDigit() ? digit : metrics.horizontalAdvance(c);
    return width;
}

void MonoDigitLabel::drawText(QPainter &painter, const QPointF &baseline, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    const qreal digit = digitWidth(metrics);
    bool even = true;
    for (char c = '0'; c <= '9' && even; ++c)
        even = metrics.horizontalAdvance(QLatin1Char(c)) == digit;
    // A font whose digits already share one width draws the text whole.
    if (even) {
        painter.drawText(baseline, text);
        return;
    }
    qreal x = baseline.x();
    for (const QChar c : text) {
        const qreal w = metrics.horizontalAdvance(c);
        // A digit 6 wide in a cell of 8 starts 1 to the right, so it sits centred.
        const qreal cell = c.isDigit() ? digit : w;
        painter.drawText(QPointF(x + (cell - w) / 2, baseline.y()), QString(c));
        x += cell;
    }
}

QSize MonoDigitLabel::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    return QSize(qCeil(textWidth(m_font, m_text)) + 1, qCeil(metrics.height()));
}

bool MonoDigitLabel::isRolling() const { return m_rollTimer && m_rollTimer->isActive(); }

qreal MonoDigitLabel::rollProgress() const
{
    if (!isRolling())
        return 1.0;
    return qMin(1.0, (Clock::shared().monotonicMs() - m_rollStartMs) / double(rollDurationMs));
}

void MonoDigitLabel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // m_text already holds the new text, so the label shows it settled when it reappears.
    if (m_rollTimer)
        m_rollTimer->stop();
}

void MonoDigitLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    fillOpaqueBackground(painter, this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    painter.setPen(m_color);
    const qreal progress = rollProgress();
    if (progress >= 1.0) {
        drawLine(painter, m_text, 0, nullptr, true);
        return;
    }
    // Characters that changed leave upwards and the new ones come up from below, fading.
    const qreal travel = height() * 0.6;
    // Fast at first, then slowing: at half the time eased is 0.75. With a height of 20 the travel
    // is 12, so the old characters are then 9 up at opacity 0.25 and the new ones 3 below their
    // place at 0.75.
    const qreal eased = 1 - (1 - progress) * (1 - progress);
    drawLine(painter, m_text, 0, &m_previous, false);
    painter.setOpacity(1 - eased);
    drawLine(painter, m_previous, -travel * eased, &m_text, true);
    painter.setOpacity(eased);
    drawLine(painter, m_text, travel * (1 - eased), &m_previous, true);
}

void MonoDigitLabel::drawLine(QPainter &painter, const QString &text, qreal dy, const QString *other, bool drawDifferent)
{
    const QFontMetricsF metrics(m_font);
    const qreal digit = digitWidth(metrics);
    const qreal total = textWidth(m_font, text);
    qreal x = 0;
    if (m_alignment & Qt::AlignRight)
        x = width() - total;
    else if (m_alignment & Qt::AlignHCenter)
        x = (width() - total) / 2;
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent() + dy;
    // Texts of different length are compared from their right ends (the figures grow leftwards).
    const int shift = other ? other->size() - text.size() : 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        bool same = false;
        if (other) {
            const int j = i + shift;
            same = other->size() == text.size() && j >= 0 && j < other->size() && other->at(j) == c;
        }
        // From "41%" to "42%" the still pass draws "4" and "%", and the moving passes draw only
        // "1" and "2".
        const bool draw = !other || (drawDifferent ? !same : same);
        if (!draw) {
            // Skipped characters still take their width, so the passes line up.
            x += c.isDigit() ? digit : metrics.horizontalAdvance(c);
            continue;
        }
        if (c.isDigit()) {
            const qreal w = metrics.horizontalAdvance(c);
            painter.drawText(QPointF(x + (digit - w) / 2, baseline), QString(c));
            x += digit;
        } else {
            painter.drawText(QPointF(x, baseline), QString(c));
            x += metrics.horizontalAdvance(c);
        }
    }
}

} // namespace ombrin
