#pragma once

#include "ui/screen.h"

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace ombrin {

class ProcessingState;
class StepRow;

// The full-screen processing screen of an import: the six steps with the step in progress and
// its percentage, the "safe to leave" line, and a done panel whose button closes the screen.
// It only observes the state and calls back the two closing actions.
class ProcessingView : public Screen
{
    Q_OBJECT
public:
    // onLeave empty: the screen offers no leave control. The estimate and the done button's title are English
    // texts of the tables, shown in the chosen language.
    ProcessingView(ProcessingState &state, const QString &etaText, const QString &doneCTA,
                   std::function<void()> onFinish, std::function<void()> onLeave = {}, QWidget *parent = nullptr);

    static QString infoText(const QString &etaText);

    StepRow *row(int rawValue) const { return m_rows.value(rawValue); }

protected:
    void applyAccent() override;

private:
    void refreshSteps();
    void refreshPercent();
    void refreshDone(bool animate);

    ProcessingState &m_state;
    std::function<void()> m_onFinish;
    std::function<void()> m_onLeave;
    QWidget *m_topBar;
    QToolButton *m_leaveButton;
    QWidget *m_infoCard;
    QLabel *m_infoIcon;
    QLabel *m_infoText;
    QList<StepRow *> m_rows;
    QWidget *m_donePanel;
    QWidget *m_doneCircle;
    QPushButton *m_doneButton;
    bool m_shownDone = false;
};

} // namespace ombrin
