// The live meeting screen opened through the window's own controls: the sidebar's card and the add
// sheet's row. The fake backend refuses the stream, as the walker's stand-in does, so the screen
// must stay and say why rather than vanish. The microphone hears nothing: a live one may hand over
// audio before the refusal arrives, and a stream refused after recorded audio is recovered by upload
// instead, which is another road. The demo's stand-in streams a meeting, which walks to its note.
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "library/notes_list_view.h"
#include "meetings/live_meeting_view.h"
#include "store/notes_view_model.h"

#include "e2e/real_window.h"
#include "support/async.h"
#include "support/demo_backend.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <set>

namespace ombrin {
namespace {

class RealLiveMeetingRoadTest : public test::RealWindowTest
{
protected:
    void TearDown() override
    {
        // The stand-in goes first, as it would at the end of the case that started it.
        demo.reset();
        RealWindowTest::TearDown();
    }

    // The window shown, the device registered as a guest, every microphone a generated one.
    void openAsGuest()
    {
        useGeneratedMicrophone();
        openWindow();
        ASSERT_NE(layout(), nullptr);
        ASSERT_TRUE(registerAsGuest());
    }

    // The screen of the cover once it opened, or null.
    LiveMeetingView *meetingCover()
    {
        if (!test::waitUntil([&] { return window->liveMeetingCover() != nullptr; }, std::chrono::seconds(5)))
            return nullptr;
        return window->liveMeetingCover()->findChild<LiveMeetingView *>();
    }

    // The cover that opened, once the refused stream has been answered and the screen has settled.
    LiveMeetingView *openedMeeting()
    {
        QPointer<LiveMeetingView> view = meetingCover();
        if (!view || !test::waitUntil([&] { return !view || view->viewModel().errorText().has_value(); }, std::chrono::seconds(15)))
            return nullptr;
        test::waitUntil([] { return false; }, std::chrono::milliseconds(300));
        return window->liveMeetingCover() ? view.data() : nullptr;
    }

    // The demo's stand-in as the backend and a meeting of it started from the sidebar's card, running
    // on a generated microphone, as view.
    void startDemoMeeting(QPointer<LiveMeetingView> &view, GeneratedAudioInput *&microphone)
    {
        // Words come quickly: what is walked is the road, not the demo's speed of speech.
        demo = std::make_unique<test::DemoBackend>(std::chrono::milliseconds(30));
        demo->useAsBackend();
        ASSERT_NO_FATAL_FAILURE(openAsGuest());
        click(layout()->sidebar()->liveMeetingCard());
        view = meetingCover();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(test::waitUntil([&] { return view && view->viewModel().live().isRunning(); }));
        microphone = dynamic_cast<GeneratedAudioInput *>(&view->viewModel().live().input());
        ASSERT_NE(microphone, nullptr);
    }

    // The control of the meeting's card that a person knows by that name, or null.
    static QAbstractButton *control(LiveMeetingView &view, const QString &name)
    {
        QAbstractButton *found = nullptr;
        for (QAbstractButton *button : view.findChildren<QAbstractButton *>())
            found = button->accessibleName() == name ? button : found;
        return found;
    }

    std::unique_ptr<test::DemoBackend> demo;
};

TEST_F(RealLiveMeetingRoadTest, OpensFromTheSidebarCardAndTheAddSheetRowAndStaysWithTheReason)
{
    ASSERT_NO_FATAL_FAILURE(openAsGuest());
    NotesViewModel &notes = startup->services().notes;
    const qsizetype notesBefore = notes.notes().size();

    struct Road
    {
        const char *name;
        std::function<void()> open;
    };
    const Road roads[] = {
        {"sidebar card", [&] { click(layout()->sidebar()->liveMeetingCard()); }},
        {"add sheet row",
         [&] {
             click(window->findChild<QAbstractButton *>(QStringLiteral("addButton")));
             QWidget *sheet = window->findChild<QWidget *>(QStringLiteral("addSheet"));
             ASSERT_NE(sheet, nullptr);
             click(sheet->findChild<QAbstractButton *>(QStringLiteral("Live meeting")));
         }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        road.open();
        LiveMeetingView *view = openedMeeting();
        ASSERT_NE(view, nullptr) << "the live meeting screen did not stay open";
        EXPECT_TRUE(view->isVisible());
        ASSERT_FALSE(view->transcriptWidgets().isEmpty());
        EXPECT_FALSE(view->viewModel().errorText()->isEmpty());
        // The screen's Cancel closes it; nothing was saved.
        QPushButton *cancel = nullptr;
        for (QPushButton *button : view->findChildren<QPushButton *>())
            cancel = button->text() == QStringLiteral("Cancel") ? button : cancel;
        click(cancel);
        ASSERT_TRUE(test::waitUntil([&] { return window->liveMeetingCover() == nullptr; }));
        EXPECT_FALSE(window->state().showLiveMeeting());
        EXPECT_EQ(notes.notes().size(), notesBefore);
    }
}

// What the meeting's transcript column shows, line by line.
QStringList shownLines(const LiveMeetingView &view)
{
    QStringList lines;
    for (const QWidget *row : view.transcriptWidgets()) {
        for (const QLabel *label : row->findChildren<QLabel *>()) {
            if (label->isVisibleTo(&view) && !label->text().isEmpty())
                lines << label->text();
        }
    }
    return lines;
}

TEST_F(RealLiveMeetingRoadTest, DemoMeetingOfTwoSpeakersIsStoppedAndSavedAsAnOpenedNote)
{
    QPointer<LiveMeetingView> view;
    GeneratedAudioInput *microphone = nullptr;
    ASSERT_NO_FATAL_FAILURE(startDemoMeeting(view, microphone));
    NotesViewModel &notes = startup->services().notes;
    const qsizetype notesBefore = notes.notes().size();
    // The room is heard, so the note keeps its recording as well.
    microphone->pushTone(440, -20, 1.0);

    const QList<test::DemoLiveStream::Line> meeting = test::DemoLiveStream::demoMeeting();
    const QString first = meeting[0].text;
    const QString second = meeting[1].text;
    ASSERT_NE(meeting[0].speaker, meeting[1].speaker);
    const auto heardOrFailed = [&] {
        return !view || view->viewModel().errorText() || (shownLines(*view).contains(first) && shownLines(*view).contains(second));
    };
    ASSERT_TRUE(test::waitUntil(heardOrFailed, std::chrono::seconds(20)) && view && !view->viewModel().errorText())
        << "the screen shows: " << qPrintable((view ? shownLines(*view) : QStringList()).join(QLatin1Char('|')));

    click(control(*view, QStringLiteral("Stop and save")));
    ASSERT_TRUE(test::waitUntil([&] { return window->liveMeetingCover() == nullptr; }, std::chrono::seconds(10)));
    EXPECT_EQ(demo->liveStream().finishedMeetings(), 1) << "the meeting ended without the stand-in's final message";

    // The saved note is opened; it holds what both speakers said, with the recording and a summary.
    ASSERT_TRUE(test::waitUntil([&] { return notes.notes().size() == notesBefore + 1 && window->state().noteSelection(); }));
    const std::optional<LegacyNote> saved = notes.note(*window->state().noteSelection());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->transcriptionStatus, QStringLiteral("success"));
    EXPECT_TRUE(saved->transcript.contains(first) && saved->transcript.contains(second)) << qPrintable(saved->transcript);
    ASSERT_TRUE(saved->segments.has_value());
    std::set<QString> speakers;
    for (const TranscriptSegment &segment : *saved->segments)
        speakers.insert(segment.speaker.value_or(QString()));
    EXPECT_TRUE(speakers.count(meeting[0].speaker) && speakers.count(meeting[1].speaker) && !speakers.count(QString()));
    ASSERT_TRUE(saved->audioFilePath.has_value());
    EXPECT_TRUE(QFile::exists(*saved->audioFilePath));
    EXPECT_TRUE(test::waitUntil([&] { return notes.note(saved->id) && notes.note(saved->id)->summary.has_value(); }));
}

// The microphone goes away mid-meeting: the screen shows the record screen's lost state and alert,
// and the meeting waits, paused, with what was heard kept. Once a microphone is there, Resume goes on
// with the same meeting, and the note saved at the end holds the audio from both sides of the loss.
TEST_F(RealLiveMeetingRoadTest, AMicrophoneLostMidMeetingIsToldAndResumeGoesOnToOneSavedNote)
{
    QPointer<LiveMeetingView> view;
    GeneratedAudioInput *input = nullptr;
    ASSERT_NO_FATAL_FAILURE(startDemoMeeting(view, input));
    // Goes with the meeting.
    QPointer<GeneratedAudioInput> microphone(input);
    NotesViewModel &notes = startup->services().notes;
    const qsizetype notesBefore = notes.notes().size();
    microphone->pushTone(440, -20, 1.0);

    microphone->raiseDeviceLost();
    const auto shownAlert = [&]() -> QMessageBox * {
        for (QMessageBox *box : view->findChildren<QMessageBox *>(QStringLiteral("microphoneAlert"))) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    };
    ASSERT_TRUE(test::waitUntil([&] { return shownAlert() != nullptr; })) << "the lost microphone is not told";
    EXPECT_EQ(shownAlert()->text(), QStringLiteral("Microphone lost"));
    EXPECT_EQ(view->statusText(), QStringLiteral("MICROPHONE LOST"));
    EXPECT_FALSE(view->findChild<QWidget *>(QStringLiteral("noAudioNotice"))->isVisible());
    QAbstractButton *notNow = nullptr;
    for (QAbstractButton *button : shownAlert()->buttons())
        notNow = button->text() == QStringLiteral("Not Now") ? button : notNow;
    click(notNow);
    ASSERT_TRUE(test::waitUntil([&] { return shownAlert() == nullptr; }));

    click(control(*view, QStringLiteral("Resume")));
    EXPECT_EQ(view->statusText(), QStringLiteral("RECORDING"));
    ASSERT_TRUE(microphone->isRunning()) << "Resume did not open the microphone again";
    microphone->pushTone(440, -20, 1.0);
    const QString first = test::DemoLiveStream::demoMeeting()[0].text;
    ASSERT_TRUE(test::waitUntil([&] { return !view || view->viewModel().errorText() || shownLines(*view).contains(first); },
                                std::chrono::seconds(20)) && view && !view->viewModel().errorText())
        << "the screen shows: " << qPrintable((view ? shownLines(*view) : QStringList()).join(QLatin1Char('|')));

    click(control(*view, QStringLiteral("Stop and save")));
    ASSERT_TRUE(test::waitUntil([&] { return window->liveMeetingCover() == nullptr; }, std::chrono::seconds(10)));
    EXPECT_TRUE(!microphone || !microphone->isRunning()) << "the microphone stayed on after the meeting";
    ASSERT_TRUE(test::waitUntil([&] { return notes.notes().size() == notesBefore + 1 && window->state().noteSelection(); }));
    const std::optional<LegacyNote> saved = notes.note(*window->state().noteSelection());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->transcriptionStatus, QStringLiteral("success"));
    EXPECT_TRUE(saved->transcript.contains(first)) << qPrintable(saved->transcript);
    ASSERT_TRUE(saved->audioFilePath.has_value());
    EXPECT_DOUBLE_EQ(saved->duration, 2.0) << "the note does not hold the audio from both sides of the loss";
}

} // namespace
} // namespace ombrin
