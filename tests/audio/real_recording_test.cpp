#include "audio/audio_recorder_service.h"

#include "support/async.h"
#include "support/ffprobe.h"
#include "support/mic_feeder.h"
#include "support/requirements.h"
#include "support/temp_home.h"

#include <QElapsedTimer>

using namespace ombrin;

namespace {

class RealRecordingTest : public test::TempHomeTest
{
};

TEST_F(RealRecordingTest, RecordsThreeSecondsOfThePulseAudioMicrophone)
{
    OMBRIN_REQUIRE(::ombrin::test::MicFeeder::available(), "the test PulseAudio");
    // The same tone as every other test that feeds the shared microphone, since they may run at once.
    test::MicFeeder feeder(440, -12);
    ASSERT_TRUE(feeder.isOpen());
    AudioRecorderService recorder;
    ASSERT_EQ(test::await(recorder.requestPermission()), AudioInput::Permission::Granted);
    float loudest = 0;
    QObject::connect(&recorder, &AudioRecorderService::audioLevelChanged, [&](float level) { loudest = std::max(loudest, level); });
    const QString path = recorder.startRecording();
    EXPECT_TRUE(test::waitUntil([&] { return recorder.recordingTime() >= 3.0; }, std::chrono::seconds(15)));
    const auto file = recorder.stopRecording();
    ASSERT_EQ(file, path);

    EXPECT_NEAR(loudest, 0.76, 0.04); // -12 dBFS reads as (50 - 12) / 50
    const auto info = test::ffprobeAudio(path);
    EXPECT_EQ(info.value(QStringLiteral("codec_name")), QStringLiteral("aac"));
    EXPECT_EQ(info.value(QStringLiteral("sample_rate")), QStringLiteral("44100"));
    EXPECT_EQ(info.value(QStringLiteral("channels")), QStringLiteral("1"));
    EXPECT_GE(info.value(QStringLiteral("duration")).toDouble(), 2.9);
    EXPECT_GT(test::ffmpegRmsDb(path), -20.0);
}

} // namespace

#include "audio/live_transcribe_client.h"
#include "platform/level_meter.h"
#include "support/fake_live_server.h"

namespace {

TEST_F(RealRecordingTest, StreamsThePulseAudioMicrophoneLive)
{
    OMBRIN_REQUIRE(::ombrin::test::MicFeeder::available(), "the test PulseAudio");
    test::MicFeeder feeder(440, -12);
    ASSERT_TRUE(feeder.isOpen());
    test::FakeLiveServer server;
    LiveTranscribeClient::Backend backend;
    backend.streamURL = [&server](QStringList languages) -> std::optional<QUrl> { return server.streamURL(languages); };
    LiveTranscribeClient client(backend, nullptr);
    std::optional<QString> handedOver;
    bool finished = false;
    client.onFinished = [&](QString, QList<TranscriptSegment>, std::optional<QString> file) {
        handedOver = file;
        finished = true;
    };
    client.start({QStringLiteral("en")});
    ASSERT_TRUE(client.isRunning()) << client.errorMessage().value_or(QString()).toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return server.allAudio().size() >= 48000; }, std::chrono::seconds(15)));
    client.stop();
    ASSERT_TRUE(test::waitUntil([&] { return server.receivedStop(); }));
    server.sendText(QStringLiteral(R"({"type":"final","transcript":"tone"})"));
    ASSERT_TRUE(test::waitUntil([&] { return finished; }));

    const QByteArray audio = server.allAudio();
    const auto *s = reinterpret_cast<const qint16 *>(audio.constData());
    // The last second at 16 kHz carries the tone at the level it was fed.
    EXPECT_NEAR(LevelMeter::rmsDbfs(s + audio.size() / 2 - 16000, 16000), -12.0, 1.5);
    ASSERT_TRUE(handedOver);
    const auto info = test::ffprobeAudio(*handedOver);
    EXPECT_EQ(info.value(QStringLiteral("codec_name")), QStringLiteral("aac"));
    EXPECT_GE(info.value(QStringLiteral("duration")).toDouble(), 1.4);
}

} // namespace
