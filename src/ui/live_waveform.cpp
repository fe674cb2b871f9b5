/*
 * Draws a row of bars whose heights follow from the bar index and the elapsed time alone, so no
 * bar keeps a state of its own. The first show sets the phase and its start time; later shows only
 * subscribe to the frame ticker again, so the motion picks up where the clock has got to. Each
 * tick asks for a repaint, and paintEvent works out every height anew.
 */
#include "ui/opaque_paint.h"
#include "ui/live_waveform.h"

#include "ui/frame_ticker.h"
#include "platform/clock.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ombrin {

namespace {

// Its speed is zero at both ends, so a bar slows down before it turns round.
double easeInOut(double t)
{
    // The usual cubic ease-in-out.
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

} // namespace

LiveWaveform::LiveWaveform(const QColor &accent, int barCount, qreal maxHeight, QWidget *parent)
    : QWidget(parent)
    , m_accent(accent)
    , m_barCount(qMax(0, barCount))
    , m_maxHeight(maxHeight)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

// Spreads neighbours apart without random numbers: bars 0, 1 and 2 get 0, 14/23 and 5/23. The
// values stay below 1 and repeat after 23 bars.
double LiveWaveform::seed(int index) { return double((37 * index) % 23) / 23.0; }

qreal LiveWaveform::opacity(int index) { return index % 2 == 0 ? 1.0 : 0.45; }

// Bar 0, with seed 0, swings down from 0.45 to 0.35, while bar 1 rises from about 0.27 to 0.75.
double LiveWaveform::factorWhenPhase(int index, bool phase)
{
    const double s = seed(index);
    return phase ? 0.35 + 0.65 * s : 0.15 + 0.3 * (1 - s);
}

double LiveWaveform::durationSeconds(int index) { return 0.6 + 0.5 * seed(index); }

double LiveWaveform::delaySeconds(int index) { return 0.4 * seed(index); }

double LiveWaveform::factorAt(int index, double seconds)
{
    const double from = factorWhenPhase(index, false);
    const double to = factorWhenPhase(index, true);
    const double t = seconds - delaySeconds(index);
    if (t <= 0)
        return from;
    // Repeats for ever with reversal: even legs go to the phase height, odd legs come back.
    const double legs = t / durationSeconds(index);
    // Bar 0 has no delay and legs of 0.6 s: at 0.75 s it is 1.25 legs in, so its progress of 0.25
    // is reversed to 0.75.
    const double leg = std::floor(legs);
    double progress = legs - leg;
    if (std::fmod(leg, 2.0) != 0.0)
        progress = 1.0 - progress;
    return from + (to - from) * easeInOut(progress);
}

void LiveWaveform::setAccent(const QColor &accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    update();
}

void LiveWaveform::setOpaqueBackground(const QColor &background)
{
    setPaintsOpaque(this, background);
}

bool LiveWaveform::isAnimating() const { return FrameTicker::shared().isSubscribed(this); }

double LiveWaveform::elapsedSeconds() const
{
    return (Clock::shared().monotonicMs() - m_phaseStartMs) / 1000.0;
}

qreal LiveWaveform::barHeight(int index) const
{
    const double factor = m_phase ? factorAt(index, elapsedSeconds()) : factorWhenPhase(index, false);
    return m_maxHeight * factor;
}

QSize LiveWaveform::sizeHint() const
{
    // Five bars take 17.5 plus 12 for the gaps, 29.5 in all, rounded up to 30; qMax keeps the gap
    // count from going negative without bars.
    const qreal width = m_barCount * barWidth + qMax(0, m_barCount - 1) * barSpacing;
    return QSize(qCeil(width), qCeil(m_maxHeight));
}

void LiveWaveform::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Comes before the early return, so a row without bars takes this step too.
    fillOpaqueBackground(painter, this);
    if (m_barCount == 0)
        return;
    const qreal dpr = devicePixelRatioF();
    QColor faint = m_accent;
    faint.setAlphaF(m_accent.alphaF() * opacity(1));
    // Prepared at each paint, so a new accent or pixel ratio is picked up.
    m_solid.prepare(barWidth, barWidth / 2, qCeil(m_maxHeight), m_accent, m_accent, dpr);
    m_faint.prepare(barWidth, barWidth / 2, qCeil(m_maxHeight), faint, faint, dpr);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal rowWidth = m_barCount * barWidth + (m_barCount - 1) * barSpacing;
    qreal x = (width() - rowWidth) / 2;
    const qreal middle = height() / 2.0;
    for (int i = 0; i < m_barCount; ++i) {
        const qreal h = barHeight(i);
        (i % 2 == 0 ? m_solid : m_faint).draw(painter, QRectF(x, middle - h / 2, barWidth, h));
        x += barWidth + barSpacing;
    }
}

void LiveWaveform::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_phase) {
        m_phase = true;
        m_phaseStartMs = Clock::shared().monotonicMs();
    }
    if (m_barCount > 0)
        FrameTicker::shared().subscribe(this, [this] { update(); });
}

void LiveWaveform::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    FrameTicker::shared().unsubscribe(this);
}

} // namespace ombrin
