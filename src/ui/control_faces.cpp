#include "ui/opaque_paint.h"
#include "ui/control_faces.h"

#include "ui/app_fonts.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/frame_ticker.h"
#include "ui/language_manager.h"
#include "platform/clock.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ombrin {

namespace {

// A soft round shadow under a circle, blurred once per colour.
void drawCircleShadow(QPainter &painter, const QRectF &circle, const QColor &color, qreal radius, QPointF offset)
{
    const int steps = 8;
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = steps; i >= 1; --i) {
        const qreal grow = radius * i / steps;
        QColor c = color;
        c.setAlphaF(color.alphaF() / steps * 0.9);
        painter.setBrush(c);
        painter.drawEllipse(circle.translated(offset).adjusted(-grow / 2, -grow / 2, grow / 2, grow / 2));
    }
    painter.restore();
}

} // namespace

ControlFaceButton::ControlFaceButton(const QString &symbolName, const QColor &color, QWidget *parent)
    : ControlFaceButton(symbolName, color, defaultSide, 18, FontWeight::Semibold, parent)
{
}

ControlFaceButton::ControlFaceButton(const QString &symbolName, const QColor &color, int side, qreal symbolPoints,
                                     FontWeight weight, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbolName)
    , m_color(color)
    , m_side(side)
    , m_points(symbolPoints)
    , m_weight(weight)
{
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
}

void ControlFaceButton::setSymbol(const QString &symbolName, const QColor &color)
{
    if (symbolName == m_symbol && color == m_color)
        return;
    m_symbol = symbolName;
    m_color = color;
    update();
}

void ControlFaceButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::secondaryBackground());
    painter.drawEllipse(QRectF(0, 0, m_side, m_side));
    // A control that cannot act now shows a faded symbol.
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    else if (isDown())
        painter.setOpacity(0.6);
    SymbolImage::paint(painter, QRectF(0, 0, m_side, m_side), m_symbol, m_points, m_weight, m_color);
}

RecordButton::RecordButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize RecordButton::sizeHint() const
{
    // Room for the microphone face's shadow below and around the circle.
    return QSize(circle + 24, circle + 24);
}

void RecordButton::setFace(Face face)
{
    if (face == m_face)
        return;
    m_face = face;
    update();
}

void RecordButton::setAccent(const QColor &accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    update();
}

void RecordButton::setPulsing(bool pulsing)
{
    if (pulsing == m_pulsing)
        return;
    m_pulsing = pulsing;
    m_pulseStartMs = Clock::shared().monotonicMs();
    updateTimer();
    update();
}

bool RecordButton::isPulsing() const { return FrameTicker::shared().isSubscribed(this); }

qreal RecordButton::squareScale() const
{
    if (!m_pulsing || m_face != Face::Stop)
        return 1.0;
    // Ease in and out to 1.12 and back, for ever.
    const double legs = double(Clock::shared().monotonicMs() - m_pulseStartMs) / pulsePeriodMs;
    double t = legs - std::floor(legs);
    if (int(std::floor(legs)) % 2 == 1)
        t = 1 - t;
    const double eased = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    return 1.0 + 0.12 * eased;
}

void RecordButton::updateTimer()
{
    const bool run = m_pulsing && isVisible();
    if (!run) {
        FrameTicker::shared().unsubscribe(this);
        return;
    }
    if (isPulsing())
        return;
    // Only the square changes: repaint its box, not the whole face.
    FrameTicker::shared().subscribe(this, [this] {
        const QPointF c = QRectF(rect()).center() - QPointF(0, 4);
        update(QRectF(c.x() - 15, c.y() - 15, 30, 30).toAlignedRect());
    });
}

void RecordButton::showEvent(QShowEvent *event)
{
    QAbstractButton::showEvent(event);
    updateTimer();
}

void RecordButton::hideEvent(QHideEvent *event)
{
    QAbstractButton::hideEvent(event);
    updateTimer();
}

void RecordButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF c = QRectF(rect()).center() - QPointF(0, 4);
    const QRectF circleRect(c.x() - circle / 2.0, c.y() - circle / 2.0, circle, circle);
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    else if (isDown())
        painter.setOpacity(0.8);
    if (m_face == Face::Microphone) {
        drawCircleShadow(painter, circleRect, SystemColors::withOpacity(m_accent, 0.35), 12, QPointF(0, 5));
        painter.setBrush(m_accent);
        painter.drawEllipse(circleRect);
        SymbolImage::paint(painter, circleRect, QStringLiteral("mic.fill"), 22, FontWeight::Semibold, Qt::white);
        return;
    }
    const QColor red = SystemColors::red();
    painter.setBrush(SystemColors::withOpacity(red, 0.12));
    painter.drawEllipse(circleRect);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(SystemColors::withOpacity(red, 0.3), 1.5));
    painter.drawEllipse(circleRect.adjusted(0.75, 0.75, -0.75, -0.75));
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    const qreal square = 24 * squareScale();
    painter.drawRoundedRect(QRectF(c.x() - square / 2, c.y() - square / 2, square, square), 7 * squareScale(),
                            7 * squareScale());
}

DoneCapsuleButton::DoneCapsuleButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setText(localized("Done"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(44);
}

void DoneCapsuleButton::setAccent(const QColor &accent)
{
    m_accent = accent;
    update();
}

QColor DoneCapsuleButton::fillColor() const { return isEnabled() ? m_accent : SystemColors::gray5(); }

QColor DoneCapsuleButton::inkColor() const
{
    // White on the pale disabled fill would not read ("Saving…"): the secondary text colour does.
    return isEnabled() ? QColor(Qt::white) : SystemColors::secondaryLabel();
}

void DoneCapsuleButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

QSize DoneCapsuleButton::sizeHint() const
{
    const qreal label = QFontMetricsF(AppFonts::jakarta(15, FontWeight::Bold)).horizontalAdvance(text());
    return QSize(qCeil(18 + 12 + 6 + label + 18), 44);
}

void DoneCapsuleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColor());
    const QRectF r(rect());
    painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    if (isDown())
        painter.setOpacity(0.75);
    const QFont font = AppFonts::jakarta(15, FontWeight::Bold);
    const qreal label = QFontMetricsF(font).horizontalAdvance(text());
    const qreal content = 12 + 6 + label;
    qreal x = (r.width() - content) / 2;
    const QColor ink = inkColor();
    SymbolImage::paint(painter, QRectF(x, 0, 12, r.height()), QStringLiteral("checkmark"), 12, FontWeight::Bold, ink);
    x += 12 + 6;
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(x, 0, label + 2, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace ombrin
