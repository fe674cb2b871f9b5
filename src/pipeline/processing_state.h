#pragma once

#include "pipeline/processing_step.h"
#include "pipeline/task_cancellation.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <optional>

namespace ombrin {

// The progress of one import as the processing screen shows it: the step in progress, the
// percentage of that step and whether the whole import is done. Lives on the GUI thread.
class ProcessingState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int current READ currentRawValue NOTIFY currentChanged)
    Q_PROPERTY(int percent READ percentOrMinusOne NOTIFY percentChanged)
    Q_PROPERTY(bool isDone READ isDone NOTIFY isDoneChanged)

public:
    explicit ProcessingState(QObject *parent = nullptr);

    ProcessingStep current() const { return m_current; }
    int currentRawValue() const { return static_cast<int>(m_current); }
    // Whole percent of the current step (5...100), or nothing when no figure is shown.
    std::optional<int> percent() const { return m_percent; }
    int percentOrMinusOne() const { return m_percent.value_or(-1); }
    bool isDone() const { return m_done; }
    const QList<ProcessingStep> &steps() const { return processing_step::allCases(); }

    // Moves forward to the step (never back) and clears the percentage; ignored once done.
    void advance(ProcessingStep step);
    // Advances to step, counts its percentage up in 20 ticks over the duration, then advances to
    // next when given. Stops quietly when cancelled or when this state is destroyed.
    QCoro::Task<> animateStep(ProcessingStep step, double seconds, std::optional<ProcessingStep> next = std::nullopt,
                              TaskCancellation cancellation = {});
    void reset();
    void markDone();
    void setProgress(int done, int total);

Q_SIGNALS:
    void currentChanged();
    void percentChanged();
    void isDoneChanged();

private:
    void setCurrent(ProcessingStep step);
    void setPercent(std::optional<int> percent);
    void setDone(bool done);

    ProcessingStep m_current = ProcessingStep::uploading;
    std::optional<int> m_percent;
    bool m_done = false;
};

} // namespace ombrin
