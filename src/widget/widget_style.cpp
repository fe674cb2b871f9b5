#include "widget/widget_style.h"

#include "widget/widget_kit.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>
#include <limits>

namespace ombrin {

namespace widgetstyle {

int pixelSize(TextStyle style)
{
    switch (style) {
    case TextStyle::title: return 28;
    case TextStyle::title2: return 22;
    case TextStyle::title3: return 20;
    case TextStyle::callout: return 16;
    case TextStyle::caption: return 12;
    case TextStyle::caption2: return 11;
    }
    return 12;
}

QFont font(TextStyle style, bool bold)
{
    QFont f;
    f.setPixelSize(pixelSize(style));
    f.setBold(bold);
    return f;
}

// Looked up in the program's translations the host put in force for the language chosen in the
// program; the English id itself where there is none.
QString localized(const char *key) { return qtTrId(key); }

QString localized(const char *key, qint64 count)
{
    if (count >= 0 && count <= std::numeric_limits<int>::max())
        return qtTrId(key, int(count));
    // Qt counts in int only: the form is the one of a count in the millions with the same last digits
    // (the digits plural rules look at), and that count's number is replaced with this one's.
    const int stand = 1000000 + int(std::abs(count % 1000000));
    QString text = qtTrId(key, stand);
    text.replace(QLocale().toString(stand), QLocale().toString(count));
    text.replace(QString::number(stand), QString::number(count));
    return text;
}

void paintContainerGradient(QPainter &painter, const QRectF &rect, qreal endOpacity)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0.0, brandTeal(1.0));
    gradient.setColorAt(1.0, brandTeal(endOpacity));
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(rect, widgetkit::containerCornerRadius, widgetkit::containerCornerRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, gradient);
}

} // namespace widgetstyle

using widgetstyle::TextStyle;

WidgetText::WidgetText(const QString &text, TextStyle style, bool bold, const QColor &colour, QWidget *parent)
    : QLabel(parent), m_colour(colour)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(widgetstyle::font(style, bold));
}

void WidgetText::setExtraLineSpacing(int pixels)
{
    m_extraLineSpacing = pixels;
    updateGeometry();
}

void WidgetText::setOneLine(bool oneLine)
{
    m_oneLine = oneLine;
    setSizePolicy(oneLine ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
}

QStringList WidgetText::lines() const
{
    return m_oneLine ? QStringList{QString(text()).replace(QLatin1Char('\n'), QLatin1Char(' '))}
                     : text().split(QLatin1Char('\n'));
}

QSize WidgetText::sizeHint() const
{
    const QFontMetrics fm(font());
    int width = 0;
    const QStringList all = lines();
    for (const QString &line : all)
        width = std::max(width, fm.horizontalAdvance(line));
    const int height = fm.height() * int(all.size()) + (fm.leading() + m_extraLineSpacing) * int(all.size() - 1);
    return {width + 1, height};
}

QSize WidgetText::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    return m_oneLine ? QSize(0, hint.height()) : hint;
}

void WidgetText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(m_colour);
    const QFontMetrics fm(font());
    int y = fm.ascent();
    for (const QString &line : lines()) {
        const QString shown = m_oneLine ? fm.elidedText(line, Qt::ElideRight, width()) : line;
        p.drawText(0, y, shown);
        y += fm.height() + fm.leading() + m_extraLineSpacing;
    }
}

SymbolImage::SymbolImage(const QString &name, TextStyle style, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_name(name), m_style(style), m_colour(colour)
{
    setFixedSize(sizeHint());
}

QSize SymbolImage::sizeHint() const
{
    const int side = qRound(widgetstyle::pixelSize(m_style) * 1.2);
    return {side, side};
}

namespace {

// The glyphs in a 100 x 100 square (boolean operations flatten curves, so they need room); holes are
// cut out so that the background shows through, as in the filled symbols they stand for.
QPainterPath glyph(const QString &name)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (name == QLatin1String("mic.fill")) {
        path.addRoundedRect(QRectF(34, 4, 32, 58), 16, 16);
        QPainterPath stand;
        stand.moveTo(22, 44);
        stand.arcTo(QRectF(22, 16, 56, 56), 180, 180);
        stand.moveTo(50, 72);
        stand.lineTo(50, 88);
        stand.moveTo(34, 90);
        stand.lineTo(66, 90);
        QPainterPathStroker stroker;
        stroker.setWidth(7.5);
        stroker.setCapStyle(Qt::RoundCap);
        path = path.united(stroker.createStroke(stand));
    } else if (name == QLatin1String("waveform.circle.fill")) {
        path.addEllipse(QRectF(0, 0, 100, 100));
        const double heights[] = {16, 34, 50, 28, 14};
        QPainterPath bars;
        for (int i = 0; i < 5; ++i)
            bars.addRoundedRect(QRectF(27 + 10 * i, 50 - heights[i] / 2, 6, heights[i]), 3, 3);
        path = path.subtracted(bars);
    } else if (name == QLatin1String("doc.text.fill")) {
        path.addRoundedRect(QRectF(18, 4, 64, 92), 10, 10);
        QPainterPath lines;
        for (double y : {30.0, 46.0, 62.0})
            lines.addRoundedRect(QRectF(32, y, y > 60 ? 22 : 36, 7), 3.5, 3.5);
        path = path.subtracted(lines);
    }
    return path;
}

} // namespace

void SymbolImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    p.translate((width() - side) / 2, (height() - side) / 2);
    p.scale(side / 100.0, side / 100.0);
    p.fillPath(glyph(m_name), m_colour);
}

} // namespace ombrin
