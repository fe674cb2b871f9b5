/*
 * Computes how far a motion has come at a given time and applies that to a widget as opacity and
 * position. reveal() notes the start time and subscribes to the shared ticker; frame() then reads
 * the clock, asks the curve for its progress and passes it to apply(), until the settle time hands
 * over to setRevealed(). Progress depends on elapsed time and not on a count of frames, so a
 * skipped frame does not slow the motion.
 */
#include "onboarding/motion.h"

#include "ui/fade_in.h"

#include "platform/clock.h"
#include "ui/frame_ticker.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ombrin {

double MotionCurve::progress(double t) const
{
    t -= delay;
    if (t <= 0)
        return 0;
    switch (kind) {
    case Kind::EaseOut: {
        const double x = std::min(1.0, t / duration);
        return 1 - (1 - x) * (1 - x) * (1 - x);
    }
    case Kind::EaseInOut: {
        const double x = std::min(1.0, t / duration);
        // Two cubic halves that meet at 0.5: x = 0.25 gives 0.0625 and x = 0.75 gives 0.9375.
        return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
    }
    case Kind::Spring:
        break;
    }
    const double omega = 2 * M_PI / response;
    // Damping above 1 is treated as exactly 1. The general form below divides by wd, which would
    // be zero at 1.
    if (damping >= 1)
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    const double wd = omega * std::sqrt(1 - damping * damping);
    return 1 - std::exp(-damping * omega * t) * (std::cos(wd * t) + damping * omega / wd * std::sin(wd * t));
}

double MotionCurve::settleTime() const
{
    if (kind != Kind::Spring)
        return delay + duration;
    // Within a thousandth of rest.
    const double omega = 2 * M_PI / response;
    // The envelope exp(-damping * omega * t) reaches 1/1000 at ln(1000) / (damping * omega), and
    // one response is added as margin. Response 0.5 with damping 0.7 gives 0.79 + 0.5, about 1.29
    // s after the delay. The floor of 0.05 keeps the quotient finite.
    return delay + std::log(1000.0) / (std::max(0.05, std::min(1.0, damping)) * omega) + response;
}

RevealSlot::RevealSlot(QWidget *content, QPointF hiddenOffset, QWidget *parent)
    : QWidget(parent), m_content(content), m_hiddenOffset(hiddenOffset)
{
    m_content->setParent(this);
    // The outermost slot fades; the slots inside it only move.
    for (RevealSlot *inner : m_content->findChildren<RevealSlot *>())
        inner->stopFading();
    setSizePolicy(content->sizePolicy());
    apply(0);
}

void RevealSlot::stopFading()
{
    m_fades = false;
    apply(m_amount);
}

QSize RevealSlot::sizeHint() const { return m_content->sizeHint(); }
QSize RevealSlot::minimumSizeHint() const { return m_content->minimumSizeHint(); }
bool RevealSlot::hasHeightForWidth() const { return m_content->hasHeightForWidth(); }
int RevealSlot::heightForWidth(int width) const { return m_content->heightForWidth(width); }

void RevealSlot::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout places the content, so a new size reaches it only through apply().
    apply(m_amount);
}

void RevealSlot::apply(double amount)
{
    m_amount = amount;
    const double shown = std::clamp(amount, 0.0, 1.0);
    // A spring passes 1 while still moving; without the m_moving test the effect would be removed
    // and made again on each swing.
    const bool atRest = !m_moving && shown >= 1.0;
    // Removing the effect deletes it, so the QPointer reads null and the opacity step below is
    // skipped.
    if (atRest || !m_fades) {
        // Painted as it is: no effect left behind to nest with another one.
        if (m_opacity)
            m_content->setGraphicsEffect(nullptr);
    } else if (!m_opacity && !hasGraphicsEffectNearby(m_content)) {
        m_opacity = new QGraphicsOpacityEffect(m_content);
        m_content->setGraphicsEffect(m_opacity);
    }
    if (m_opacity)
        m_opacity->setOpacity(shown);
    // Without its fading, the hidden form is not drawn at all.
    m_content->setVisible(m_opacity || atRest || shown > 0);
    // Uses the unclamped amount so that an overshoot shows: from -24, an amount of 1.1 lands 2
    // points past the place.
    const QPointF offset = m_hiddenOffset * (1 - amount);
    m_content->setGeometry(QRect(QPoint(qRound(offset.x()), qRound(offset.y())), size()));
}

void RevealSlot::setRevealed(bool revealed)
{
    FrameTicker::shared().unsubscribe(this);
    // Cleared before apply(), which would otherwise keep the effect on a widget at rest.
    m_moving = false;
    apply(revealed ? 1 : 0);
}

void RevealSlot::reveal(const MotionCurve &curve)
{
    m_curve = curve;
    m_startMs = Clock::shared().monotonicMs();
    m_moving = true;
    // Subscribed before the first frame(), so that a curve already at rest can unsubscribe again
    // there.
    FrameTicker::shared().subscribe(this, [this] { frame(); });
    frame();
}

void RevealSlot::frame()
{
    const double t = (Clock::shared().monotonicMs() - m_startMs) / 1000.0;
    if (t >= m_curve.settleTime()) {
        setRevealed(true);
        return;
    }
    apply(m_curve.progress(t));
}

} // namespace ombrin
