#pragma once

#include "ui/presentation.h"
#include "ui/unsaved_work.h"

#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <QMessageBox>

namespace ombrin {

struct AppServices;
class ClosingNotice;
class Preferences;
class ShellState;

// The one window of the program. It decides what shows: the first-run screens one after another
// (onboarding, the sign-in gate, the AI data-use disclosure), then the main layout. Around that it
// applies the appearance (light or dark, the accent, the language), draws the review card, presents
// the record, processing and live meeting covers, answers tovra: links and keeps the widget data
// current. Main thread only.
class MainWindow : public QMainWindow, public WindowAskingAboutWork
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
    // Asks how the screen's work ends, as closing does, about that work alone.
    void escapeDuringWork(UnsavedWork &work) override;

    // The overlays while they are up (null once closed).
    Cover *recordCover() const;
    Cover *processingCover() const;
    Cover *liveMeetingCover() const;
    Sheet *reviewCard() const;
    QMessageBox *storageAlert() const { return m_storageAlert; }
    // The question asked when the window is closed, or Esc pressed on a screen, during a meeting or
    // recording (null when not asking).
    QMessageBox *closeAlert() const { return m_closeAlert; }
    // The bar saying the window waits to close: after Save and Close, or while the disk still writes
    // a recording kept (shown only then).
    ClosingNotice *closingNotice() const { return m_closingNotice; }

protected:
    void showEvent(QShowEvent *event) override;
    // During a meeting or recording, asks first: finish and save, discard, or keep the window open.
    // While the disk still writes a recording kept, says so and closes once it is saved (or at Close
    // Now; the program still waits for the file after the window).
    void closeEvent(QCloseEvent *event) override;

private:
    // Builds the gated screen anew (a change of stage, shown fading in, or of language or appearance).
    void rebuild(bool newStage);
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
    // Of those, the ones whose ending the person has not chosen yet.
    QList<UnsavedWork *> undecidedWork();
    // Asks how that work ends: Save (Save and Close when the window is closing), Discard or Cancel.
    // Closing the window asks about all of it, Esc on a screen about that screen's.
    void askHowWorkEnds(const QList<UnsavedWork *> &work, bool closingWindow);
    // Takes the open question away unanswered.
    void withdrawQuestion();
    // Once work asked about has ended or its ending begun, the question is taken away, or asked anew
    // about what is left; a close's question whose work has all ended lets the close go on.
    void reviewQuestion();
    // Ends the work of those screens as the person chose; each screen closes itself when done.
    void endWork(const QList<UnsavedWork *> &work, bool save);
    // Ends that work, then closes the window once the screens ended have gone, the recordings saved
    // are transcribed and the disk has finished every recording kept.
    void endWorkThenClose(const QList<UnsavedWork *> &work, bool save);
    // Closes if a pending close has nothing left to wait for, and drops it if new work has started.
    void closeWhenDone();
    void dropPendingClose();
    bool transcribingSavedRecording() const;
    void refreshClosingNotice();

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
    // Whether the open question came from closing the window, and the screens it asks about.
    bool m_closeAlertClosesWindow = false;
    QList<QPointer<PresentedOverlay>> m_askedScreens;
    // Screens whose work the person chose to save or discard, while they finish.
    QList<QPointer<PresentedOverlay>> m_endingScreens;
    // Set while the window waits to close (after Save and Close, or for the disk); owns that wait's
    // connections.
    QPointer<QObject> m_pendingClose;
    // Recordings saved by Save and Close: the window stays until their transcription has ended,
    // which the program's exit would cut.
    QList<QUuid> m_savedOnClose;
    ClosingNotice *m_closingNotice = nullptr;
    // Set once the session ends: closing asks no more.
    bool m_closeDecided = false;
};

} // namespace ombrin
