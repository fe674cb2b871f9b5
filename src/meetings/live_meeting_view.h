#pragma once

#include "meetings/live_meeting_view_model.h"

#include "meetings/meeting_widgets.h"
#include "ui/save_recording_alert.h"

#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace ombrin {

class ControlFaceButton;
class DoneCapsuleButton;
class InlineNavBar;
class ScrollColumn;
class NotesPipeline;
class LiveWaveform;
class MessageBlock;
class MonoDigitLabel;
class RecordButton;
class RenameSpeakerSheet;

// The live meeting cover: the speaker-labelled transcript, the recovering overlay, and the control
// card with the time, the stream's state and the discard, pause, stop and Done controls. It starts
// the stream once it is first painted and asks its presenter to close it through dismissRequested.
class LiveMeetingView : public MeetingScreen
{
    Q_OBJECT
public:
    // Takes the view model.
    explicit LiveMeetingView(LiveMeetingViewModel *vm, QWidget *parent = nullptr);
    // The program's live meeting: a new stream, saved through the pipeline; onSaved gets the new
    // note's id 0.35 s after the screen asked to close.
    static LiveMeetingView *create(NotesPipeline &pipeline, std::function<void(QUuid)> onSaved, QWidget *parent = nullptr);
    ~LiveMeetingView() override;

    LiveMeetingViewModel &viewModel() const { return *m_vm; }
    // The transcript column's children, top to bottom (for tests and pictures).
    QList<QWidget *> transcriptWidgets() const { return m_rowWidgets; }
    QString statusText() const;
    QString timeText() const;
    QWidget *recoveringOverlay() const { return m_overlay; }
    RenameSpeakerSheet *renameSheet() const { return m_renameSheet; }

    bool workInProgress() const override { return m_vm->inProgress(); }
    void finishWork() override { m_vm->stopAndSave(); }
    void discardWork() override { m_vm->discardLive(); }
    void saveWorkForQuit() override { m_vm->saveForQuit(); }
    bool workEndChosen() const override { return m_vm->saving(); }

Q_SIGNALS:
    void dismissRequested();

protected:
    void applyAccent() override;
    void onShown() override;
    void refreshPulse() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    QWidget *buildCard();
    void refreshCard();
    void refreshRows();
    void refreshRename();
    QColor speakerColor(const std::optional<QString> &id) const;

    LiveMeetingViewModel *m_vm;
    InlineNavBar *m_nav = nullptr;
    ScrollColumn *m_scroll = nullptr;
    QWidget *m_column = nullptr;
    QList<QWidget *> m_rowWidgets;
    QList<LiveMeetingViewModel::Row> m_rows;
    QWidget *m_overlay = nullptr;
    MonoDigitLabel *m_time = nullptr;
    QWidget *m_dot = nullptr;
    QLabel *m_status = nullptr;
    QStackedWidget *m_wave = nullptr;
    LiveWaveform *m_liveWave = nullptr;
    QWidget *m_restingBars = nullptr;
    QWidget *m_noAudio = nullptr;
    ControlFaceButton *m_trash = nullptr;
    ControlFaceButton *m_pause = nullptr;
    RecordButton *m_stop = nullptr;
    DoneCapsuleButton *m_done = nullptr;
    QPointer<RenameSpeakerSheet> m_renameSheet;
    QPointer<QWidget> m_renameHost;
    // The record screen's alert of a lost microphone; its Save Recording is Done, unless the meeting
    // ended or is being saved meanwhile.
    SaveRecordingAlert m_microphoneAlert{this, QStringLiteral("microphoneAlert"), QT_TRID_NOOP("Microphone lost"), [this] {
        if (m_vm->inProgress() && m_vm->stopEnabled())
            m_vm->stopAndSave();
    }};
    // Shown and not painted yet: the stream starts after the paint.
    bool m_startWhenPainted = false;
};

// The sheet that names a speaker: one field, "Cancel" and "Save".
class RenameSpeakerSheet : public QWidget
{
    Q_OBJECT
public:
    static constexpr int sheetHeight = 220;

    explicit RenameSpeakerSheet(LiveMeetingViewModel &vm, QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }
    void setTint(const QColor &accent);

private:
    LiveMeetingViewModel &m_vm;
    InlineNavBar *m_nav;
    QLineEdit *m_field;
};

} // namespace ombrin
