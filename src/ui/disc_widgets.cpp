#include "ui/disc_widgets.h"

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
