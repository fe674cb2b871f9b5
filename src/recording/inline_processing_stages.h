#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace ombrin {

class ClockTimer;
class StepRow;

// The compact, read-only list of the six processing steps shown inside a note whose transcription
// is still running. The caller names the step in progress; its figure is an estimate from the
// time elapsed since startedAt, redrawn once a second while the list is visible.
class InlineProcessingStages : public QWidget
{
    Q_OBJECT
public:
    InlineProcessingStages(std::optional<QDateTime> startedAt, int activeIndex, QWidget *parent = nullptr);

    // The figure t seconds after the start: t / (45 + t) in whole percent, never above 95.
    static int estimatePercent(double seconds);

    int activeIndex() const { return m_activeIndex; }
    StepRow *row(int rawValue) const { return m_rows.value(rawValue); }
    bool isTicking() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refreshEstimate();
    void scheduleTick();

    std::optional<QDateTime> m_startedAt;
    int m_activeIndex;
    QList<StepRow *> m_rows;
    QPointer<ClockTimer> m_timer;
};

} // namespace ombrin
