#include "notedetail/playback_controller.h"

#include "notedetail/note_detail_parts.h"

#include "audio/audio_player_service.h"
#include "audio/audio_recorder_service.h"
#include "audio/recording_activity.h"

#include "notedetail_fixture.h"
#include "platform/generated_audio_input.h"
#include "support/async.h"
#include "support/person_click.h"
#include "support/requirements.h"
#include "support/temp_home.h"

#include <QAbstractButton>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace ombrin;

namespace {


TEST(PlaybackTexts, SpeedLabelsUseAFullStopWhateverTheLocale)
{
    const std::pair<float, const char *> rows[] = {{0.75f, "0.75x"}, {1.0f, "1x"},   {1.25f, "1.2x"},
                                                   {1.5f, "1.5x"},   {1.75f, "1.8x"}, {2.0f, "2x"}};
    const QLocale previous;
    for (const char *locale : {"C", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        std::setlocale(LC_NUMERIC, locale);
        for (const auto &[speed, label] : rows)
            EXPECT_EQ(PlaybackController::speedLabel(speed), QString::fromLatin1(label)) << locale << " " << speed;
    }
    QLocale::setDefault(previous);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(PlaybackTexts, TimeTextIsMinutesAndTwoDigitSeconds)
{
    const std::pair<double, const char *> rows[] = {{0, "0:00"},          {59.9, "0:59"},        {61, "1:01"},
                                                    {600, "10:00"},       {3725, "62:05"},       {108000, "1800:00"},
                                                    {-3, "0:00"},         {std::nan(""), "0:00"}};
    for (const auto &[seconds, text] : rows)
        EXPECT_EQ(PlaybackController::playbackTimeText(seconds), QString::fromLatin1(text)) << seconds;
}

class PlaybackTest : public test::VirtualTimeTest
{
protected:
    void TearDown() override
    {
        AudioInput::setFactory({});
        VirtualTimeTest::TearDown();
    }
    AudioPlayerService player;
    PlaybackController controller{player};
};

TEST_F(PlaybackTest, SpeedCyclesThroughTheSixSpeeds)
{
    QList<float> seen;
    for (int i = 0; i < 7; ++i) {
        controller.cycleSpeed();
        seen.append(controller.playbackSpeed());
    }
    EXPECT_EQ(seen, QList<float>({1.25f, 1.5f, 1.75f, 2.0f, 0.75f, 1.0f, 1.25f}));
}

TEST_F(PlaybackTest, SkipsAndScrubsStayWithinTheFile)
{
    struct Row
    {
        double from;
        void (PlaybackController::*action)();
        double to;
    };
    player.setDuration(100);
    const Row rows[] = {
        {10, &PlaybackController::skipBackward, 0},  {40, &PlaybackController::skipBackward, 25},
        {90, &PlaybackController::skipForward, 100}, {40, &PlaybackController::skipForward, 55},
    };
    for (const Row &row : rows) {
        player.setCurrentTime(row.from);
        (controller.*row.action)();
        EXPECT_EQ(player.currentTime(), row.to) << row.from;
    }
    for (const auto &[fraction, time] : {std::pair{-0.5, 0.0}, {0.25, 25.0}, {3.0, 100.0}}) {
        controller.scrub(fraction);
        EXPECT_EQ(player.currentTime(), time) << fraction;
    }
    // Before a file is loaded the length is 0, so the fill stays empty and nothing plays.
    AudioPlayerService fresh;
    PlaybackController other(fresh);
    other.scrub(0.5);
    other.skipForward();
    EXPECT_EQ(fresh.currentTime(), 0.0);
    EXPECT_FALSE(fresh.isPlaying());
}

TEST_F(PlaybackTest, SeekWhileARecordingRunsLeavesNoPlayingStateBehind)
{
    const QString file = test::writeTone(home() + "/note.m4a", 1.0);
    AudioInput::setFactory([] { return std::make_unique<GeneratedAudioInput>(44100, 1); });
    AudioRecorderService recorder;
    recorder.startRecording();
    ASSERT_TRUE(RecordingActivity::isActive());

    controller.seekTo(12.34, file);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentTime(), 12.34);
    EXPECT_EQ(player.audioPlayer(), nullptr);
    // Play is refused too, and nothing claims to play.
    controller.togglePlayback(file);
    EXPECT_FALSE(player.isPlaying());
    recorder.stopRecording();

    // With the recording over, the next play loads the file rather than "resuming" nothing.
    controller.togglePlayback(file);
    EXPECT_TRUE(player.isPlaying());
    ASSERT_NE(player.audioPlayer(), nullptr);
}

TEST_F(PlaybackTest, ANotePausedByARecordingIsNotResumedUntilItEnds)
{
    const QString file = test::writeTone(home() + "/note.m4a", 3.0);
    AudioInput::setFactory([] { return std::make_unique<GeneratedAudioInput>(44100, 1); });
    AudioRecorderService recorder;
    controller.togglePlayback(file);
    ASSERT_TRUE(player.isPlaying());
    player.seek(1.0);
    AudioPlayback *loaded = player.audioPlayer();
    recorder.startRecording();
    ASSERT_FALSE(player.isPlaying());

    // Play and a seek while it records: refused, without leaving the control.
    controller.togglePlayback(file);
    controller.seekTo(2.0, file);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(loaded->isPlaying());
    recorder.stopRecording();
    EXPECT_FALSE(player.isPlaying());

    // Afterwards the same note goes on from where it was.
    controller.togglePlayback(file);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.audioPlayer(), loaded);
    EXPECT_EQ(player.currentTime(), 2.0);
}

TEST_F(PlaybackTest, SpeedChosenBeforeTheFirstPlayAppliesAndSeekFromNotLoadedStartsThere)
{
    const QString file = test::writeTone(home() + "/note.m4a", 3.0);
    controller.cycleSpeed();
    controller.cycleSpeed(); // 1.5x
    controller.seekTo(1.5, file);
    ASSERT_NE(player.audioPlayer(), nullptr);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.audioPlayer()->playbackRate(), 1.5);
    EXPECT_EQ(player.currentTime(), 1.5);
    // Seeking while playing only jumps.
    auto *loaded = player.audioPlayer();
    controller.seekTo(0.5, file);
    EXPECT_EQ(player.audioPlayer(), loaded);
    EXPECT_EQ(player.currentTime(), 0.5);
    // Pause, then resume from the position at the chosen speed.
    controller.togglePlayback(file);
    EXPECT_FALSE(player.isPlaying());
    controller.togglePlayback(file);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.audioPlayer(), loaded);
    EXPECT_EQ(player.audioPlayer()->playbackRate(), 1.5);
}

TEST_F(PlaybackTest, SeekWithoutAFileOnlyMovesThePosition)
{
    controller.seekTo(7, home() + "/missing.m4a");
    controller.seekTo(8, std::nullopt);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.audioPlayer(), nullptr);
    EXPECT_EQ(player.currentTime(), 8.0);
}

class RealPlaybackControllerTest : public test::TempHomeTest
{
};

TEST_F(RealPlaybackControllerTest, SeekBeforeLoadingStartsThereAtTheChosenSpeed)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    const QString file = test::writeTone(home() + "/note.m4a", 4.0);
    AudioPlayerService player;
    PlaybackController controller(player);
    controller.cycleSpeed();
    controller.cycleSpeed(); // 1.5x before anything plays
    QList<double> positions;
    QObject::connect(&player, &AudioPlayerService::currentTimeChanged, [&](double t) { positions << t; });
    controller.seekTo(2.0, file);
    ASSERT_TRUE(test::waitUntil([&] { return positions.size() >= 4; }, std::chrono::seconds(5)));
    // Every published position after the seek lies at or past it: playback did not start at 0.
    for (double t : positions)
        EXPECT_GE(t, 1.9);
    EXPECT_DOUBLE_EQ(player.audioPlayer()->playbackRate(), 1.5);
    // Pause, skip back to the start, resume: the position moves on from there.
    controller.togglePlayback(file);
    EXPECT_FALSE(player.isPlaying());
    controller.skipBackward();
    EXPECT_EQ(player.currentTime(), 0.0);
    positions.clear();
    controller.togglePlayback(file);
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(test::waitUntil([&] { return !positions.isEmpty() && positions.last() > 0.2; }, std::chrono::seconds(5)));
    EXPECT_LT(positions.first(), 1.5);
}

// A note that plays on the test sound server, its bar on a screen, and the person's drag along the bar
// to its end, or onto its last pixels, while it plays: the note ends there, and what happens after is up
// to where the drag goes.
class RealScrubberDragTest : public test::TempHomeTest
{
protected:
    static constexpr double length = 2.0;

    void SetUp() override
    {
        TempHomeTest::SetUp();
        OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
        file = test::writeTone(home() + "/note.m4a", length);
        bar = std::make_unique<PlaybackBar>(controller, file, length, QColor(Qt::darkBlue));
        bar->resize(400, bar->sizeHint().height());
        bar->show();
        empty = bar->scrubber()->grab().toImage();
    }

    // The point of the bar at that fraction of its width (past its ends beyond 0 and 1).
    QPoint at(double fraction) const
    {
        return QPoint(qRound(fraction * bar->scrubber()->width()), bar->scrubber()->height() / 2);
    }

    AudioPlayerService player;
    PlaybackController controller{player};
    QString file;
    std::unique_ptr<PlaybackBar> bar;
    // The bar before anything played: its track alone.
    QImage empty;
};

TEST_F(RealScrubberDragTest, AfterADragToTheEndPlayPlaysFromThePlaceTheBarShows)
{
    using namespace std::chrono_literals;
    struct Row
    {
        const char *name;
        // Where the drag rests until the note has ended there.
        double rest;
        // Where the pointer goes once the note has ended, the button still held.
        QList<double> then;
        // The place held when the button is let go, as a fraction of the note.
        double held;
    };
    const Row rows[] = {
        {"on past the end", 1.0, {1.05, 1.3, 2.0}, 0.0},
        {"past the end and back into the bar", 1.0, {1.3, 0.25}, 0.25},
        // 398 and 397 of the bar's 400 pixels: the last 10 ms of the note, and a hand's tremble back.
        {"from its last pixels on past the end", 0.995, {1.0, 1.05, 1.3}, 0.0},
        {"from its last pixels back a pixel, then past the end", 0.995, {0.9925, 1.05}, 0.0},
    };
    QWidget *scrubber = bar->scrubber();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (!player.isPlaying())
            test::click(bar->playButton());
        ASSERT_TRUE(test::waitUntil([&] { return player.isPlaying() && player.currentTime() > 0.1; }, 10s)) << "the note did not play";

        QTest::mousePress(scrubber, Qt::LeftButton, {}, at(0.5));
        QTest::mouseMove(scrubber, at(row.rest));
        // The player plays what is left there, next to nothing, and says the note ended.
        ASSERT_TRUE(test::waitUntil([&] { return !player.isPlaying(); }, 10s)) << "the note did not end";
        for (const double fraction : row.then)
            QTest::mouseMove(scrubber, at(fraction));
        QTest::mouseRelease(scrubber, Qt::LeftButton, {}, at(row.then.last()));

        // The bar shows the place the player holds, and Play plays from there.
        const double held = row.held * length;
        EXPECT_EQ(player.currentTime(), held);
        ASSERT_NE(player.audioPlayer(), nullptr);
        EXPECT_EQ(player.audioPlayer()->position(), held);
        EXPECT_EQ(bar->playButton()->accessibleName(), QStringLiteral("Play"));
        if (row.held == 0) {
            EXPECT_TRUE(bar->scrubber()->grab().toImage() == empty) << "the bar is not empty";
        }
        QList<double> positions;
        const QMetaObject::Connection watched =
            QObject::connect(&player, &AudioPlayerService::currentTimeChanged, [&](double t) { positions << t; });
        test::click(bar->playButton());
        EXPECT_TRUE(test::waitUntil([&] { return !player.isPlaying() || (!positions.isEmpty() && positions.last() >= held + 0.3); }, 10s));
        QObject::disconnect(watched);
        EXPECT_TRUE(player.isPlaying()) << "Play played nothing";
        ASSERT_FALSE(positions.isEmpty());
        EXPECT_GE(positions.first(), held);
        EXPECT_LT(positions.first(), held + 0.3);
    }
}

} // namespace
