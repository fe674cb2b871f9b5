#include "audio/recording_view_model.h"

#include "platform/domain_error.h"
#include "platform/preferences.h"

#include "audio_fixture.h"
#include "support/async.h"
#include "support/ffprobe.h"

#include <QFile>
#include <QSignalSpy>

using namespace ombrin;

namespace {

class RecordingViewModelTest : public test::GeneratedMicTest
{
protected:
    struct Calls
    {
        QStringList paths;
        QList<std::optional<QString>> languages;
        int registrations = 0;
    };

    // A backend whose upload answers with `reply` or throws what `fail` throws.
    RecordingViewModel::Backend backend(std::function<RecordingViewModel::UploadReply()> answer, bool hasToken = true)
    {
        auto calls = m_calls;
        RecordingViewModel::Backend b;
        b.upload = [calls, answer](QString path, std::optional<QString> language) -> QCoro::Task<RecordingViewModel::UploadReply> {
            calls->paths << path;
            calls->languages << language;
            co_await Clock::shared().sleep(std::chrono::milliseconds(100));
            co_return answer();
        };
        b.registerDevice = [calls]() -> QCoro::Task<> {
            ++calls->registrations;
            throw std::runtime_error("offline");
            co_return;
        };
        b.hasToken = [hasToken] { return hasToken; };
        return b;
    }

    template<typename T>
    T finish(QCoro::Task<T> task)
    {
        clock().advance(std::chrono::milliseconds(100));
        return test::await(std::move(task));
    }

    std::shared_ptr<Calls> m_calls = std::make_shared<Calls>();
};

RecordingViewModel::UploadReply okReply()
{
    return {QStringLiteral("Hello there"), std::nullopt, 12.5};
}

TEST_F(RecordingViewModelTest, WithoutPermissionNothingStarts)
{
    m_permission = AudioInput::Permission::Denied;
    RecordingViewModel model(backend(okReply), nullptr);
    EXPECT_FALSE(model.hasPermission());
    model.startRecording();
    EXPECT_EQ(model.errorMessage(), QStringLiteral("Microphone access is required. Please allow it in your desktop's sound or privacy settings."));
    EXPECT_TRUE(model.showError());
    EXPECT_EQ(model.state(), RecordingState::idle);
    EXPECT_FALSE(mic().isRunning());
}

TEST_F(RecordingViewModelTest, RegistersOnlyWithoutATokenAndSurvivesAFailure)
{
    for (bool hasToken : {true, false}) {
        m_calls->registrations = 0;
        RecordingViewModel model(backend(okReply, hasToken), nullptr);
        EXPECT_TRUE(model.isSetUp());
        EXPECT_TRUE(model.hasPermission()) << "registration runs after the permission answer";
        EXPECT_EQ(m_calls->registrations, hasToken ? 0 : 1);
        EXPECT_FALSE(model.showError()) << "a failed registration is only logged";
    }
}

TEST_F(RecordingViewModelTest, SetUpWhenAskedWaitsForTheFirstAskAndRunsOnce)
{
    RecordingViewModel model(backend(okReply, false), nullptr, RecordingViewModel::SetUp::WhenAsked);
    EXPECT_FALSE(model.isSetUp());
    EXPECT_FALSE(model.hasPermission());
    EXPECT_EQ(m_calls->registrations, 0);
    model.setUp();
    EXPECT_TRUE(model.isSetUp());
    EXPECT_TRUE(model.hasPermission());
    EXPECT_EQ(m_calls->registrations, 1);
    model.setUp();
    EXPECT_EQ(m_calls->registrations, 1) << "a second ask registers nothing more";

    RecordingViewModel unasked(backend(okReply), nullptr, RecordingViewModel::SetUp::WhenAsked);
    unasked.startRecording();
    EXPECT_TRUE(unasked.hasPermission()) << "a start asks first";
    EXPECT_EQ(unasked.state(), RecordingState::recording);
    unasked.cancelRecording();
}

TEST_F(RecordingViewModelTest, StartPauseResumeStopMakesAProcessingNote)
{
    RecordingViewModel model(backend(okReply), nullptr);
    model.startRecording();
    ASSERT_EQ(model.state(), RecordingState::recording);
    const std::optional<QString> file = model.currentFileURL();
    ASSERT_TRUE(file);
    mic().pushTone(300, -20, 1.0);
    advanceTicks();
    model.pauseRecording();
    EXPECT_EQ(model.state(), RecordingState::paused);
    EXPECT_TRUE(model.recorder()->isPaused());
    model.resumeRecording();
    EXPECT_EQ(model.state(), RecordingState::recording);
    mic().pushTone(300, -20, 0.5);
    advanceTicks();

    const QDateTime before = clock().now();
    const std::optional<LegacyNote> note = model.stopRecording();
    ASSERT_TRUE(note);
    EXPECT_EQ(model.state(), RecordingState::idle);
    EXPECT_EQ(model.currentFileURL(), std::nullopt);
    EXPECT_EQ(note->audioFilePath, file);
    EXPECT_TRUE(QFile::exists(*file));
    EXPECT_DOUBLE_EQ(note->duration, 1.5);
    EXPECT_EQ(note->transcriptionStatus, QStringLiteral("processing"));
    EXPECT_TRUE(note->title.isEmpty());
    EXPECT_TRUE(note->transcript.isEmpty());
    EXPECT_FALSE(note->id.isNull());
    EXPECT_EQ(note->createdAt, before);
    EXPECT_EQ(note->updatedAt, before);
    EXPECT_FALSE(note->isProcessing);
    EXPECT_FALSE(note->segments || note->summary || note->folderID || note->transcriptionStartedAt);

    // Cancelling the idle model afterwards must not take the saved note's audio.
    model.cancelRecording();
    EXPECT_TRUE(QFile::exists(*file));
    EXPECT_EQ(model.stopRecording(), std::nullopt) << "no open file";
}

TEST_F(RecordingViewModelTest, NoteDurationIsTheSamplesWrittenIncludingABacklogAfterTheLastTick)
{
    RecordingViewModel model(backend(okReply), nullptr);
    model.startRecording();
    mic().pushTone(300, -20, 1.0);
    advanceTicks();
    EXPECT_DOUBLE_EQ(model.recorder()->recordingTime(), 1.0);
    // A source catching up delivers faster than real time: 0.75 s arrive before the next tick.
    mic().pushTone(300, -20, 0.75);
    const std::optional<LegacyNote> note = model.stopRecording();
    ASSERT_TRUE(note);
    EXPECT_DOUBLE_EQ(note->duration, 1.75);
    EXPECT_NEAR(test::ffprobeAudio(*note->audioFilePath).value(QStringLiteral("duration")).toDouble(), note->duration, 0.06);
}

TEST_F(RecordingViewModelTest, LostMicrophonePausesAndWhatWasRecordedCanBeSavedOrGoOn)
{
    for (const bool deviceReturns : {false, true}) {
        SCOPED_TRACE(deviceReturns ? "a device comes back" : "saved without a device");
        RecordingViewModel model(backend(okReply), nullptr);
        QSignalSpy lostSpy(&model, &RecordingViewModel::microphoneLostChanged);
        model.startRecording();
        const QString file = *model.currentFileURL();
        mic().pushTone(300, -20, 1.0);
        advanceTicks();
        mic().raiseDeviceLost();
        EXPECT_EQ(model.state(), RecordingState::paused) << "the screen no longer says it records";
        EXPECT_TRUE(model.microphoneLost());
        ASSERT_EQ(lostSpy.size(), 1);
        advanceTicks(4);
        EXPECT_DOUBLE_EQ(model.recorder()->recordingTime(), 1.0);

        if (!deviceReturns) {
            mic().setStartError(QStringLiteral("no device"));
            model.resumeRecording();
            EXPECT_EQ(model.state(), RecordingState::paused);
            EXPECT_TRUE(model.microphoneLost());
            EXPECT_EQ(model.errorMessage(), RecordingViewModel::microphoneStillLostText());
            mic().setStartError(QString());
        } else {
            model.resumeRecording();
            EXPECT_EQ(model.state(), RecordingState::recording);
            EXPECT_FALSE(model.microphoneLost());
            mic().pushTone(300, -20, 0.5);
            advanceTicks();
        }
        const std::optional<LegacyNote> note = model.stopRecording();
        ASSERT_TRUE(note);
        EXPECT_EQ(note->audioFilePath, file);
        EXPECT_DOUBLE_EQ(note->duration, deviceReturns ? 1.5 : 1.0);
        EXPECT_FALSE(model.microphoneLost());
        EXPECT_NEAR(test::ffprobeAudio(file).value(QStringLiteral("duration")).toDouble(), note->duration, 0.06);
    }
}

TEST_F(RecordingViewModelTest, CancelDeletesTheRecording)
{
    RecordingViewModel model(backend(okReply), nullptr);
    model.startRecording();
    const QString file = *model.currentFileURL();
    mic().pushTone(300, -20, 0.5);
    model.cancelRecording();
    EXPECT_EQ(model.state(), RecordingState::idle);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(model.currentFileURL(), std::nullopt);
    EXPECT_FALSE(AudioRecorderService::isRecordingActive());
}

TEST_F(RecordingViewModelTest, FailedStartKeepsStateAndShowsTheReason)
{
    RecordingViewModel model(backend(okReply), nullptr);
    mic().setStartError(QStringLiteral("busy"));
    model.startRecording();
    EXPECT_EQ(model.state(), RecordingState::idle);
    EXPECT_EQ(model.errorMessage(), QStringLiteral("Failed to start recording: Failed to start recording."));
    EXPECT_TRUE(model.showError());
    EXPECT_EQ(model.currentFileURL(), std::nullopt);
}

TEST_F(RecordingViewModelTest, WarningShowsFrom25To30Minutes)
{
    RecordingViewModel model(backend(okReply), nullptr);
    QSignalSpy spy(&model, &RecordingViewModel::showWarning25Changed);
    struct Row { double t; bool warning; };
    for (const Row row : {Row{10, false}, Row{1499.9, false}, Row{1500, true}, Row{1650, true}, Row{1799.9, true},
                          Row{1800, false}, Row{1500, true}, Row{0, false}}) {
        Q_EMIT model.recorder()->recordingTimeChanged(row.t);
        EXPECT_EQ(model.showWarning25(), row.warning) << row.t;
    }
    EXPECT_EQ(spy.count(), 4) << "announced only when it changes";
}

TEST_F(RecordingViewModelTest, RecorderChangesAreForwarded)
{
    RecordingViewModel model(backend(okReply), nullptr);
    QSignalSpy spy(&model, &RecordingViewModel::changed);
    model.startRecording();
    const int afterStart = spy.count();
    mic().pushTone(300, -20, 0.2);
    advanceTicks();
    EXPECT_GT(spy.count(), afterStart);
    model.cancelRecording();
}

TEST_F(RecordingViewModelTest, TranscribeSucceedsWithThePreferredLanguage)
{
    Preferences::standard().setString(QStringLiteral("preferredLanguage"), QStringLiteral("French"));
    bool withSegments = true;
    RecordingViewModel model(backend([&withSegments] {
        RecordingViewModel::UploadReply r = okReply();
        if (withSegments)
            r.segments = QList<TranscriptSegment>{TranscriptSegment(0, 1.5, QStringLiteral("Hello"), QStringLiteral("A"))};
        return r;
    }), nullptr);
    auto task = model.transcribe(QStringLiteral("/tmp/a.m4a"));
    EXPECT_EQ(model.state(), RecordingState::processing);
    const TranscriptionOutcome outcome = finish(std::move(task));
    ASSERT_TRUE(outcome.isSuccess());
    EXPECT_EQ(outcome.value().transcript, QStringLiteral("Hello there"));
    EXPECT_DOUBLE_EQ(outcome.value().duration, 12.5);
    ASSERT_TRUE(outcome.value().segments);
    EXPECT_EQ(outcome.value().segments->size(), 1);
    EXPECT_EQ(model.state(), RecordingState::idle);
    EXPECT_EQ(m_calls->paths, QStringList{QStringLiteral("/tmp/a.m4a")});
    EXPECT_EQ(m_calls->languages.value(0), QStringLiteral("fr"));

    // Without segments the outcome carries none, not an empty list; auto-detect sends no language.
    Preferences::standard().setString(QStringLiteral("preferredLanguage"), QStringLiteral("Auto-detect"));
    withSegments = false;
    const TranscriptionOutcome plain = finish(model.transcribe(QStringLiteral("/tmp/b.m4a")));
    ASSERT_TRUE(plain.isSuccess());
    EXPECT_FALSE(plain.value().segments.has_value());
    EXPECT_EQ(m_calls->languages.value(1), std::nullopt);
    EXPECT_FALSE(model.showError());
}

TEST_F(RecordingViewModelTest, TranscribeFailuresBecomeOutcomesAndAlerts)
{
    struct Row
    {
        const char *name;
        std::function<void()> thrower;
        std::optional<QString> shown;
        QString outcome;
    };
    const std::vector<Row> rows = {
        {"backend error with text", [] { throw RecordingViewModel::UploadRefused(QStringLiteral("File too large.")); },
         QStringLiteral("File too large."), QStringLiteral("File too large.")},
        {"backend error without text", [] { throw RecordingViewModel::UploadRefused(std::nullopt); },
         std::nullopt, QStringLiteral("Transcription failed.")},
        {"local failure", [] { throw DomainError(QStringLiteral("File"), 1, QStringLiteral("The file is missing.")); },
         QStringLiteral("Transcription failed: The file is missing."), QStringLiteral("Transcription failed: The file is missing.")},
    };
    for (const Row &row : rows) {
        RecordingViewModel model(backend([&row]() -> RecordingViewModel::UploadReply { row.thrower(); return {}; }), nullptr);
        const TranscriptionOutcome outcome = finish(model.transcribe(QString()));
        EXPECT_FALSE(outcome.isSuccess()) << row.name;
        EXPECT_EQ(outcome.failureMessage(), row.outcome) << row.name;
        EXPECT_EQ(model.errorMessage(), row.shown) << row.name;
        EXPECT_TRUE(model.showError()) << row.name;
        EXPECT_EQ(model.state(), RecordingState::idle) << row.name;
    }
}

TEST_F(RecordingViewModelTest, TranscribeLeavesARecordingStartedMeanwhileAlone)
{
    RecordingViewModel model(backend(okReply), nullptr);
    auto task = model.transcribe(QStringLiteral("/tmp/a.m4a"));
    model.startRecording();
    ASSERT_EQ(model.state(), RecordingState::recording);
    EXPECT_TRUE(finish(std::move(task)).isSuccess());
    EXPECT_EQ(model.state(), RecordingState::recording);
    model.pauseRecording();
    EXPECT_TRUE(finish(model.transcribe(QStringLiteral("/tmp/b.m4a"))).isSuccess());
    EXPECT_EQ(model.state(), RecordingState::paused);
    model.cancelRecording();
}

TEST_F(RecordingViewModelTest, TranscribeWithoutABackendFailsCleanly)
{
    RecordingViewModel model(RecordingViewModel::Backend{}, nullptr);
    const TranscriptionOutcome outcome = test::await(model.transcribe(QStringLiteral("/tmp/a.m4a")));
    EXPECT_FALSE(outcome.isSuccess());
    EXPECT_EQ(model.state(), RecordingState::idle);
}

} // namespace
