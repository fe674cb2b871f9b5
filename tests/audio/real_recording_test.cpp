#include "audio/audio_recorder_service.h"

#include "support/async.h"
#include "support/ffprobe.h"
#include "support/mic_feeder.h"
#include "support/temp_home.h"

#include <QElapsedTimer>

using namespace ombrin;

namespace {

class RealRecordingTest : public test::TempHomeTest
{
};

TEST_F(RealRecordingTest, RecordsThreeSecondsOfThePulseAudioMicrophone)
{
    if (!test::MicFeeder::available())
        GTEST_SKIP() << "no test PulseAudio";
    // The same tone as every other test that feeds the shared microphone, since they may run at once.
    test::MicFeeder feeder(440, -12);
    ASSERT_TRUE(feeder.isOpen());
    AudioRecorderService recorder;
    ASSERT_TRUE(test::await(recorder.requestPermission()));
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
