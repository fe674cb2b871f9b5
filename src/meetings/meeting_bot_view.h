#pragma once

#include "meetings/meeting_bot_view_model.h"

#include "meetings/meeting_widgets.h"

#include <QList>

class QLabel;
class QVBoxLayout;

namespace ombrin {

class FilledButton;
class InlineNavBar;
class ScrollColumn;
class MessageBlock;
class NotesPipeline;

// The notetaker bot cover: the status pill, the transcript as it grows, and "Leave & save".
// Joins when first shown; asks its presenter to close it through dismissRequested.
class MeetingBotView : public MeetingScreen
{
    Q_OBJECT
public:
    // Takes the view model.
    explicit MeetingBotView(MeetingBotViewModel *vm, QWidget *parent = nullptr);
    // The program's bot screen for a meeting link: the backend's bot, saved through the pipeline;
    // onSaved gets the new note's id 0.35 s after the screen asked to close.
    static MeetingBotView *create(const QString &meetingURL, NotesPipeline &pipeline, std::function<void(QUuid)> onSaved,
                                  QWidget *parent = nullptr);

    MeetingBotViewModel &viewModel() const { return *m_vm; }
    QString pillText() const;
    QString bottomText() const;
    // The transcript column's children, top to bottom (for tests and pictures).
    QList<QWidget *> transcriptWidgets() const { return m_rowWidgets; }

    bool workInProgress() const override { return m_vm->inProgress(); }
    void finishWork() override { m_vm->leaveOrClose(); }
    void discardWork() override { m_vm->leaveWithoutSaving(); }
    void saveWorkForQuit() override { m_vm->saveForQuit(); }
    bool workEndChosen() const override { return m_vm->saving(); }

Q_SIGNALS:
    void dismissRequested();

protected:
    void applyAccent() override;
    void onShown() override;
    void refreshPulse() override;

private:
    void refresh();
    void rebuildRows();
    QColor speakerColor(const std::optional<QString> &speaker) const;

    MeetingBotViewModel *m_vm;
    InlineNavBar *m_nav = nullptr;
    QWidget *m_pill = nullptr;
    QWidget *m_dot = nullptr;
    QLabel *m_pillText = nullptr;
    ScrollColumn *m_scroll = nullptr;
    QWidget *m_column = nullptr;
    QList<QWidget *> m_rowWidgets;
    FilledButton *m_bottom = nullptr;
};

} // namespace ombrin
