// The real main window, offscreen, against the fake backend and the test PulseAudio microphone,
// through whole roads. Each screen that lands adds its road here.
#include "app/app_startup.h"
#include "app/main_layout.h"
#include "app/main_window.h"
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "audio/recording_view_model.h"
#include "pipeline/processing_coordinator.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "pipeline/notes_pipeline.h"
#include "store/notes_view_model.h"

#include "e2e/real_window.h"
#include "support/async.h"
#include "support/fake_backend.h"
#include "support/mic_feeder.h"
#include "support/requirements.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

// Serves as both the scripted reply and the expected value: the fake backend returns it as the
// whole transcript and as its single segment, and the test waits until the note's transcript
// equals it.
const QString transcriptText = QStringLiteral("We agreed to ship on Friday.");

// Adds scripted transcription and summary replies to the base fixture. The test builds its own
// startup and window as locals, so the inherited `startup` and `window` stay null and `layout()`
// would return null here.
class RealEndToEndTest : public test::RealWindowTest
{
protected:
    void SetUp() override
    {
        // Must come first: the base creates `backend`, and the handlers below are set through that
        // pointer.
        RealWindowTest::SetUp();
        // The reply ignores the request, so the recording and the later import of its audio are
        // answered alike. The one segment spans 0.0 to 2.0, in step with `duration_seconds`.
        backend->handle(QStringLiteral("POST"), QStringLiteral("/api/v1/transcribe/"), [](const test::RecordedRequest &) {
            return test::ScriptedReply::json(
                {{QStringLiteral("transcript"), transcriptText},
                 {QStringLiteral("duration_seconds"), 2.0},
                 {QStringLiteral("segments"),
                  QJsonArray{QJsonObject{{QStringLiteral("start"), 0.0}, {QStringLiteral("end"), 2.0},
                                         {QStringLiteral("text"), transcriptText}, {QStringLiteral("speaker"), QStringLiteral("A")}}}}});
        });
        backend->handle(QStringLiteral("POST"), QStringLiteral("/api/v1/ai/action"), [](const test::RecordedRequest &) {
            return test::ScriptedReply::json({{QStringLiteral("result"), QStringLiteral("Ship Friday.")},
                                              {QStringLiteral("action"), QStringLiteral("summarize")}});
        });
    }
};

TEST_F(RealEndToEndTest, RecordTwoSecondsFindTheNoteSelectedThenImportItsAudioThroughTheProcessingCover)
{
    OMBRIN_REQUIRE(::ombrin::test::MicFeeder::available(), "the test PulseAudio");
    test::MicFeeder feeder(440, -12);
    ASSERT_TRUE(feeder.isOpen());

    // Declared before the window so that it is destroyed after it: the window is built from these
    // services. Both are gone before `TearDown` releases the backend.
    AppStartup startup;
    EXPECT_FALSE(startup.storeWarning().has_value());
    MainWindow window(startup.services(), Preferences::standard());
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1100, 720);
    window.show();
    auto *layout = qobject_cast<MainLayout *>(window.gatedContent());
    ASSERT_NE(layout, nullptr);
    // The welcome note arrives on the first appearance.
    NotesViewModel &notes = startup.services().notes;
    // The baseline for the later counts: 1 here, 2 after the recording, 3 after the import.
    ASSERT_EQ(notes.notes().size(), 1);

    click(layout->sidebar()->recordCard());
    ASSERT_NE(window.recordCover(), nullptr);
    RecordingViewModel &recording = startup.services().recording;
    // Permission may arrive only after the cover has opened, so the test waits for it before
    // pressing record.
    ASSERT_TRUE(test::waitUntil([&] { return recording.hasPermission(); }, std::chrono::seconds(10)));
    auto *recordButton = window.recordCover()->findChild<QAbstractButton *>(QStringLiteral("recordButton"));
    ASSERT_NE(recordButton, nullptr);
    click(recordButton);
    // Waits on the recorder's own time, not on time passed in the test, so a slow start cannot
    // leave the recording short of 2.0; the 20 seconds are only an upper limit.
    ASSERT_TRUE(test::waitUntil([&] { return recording.recorder()->recordingTime() >= 2.0; }, std::chrono::seconds(20)));
    auto *done = window.recordCover()->findChild<QAbstractButton *>(QStringLiteral("doneButton"));
    ASSERT_NE(done, nullptr);
    click(done);

    // Saved: the cover closes, Home shows the new note selected, and the transcript arrives.
    ASSERT_TRUE(test::waitUntil([&] { return window.recordCover() == nullptr; }, std::chrono::seconds(10)));
    ASSERT_EQ(notes.notes().size(), 2);
    // Copied by value, so the checks below can tell that the first note is still this one after
    // the list changes.
    const QUuid id = notes.notes().first().id;
    EXPECT_EQ(window.state().noteSelection(), id);
    EXPECT_EQ(window.state().selectedTab(), ShellState::Home);
    // The list can change while the wait runs, so each look checks that it is not empty before
    // calling `first()`, then that the same note is still in front.
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return !notes.notes().isEmpty() && notes.notes().first().id == id
                && notes.notes().first().transcript == transcriptText;
        },
        std::chrono::seconds(30)));
    // Checked without a wait of its own: the summary has to be in place by the time the transcript
    // is seen.
    EXPECT_EQ(notes.notes().first().summary, QStringLiteral("Ship Friday."));
    auto *home = qobject_cast<MainLayout *>(window.gatedContent())->homePane();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->detailPane()->shownNoteID(), id);
    // Exactly one upload, so a repeated transcription of the same recording would fail here.
    EXPECT_EQ(backend->count(QStringLiteral("POST"), QStringLiteral("/api/v1/transcribe/")), 1);

    // The same audio imported as a file: the processing cover shows the steps, then its done
    // button closes it and returns to Home.
    const QString audio = notes.notes().first().audioFilePath.value_or(QString());
    ASSERT_TRUE(QFileInfo::exists(audio)) << audio.toStdString();
    // Leaves Home, which is already selected, so that the last tab check proves the done button
    // led back there.
    window.state().setSelectedTab(ShellState::Settings);
    startup.services().pipeline.importAudioFile(audio);
    ASSERT_TRUE(test::waitUntil([&] { return window.processingCover() != nullptr; }, std::chrono::seconds(10)));
    ProcessingCoordinator &coordinator = startup.services().processing;
    ASSERT_TRUE(test::waitUntil([&] { return coordinator.state().isDone(); }, std::chrono::seconds(30)));
    // Both covers name their button `doneButton`, so the search starts from the processing cover.
    auto *finish = window.processingCover()->findChild<QAbstractButton *>(QStringLiteral("doneButton"));
    ASSERT_NE(finish, nullptr);
    // The coordinator being done does not mean the button shows yet, and `click` fails on a widget
    // a person could not reach.
    ASSERT_TRUE(test::waitUntil([&] { return finish->isVisible(); }, std::chrono::seconds(10)));
    click(finish);
    EXPECT_EQ(window.processingCover(), nullptr);
    EXPECT_FALSE(coordinator.isPresented());
    EXPECT_EQ(window.state().selectedTab(), ShellState::Home);
    // The import adds a note of its own although its audio belongs to an existing one: welcome,
    // recording and import make 3.
    EXPECT_EQ(notes.notes().size(), 3);
}

} // namespace
} // namespace ombrin
