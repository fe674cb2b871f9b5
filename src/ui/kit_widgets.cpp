/*
 * Builds small labels and widgets that paint themselves. The factory functions create their
 * widgets under the given parent, which then owns them. The painted classes work out their shapes
 * from fixed measures or their current size at each paint, and take their colour from a member, a
 * callable or the system colours. A colour setter schedules a repaint only when the colour
 * differs.
 */
#include "ui/kit_widgets.h"

#include "ui/screen.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace ombrin {

QLabel *plainLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Set before the text, so that QLabel doesn't take tags in it for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    Screen::setTextColor(label, color);
    return label;
}

QLabel *symbolLabel(const QString &symbol, qreal points, FontWeight weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(SymbolImage::pixmap(symbol, points, weight, color));
    // A fractional size rounds up: 12.5 points give a label of 13 by 13.
    label->setFixedSize(qCeil(points), qCeil(points));
    return label;
}

QWidget *iconAndText(QLabel *icon, QWidget *text, int spacing, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    layout->addWidget(text, 0, Qt::AlignVCenter);
    return box;
}

Swatch::Swatch(QSize size, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Swatch::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void FilledArea::paintEvent(QPaintEvent *)
{
    // The callable must not be empty: calling an empty std::function throws.
    QPainter(this).fillRect(rect(), m_color());
}

void Swatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    // Half the shorter side: 20 by 6 gives a radius of 3, and a square becomes a circle.
    const qreal r = qMin(width(), height()) / 2.0;
    painter.drawRoundedRect(QRectF(rect()), r, r);
}

// The fixed inset is wrapped in a callable, so painting has a single path for both constructors.
SeparatorLine::SeparatorLine(QWidget *parent, int inset) : SeparatorLine([inset] { return inset; }, parent) {}

SeparatorLine::SeparatorLine(std::function<int()> inset, QWidget *parent) : QWidget(parent), m_inset(std::move(inset))
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SeparatorLine::paintEvent(QPaintEvent *)
{
    const int inset = m_inset();
    QPainter(this).fillRect(QRect(inset, 0, width() - inset, 1), SystemColors::separator());
}

RestingBars::RestingBars(QWidget *parent)
    : QWidget(parent)
{
    // 18 bars of 3 and 17 gaps of 3.5 make 113.5, rounded up to 114; the step of 6.5 in paintEvent
    // is one bar and one gap, so both places must change together.
    setFixedSize(qCeil(18 * 3 + 17 * 3.5), 30);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RestingBars::setAccent(const QColor &accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    update();
}

void RestingBars::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::withOpacity(m_accent, 0.2));
    for (int i = 0; i < 18; ++i)
        painter.drawRoundedRect(QRectF(i * 6.5, (height() - 6) / 2.0, 3, 6), 1.5, 1.5);
}

TintedCapsule::TintedCapsule(const QColor &tint, QWidget *parent)
    : QWidget(parent)
    , m_tint(tint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Keeps the capsule at its size hint, which follows the layout set on it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TintedCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::withOpacity(m_tint, 0.15));
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
}

} // namespace ombrin
