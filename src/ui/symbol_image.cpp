#include "ui/symbol_image.h"

#include "platform/symbols.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace ombrin {

namespace {

QByteArray strokeWidth(FontWeight weight)
{
    switch (weight) {
    case FontWeight::UltraLight:
    case FontWeight::Thin: return "1.25";
    case FontWeight::Light: return "1.6";
    case FontWeight::Regular: return "2";
    case FontWeight::Medium: return "2.25";
    case FontWeight::Semibold: return "2.5";
    case FontWeight::Bold: return "2.9";
    case FontWeight::Heavy:
    case FontWeight::Black: return "3.2";
    }
    return "2";
}

QByteArray weightedSvg(const QString &symbolName, FontWeight weight, const QColor &color)
{
    QByteArray svg = Symbols::svg(symbolName, color);
    svg.replace("stroke-width=\"2\"", "stroke-width=\"" + strokeWidth(weight) + "\"");
    return svg;
}

} // namespace

QPixmap SymbolImage::pixmap(const QString &symbolName, qreal points, FontWeight weight, const QColor &color,
                            qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : qMax<qreal>(1.0, qApp->devicePixelRatio());
    const int side = qMax(1, qRound(points * dpr));
    QPixmap result(side, side);
    result.fill(Qt::transparent);
    QSvgRenderer renderer(weightedSvg(symbolName, weight, color));
    if (renderer.isValid()) {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(color.alphaF());
        renderer.render(&painter, QRectF(0, 0, side, side));
    }
    result.setDevicePixelRatio(dpr);
    return result;
}

void SymbolImage::paint(QPainter &painter, const QRectF &rect, const QString &symbolName, qreal points,
                        FontWeight weight, const QColor &color)
{
    QSvgRenderer renderer(weightedSvg(symbolName, weight, color));
    if (!renderer.isValid())
        return;
    const QRectF target(rect.center().x() - points / 2, rect.center().y() - points / 2, points, points);
    painter.save();
    painter.setOpacity(painter.opacity() * color.alphaF());
    renderer.render(&painter, target);
    painter.restore();
}

} // namespace ombrin
