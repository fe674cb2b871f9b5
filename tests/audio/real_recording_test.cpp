#include "audio/audio_recorder_service.h"

#include "support/async.h"
#include "support/ffprobe.h"
#include "support/mic_feeder.h"
#include "support/private_sound_server.h"
#include "support/requirements.h"
#include "support/temp_home.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/prctl.h>

#include <csignal>
#include <optional>

using namespace ombrin;

namespace {

class RealRecordingTest : public test::TempHomeTest
{
};

// A PulseAudio of the test's own, with a sink and no microphone until one is added, and the record screen's
// model in a program talking to it (a program's sound server is chosen once, when it first asks for devices).
class RealNoMicrophoneTest : public test::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
#ifndef OMBRIN_RECORD_PEER
        OMBRIN_REQUIRE(false, "the record peer (not built)");
#else
        OMBRIN_REQUIRE(test::PrivateSoundServer::available(), "PulseAudio");
        QString why;
        ASSERT_TRUE(server.start(&why)) << "the private PulseAudio: " << why.toStdString();
        environment = server.environment();
        environment.insert(QStringLiteral("OMBRIN_HOME"), home() + QStringLiteral("/peer"));
#endif
    }
    void TearDown() override
    {
        if (peer.state() != QProcess::NotRunning) {
            peer.terminate();
            if (!peer.waitForFinished(10000)) {
                peer.kill();
                peer.waitForFinished(10000);
            }
        }
        server.stop();
        TempHomeTest::TearDown();
    }
    // One command to the record peer, and its one line of answer.
    QString ask(const char *command)
    {
#ifdef OMBRIN_RECORD_PEER
        if (peer.state() == QProcess::NotRunning) {
            peer.setProcessEnvironment(environment);
            peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            peer.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
            peer.start(QStringLiteral(OMBRIN_RECORD_PEER), {});
            if (!peer.waitForStarted(10000))
                return QStringLiteral("(the record peer did not start)");
        }
#endif
        peer.write(QByteArray(command) + '\n');
        if (!test::waitUntil([this] { return peer.canReadLine() || (!peer.waitForReadyRead(50) && peer.state() == QProcess::NotRunning); },
                             std::chrono::seconds(60)))
            return QStringLiteral("(no answer to \"%1\" within a minute)").arg(QLatin1String(command));
        return QString::fromUtf8(peer.readLine()).trimmed();
    }

    test::PrivateSoundServer server{{.microphone = false}};
    QProcessEnvironment environment;
    QProcess peer;
};

// The real input on a sound server with no microphone at all: the record screen says no microphone was found
// (not that access was refused), and one taken away after a recording is told the same way, in one sentence.
TEST_F(RealNoMicrophoneTest, TheRecordScreenSaysNoMicrophoneWasFound)
{
    const QString noMicrophone = QStringLiteral("error: ") + AudioInput::noDeviceText();
    EXPECT_EQ(ask("record"), noMicrophone) << "with no microphone at all";

    ASSERT_TRUE(server.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=room")}));
    const std::optional<QString> microphone =
        server.pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"), QStringLiteral("master=room.monitor"),
                      QStringLiteral("source_name=microphone")});
    ASSERT_TRUE(microphone);
    ASSERT_TRUE(test::waitUntil([this] { return ask("record") == QLatin1String("recording"); }, std::chrono::seconds(30)))
        << "the microphone added was never recorded from";
    ASSERT_TRUE(server.pactl({QStringLiteral("unload-module"), *microphone}));
    ASSERT_EQ(ask("no-input"), QStringLiteral("no input"));
    EXPECT_EQ(ask("record"), noMicrophone) << "with the microphone taken away after a recording";
}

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
#include "support/stand_in_meeting.h"

namespace {

TEST_F(RealRecordingTest, StreamsThePulseAudioMicrophoneLive)
{
    OMBRIN_REQUIRE(::ombrin::test::MicFeeder::available(), "the test PulseAudio");
    test::MicFeeder feeder(440, -12);
    ASSERT_TRUE(feeder.isOpen());
    test::StandInMeeting meeting;
    test::FakeLiveServer &server = meeting.server;
    LiveTranscribeClient &client = *meeting.client;
    client.start({QStringLiteral("en")});
    ASSERT_TRUE(client.isRunning()) << client.errorMessage().value_or(QString()).toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return server.allAudio().size() >= 48000; }, std::chrono::seconds(15)));
    client.stop();
    ASSERT_TRUE(test::waitUntil([&] { return server.receivedStop(); }));
    server.sendText(QStringLiteral(R"({"type":"final","transcript":"tone"})"));
    ASSERT_TRUE(test::waitUntil([&] { return meeting.finished; }));

    const QByteArray audio = server.allAudio();
    const auto *s = reinterpret_cast<const qint16 *>(audio.constData());
    // The last second at 16 kHz carries the tone at the level it was fed.
    EXPECT_NEAR(LevelMeter::rmsDbfs(s + audio.size() / 2 - 16000, 16000), -12.0, 1.5);
    ASSERT_TRUE(meeting.handedOver);
    const auto info = test::ffprobeAudio(*meeting.handedOver);
    EXPECT_EQ(info.value(QStringLiteral("codec_name")), QStringLiteral("aac"));
    EXPECT_GE(info.value(QStringLiteral("duration")).toDouble(), 1.4);
}

} // namespace
