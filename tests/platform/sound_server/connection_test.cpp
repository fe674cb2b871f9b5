// A sound server that stops answering (frozen, as a hung or swapped-out server is): the window's thread
// waits for it once, not on every click, takes it again once it answers, and a stream given up on
// while the server was making it does not come to life afterwards.
#include "own_server_fixture.h"

#include "platform/audio_playback.h"
#include "platform/generated_audio_input.h"
#include "platform/system_audio_input.h"

#include "support/async.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>
#include <chrono>

namespace ombrin {
namespace {

using namespace std::chrono_literals;

// Far below the few seconds a call waits for a server's answer.
constexpr qint64 noWaitMs = 2500;

class OwnServerConnectionTest : public test::OwnSoundServerTest
{
protected:
    void SetUp() override
    {
        OwnSoundServerTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        file = home() + QStringLiteral("/tone.wav");
        ASSERT_TRUE(writeWav(file, GeneratedAudioInput::tone(44100, 1, 440, -20, 2.0)));
        // Connected while the server answers.
        ASSERT_EQ(microphone.permission(), AudioInput::Permission::Granted);
    }

    // Plays the file; the failure it ended with, or nothing when it plays.
    std::optional<QString> play(AudioPlayback &player)
    {
        if (!player.open(file))
            return player.errorString();
        QSignalSpy failed(&player, &AudioPlayback::failed);
        player.play();
        if (failed.isEmpty())
            return std::nullopt;
        return failed.first().first().toString();
    }

    bool ownPlaybackGone() const
    {
        const std::optional<QJsonArray> own = server.listOf(QStringLiteral("sink-inputs"), QCoreApplication::applicationPid());
        return own && own->isEmpty();
    }

    QString file;
    SystemAudioInput microphone;
};

TEST_F(OwnServerConnectionTest, AServerThatStopsAnsweringIsWaitedForOnceAndTakenAgainWhenItAnswers)
{
    server.freeze();
    QElapsedTimer first;
    first.start();
    EXPECT_EQ(microphone.permission(), AudioInput::Permission::NoDevice);
    std::printf("the first call waited %lld ms for the frozen server\n", first.elapsed());

    // The microphone check, a play and a record start after it: none waits again.
    QElapsedTimer after;
    after.start();
    EXPECT_EQ(microphone.permission(), AudioInput::Permission::NoDevice);
    AudioPlayback player;
    EXPECT_TRUE(play(player).has_value()) << "a frozen server played";
    EXPECT_FALSE(microphone.start([](const qint16 *, qsizetype, qint64) {}, 2205)) << "a frozen server recorded";
    EXPECT_LT(after.elapsed(), noWaitMs) << "the calls after the first waited for the frozen server again";

    server.thaw();
    EXPECT_TRUE(test::waitUntil([&] { return microphone.permission() == AudioInput::Permission::Granted; }, 15s))
        << "the server that answers again was not taken again";
    EXPECT_FALSE(play(player).has_value());
    EXPECT_TRUE(player.isPlaying());
}

// libpulse stops waiting for an answer of its own after half a minute, and says so with none: that is no
// answer from a server still hung, whose every call then would wait again.
TEST_F(OwnServerConnectionTest, AServerHungPastLibpulsesOwnWaitIsStillNotWaitedForAgain)
{
    constexpr auto libpulseWaits = 30s;
    server.freeze();
    EXPECT_EQ(microphone.permission(), AudioInput::Permission::NoDevice);

    // A call every so often, past the time libpulse gives the question asked of the hung server.
    const auto until = std::chrono::steady_clock::now() + libpulseWaits + 8s;
    qint64 longest = 0;
    int calls = 0;
    while (std::chrono::steady_clock::now() < until) {
        QElapsedTimer call;
        call.start();
        EXPECT_EQ(microphone.permission(), AudioInput::Permission::NoDevice);
        longest = std::max(longest, call.elapsed());
        ++calls;
        test::waitUntil([] { return false; }, 500ms);
    }
    std::printf("%d calls to the hung server; the longest took %lld ms\n", calls, longest);
    EXPECT_LT(longest, noWaitMs) << "a call waited for the hung server again";

    server.thaw();
    EXPECT_TRUE(test::waitUntil([&] { return microphone.permission() == AudioInput::Permission::Granted; }, 15s))
        << "the server that answers again was not taken again";
}

TEST_F(OwnServerConnectionTest, AStreamGivenUpWhileTheServerMadeItIsEndedOnceTheServerAnswers)
{
    server.freeze();
    AudioPlayback player;
    EXPECT_TRUE(play(player).has_value()) << "a frozen server played";
    server.thaw();
    // The server has made the stream it was asked for before it answers what was asked after it.
    ASSERT_TRUE(test::waitUntil([&] { return microphone.permission() == AudioInput::Permission::Granted; }, 15s));
    EXPECT_TRUE(test::waitUntil([&] { return ownPlaybackGone(); }, 15s)) << "the stream given up on plays on the server";
}

} // namespace
} // namespace ombrin
