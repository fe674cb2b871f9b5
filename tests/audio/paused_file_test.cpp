// A recording or a live meeting that stands paused, whatever paused it, has all it recorded on the disk
// but the few tens of milliseconds the encoder still works on, and goes on in the same file at the resume.
#include "audio/audio_recorder_service.h"

#include "platform/aac_writer.h"

#include "audio_fixture.h"
#include "support/async.h"
#include "support/decoded_audio.h"
#include "support/stand_in_meeting.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace ombrin;

namespace {

class PausedFileTest : public test::GeneratedMicTest
{
protected:
    // What the same audio decodes to when written with no pause at all.
    QByteArray decodedWithoutPause(const QList<qint16> &audio)
    {
        const QString path = m_scratch.filePath(QStringLiteral("unpaused.m4a"));
        AacWriter writer;
        if (!writer.open(path, {}) || !writer.write(audio.constData(), audio.size()) || !writer.finish())
            return {};
        return test::decodedPcm(path);
    }
    // Waits until the file as it stands (a copy, so nothing finishes it) decodes to at least `seconds`
    // less what the encoder may still hold; what it decodes to then.
    QByteArray waitForTheDisk(const QString &path, double seconds)
    {
        const QString copy = m_scratch.filePath(QStringLiteral("standing.m4a"));
        QByteArray standing;
        test::waitUntil([&] {
            standing = test::decodedCopy(path, copy);
            return test::pcmSeconds(standing) >= seconds - encoderHolds;
        });
        return standing;
    }

    // The most the encoder keeps back from the disk at a pause: its delay, the frame it looks ahead
    // to and a part frame.
    static constexpr double encoderHolds = 0.08;
    static constexpr double total = 6.0;
    static constexpr double pausedAt = 3.5;
    const QList<qint16> audio = test::sweep(total);
    const qsizetype pausedFrame = qsizetype(pausedAt * 44100);

private:
    QTemporaryDir m_scratch;
};

// A recording paused by the person, by an interruption, or because its microphone went: while it stands
// paused, the file on the disk (what a kill or a power cut would leave) decodes to what was recorded, but
// for the few tens of milliseconds the encoder still holds, where it held only its whole fragments, a
// second apart. The resume goes on in the same file, and Done writes the rest: the recording decodes to
// the very samples of the same audio recorded with no pause, nothing missing or repeated at the join.
TEST_F(PausedFileTest, ARecordingStandingPausedHasWhatItRecordedOnTheDisk)
{
    const QByteArray whole = decodedWithoutPause(audio);
    ASSERT_NEAR(test::pcmSeconds(whole), total, 0.06);
    AudioRecorderService recorder;
    const struct
    {
        const char *name;
        std::function<void()> pause;
        std::function<void()> resume;
    } rows[] = {
        {"paused by the person", [&] { recorder.pauseRecording(); }, [&] { recorder.resumeRecording(); }},
        {"paused by an interruption", [&] { mic().raiseInterruptionBegan(); }, [&] { mic().raiseInterruptionEnded(true); }},
        {"the microphone lost", [&] { mic().raiseDeviceLost(); }, [&] { recorder.resumeRecording(); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A new second, so each recording gets a file of its own.
        clock().advance(std::chrono::seconds(1));
        const QString path = recorder.startRecording();
        mic().push(audio.mid(0, pausedFrame));
        advanceTicks();
        row.pause();
        ASSERT_TRUE(recorder.isPaused());

        const QByteArray standing = waitForTheDisk(path, pausedAt);
        EXPECT_NEAR(test::pcmSeconds(standing), pausedAt, encoderHolds) << "what a kill while it stands paused leaves";
        EXPECT_EQ(test::pcmDifference(standing, whole, true), "");

        row.resume();
        ASSERT_FALSE(recorder.isPaused());
        mic().push(audio.mid(pausedFrame));
        advanceTicks();
        EXPECT_EQ(recorder.stopRecording(), path);
        EXPECT_DOUBLE_EQ(recorder.lastRecordingSeconds(), total);
        EXPECT_EQ(test::pcmDifference(test::decodedPcm(path), whole), "") << "the join is not seamless";
    }
}

// The same for a live meeting's local copy, paused by the person or because its microphone went: the copy
// standing paused holds on the disk what was heard, and the one handed over at the end is seamless.
TEST_F(PausedFileTest, ALiveMeetingStandingPausedHasWhatItHeardOnTheDisk)
{
    const QByteArray whole = decodedWithoutPause(audio);
    ASSERT_NEAR(test::pcmSeconds(whole), total, 0.06);
    enum class Pause { byThePerson, microphoneLost };
    const struct
    {
        const char *name;
        Pause pause;
    } rows[] = {
        {"paused by the person", Pause::byThePerson},
        {"the microphone lost", Pause::microphoneLost},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        test::StandInMeeting meeting;
        LiveTranscribeClient &client = *meeting.client;
        client.start({});
        ASSERT_TRUE(client.isRunning()) << client.errorMessage().value_or(QString()).toStdString();
        const QString path = client.audioFileURL().value_or(QString());
        ASSERT_FALSE(path.isEmpty());
        ASSERT_TRUE(test::waitUntil([&] { return meeting.server.isConnected(); }));
        mic().push(audio.mid(0, pausedFrame));
        if (row.pause == Pause::byThePerson)
            client.pause();
        else
            mic().raiseDeviceLost();
        ASSERT_TRUE(client.isPaused());

        const QByteArray standing = waitForTheDisk(path, pausedAt);
        EXPECT_NEAR(test::pcmSeconds(standing), pausedAt, encoderHolds) << "what a kill while it stands paused leaves";
        EXPECT_EQ(test::pcmDifference(standing, whole, true), "");

        client.resume();
        ASSERT_FALSE(client.isPaused());
        mic().push(audio.mid(pausedFrame));
        client.stop();
        ASSERT_TRUE(test::waitUntil([&] { return meeting.server.receivedStop(); }));
        meeting.server.sendText(QStringLiteral(R"({"type":"final","transcript":"A sweep"})"));
        ASSERT_TRUE(test::waitUntil([&] { return meeting.finished; }));
        ASSERT_EQ(meeting.handedOver, path);
        EXPECT_EQ(test::pcmDifference(test::decodedPcm(path), whole), "") << "the join is not seamless";
        QFile::remove(path);
    }
}

} // namespace
