/*
 * Drives the record screen over a recording model, a generated microphone and a virtual clock, and
 * checks what it shows and what it hands on. A test presses a button, pushes tone or sends a tick;
 * the model changes state, the screen follows, and the callbacks given to the view log into one
 * ordered list. The upload is a stub that takes a second of virtual time. A second fixture joins
 * the screen to a note store and the analytics service to check its standard actions. Language and
 * sync service are process-wide, so tests put them back.
 */
#include "ui/app_accent.h"
#include "ui/control_faces.h"
#include "ui/live_waveform.h"
#include "ui/mono_digit_label.h"
#include "recording/record_view.h"
#include "ui/waveform_view.h"
#include "audio/recording_view_model.h"
#include "backend/analytics_service.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/preferences.h"
#include "platform/store_container.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"
#include "ui/language_manager.h"

#include "audio/audio_fixture.h"
#include "platform/recording_file.h"
#include "platform/shown_text.h"
#include "support/async.h"
#include "support/failing_disk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ombrin;

namespace {

// Uploads that take a second of virtual time and then succeed.
RecordingViewModel::Backend slowBackend()
{
    RecordingViewModel::Backend backend;
    backend.hasToken = [] { return true; };
    backend.registerDevice = []() -> QCoro::Task<> { co_return; };
    backend.upload = [](QString, std::optional<QString>, std::shared_ptr<HttpCancellation>) -> QCoro::Task<RecordingViewModel::UploadReply> {
        // Sleeps on the shared virtual clock, so the upload stays under way until a test advances
        // time by a second. That holds the model in processing for as long as a test needs it
        // there.
        co_await Clock::shared().sleep(std::chrono::seconds(1));
        co_return RecordingViewModel::UploadReply{QStringLiteral("text"), std::nullopt, 1};
    };
    return backend;
}

// All callbacks and the dismiss signal write to the one list calls, so a test can check their
// order as well as their number. An entry carries its detail after a colon: the note's status for
// addNote, the source property for an event. The notes themselves are kept in saved.
class RecordViewTest : public test::GeneratedMicTest
{
protected:
    void SetUp() override
    {
        test::GeneratedMicTest::SetUp();
        model = std::make_unique<RecordingViewModel>(slowBackend(), nullptr);
        RecordView::Actions actions;
        actions.addNote = [this](const LegacyNote &note) {
            calls << QStringLiteral("addNote:") + note.transcriptionStatus;
            saved.append(note);
        };
        actions.track = [this](const QString &event, const QVariantMap &props) {
            calls << event + QLatin1Char(':') + props.value(QStringLiteral("source")).toString();
        };
        actions.requestNotificationPermission = [this] { calls << QStringLiteral("permission"); };
        actions.processRecording = [this](const LegacyNote &) { calls << QStringLiteral("process"); };
        view = std::make_unique<RecordView>(*model, actions, [this](const LegacyNote &) { calls << QStringLiteral("saved"); });
        QObject::connect(view.get(), &RecordView::dismissRequested, [this] { calls << QStringLiteral("dismiss"); });
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(430, 820);
        view->show();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the view was built over *model and the model records from the
        // base fixture's microphone, so each goes before what it uses.
        view.reset();
        model.reset();
        test::GeneratedMicTest::TearDown();
    }
    void record()
    {
        model->startRecording();
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_EQ(model->state(), RecordingState::recording);
        // The last argument is the length in seconds. Tests that push more tone later count on
        // this 0.2 when they check the recorded time.
        mic().pushTone(300, -20, 0.2);
        advanceTicks();
    }
    // A new model and screen, with no actions, over a microphone with that answer.
    void openWithMicrophone(AudioInput::Permission permission)
    {
        // The old view goes before the model it refers to, and the permission is set before the
        // new model is built. The new view gets no actions and no connection to dismissRequested,
        // so calls stays as it was.
        view.reset();
        model.reset();
        m_permission = permission;
        model = std::make_unique<RecordingViewModel>(slowBackend(), nullptr);
        view = std::make_unique<RecordView>(*model, RecordView::Actions{}, std::function<void(const LegacyNote &)>());
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->show();
    }
    // The recorder's tick announcing a recorded time.
    void tick(double seconds) { Q_EMIT model->recorder()->recordingTimeChanged(seconds); }

    template<typename T>
    T *find(const char *name) const
    {
        // A missing widget fails the test but is still returned as null, because ASSERT cannot be
        // used in a function that returns a value. Callers use the result at once, so the name has
        // to exist on the screen.
        T *widget = view->findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    // Sends a real press and release through Qt's event delivery, so a disabled button ignores it
    // just as it would a person's click.
    void click(const char *name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    // The pages of the stack are told apart by object name; the current one stands for the state
    // the screen shows.
    QString visiblePage() const { return view->findChild<QStackedWidget *>(QStringLiteral("stateView"))->currentWidget()->objectName(); }

    std::unique_ptr<RecordingViewModel> model;
    std::unique_ptr<RecordView> view;
    QStringList calls;
    QList<LegacyNote> saved;
};

TEST_F(RecordViewTest, ControlsFollowTheState)
{
    struct Row
    {
        RecordingState state;
        const char *page;
        const char *word;
        RecordButton::Face face;
        const char *pauseSymbol;
        bool doneEnabled;
        bool liveWave;
    };
    // The order of the rows matters: each state is reached from the one before. The recording made
    // for the second row is the one paused in the third and cancelled in the fourth, before an
    // upload is started.
    const Row rows[] = {
        {RecordingState::idle, "idleState", "READY", RecordButton::Face::Microphone, "play.fill", false, false},
        {RecordingState::recording, "recordingState", "RECORDING", RecordButton::Face::Stop, "pause.fill", true, true},
        {RecordingState::paused, "pausedState", "PAUSED", RecordButton::Face::Stop, "play.fill", true, false},
        // An earlier recording is transcribed: nothing here to stop or save.
        {RecordingState::processing, "idleState", "READY", RecordButton::Face::Microphone, "play.fill", false, false},
    };
    // Reach each state through the model's own operations.
    std::optional<QCoro::Task<TranscriptionOutcome>> upload;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.word);
        switch (row.state) {
        case RecordingState::idle: break;
        case RecordingState::recording: record(); break;
        case RecordingState::paused: model->pauseRecording(); break;
        case RecordingState::processing:
            model->cancelRecording();
            // The path names no recording, which is enough here because the stub ignores its
            // arguments. The task is kept outside the switch: it has to stay under way during this
            // row's checks and is awaited after the loop.
            upload = model->transcribe(QStringLiteral("/nowhere.m4a"));
            break;
        }
        ASSERT_EQ(model->state(), row.state);
        EXPECT_EQ(visiblePage(), QLatin1String(row.page));
        EXPECT_EQ(view->statusWord(), QLatin1String(row.word));
        EXPECT_EQ(find<RecordButton>("recordButton")->face(), row.face);
        EXPECT_EQ(find<ControlFaceButton>("pauseResumeButton")->symbolName(), QLatin1String(row.pauseSymbol));
        EXPECT_EQ(find<QAbstractButton>("doneButton")->isEnabled(), row.doneEnabled);
        EXPECT_EQ(find<LiveWaveform>("liveWaveform")->isVisible(), row.liveWave);
        // Exactly one of the two waveforms shows in each row: the moving one while recording, the
        // resting one otherwise.
        EXPECT_EQ(find<QWidget>("restingWaveform")->isVisible(), !row.liveWave);
        EXPECT_EQ(find<RecordButton>("recordButton")->isPulsing(), row.state == RecordingState::recording);
    }
    // Ends the stub's one-second sleep, so the await can finish. The end of the earlier upload
    // must leave the screen ready, as it was during it.
    clock().advanceSeconds(1);
    test::await(std::move(*upload));
    EXPECT_EQ(view->statusWord(), QStringLiteral("READY"));
    EXPECT_EQ(find<RecordButton>("recordButton")->face(), RecordButton::Face::Microphone);
}

TEST_F(RecordViewTest, IdleButtonsStartARecordingAndDoneDoesNothing)
{
    // The button is disabled on the idle screen, so the press is dropped and the model stays idle.
    click("doneButton");
    EXPECT_EQ(model->state(), RecordingState::idle);
    click("recordButton");
    EXPECT_EQ(model->state(), RecordingState::recording);
    model->cancelRecording();
    // After the cancel the model is idle again, so this press tests the play button from the same
    // starting point as the record button before it.
    click("pauseResumeButton");
    EXPECT_EQ(model->state(), RecordingState::recording);
    model->cancelRecording();
    // Starting and cancelling hand nothing on: no note, no event, no dismissal.
    EXPECT_TRUE(calls.isEmpty());
}

// The screen opened again while the recording saved before it is still being transcribed: it is
// ready for the next recording, which one click starts (the record or the play button); Done and
// Close find nothing to save or throw away, and the transcription's end leaves the new recording be.
TEST_F(RecordViewTest, OpenedWhileAnEarlierRecordingIsTranscribedOneClickStartsTheNext)
{
    for (const char *button : {"recordButton", "pauseResumeButton"}) {
        SCOPED_TRACE(button);
        // The earlier recording is made with no screen present, straight on the model, so no view
        // reacts to its stop or to the start of its upload. On the second pass this also drops the
        // screen of the first.
        view.reset();
        record();
        const std::optional<LegacyNote> earlier = model->stopRecording();
        ASSERT_TRUE(earlier);
        // The coroutine runs up to its first wait as soon as it is called, so the model is in
        // processing already on the next line, before anything is awaited.
        QCoro::Task<TranscriptionOutcome> upload = model->transcribe(*earlier->audioFilePath);
        ASSERT_EQ(model->state(), RecordingState::processing);

        view = std::make_unique<RecordView>(*model, RecordView::Actions{}, [this](const LegacyNote &) { calls << QStringLiteral("saved"); });
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(430, 820);
        view->show();
        calls.clear();
        EXPECT_EQ(visiblePage(), QStringLiteral("idleState"));
        EXPECT_EQ(find<RecordButton>("recordButton")->face(), RecordButton::Face::Microphone);
        EXPECT_EQ(find<RecordButton>("recordButton")->accessibleName(), QStringLiteral("Record"));
        EXPECT_FALSE(find<QAbstractButton>("doneButton")->isEnabled());
        EXPECT_FALSE(view->workInProgress()) << "closing the window has nothing to ask about";
        click("doneButton");
        EXPECT_EQ(model->state(), RecordingState::processing) << "Done found nothing to save";
        EXPECT_TRUE(calls.isEmpty());

        click(button);
        EXPECT_EQ(model->state(), RecordingState::recording) << "the first click starts a recording";
        EXPECT_EQ(find<RecordButton>("recordButton")->face(), RecordButton::Face::Stop);
        EXPECT_TRUE(find<QAbstractButton>("doneButton")->isEnabled());
        // Lets the earlier upload end in the middle of the new recording. Its result must not take
        // the model out of recording, which a plain reset to idle at the end of an upload would
        // do.
        clock().advanceSeconds(1);
        test::await(std::move(upload));
        EXPECT_EQ(model->state(), RecordingState::recording) << "the earlier one's end leaves it recording";
        EXPECT_TRUE(calls.isEmpty());
        // Leaves the model idle, since the next button's pass starts a recording of its own on the
        // same model.
        model->cancelRecording();
    }
}

TEST_F(RecordViewTest, PauseAndResumeByState)
{
    record();
    // One button does both: it pauses a recording and resumes a paused one. The recorder is
    // checked beside the model, because a screen that changed the model's state alone would still
    // be taking in sound.
    click("pauseResumeButton");
    EXPECT_EQ(model->state(), RecordingState::paused);
    EXPECT_TRUE(model->recorder()->isPaused());
    click("pauseResumeButton");
    EXPECT_EQ(model->state(), RecordingState::recording);
    EXPECT_FALSE(model->recorder()->isPaused());
    model->cancelRecording();
}

TEST_F(RecordViewTest, AStartWithoutPermissionShowsTheErrorAlert)
{
    openWithMicrophone(AudioInput::Permission::Denied);
    click("recordButton");
    EXPECT_EQ(model->state(), RecordingState::idle);
    auto *alert = view->findChild<QMessageBox *>(QStringLiteral("errorAlert"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Error"));
    // The title heads the body too: a window manager may draw no title on the dialog.
    EXPECT_EQ(alert->text(), QStringLiteral("Error"));
    EXPECT_EQ(alert->informativeText(), QStringLiteral("Microphone access is required. Please allow it in your desktop's sound or privacy settings."));
    EXPECT_EQ(alert->textFormat(), Qt::PlainText);
    // Answering the alert clears the model's flag. If it stayed set, the same error would still
    // count as untold.
    alert->accept();
    EXPECT_FALSE(model->showError());
}

// No input device at all is told as such, not as a permission to grant, in the chosen language; a
// microphone connected afterwards records at the next press.
TEST_F(RecordViewTest, AStartWithNoMicrophoneSaysNoneWasFound)
{
    // NoDevice and Denied both leave the model idle, so the text is what tells them apart. German
    // stands in the table with both answers, which shows that the reason picks the sentence and
    // not the language.
    const struct
    {
        AudioInput::Permission permission;
        const char *language;
        const char *text;
    } rows[] = {
        {AudioInput::Permission::NoDevice, "en",
         "No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound "
         "settings, then try again."},
        {AudioInput::Permission::NoDevice, "de",
         "Es wurde kein Mikrofon gefunden. Schließe ein Mikrofon an oder wähle eines als Eingabegerät in den "
         "Toneinstellungen deines Desktops und versuche es dann erneut."},
        {AudioInput::Permission::Denied, "de",
         "Mikrofonzugriff ist erforderlich. Bitte erlaube ihn in den Ton- oder Datenschutzeinstellungen deines Desktops."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::shared().setLanguage(QString::fromLatin1(row.language));
        // Opened anew for each row, after the language is set, so that the view and its microphone
        // start from this row's answer and not from the permission granted at the end of the row
        // before.
        openWithMicrophone(row.permission);
        click("recordButton");
        EXPECT_EQ(model->state(), RecordingState::idle);
        auto *alert = view->findChild<QMessageBox *>(QStringLiteral("errorAlert"));
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->informativeText().toStdString(), row.text);
        alert->accept();

        // Changes the answer of the microphone in use; the model and the view stay the same. The
        // second press therefore has to ask again instead of relying on the refusal it got first.
        mic().setPermission(AudioInput::Permission::Granted);
        click("recordButton");
        EXPECT_EQ(model->state(), RecordingState::recording) << "the microphone connected since is used";
        model->cancelRecording();
    }
    LanguageManager::shared().setLanguage(QString());
}

// A microphone that never gave a sample leaves nothing to keep: Done says so, in the chosen language,
// and leaves no note, no upload and no file; the screen stays for another try. Closing the window
// with such a recording has nothing to wait for.
TEST_F(RecordViewTest, DoneWithNothingRecordedKeepsNothingAndSaysWhy)
{
    using namespace std::chrono_literals;
    const struct
    {
        const char *language;
        const char *text;
    } rows[] = {
        {"en", "Nothing was recorded: no sound came from the microphone. Check that it is connected, switched on and "
               "not muted, then try again."},
        {"de", "Es wurde nichts aufgenommen: Vom Mikrofon kam kein Ton. Prüfe, ob es angeschlossen, eingeschaltet und "
               "nicht stummgeschaltet ist, und versuche es dann erneut."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::shared().setLanguage(QString::fromLatin1(row.language));
        calls.clear();
        // Started by a click and not by record(), because record() pushes 0.2 s of tone and this
        // recording must hold no sample.
        click("recordButton");
        ASSERT_EQ(model->state(), RecordingState::recording);
        // Goes 100 ms past the time after which a silent microphone counts as stalled, so Done is
        // pressed on a recording already known to receive nothing.
        clock().advance(AudioRecorderService::stallTime + 100ms);
        click("doneButton");
        EXPECT_TRUE(saved.isEmpty());
        EXPECT_TRUE(calls.isEmpty()) << calls.join(", ").toStdString();
        // The folder has to be empty, not just free of a saved note: whatever file the start
        // created must be gone again.
        EXPECT_TRUE(QDir(model->recorder()->recordingsDirectory()).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(model->state(), RecordingState::idle);
        auto *alert = view->findChild<QMessageBox *>(QStringLiteral("errorAlert"));
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->informativeText().toStdString(), row.text);
        alert->accept();
    }
    LanguageManager::shared().setLanguage(QString());

    click("recordButton");
    ASSERT_TRUE(view->workInProgress());
    // The way out when the window closes during a recording. With no sample to keep it leads
    // straight to the dismissal: one entry in calls, with no note added and no processing before
    // it.
    view->finishWork();
    EXPECT_EQ(calls, QStringList{QStringLiteral("dismiss")});
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(QDir(model->recorder()->recordingsDirectory()).entryList(QDir::Files).isEmpty());
}

TEST_F(RecordViewTest, StopAndSaveHandsTheNoteOnInOrderWithoutDismissing)
{
    for (const char *button : {"recordButton", "doneButton"}) {
        SCOPED_TRACE(button);
        calls.clear();
        record();
        click(button);
        // The whole list is compared. The note is added before processing is started on it, the
        // screen's own saved callback comes before the processing, and a dismissal would show up
        // as an extra entry.
        EXPECT_EQ(calls, (QStringList{QStringLiteral("addNote:processing"), QStringLiteral("transcription_started:record"),
                                      QStringLiteral("permission"), QStringLiteral("saved"), QStringLiteral("process")}));
        EXPECT_EQ(model->state(), RecordingState::idle);
        ASSERT_FALSE(saved.isEmpty());
        // saved is not cleared between the two buttons, so the last entry belongs to this pass.
        // Its file must survive the stop, since the upload still needs it.
        EXPECT_TRUE(QFile::exists(saved.last().audioFilePath.value_or(QString())));
    }
}

TEST_F(RecordViewTest, CloseAndDiscard)
{
    // A saved recording first: closing or discarding on the idle screen must leave its file.
    record();
    click("doneButton");
    ASSERT_EQ(saved.size(), 1);
    const QString savedFile = *saved.first().audioFilePath;
    calls.clear();
    // The model is idle here, so closing has nothing to cancel and just asks to be dismissed. The
    // file of the recording saved before must not be mistaken for one to throw away.
    click("closeButton");
    EXPECT_EQ(calls, QStringList{QStringLiteral("dismiss")});
    calls.clear();
    click("discardButton");
    EXPECT_EQ(calls, QStringList{QStringLiteral("dismiss")});
    EXPECT_TRUE(QFile::exists(savedFile));

    // Closing while paused cancels: the recording's file goes.
    for (const char *button : {"closeButton", "discardButton"}) {
        SCOPED_TRACE(button);
        calls.clear();
        record();
        model->pauseRecording();
        // Read while the recording is still paused: the path is needed after the click, when the
        // recording has been cancelled and the model may no longer name a file.
        const QString file = model->currentFileURL().value_or(QString());
        ASSERT_TRUE(QFile::exists(file));
        click(button);
        EXPECT_EQ(model->state(), RecordingState::idle);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(calls, QStringList{QStringLiteral("dismiss")});
    }
    // Still the one note from the start of the test: neither of the two cancelled recordings was
    // saved on the way out.
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(find<QAbstractButton>("closeButton")->accessibleName(), QStringLiteral("Close"));
}

TEST_F(RecordViewTest, BothTimeLabelsShowTheRecordersTime)
{
    record();
    // 83.45 s is 1 min 23.45 s. The tenths are cut, not rounded, so both labels read 01:23.4.
    tick(83.45);
    EXPECT_EQ(find<MonoDigitLabel>("infoTime")->text(), QStringLiteral("01:23.4"));
    EXPECT_EQ(find<MonoDigitLabel>("cardTime")->text(), QStringLiteral("01:23.4"));
}

TEST_F(RecordViewTest, WarningBannerFromTwentyFiveMinutes)
{
    record();
    // The banner starts at 1500 s, 25 minutes, and counts down to 1800. At 1500.0 there are 300 s
    // left, 5:00; at 1500.5 there are 299.5, cut to 4:59; at 1799.9 the last 0.1 s reads 0:00. At
    // 1499.9 there is no banner yet.
    const std::pair<double, const char *> rows[] = {
        {1499.9, nullptr},
        {1500.0, "5:00"},
        {1500.5, "4:59"},
        {1799.9, "0:00"},
    };
    for (const auto &[seconds, time] : rows) {
        SCOPED_TRACE(seconds);
        tick(seconds);
        EXPECT_EQ(find<QWidget>("warningBanner")->isVisible(), time != nullptr);
        if (time) {
            // Equal-width digits for the running time only; "30" in the words is set as text.
            EXPECT_EQ(find<MonoDigitLabel>("warningTime")->text(), QLatin1String(time));
            EXPECT_EQ(find<QLabel>("warningText")->text(), QStringLiteral(" remaining (30 min limit)"));
            // English has no words before the time, so the label in front of it is hidden and
            // takes no room.
            EXPECT_FALSE(find<QLabel>("warningLead")->isVisible());
        }
    }
    // Past the limit the time left would be negative, 1800 - 2000 = -200; it stops at zero.
    EXPECT_EQ(RecordView::remainingTimeText(2000), QStringLiteral("0:00"));
}

// The warning is one sentence around the time left, so a language may put the time in its middle.
TEST_F(RecordViewTest, TheTimeLeftSitsWhereEachLanguagePutsIt)
{
    // The spaces next to the time belong to the two parts, as in "Quedan " and " remaining", and
    // Japanese has none. Trimming a part would run the words into the digits.
    const struct
    {
        const char *language;
        const char *before;
        const char *after;
    } rows[] = {
        {"en", "", " remaining (30 min limit)"},
        {"de", "", " verbleibend (max. 30 Min.)"},
        {"es", "Quedan ", " (límite de 30 min)"},
        {"ja", "残り ", "（上限30分）"},
        {"ru", "Осталось ", " (ограничение 30 мин)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::shared().setLanguage(QString::fromLatin1(row.language));
        const auto [before, after] = RecordView::bannerTextAround();
        EXPECT_EQ(before.toStdString(), row.before);
        EXPECT_EQ(after.toStdString(), row.after);
    }
    LanguageManager::shared().setLanguage(QString());
}

TEST_F(RecordViewTest, StopsByItselfOnceAtThirtyMinutes)
{
    record();
    // 0.05 s short of the limit nothing may happen yet; the next tick steps over 1800 and triggers
    // the stop.
    tick(1799.95);
    EXPECT_TRUE(calls.isEmpty());
    tick(1800.0);
    EXPECT_EQ(model->state(), RecordingState::idle);
    EXPECT_TRUE(model->showAutoStopMessage());
    // The same five steps as a save by hand, starting with the note. A second stop would add five
    // more.
    EXPECT_EQ(calls.size(), 5);
    EXPECT_EQ(calls.first(), QStringLiteral("addNote:processing"));
    EXPECT_FALSE(find<QWidget>("warningBanner")->isVisible());
    // A late tick past the limit starts nothing more; neither does the stop's reset to 0.
    tick(1800.05);
    tick(0);
    EXPECT_EQ(saved.size(), 1);
    // The alert is looked for after pending events have run, so it may be opened from the event
    // loop and not from within the tick.
    QApplication::processEvents();
    auto *alert = view->findChild<QMessageBox *>(QStringLiteral("autoStopAlert"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Recording stopped"));
    EXPECT_EQ(alert->informativeText(), QStringLiteral("Recording reached the 30-minute limit and is now processing."));
    alert->accept();
    EXPECT_FALSE(model->showAutoStopMessage());
}

TEST_F(RecordViewTest, NoAutomaticStopWhilePausedOrFromAJumpThatStartedPastTheLimit)
{
    // The stop needs a step from below 1800 to 1800 or above while recording. Here the step from
    // 1799 to 1800 falls in the pause, and after the resume the step from 1800 to 1800.05 already
    // starts at the limit. Neither counts, and the recording goes on.
    record();
    model->pauseRecording();
    tick(1799.0);
    tick(1800.0);
    EXPECT_EQ(model->state(), RecordingState::paused);
    EXPECT_FALSE(model->showAutoStopMessage());
    EXPECT_TRUE(saved.isEmpty());
    // Resumed past the limit: the time did not cross 1800 while recording.
    model->resumeRecording();
    tick(1800.05);
    EXPECT_EQ(model->state(), RecordingState::recording);
    model->cancelRecording();
}

TEST_F(RecordViewTest, ALostMicrophoneIsShownAndWhatWasRecordedCanBeSaved)
{
    record();
    // The loss comes from the microphone and not from a button, so the screen has to change its
    // word and open the alert by itself.
    mic().raiseDeviceLost();
    EXPECT_NE(view->statusWord(), QStringLiteral("RECORDING"));
    EXPECT_EQ(view->statusWord(), QStringLiteral("MICROPHONE LOST"));
    auto *alert = view->findChild<QMessageBox *>(QStringLiteral("microphoneAlert"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->informativeText(), RecordingViewModel::microphoneLostText());
    auto *save = alert->findChild<QAbstractButton *>(QStringLiteral("saveRecordingButton"));
    ASSERT_TRUE(save);
    save->click();
    // The alert's button takes the same path as Done: the same five calls in the same order, then
    // an idle model.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("addNote:processing"), QStringLiteral("transcription_started:record"),
                                  QStringLiteral("permission"), QStringLiteral("saved"), QStringLiteral("process")}));
    EXPECT_EQ(model->state(), RecordingState::idle);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(QFile::exists(saved.first().audioFilePath.value_or(QString())));
}

// An alert of a lost microphone the person answered with Not Now stays answered while the microphone is
// still lost: a Resume that finds none says so in its own alert alone, and answering that brings back
// nothing. Once a microphone is back and lost again, the loss is told again.
TEST_F(RecordViewTest, ALostMicrophoneAnsweredWithNotNowIsToldAgainOnlyWhenLostAgain)
{
    // Looks through all boxes of that name and returns the one on screen. An answered box can
    // remain a child of the view until it is deleted, so a plain findChild could find it and
    // report an alert nobody sees.
    const auto shown = [&](const QString &name) -> QMessageBox * {
        for (QMessageBox *box : view->findChildren<QMessageBox *>(name)) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    };
    const QString microphoneAlert = QStringLiteral("microphoneAlert");
    record();
    mic().raiseDeviceLost();
    ASSERT_TRUE(shown(microphoneAlert));
    // Answered, and gone as the event loop would let it go.
    const auto answered = [](QMessageBox *box, QMessageBox::ButtonRole role) {
        role == QMessageBox::AcceptRole ? box->accept() : box->reject();
        // Boxes marked for deletion wait for control to return to an event loop, which does not
        // happen inside a test body. Sending those events by hand removes them here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    answered(shown(microphoneAlert), QMessageBox::RejectRole);
    EXPECT_FALSE(shown(microphoneAlert));

    // The error is set around this one resume and cleared right after, so the resume further down
    // finds a working microphone.
    mic().setStartError(QStringLiteral("no device"));
    model->resumeRecording();
    mic().setStartError(QString());
    QMessageBox *error = shown(QStringLiteral("errorAlert"));
    ASSERT_TRUE(error) << "the resume that found no microphone said nothing";
    EXPECT_EQ(error->informativeText(), RecordingViewModel::microphoneStillLostText());
    EXPECT_FALSE(shown(microphoneAlert)) << "the loss answered with Not Now is told again beside the resume's alert";
    answered(error, QMessageBox::AcceptRole);
    EXPECT_FALSE(shown(microphoneAlert)) << "the loss answered with Not Now is told again once the resume's alert was answered";

    model->resumeRecording();
    // The successful resume is what makes the next loss a new one, which has to be told although
    // the first was answered with Not Now.
    EXPECT_EQ(model->state(), RecordingState::recording);
    mic().raiseDeviceLost();
    QMessageBox *again = shown(microphoneAlert);
    ASSERT_TRUE(again) << "a microphone lost again is not told";
    EXPECT_EQ(again->informativeText(), RecordingViewModel::microphoneLostText());
    model->cancelRecording();
}

// The disk stops taking the recording: after a few seconds (the file may not grow past 24000
// bytes), before the first fragment (4 KiB: the header fits), or at the open itself, which the disk
// answers only after Record did, and refuses (a FIFO at the file's path: its reader comes and goes).
// The screen says so at once, in the person's language. A file that keeps some audio shows DISK
// ERROR, offers no resume, and its alert's Save keeps the note as long as its file. A file that
// keeps none says at once that nothing was saved, offers nothing to save, and leaves no file.
TEST_F(RecordViewTest, ADiskThatStopsTakingTheRecordingIsShownAndWhatItHoldsCanBeSaved)
{
    using namespace std::chrono_literals;
    enum class Disk { fillsLater, fullAfterHeader, opensLateAndRefuses };
    const struct
    {
        const char *name;
        Disk disk;
        bool kept;
    } rows[] = {
        {"full after a few seconds", Disk::fillsLater, true},
        {"full after the header", Disk::fullAfterHeader, false},
        {"an open that answers late and refuses", Disk::opensLateAndRefuses, false},
    };
    // A language other than the one the texts are written in, so that a message left untranslated
    // differs from the expected one.
    LanguageManager::shared().setLanguage(QStringLiteral("de"));
    // A write to a FIFO without a reader raises SIGPIPE, which by default ends the process.
    // Ignored, the signal leaves the write to fail with an error, as on a disk that refuses.
    const auto pipeHandler = std::signal(SIGPIPE, SIG_IGN);
    // Also runs when an ASSERT leaves the test early, so neither the signal setting nor the
    // language leaks into later tests.
    const auto restore = qScopeGuard([&] {
        std::signal(SIGPIPE, pipeHandler);
        LanguageManager::shared().setLanguage(QString());
    });
    const QDir folder(model->recorder()->recordingsDirectory());
    // Either report ends the wait: a failed file is one way the model tells of the disk, an error
    // to show is the other. Which alert belongs to which row is checked afterwards.
    const auto refused = [&] { return model->fileFailed() || model->showError(); };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        saved.clear();
        // The file's name is made from the clock's seconds, so a second between rows gives each
        // recording a path of its own.
        clock().advance(1s);
        {
            // The limit lives in this block alone and is destroyed at its end, before the checks
            // and the save that follow, which must not run into it. Where it is set decides the
            // case: before record() for the disk that has room just for the header, after it for
            // the one that fills later.
            std::optional<test::FileSizeLimit> disk;
            if (row.disk == Disk::fullAfterHeader)
                disk.emplace(4096);
            if (row.disk == Disk::opensLateAndRefuses) {
                // Has to be the very path record() will open: it is built from the current second,
                // and the clock must not advance between here and the start.
                const QString path = folder.filePath(QStringLiteral("recording_") + Clock::secondsText(clock().secondsSince1970())
                                                     + QStringLiteral(".m4a"));
                // Opening a FIFO for writing waits until a reader opens the other end. The
                // non-blocking open for reading below does not wait itself; it releases the
                // writer, and closing it leaves the writer with nobody to write to.
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            }
            record();
            if (row.disk == Disk::fillsLater)
                disk.emplace(24000);
            if (row.disk == Disk::opensLateAndRefuses) {
                // The disk answers the open, and takes nothing: every write finds no reader.
                const int reader = ::open(QFile::encodeName(*model->currentFileURL()).constData(), O_RDONLY | O_NONBLOCK);
                ASSERT_GE(reader, 0);
                ::close(reader);
            }
            // If the limit could not be set, the disk would take everything and the row would
            // prove nothing.
            ASSERT_TRUE(!disk || disk->isSet());
            // Each round pushes half a second of tone and then gives the file up to 100 ms to
            // report. The loop ends at the first refusal or after 60 rounds, 30 s of tone, and the
            // ASSERT below tells the two apart.
            for (int i = 0; i < 60 && !refused(); ++i) {
                mic().pushTone(300, -20, 0.5);
                advanceTicks(10);
                test::waitUntil(refused, 100ms);
            }
        }
        ASSERT_TRUE(refused()) << "the disk never refused the recording";
        if (!row.kept) {
            EXPECT_FALSE(view->findChild<QMessageBox *>(QStringLiteral("fileAlert"))) << "an alert offers to save nothing";
            auto *alert = view->findChild<QMessageBox *>(QStringLiteral("errorAlert"));
            ASSERT_TRUE(alert) << "the screen did not say that nothing was saved";
            // Checked from both sides: equal to the translated text, and different from the source
            // text. The first alone would also hold if no translation existed and both came out
            // the same.
            EXPECT_EQ(alert->informativeText(), shownMessage(RecordingViewModel::nothingKeptText()));
            EXPECT_NE(alert->informativeText(), RecordingViewModel::nothingKeptText()) << "not in the chosen language";
            EXPECT_EQ(alert->buttons().size(), 1);
            EXPECT_FALSE(alert->findChild<QAbstractButton *>(QStringLiteral("saveRecordingButton")));
            EXPECT_EQ(model->state(), RecordingState::idle);
            EXPECT_FALSE(view->workInProgress()) << "closing would ask about a recording that holds nothing";
            EXPECT_EQ(view->statusWord(), localized("READY"));
            EXPECT_FALSE(mic().isRunning());
            EXPECT_TRUE(saved.isEmpty());
            EXPECT_TRUE(calls.isEmpty()) << calls.join(QStringLiteral(", ")).toStdString();
            // File work may still be under way after the alert is up. The folder is listed once
            // that is finished, and a wait of more than 20 s counts as a failure.
            EXPECT_TRUE(RecordingFile::waitForAll(QDeadlineTimer(20000)));
            // The wide filter matters: Qt lists a FIFO under System and dot files under Hidden, so
            // a plain listing of files could look empty with either of them left behind.
            EXPECT_TRUE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
                << "a recording without audio was left";
            alert->accept();
            continue;
        }
        EXPECT_EQ(view->statusWord(), localized("DISK ERROR"));
        EXPECT_NE(localized("DISK ERROR"), QStringLiteral("DISK ERROR")) << "not in the chosen language";
        EXPECT_EQ(visiblePage(), QStringLiteral("pausedState"));
        EXPECT_FALSE(find<QAbstractButton>("pauseResumeButton")->isEnabled()) << "a resume is offered";
        EXPECT_FALSE(mic().isRunning());
        auto *alert = view->findChild<QMessageBox *>(QStringLiteral("fileAlert"));
        ASSERT_TRUE(alert) << "the screen did not say that the disk refused the recording";
        EXPECT_EQ(alert->informativeText(), shownMessage(RecordingFile::failedText()));
        EXPECT_NE(alert->informativeText(), RecordingFile::failedText()) << "not in the chosen language";
        auto *save = alert->findChild<QAbstractButton *>(QStringLiteral("saveRecordingButton"));
        ASSERT_TRUE(save);
        // Read before the save, because stopping sets the recorder's time back to 0.
        const double shown = model->recorder()->recordingTime();
        EXPECT_GT(shown, 1.0);
        save->click();
        EXPECT_EQ(model->state(), RecordingState::idle);
        ASSERT_EQ(saved.size(), 1);
        // The note's duration has to be the time last shown. The sound that can be played from the
        // file may differ from it by 0.06 s at most, so the screen did not count audio the disk
        // never took.
        EXPECT_DOUBLE_EQ(saved.first().duration, shown);
        EXPECT_NEAR(test::playedSeconds(saved.first().audioFilePath.value_or(QString())), shown, 0.06);
        EXPECT_TRUE(test::waitUntil([&] { return !view->findChild<QMessageBox *>(QStringLiteral("fileAlert")); }))
            << "the alert outlived the recording";
        // The note's own now: gone with its marker, so the next row starts from an empty folder.
        QFile::remove(*saved.first().audioFilePath);
        RecordingFile::forgetUnfinished(*saved.first().audioFilePath);
    }
}

TEST_F(RecordViewTest, AMicrophoneThatSendsNothingIsShownAndWhatWasRecordedCanBeSaved)
{
    using namespace std::chrono_literals;
    record();
    EXPECT_EQ(view->statusWord(), QStringLiteral("RECORDING"));
    auto *liveWave = find<LiveWaveform>("liveWaveform");

    // The microphone sends nothing more.
    clock().advance(AudioRecorderService::stallTime + 100ms);
    // A stall does not change the model's state: the recording stays open and can pick up again.
    // Just the word, the page and the waveform tell of it.
    EXPECT_EQ(model->state(), RecordingState::recording) << "the recording goes on";
    EXPECT_EQ(view->statusWord(), QStringLiteral("NO AUDIO"));
    EXPECT_EQ(visiblePage(), QStringLiteral("stalledState"));
    EXPECT_FALSE(liveWave->isVisible()) << "no moving bars without audio";
    // More than the whole stall time has passed, yet the label still shows the 0.2 s of tone from
    // record(): time without sound is not counted.
    EXPECT_EQ(find<MonoDigitLabel>("cardTime")->text(), QStringLiteral("00:00.2"));

    // Audio arrives again: recording as before.
    mic().pushTone(300, -20, 0.3);
    advanceTicks();
    EXPECT_EQ(view->statusWord(), QStringLiteral("RECORDING"));
    EXPECT_EQ(visiblePage(), QStringLiteral("recordingState"));
    EXPECT_TRUE(liveWave->isVisible());

    // Stalled again, and saved from there with all that was recorded.
    clock().advance(AudioRecorderService::stallTime + 100ms);
    ASSERT_EQ(view->statusWord(), QStringLiteral("NO AUDIO"));
    click("doneButton");
    ASSERT_EQ(saved.size(), 1);
    // The 0.2 s from record() and the 0.3 s pushed after the first stall. Neither of the two
    // silent stretches adds to the duration.
    EXPECT_DOUBLE_EQ(saved.first().duration, 0.5);
    EXPECT_TRUE(QFile::exists(saved.first().audioFilePath.value_or(QString())));
    EXPECT_EQ(view->statusWord(), QStringLiteral("READY"));
}

// A start that fails with a short reason: the desktop shows the alert's title with the program's name added,
// and the alert is wide enough for all of it in bold beside the title bar's buttons, not "Err… rin".
TEST_F(RecordViewTest, AFailedStartsAlertIsWideEnoughForItsTitle)
{
    // The reason is short so that the message does not widen the alert by itself, which would hide
    // a missing width for the title.
    mic().setStartError(QStringLiteral("busy"));
    click("recordButton");
    auto *alert = view->findChild<QMessageBox *>(QStringLiteral("errorAlert"));
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->informativeText(), QStringLiteral("Failed to start recording: busy"));
    QFont bold = alert->font();
    bold.setBold(true);
    const QString shownTitle = QStringLiteral("Error \u2014 ") + QGuiApplication::applicationDisplayName();
    EXPECT_GE(alert->width(), QFontMetrics(bold).horizontalAdvance(shownTitle) + 100) << alert->width();
    alert->accept();
    mic().setStartError(QString());
}

TEST_F(RecordViewTest, ErrorAlertWithoutAMessageSaysSoAndResetsTheFlag)
{
    // Sets the flag with no message behind it. The alert must fall back to a general sentence
    // instead of opening empty.
    model->setShowError(true);
    auto *alert = view->findChild<QMessageBox *>(QStringLiteral("errorAlert"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->informativeText(), QStringLiteral("An unknown error occurred"));
    alert->accept();
    EXPECT_FALSE(model->showError());
}

TEST_F(RecordViewTest, TheAccentReachesTheRecordScreen)
{
    const QColor sand(224, 164, 88);
    // Set once on the screen itself; the waveform and the button inside it have to pick it up from
    // there.
    AppAccent::set(view.get(), sand);
    EXPECT_EQ(find<LiveWaveform>("liveWaveform")->accent(), sand);
    EXPECT_EQ(find<RecordButton>("recordButton")->accent(), sand);
}

} // namespace

namespace {

// Joins the screen to a store on disk, the notes model over it and the analytics service, instead
// of the logging callbacks of the fixture above.
class RecordViewHandOverTest : public test::GeneratedMicTest
{
protected:
    void SetUp() override
    {
        test::GeneratedMicTest::SetUp();
        // Fixed locale and time zone, so dates do not depend on the machine that runs the tests.
        DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
        // The shared sync service outlives a test, so it is reset here and again in TearDown:
        // neither this test nor the next sees the state of another.
        SyncService::resetShared();
        // Keep events queued: no upload host.
        Preferences::standard().setString(QStringLiteral("analytics_host"), QString());
        store = NotesSchema::open(home() + QStringLiteral("/notes.store"));
        notes = std::make_unique<NotesViewModel>(store->mainContext());
        analytics = std::make_unique<AnalyticsService>();
    }
    void TearDown() override
    {
        // The notes model works on the store's main context, so it has to go before the store.
        analytics.reset();
        notes.reset();
        store.reset();
        SyncService::resetShared();
        test::GeneratedMicTest::TearDown();
    }

    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> notes;
    std::unique_ptr<AnalyticsService> analytics;
};

TEST_F(RecordViewHandOverTest, ASavedRecordingIsStoredAsProcessingReportedAndHandedToProcessing)
{
    RecordingViewModel model(slowBackend(), nullptr);
    QList<QUuid> processed;
    // The callback takes the place of the real processing and records which note reached it. The
    // last argument, the screen's own saved callback, is left empty, so what is checked below
    // comes from the standard actions.
    RecordView view(model, RecordView::standardActions(*notes, *analytics, [&](const LegacyNote &note) {
                        // By the time processing starts, the note is already in the store.
                        EXPECT_TRUE(std::any_of(notes->notes().begin(), notes->notes().end(),
                                                [&](const LegacyNote &n) { return n.id == note.id; }));
                        processed << note.id;
                    }),
                    {});
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    model.startRecording();
    mic().pushTone(300, -20, 0.3);
    advanceTicks();
    QTest::mouseClick(view.findChild<QAbstractButton *>(QStringLiteral("doneButton")), Qt::LeftButton);

    // Read right after the click with no wait in between, so the whole hand-over has to happen
    // within the click itself.
    ASSERT_EQ(processed.size(), 1);
    ASSERT_EQ(notes->notes().size(), 1);
    EXPECT_EQ(notes->notes().first().id, processed.first());
    EXPECT_EQ(notes->notes().first().transcriptionStatus, QStringLiteral("processing"));
    EXPECT_TRUE(notes->notes().first().transcriptionStartedAt.has_value());
    // The event goes to the analytics queue on its own thread.
    EXPECT_TRUE(test::waitUntil([] {
        // Nothing may be stored under this key until the first event is written; the empty array
        // then makes the check false and the wait goes on.
        const QByteArray queue = Preferences::standard().data(QStringLiteral("analytics_queue")).value_or(QByteArray());
        return queue.contains("\"transcription_started\"") && queue.contains("\"record\"");
    }));
}

// A recording's transcription that failed while the record screen was closed is told when it opens, unless
// the recording has been transcribed since (Try Again on its note) or its note is gone: no stale alert.
TEST_F(RecordViewHandOverTest, AFailureLeftForLaterIsToldOnlyWhileItsNoteStillFailed)
{
    RecordingViewModel::Backend failing;
    failing.upload = [](QString, std::optional<QString>, std::shared_ptr<HttpCancellation>) -> QCoro::Task<RecordingViewModel::UploadReply> {
        throw std::runtime_error("offline");
        // Never reached, but it makes the lambda a coroutine. The exception is then kept in the
        // task and comes out where that is awaited; without it, the call itself would throw.
        co_return RecordingViewModel::UploadReply{};
    };
    // The function since is what happens to the note between the failure and the opening of the
    // screen; told says whether the alert may still appear.
    const struct
    {
        const char *name;
        std::function<void(LegacyNote &)> since;
        bool told;
    } rows[] = {
        {"still failed", [](LegacyNote &) {}, true},
        {"transcribed by Try Again", [this](LegacyNote &note) {
             note.transcriptionStatus = QStringLiteral("success");
             note.transcript = QStringLiteral("Words at last");
             note.lastTranscriptionError.reset();
             notes->updateNote(note);
         }, false},
        {"deleted", [this](LegacyNote &note) { notes->deleteNote(note.id); }, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RecordingViewModel model(failing, nullptr);
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.createdAt = note.updatedAt = clock().now();
        // The row's index goes into the name, 0 to 2, so each failure belongs to a note of its own
        // and cannot be matched to one from an earlier row.
        note.audioFilePath = model.recorder()->recordingsDirectory() + QStringLiteral("/recording_%1.m4a").arg(int(&row - rows));
        note.transcriptionStatus = QStringLiteral("failed");
        notes->addNote(note);
        // The backend throws without waiting, so no time has to be advanced. There is no view yet:
        // the failure stays in the model with its flag set, which is the state the screen later
        // opens on.
        test::await(model.transcribe(*note.audioFilePath));
        ASSERT_TRUE(model.showError());
        row.since(note);

        RecordView view(model, RecordView::standardActions(*notes, *analytics, {}), {});
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        // Gives the alert a chance to open from the event loop. Without it, the rows that expect
        // none could pass merely because it had not come up yet.
        QCoreApplication::processEvents();
        auto *alert = view.findChild<QMessageBox *>(QStringLiteral("errorAlert"));
        EXPECT_EQ(alert != nullptr, row.told);
        // The flag has to go along with the alert. If it stayed set for a note since transcribed
        // or deleted, the stale failure would still be waiting in the model.
        EXPECT_EQ(model.showError(), row.told);
        if (alert) {
            EXPECT_TRUE(alert->informativeText().startsWith(QStringLiteral("Transcription failed:"))) << alert->informativeText().toStdString();
            alert->accept();
        }
        // Removes the note that still counts as failed. In the other rows it has been marked a
        // success or deleted already.
        if (row.told)
            notes->deleteNote(note.id);
    }
}

} // namespace
