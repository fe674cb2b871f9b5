// Notes played before a recording, through the real main window, the test services' real audio
// output and a generated microphone that hears a tone: a recorded note and an imported one each played and paused from
// the detail pane, then a new recording's Done, which replaces the paused note's screen with the note
// just kept. The program lives on and shows that note.
// And a note that still plays when a recording or a live meeting starts: it pauses as the microphone is
// taken, so the speakers add nothing to what is recorded.
// And the playback bar dragged to its end in the real program on a display, as a person's pointer does it.
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "audio/audio_player_service.h"
#include "audio/audio_recorder_service.h"
#include "audio/recording_view_model.h"
#include "library/notes_list_content.h"
#include "library/notes_list_view.h"
#include "meetings/live_meeting_view.h"
#include "meetings/live_meeting_view_model.h"
#include "notedetail/note_detail_parts.h"
#include "notedetail/note_detail_view.h"
#include "pipeline/notes_pipeline.h"
#include "pipeline/processing_coordinator.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/store_container.h"
#include "store/notes_view_model.h"

#include "e2e/real_window.h"
#include "support/async.h"
#include "support/demo_backend.h"
#include "support/local_program.h"
#include "support/media_files.h"
#include "support/private_sound_server.h"
#include "support/requirements.h"
#include "support/sound_server.h"
#include "support/test_display.h"

#include <QAbstractButton>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <csignal>

#include <sys/prctl.h>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

using namespace std::chrono_literals;

const QString heard = QStringLiteral("We agreed to ship on Friday.");

// A new note of that many seconds, transcribed and with its summary, so its screen asks the backend for
// nothing; its audio file is the caller's.
LegacyNote playedNote(double seconds)
{
    LegacyNote note;
    note.id = QUuid::createUuid();
    note.title = QStringLiteral("Played");
    note.transcript = heard;
    note.summary = QStringLiteral("Ship Friday.");
    note.transcriptionStatus = QStringLiteral("success");
    note.createdAt = note.updatedAt = Clock::shared().now();
    note.duration = seconds;
    return note;
}

class RealPlaybackRoadTest : public test::RealWindowTest
{
protected:
    void SetUp() override
    {
        RealWindowTest::SetUp();
        backend->handle(QStringLiteral("POST"), QStringLiteral("/api/v1/transcribe/"), [](const test::RecordedRequest &) {
            return test::ScriptedReply::json(
                {{QStringLiteral("transcript"), heard},
                 {QStringLiteral("duration_seconds"), 1.0},
                 {QStringLiteral("segments"),
                  QJsonArray{QJsonObject{{QStringLiteral("start"), 0.0}, {QStringLiteral("end"), 1.0},
                                         {QStringLiteral("text"), heard}, {QStringLiteral("speaker"), QStringLiteral("A")}}}}});
        });
        backend->handle(QStringLiteral("POST"), QStringLiteral("/api/v1/ai/action"), [](const test::RecordedRequest &) {
            return test::ScriptedReply::json({{QStringLiteral("result"), QStringLiteral("Ship Friday.")},
                                              {QStringLiteral("action"), QStringLiteral("summarize")}});
        });
    }

    // Every microphone the program opens from now on is a generated one, the latest reachable as mic.
    void useReachableMicrophone()
    {
        AudioInput::setFactory([this] {
            auto input = std::make_unique<GeneratedAudioInput>();
            input->setPermission(AudioInput::Permission::Granted);
            mic = input.get();
            return input;
        });
    }

    NotesViewModel &notes() { return startup->services().notes; }
    RecordingViewModel &recording() { return startup->services().recording; }
    DetailPane *pane() const { return layout()->homePane()->detailPane(); }

    // The one note added since the notes were as given, or none.
    std::optional<QUuid> addedSince(const QList<LegacyNote> &before)
    {
        std::optional<QUuid> added;
        for (const LegacyNote &note : notes().notes()) {
            if (std::none_of(before.begin(), before.end(), [&](const LegacyNote &old) { return old.id == note.id; })) {
                if (added)
                    return std::nullopt;
                added = note.id;
            }
        }
        return added;
    }

    // Records a second and a half from the sidebar's card and presses Done; the note kept, or none.
    std::optional<QUuid> recordAndFinish()
    {
        const QList<LegacyNote> before = notes().notes();
        click(layout()->sidebar()->recordCard());
        if (!window->recordCover() || !test::waitUntil([&] { return recording().hasPermission(); }, 10s))
            return std::nullopt;
        click(window->recordCover()->findChild<QAbstractButton *>(QStringLiteral("recordButton")));
        if (!test::waitUntil([&] { return mic && mic->isRunning(); }, 10s))
            return std::nullopt;
        mic->pushTone(440, -12, 1.5);
        if (!test::waitUntil([&] { return recording().recorder()->recordingTime() >= 1.5; }, 20s))
            return std::nullopt;
        click(window->recordCover()->findChild<QAbstractButton *>(QStringLiteral("doneButton")));
        if (!test::waitUntil([&] { return window->recordCover() == nullptr; }, 10s))
            return std::nullopt;
        return addedSince(before);
    }

    // Presses Play on the note shown, waits until half a second of it has played, and pauses.
    void playAndPause(const QUuid &id)
    {
        ASSERT_TRUE(test::waitUntil([&] { return pane()->shownNoteID() == id; }, 5s));
        QPointer<NoteDetailView> screen = qobject_cast<NoteDetailView *>(pane()->current());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(test::waitUntil([&] { return screen && screen->playbackBar() && screen->playbackBar()->isVisible(); }, 10s));
        click(screen->playbackBar()->playButton());
        ASSERT_TRUE(test::waitUntil([&] { return screen && screen->player().currentTime() >= 0.5; }, 10s))
            << "the note did not play";
        click(screen->playbackBar()->playButton());
        EXPECT_FALSE(screen->player().isPlaying());
    }

    // A click on the note's row in the list, as a person opens it.
    void openFromTheList(const QUuid &id)
    {
        auto *list = window->findChild<NotesListView *>();
        ASSERT_NE(list, nullptr);
        const int row = list->content().rowOf(id);
        ASSERT_GE(row, 0);
        QListView *view = list->listView();
        view->scrollTo(list->content().index(row));
        test::click(view->viewport(), view->visualRect(list->content().index(row)).center());
        ASSERT_EQ(window->state().noteSelection(), id);
    }

    QPointer<GeneratedAudioInput> mic;
};

TEST_F(RealPlaybackRoadTest, PlayingTwoNotesThenRecordingEndsWithTheNewNoteShown)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    useReachableMicrophone();
    openWindow();
    ASSERT_NE(layout(), nullptr);

    // A recorded note, and an imported one whose processing cover closes on its done button.
    const std::optional<QUuid> recorded = recordAndFinish();
    ASSERT_TRUE(recorded);
    const QString upload = QDir(home()).filePath(QStringLiteral("interview.mp3"));
    ASSERT_TRUE(test::MediaFiles::sine(upload, 4.0, 44100, 1));
    const QList<LegacyNote> beforeImport = notes().notes();
    startup->services().pipeline.importAudioFile(upload);
    ASSERT_TRUE(test::waitUntil([&] { return window->processingCover() != nullptr; }, 10s));
    ProcessingCoordinator &coordinator = startup->services().processing;
    ASSERT_TRUE(test::waitUntil([&] { return coordinator.state().isDone(); }, 30s));
    auto *finish = window->processingCover()->findChild<QAbstractButton *>(QStringLiteral("doneButton"));
    ASSERT_NE(finish, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return finish->isVisible(); }, 10s));
    click(finish);
    ASSERT_EQ(window->processingCover(), nullptr);
    const std::optional<QUuid> imported = addedSince(beforeImport);
    ASSERT_TRUE(imported);
    ASSERT_TRUE(notes().note(*imported)->hasAudioFile());

    // The note shown played and paused, then the imported one opened, played and paused.
    ASSERT_TRUE(pane()->shownNoteID().has_value());
    ASSERT_NO_FATAL_FAILURE(playAndPause(*pane()->shownNoteID()));
    ASSERT_NO_FATAL_FAILURE(openFromTheList(*imported));
    ASSERT_NO_FATAL_FAILURE(playAndPause(*imported));
    QPointer<QWidget> paused = pane()->current();

    // A new recording's Done replaces the paused note's screen with the note just kept.
    const std::optional<QUuid> kept = recordAndFinish();
    ASSERT_TRUE(kept);
    EXPECT_EQ(window->state().selectedTab(), ShellState::Home);
    EXPECT_EQ(window->state().noteSelection(), *kept);
    EXPECT_EQ(pane()->shownNoteID(), *kept);
    ASSERT_TRUE(test::waitUntil([&] { return paused.isNull(); }, 5s));
    auto *shown = qobject_cast<NoteDetailView *>(pane()->current());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->model().note().id, *kept);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(window->findChildren<NoteDetailView *>(), QList<NoteDetailView *>{shown});
    EXPECT_TRUE(window->isVisible());
    // The kept recording goes on to its transcript.
    EXPECT_TRUE(test::waitUntil([&] { return notes().note(*kept)->transcript == heard; }, 30s));
}

// This test program's playback streams on the test sound server: true for one that plays.
QList<bool> outputStreams()
{
    return test::ownPlaybackStreams().value_or(QList<bool>{});
}

// A note plays when a recording or a live meeting starts from its card: it pauses as the microphone
// is taken, its stream on the sound server no longer plays, its bar stands still and shows Play; and so
// it stays after the screen is closed, until the person plays it again.
class RealQuietPlayerRoadTest : public RealPlaybackRoadTest
{
protected:
    // Closes the screen's live meeting with its Cancel, which discards it.
    void cancelMeeting()
    {
        QPushButton *cancel = nullptr;
        if (Cover *cover = window->liveMeetingCover())
            for (QPushButton *button : cover->findChildren<QPushButton *>())
                cancel = button->text() == QStringLiteral("Cancel") ? button : cancel;
        ASSERT_NE(cancel, nullptr);
        click(cancel);
    }

    // The stand-in streams the live meeting; the others answer as the fixture's backend does.
    std::optional<test::DemoBackend> demo;
};

TEST_F(RealQuietPlayerRoadTest, APlayingNotePausesWhenARecordingOrALiveMeetingTakesTheMicrophone)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    demo.emplace(std::chrono::milliseconds(30));
    demo->useAsBackend();
    useReachableMicrophone();
    openWindow();
    ASSERT_NE(layout(), nullptr);
    ASSERT_TRUE(registerAsGuest());

    // Half a minute of tone, which cannot end by itself while the test looks.
    LegacyNote note = playedNote(30);
    ASSERT_TRUE(QDir().mkpath(Paths::recordingsDir()));
    note.audioFilePath = QDir(Paths::recordingsDir()).filePath(QStringLiteral("played.m4a"));
    ASSERT_TRUE(test::MediaFiles::sine(*note.audioFilePath, note.duration, 44100, 1));
    notes().addNote(note);
    window->state().setNoteSelection(note.id);
    QPointer<NoteDetailView> screen = qobject_cast<NoteDetailView *>(pane()->current());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(test::waitUntil([&] { return screen->playbackBar() && screen->playbackBar()->isVisible(); }, 5s));
    AudioPlayerService &player = screen->player();
    QAbstractButton *play = screen->playbackBar()->playButton();

    // The note quiet: not playing as its screen shows it, no stream of it playing, and its place held
    // while it would have played half a second on.
    const auto expectQuiet = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(play->accessibleName(), QStringLiteral("Play"));
        EXPECT_TRUE(test::waitUntil([] { return !outputStreams().contains(true); }, 5s)) << "streams playing: " << outputStreams().count(true);
        ASSERT_NE(player.audioPlayer(), nullptr);
        const double held = player.audioPlayer()->position();
        const double shown = player.currentTime();
        QTest::qWait(500);
        EXPECT_EQ(player.audioPlayer()->position(), held);
        EXPECT_EQ(player.currentTime(), shown);
        EXPECT_FALSE(player.isPlaying());
    };

    struct Road
    {
        const char *name;
        // Opens the screen and starts it; true once its microphone runs.
        std::function<bool()> start;
        std::function<void()> close;
        std::function<bool()> closed;
    };
    const Road roads[] = {
        {"record screen",
         [&] {
             click(layout()->sidebar()->recordCard());
             if (!window->recordCover() || !test::waitUntil([&] { return recording().hasPermission(); }, 10s))
                 return false;
             click(window->recordCover()->findChild<QAbstractButton *>(QStringLiteral("recordButton")));
             return test::waitUntil([&] { return mic && mic->isRunning(); }, 10s);
         },
         [&] { click(window->recordCover()->findChild<QAbstractButton *>(QStringLiteral("closeButton"))); },
         [&] { return window->recordCover() == nullptr; }},
        {"live meeting",
         [&] {
             click(layout()->sidebar()->liveMeetingCard());
             if (!test::waitUntil([&] { return window->liveMeetingCover() != nullptr; }, 5s))
                 return false;
             QPointer<LiveMeetingView> meeting = window->liveMeetingCover()->findChild<LiveMeetingView *>();
             return test::waitUntil([&] { return meeting && meeting->viewModel().live().isRunning(); }, 10s);
         },
         [&] { cancelMeeting(); },
         [&] { return window->liveMeetingCover() == nullptr; }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        // Played through the sound server, moving on.
        if (!player.isPlaying())
            click(play);
        const double from = player.currentTime();
        ASSERT_TRUE(test::waitUntil([&] { return player.currentTime() >= from + 0.3 && outputStreams() == QList<bool>{true}; }, 10s))
            << "the note did not play";

        ASSERT_TRUE(road.start()) << "the microphone was not taken";
        expectQuiet("while it records");
        road.close();
        ASSERT_TRUE(test::waitUntil(road.closed, 10s));
        expectQuiet("after its screen closed");
        EXPECT_EQ(pane()->current(), screen.data());
    }

    // Played again, it goes on from where it was paused.
    const double paused = player.currentTime();
    click(play);
    EXPECT_TRUE(test::waitUntil([&] { return player.currentTime() > paused + 0.3 && outputStreams() == QList<bool>{true}; }, 10s));
}

// The real program on a display of the test's own, its sound going to a sound server of the test's own
// whose speakers the test hears. The person's clicks and drags are xdotool's, through the window; where
// they go, and what the screen shows at rest (the bar empty, Play shown), this test program learns
// from the same screen laid out offscreen at the window's size (the mirror).
class RealBarDragRoadTest : public test::RealWindowTest
{
protected:
    static constexpr double length = 2.0;

    void SetUp() override
    {
        RealWindowTest::SetUp();
#ifndef OMBRIN_PROGRAM
        OMBRIN_REQUIRE(false, "the program (not built)");
#endif
        OMBRIN_REQUIRE(test::TestDisplay::available(), "Xvfb and xdotool");
        OMBRIN_REQUIRE(test::PrivateSoundServer::available(), "PulseAudio");
        QString why;
        ASSERT_TRUE(display.start(&why)) << why.toStdString();
        ASSERT_TRUE(sound.start(&why)) << why.toStdString();
        speakers.emplace(sound, QStringLiteral("speakers.monitor"));
        ASSERT_TRUE(speakers->waitUntilRecording(30s)) << "the speakers cannot be heard";

        note = playedNote(length);
        // No sample note beside it in either list.
        Preferences::standard().setBool(QStringLiteral("hasCreatedWelcomeNote"), true);
        ASSERT_NO_FATAL_FAILURE(prepareProgramHome());

        QProcessEnvironment environment = display.environment(sound.environment());
        environment.insert(QStringLiteral("OMBRIN_HOME"), programHome());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setStandardOutputFile(home() + QStringLiteral("/program.log"));
        program.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#ifdef OMBRIN_PROGRAM
        test::startOnThisMachine(program, QStringLiteral(OMBRIN_PROGRAM), {});
#endif
        ASSERT_TRUE(program.waitForStarted(30000)) << program.errorString().toStdString();
        id = display.windowOf(program, 120s);
        ASSERT_FALSE(id.isEmpty()) << "the window never showed" << said();
        frame = display.geometry(id);
        ASSERT_NO_FATAL_FAILURE(layOutMirror());

        // The note opened from the list, as a person does: its screen shows it at rest.
        clickAt(row);
        ASSERT_TRUE(test::waitUntil([&] { return showsAtRest(); }, 60s)) << "the note's screen never showed" << said();
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(30000)) {
                program.kill();
                program.waitForFinished();
            }
        }
        speakers.reset();
        RealWindowTest::TearDown();
    }

    QString programHome() const { return home() + QStringLiteral("/program"); }

    // The program's home: past the first-run screens, asking the fixture's backend, with the note and its
    // tone of `length` seconds in its store.
    void prepareProgramHome()
    {
        const QByteArray testHome = qgetenv("OMBRIN_HOME");
        qputenv("OMBRIN_HOME", QFile::encodeName(programHome()));
        Preferences::resetShared();
        const auto back = qScopeGuard([&] {
            qputenv("OMBRIN_HOME", testHome);
            Preferences::resetShared();
        });
        for (const char *key : {"hasCompletedOnboarding", "hasSeenAuthGate", "hasAcknowledgedAIDisclosure", "hasCreatedWelcomeNote"})
            Preferences::standard().setBool(QString::fromLatin1(key), true);
        backend->useAsBackend();
        StoreOpening opening = AppStartup::openStore(Paths::applicationSupportDir() + QStringLiteral("/default.store"));
        ASSERT_TRUE(opening.container);
        NotesViewModel stored(opening.container->mainContext());
        ASSERT_NO_FATAL_FAILURE(keepNote(stored));
    }

    // The note and its tone of `length` seconds, kept in the current home.
    void keepNote(NotesViewModel &into)
    {
        LegacyNote kept = note;
        ASSERT_TRUE(QDir().mkpath(Paths::recordingsDir()));
        kept.audioFilePath = QDir(Paths::recordingsDir()).filePath(QStringLiteral("played.m4a"));
        ASSERT_TRUE(test::MediaFiles::sine(*kept.audioFilePath, length, 44100, 1));
        into.addNote(kept);
    }

    // The same window in this program, at the program's window's size, with the same note: where its row,
    // the bar and the Play button lie, and how the bar and the button look at rest.
    void layOutMirror()
    {
        openWindow();
        ASSERT_NO_FATAL_FAILURE(keepNote(notes()));
        window->resize(frame.size());
        QCoreApplication::processEvents();
        auto *list = window->findChild<NotesListView *>();
        ASSERT_NE(list, nullptr);
        const QModelIndex index = list->content().index(list->content().rowOf(note.id));
        ASSERT_TRUE(index.isValid());
        QListView *view = list->listView();
        row = view->viewport()->mapTo(window.get(), view->visualRect(index).center());

        window->state().setNoteSelection(note.id);
        QPointer<NoteDetailView> screen = qobject_cast<NoteDetailView *>(layout()->homePane()->detailPane()->current());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(test::waitUntil([&] { return screen->playbackBar() && screen->playbackBar()->isVisible(); }, 10s));
        QCoreApplication::processEvents();
        QWidget *scrubber = screen->playbackBar()->scrubber();
        bar = QRect(scrubber->mapTo(window.get(), QPoint()), scrubber->size());
        QWidget *play = screen->playbackBar()->playButton();
        playButton = QRect(play->mapTo(window.get(), QPoint()), play->size());
        barAtRest = window->grab(bar).toImage().convertToFormat(QImage::Format_RGB32);
        playAtRest = window->grab(playButton).toImage().convertToFormat(QImage::Format_RGB32);
    }

    NotesViewModel &notes() { return startup->services().notes; }

    // The screen shows the region as the mirror does, to the rounding of the two kinds of window.
    bool shows(const QRect &region, const QImage &expected) const
    {
        const QImage got = display.shown(region.translated(frame.topLeft()));
        if (got.size() != expected.size())
            return false;
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                const QRgb a = got.pixel(x, y), b = expected.pixel(x, y);
                if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 2)
                    return false;
            }
        }
        return true;
    }
    // The bar empty and the button showing Play.
    bool showsAtRest() const { return shows(bar, barAtRest) && shows(playButton, playAtRest); }

    // The program's playback streams: true for one that plays, false for one paused.
    QList<bool> programStreams() const
    {
        QList<bool> streams;
        for (const QJsonValue &stream : sound.listOf(QStringLiteral("sink-inputs"), program.processId()).value_or(QJsonArray()))
            streams << !stream[QStringLiteral("corked")].toBool();
        return streams;
    }
    // How much the speakers have taken so far, to hear what comes after.
    qsizetype heardSoFar() const { return qsizetype(speakers->samples().size()); }
    // Seconds of tone among what the speakers took since then, in steps of 10 ms.
    double toneSince(qsizetype from) const
    {
        const std::vector<qint16> samples = speakers->samples();
        constexpr qsizetype step = test::SourceRecording::rate / 100;
        int loud = 0;
        for (qsizetype at = from; at + step <= qsizetype(samples.size()); at += step) {
            const auto piece = samples.begin() + at;
            loud += std::any_of(piece, piece + step, [](qint16 s) { return std::abs(int(s)) > 1000; });
        }
        return loud / 100.0;
    }

    // The pointer moved to a point of the window, its left button pressed there, let go, or both.
    void moveTo(const QPoint &at) const
    {
        display.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(at.x()), QString::number(at.y())});
    }
    void press() const { display.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}); }
    void release() const { display.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}); }
    void clickAt(const QPoint &at) const
    {
        moveTo(at);
        display.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }
    // The point of the bar at that fraction of its width (past its end beyond 1).
    QPoint barAt(double fraction) const { return QPoint(bar.left() + qRound(fraction * bar.width()), bar.center().y()); }

    // Play pressed, and while the note plays, the bar pressed in its middle and dragged to `rest`, held
    // there until the note has ended, then on past its end and let go: the bar shows the note at rest.
    void dragPastTheEndWhilePlaying(const QPoint &rest)
    {
        const qsizetype from = heardSoFar();
        clickAt(playButton.center());
        ASSERT_TRUE(test::waitUntil([&] { return programStreams() == QList<bool>{true} && toneSince(from) >= 0.2; }, 30s))
            << "the note did not play" << said();

        moveTo(barAt(0.5));
        press();
        moveTo(rest);
        // The rest it plays from there is next to nothing: the note ends, and its stream goes.
        ASSERT_TRUE(test::waitUntil([&] { return programStreams().isEmpty(); }, 30s)) << "the note did not end" << said();
        for (const double fraction : {1.05, 1.1, 1.2})
            moveTo(barAt(fraction));
        release();
        EXPECT_TRUE(test::waitUntil([&] { return showsAtRest(); }, 10s)) << "the bar or the button is not at rest" << said();
    }

    // Play pressed: the whole note is heard, from its start, and the screen is at rest after it.
    void expectPlayedWhole(const char *when)
    {
        SCOPED_TRACE(when);
        const qsizetype from = heardSoFar();
        clickAt(playButton.center());
        EXPECT_TRUE(test::waitUntil([&] { return toneSince(from) >= length - 0.25 && programStreams().isEmpty(); }, 30s))
            << "heard " << toneSince(from) << " s of the " << length << " s note" << said();
        EXPECT_TRUE(test::waitUntil([&] { return showsAtRest(); }, 10s)) << "the bar or the button is not at rest" << said();
    }

    std::string said() const
    {
        QFile log(home() + QStringLiteral("/program.log"));
        return "\n--- the program wrote:\n" + (log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : std::string())
               + "--- Xvfb wrote:\n" + display.log().toStdString();
    }

    test::TestDisplay display;
    test::PrivateSoundServer sound{test::PrivateSoundServer::Options{false}};
    std::optional<test::SourceRecording> speakers;
    LegacyNote note;
    QProcess program;
    QString id;
    QRect frame;
    QPoint row;
    QRect bar;
    QRect playButton;
    QImage barAtRest;
    QImage playAtRest;
};

// While the note plays, the bar dragged to its end and on past it, then let go: the note ended there and
// the bar shows it at rest; the first Play plays the whole note from its start.
TEST_F(RealBarDragRoadTest, PlayAfterTheBarWasDraggedPastItsEndWhilePlayingPlaysFromTheStart)
{
    ASSERT_NO_FATAL_FAILURE(dragPastTheEndWhilePlaying(barAt(1.0)));
    expectPlayedWhole("the first Play");
}

// While the note plays, the drag stops on the bar's last pixels, as a hand does, and rests there until the
// note has played out its last milliseconds; then on past the end and let go: the bar shows the note at
// rest, and the first Play plays the whole note from its start.
TEST_F(RealBarDragRoadTest, PlayAfterTheDragRestedOnTheBarsLastPixelsUntilTheEndPlaysFromTheStart)
{
    ASSERT_NO_FATAL_FAILURE(dragPastTheEndWhilePlaying(QPoint(bar.right() - 1, bar.center().y())));
    expectPlayedWhole("the first Play");
}

// Paused, the bar dragged to its end and past it: Play ends the note there at once, heard nothing and
// shows it at rest; the next Play plays the whole note from its start.
TEST_F(RealBarDragRoadTest, PlayAfterThePausedBarWasDraggedToItsEndEndsTheNoteOnce)
{
    qsizetype from = heardSoFar();
    clickAt(playButton.center());
    ASSERT_TRUE(test::waitUntil([&] { return programStreams() == QList<bool>{true} && toneSince(from) >= 0.2; }, 30s))
        << "the note did not play" << said();
    clickAt(playButton.center());
    ASSERT_TRUE(test::waitUntil([&] { return programStreams() == QList<bool>{false}; }, 30s)) << "the note did not pause" << said();

    moveTo(barAt(0.5));
    press();
    for (const double fraction : {1.0, 1.05, 1.1})
        moveTo(barAt(fraction));
    release();

    from = heardSoFar();
    clickAt(playButton.center());
    EXPECT_TRUE(test::waitUntil([&] { return showsAtRest(); }, 30s)) << "the note did not end" << said();
    EXPECT_FALSE(programStreams().contains(true));
    EXPECT_LT(toneSince(from), 0.05) << "the end of the note played something";

    expectPlayedWhole("the next Play");
}

} // namespace
} // namespace ombrin
