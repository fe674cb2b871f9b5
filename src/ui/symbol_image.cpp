#include "ui/symbol_image.h"

#include "platform/symbols.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QThread>

#include <memory>
#include <optional>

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

// Reading and parsing a symbol's SVG costs far more than drawing it, and screens draw the same few
// symbols on every paint: each (symbol, weight, colour) is parsed once, each finished pixmap drawn once.
// The cache lives as long as the application, so nothing of it outlives the font and paint systems.
class SymbolCache : public QObject
{
public:
    using QObject::QObject;

    // Only the GUI thread shares the cache; any other thread works on its own copies.
    static SymbolCache *forThisThread()
    {
        static QPointer<SymbolCache> shared;
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread())
            return nullptr;
        if (!shared)
            shared = new SymbolCache(app);
        return shared;
    }

    // The SVG carries the colour without its alpha; the alpha is applied when drawing.
    static QString rendererKey(const QString &symbolName, FontWeight weight, const QColor &color)
    {
        return symbolName + QLatin1Char('\n') + QString::number(int(weight)) + QLatin1Char('\n')
               + QString::number(color.rgb(), 16);
    }

    std::shared_ptr<QSvgRenderer> renderer(const QString &symbolName, FontWeight weight, const QColor &color)
    {
        const QString key = rendererKey(symbolName, weight, color);
        auto found = m_renderers.constFind(key);
        if (found != m_renderers.constEnd())
            return *found;
        if (m_renderers.size() >= limit)
            m_renderers.clear();
        return m_renderers.insert(key, std::make_shared<QSvgRenderer>(weightedSvg(symbolName, weight, color))).value();
    }

    std::optional<QPixmap> pixmap(const QString &key) const
    {
        auto found = m_pixmaps.constFind(key);
        if (found == m_pixmaps.constEnd())
            return std::nullopt;
        return *found;
    }

    void keep(const QString &key, const QPixmap &pixmap)
    {
        if (m_pixmaps.size() >= limit)
            m_pixmaps.clear();
        m_pixmaps.insert(key, pixmap);
    }

private:
    // Symbols times weights times colours in use stay far below this; a theme change that keeps
    // adding colours starts over rather than growing without end.
    static constexpr qsizetype limit = 512;
    QHash<QString, std::shared_ptr<QSvgRenderer>> m_renderers;
    QHash<QString, QPixmap> m_pixmaps;
};

// The shared renderer on the GUI thread, a fresh one elsewhere.
std::shared_ptr<QSvgRenderer> rendererFor(SymbolCache *cache, const QString &symbolName, FontWeight weight,
                                          const QColor &color)
{
    return cache ? cache->renderer(symbolName, weight, color)
                 : std::make_shared<QSvgRenderer>(weightedSvg(symbolName, weight, color));
}

void render(QSvgRenderer &renderer, QPainter &painter, const QRectF &target, const QColor &color)
{
    painter.save();
    painter.setOpacity(painter.opacity() * color.alphaF());
    renderer.render(&painter, target);
    painter.restore();
}

} // namespace

QPixmap SymbolImage::pixmap(const QString &symbolName, qreal points, FontWeight weight, const QColor &color,
                            qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : qMax<qreal>(1.0, qApp->devicePixelRatio());
    const int side = qMax(1, qRound(points * dpr));
    SymbolCache *cache = SymbolCache::forThisThread();
    QString key;
    if (cache) {
        key = SymbolCache::rendererKey(symbolName, weight, color) + QLatin1Char('\n') + QString::number(color.alpha())
              + QLatin1Char('\n') + QString::number(side) + QLatin1Char('\n') + QString::number(dpr);
        if (auto kept = cache->pixmap(key))
            return *kept;
    }
    QPixmap result(side, side);
    result.fill(Qt::transparent);
    const std::shared_ptr<QSvgRenderer> renderer = rendererFor(cache, symbolName, weight, color);
    if (renderer->isValid()) {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        render(*renderer, painter, QRectF(0, 0, side, side), color);
    }
    result.setDevicePixelRatio(dpr);
    if (cache)
        cache->keep(key, result);
    return result;
}

void SymbolImage::paint(QPainter &painter, const QRectF &rect, const QString &symbolName, qreal points,
                        FontWeight weight, const QColor &color)
{
    const std::shared_ptr<QSvgRenderer> renderer = rendererFor(SymbolCache::forThisThread(), symbolName, weight, color);
    if (!renderer->isValid())
        return;
    const QRectF target(rect.center().x() - points / 2, rect.center().y() - points / 2, points, points);
    render(*renderer, painter, target, color);
}

} // namespace ombrin
