/*
 * Each test writes short AAC tones into a temporary home directory, plays them through
 * AudioPlayerService and reads back its published state: playing flag, position, duration, error,
 * refresh timer and output object. The first group runs on the virtual clock with generated
 * microphones and checks how playback and recording exclude each other, and how bad files and
 * output errors are reported. The last group runs in real time against the test PulseAudio, since
 * speed and position can only be measured on an output that really plays. The tests that play
 * sound call OMBRIN_REQUIRE first.
 */
#include "audio/audio_player_service.h"
#include "audio/live_transcribe_client.h"
#include "audio/recording_view_model.h"

#include "platform/aac_writer.h"
#include "platform/domain_error.h"
#include "platform/generated_audio_input.h"

#include "audio_fixture.h"
#include "support/async.h"
#include "support/fake_live_server.h"
#include "support/requirements.h"

#include <QFile>
#include "platform/audio_playback.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace ombrin;

namespace {

// Writes a mono 440 Hz tone at 44100 Hz, so 3.0 seconds is 132300 samples, and returns the path so
// a call can stand where the file name is needed. The checks are EXPECT, not ASSERT, because a
// fatal gtest assertion can only be used in a function returning void.
QString writeTone(const QString &path, double seconds)
{
    AacWriter writer;
    EXPECT_TRUE(writer.open(path, {}));
    const auto s = GeneratedAudioInput::tone(44100, 1, 440, -20, seconds);
    writer.write(s.constData(), s.size());
    EXPECT_TRUE(writer.finish());
    return path;
}

class AudioPlayerServiceTest : public test::GeneratedMicTest
{
};

// The two ways a recording takes the microphone: the record screen's model, and a live meeting's
// stream to a stand-in server. Each gets a generated microphone of its own.
class TakenMicrophoneTest : public AudioPlayerServiceTest
{
protected:
    enum class Taker { recordScreen, liveMeeting };

    // The takers hold inputs made through the factory that the base TearDown clears, so they are
    // destroyed before it runs.
    void TearDown() override
    {
        reset();
        AudioPlayerServiceTest::TearDown();
    }

    // The taker, its microphone not started yet.
    void make(Taker taker)
    {
        // The tests call this once per taker. The earlier one must be gone first, because the
        // helpers below choose the screen whenever it is set, and a leftover recording would still
        // hold the microphone.
        reset();
        if (taker == Taker::recordScreen) {
            RecordingViewModel::Backend backend;
            backend.hasToken = [] { return true; };
            backend.registerDevice = []() -> QCoro::Task<> { co_return; };
            screen = std::make_unique<RecordingViewModel>(backend, nullptr);
        } else {
            server = std::make_unique<test::FakeLiveServer>();
            LiveTranscribeClient::Backend backend;
            // The server is looked up when the client asks for its address, not when the lambda is
            // made, so it has to live as long as the client does.
            backend.streamURL = [this](QStringList languages) -> std::optional<QUrl> { return server->streamURL(languages); };
            live = std::make_unique<LiveTranscribeClient>(backend, nullptr);
        }
    }
    void reset()
    {
        // The client goes before the server its backend points to.
        screen.reset();
        live.reset();
        server.reset();
    }

    GeneratedAudioInput &input()
    {
        // Asks the taker for its own input, which exists before the start, so a start error can be
        // set on it in advance. The cast to a reference throws std::bad_cast if the input did not
        // come from the fixture's factory.
        return dynamic_cast<GeneratedAudioInput &>(screen ? screen->recorder()->input() : live->input());
    }
    // As the record button, and as a live meeting's screen when it appears.
    void start() { screen ? screen->startRecording() : live->start({}); }
    void pause() { screen ? screen->pauseRecording() : live->pause(); }
    // As the record screen's close button, and a live meeting's stop.
    void end() { screen ? screen->cancelRecording() : live->stop(); }

    static constexpr std::pair<Taker, const char *> takers[] = {{Taker::recordScreen, "record screen"},
                                                                {Taker::liveMeeting, "live meeting"}};

    std::unique_ptr<RecordingViewModel> screen;
    // Declared before the client: members are destroyed in reverse order, so the client goes first
    // even without reset().
    std::unique_ptr<test::FakeLiveServer> server;
    std::unique_ptr<LiveTranscribeClient> live;
};

// The player's answer to a start or resume while a recording runs.
const DomainError refusal(QStringLiteral("AudioPlayer"), 100, QStringLiteral("Cannot play while recording. Stop the recording first."));

// Needs no PulseAudio, because the refusal comes before an output is made: audioPlayer() is still
// null afterwards.
TEST_F(TakenMicrophoneTest, RefusesWhileARecordingRunsAlsoWhenPaused)
{
    const QString file = writeTone(home() + QStringLiteral("/a.m4a"), 0.5);
    for (const auto &[taker, name] : takers) {
        SCOPED_TRACE(name);
        make(taker);
        start();
        ASSERT_TRUE(input().isRunning());
        AudioPlayerService player;
        // The order matters: the second pass pauses the recording that the first left running, and
        // the same player is asked again.
        for (bool paused : {false, true}) {
            if (paused)
                pause();
            try {
                player.play(file);
                FAIL() << "expected a refusal";
            } catch (const DomainError &error) {
                EXPECT_EQ(error, refusal);
            }
            EXPECT_FALSE(player.isPlaying());
            EXPECT_EQ(player.audioPlayer(), nullptr);
            // Had the file been loaded before the refusal, this would be about 0.5.
            EXPECT_EQ(player.duration(), 0.0);
        }
        end();
    }
}

TEST_F(TakenMicrophoneTest, ANotePlayingPausesWhenARecordingTakesTheMicrophoneAndStaysPausedAfterIt)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    const QString file = writeTone(home() + QStringLiteral("/note.m4a"), 3.0);
    struct Row
    {
        Taker taker;
        const char *name;
        // A start whose microphone does not start takes nothing: the note plays on.
        bool microphoneStarts;
    };
    const Row rows[] = {
        {Taker::recordScreen, "record screen", true},
        {Taker::liveMeeting, "live meeting", true},
        {Taker::recordScreen, "record screen, the microphone refused", false},
        {Taker::liveMeeting, "live meeting, the microphone refused", false},
    };
    // One row; a failed assertion ends only its own.
    const auto check = [&](const Row &row) {
        make(row.taker);
        if (!row.microphoneStarts)
            input().setStartError(QStringLiteral("device busy"));
        AudioPlayerService player;
        player.play(file);
        ASSERT_TRUE(player.isPlaying());
        ASSERT_NE(player.timer(), nullptr);
        // Attached after play(), so the list holds just the changes the recording causes.
        QSignalSpy playing(&player, &AudioPlayerService::isPlayingChanged);

        start();
        ASSERT_EQ(input().isRunning(), row.microphoneStarts);
        if (!row.microphoneStarts) {
            EXPECT_TRUE(player.isPlaying());
            EXPECT_TRUE(player.audioPlayer()->isPlaying());
            EXPECT_TRUE(playing.isEmpty());
            return;
        }
        EXPECT_FALSE(player.isPlaying());
        ASSERT_EQ(playing.size(), 1);
        EXPECT_FALSE(playing.first().first().toBool());
        EXPECT_FALSE(player.audioPlayer()->isPlaying()) << "the output itself is paused";
        EXPECT_EQ(player.timer(), nullptr) << "the bar's position is refreshed on";
        QSignalSpy moved(&player, &AudioPlayerService::currentTimeChanged);
        // Any refresh still scheduled on the virtual clock would run within this second and show
        // up in the spy.
        clock().advance(std::chrono::seconds(1));
        EXPECT_TRUE(moved.isEmpty());

        // While it runs the note stays quiet: resumed, or started again from the list.
        for (const auto &[again, how] : {std::pair<std::function<void()>, const char *>{[&] { player.resume(1.0); }, "resume"},
                                         {[&] { player.play(file); }, "play"}}) {
            try {
                again();
                ADD_FAILURE() << how << " was not refused";
            } catch (const DomainError &error) {
                EXPECT_EQ(error, refusal) << how;
            }
            EXPECT_FALSE(player.isPlaying()) << how;
            // The output is still there after the refused play(), so a refusal does not unload the
            // paused note.
            EXPECT_FALSE(player.audioPlayer()->isPlaying()) << how;
        }

        // The recording's end leaves it paused, until the person plays it again.
        end();
        clock().advance(std::chrono::seconds(1));
        EXPECT_FALSE(player.isPlaying());
        EXPECT_FALSE(player.audioPlayer()->isPlaying());
        // Still the one change from the start of the recording, so the note was not even briefly
        // set playing and paused again.
        EXPECT_EQ(playing.size(), 1);
        // Works without another play(), because the output loaded before the recording was kept.
        player.resume(1.0);
        EXPECT_TRUE(player.isPlaying());
        EXPECT_TRUE(player.audioPlayer()->isPlaying());
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        check(row);
    }
}

TEST_F(AudioPlayerServiceTest, UnreadableFilesAreRefusedAndChangeNothing)
{
    QFile empty(home() + QStringLiteral("/empty.m4a"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile junk(home() + QStringLiteral("/junk.m4a"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not audio at all, just some text that is long enough to be probed");
    junk.close();

    AudioPlayerService player;
    // A marker value: a play() that cleared or replaced the duration before finding the file
    // unreadable would leave something other than 42.
    player.setDuration(42);
    for (const QString &path : {empty.fileName(), junk.fileName(), home() + QStringLiteral("/missing.m4a"), QString()}) {
        try {
            player.play(path);
            FAIL() << "expected a refusal of " << path.toStdString();
        } catch (const DomainError &error) {
            EXPECT_EQ(error.domain(), QStringLiteral("AudioPlayer"));
            // Code 1 tells an unreadable file from the refusal during a recording, which has the
            // same domain but code 100.
            EXPECT_EQ(error.code(), 1);
        }
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.duration(), 42.0);
        EXPECT_EQ(player.audioPlayer(), nullptr);
    }
}

TEST_F(AudioPlayerServiceTest, APlaybackErrorIsPublishedAsAnErrorNotAsTheEnd)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    const QString file = writeTone(home() + QStringLiteral("/a.m4a"), 2.0);
    AudioPlayerService player;
    player.play(file);
    ASSERT_TRUE(player.audioPlayer());
    // A place clearly apart from both 0 and the file's end at 2.0, so the position later shows
    // which way playback stopped.
    player.seek(1.2);
    QSignalSpy errors(&player, &AudioPlayerService::errorMessageChanged);
    // Qt signals are public, so the test can raise the output's failure itself without breaking
    // the sound server.
    Q_EMIT player.audioPlayer()->failed(QStringLiteral("The audio output went away."));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.errorMessage(), QStringLiteral("The audio output went away."));
    EXPECT_EQ(errors.size(), 1);
    // The accepted range is 0.9 to 1.5. Handling the failure as a normal end would give 0.
    EXPECT_NEAR(player.currentTime(), 1.2, 0.3) << "the position stays where it stopped, unlike at the end";
    EXPECT_EQ(player.timer(), nullptr);
    // The next file starts without the old error.
    player.play(file);
    EXPECT_EQ(player.errorMessage(), std::nullopt);
}

// Built on the temporary home alone, without the virtual clock: the output moves in real time, so
// waits here really wait and tolerances must allow for a busy machine.
class RealPlaybackTest : public test::TempHomeTest
{
protected:
    // Waits until the published position passes `seconds` and returns the real time it took.
    static double secondsUntil(AudioPlayerService &player, double seconds)
    {
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(test::waitUntil([&] { return player.currentTime() >= seconds || !player.isPlaying(); },
                                    std::chrono::seconds(15)));
        return timer.elapsed() / 1000.0;
    }
};

TEST_F(RealPlaybackTest, SeekThenSpeedChangeKeepsTimeAndPlaysToTheEnd)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    const QString file = writeTone(home() + QStringLiteral("/long.m4a"), 6.0);
    {
        AudioPlayerService player;
        player.play(file);
        ASSERT_TRUE(test::waitUntil([&] { return player.currentTime() > 0.2; }));
        // The speed is changed straight after the seek, before the output has had time to settle,
        // so that a speed change which restarts from an older position is noticed.
        player.seek(2.0);
        player.setRate(1.5);
        EXPECT_NEAR(player.currentTime(), 2.0, 0.01);
        QList<double> positions;
        QObject::connect(&player, &AudioPlayerService::currentTimeChanged, [&](double t) { positions << t; });
        // Once sound comes out, a second of real time moves one and a half through the file.
        ASSERT_TRUE(test::waitUntil([&] { return player.audioPlayer()->position() > 2.05; }));
        const double start = player.audioPlayer()->position();
        EXPECT_LT(start, 2.6) << "the seek was not lost";
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1000);
        // Divides by the measured time because qWait may run over. Moving from 2.06 to 3.59 in
        // 1.02 seconds, for example, gives 1.5.
        const double rate = (player.audioPlayer()->position() - start) / (clock.elapsed() / 1000.0);
        EXPECT_NEAR(rate, 1.5, 0.3) << "the speed was applied";
        ASSERT_TRUE(test::waitUntil([&] { return !player.isPlaying(); }, std::chrono::seconds(15)));
        EXPECT_EQ(player.errorMessage(), std::nullopt);
        // Guards the removeLast() and last() below, which need a list that is not empty.
        ASSERT_GE(positions.size(), 3);
        positions.removeLast(); // the end puts the position back to 0
        // The last refresh may come some time before the end at 6.0, so 5.3 leaves room for that.
        EXPECT_GT(positions.last(), 5.3) << "played to the end, not stopped early";
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    }
}

TEST_F(RealPlaybackTest, PauseSeekAndResumeGoOnFromTheNewPlace)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    const QString file = writeTone(home() + QStringLiteral("/memo.m4a"), 5.0);
    AudioPlayerService player;
    player.play(file);
    ASSERT_TRUE(test::waitUntil([&] { return player.currentTime() > 0.3; }));
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    // Read from the output, not from the service, whose published position could stand still while
    // sound went on.
    const double held = player.audioPlayer()->position();
    QTest::qWait(300);
    EXPECT_EQ(player.audioPlayer()->position(), held) << "nothing moves while paused";
    player.seek(3.0);
    // Exact, because nothing plays and so no refresh can move the position after the seek.
    EXPECT_EQ(player.currentTime(), 3.0);
    player.resume(1.0);
    EXPECT_TRUE(player.isPlaying());
    QTest::qWait(400);
    const double now = player.audioPlayer()->position();
    // 400 ms at normal speed from 3.0 should reach about 3.4; the limits allow for a slow start of
    // the output. If the seek made while paused were lost, the position would be near 0.7.
    EXPECT_GT(now, 3.1);
    EXPECT_LT(now, 3.8);
    ASSERT_TRUE(test::waitUntil([&] { return !player.isPlaying(); }, std::chrono::seconds(10)));
    EXPECT_EQ(player.currentTime(), 0.0);
}

TEST_F(RealPlaybackTest, PlaysToTheEndWithPositionUpdates)
{
    OMBRIN_REQUIRE(::ombrin::test::hasTestPulseAudio(), "the test PulseAudio");
    const QString first = writeTone(home() + QStringLiteral("/first.m4a"), 3.0);
    const QString second = writeTone(home() + QStringLiteral("/second.m4a"), 1.2);
    AudioPlayerService player;
    player.play(first);
    EXPECT_TRUE(player.isPlaying());
    // AAC codes frames of 1024 samples, about 23 ms at 44100 Hz, so a file's length can differ a
    // little from the tone's. 0.06 covers two frames.
    EXPECT_NEAR(player.duration(), 3.0, 0.06);
    // A QPointer turns null when its object is deleted, which makes the old output's end visible
    // below.
    QPointer<AudioPlayback> firstPlayer = player.audioPlayer();
    ASSERT_TRUE(test::waitUntil([&] { return player.currentTime() > 0.2; }));

    // A new file while one plays: the old player goes, the new one starts from its beginning.
    QList<double> positions;
    QObject::connect(&player, &AudioPlayerService::currentTimeChanged, [&](double t) { positions << t; });
    player.play(second);
    // Checked with no event loop run in between, so the old output must be deleted inside play()
    // itself; a deleteLater() would not have happened yet.
    EXPECT_TRUE(firstPlayer.isNull());
    EXPECT_NEAR(player.duration(), 1.2, 0.06);
    ASSERT_TRUE(test::waitUntil([&] { return !player.isPlaying(); }, std::chrono::seconds(10)));
    EXPECT_EQ(player.currentTime(), 0.0);
    EXPECT_EQ(player.timer(), nullptr);
    ASSERT_GE(positions.size(), 3);
    // The last entry is left out because the end publishes 0 after the highest position, as in
    // 0.4, 0.8, 1.1, 0.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end() - 1)) << "position moves forward until the end";
    // The entry before the final 0, which shows that real progress was published and not just
    // zeros, which would also count as sorted.
    EXPECT_GT(*(positions.end() - 2), 0.05);
    EXPECT_EQ(positions.last(), 0.0);
    const qsizetype after = positions.size();
    QTest::qWait(300);
    EXPECT_EQ(positions.size(), after) << "no refresh after the end";
}

} // namespace
