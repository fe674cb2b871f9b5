/*
 * Paints a step's state as a check, a spinning arc or a plain ring, and asks for animation frames
 * only while the arc is needed. Display changes and show or hide events meet in updateSpinning(),
 * which joins or leaves the shared FrameTicker. That subscription is itself the record of whether
 * the icon spins. A tick only requests a repaint; the angle comes from the clock, so late frames
 * do not slow the spin.
 */
#include "ui/opaque_paint.h"
#include "ui/step_icon.h"

#include "ui/app_accent.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/frame_ticker.h"
#include "platform/clock.h"

#include <QPainter>

namespace ombrin {

StepIcon::StepIcon(int side, qreal checkPoints, QWidget *parent)
    : QWidget(parent)
    , m_side(side)
    , m_checkPoints(checkPoints)
    , m_accent(AppAccent::of(parent))
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
}

void StepIcon::setDisplay(StepDisplay display)
{
    if (display == m_display)
        return;
    // Stored first, because updateSpinning() reads it.
    m_display = display;
    updateSpinning();
    update();
}

void StepIcon::setAccent(const QColor &accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    update();
}

void StepIcon::setOpaqueBackground(const QColor &background)
{
    setPaintsOpaque(this, background);
}

bool StepIcon::isSpinning() const { return FrameTicker::shared().isSubscribed(this); }

qreal StepIcon::rotation() const
{
    // The start time stays set after a spin ends, so without this check a stopped icon would
    // report a leftover angle.
    if (!isSpinning())
        return 0;
    const qint64 elapsed = Clock::shared().monotonicMs() - m_spinStartMs;
    // 1125 ms after the start, the remainder is 225 ms, a quarter of the period, which gives 90
    // degrees.
    return 360.0 * double(elapsed % spinPeriodMs) / spinPeriodMs;
}

void StepIcon::updateSpinning()
{
    // isVisible() is also false while a parent is hidden, so an icon on a hidden page does not
    // tick.
    const bool spin = m_display == StepDisplay::InProgress && isVisible();
    // Without this, a repeated call would subscribe again and throw the arc back to the top.
    if (spin == isSpinning())
        return;
    if (!spin) {
        FrameTicker::shared().unsubscribe(this);
        return;
    }
    // The arc starts at the top each time it comes on screen.
    m_spinStartMs = Clock::shared().monotonicMs();
    FrameTicker::shared().subscribe(this, [this] { update(); });
}

void StepIcon::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSpinning();
}

void StepIcon::hideEvent(QHideEvent *event)
{
    // Qt has already cleared the visible state when a widget is hidden, so updateSpinning() sees
    // the new state here.
    QWidget::hideEvent(event);
    updateSpinning();
}

bool StepIcon::event(QEvent *event)
{
    // An accent change replaces a colour given earlier through setAccent().
    if (event->type() == AppAccent::changeEventType())
        setAccent(AppAccent::of(this));
    return QWidget::event(event);
}

void StepIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    fillOpaqueBackground(painter, this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(0, 0, m_side, m_side);
    // A pen is centred on its outline, so the ring is inset by half the line width to keep the
    // stroke inside the frame.
    const QRectF ring = frame.adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    switch (m_display) {
    case StepDisplay::Completed:
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_accent);
        painter.drawEllipse(frame);
        SymbolImage::paint(painter, frame, QStringLiteral("checkmark"), m_checkPoints, FontWeight::Bold, Qt::white);
        break;
    case StepDisplay::InProgress: {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(SystemColors::withOpacity(m_accent, 0.2), lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawEllipse(ring);
        painter.setPen(QPen(m_accent, lineWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt angles run counter-clockwise from three o'clock in 1/16 degree; the arc starts at
        // the top and runs clockwise, turned by the spin.
        const qreal start = 90.0 - rotation();
        // With no rotation the start is 90 × 16 = 1440 and the span is -1612.8, rounded to -1613;
        // the minus sign makes it clockwise.
        painter.drawArc(ring, qRound(start * 16), qRound(-arcFraction * 360 * 16));
        break;
    }
    case StepDisplay::Waiting:
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.2), lineWidth, Qt::SolidLine,
                            Qt::FlatCap));
        painter.drawEllipse(ring);
        break;
    }
}

} // namespace ombrin
