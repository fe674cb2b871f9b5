/*
 * Drives a RecordingViewModel through recording, failure and transcription with a generated
 * microphone, a clock the tests move by hand and a fake upload backend. A test pushes sound,
 * advances the ticks so that the recorder takes note of it, and then checks the model's state, its
 * error text, the note that Stop returns and the file on disk. The backend's lambdas write into a
 * call log shared with the fixture, so a test can see what the model sent. Uploads sleep on the
 * test clock, so a transcription ends only once that clock has been advanced. Files are named
 * after the clock's seconds, which lets a test put an obstacle at the path the next recording will
 * use.
 */
#include "audio/recording_view_model.h"
#include "audio/recording_activity.h"

#include "platform/domain_error.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/recording_file.h"
#include "platform/shown_text.h"

#include "audio_fixture.h"
#include "support/async.h"
#include "support/failing_disk.h"
#include "support/ffprobe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ombrin;

namespace {

// Each test gets a new fixture, and with it an empty call log; the models are built inside the
// tests because the permission, the token and the answer have to be chosen first.
class RecordingViewModelTest : public test::GeneratedMicTest
{
protected:
    struct Calls
    {
        // Paths and languages are appended together, so the same index in both lists belongs to
        // the same upload.
        QStringList paths;
        // An entry of nullopt is an upload that was sent without a language.
        QList<std::optional<QString>> languages;
        int registrations = 0;
    };

    // A backend whose upload answers with `reply` or throws what `fail` throws.
    RecordingViewModel::Backend backend(std::function<RecordingViewModel::UploadReply()> answer, bool hasToken = true)
    {
        // The lambdas hold the log through a shared pointer of their own, so they need neither the
        // fixture's this pointer nor its lifetime.
        auto calls = m_calls;
        RecordingViewModel::Backend b;
        // The captures live in the lambda object, not in the coroutine's frame, so the holder of
        // the Backend must outlive an upload that is still sleeping.
        b.upload = [calls, answer](QString path, std::optional<QString> language, std::shared_ptr<HttpCancellation>) -> QCoro::Task<RecordingViewModel::UploadReply> {
            calls->paths << path;
            calls->languages << language;
            // Holds the upload open until the test advances the clock, which gives tests a moment
            // to look at the model while it is processing. The call is logged before the sleep,
            // and the answer is made, or thrown, after it.
            co_await Clock::shared().sleep(std::chrono::milliseconds(100));
            co_return answer();
        };
        b.registerDevice = [calls]() -> QCoro::Task<> {
            // Counted before the throw, so a registration that fails still shows as one attempt.
            ++calls->registrations;
            throw std::runtime_error("offline");
            // Never reached, but its presence makes the lambda a coroutine: the exception then
            // travels in the returned task instead of leaving the call itself.
            co_return;
        };
        b.hasToken = [hasToken] { return hasToken; };
        return b;
    }

    // Ends a transcription that is waiting in the fake upload. The task has to be started already,
    // since the advance wakes only a sleep that has begun; QCoro tasks run up to their first
    // suspension when they are called, so passing model.transcribe(...) directly works.
    template<typename T>
    T finish(QCoro::Task<T> task)
    {
        // Matches the upload's sleep of 100 ms; a longer sleep there needs a longer advance here,
        // or the await has nothing to wake it.
        clock().advance(std::chrono::milliseconds(100));
        return test::await(std::move(task));
    }

    std::shared_ptr<Calls> m_calls = std::make_shared<Calls>();
};

// The usual good answer: a text, no segments and a duration of 12.5 s, which the transcription
// test expects to find unchanged in the outcome.
RecordingViewModel::UploadReply okReply()
{
    return {QStringLiteral("Hello there"), std::nullopt, 12.5};
}

TEST_F(RecordingViewModelTest, WithoutPermissionNothingStarts)
{
    // Set before the model is built, because the default set-up asks for the permission during
    // construction.
    m_permission = AudioInput::Permission::Denied;
    RecordingViewModel model(backend(okReply), nullptr);
    EXPECT_FALSE(model.hasPermission());
    model.startRecording();
    EXPECT_EQ(model.errorMessage(), QStringLiteral("Microphone access is required. Please allow it in your desktop's sound or privacy settings."));
    EXPECT_TRUE(model.showError());
    EXPECT_EQ(model.state(), RecordingState::idle);
    // The refusal comes before the input is opened, so a denied start never switches the
    // microphone on.
    EXPECT_FALSE(mic().isRunning());
}

TEST_F(RecordingViewModelTest, RegistersOnlyWithoutATokenAndSurvivesAFailure)
{
    for (bool hasToken : {true, false}) {
        // Both rows write into the same log, so the count of the first must not leak into the
        // second.
        m_calls->registrations = 0;
        RecordingViewModel model(backend(okReply, hasToken), nullptr);
        EXPECT_TRUE(model.isSetUp());
        EXPECT_TRUE(model.hasPermission()) << "registration runs after the permission answer";
        EXPECT_EQ(m_calls->registrations, hasToken ? 0 : 1);
        EXPECT_FALSE(model.showError()) << "a failed registration is only logged";
    }
}

// With WhenAsked the constructor asks for nothing. Set-up then happens through setUp(), which does
// its work once however often it is called, or through the first startRecording(), which asks by
// itself.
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
    // Kept in a variable because stopRecording() clears the model's current file, and the path is
    // needed afterwards to find the audio.
    const std::optional<QString> file = model.currentFileURL();
    ASSERT_TRUE(file);
    // The last argument is the length in seconds: 1.0 here and 0.5 after the resume make the 1.5 s
    // expected of the note.
    mic().pushTone(300, -20, 1.0);
    advanceTicks();
    model.pauseRecording();
    EXPECT_EQ(model.state(), RecordingState::paused);
    EXPECT_TRUE(model.recorder()->isPaused());
    model.resumeRecording();
    EXPECT_EQ(model.state(), RecordingState::recording);
    mic().pushTone(300, -20, 0.5);
    advanceTicks();

    // The clock stands still unless a test advances it, so the note's two times can be compared
    // for equality rather than within a tolerance.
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
    // Stop has handed the file over to the note and forgotten it, so a later cancel finds nothing
    // of its own to delete.
    EXPECT_TRUE(QFile::exists(*file));
    EXPECT_EQ(model.stopRecording(), std::nullopt) << "no open file";
}

// The note's length is counted from samples, not copied from the clock on screen: the last tick
// showed 1.0 s, 0.75 s arrived after it, and the note must say 1.75 s.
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
    // Measures the file independently of the recorder's own count. The encoded length need not
    // match the sample count exactly, hence the 0.06 s of tolerance.
    EXPECT_NEAR(test::ffprobeAudio(*note->audioFilePath).value(QStringLiteral("duration")).toDouble(), note->duration, 0.06);
}

// Losing the device turns a running recording into a paused one. From there both ways must work: a
// resume that succeeds and records on, and a Stop that saves what came before the loss although
// resuming failed.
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
        // Four more ticks without a microphone must leave the recorded time at 1.0 s, since it
        // follows samples and not elapsed time.
        advanceTicks(4);
        EXPECT_DOUBLE_EQ(model.recorder()->recordingTime(), 1.0);

        if (!deviceReturns) {
            // Makes the resume fail. The model has to stay paused with the loss still shown,
            // because leaving that state would put the recorded second out of reach of Stop.
            mic().setStartError(QStringLiteral("no device"));
            model.resumeRecording();
            EXPECT_EQ(model.state(), RecordingState::paused);
            EXPECT_TRUE(model.microphoneLost());
            EXPECT_EQ(model.errorMessage(), RecordingViewModel::microphoneStillLostText());
            // Cleared again so that nothing of this row's refusal is left for the next one.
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
        // 1.0 s before the loss, plus 0.5 s only in the row where the resume succeeded.
        EXPECT_DOUBLE_EQ(note->duration, deviceReturns ? 1.5 : 1.0);
        EXPECT_FALSE(model.microphoneLost());
        EXPECT_NEAR(test::ffprobeAudio(file).value(QStringLiteral("duration")).toDouble(), note->duration, 0.06);
    }
}

// A disk that fills under a recording (here: the file may not grow past `limit` bytes): the screen
// hears of it at once and the microphone goes off. When the file keeps some seconds the recording
// pauses for good (no resume), and Done saves what the file holds, with the length it plays; when
// it keeps none (full before the first fragment) there is nothing to save: the recording ends at
// once, says why, and leaves no file.
TEST_F(RecordingViewModelTest, ADiskThatFillsStopsTheRecordingAndDoneKeepsWhatTheFileHolds)
{
    using namespace std::chrono_literals;
    const struct
    {
        const char *name;
        rlim_t limit;
        // Whether the file holds any audio when the limit is met. It selects which of the two
        // endings below the row must show.
        bool kept;
    } rows[] = {
        {"full after a few seconds", 24000, true},
        {"full before the first second", 3000, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Moves to a new second, because the file name is made from the clock's seconds and each
        // row needs a file of its own.
        clock().advance(1s);
        RecordingViewModel model(backend(okReply), nullptr);
        QSignalSpy failedSpy(&model, &RecordingViewModel::fileFailedChanged);
        model.startRecording();
        ASSERT_EQ(model.state(), RecordingState::recording);
        const QString file = *model.currentFileURL();
        double spoken = 0;
        // True for either ending: fileFailed() when some audio was kept, showError() when nothing
        // was. Waiting for just one of them would run the other row to the 30 s bound.
        const auto refused = [&] { return model.fileFailed() || model.showError(); };
        {
            // The block bounds the limit's life, so the checks and the finishing of the file below
            // run without it.
            test::FileSizeLimit disk(row.limit);
            ASSERT_TRUE(disk.isSet());
            // The person goes on speaking; the file's thread meets the full disk as it writes.
            while (!refused() && spoken < 30) {
                mic().pushTone(300, -20, 0.5);
                spoken += 0.5;
                advanceTicks(10);
                // The failure is found on the file's own thread, so it needs real time to reach
                // the model; advancing the test clock alone would not bring it. Each turn allows
                // up to 100 ms.
                test::waitUntil(refused, 100ms);
            }
        }
        ASSERT_TRUE(refused()) << "nobody was told that the disk refused the recording";
        EXPECT_FALSE(mic().isRunning()) << "the microphone still takes audio that cannot be kept";
        if (!row.kept) {
            EXPECT_FALSE(model.fileFailed()) << "a file that holds nothing is offered for saving";
            EXPECT_EQ(model.state(), RecordingState::idle);
            EXPECT_FALSE(model.recordingUnderWay());
            EXPECT_EQ(model.errorMessage(), RecordingViewModel::nothingKeptText());
            EXPECT_TRUE(model.showError());
            // The file is removed on its own thread, so the test waits for that work, at most 20
            // s, before it looks for leftovers.
            EXPECT_TRUE(RecordingFile::waitForAll(QDeadlineTimer(20000)));
            EXPECT_FALSE(QFile::exists(file)) << "a file without audio was left";
            EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(file))) << "a start would measure a file that is gone";
            EXPECT_FALSE(model.stopRecording()) << "a second note from the same recording";
            model.setShowError(false);
            continue;
        }
        EXPECT_EQ(failedSpy.size(), 1);
        EXPECT_EQ(model.state(), RecordingState::paused) << "the screen still says it records";
        const double shown = model.recorder()->recordingTime();
        // Sound goes in by steps of 0.5 s, and nearly a whole step at least must be missing from
        // the clock: with 4.0 s spoken it has to show less than 3.6 s.
        EXPECT_LT(shown, spoken - 0.4) << "the clock counts audio the disk refused";

        // Nothing more is taken: resume is refused and the clock stands.
        model.resumeRecording();
        EXPECT_EQ(model.state(), RecordingState::paused);
        EXPECT_FALSE(mic().isRunning());
        // Sound offered after the failure must not count, neither on the clock here nor in the
        // note's duration below.
        mic().pushTone(300, -20, 1.0);
        advanceTicks(10);
        EXPECT_DOUBLE_EQ(model.recorder()->recordingTime(), shown);

        const std::optional<LegacyNote> note = model.stopRecording();
        EXPECT_FALSE(model.fileFailed());
        ASSERT_TRUE(note);
        EXPECT_EQ(note->audioFilePath, file);
        EXPECT_DOUBLE_EQ(note->duration, shown) << "the clock did not show what the note holds";
        EXPECT_GT(note->duration, 1.0);
        EXPECT_NEAR(test::playedSeconds(file), note->duration, 0.06) << "the note is not as long as its file";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        // The mask keeps the permission bits alone: the recording is readable and writable for its
        // owner and for nobody else.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

// Done with nothing recorded removes the file through the file's own removal, which waits for an
// open still on its way: here the disk has not answered the open when Done is pressed (a FIFO
// without a reader at the file's path), and the file is gone once it does, its marker too.
TEST_F(RecordingViewModelTest, DoneWithNothingRecordedRemovesTheFileOnceALateOpenIsDone)
{
    // Builds the name the model is going to choose. It holds only while the clock is not advanced
    // before startRecording(); the comparison with currentFileURL() below confirms the match.
    const QString path = Paths::recordingsDir() + QStringLiteral("/recording_") + Clock::secondsText(clock().secondsSince1970())
                         + QStringLiteral(".m4a");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    RecordingViewModel model(backend(okReply), nullptr);
    model.startRecording();
    ASSERT_EQ(model.state(), RecordingState::recording);
    ASSERT_EQ(model.currentFileURL(), path);
    EXPECT_FALSE(model.stopRecording());
    EXPECT_EQ(model.errorMessage(), RecordingViewModel::nothingRecordedText());
    // Stop has returned, yet the file still counts as being written, since its open is waiting for
    // a reader of the FIFO.
    EXPECT_TRUE(RecordingFile::isBeingWritten(path));

    // The disk answers: the open completes, the file is finished, then removed.
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    // Opening a FIFO for reading with O_NONBLOCK succeeds at once, with or without a writer, so a
    // failure here means that the path is already gone.
    ASSERT_GE(reader, 0) << "the file was removed before its open was done";
    // Empties the pipe without blocking: read() gives 0 or -1 when there is nothing to take.
    // Without it a full pipe would block the writer, and the file would never be finished.
    const auto drained = [reader] {
        char block[4096];
        while (::read(reader, block, sizeof block) > 0) {
        }
    };
    // Drains on every poll, because the writer may put out more between two looks. The reader
    // stays open until the end, as a write to a FIFO without one raises SIGPIPE.
    EXPECT_TRUE(test::waitUntil([&] {
        drained();
        return !RecordingFile::isBeingWritten(path) && !QFileInfo::exists(path)
               && !QFileInfo::exists(RecordingFile::discardMarker(path));
    })) << "the empty recording stayed";
    ::close(reader);
}

// Unlike Stop, a cancel leaves neither a note nor a file, and it ends the activity that marks a
// recording as running.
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
    EXPECT_FALSE(RecordingActivity::isActive());
}

// A start that fails says why in one sentence, the input's own reason after "Failed to start recording:"; a
// microphone taken away after an earlier recording is told as no microphone at all, as the live meeting tells it.
TEST_F(RecordingViewModelTest, FailedStartKeepsStateAndShowsTheReason)
{
    struct Row
    {
        const char *name;
        // What the input reports at the second start. NoDevice replaces the whole message with the
        // fixed text, while with Granted the start error is shown after the prefix.
        AudioInput::Permission permission;
        QString startError;
        QString shown;
    };
    const Row rows[] = {
        {"the input refuses", AudioInput::Permission::Granted, QStringLiteral("busy"), QStringLiteral("Failed to start recording: busy")},
        {"the microphone is gone", AudioInput::Permission::NoDevice, QStringLiteral("No audio input device is available."),
         AudioInput::noDeviceText()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RecordingViewModel model(backend(okReply), nullptr);
        // An earlier recording went well.
        model.startRecording();
        ASSERT_EQ(model.state(), RecordingState::recording);
        mic().pushTone(300, -20, 0.2);
        model.cancelRecording();

        // Changed only after a recording that worked, so the model cannot rely on the permission
        // it learned earlier; the failed start has to be judged by the present one.
        mic().setPermission(row.permission);
        mic().setStartError(row.startError);
        model.startRecording();
        EXPECT_EQ(model.state(), RecordingState::idle);
        EXPECT_EQ(model.errorMessage(), row.shown);
        EXPECT_TRUE(model.showError());
        EXPECT_EQ(model.currentFileURL(), std::nullopt);
        mic().setPermission(AudioInput::Permission::Granted);
        mic().setStartError(QString());
    }
}

// A file that cannot be made (a folder stands at its path) is refused at Record with a reason the
// person can read in their language, not the media library's words; nothing is left behind.
TEST_F(RecordingViewModelTest, AFileThatCannotBeMadeIsRefusedWithAReadableReason)
{
    const QString path = Paths::recordingsDir() + QStringLiteral("/recording_") + Clock::secondsText(clock().secondsSince1970())
                         + QStringLiteral(".m4a");
    // A folder with the recording's exact name makes creating the file fail, whatever rights the
    // test runs with.
    ASSERT_TRUE(QDir().mkpath(path));
    RecordingViewModel model(backend(okReply), nullptr);
    model.startRecording();
    EXPECT_EQ(model.state(), RecordingState::idle);
    EXPECT_EQ(model.errorMessage(), QString::fromUtf8(message::recordingNotStarted).arg(RecordingFile::notMadeText()));
    EXPECT_FALSE(RecordingFile::isBeingWritten(path));
    EXPECT_FALSE(mic().isRunning());
}

// The warning covers 1500 s (25 × 60) up to but not including 1800 s (30 × 60), and it follows the
// time in both directions.
TEST_F(RecordingViewModelTest, WarningShowsFrom25To30Minutes)
{
    RecordingViewModel model(backend(okReply), nullptr);
    QSignalSpy spy(&model, &RecordingViewModel::showWarning25Changed);
    struct Row { double t; bool warning; };
    for (const Row row : {Row{10, false}, Row{1499.9, false}, Row{1500, true}, Row{1650, true}, Row{1799.9, true},
                          Row{1800, false}, Row{1500, true}, Row{0, false}}) {
        // Emits the recorder's own signal, so half an hour can be checked without producing any
        // audio.
        Q_EMIT model.recorder()->recordingTimeChanged(row.t);
        EXPECT_EQ(model.showWarning25(), row.warning) << row.t;
    }
    // Starting from false, the rows switch it on at 1500, off at 1800, on again at 1500 and off at
    // 0; the other rows repeat the value before them.
    EXPECT_EQ(spy.count(), 4) << "announced only when it changes";
}

TEST_F(RecordingViewModelTest, RecorderChangesAreForwarded)
{
    RecordingViewModel model(backend(okReply), nullptr);
    QSignalSpy spy(&model, &RecordingViewModel::changed);
    model.startRecording();
    // Starting emits changes as well, so they are counted first; only signals caused by the tick
    // may satisfy the check.
    const int afterStart = spy.count();
    mic().pushTone(300, -20, 0.2);
    advanceTicks();
    EXPECT_GT(spy.count(), afterStart);
    model.cancelRecording();
}

TEST_F(RecordingViewModelTest, TranscribeSucceedsWithThePreferredLanguage)
{
    Preferences::standard().setString(QStringLiteral("preferredLanguage"), QStringLiteral("French"));
    // Captured by reference and read when the upload answers, so changing it between two
    // transcriptions changes the second reply.
    bool withSegments = true;
    RecordingViewModel model(backend([&withSegments] {
        RecordingViewModel::UploadReply r = okReply();
        if (withSegments)
            r.segments = QList<TranscriptSegment>{TranscriptSegment(0, 1.5, QStringLiteral("Hello"), QStringLiteral("A"))};
        return r;
    }), nullptr);
    auto task = model.transcribe(QStringLiteral("/tmp/a.m4a"));
    // Seen while the upload still sleeps; finish() then advances the clock and lets the model
    // return to idle.
    EXPECT_EQ(model.state(), RecordingState::processing);
    const TranscriptionOutcome outcome = finish(std::move(task));
    ASSERT_TRUE(outcome.isSuccess());
    EXPECT_EQ(outcome.value().transcript, QStringLiteral("Hello there"));
    EXPECT_DOUBLE_EQ(outcome.value().duration, 12.5);
    ASSERT_TRUE(outcome.value().segments);
    EXPECT_EQ(outcome.value().segments->size(), 1);
    EXPECT_EQ(model.state(), RecordingState::idle);
    EXPECT_EQ(m_calls->paths, QStringList{QStringLiteral("/tmp/a.m4a")});
    // The preference holds the language's name, while the backend receives its code: French
    // becomes fr.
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

// A refusal by the backend is shown in its own words, and a local error gets the prefix
// "Transcription failed: ". A refusal without words leaves the alert's text unset, though the
// alert still opens, and the outcome falls back to a general sentence.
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
        // The thrower runs inside the upload after its sleep, so the exception reaches the model
        // through the awaited task. The empty return is there for the lambda's declared type.
        RecordingViewModel model(backend([&row]() -> RecordingViewModel::UploadReply { row.thrower(); return {}; }), nullptr);
        const TranscriptionOutcome outcome = finish(model.transcribe(QString()));
        EXPECT_FALSE(outcome.isSuccess()) << row.name;
        EXPECT_EQ(outcome.failureMessage(), row.outcome) << row.name;
        EXPECT_EQ(model.errorMessage(), row.shown) << row.name;
        EXPECT_TRUE(model.showError()) << row.name;
        EXPECT_EQ(model.state(), RecordingState::idle) << row.name;
    }
}

// The end of a transcription may set the state to idle only if it is still processing. A recording
// begun during the upload, or one paused before it, owns the state, and resetting it would hide
// that recording from the screen.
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
    // Awaited without advancing the clock, since with no upload function there is no sleep to
    // wake.
    const TranscriptionOutcome outcome = test::await(model.transcribe(QStringLiteral("/tmp/a.m4a")));
    EXPECT_FALSE(outcome.isSuccess());
    EXPECT_EQ(model.state(), RecordingState::idle);
}

} // namespace
