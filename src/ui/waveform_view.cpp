/*
 * Draws a centred row of bars that ease to new heights when the level changes. setLevel gives each
 * bar a start and a target factor and sets one start time for the whole row. The height at any
 * moment is worked out from the clock through progress and factorNow, so no state advances from
 * frame to frame. The frame ticker only prompts repaints.
 */
#include "ui/opaque_paint.h"
#include "ui/waveform_view.h"

#include "ui/frame_ticker.h"
#include "platform/clock.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>

namespace ombrin {

namespace {

double easeInOut(double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }

} // namespace

WaveformView::WaveformView(float level, const QColor &accentColor, int barCount, QWidget *parent)
    : QWidget(parent)
    , m_level(level)
    , m_accent(accentColor)
    , m_bars(qMax(0, barCount))
    , m_random([] { return 0.7f + 0.6f * float(QRandomGenerator::global()->generateDouble()); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

float WaveformView::targetFactor(float level, int index, int totalBars, float randomFactor)
{
    const float half = float(totalBars) * 0.5f;
    // With 10 bars half is 5: bar 0 weighs 0.4, bar 5 weighs 1 and bar 9 weighs 0.52. The test
    // keeps a total of 0 from dividing by zero.
    const float weight = half > 0 ? 1.0f - std::fabs(float(index) - half) / half * 0.6f : 1.0f;
    return level * weight * randomFactor;
}

void WaveformView::setLevel(float level)
{
    if (level == m_level)
        return;
    m_level = level;
    const int n = m_bars.size();
    for (int i = 0; i < n; ++i) {
        Bar &bar = m_bars[i];
        // Read before the target and the start time change, since factorNow depends on both; a
        // level that arrives in mid-animation then carries on from the height on screen instead of
        // jumping.
        bar.from = factorNow(bar);
        bar.to = targetFactor(level, i, n, m_random());
    }
    m_animationStartMs = Clock::shared().monotonicMs();
    // A hidden widget needs no ticks: its heights follow the clock, so the next paint finds them
    // where they should be.
    if (isVisible() && n > 0) {
        FrameTicker::shared().subscribe(this, [this] {
            if (progress() >= 1.0)
                FrameTicker::shared().unsubscribe(this);
            update();
        });
    }
    update();
}

void WaveformView::setAccentColor(const QColor &color)
{
    if (color == m_accent)
        return;
    m_accent = color;
    update();
}

void WaveformView::setOpaqueBackground(const QColor &background)
{
    setPaintsOpaque(this, background);
}

double WaveformView::progress() const
{
    // Stays at 1 after 100 ms, which holds the bars at their targets. Before the first setLevel
    // the start time is 0, but from and to are equal then, so the value makes no difference.
    return qMin(1.0, double(Clock::shared().monotonicMs() - m_animationStartMs) / animationMs);
}

float WaveformView::factorNow(const Bar &bar) const
{
    return bar.from + (bar.to - bar.from) * float(easeInOut(progress()));
}

qreal WaveformView::barHeight(int index) const { return heightFor(factorNow(m_bars.at(index))); }

bool WaveformView::isAnimating() const { return FrameTicker::shared().isSubscribed(this); }

QSize WaveformView::sizeHint() const
{
    const int n = m_bars.size();
    // 20 bars ask for 20 × 4 + 19 × 3 = 137 across; qMax keeps an empty row from counting a gap of
    // -1.
    return QSize(qCeil(n * barWidth + qMax(0, n - 1) * barSpacing), 70);
}

void WaveformView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    FrameTicker::shared().unsubscribe(this);
}

void WaveformView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    fillOpaqueBackground(painter, this);
    const int n = m_bars.size();
    if (n == 0)
        return;
    const qreal rowWidth = n * barWidth + (n - 1) * barSpacing;
    // Negative when the row is wider than the widget, which then cuts it equally at both sides.
    qreal x = (width() - rowWidth) / 2;
    const qreal middle = height() / 2.0;
    // The accent's gradient: a lighter top easing into the accent. Bars taller than the widget
    // are cut at its edges, as the unclamped heights allow.
    m_sprite.prepare(barWidth, 2, qCeil(heightScale * 1.3) + 1, m_accent.lighter(118), m_accent, devicePixelRatioF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < n; ++i) {
        const qreal h = barHeight(i);
        m_sprite.draw(painter, QRectF(x, middle - h / 2, barWidth, h));
        x += barWidth + barSpacing;
    }
}

} // namespace ombrin
