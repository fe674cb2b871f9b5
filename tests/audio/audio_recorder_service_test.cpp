/*
 * These tests feed AudioRecorderService from the generated microphone and step the virtual clock
 * by hand, then compare its time, level, state and signals with the samples pushed. The usual
 * round is to push audio, advance one 50 ms tick so that the recorder publishes, and read the
 * values. A recorder makes its input when it is constructed, so mic() can be used once the
 * recorder exists, even before the start. Some tests also probe the finished file, to show that it
 * holds what the recorder reported.
 */
#include "audio/audio_recorder_service.h"
#include "audio/recording_activity.h"

#include "platform/domain_error.h"
#include "platform/paths.h"

#include "audio_fixture.h"
#include "support/ffprobe.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

using namespace ombrin;

namespace {

class AudioRecorderServiceTest : public test::GeneratedMicTest
{
};

TEST_F(AudioRecorderServiceTest, RecordsTimeAndLevelIntoAnAacFileUnderRecordings)
{
    AudioRecorderService recorder;
    // Gives the start time a fraction with a leading zero, which the file name must keep: .068,
    // not .68.
    clock().advance(std::chrono::milliseconds(68));
    const QString path = recorder.startRecording();
    // The start time in its shortest exact form.
    EXPECT_EQ(QFileInfo(path).fileName(),
              QStringLiteral("recording_") + QString::number(clock().now().toSecsSinceEpoch()) + QStringLiteral(".068.m4a"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(Paths::documentsDir()).filePath(QStringLiteral("Recordings")));
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_FALSE(recorder.isPaused());
    EXPECT_TRUE(RecordingActivity::isActive());

    mic().pushTone(440, -25, 1.0);
    advanceTicks();
    // A whole second of audio arrived but the clock moved only 50 ms, so the time is counted from
    // samples and not from the clock.
    EXPECT_DOUBLE_EQ(recorder.recordingTime(), 1.0);
    EXPECT_NEAR(recorder.audioLevel(), 0.5, 0.01);
    EXPECT_EQ(recorder.formattedTime(), QStringLiteral("00:01.0"));

    mic().pushTone(440, -12, 1.0);
    advanceTicks();
    // Taken before the stop, to compare with the level afterwards: the time goes back to 0 but the
    // level does not.
    const float level = recorder.audioLevel();
    EXPECT_EQ(recorder.stopRecording(), path);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(RecordingActivity::isActive());
    EXPECT_EQ(recorder.recordingTime(), 0.0);
    EXPECT_EQ(recorder.audioLevel(), level) << "the level keeps its last value";
    EXPECT_FALSE(mic().isRunning());

    const auto info = test::ffprobeAudio(path);
    EXPECT_EQ(info.value(QStringLiteral("codec_name")), QStringLiteral("aac"));
    EXPECT_EQ(info.value(QStringLiteral("sample_rate")), QStringLiteral("44100"));
    EXPECT_EQ(info.value(QStringLiteral("channels")), QStringLiteral("1"));
    EXPECT_NEAR(info.value(QStringLiteral("duration")).toDouble(), 2.0, 0.06);
    advanceTicks(4);
    EXPECT_EQ(recorder.recordingTime(), 0.0) << "no tick runs after stop";
}

TEST_F(AudioRecorderServiceTest, LevelFollowsAveragePower)
{
    struct Row { float db; float level; };
    // The rows fit (dB + 50) / 50 with a floor at 0 and no ceiling: -25 gives 25 / 50 = 0.5, and 6
    // gives 56 / 50 = 1.12.
    for (const Row row : {Row{-160, 0}, Row{-60, 0}, Row{-50, 0}, Row{-25, 0.5f}, Row{0, 1.0f}, Row{6, 1.12f}})
        EXPECT_NEAR(AudioRecorderService::levelForPower(row.db), row.level, 0.001) << row.db;
    // NaN compares false with everything, so it can slip through a plain range check; it has to
    // come out as silence.
    EXPECT_EQ(AudioRecorderService::levelForPower(std::numeric_limits<float>::quiet_NaN()), 0.0f);

    AudioRecorderService recorder;
    recorder.startRecording();
    // 2205 samples are 50 ms at 44100 Hz, one tick's worth of audio.
    mic().push(QList<qint16>(2205, -32768)); // full-scale square: 0 dBFS
    advanceTicks();
    EXPECT_NEAR(recorder.audioLevel(), 1.0, 0.001);
    mic().pushTone(440, -60, 0.05);
    advanceTicks();
    EXPECT_EQ(recorder.audioLevel(), 0.0f);
    recorder.stopRecording();
}

TEST_F(AudioRecorderServiceTest, FormatsMinutesSecondsAndTenths)
{
    struct Row { double t; const char *text; };
    // Tenths are cut off, not rounded: 83.45 is 1 minute and 23.4, and 59.99 stays 59.9 where
    // rounding would show 60.0. Minutes do not roll over into hours, so 6000 seconds read
    // 100:00.0.
    for (const Row row : {Row{0, "00:00.0"}, Row{83.45, "01:23.4"}, Row{6000, "100:00.0"}, Row{59.99, "00:59.9"}})
        EXPECT_EQ(AudioRecorderService::formatTime(row.t), QString::fromLatin1(row.text)) << row.t;
}

TEST_F(AudioRecorderServiceTest, StopWithNothingStartedStillPublishesIdle)
{
    AudioRecorderService recorder;
    QSignalSpy recording(&recorder, &AudioRecorderService::isRecordingChanged);
    QSignalSpy paused(&recorder, &AudioRecorderService::isPausedChanged);
    QSignalSpy time(&recorder, &AudioRecorderService::recordingTimeChanged);
    // No recording was started, so there is no path to return, and the call must not throw.
    EXPECT_EQ(recorder.stopRecording(), std::nullopt);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(recorder.isPaused());
    EXPECT_EQ(recorder.recordingTime(), 0.0);
    EXPECT_FALSE(RecordingActivity::isActive());
    // Observers hear the idle values even though none of them changed.
    ASSERT_EQ(recording.size(), 1);
    EXPECT_EQ(recording.first().first().toBool(), false);
    ASSERT_EQ(paused.size(), 1);
    EXPECT_EQ(paused.first().first().toBool(), false);
    ASSERT_EQ(time.size(), 1);
    EXPECT_EQ(time.first().first().toDouble(), 0.0);
}

TEST_F(AudioRecorderServiceTest, PausedAudioIsNotRecordedAndTimeGoesOnFromWhereItStopped)
{
    AudioRecorderService recorder;
    const QString path = recorder.startRecording();
    mic().pushTone(440, -12, 1.0);
    advanceTicks();
    recorder.pauseRecording();
    EXPECT_TRUE(recorder.isPaused());
    EXPECT_TRUE(RecordingActivity::isActive());
    mic().pushSilence(2.0); // dropped while paused
    advanceTicks(10);
    // Counting the dropped silence would give 3.0, and counting the ten ticks of clock time 1.5.
    EXPECT_DOUBLE_EQ(recorder.recordingTime(), 1.0);
    recorder.resumeRecording();
    mic().pushTone(440, -12, 0.5);
    advanceTicks();
    EXPECT_DOUBLE_EQ(recorder.recordingTime(), 1.5);
    recorder.stopRecording();
    EXPECT_NEAR(test::ffprobeAudio(path).value(QStringLiteral("duration")).toDouble(), 1.5, 0.06);
    // The level would betray silence in the file: 2 seconds of it beside 1.5 seconds of tone would
    // lower the average by about 3.7 dB, to near -15.7, well outside the tolerance.
    EXPECT_NEAR(test::ffmpegRmsDb(path), -12.0, 1.0) << "no silence from the pause in the file";
}

// A microphone that stops sending (the sound server stalled; the device is still there) is told
// apart from a quiet one after stallTime without audio; the wait starts again at each resume, a
// pause is no stall, and the file keeps exactly what arrived.
TEST_F(AudioRecorderServiceTest, NoAudioForAFewSecondsIsAStalledMicrophoneUntilAudioComesBack)
{
    using namespace std::chrono_literals;
    AudioRecorderService recorder;
    QSignalSpy stalls(&recorder, &AudioRecorderService::microphoneStalledChanged);
    const QString path = recorder.startRecording();
    mic().pushSilence(1.0); // quiet audio is audio
    advanceTicks();
    // The 100 ms kept on either side of stallTime are two ticks, so the checks do not depend on
    // which exact tick notices the stall.
    clock().advance(AudioRecorderService::stallTime - 100ms);
    EXPECT_FALSE(recorder.microphoneStalled());

    mic().pushTone(440, -12, 1.0);
    advanceTicks();
    EXPECT_GT(recorder.audioLevel(), 0.5f);
    clock().advance(AudioRecorderService::stallTime + 100ms);
    EXPECT_TRUE(recorder.microphoneStalled());
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_FALSE(recorder.isPaused());
    // One second of silence and one of tone; the time spent stalled adds nothing.
    EXPECT_DOUBLE_EQ(recorder.recordingTime(), 2.0);
    EXPECT_EQ(recorder.audioLevel(), 0.0f) << "no level without audio";

    mic().pushTone(440, -12, 0.5);
    advanceTicks();
    EXPECT_FALSE(recorder.microphoneStalled()) << "audio came back";
    EXPECT_DOUBLE_EQ(recorder.recordingTime(), 2.5);

    // A pause sends nothing and is no stall; the wait starts again at the resume.
    recorder.pauseRecording();
    clock().advance(AudioRecorderService::stallTime * 3);
    EXPECT_FALSE(recorder.microphoneStalled());
    recorder.resumeRecording();
    clock().advance(AudioRecorderService::stallTime - 100ms);
    EXPECT_FALSE(recorder.microphoneStalled());
    // Now 100 ms past stallTime, counted from the resume. No audio has come since then, so the
    // resume alone starts the wait.
    clock().advance(200ms);
    EXPECT_TRUE(recorder.microphoneStalled());

    // Paused during a stall: the pause ends it, and the wait starts again at the resume.
    recorder.pauseRecording();
    EXPECT_FALSE(recorder.microphoneStalled()) << "paused, not stalled";
    clock().advance(AudioRecorderService::stallTime * 2);
    EXPECT_FALSE(recorder.microphoneStalled());
    recorder.resumeRecording();
    clock().advance(100ms);
    EXPECT_FALSE(recorder.microphoneStalled()) << "not right after the resume";
    // Together with the 100 ms above, this again passes stallTime since the resume.
    clock().advance(AudioRecorderService::stallTime);
    EXPECT_TRUE(recorder.microphoneStalled());

    EXPECT_EQ(recorder.stopRecording(), path);
    EXPECT_FALSE(recorder.microphoneStalled());
    // The offs come from returning audio, from the pause and from the stop, so a stop during a
    // stall also tells observers that it is over.
    EXPECT_EQ(stalls.size(), 6) << "on, off, on, off, on, off";
    // 1.0 + 1.0 + 0.5 seconds pushed. This total stays readable after the stop, when
    // recordingTime() is back at 0.
    EXPECT_DOUBLE_EQ(recorder.lastRecordingSeconds(), 2.5);
    EXPECT_NEAR(test::ffprobeAudio(path).value(QStringLiteral("duration")).toDouble(), 2.5, 0.06) << "what was recorded is kept";
}

TEST_F(AudioRecorderServiceTest, InterruptionsPauseAndResumeOnlyTheirOwnPause)
{
    // EndResume and EndStay are the same event with a different flag, which says whether recording
    // may go on.
    enum Step { Begin, EndResume, EndStay, UserPause, UserResume };
    struct Row { const char *name; std::vector<Step> steps; bool pausedAfter; };
    // What decides is who made the pause. In UserPause, Begin, EndResume the recorder is already
    // paused when the interruption begins, so the pause stays the user's and the end does not lift
    // it.
    const std::vector<Row> rows = {
        {"begin pauses", {Begin}, true},
        {"end with resume resumes the interruption's pause", {Begin, EndResume}, false},
        {"end without resume stays paused", {Begin, EndStay}, true},
        {"begin while paused changes nothing", {UserPause, Begin}, true},
        {"end never resumes a pause the user made", {UserPause, Begin, EndResume}, true},
        {"end after the user resumed changes nothing", {Begin, UserResume, EndResume}, false},
        {"end while recording changes nothing", {EndResume}, false},
    };
    for (const Row &row : rows) {
        // A new recorder for each row, so no earlier pause carries over, and mic() is this row's
        // input.
        AudioRecorderService recorder;
        recorder.startRecording();
        mic().pushTone(440, -12, 0.5);
        advanceTicks();
        for (Step step : row.steps) {
            switch (step) {
            case Begin: mic().raiseInterruptionBegan(); break;
            case EndResume: mic().raiseInterruptionEnded(true); break;
            case EndStay: mic().raiseInterruptionEnded(false); break;
            case UserPause: recorder.pauseRecording(); break;
            case UserResume: recorder.resumeRecording(); break;
            }
        }
        EXPECT_EQ(recorder.isPaused(), row.pausedAfter) << row.name;
        EXPECT_TRUE(recorder.isRecording()) << row.name;
        mic().pushTone(440, -12, 0.5);
        advanceTicks();
        // Checks the audio path as well as the flag: the second half second counts only if
        // recording really goes on, giving 0.5 + 0.5 = 1.0, and is dropped in a pause.
        EXPECT_DOUBLE_EQ(recorder.recordingTime(), row.pausedAfter ? 0.5 : 1.0) << row.name;
        recorder.stopRecording();
    }
}

TEST_F(AudioRecorderServiceTest, FailedStartPublishesNothingAndLeavesNoFile)
{
    AudioRecorderService recorder;
    // Set before the start, on the input that the recorder made in its constructor.
    mic().setStartError(QStringLiteral("device busy"));
    QSignalSpy changes(&recorder, &AudioRecorderService::changed);
    try {
        recorder.startRecording();
        FAIL() << "expected a failure";
    } catch (const DomainError &error) {
        // The comparison takes in the input's message, so the recorder must pass it on and not put
        // a general text in its place.
        EXPECT_EQ(error, DomainError(QStringLiteral("AudioRecorder"), 3, QStringLiteral("device busy"))) << "the input's own reason";
    }
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(RecordingActivity::isActive());
    // Not even an empty or half-written file may remain, or it would look like a recording.
    EXPECT_TRUE(QDir(recorder.recordingsDirectory()).entryList(QDir::Files).isEmpty());
}

} // namespace
