#pragma once

#include "store/legacy_note.h"

#include <QPointer>
#include <QVariantMap>
#include "ui/save_recording_alert.h"
#include "ui/work_screen.h"

#include <functional>
#include <utility>

class QLabel;
class QMessageBox;
class QStackedWidget;

namespace ombrin {

class AnalyticsService;
class ControlFaceButton;
class NotesViewModel;
class DoneCapsuleButton;
class LiveWaveform;
class MonoDigitLabel;
class RecordButton;
class RecordingViewModel;
class RestingBars;
class Swatch;
class WaveformView;
enum class RecordingState;

// The full-screen record screen: elapsed time, a level-driven waveform and the recording state;
// discard, pause or resume, start or stop, and "Done"; a warning from 25 minutes on and an
// automatic stop at 30. It draws what the recording view model publishes and calls only its
// operations; a stopped recording is handed on through the actions below. A recording under way is
// work that closing the program would lose.
class RecordView : public WorkScreen
{
    Q_OBJECT
public:
    // Where a saved recording goes, in this order: the notes store, the analytics event, the
    // notification permission, then the processing road (started, not awaited).
    struct Actions
    {
        std::function<void(const LegacyNote &)> addNote;
        std::function<void(const QString &, const QVariantMap &)> track;
        std::function<void()> requestNotificationPermission;
        std::function<void(const LegacyNote &)> processRecording;
        // Whether the note of that recording still waits for a transcript (its failure is still news).
        std::function<bool(const QString &recording)> transcriptionStillFailed;
    };

    // The program's hand-over: the note into the notes store, the event to analytics, the
    // permission request to the notification service, and processRecording (which starts the
    // recording's processing road without waiting for it).
    static Actions standardActions(NotesViewModel &notes, AnalyticsService &analytics,
                                   std::function<void(const LegacyNote &)> processRecording);

    static constexpr double limitSeconds = 1800;

    RecordView(RecordingViewModel &recordingVM, Actions actions, std::function<void(const LegacyNote &)> onRecordingSaved,
               QWidget *parent = nullptr);

    // "4:59" at 1500.5 s: the time left before the limit, never below 0:00.
    static QString remainingTimeText(double recordingTime);
    // The warning's sentence around the time left ("%1 remaining (30 min limit)"): the words before the time
    // and the words after it, so each language puts the time where its sentence wants it.
    static std::pair<QString, QString> bannerTextAround();

    // The state shown ("RECORDING", "PAUSED" or "READY").
    QString statusWord() const;

    bool workInProgress() const override;
    // Saves as Done does; with nothing recorded there is nothing to wait for, and the screen closes.
    void finishWork() override;
    void discardWork() override { onDiscard(); }
    // Stores the recording at once as a note cut short by the closing, to transcribe again.
    void saveWorkForQuit() override;
    Kind workKind() const override { return Kind::Recording; }

Q_SIGNALS:
    // The screen asks its presenter to close it.
    void dismissRequested();

protected:
    void applyAccent() override;

private:
    void build();
    void refreshState();
    void refreshTime();
    void refreshWarning();
    void refreshAlerts();
    void onRecordingTimeChanged(double seconds);
    void onPauseResume();
    void onRecordButton();
    void onDiscard();
    void onClose();
    // False when nothing was recorded (the screen then says so).
    bool stopAndSave();
    // Save Recording on an alert of a recording that stopped by itself, unless it was ended meanwhile.
    void saveStoppedRecording();
    void dismiss();

    RecordingViewModel &m_vm;
    Actions m_actions;
    std::function<void(const LegacyNote &)> m_onRecordingSaved;
    // The recorder's time as last announced.
    double m_lastTime = 0;
    qint64 m_dateMinute = -1;

    ControlFaceButton *m_closeButton = nullptr;
    QLabel *m_dateLabel = nullptr;
    MonoDigitLabel *m_infoTime = nullptr;
    QList<Swatch *> m_tabUnderlines;
    QList<QLabel *> m_tabLabels;
    QStackedWidget *m_stateStack = nullptr;
    WaveformView *m_waveform = nullptr;
    QLabel *m_pausedIcon = nullptr;
    QLabel *m_idleIcon = nullptr;
    QWidget *m_banner = nullptr;
    QLabel *m_bannerIcon = nullptr;
    MonoDigitLabel *m_bannerTime = nullptr;
    QLabel *m_bannerLead = nullptr;
    QLabel *m_bannerText = nullptr;
    MonoDigitLabel *m_cardTime = nullptr;
    Swatch *m_statusDot = nullptr;
    QLabel *m_statusWord = nullptr;
    QStackedWidget *m_cardWave = nullptr;
    LiveWaveform *m_liveWave = nullptr;
    RestingBars *m_restingWave = nullptr;
    ControlFaceButton *m_discardButton = nullptr;
    ControlFaceButton *m_pauseButton = nullptr;
    RecordButton *m_recordButton = nullptr;
    DoneCapsuleButton *m_doneButton = nullptr;
    QPointer<QMessageBox> m_errorAlert;
    QPointer<QMessageBox> m_autoStopAlert;
    // A recording that stopped by itself: their Save Recording keeps what it has.
    SaveRecordingAlert m_microphoneAlert{this, QStringLiteral("microphoneAlert"), QT_TRID_NOOP("Microphone lost"),
                                         [this] { saveStoppedRecording(); }};
    SaveRecordingAlert m_fileAlert{this, QStringLiteral("fileAlert"), QT_TRID_NOOP("Recording stopped"),
                                   [this] { saveStoppedRecording(); }};
};

} // namespace ombrin
