#pragma once

#include "ui/presentation.h"

#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <QMessageBox>

namespace ombrin {

struct AppServices;
class UnsavedWork;
class Preferences;
class ShellState;

// The one window of the program. It decides what shows: the first-run screens one after another
// (onboarding, the sign-in gate, the AI data-use disclosure), then the main layout. Around that it
// applies the appearance (light or dark, the accent, the language), draws the review card, presents
// the record, processing and live meeting covers, answers tovra: links and keeps the widget data
// current. Main thread only.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum class GateStage { Onboarding, SignInGate, Disclosure, Main };

    static constexpr const char *hasCompletedOnboardingKey = "hasCompletedOnboarding";
    static constexpr const char *hasSeenAuthGateKey = "hasSeenAuthGate";
    static constexpr const char *hasAcknowledgedAIDisclosureKey = "hasAcknowledgedAIDisclosure";
    static constexpr const char *darkModeEnabledKey = "darkModeEnabled";
    static constexpr const char *hasCreatedWelcomeNoteKey = "hasCreatedWelcomeNote";
    static constexpr int gateFadeMs = 400;

    MainWindow(AppServices &services, Preferences &preferences, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The smallest window: the sidebar, the notes column at its minimum and the detail pane at its
    // minimum side by side, 640 points high.
    static QSize minimumWindowSize();
    // The size the window opens at: room for the three panes at ease, within the screen's free area
    // (never below the minimum).
    static QSize initialSize(const QSize &available);

    // The first-run screen the flags call for, in gate order.
    static GateStage gateStage(const Preferences &preferences);
    GateStage shownStage() const { return m_shownStage; }
    // The screen the gate shows now (the main layout once the first run is done).
    QWidget *gatedContent() const { return m_gated; }

    ShellState &state() const { return *m_state; }

    void startRecording();
    void recordingFinished(const QUuid &noteID);
    void finishProcessing();
    void leaveProcessing();
    void handleOpenURL(const QUrl &url);
    void refreshWidgetData();
    void createWelcomeNoteIfNeeded();
    // Shows the "Storage Problem" alert with the start-up's warning, as it is.
    void showStorageWarning(const QString &warning);
    // The desktop session is ending: a meeting or recording under way is saved at once (a live
    // meeting or a recording as a failed note with its audio, to transcribe again; a bot leaves),
    // and closing asks nothing.
    void endSession();

    // The overlays while they are up (null once closed).
    Cover *recordCover() const;
    Cover *processingCover() const;
    Cover *liveMeetingCover() const;
    Sheet *reviewCard() const;
    QMessageBox *storageAlert() const { return m_storageAlert; }
    // The question asked when the window is closed during a meeting or recording (null when not asking).
    QMessageBox *closeAlert() const { return m_closeAlert; }

protected:
    void showEvent(QShowEvent *event) override;
    // During a meeting or recording, asks first: finish and save, discard, or keep the window open.
    void closeEvent(QCloseEvent *event) override;

private:
    // Builds the gated screen anew (a change of stage, language or appearance).
    void rebuild(bool animate);
    void refreshGate();
    void applyAppearance();
    void applyAccent();
    void syncRecordCover();
    void syncProcessingCover();
    void syncLiveMeetingCover();
    void syncReviewCard();
    void setFlag(const char *key);
    // The screens over the window with work under way.
    QList<UnsavedWork *> workInProgress() const;
    // Ends all work under way, then closes the window once its screens have gone and the recordings
    // it saved are transcribed.
    void endWorkThenClose(bool save);
    bool transcribingSavedRecording() const;

    AppServices &m_services;
    Preferences &m_preferences;
    ShellState *m_state;
    QPointer<QWidget> m_gated;
    GateStage m_shownStage = GateStage::Main;
    bool m_built = false;
    bool m_dark = false;
    QPointer<Cover> m_recordCover;
    QPointer<Cover> m_processingCover;
    QPointer<Cover> m_liveMeetingCover;
    QPointer<Sheet> m_reviewSheet;
    QPointer<QMessageBox> m_storageAlert;
    QPointer<QMessageBox> m_closeAlert;
    // Recordings saved by Save and Close: the window stays until their transcription has ended,
    // which the program's exit would cut.
    QList<QUuid> m_savedOnClose;
    // Set once the person chose how the work under way ends, or the session ends: closing asks no more.
    bool m_closeDecided = false;
};

} // namespace ombrin
