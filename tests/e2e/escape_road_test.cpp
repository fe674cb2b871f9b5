// Esc on the record screen and the live meeting screen of the real window, from the keyboard, while
// something is recorded: the window asks, and each answer ends the work its way. Save and Close
// while the service is slow leaves the window open and saying so; a recording started meanwhile
// is never cut by that close.
#include "app/closing_notice.h"
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "audio/audio_recorder_service.h"
#include "audio/recording_view_model.h"
#include "meetings/live_meeting_view.h"
#include "store/notes_view_model.h"

#include "e2e/real_window.h"
#include "support/async.h"
#include "support/demo_backend.h"
#include "support/mic_feeder.h"
#include "support/requirements.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

namespace ombrin {
namespace {

using namespace std::chrono_literals;

const QString heard = QStringLiteral("Ship it on Friday.");

class RealEscapeRoadTest : public test::RealWindowTest
{
protected:
    // The transcription service answers after the given time.
    void answerTranscriptionsAfter(std::chrono::milliseconds delay)
    {
        backend->handle(QStringLiteral("POST"), QStringLiteral("/api/v1/transcribe/"), [delay](const test::RecordedRequest &) {
            test::ScriptedReply reply = test::ScriptedReply::json(
                {{QStringLiteral("transcript"), heard},
                 {QStringLiteral("duration_seconds"), 1.0},
                 {QStringLiteral("segments"),
                  QJsonArray{QJsonObject{{QStringLiteral("start"), 0.0}, {QStringLiteral("end"), 1.0},
                                         {QStringLiteral("text"), heard}, {QStringLiteral("speaker"), QStringLiteral("A")}}}}});
            reply.delay = delay;
            return reply;
        });
    }
    // The window over the test PulseAudio's microphone, which hears a tone, and a service that
    // transcribes after the given time.
    void openHearingATone(std::chrono::milliseconds transcriptionDelay)
    {
        OMBRIN_REQUIRE(::ombrin::test::MicFeeder::available(), "the test PulseAudio");
        feeder = std::make_unique<test::MicFeeder>(440, -12);
        ASSERT_TRUE(feeder->isOpen());
        answerTranscriptionsAfter(transcriptionDelay);
        openWindow();
        ASSERT_NE(layout(), nullptr);
    }
    void TearDown() override
    {
        feeder.reset();
        RealWindowTest::TearDown();
    }
    RecordingViewModel &recording() { return startup->services().recording; }
    NotesViewModel &notes() { return startup->services().notes; }

    // Opens the record screen from the sidebar, starts recording and waits for a second of sound;
    // returns the file being written (empty on failure).
    QString recordASecond()
    {
        click(layout()->sidebar()->recordCard());
        if (!window->recordCover() || !test::waitUntil([&] { return recording().hasPermission(); }, 10s))
            return {};
        // The screen's record button starts only once an earlier recording has left the service; the
        // model starts one at any time.
        if (recording().state() == RecordingState::idle)
            click(window->recordCover()->findChild<QAbstractButton *>(QStringLiteral("recordButton")));
        else
            recording().startRecording();
        if (!test::waitUntil([&] { return recording().recorder()->recordingTime() >= 1.0; }, 20s))
            return {};
        return recording().currentFileURL().value_or(QString());
    }

    // Esc on the focused widget of the active window; returns the question asked.
    QMessageBox *pressEscape()
    {
        QApplication::setActiveWindow(window.get());
        QWidget *target = QApplication::focusWidget();
        EXPECT_NE(target, nullptr);
        QTest::keyClick(target ? target : window.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        return window->closeAlert();
    }
    static void answer(QMessageBox *alert, const QString &text)
    {
        for (QAbstractButton *button : alert->buttons()) {
            if (button->text() == text) {
                button->click();
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    qsizetype recordedNotes()
    {
        const QList<LegacyNote> all = notes().notes();
        return std::count_if(all.begin(), all.end(), [](const LegacyNote &note) {
            return note.audioFilePath && QFileInfo(*note.audioFilePath).fileName().startsWith(QStringLiteral("recording_"));
        });
    }

    std::unique_ptr<test::MicFeeder> feeder;
};

TEST_F(RealEscapeRoadTest, EscapeWhileRecordingAsksAndEachAnswerEndsTheRecordingItsWay)
{
    openHearingATone(0ms);
    if (IsSkipped() || HasFatalFailure())
        return;

    struct Row
    {
        const char *answer;
        bool screenStays;
        bool noteKept;
    };
    const Row rows[] = {{"Cancel", true, false}, {"Discard", false, false}, {"Save", false, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.answer);
        const qsizetype before = recordedNotes();
        const QString file = recordASecond();
        ASSERT_FALSE(file.isEmpty());
        QMessageBox *alert = pressEscape();
        ASSERT_NE(alert, nullptr) << "Esc ended the recording without asking";
        EXPECT_TRUE(alert->isVisible());
        answer(alert, QString::fromLatin1(row.answer));
        EXPECT_TRUE(window->isVisible());
        if (row.screenStays) {
            ASSERT_NE(window->recordCover(), nullptr);
            const double at = recording().recorder()->recordingTime();
            EXPECT_TRUE(test::waitUntil([&] { return recording().recorder()->recordingTime() >= at + 0.5; }, 10s))
                << "the recording goes on";
            EXPECT_EQ(recordedNotes(), before);
            // The screen's own close button throws it away, as it always has.
            click(window->recordCover()->findChild<QAbstractButton *>(QStringLiteral("closeButton")));
            ASSERT_TRUE(test::waitUntil([&] { return window->recordCover() == nullptr; }));
            continue;
        }
        ASSERT_TRUE(test::waitUntil([&] { return window->recordCover() == nullptr; }, 10s));
        if (row.noteKept) {
            ASSERT_EQ(recordedNotes(), before + 1);
            const LegacyNote saved = notes().notes().first();
            EXPECT_EQ(saved.audioFilePath, file);
            EXPECT_TRUE(QFile::exists(file));
            EXPECT_TRUE(test::waitUntil([&] { return notes().note(saved.id)->transcript == heard; }, 20s));
        } else {
            EXPECT_EQ(recordedNotes(), before);
            EXPECT_TRUE(test::waitUntil([&] { return !QFile::exists(file); })) << "a discarded recording leaves no file";
        }
    }
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RealEscapeRoadTest, EscapeOnTheLiveMeetingAsksAndCancelKeepsItThenDiscardLeavesNoNote)
{
    test::DemoBackend demo(30ms);
    demo.useAsBackend();
    useGeneratedMicrophone();
    openWindow();
    ASSERT_NE(layout(), nullptr);
    ASSERT_TRUE(registerAsGuest());
    const qsizetype before = notes().notes().size();

    click(layout()->sidebar()->liveMeetingCard());
    ASSERT_TRUE(test::waitUntil([&] { return window->liveMeetingCover() != nullptr; }, 5s));
    QPointer<LiveMeetingView> view = window->liveMeetingCover()->findChild<LiveMeetingView *>();
    ASSERT_TRUE(test::waitUntil([&] { return view && view->viewModel().live().isRunning(); }));

    QMessageBox *alert = pressEscape();
    ASSERT_NE(alert, nullptr) << "Esc ended the meeting without asking";
    answer(alert, QStringLiteral("Cancel"));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->viewModel().live().isRunning());
    EXPECT_TRUE(test::waitUntil([&] { return view && !view->viewModel().live().segments().isEmpty(); }, 20s))
        << "the meeting is still heard";

    alert = pressEscape();
    ASSERT_NE(alert, nullptr);
    answer(alert, QStringLiteral("Discard"));
    ASSERT_TRUE(test::waitUntil([&] { return window->liveMeetingCover() == nullptr; }));
    test::waitUntil([] { return false; }, 500ms);
    EXPECT_EQ(notes().notes().size(), before);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RealEscapeRoadTest, SaveAndCloseWithASlowServiceNeverCutsARecordingStartedMeanwhile)
{
    openHearingATone(4s);
    if (IsSkipped() || HasFatalFailure())
        return;

    ASSERT_FALSE(recordASecond().isEmpty());
    window->close();
    QCoreApplication::processEvents();
    ASSERT_NE(window->closeAlert(), nullptr);
    answer(window->closeAlert(), QStringLiteral("Save and Close"));
    ASSERT_TRUE(test::waitUntil([&] { return window->recordCover() == nullptr; }));
    ASSERT_EQ(recordedNotes(), 1);
    const QUuid first = notes().notes().first().id;
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->closingNotice()->isVisible()) << "the window says it waits to close";

    // A second recording while the first is still with the service.
    const QString second = recordASecond();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_FALSE(window->closingNotice()->isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return notes().note(first)->transcript == heard; }, 20s));
    test::waitUntil([] { return false; }, 500ms);
    EXPECT_TRUE(window->isVisible()) << "the window closed under the new recording";
    EXPECT_EQ(recording().state(), RecordingState::recording);

    // Closing now asks about the new recording; Discard ends it and closes.
    window->close();
    QCoreApplication::processEvents();
    ASSERT_NE(window->closeAlert(), nullptr) << "closed without asking";
    answer(window->closeAlert(), QStringLiteral("Discard"));
    ASSERT_TRUE(test::waitUntil([&] { return !window->isVisible(); }));
    EXPECT_TRUE(test::waitUntil([&] { return !QFile::exists(second); }));
    EXPECT_EQ(recordedNotes(), 1);
}

} // namespace
} // namespace ombrin
