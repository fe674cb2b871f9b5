#include "ui/disc_widgets.h"

#include "ui/app_accent.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QPainter>

namespace ombrin {

CloseDisc::CloseDisc(int side, ColorRole fill, ColorRole glyph, QWidget *parent)
    : QAbstractButton(parent), m_fill(fill), m_glyph(glyph)
{
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(localized("Close"));
    PresentedOverlay::setCloseButton(this);
}

void CloseDisc::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill());
    painter.drawEllipse(QRectF(rect()));
    SymbolImage::paint(painter, QRectF(rect()), QStringLiteral("xmark"), 13, FontWeight::Bold, m_glyph());
}

SendDisc::SendDisc(int side, QWidget *parent) : QAbstractButton(parent)
{
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(localized("Send"));
}

bool SendDisc::event(QEvent *event)
{
    if (event->type() == AppAccent::changeEventType())
        update();
    return QAbstractButton::event(event);
}

void SendDisc::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? AppAccent::of(this) : SystemColors::gray3());
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    // Drawn for a 30-point disc and scaled to this one.
    const qreal scale = width() / 30.0;
    painter.setPen(QPen(Qt::white, 2.6 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = QRectF(rect()).center();
    const QPointF tip(c.x(), c.y() - 7 * scale);
    painter.drawLine(QPointF(c.x(), c.y() + 7 * scale), tip);
    painter.drawLine(QPointF(c.x() - 6 * scale, c.y() - 1 * scale), tip);
    painter.drawLine(QPointF(c.x() + 6 * scale, c.y() - 1 * scale), tip);
}

SymbolDisc::SymbolDisc(int side, const QString &symbol, qreal symbolPoints, const QColor &color, QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_points(symbolPoints), m_color(color)
{
    setFixedSize(side, side);
}

void SymbolDisc::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::withOpacity(m_color, 0.15));
    painter.drawEllipse(QRectF(rect()));
    SymbolImage::paint(painter, QRectF(rect()), m_symbol, m_points, FontWeight::Bold, m_color);
}

} // namespace ombrin
