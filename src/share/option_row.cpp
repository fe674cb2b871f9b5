/*
 * Draws a clickable list row by hand on top of a button base that supplies the click, the pressed
 * state and the title text. The setters and the hover events store state and ask for a repaint;
 * paintEvent then works out the positions from that state and the current size. There are no child
 * widgets, so text that does not fit is elided.
 */
#include "share/option_row.h"

#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QPainter>

namespace ombrin {

OptionRow::OptionRow(QString symbol, QString title, QString subtitle, bool chevron, QWidget *parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_subtitle(std::move(subtitle)), m_chevron(chevron)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void OptionRow::setTrailingSymbol(const QString &symbol, const QColor &color)
{
    m_trailing = symbol;
    m_trailingColor = color;
    // The chevron goes for good, even when the name is empty, so the two trailing marks are never
    // drawn together.
    m_chevron = false;
    update();
}

QSize OptionRow::sizeHint() const { return QSize(320, m_subtitle.isEmpty() ? 44 : 54); }

void OptionRow::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void OptionRow::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void OptionRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_hover || isDown())
        p.fillRect(rect(), SystemColors::withOpacity(SystemColors::gray(), isDown() ? 0.16 : 0.08));
    const qreal body = AppFonts::metrics(TextStyle::Body).points;
    // An invalid colour means none was set; the accent is then looked up at each paint, not
    // stored.
    const QColor symbolColor = m_symbolColor.isValid() ? m_symbolColor : AppAccent::of(this);
    SymbolImage::paint(p, QRectF(16, 0, 28, height()), m_symbol, body, FontWeight::Regular, symbolColor);
    const qreal left = 16 + 28 + 12;
    // Either trailing mark reserves 24 beyond the 16 margin: at width 320 the text runs from 56 to
    // 280, or to 304 without a mark.
    const qreal right = width() - 16 - (m_chevron || !m_trailing.isEmpty() ? 24 : 0);
    const QFont titleFont = AppFonts::system(TextStyle::Body);
    p.setPen(m_titleColor.isValid() ? m_titleColor : SystemColors::label());
    p.setFont(titleFont);
    const QFontMetricsF tm(titleFont);
    if (m_subtitle.isEmpty()) {
        p.drawText(QRectF(left, 0, right - left, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   tm.elidedText(text(), Qt::ElideRight, right - left));
    } else {
        const QFont subFont = AppFonts::system(TextStyle::Caption2);
        const QFontMetricsF sm(subFont);
        // Both lines and the gap of 1 are centred as one block: heights of 20 and 13 in a row 54
        // high give a total of 34 and a top of 10.
        const qreal total = tm.height() + 1 + sm.height();
        const qreal top = (height() - total) / 2;
        p.drawText(QRectF(left, top, right - left, tm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   tm.elidedText(text(), Qt::ElideRight, right - left));
        p.setFont(subFont);
        p.setPen(SystemColors::secondaryLabel());
        p.drawText(QRectF(left, top + tm.height() + 1, right - left, sm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   sm.elidedText(m_subtitle, Qt::ElideRight, right - left));
    }
    if (!m_trailing.isEmpty())
        SymbolImage::paint(p, QRectF(width() - 16 - 18, 0, 18, height()), m_trailing, body, FontWeight::Semibold, m_trailingColor);
    if (m_chevron)
        SymbolImage::paint(p, QRectF(width() - 16 - 14, 0, 14, height()), QStringLiteral("chevron.right"),
                           AppFonts::metrics(TextStyle::Caption2).points, FontWeight::Regular, SystemColors::gray3());
}

} // namespace ombrin
