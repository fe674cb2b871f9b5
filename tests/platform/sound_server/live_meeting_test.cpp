// A live meeting on the microphone of a sound server of the case's own, which goes away in the middle
// and comes back: the meeting says its microphone was lost, keeps what it had, and goes on into the
// same copy and stream once the person resumes with the server back.
#include "own_server_fixture.h"

#include "support/async.h"
#include "support/stand_in_meeting.h"

namespace ombrin {
namespace {

using namespace std::chrono_literals;

// A second of the stream's 16 kHz mono 16-bit audio.
constexpr qsizetype streamSecond = 16000 * 2;

class OwnServerLiveMeetingTest : public test::OwnSoundServerTest
{
};

TEST_F(OwnServerLiveMeetingTest, AMeetingWhoseSoundServerWentAwayGoesOnOnceItIsBackAndResumed)
{
    test::StandInMeeting meeting;
    test::FakeLiveServer &live = meeting.server;
    LiveTranscribeClient &client = *meeting.client;
    client.start({QStringLiteral("en")});
    ASSERT_TRUE(client.isRunning()) << client.errorMessage().value_or(QString()).toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return live.allAudio().size() >= streamSecond; }, 15s));

    server.kill();
    ASSERT_TRUE(test::waitUntil([&] { return client.microphoneLost(); }, 15s)) << "the lost microphone is not told";
    EXPECT_TRUE(client.isPaused());
    EXPECT_TRUE(client.isRunning()) << "the meeting ended with its microphone";
    const double kept = client.recordedSeconds();
    EXPECT_GE(kept, 0.9);

    // Resumed with no server, it stays as it is.
    client.resume();
    EXPECT_TRUE(client.microphoneLost());
    EXPECT_TRUE(client.isPaused());

    QString why;
    ASSERT_TRUE(server.start(&why)) << why.toStdString();
    client.resume();
    EXPECT_FALSE(client.microphoneLost()) << "the microphone of the server that came back was not taken";
    EXPECT_FALSE(client.isPaused());
    // On a busy machine the stream runs behind the copy: what reaches it right after the resume may still be
    // from before the loss. A second past what the copy had kept is new.
    ASSERT_TRUE(test::waitUntil([&] { return client.recordedSeconds() >= kept + 1.0; }, 15s))
        << "nothing was recorded after the resume";
    const auto streamed = [&] { return double(live.allAudio().size()) / streamSecond; };
    ASSERT_TRUE(test::waitUntil([&] { return streamed() >= kept + 0.9; }, 15s))
        << "no audio of after the resume reached the stream: " << streamed() << " s of " << kept << " s kept before";
    EXPECT_EQ(live.connectionCount(), 1) << "the meeting went on in a stream of its own";

    client.stop();
    ASSERT_TRUE(test::waitUntil([&] { return live.receivedStop(); }));
    live.sendText(QStringLiteral(R"({"type":"final","transcript":"before and after"})"));
    ASSERT_TRUE(test::waitUntil([&] { return meeting.finished; }));
    ASSERT_TRUE(meeting.handedOver);
    EXPECT_GE(client.recordedSeconds(), kept + 0.9) << "the copy kept the meeting from both sides of the loss";
}

} // namespace
} // namespace ombrin
