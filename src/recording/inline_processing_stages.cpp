/*
 * Shows the processing steps as rows whose states are set once, and keeps an estimated percentage
 * moving on the active row. Each tick of a single-shot timer refreshes the figure and plans the
 * next tick; showing the widget starts that chain and hiding it stops it. Without a start time or
 * a valid active index nothing ticks.
 */
#include "recording/inline_processing_stages.h"

#include "ui/app_accent.h"
#include "ui/step_row.h"
#include "pipeline/processing_step.h"
#include "platform/clock.h"

#include <QVBoxLayout>

#include <cmath>

namespace ombrin {

InlineProcessingStages::InlineProcessingStages(std::optional<QDateTime> startedAt, int activeIndex, QWidget *parent)
    : QWidget(parent)
    , m_startedAt(std::move(startedAt))
    , m_activeIndex(activeIndex)
{
    setObjectName(QStringLiteral("inlineProcessingStages"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(13);
    const QColor accent = AppAccent::of(parent);
    for (ProcessingStep step : processing_step::allCases()) {
        const int raw = processing_step::rawValue(step);
        auto *row = new StepRow(processing_step::shownTitle(step), StepRow::inlineMetrics(), this);
        row->setObjectName(QStringLiteral("stage%1").arg(raw));
        row->setAccent(accent);
        row->setDisplay(raw < activeIndex ? StepDisplay::Completed
                                          : raw == activeIndex ? StepDisplay::InProgress : StepDisplay::Waiting);
        layout->addWidget(row);
        m_rows.append(row);
    }
    refreshEstimate();
}

int InlineProcessingStages::estimatePercent(double seconds)
{
    // A start still ahead gives negative seconds and counts as 0, as does a value that is not
    // finite. 45 s gives 50, 135 s gives 75, and 1800 s would give 97 but is held at 95.
    const double t = std::isfinite(seconds) ? qMax(0.0, seconds) : 0.0;
    const double p = t / (45.0 + t) * 100.0;
    return qMin(95, int(std::floor(p)));
}

bool InlineProcessingStages::isTicking() const { return m_timer && m_timer->isActive(); }

void InlineProcessingStages::refreshEstimate()
{
    if (m_activeIndex < 0 || m_activeIndex >= m_rows.size())
        return;
    StepRow *active = m_rows.at(m_activeIndex);
    if (!m_startedAt) {
        active->setPercent(std::nullopt);
        return;
    }
    const double seconds = m_startedAt->msecsTo(Clock::shared().now()) / 1000.0;
    active->setPercent(estimatePercent(seconds));
}

void InlineProcessingStages::scheduleTick()
{
    const bool wanted = m_startedAt && m_activeIndex >= 0 && m_activeIndex < m_rows.size() && isVisible();
    if (!wanted) {
        if (m_timer)
            m_timer->stop();
        return;
    }
    if (!m_timer) {
        m_timer = Clock::shared().createTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &ClockTimer::timeout, this, [this] {
            refreshEstimate();
            scheduleTick();
        });
    }
    // The next whole second counted from the start, also while the start is still ahead.
    const qint64 elapsed = m_startedAt->msecsTo(Clock::shared().now());
    // The double remainder keeps the result between 1 and 1000 for negative values too: 2300 ms
    // elapsed waits 700, -300 waits 300, and exactly 2000 waits 1000, so the timer is not
    // restarted with zero.
    const qint64 wait = 1000 - (((elapsed % 1000) + 1000) % 1000);
    m_timer->start(std::chrono::milliseconds(wait));
}

void InlineProcessingStages::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // No ticks ran while the list was hidden, so the figure is brought up to date before the next
    // second is awaited.
    refreshEstimate();
    scheduleTick();
}

void InlineProcessingStages::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // After a hide() isVisible() is already false here, so this call takes the branch that stops
    // the timer.
    scheduleTick();
}

bool InlineProcessingStages::event(QEvent *event)
{
    if (event->type() == AppAccent::changeEventType()) {
        for (StepRow *row : m_rows)
            row->setAccent(AppAccent::of(this));
    }
    return QWidget::event(event);
}

} // namespace ombrin
