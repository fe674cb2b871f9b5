// A note screen going while its player holds the real audio output (the test services' PulseAudio)
// and its own timers are due: replaced by the pane, as the record screen's Done replaces it with the
// note just kept, or destroyed at once with the whole Home pane (Settings opens) or the whole layout
// (a new appearance). Letting a player's output go must run nothing of a screen that is being
// destroyed: under the sanitizers a timer of the screen firing on its remains ends the program.
#include "app/main_layout.h"
#include "app/main_window.h"
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "audio/audio_player_service.h"
#include "notedetail/note_detail_parts.h"
#include "notedetail/note_detail_view.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "store/notes_view_model.h"
#include "ui/system_colors.h"

#include "e2e/real_window.h"
#include "support/async.h"
#include "support/media_files.h"
#include "support/requirements.h"
#include "support/sound_server.h"

#include <QAbstractButton>
#include <QDir>
#include <QPointer>
#include <QScopeGuard>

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

// What takes the note screen away in the same call that decides it, its player's output still open.
enum class Road {
    OpenSettings,  // the sidebar's Settings: the whole Home pane goes
    NewAppearance, // dark mode: the whole layout is built anew
};

struct Destruction
{
    const char *name;
    Road road;
    bool paused;
};

class RealNoteScreenDestroyedTest : public RealNoteScreenReplacementTest, public ::testing::WithParamInterface<Destruction>
{
};

TEST_P(RealNoteScreenDestroyedTest, ANoteSoundingWithItsTimersDueGoesAtOnceAndPlaysNoMore)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    const Destruction &row = GetParam();
    ASSERT_TRUE(QDir().mkpath(Paths::recordingsDir()));
    openWindow();
    ASSERT_NE(layout(), nullptr);
    // Dark mode is the whole program's, not this home's: the next case starts light again.
    const auto light = qScopeGuard([] { SystemColors::setDark(false); });
    LegacyNote note = noteWithAudio(QStringLiteral("Played"));
    // Summarised already: the screen asks the backend for nothing while it shows.
    note.summary = QStringLiteral("Ship on Friday.");
    startup->services().notes.addNote(note);
    QPointer<NoteDetailView> screen;
    ASSERT_NO_FATAL_FAILURE(showAndPlay(note.id, row.paused, screen));
    ASSERT_EQ(test::ownPlaybackStreams().value_or(QList<bool>()).size(), 1) << "the note's sound is not on the sound server";

    switch (row.road) {
    case Road::OpenSettings: {
        // Due as the button goes down, so they are due when its release destroys the screen, before
        // the event loop turns again.
        SidebarRow *settings = layout()->sidebar()->settingsRow();
        const QMetaObject::Connection due =
            QObject::connect(settings, &QAbstractButton::pressed, settings, [&] { makeTimersDue(screen); });
        click(settings);
        QObject::disconnect(due);
        ASSERT_NE(layout(), nullptr);
        EXPECT_TRUE(settings->isSelected());
        EXPECT_EQ(layout()->homePane(), nullptr);
        ASSERT_NE(layout()->content(), nullptr);
        EXPECT_TRUE(layout()->content()->isVisible());
        break;
    }
    case Road::NewAppearance:
        ASSERT_NO_FATAL_FAILURE(makeTimersDue(screen));
        Preferences::standard().setBool(QString::fromLatin1(MainWindow::darkModeEnabledKey), true);
        EXPECT_TRUE(SystemColors::isDark());
        break;
    }

    ASSERT_TRUE(test::waitUntil([&] { return screen.isNull(); }, 5s)) << "the played note's screen never went";
    // No sound plays on that no screen could pause.
    EXPECT_TRUE(test::waitUntil([] { return test::ownPlaybackStreams() == QList<bool>(); }, 5s))
        << "streams still open: " << test::ownPlaybackStreams().value_or(QList<bool>{}).size();
    if (row.road == Road::NewAppearance) {
        // The layout built anew shows the same note on a screen of its own.
        ASSERT_NE(layout(), nullptr);
        ASSERT_NE(layout()->homePane(), nullptr);
        auto *shown = qobject_cast<NoteDetailView *>(pane()->current());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->model().note().id, note.id);
        EXPECT_TRUE(shown->isVisible());
    } else {
        EXPECT_EQ(window->findChildren<NoteDetailView *>(), QList<NoteDetailView *>{});
    }
}

const Destruction destructions[] = {
    {"SettingsOverAPlayingNote", Road::OpenSettings, false},
    {"SettingsOverAPausedNote", Road::OpenSettings, true},
    {"NewAppearanceOverAPlayingNote", Road::NewAppearance, false},
};

// Named Real like the suite: its cases run with the real services (cmake/Ombrin.cmake).
INSTANTIATE_TEST_SUITE_P(Real, RealNoteScreenDestroyedTest, ::testing::ValuesIn(destructions),
                         [](const ::testing::TestParamInfo<Destruction> &info) { return std::string(info.param.name); });

} // namespace
} // namespace ombrin
