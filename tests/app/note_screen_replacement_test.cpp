// The note screen the shell replaces while its player holds the real audio output (the test
// services' PulseAudio) and its own timers are due, as the record screen's Done replaces it with the
// note just kept. Letting a player's output go must run nothing of a screen that is being destroyed:
// under the sanitizers a timer of the screen firing on its remains ends the program.
#include "app/main_layout.h"
#include "app/shell_state.h"
#include "audio/audio_player_service.h"
#include "notedetail/note_detail_parts.h"
#include "notedetail/note_detail_view.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "store/notes_view_model.h"

#include "e2e/real_window.h"
#include "support/async.h"
#include "support/media_files.h"
#include "support/requirements.h"

#include <QAbstractButton>
#include <QDir>
#include <QPointer>

namespace ombrin {
namespace {

using namespace std::chrono_literals;

class RealNoteScreenReplacementTest : public test::RealWindowTest
{
protected:
    // A transcribed note of a few seconds of tone, made now.
    static LegacyNote noteWithAudio(const QString &title)
    {
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = title;
        note.transcript = QStringLiteral("We agreed to ship on Friday.");
        note.transcriptionStatus = QStringLiteral("success");
        note.createdAt = note.updatedAt = Clock::shared().now();
        note.duration = 4;
        note.audioFilePath = QDir(Paths::recordingsDir()).filePath(title + QStringLiteral(".m4a"));
        EXPECT_TRUE(test::MediaFiles::sine(*note.audioFilePath, note.duration, 44100, 1));
        return note;
    }

    DetailPane *pane() const { return layout()->homePane()->detailPane(); }

    // Opens the note in the detail pane and plays it a moment through the sound server, then pauses
    // it if asked: the player keeps its output either way.
    void showAndPlay(const QUuid &id, bool thenPause, QPointer<NoteDetailView> &screen)
    {
        window->state().setNoteSelection(id);
        screen = qobject_cast<NoteDetailView *>(pane()->current());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(test::waitUntil([&] { return screen && screen->playbackBar() && screen->playbackBar()->isVisible(); }, 5s));
        click(screen->playbackBar()->playButton());
        ASSERT_TRUE(test::waitUntil([&] { return screen && screen->player().currentTime() >= 0.3; }, 10s))
            << "the note did not play";
        if (thenPause) {
            click(screen->playbackBar()->playButton());
            ASSERT_FALSE(screen->player().isPlaying());
        }
        ASSERT_NE(screen->player().audioPlayer(), nullptr);
    }

    // The screen's own timers (its date's among them) fall due at the event loop's next turn.
    static void makeTimersDue(NoteDetailView *screen)
    {
        const QList<ClockTimer *> timers = screen->findChildren<ClockTimer *>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(timers.isEmpty());
        for (ClockTimer *timer : timers)
            timer->start(0ms);
    }
};

TEST_F(RealNoteScreenReplacementTest, APlayedAndPausedNoteWithItsTimersDueGivesWayToTheNoteJustKept)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    ASSERT_TRUE(QDir().mkpath(Paths::recordingsDir()));
    openWindow();
    ASSERT_NE(layout(), nullptr);
    NotesViewModel &notes = startup->services().notes;
    const LegacyNote played = noteWithAudio(QStringLiteral("Played"));
    notes.addNote(played);
    QPointer<NoteDetailView> screen;
    ASSERT_NO_FATAL_FAILURE(showAndPlay(played.id, true, screen));
    DetailPane *detail = pane();
    ASSERT_NO_FATAL_FAILURE(makeTimersDue(screen));

    // Done: the recording is kept as a note, and the window opens it on Home.
    const LegacyNote kept = noteWithAudio(QStringLiteral("Kept"));
    notes.addNote(kept);
    window->state().setSelectedTab(ShellState::Home);
    window->state().setOpenNoteID(kept.id);

    EXPECT_EQ(detail->shownNoteID(), kept.id);
    auto *shown = qobject_cast<NoteDetailView *>(detail->current());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->model().note().id, kept.id);
    ASSERT_TRUE(test::waitUntil([&] { return screen.isNull(); }, 5s)) << "the played note's screen never went";
    EXPECT_EQ(detail->current(), shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(window->findChildren<NoteDetailView *>(), QList<NoteDetailView *>{shown});
    EXPECT_EQ(window->state().noteSelection(), kept.id);
}

} // namespace
} // namespace ombrin
