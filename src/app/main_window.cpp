#include "app/main_window.h"

#include "app/ai_disclosure_view.h"
#include "app/app_services.h"
#include "app/app_startup.h"
#include "app/closing_notice.h"
#include "app/main_layout.h"
#include "app/review_card.h"
#include "app/screen_factory.h"
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "audio/recording_view_model.h"
#include "backend/analytics_service.h"
#include "pipeline/notes_pipeline.h"
#include "pipeline/processing_coordinator.h"
#include "pipeline/review_coordinator.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/recording_file.h"
#include "recording/processing_view.h"
#include "recording/record_view.h"
#include "store/notes_list_model.h"
#include "store/notes_view_model.h"
#include "store/welcome_note.h"
#include "ui/app_accent.h"
#include "ui/appearance.h"
#include "ui/child_visibility.h"
#include "ui/fade_in.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/system_colors.h"
#include "ui/theme_manager.h"
#include "ui/unsaved_work.h"
#include "ui/work_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QSessionManager>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace ombrin {

namespace {

QString key(const char *name) { return QString::fromLatin1(name); }

// A presented overlay that has not been closed yet.
template<typename T>
T *live(const QPointer<T> &overlay)
{
    return overlay && !overlay->isDismissed() ? overlay.data() : nullptr;
}

bool hasKind(const QList<UnsavedWork *> &work, UnsavedWork::Kind kind)
{
    return std::any_of(work.begin(), work.end(), [kind](const UnsavedWork *w) { return w->workKind() == kind; });
}

PresentedOverlay *screenOf(UnsavedWork *work) { return PresentedOverlay::enclosing(dynamic_cast<QWidget *>(work)); }

// The work a screen still shown holds (null once it has closed).
UnsavedWork *workOn(const QPointer<PresentedOverlay> &screen)
{
    return live(screen) ? dynamic_cast<UnsavedWork *>(screen->content()) : nullptr;
}

} // namespace

MainWindow::MainWindow(AppServices &services, Preferences &preferences, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_preferences(preferences)
    , m_state(new ShellState(preferences, this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setMinimumSize(minimumWindowSize());
    if (const QScreen *display = screen())
        resize(initialSize(display->availableGeometry().size()));
    // The window draws no title of its own; the desktop's title bar and task switcher name it by
    // the program (a blank title read "  — Ombrin" there).
    setWindowTitle(AppInfo::displayName());
    auto *root = new QWidget(this);
    root->setObjectName(QStringLiteral("root"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(root);
    m_closingNotice = new ClosingNotice(root);
    m_closingNotice->hide();
    layout->addWidget(m_closingNotice);
    connect(m_closingNotice, &ClosingNotice::closeNowClicked, this, &QWidget::close);

    applyAppearance();
    rebuild(false);

    connect(&m_preferences, &Preferences::changed, this, [this](const QString &changed) {
        if (changed == key(darkModeEnabledKey)) {
            applyAppearance();
        } else if (changed == key(hasCompletedOnboardingKey) || changed == key(hasSeenAuthGateKey)
                   || changed == key(hasAcknowledgedAIDisclosureKey) || changed.isEmpty()) {
            refreshGate();
            if (changed.isEmpty())
                applyAppearance();
        }
    });
    connect(&LanguageManager::shared(), &LanguageManager::changed, this, [this] {
        // Dates and numbers built from now on follow the chosen language too.
        QLocale::setDefault(LanguageManager::shared().locale());
        rebuild(false);
        // An untitled newest note is named by its date, written in the language in force: the widget's line
        // would keep the old language until the next note.
        refreshWidgetData();
    });
    connect(&m_services.theme, &ThemeManager::changed, this, &MainWindow::applyAccent);
    connect(m_state, &ShellState::showRecordSheetChanged, this, &MainWindow::syncRecordCover);
    connect(m_state, &ShellState::showLiveMeetingChanged, this, &MainWindow::syncLiveMeetingCover);
    connect(&m_services.processing, &ProcessingCoordinator::isPresentedChanged, this, &MainWindow::syncProcessingCover);
    connect(&m_services.review, &ReviewCoordinator::isPresentedChanged, this, &MainWindow::syncReviewCard);
    syncProcessingCover();
    syncReviewCard();
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { endSession(); });
    // New work of any kind: a close decided earlier is not that work's to end.
    connect(&m_services.pipeline, &NotesPipeline::workStarted, this, &MainWindow::dropPendingClose);
}

Cover *MainWindow::recordCover() const { return live(m_recordCover); }
Cover *MainWindow::processingCover() const { return live(m_processingCover); }
Cover *MainWindow::liveMeetingCover() const { return live(m_liveMeetingCover); }
Sheet *MainWindow::reviewCard() const { return live(m_reviewSheet); }

MainWindow::~MainWindow()
{
    // Covers hold screens that call back into the window; close them while it still exists.
    for (PresentedOverlay *overlay : PresentedOverlay::presentedIn(this))
        delete overlay;
}

QSize MainWindow::minimumWindowSize()
{
    // Sidebar, its divider, the column, the column's line, the detail pane.
    return QSize(Sidebar::fixedWidth + 1 + int(ShellState::minimumListWidth) + 1 + DetailPane::minimumWidth, 640);
}

QSize MainWindow::initialSize(const QSize &available)
{
    const QSize wanted(1200, 800);
    return wanted.boundedTo(available).expandedTo(minimumWindowSize());
}

MainWindow::GateStage MainWindow::gateStage(const Preferences &preferences)
{
    if (!preferences.boolFor(key(hasCompletedOnboardingKey)))
        return GateStage::Onboarding;
    if (!preferences.boolFor(key(hasSeenAuthGateKey)))
        return GateStage::SignInGate;
    if (!preferences.boolFor(key(hasAcknowledgedAIDisclosureKey)))
        return GateStage::Disclosure;
    return GateStage::Main;
}

void MainWindow::setFlag(const char *name)
{
    // Only ever set to true, and only written when it is still false.
    if (!m_preferences.boolFor(key(name)))
        m_preferences.setBool(key(name), true);
}

void MainWindow::refreshGate()
{
    if (gateStage(m_preferences) != m_shownStage)
        rebuild(true);
}

void MainWindow::rebuild(bool newStage)
{
    // A new stage comes from the gated screen's own button (Continue as guest, Not Now, I Understand):
    // that screen goes once the event loop has it back, cut off from the shell's state meanwhile. A new
    // language or appearance is not chosen from inside what is built here (the language's row waits for
    // its click to end): everything goes at once and is built anew.
    const QPointer<QWidget> previous = m_gated;
    if (previous && !newStage)
        delete previous.data();
    m_shownStage = gateStage(m_preferences);
    QWidget *root = centralWidget();
    switch (m_shownStage) {
    case GateStage::Onboarding:
        m_gated = screens::onboarding(m_services, [this] { setFlag(hasCompletedOnboardingKey); }, root);
        break;
    case GateStage::SignInGate:
        m_gated = screens::signInGate(m_services, [this] { setFlag(hasSeenAuthGateKey); }, root);
        break;
    case GateStage::Disclosure:
        m_gated = new AIDisclosureView([this] { setFlag(hasAcknowledgedAIDisclosureKey); }, {}, root);
        break;
    case GateStage::Main:
        m_gated = new MainLayout(m_services, *m_state, root);
        break;
    }
    retireChild(previous, {m_state});
    root->layout()->addWidget(m_gated);
    showChild(m_gated);
    m_built = true;
    applyAccent();
    if (newStage)
        fadeIn(m_gated, gateFadeMs);
}

void MainWindow::applyAppearance()
{
    const bool dark = m_preferences.boolFor(key(darkModeEnabledKey));
    const bool changed = dark != SystemColors::isDark() || dark != m_dark;
    m_dark = dark;
    SystemColors::setDark(dark);
    const QPalette palette = appearancePalette(dark, m_services.theme.accent());
    QApplication::setPalette(palette);
    setPalette(palette);
    if (!changed)
        return;
    // Widgets take their colours when built: build the content anew and recolour the covers.
    if (m_built)
        rebuild(false);
    for (PresentedOverlay *overlay : PresentedOverlay::presentedIn(this))
        AppAccent::set(overlay, m_services.theme.accent());
    for (QWidget *widget : QApplication::allWidgets())
        widget->update();
}

void MainWindow::applyAccent()
{
    const QColor accent = m_services.theme.accent();
    // Rich text takes its link colour from the application's palette when it is read in.
    QPalette palette = QApplication::palette();
    if (palette.color(QPalette::Link) != accent) {
        palette.setColor(QPalette::Link, accent);
        palette.setColor(QPalette::LinkVisited, accent);
        QApplication::setPalette(palette);
    }
    AppAccent::set(this, accent);
}

void MainWindow::startRecording() { m_state->setShowRecordSheet(true); }

void MainWindow::recordingFinished(const QUuid &noteID)
{
    if (m_pendingClose)
        m_savedOnClose.append(noteID);
    refreshWidgetData();
    m_state->setSelectedTab(ShellState::Home);
    m_state->setOpenNoteID(noteID);
    QTimer::singleShot(0, this, [this] { m_state->setShowRecordSheet(false); });
}

void MainWindow::finishProcessing()
{
    ProcessingCoordinator &coordinator = m_services.processing;
    coordinator.setPresented(false);
    coordinator.setCurrentNoteID(std::nullopt);
    setProcessingScreenVisible(false);
    m_state->setSelectedTab(ShellState::Home);
    refreshWidgetData();
}

void MainWindow::leaveProcessing()
{
    ProcessingCoordinator &coordinator = m_services.processing;
    coordinator.setPresented(false);
    coordinator.setCurrentNoteID(std::nullopt);
    setProcessingScreenVisible(false);
}

void MainWindow::handleOpenURL(const QUrl &url)
{
    if (url.scheme() != QStringLiteral("tovra"))
        return;
    setFlag(hasCompletedOnboardingKey);
    setFlag(hasSeenAuthGateKey);
    const QString host = url.host();
    if (host.isEmpty())
        return;
    if (host == QStringLiteral("record"))
        startRecording();
    else if (host == QStringLiteral("notes"))
        m_state->setSelectedTab(ShellState::Home);
}

void MainWindow::refreshWidgetData()
{
    // The notes view model writes the same two keys by the same rule and asks the widget to reload.
    m_services.notes.updateWidgetSnapshot();
}

void MainWindow::createWelcomeNoteIfNeeded()
{
    if (!m_preferences.boolFor(key(hasCreatedWelcomeNoteKey))) {
        // Notes in the store mean this is no first run, whatever the preferences say (they may have
        // been lost): the sample note is not put before the person's own notes again.
        if (m_services.notes.listModel()->rowCount() == 0)
            m_services.notes.addNote(welcomeNote());
        m_preferences.setBool(key(hasCreatedWelcomeNoteKey), true);
    }
    refreshWidgetData();
}

void MainWindow::showStorageWarning(const QString &warning)
{
    m_storageAlert = presentAlert(this, localized("Storage Problem"), shownMessage(warning),
                                  {{localized("OK"), AlertButton::Role::Cancel, {}}});
    m_storageAlert->setObjectName(QStringLiteral("storageAlert"));
}

QList<UnsavedWork *> MainWindow::workInProgress() const
{
    QList<UnsavedWork *> found;
    for (PresentedOverlay *overlay : PresentedOverlay::presentedIn(this)) {
        if (auto *work = dynamic_cast<UnsavedWork *>(overlay->content()); work && work->workInProgress())
            found.append(work);
    }
    return found;
}

QList<UnsavedWork *> MainWindow::undecidedWork()
{
    m_endingScreens.removeIf([](const QPointer<PresentedOverlay> &o) { return !live(o); });
    QList<UnsavedWork *> found = workInProgress();
    found.removeIf([this](UnsavedWork *work) { return work->workEndChosen() || m_endingScreens.contains(screenOf(work)); });
    return found;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    const QList<UnsavedWork *> undecided = m_closeDecided ? QList<UnsavedWork *>() : undecidedWork();
    if (!undecided.isEmpty()) {
        event->ignore();
        askHowWorkEnds(undecided, true);
        return;
    }
    // A save already chosen is waited for as Save and Close waits for it, and so is a recording kept
    // that the disk has not finished yet: the window says so rather than seem closed while the
    // program waits for the disk behind it.
    if (!m_closeDecided && !m_pendingClose && (!workInProgress().isEmpty() || RecordingFile::keptBeingWritten())) {
        event->ignore();
        endWorkThenClose(workInProgress(), true);
        return;
    }
    // Closing while a chosen save still finishes (Close Now, or closing again) cannot wait for it:
    // what it has is kept at once, as at the end of the session.
    for (UnsavedWork *work : workInProgress())
        work->saveWorkForQuit();
    dropPendingClose();
    QMainWindow::closeEvent(event);
}

void MainWindow::askHowWorkEnds(const QList<UnsavedWork *> &work, bool closingWindow)
{
    if (work.isEmpty())
        return;
    if (m_closeAlert) {
        // The window's close outranks a question about one screen: the close's own is asked instead,
        // once, so the close is not lost.
        if (m_closeAlertClosesWindow || !closingWindow)
            return;
        withdrawQuestion();
    }
    const bool meeting = hasKind(work, UnsavedWork::Kind::Meeting);
    const bool recording = hasKind(work, UnsavedWork::Kind::Recording);
    QString title;
    QString text;
    if (meeting && recording) {
        title = localized("End the meeting and the recording?");
        text = localized("Closing Ombrin ends the meeting and the recording in progress. Save what was recorded, or discard it?");
    } else if (meeting) {
        title = localized("End the meeting?");
        text = closingWindow ? localized("Closing Ombrin ends the meeting in progress. Save what was recorded, or discard it?")
                             : localized("Leaving this screen ends the meeting in progress. Save what was recorded, or discard it?");
    } else {
        title = localized("End the recording?");
        text = closingWindow ? localized("Closing Ombrin ends the recording in progress. Save what was recorded, or discard it?")
                             : localized("Leaving this screen ends the recording in progress. Save what was recorded, or discard it?");
    }
    // The screens, not their work: one may close before the answer comes.
    QList<QPointer<PresentedOverlay>> screens;
    for (UnsavedWork *w : work)
        screens.append(screenOf(w));
    const auto answer = [this, screens, closingWindow](bool save) {
        QList<UnsavedWork *> still;
        for (const QPointer<PresentedOverlay> &screen : screens) {
            if (UnsavedWork *w = workOn(screen); w && w->workInProgress())
                still.append(w);
        }
        closingWindow ? endWorkThenClose(still, save) : endWork(still, save);
    };
    // Esc's question leaves the window open: its button says only what it does. It holds nothing
    // back either, so closing the window meanwhile reaches the window and asks the close's question;
    // a window-modal question would have the close dropped before the window heard of it.
    m_closeAlert = presentAlert(this, title, text,
                                {{closingWindow ? localized("Save and Close") : localized("Save"), AlertButton::Role::Default,
                                  [answer] { answer(true); }},
                                 {localized("Discard"), AlertButton::Role::Destructive, [answer] { answer(false); }},
                                 {localized("Cancel"), AlertButton::Role::Cancel, {}}});
    m_closeAlert->setObjectName(QStringLiteral("closeDuringWorkAlert"));
    if (!closingWindow) {
        // A dialog takes a new modality only when shown again.
        m_closeAlert->hide();
        m_closeAlert->setWindowModality(Qt::NonModal);
        m_closeAlert->show();
    }
    m_closeAlertClosesWindow = closingWindow;
    m_askedScreens = screens;
    const QPointer<QMessageBox> asked = m_closeAlert;
    // Answered or withdrawn, it asks no more.
    connect(m_closeAlert, &QDialog::finished, this, [this, asked] {
        if (asked == m_closeAlert) {
            m_closeAlert = nullptr;
            m_askedScreens.clear();
        }
    });
    // The question stands only while the work it asks about goes on undecided.
    const auto review = [this, asked] {
        if (asked && asked == m_closeAlert)
            reviewQuestion();
    };
    for (const QPointer<PresentedOverlay> &screen : screens) {
        if (!screen)
            continue;
        connect(screen, &PresentedOverlay::closed, m_closeAlert, review, Qt::QueuedConnection);
        if (auto *changing = qobject_cast<WorkScreen *>(screen->content()))
            connect(changing, &WorkScreen::workChanged, m_closeAlert, review, Qt::QueuedConnection);
    }
}

void MainWindow::withdrawQuestion()
{
    QPointer<QMessageBox> asked = m_closeAlert;
    m_closeAlert = nullptr;
    m_askedScreens.clear();
    if (asked)
        asked->close();
}

void MainWindow::reviewQuestion()
{
    const QList<UnsavedWork *> undecided = undecidedWork();
    QList<UnsavedWork *> still;
    for (const QPointer<PresentedOverlay> &screen : std::as_const(m_askedScreens)) {
        if (UnsavedWork *w = workOn(screen); w && undecided.contains(w))
            still.append(w);
    }
    if (still.size() == m_askedScreens.size())
        return;
    const bool closingWindow = m_closeAlertClosesWindow;
    withdrawQuestion();
    if (!still.isEmpty()) {
        // Asked anew about what is left, in the words that fit it.
        askHowWorkEnds(still, closingWindow);
    } else if (closingWindow) {
        // Nothing is left to ask about: the close goes on as it would have without the question.
        close();
    }
}

void MainWindow::endWork(const QList<UnsavedWork *> &work, bool save)
{
    QList<QPointer<PresentedOverlay>> screens;
    for (UnsavedWork *w : work) {
        PresentedOverlay *screen = screenOf(w);
        screens.append(screen);
        if (screen && !m_endingScreens.contains(screen)) {
            m_endingScreens.append(screen);
            connect(screen, &PresentedOverlay::closed, this, &MainWindow::closeWhenDone);
        }
    }
    // Ending one may close another's screen: each is looked up again. Work whose ending the person
    // already chose on its screen goes on as chosen: a late answer never discards a meeting being saved.
    for (const QPointer<PresentedOverlay> &screen : screens) {
        if (UnsavedWork *w = workOn(screen); w && !w->workEndChosen())
            save ? w->finishWork() : w->discardWork();
    }
}

void MainWindow::endWorkThenClose(const QList<UnsavedWork *> &work, bool save)
{
    if (!m_pendingClose) {
        m_pendingClose = new QObject(this);
        connect(&m_services.notes, &NotesViewModel::notesChanged, m_pendingClose, [this] { closeWhenDone(); });
        connect(RecordingFile::events(), &RecordingFileEvents::fileFinished, m_pendingClose, [this] { closeWhenDone(); });
    }
    endWork(work, save);
    closeWhenDone();
}

void MainWindow::closeWhenDone()
{
    if (!m_pendingClose)
        return;
    // A close decided for the work under way then never ends work started after it.
    if (!undecidedWork().isEmpty()) {
        dropPendingClose();
        return;
    }
    // At once after a discard; after a save, once the screens are gone, the recordings transcribed
    // and their files finished.
    if (!m_endingScreens.isEmpty() || transcribingSavedRecording() || RecordingFile::keptBeingWritten()) {
        refreshClosingNotice();
        return;
    }
    m_closingNotice->hide();
    QMetaObject::invokeMethod(
        this, [this] {
            if (m_pendingClose)
                close();
        },
        Qt::QueuedConnection);
}

void MainWindow::dropPendingClose()
{
    delete m_pendingClose.data();
    m_savedOnClose.clear();
    m_closingNotice->hide();
}

void MainWindow::refreshClosingNotice()
{
    QList<UnsavedWork *> ending;
    for (const QPointer<PresentedOverlay> &screen : m_endingScreens) {
        if (UnsavedWork *work = workOn(screen))
            ending.append(work);
    }
    m_closingNotice->setWaitingFor(hasKind(ending, UnsavedWork::Kind::Meeting),
                                   hasKind(ending, UnsavedWork::Kind::Recording) || transcribingSavedRecording(),
                                   RecordingFile::keptBeingWritten());
    m_closingNotice->show();
}

void MainWindow::escapeDuringWork(UnsavedWork &work)
{
    // A screen already saving or discarding has had its answer.
    if (!undecidedWork().contains(&work))
        return;
    askHowWorkEnds({&work}, false);
}

bool MainWindow::transcribingSavedRecording() const
{
    const QList<NoteRow> &rows = m_services.notes.listModel()->rows();
    return std::any_of(rows.begin(), rows.end(), [this](const NoteRow &row) {
        return m_savedOnClose.contains(row.id) && row.transcriptionStatus == QStringLiteral("processing");
    });
}

void MainWindow::endSession()
{
    m_closeDecided = true;
    for (UnsavedWork *work : workInProgress())
        work->saveWorkForQuit();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    // Preferences found damaged (at start, as a rule) were moved aside: the person learns it once,
    // since settings, the sign-in and the first-run screens start over.
    if (const QStringList setAside = Preferences::takeFilesSetAside(); !setAside.isEmpty()) {
        QStringList names;
        for (const QString &path : setAside)
            names.append(QFileInfo(path).fileName());
        showStorageWarning(localized("Your settings couldn’t be read and were reset. The old file was kept beside it "
                                     "as “%1”.")
                               .arg(names.join(QStringLiteral(", "))));
    }
    // A new welcome note belongs in the first paint; the desktop widget's figures can wait until after it.
    if (!m_preferences.boolFor(key(hasCreatedWelcomeNoteKey))) {
        createWelcomeNoteIfNeeded();
        return;
    }
    afterFirstPaint(*this, this, [this] {
        Clock::shared().singleShot(std::chrono::milliseconds(0), this, [this] { refreshWidgetData(); });
    });
}

void MainWindow::syncRecordCover()
{
    if (m_state->showRecordSheet() && !live(m_recordCover)) {
        NotesPipeline &pipeline = m_services.pipeline;
        RecordingViewModel &recording = m_services.recording;
        QPointer<NotesPipeline> pipelineGuard(&pipeline);
        auto actions = RecordView::standardActions(m_services.notes, AnalyticsService::shared(),
                                                   [pipelineGuard, &recording](const LegacyNote &note) {
                                                       if (pipelineGuard)
                                                           pipelineGuard->processRecording(note, recording);
                                                   });
        auto *view = new RecordView(recording, std::move(actions),
                                    [this](const LegacyNote &note) { recordingFinished(note.id); });
        connect(view, &RecordView::dismissRequested, this, [this] { m_state->setShowRecordSheet(false); });
        // New work: a close decided earlier is not this work's to end.
        dropPendingClose();
        m_recordCover = presentCover(this, view);
        AppAccent::set(m_recordCover, m_services.theme.accent());
        connect(m_recordCover, &PresentedOverlay::closed, this, [this] { m_state->setShowRecordSheet(false); });
    } else if (!m_state->showRecordSheet() && live(m_recordCover)) {
        m_recordCover->dismiss();
    }
}

void MainWindow::syncProcessingCover()
{
    ProcessingCoordinator &coordinator = m_services.processing;
    if (coordinator.isPresented() && !live(m_processingCover)) {
        std::function<void()> onLeave;
        if (coordinator.allowLeave())
            onLeave = [this] { leaveProcessing(); };
        auto *view = new ProcessingView(coordinator.state(), coordinator.etaText(), coordinator.doneCTA(),
                                        [this] { finishProcessing(); }, onLeave);
        m_processingCover = presentCover(this, view);
        AppAccent::set(m_processingCover, m_services.theme.accent());
    } else if (!coordinator.isPresented() && live(m_processingCover)) {
        m_processingCover->dismiss();
    }
}

void MainWindow::syncLiveMeetingCover()
{
    if (m_state->showLiveMeeting() && !live(m_liveMeetingCover)) {
        QWidget *screen = screens::liveMeeting(m_services, *m_state, [this] { m_state->setShowLiveMeeting(false); }, nullptr);
        dropPendingClose();
        m_liveMeetingCover = presentCover(this, screen);
        AppAccent::set(m_liveMeetingCover, m_services.theme.accent());
        connect(m_liveMeetingCover, &PresentedOverlay::closed, this, [this] { m_state->setShowLiveMeeting(false); });
    } else if (!m_state->showLiveMeeting() && live(m_liveMeetingCover)) {
        m_liveMeetingCover->dismiss();
    }
}

void MainWindow::syncReviewCard()
{
    ReviewCoordinator &review = m_services.review;
    if (review.isPresented() && !live(m_reviewSheet)) {
        auto *card = new ReviewCard(review);
        SheetOptions options;
        options.width = ReviewCard::maximumWidth;
        options.margin = ReviewCard::outerMargin;
        options.cornerRadius = 20;
        options.fadeInMs = 200;
        card->setFixedWidth(ReviewCard::maximumWidth);
        options.height = SheetHeight::points(card->heightForWidth(ReviewCard::maximumWidth) > 0
                                                 ? card->heightForWidth(ReviewCard::maximumWidth)
                                                 : card->sizeHint().height());
        card->setMinimumWidth(0);
        card->setMaximumWidth(QWIDGETSIZE_MAX);
        m_reviewSheet = presentSheet(this, card, options);
        AppAccent::set(m_reviewSheet, m_services.theme.accent());
        // A tap on the backdrop (or Esc) closes the card without an answer.
        connect(m_reviewSheet, &PresentedOverlay::closed, this, [this] { m_services.review.setPresented(false); });
    } else if (!review.isPresented() && live(m_reviewSheet)) {
        m_reviewSheet->dismiss();
    }
}

} // namespace ombrin
