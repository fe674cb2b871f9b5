/*
 * Drives the notes pipeline along its roads, from recordings, live transcripts, files, podcasts
 * and video links to retries, and checks the note each one stores. A fake backend answers the
 * requests from scripted replies, while virtual time takes the place of poll waits and time-outs.
 * Many tests hold a reply back, change or delete the note while the road is waiting, then release
 * the reply and run the road to its end. The processing coordinator, the review coordinator and
 * the notifier are shared objects that outlast a test, so what a test leaves open or set there has
 * to be closed or reset.
 */
#include "pipeline/notes_pipeline.h"

#include "audio/recording_view_model.h"
#include "platform/generated_audio_input.h"

#include "backend/api_client.h"
#include "backend/api_error.h"
#include "backend/summary_options.h"
#include "pipeline/file_import_service.h"
#include "pipeline/processing_coordinator.h"
#include "pipeline/ready_notification.h"
#include "pipeline/review_coordinator.h"
#include "platform/notifier.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"

#include "support/async.h"
#include "support/backend_notes.h"
#include "support/fake_notification_server.h"
#include "support/media_files.h"
#include "support/requirements.h"
#include "support/temp_home.h"
#include "support/virtual_time_loop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace ombrin;
using namespace std::chrono_literals;
using test::FakeBackend;
using test::MediaFiles;
using test::ScriptedReply;

namespace {

const QString transcribePath = QStringLiteral("/api/v1/transcribe/");
const QString summaryPath = QStringLiteral("/api/v1/ai/action");
const QString podcastPath = QStringLiteral("/api/v1/import/podcast");
const QString youTubePath = QStringLiteral("/api/v1/import/youtube");

// Without withSegments the key is absent rather than an empty array. The one segment always runs
// from 0 to 2 s, whatever duration says.
QJsonObject transcribeReply(const QString &transcript, double duration = 12.5, bool withSegments = true)
{
    QJsonObject reply{{"transcript", transcript}, {"duration_seconds", duration}};
    if (withSegments)
        reply.insert("segments", QJsonArray{QJsonObject{{"start", 0.0}, {"end", 2.0}, {"text", transcript}, {"speaker", "A"}}});
    return reply;
}

QJsonObject summaryReply(const QString &result) { return {{"result", result}, {"action", "summarize"}}; }

// The recording view model itself transcribes, so the recording road meets the fake backend
// through the real upload and the real error texts.
class UploadingTranscriber : public Transcriber
{
public:
    UploadingTranscriber()
    {
        // No microphone is touched: the model only uploads here.
        AudioInput::setFactory([] { return std::make_unique<GeneratedAudioInput>(); });
        RecordingViewModel::Backend backend;
        backend.upload = defaultTranscriptionUpload();
        // The model is told that a token exists, so the upload does not depend on a sign-in
        // beforehand.
        backend.hasToken = [] { return true; };
        m_model = std::make_unique<RecordingViewModel>(backend, nullptr);
        // The factory is process-wide, so it is emptied as soon as the model has been built and
        // does not reach into later tests.
        AudioInput::setFactory({});
    }
    int calls = 0;
    // The path of the latest request, which shows whether the pipeline handed over the note's own
    // file.
    QString lastPath;
    // This is no coroutine: the path is noted at the call itself, and the task returned is the
    // model's. The transcriber owns that model, so it has to outlive the road it is given to.
    QCoro::Task<TranscriptionOutcome> transcribe(QString path) override
    {
        ++calls;
        lastPath = path;
        return m_model->transcribe(path);
    }

private:
    std::unique_ptr<RecordingViewModel> m_model;
};

} // namespace

// Common ground for the road tests: a pipeline over the notes store and the fake backend, a runner
// that moves virtual time, and helpers to read back notes, queued events and counters.
class PipelineTest : public test::BackendNotesTest
{
protected:
    void SetUp() override
    {
        // Usage events stay queued in the preferences, where the tests read them.
        BackendNotesTest::SetUp();
        pipeline = new NotesPipeline(*notes);
        // The coordinator outlives each test, so a screen or step left over from an earlier one
        // would otherwise show up in the checks of this one.
        ProcessingCoordinator::shared().dismiss();
        ProcessingCoordinator::shared().state().reset();
    }
    void TearDown() override
    {
        // Let every road, poller and pause end, so no coroutine is left suspended.
        backend->releaseStalls();
        // The loop walks a copy because deleteNote changes the list. Deleting the notes also ends
        // their pollers, which stop once their note is gone.
        for (const LegacyNote &n : QList<LegacyNote>(notes->notes()))
            notes->deleteNote(n.id);
        // Both conditions come last on purpose: held replies have been released and notes deleted
        // by now, so the job set and the timer count can reach zero. Without the releases a
        // suspended road could keep a timer, and this wait would fail.
        EXPECT_TRUE(runUntil([&] { return notes->pollingJobIDs().isEmpty() && clock().activeTimerCount() == 0; }));
        ProcessingCoordinator::shared().dismiss();
        BackendNotesTest::TearDown();
    }

    // Processes events until the predicate holds. Whenever the program has been idle for a moment
    // (no reply or worker result arriving), virtual time jumps to the next timer, as long as that
    // timer is due within maxJump: the client's 120 s request time-out is never jumped to.
    bool runUntil(const std::function<bool()> &predicate, std::chrono::milliseconds maxJump = 60s)
    {
        return test::runWithVirtualTime(clock(), predicate, maxJump);
    }
    // Runs the task to its end as runUntil does.
    template<typename T>
    T run(QCoro::Task<T> task, std::chrono::milliseconds maxJump = 60s)
    {
        // The driver puts the task's value or its exception in here and sets done, which is what
        // the wait below looks at.
        auto state = std::make_shared<test::detail::AwaitState<T>>();
        auto driver = test::detail::drive<T>(std::move(task), state);
        if (!runUntil([&] { return state->done; }, maxJump))
            throw std::runtime_error("the road did not finish");
        // The road's own exception is thrown again with its type intact, so EXPECT_THROW and catch
        // blocks around run work as they would around the call itself.
        if (state->error)
            std::rethrow_exception(state->error);
        // A void task has no value to hand out, so this branch is not compiled for it.
        if constexpr (!std::is_void_v<T>)
            return std::move(*state->value);
    }
    // Gives a copy of the stored note, or nothing once it has been deleted. A copy does not follow
    // later changes, so tests look the note up again after a road has run.
    std::optional<LegacyNote> note(const QUuid &id) const
    {
        for (const LegacyNote &n : notes->notes())
            if (n.id == id)
                return n;
        return std::nullopt;
    }
    // The duration is left unset, which makes the pipeline measure the audio file. A test that
    // needs a counted length has to store it afterwards with updateNote.
    LegacyNote addProcessingNote(const QString &audioPath, const QString &title = "Stand-up")
    {
        LegacyNote n;
        n.id = QUuid::createUuid();
        n.title = title;
        n.createdAt = n.updatedAt = clock().now();
        n.audioFilePath = audioPath;
        n.transcriptionStatus = "processing";
        notes->addNote(n);
        // Reads the note back, so the caller starts from what the store holds and not from the
        // local draft.
        return *note(n.id);
    }
    // The queued usage events as "name:source[:duration]", once `count` of them are there.
    QStringList events(int count)
    {
        // The list is rebuilt on each look, so no entry is counted twice. When count is not
        // reached within 3 s it is returned as it stands. A test can therefore ask for one event
        // and expect an empty list, at the price of the full 3 s.
        QStringList out;
        test::waitUntil([&] {
            out.clear();
            const QJsonArray queue = QJsonDocument::fromJson(
                Preferences::standard().data("analytics_queue").value_or(QByteArray())).array();
            for (const QJsonValue &v : queue) {
                const QJsonObject props = v["properties"].toObject();
                QString e = v["event"].toString() + ":" + props["source"].toString();
                // Events without a duration have two parts, such as transcription_started:video. A
                // duration of zero is still written, as in transcription_completed:youtube:0.
                if (props.contains("duration_seconds"))
                    e += ":" + QString::number(props["duration_seconds"].toDouble());
                out.append(e);
            }
            return out.size() >= count;
        }, 3s);
        return out;
    }
    qint64 pref(const char *key) { return Preferences::standard().integerFor(QString::fromLatin1(key)); }
    QString recordingPath(const QString &name) { return QDir(Paths::recordingsDir()).filePath(name); }

    NotesPipeline *pipeline = nullptr;
    QTemporaryDir outside;
};

// ---- Summary request ----------------------------------------------------------------------------

TEST_F(PipelineTest, SummaryBodyFollowsStyleAndLanguage)
{
    QJsonObject body = NotesPipeline::summaryRequestBody("hello");
    // QJsonObject gives its keys in sorted order, which the expected list follows. With no
    // language chosen there is no summary_language key at all.
    EXPECT_EQ(body.keys(), QStringList({"action", "count_against_limit", "text"}));
    EXPECT_EQ(body["action"].toString(), "summarize");
    EXPECT_EQ(body["count_against_limit"], QJsonValue(false));

    // The stored style bullets becomes the action bullet_points. The language is stored in one
    // form and sent in another, as its prompt name, and adds the fourth key.
    Preferences::standard().setString("summary_style_pref", "bullets");
    Preferences::standard().setString("summary_language_pref", toString(SummaryLanguage::ChineseSimplified));
    body = NotesPipeline::summaryRequestBody("hello");
    EXPECT_EQ(body["action"].toString(), "bullet_points");
    EXPECT_EQ(body["summary_language"].toString(), *promptName(SummaryLanguage::ChineseSimplified));
    EXPECT_EQ(body.size(), 4);

    // The style is matched with its case. Bullets is not known, so the action falls back to
    // summarize.
    Preferences::standard().setString("summary_style_pref", "Bullets");
    EXPECT_EQ(NotesPipeline::summaryRequestBody("x")["action"].toString(), "summarize");
}

TEST_F(PipelineTest, SummaryTextIsCutAtWholeCharacters)
{
    // A text exactly as long as the limit goes out whole, and one character more loses only that
    // character.
    const QString exact(NotesPipeline::summaryCharacterLimit, QLatin1Char('a'));
    EXPECT_EQ(NotesPipeline::summaryRequestBody(exact)["text"].toString(), exact);
    EXPECT_EQ(NotesPipeline::summaryRequestBody(exact + "b")["text"].toString(), exact);

    // A family emoji (several code points) and an accented letter straddling the limit stay whole.
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    // The letter e followed by a combining accent: two UTF-16 units that read as one character.
    const QString accented = QStringLiteral("e\u0301");
    // The prefix leaves room for exactly one more character. The family emoji takes eight UTF-16
    // units, three surrogate pairs and two joiners, but counts as one, so it fits and the z is
    // cut. The limit thus counts whole characters, not the units that QString::size() would give.
    const QString prefix(NotesPipeline::summaryCharacterLimit - 1, QLatin1Char('a'));
    EXPECT_EQ(NotesPipeline::summaryRequestBody(prefix + family + "z")["text"].toString(), prefix + family);
    EXPECT_EQ(NotesPipeline::summaryRequestBody(prefix + accented + family)["text"].toString(), prefix + accented);
}

TEST_F(PipelineTest, SummaryRepliesDecideTheResult)
{
    struct Row { ScriptedReply reply; std::optional<QString> expected; };
    // Only a result with visible text counts, and it is returned with its outer spaces untouched.
    // A blank result, a missing one and a failed request all give no value instead of an
    // exception.
    const QList<Row> rows = {
        {ScriptedReply::json(summaryReply("  Key points \n")), QString("  Key points \n")},
        {ScriptedReply::json(summaryReply(" \n ")), std::nullopt},
        {ScriptedReply::json(QJsonObject{{"action", "summarize"}}), std::nullopt},
        {ScriptedReply::detail(500, "boom"), std::nullopt},
    };
    // The replies are queued in row order, and each call below takes the next one, so both loops
    // have to go through the rows in the same order.
    for (const Row &row : rows)
        backend->on("POST", summaryPath, row.reply);
    for (const Row &row : rows)
        EXPECT_EQ(test::await(NotesPipeline::summarizeNote("text")), row.expected);
    EXPECT_EQ(backend->requests("POST", summaryPath).back().json()["text"].toString(), "text");
}

// ---- Recording ------------------------------------------------------------------------------------

TEST_F(PipelineTest, RecordingBecomesASummarisedNote)
{
    // A tone of 1 s against the 12.5 s in the reply tells the two lengths apart: the note takes
    // the first, the usage event the second.
    ASSERT_TRUE(MediaFiles::sine(recordingPath("recording_1.m4a"), 1.0));
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("We agreed to ship on Friday.")));
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply("Ship Friday.")));
    LegacyNote recorded = addProcessingNote(recordingPath("recording_1.m4a"));
    UploadingTranscriber transcriber;

    run(pipeline->processRecording(recorded, transcriber));

    const LegacyNote done = *note(recorded.id);
    EXPECT_EQ(done.transcriptionStatus, "success");
    EXPECT_EQ(done.transcript, "We agreed to ship on Friday.");
    EXPECT_EQ(done.summary, "Ship Friday.");
    EXPECT_NEAR(done.duration, 1.0, 0.05) << "a note without a count is as long as its file plays";
    ASSERT_TRUE(done.segments.has_value());
    EXPECT_EQ(done.segments->size(), 1);
    EXPECT_FALSE(done.lastTranscriptionError) << done.lastTranscriptionError->toStdString();
    EXPECT_EQ(transcriber.lastPath, recordingPath("recording_1.m4a"));
    // The event reports the duration from the reply, unlike the note, whose length was measured
    // from its file.
    EXPECT_EQ(events(1), QStringList{"transcription_completed:record:12.5"});
    EXPECT_EQ(pref(ReviewCoordinator::positiveMomentCountKey), 1);
    EXPECT_EQ(pref(ReviewCoordinator::successCountKey), 1);
}

TEST_F(PipelineTest, RecordingKeepsTheDurationItsRecorderCounted)
{
    // The screen counted 39.5 s of samples written; the server's figure differs.
    ASSERT_TRUE(MediaFiles::sine(recordingPath("recording_3.m4a"), 1.0));
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("We agreed.")));
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply("Agreed.")));
    LegacyNote recorded = addProcessingNote(recordingPath("recording_3.m4a"));
    recorded.duration = 39.5;
    // The count has to be in the store before the road starts, and the call below passes the note
    // read back from there.
    notes->updateNote(recorded);
    UploadingTranscriber transcriber;

    run(pipeline->processRecording(*note(recorded.id), transcriber));

    const LegacyNote done = *note(recorded.id);
    EXPECT_EQ(done.transcriptionStatus, "success");
    // Three lengths compete here: 39.5 s counted, 1 s in the file and 12.5 s in the reply. A
    // counted length is kept exactly, so no tolerance is needed.
    EXPECT_DOUBLE_EQ(done.duration, 39.5);
}

// A note is as long as the audio it holds on every road that keeps audio: what its recorder counted,
// else what its file plays. The service's figure (12 s in every reply here) never replaces either.
TEST_F(PipelineTest, EveryRoadKeepsTheLengthOfTheAudioItsNoteHolds)
{
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("Words", 12)));
    // A failed summary does not change a note's success, so these roads can do without a scripted
    // summary text.
    backend->on("POST", summaryPath, ScriptedReply::detail(500, "down"));
    // The file always plays 1 s whatever length is claimed, so a result of 16 s can only come from
    // the count. A count of 0 stands for none and leads to measuring the file.
    const auto counted = [&](const char *name, double seconds, const char *status) {
        EXPECT_TRUE(MediaFiles::sine(recordingPath(QString::fromLatin1(name)), 1.0));
        LegacyNote n = addProcessingNote(recordingPath(QString::fromLatin1(name)));
        n.duration = seconds;
        n.transcriptionStatus = QString::fromLatin1(status);
        notes->updateNote(n);
        return *note(n.id);
    };
    const auto retried = [&](const char *name, double seconds) {
        const LegacyNote n = counted(name, seconds, "failed");
        run(pipeline->retryTranscription(n));
        return n.id;
    };
    // The new note is found by comparing ids, because earlier rows have already left notes in the
    // store.
    const auto imported = [&](const QString &picked) {
        QSet<QUuid> before;
        for (const LegacyNote &n : notes->notes())
            before.insert(n.id);
        run(pipeline->importAudioFile(picked));
        // A finished import leaves its done panel open, and the next row should not start behind
        // it.
        ProcessingCoordinator::shared().dismiss();
        for (const LegacyNote &n : notes->notes())
            if (!before.contains(n.id))
                return n.id;
        // No stored note has a null id, so a row that made no note stops at its ASSERT_TRUE.
        return QUuid();
    };
    const QString mp3 = outside.filePath("memo.mp3");
    ASSERT_TRUE(MediaFiles::sine(mp3, 1.5));
    const QString mov = outside.filePath("Talk.mov");
    ASSERT_TRUE(MediaFiles::video(mov, 2.5, true));

    struct Row
    {
        const char *road;
        // A function, so the road runs inside the loop, where a failure is reported with the name
        // of its row.
        std::function<QUuid()> travel;
        double length;
        const char *shown;
    };
    const Row rows[] = {
        {"a recording of 16 s, transcribed",
         [&] {
             UploadingTranscriber transcriber;
             const LegacyNote n = counted("recording_16.m4a", 16.0, "processing");
             run(pipeline->processRecording(n, transcriber));
             return n.id;
         },
         16.0, "0:16"},
        {"a recording of 16 s, tried again", [&] { return retried("recording_17.m4a", 16.0); }, 16.0, "0:16"},
        {"a note that never learned its length, tried again", [&] { return retried("recording_18.m4a", 0); }, 1.0, "0:01"},
        {"an imported MP3", [&] { return imported(mp3); }, 1.5, "0:01"},
        {"an imported video", [&] { return imported(mov); }, 2.5, "0:02"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.road);
        const std::optional<LegacyNote> done = note(row.travel());
        ASSERT_TRUE(done);
        EXPECT_EQ(done->transcriptionStatus, "success");
        // Encoded audio comes in whole frames, so a short file may play slightly longer than
        // asked, hence the tolerance. The shown text drops the fraction: 1.5 s reads 0:01 and 2.5
        // s reads 0:02.
        EXPECT_NEAR(done->duration, row.length, 0.06);
        EXPECT_EQ(done->formattedDuration(), QString::fromLatin1(row.shown));
    }
}

TEST_F(PipelineTest, RecordingFailureKeepsTheMessageAndDoesNothingElse)
{
    backend->on("POST", transcribePath, ScriptedReply::detail(413, "File too large"));
    LegacyNote recorded = addProcessingNote(recordingPath("recording_2.m4a"));
    ASSERT_TRUE(MediaFiles::sine(recordingPath("recording_2.m4a"), 0.5));
    UploadingTranscriber transcriber;
    run(pipeline->processRecording(recorded, transcriber));

    const LegacyNote failed = *note(recorded.id);
    EXPECT_EQ(failed.transcriptionStatus, "failed");
    // The note stores the description of the mapped API error, server detail included, so the
    // expected text is built from the same error instead of being spelled out.
    EXPECT_EQ(failed.lastTranscriptionError, APIError::fileTooLarge("File too large").description());
    // Without a transcript the road stops before the summary, and neither counter below moves.
    EXPECT_EQ(backend->count("POST", summaryPath), 0);
    EXPECT_EQ(pref(ReviewCoordinator::positiveMomentCountKey), 0);
    EXPECT_TRUE(events(1).isEmpty()) << "no completion event";
}

TEST_F(PipelineTest, RecordingWithEmptyTranscriptStillSucceedsButIsNotCounted)
{
    ASSERT_TRUE(MediaFiles::sine(recordingPath("recording_3.m4a"), 0.5));
    // A reply with no text and no segments is still a valid transcription, and the note ends as a
    // success.
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("", 3, false)));
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply(" ")));
    LegacyNote recorded = addProcessingNote(recordingPath("recording_3.m4a"));
    UploadingTranscriber transcriber;
    run(pipeline->processRecording(recorded, transcriber));

    const LegacyNote done = *note(recorded.id);
    EXPECT_EQ(done.transcriptionStatus, "success");
    EXPECT_FALSE(done.summary) << "a blank summary is not stored";
    // The summary is requested even for an empty transcript.
    EXPECT_EQ(backend->requests("POST", summaryPath).front().json()["text"].toString(), "");
    // The two counters part here: the finished note is a positive moment, but only a transcript
    // with text raises the success count.
    EXPECT_EQ(pref(ReviewCoordinator::positiveMomentCountKey), 1);
    EXPECT_EQ(pref(ReviewCoordinator::successCountKey), 0);
}

TEST_F(PipelineTest, RecordingKeepsEditsMadeWhileItRanAndSparesDeletedNotes)
{
    ASSERT_TRUE(MediaFiles::sine(recordingPath("recording_4.m4a"), 0.5));
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("Budget review")));
    backend->on("POST", summaryPath, ScriptedReply::stalled());
    LegacyNote recorded = addProcessingNote(recordingPath("recording_4.m4a"), "Old title");
    UploadingTranscriber transcriber;
    // The road is started and kept, not run to its end, so the test can step in while the summary
    // request is open.
    auto task = pipeline->processRecording(recorded, transcriber);
    ASSERT_TRUE(backend->waitForRequests("POST", summaryPath, 1));

    // The user renames the note and files it while the summary is on its way.
    LegacyNote edited = *note(recorded.id);
    edited.title = "Renamed";
    edited.summary = "Written by hand";
    const QUuid folder = QUuid::createUuid();
    edited.folderID = folder;
    notes->updateNote(edited);
    backend->releaseStalls();
    run(std::move(task));

    // The road was given a copy with the old title. The new title and folder survive only because
    // it writes its results into the note as stored at that moment instead of saving its own copy.
    const LegacyNote done = *note(recorded.id);
    EXPECT_EQ(done.title, "Renamed");
    EXPECT_EQ(done.summary, "Written by hand") << "no summary came back, so the road leaves the field alone";
    EXPECT_EQ(done.folderID, folder);
    EXPECT_EQ(done.transcript, "Budget review");
    EXPECT_EQ(done.transcriptionStatus, "success");

    // A note deleted during transcription is not brought back.
    LegacyNote second = addProcessingNote(recordingPath("recording_4.m4a"), "Doomed");
    backend->on("POST", summaryPath, ScriptedReply::stalled());
    auto secondTask = pipeline->processRecording(second, transcriber);
    // The count covers the whole test: the first note made request one, so the second note's is
    // number two.
    ASSERT_TRUE(backend->waitForRequests("POST", summaryPath, 2));
    // The road already has its transcript at this point and waits for the summary. It has to look
    // for the note again after that wait, or its write would bring the note back.
    notes->deleteNote(second.id);
    backend->releaseStalls();
    run(std::move(secondTask));
    EXPECT_FALSE(note(second.id));
}

// ---- Live transcript notes --------------------------------------------------------------------------

TEST(LiveNoteTitleTest, FirstSevenWordsOfTheFirstLine)
{
    struct Row { const char *transcript; const char *title; };
    // Words are parted by spaces only: a tab stays inside its word, while a run of spaces becomes
    // one. Empty lines at the start are skipped, and an empty transcript gets a fixed title. The
    // pair \r\n does not end the line, so that row keeps both of its parts.
    const Row rows[] = {
        {"Welcome everyone to the weekly sync meeting today\nsecond line", "Welcome everyone to the weekly sync meeting"},
        {"", "Live meeting"},
        {"one\ttwo three", "one\ttwo three"},
        {"a  b   c", "a b c"},
        {"first\r\nsecond", "first\r\nsecond"},
        {"\n\nafter blank lines\nnext", "after blank lines"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(NotesPipeline::liveNoteTitle(QString::fromUtf8(row.transcript)), QString::fromUtf8(row.title))
            << row.transcript;
    // Seven words put no bound on the length, so a second limit applies: a word of 80 letters is
    // cut to 60.
    const QString longWord(80, QLatin1Char('x'));
    EXPECT_EQ(NotesPipeline::liveNoteTitle(longWord), longWord.left(60));
}

TEST_F(PipelineTest, LiveTranscriptIsSavedAtOnceAndSummarisedLater)
{
    // With stall set, a complete reply is held and delivered on release. ScriptedReply::stalled()
    // differs in that no summary comes of it.
    ScriptedReply late = ScriptedReply::json(summaryReply("Summary of the sync"));
    late.stall = true;
    backend->on("POST", summaryPath, late);
    // This call gives back an id, not a task: the note is stored as a success by the time it
    // returns, and the summary follows by itself. The transcript is trimmed at both ends but keeps
    // its inner line break.
    const QUuid id = pipeline->saveLiveTranscriptNote("  Welcome everyone to the weekly sync meeting today\nmore  ",
                                                      {TranscriptSegment(0, 1, "Welcome", QString("S1"))}, {},
                                                      std::nullopt, 42.0);
    LegacyNote saved = *note(id);
    EXPECT_EQ(saved.title, "Welcome everyone to the weekly sync meeting");
    EXPECT_EQ(saved.transcript, "Welcome everyone to the weekly sync meeting today\nmore");
    EXPECT_EQ(saved.transcriptionStatus, "success");
    EXPECT_FALSE(saved.audioFilePath);
    EXPECT_FALSE(saved.speakerNames) << "an empty map is stored as none";
    EXPECT_FALSE(saved.folderID);
    EXPECT_FALSE(saved.summary);

    // An edit made before the summary arrives survives the summary write.
    ASSERT_TRUE(backend->waitForRequests("POST", summaryPath, 1));
    saved.title = "Weekly sync";
    notes->updateNote(saved);
    backend->releaseStalls();
    // There is no task to run to its end here, so the stored note itself is watched for the
    // summary.
    ASSERT_TRUE(runUntil([&] { return note(id)->summary.has_value(); }));
    EXPECT_EQ(note(id)->title, "Weekly sync");
    EXPECT_EQ(note(id)->summary, "Summary of the sync");
}

// ---- Audio and video files ------------------------------------------------------------------------------

TEST_F(PipelineTest, VideoImportPointsTheNoteAtTheExportedAudio)
{
    // The suffix in capitals has to be recognised as well.
    const QString picked = outside.filePath("Talk.MOV");
    ASSERT_TRUE(MediaFiles::video(picked, 1.5, true));
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("Talk transcript", 1.5)));
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply("Talk summary")));
    const QUuid folder = QUuid::createUuid();
    // The folder is created and selected before the import, because the note takes the folder
    // selected in the view model.
    notes->createFolder({folder, QStringLiteral("Talks"), QStringLiteral("folder.fill"), QStringLiteral("blue"), clock().now()});
    notes->setSelectedFolderID(folder);
    ProcessingCoordinator &coordinator = ProcessingCoordinator::shared();

    // Connected before the road starts, so the first step is recorded too.
    QList<ProcessingStep> steps;
    QObject::connect(&coordinator.state(), &ProcessingState::currentChanged, pipeline,
                     [&] { steps.append(coordinator.state().current()); });
    run(pipeline->importAudioFile(picked));

    ASSERT_EQ(notes->notes().size(), 1);
    const LegacyNote done = notes->notes().first();
    EXPECT_EQ(done.transcriptionStatus, "success");
    // The file's name is not used as a title, so the note is left without one.
    EXPECT_EQ(done.title, "");
    EXPECT_EQ(done.summary, "Talk summary");
    EXPECT_EQ(done.folderID, folder);
    ASSERT_TRUE(done.audioFilePath);
    EXPECT_TRUE(done.audioFilePath->endsWith("_Talk.m4a"));
    EXPECT_TRUE(QFileInfo(*done.audioFilePath).fileName().startsWith("import_"));
    EXPECT_TRUE(QFile::exists(*done.audioFilePath));
    const QStringList left = QDir(Paths::importsDir()).entryList(QDir::Files);
    EXPECT_EQ(left.size(), 1) << "the MOV copy is removed: " << left.join(", ").toStdString();
    // The upload carried the exported audio, not the video.
    const auto parts = backend->requests("POST", transcribePath).front().multipartParts;
    // The upload is a form with several parts, and one of them has to carry a file name ending in
    // .m4a.
    bool sentM4a = false;
    for (const auto &part : parts)
        sentM4a |= part.fileName.endsWith(".m4a");
    EXPECT_TRUE(sentM4a);

    EXPECT_TRUE(coordinator.isPresented()) << "the done panel stays until the user closes it";
    EXPECT_TRUE(coordinator.state().isDone());
    EXPECT_TRUE(processingScreenVisible());
    // The steps have to come in this order, each reported once, even though the fake backend
    // answers without delay.
    EXPECT_EQ(steps, QList<ProcessingStep>({ProcessingStep::transcribing, ProcessingStep::identifyingSpeakers,
                                            ProcessingStep::choosingTemplate, ProcessingStep::summarizing,
                                            ProcessingStep::finishing}));
    EXPECT_EQ(pref(ReviewCoordinator::positiveMomentCountKey), 1);
    EXPECT_EQ(pref(ReviewCoordinator::successCountKey), 1);
    EXPECT_EQ(events(2), QStringList({"transcription_started:video", "transcription_completed:video:1.5"}));
    coordinator.dismiss();
}

TEST_F(PipelineTest, ImportedNoteNeverPointsAtARemovedFile)
{
    const QString picked = outside.filePath("Talk.mkv");
    ASSERT_TRUE(MediaFiles::video(picked, 1.0, true));
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("Talk", 1.0)));
    backend->on("POST", summaryPath, ScriptedReply::stalled());
    auto task = pipeline->importAudioFile(picked);
    // Stops the road between its two requests: the transcript has arrived, the summary has not.
    ASSERT_TRUE(runUntil([&] { return backend->count("POST", summaryPath) == 1; }));
    // A quit while the summary is on its way leaves this in the store.
    ASSERT_EQ(notes->notes().size(), 1);
    const LegacyNote waiting = notes->notes().first();
    // The status stays at processing until the road ends, so the path stored at this point has to
    // hold even if the program never gets any further.
    EXPECT_EQ(waiting.transcriptionStatus, "processing");
    ASSERT_TRUE(waiting.audioFilePath);
    EXPECT_TRUE(QFile::exists(*waiting.audioFilePath)) << waiting.audioFilePath->toStdString();
    backend->releaseStalls();
    run(std::move(task));
    ProcessingCoordinator::shared().dismiss();
}

TEST_F(PipelineTest, ImportWhoseNoteWasDeletedStopsQuietlyAndLeavesNoFile)
{
    const QString picked = outside.filePath("Talk.mkv");
    ASSERT_TRUE(MediaFiles::video(picked, 1.0, true));
    struct Row { const char *stage; bool stallUpload; };
    const Row rows[] = {{"during the upload", true}, {"during the summary", false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stage);
        // Both replies are complete, and one of them is held to choose the moment at which the
        // note is deleted.
        ScriptedReply upload = ScriptedReply::json(transcribeReply("Talk", 1.0));
        ScriptedReply summary = ScriptedReply::json(summaryReply("S"));
        (row.stallUpload ? upload : summary).stall = true;
        // The lambdas copy the replies, because the backend keeps the handlers beyond the locals
        // of this round.
        backend->handle("POST", transcribePath, [=](const test::RecordedRequest &) { return upload; });
        backend->handle("POST", summaryPath, [=](const test::RecordedRequest &) { return summary; });
        // Clears the counts of the round before, so waiting for one request means the one made in
        // this round.
        backend->clearRequests();
        // Counts every notification posted from here on (and keeps it off the bus).
        struct CountingDelegate final : NotificationDelegate
        {
            int posted = 0;
            PresentationOptions willPresent(const LocalNotification &) override
            {
                ++posted;
                return {};
            }
        } counting;
        Notifier::shared().setDelegate(&counting);
        // With the program said to be in the foreground, a notification goes through willPresent,
        // where it is counted.
        Notifier::shared().setForegroundCheck([] { return true; });

        auto task = pipeline->importAudioFile(picked);
        const QString waitPath = row.stallUpload ? transcribePath : summaryPath;
        ASSERT_TRUE(runUntil([&] { return backend->count("POST", waitPath) == 1; }));
        ASSERT_EQ(notes->notes().size(), 1);
        // The road still holds the id of this note and has to notice on its next step that the
        // note is gone.
        notes->deleteNote(notes->notes().first().id);
        backend->releaseStalls();
        run(std::move(task));
        // Gives a notification still waiting in the event loop the chance to be counted before the
        // delegate is removed.
        QCoreApplication::processEvents();

        EXPECT_TRUE(notes->notes().isEmpty());
        EXPECT_EQ(QDir(Paths::importsDir()).entryList(QDir::Files), QStringList());
        EXPECT_FALSE(ProcessingCoordinator::shared().isPresented());
        // The delegate points at a local object, so it has to be detached before the round ends.
        Notifier::shared().setDelegate(nullptr);
        Notifier::shared().setForegroundCheck({});
        EXPECT_EQ(counting.posted, 0);
        EXPECT_EQ(pref(ReviewCoordinator::successCountKey), 0);
        EXPECT_EQ(pref(ReviewCoordinator::positiveMomentCountKey), 0);
    }
}

TEST_F(PipelineTest, AudioImportIsUploadedAsCopied)
{
    const QString picked = outside.filePath("memo.mp3");
    ASSERT_TRUE(MediaFiles::sine(picked, 0.5));
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("memo", 0.5)));
    backend->on("POST", summaryPath, ScriptedReply::detail(500, "down"));
    run(pipeline->importAudioFile(picked));
    const LegacyNote done = notes->notes().first();
    EXPECT_EQ(done.transcriptionStatus, "success");
    EXPECT_FALSE(done.summary) << "a failed summary leaves none";
    // An MP3 is not converted, so the note points at the stamped copy, which keeps its suffix and
    // is also the file that stays.
    EXPECT_TRUE(done.audioFilePath->endsWith("_memo.mp3"));
    EXPECT_TRUE(QFile::exists(*done.audioFilePath));
    ProcessingCoordinator::shared().dismiss();
}

// A file whose audio decodes but that the service refuses becomes a failed note that keeps its copy for Try
// Again, and says how long its kept file plays before Play is pressed.
TEST_F(PipelineTest, AnImportTheServiceRefusesKeepsItsCopyForARetry)
{
    const QString song = outside.filePath("song.wav");
    ASSERT_TRUE(MediaFiles::sine(song, 2.5));
    backend->on("POST", transcribePath, ScriptedReply::detail(429, "Slow down"));
    run(pipeline->importAudioFile(song));
    ASSERT_EQ(notes->notes().size(), 1);
    const LegacyNote failed = notes->notes().first();
    EXPECT_EQ(failed.transcriptionStatus, "failed");
    // The 429 is stored as the description of the matching API error, with the server's detail in
    // it.
    EXPECT_EQ(failed.lastTranscriptionError, APIError::rateLimited("Slow down").description());
    ASSERT_TRUE(failed.audioFilePath);
    EXPECT_TRUE(QFile::exists(*failed.audioFilePath)) << "the copy stays for a retry";
    EXPECT_NEAR(failed.duration, 2.5, 0.03);
    EXPECT_EQ(failed.formattedDuration(), "0:02");
    // Unlike a success, whose panel waits for the user, a failure closes the screen by itself.
    EXPECT_FALSE(ProcessingCoordinator::shared().isPresented());
    EXPECT_FALSE(processingScreenVisible());
}

// Whatever its name says, a file the media library finds no decodable audio in is refused before any note is
// made or anything is sent, with a sentence that says why: empty files, a WAV that is only its header, one
// whose header claims a second or gigabytes it does not hold, a text file whether named as audio or as text (as
// typing its name into the file dialog picks it), a document, bytes with no name to go by, and a video without
// sound (told as one by its content), beside a real song and a real video. Nothing is left in Imports for a
// refused file.
TEST_F(PipelineTest, AFileWithoutDecodableAudioIsRefusedBeforeAnyNoteWhateverItsName)
{
    // Gives an empty path when the file could not be opened or written in full. The assertion at
    // the top of the loop then stops the test instead of letting a missing file pass as a refused
    // one.
    const auto written = [&](const char *name, const QByteArray &content) {
        QFile file(outside.filePath(QString::fromUtf8(name)));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() ? file.fileName() : QString();
    };
    // The argument done is evaluated before the body runs, so the file has been made by the time
    // its path is returned.
    const auto generated = [&](const char *name, bool done) { return done ? outside.filePath(QString::fromUtf8(name)) : QString(); };
    const QByteArray minutes = QByteArrayLiteral("Minutes of the meeting\nAttendees: Zoë, Ana\n").repeated(200);
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("la la", 0.5)));
    backend->on("POST", summaryPath, ScriptedReply::detail(500, "down"));
    // The expected sentences are taken from the errors themselves. The two differ, so the table
    // also checks which reason is given.
    const QString noAudio = AudioPrepError::noAudio().description();
    const QString noSoundTrack = AudioPrepError::noAudioTrack().description();

    struct Row
    {
        const char *name;
        QString picked;
        QString refusal; // empty: accepted
    };
    const Row rows[] = {
        {"an empty .mp3", written("empty.mp3", {}), noAudio},
        {"an empty .wav", written("empty.wav", {}), noAudio},
        {"a .wav that is only its header", written("header.wav", MediaFiles::wavHeader(0)), noAudio},
        {"a .wav whose header claims a second it does not hold", written("cut.wav", MediaFiles::wavHeader(88200)), noAudio},
        {"a .wav whose header claims gigabytes", written("huge.wav", MediaFiles::wavHeader(0xfffffff0u)), noAudio},
        {"a text file renamed .mp3", written("minutes.mp3", minutes), noAudio},
        {"a text file", written("minutes.txt", minutes), noAudio},
        {"a document", generated("notes.pdf", MediaFiles::notMedia(outside.filePath("notes.pdf"))), noAudio},
        {"bytes with no extension", generated("blob", MediaFiles::notMedia(outside.filePath("blob"))), noAudio},
        {"a silent .mp4", generated("silent.mp4", MediaFiles::video(outside.filePath("silent.mp4"), 1.0, false)), noSoundTrack},
        {"a silent .mov named .m4a", generated("silent.m4a", MediaFiles::video(outside.filePath("silent.mov"), 1.0, false)
                                                            && QFile::rename(outside.filePath("silent.mov"), outside.filePath("silent.m4a"))),
         noSoundTrack},
        {"a short real .mp3", generated("song.mp3", MediaFiles::sine(outside.filePath("song.mp3"), 0.5)), {}},
        {"a real video", generated("Talk.mkv", MediaFiles::video(outside.filePath("Talk.mkv"), 1.0, true)), {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.picked.isEmpty());
        // Requests and the error state are cleared for each row, since an alert left by an earlier
        // refusal would otherwise satisfy the checks of this one.
        backend->clearRequests();
        notes->setShowError(false);
        notes->setErrorMessage(std::nullopt);
        // Accepted rows leave their notes behind, so a new note is told by its id and not by the
        // size of the list.
        QSet<QUuid> before;
        for (const LegacyNote &n : notes->notes())
            before.insert(n.id);
        run(pipeline->importAudioFile(row.picked));
        std::optional<LegacyNote> made;
        for (const LegacyNote &n : notes->notes())
            if (!before.contains(n.id))
                made = n;
        const bool accepted = row.refusal.isEmpty();
        EXPECT_EQ(backend->count("POST", transcribePath), accepted ? 1 : 0);
        if (accepted) {
            ASSERT_TRUE(made);
            EXPECT_EQ(made->transcriptionStatus, "success");
            EXPECT_EQ(made->transcript, "la la");
        } else {
            EXPECT_FALSE(made) << "a note was made for a file with no audio: "
                               << made.value_or(LegacyNote()).lastTranscriptionError.value_or(QString()).toStdString();
            EXPECT_FALSE(ProcessingCoordinator::shared().isPresented());
            EXPECT_TRUE(notes->showError());
            EXPECT_EQ(notes->errorMessage(), row.refusal);
            const QStringList kept = QDir(Paths::importsDir()).entryList(QDir::Files);
            // Looks for the base name of the picked file, which finds a copy as well as an export,
            // although their suffixes differ.
            EXPECT_FALSE(kept.join(' ').contains(QFileInfo(row.picked).completeBaseName())) << kept.join(", ").toStdString();
        }
        ProcessingCoordinator::shared().dismiss();
    }
}

// An upload that fails on its file (here the copy changes before the resend a refused token asks for) fails the
// note with a text that names the file the person picked, not the program's copy of it, and so does Try Again.
TEST_F(PipelineTest, AnUploadThatFailsOnItsFileNamesTheFilePicked)
{
    const QString picked = outside.filePath(QStringLiteral("Réunion Q3 — 会議.mp3"));
    ASSERT_TRUE(MediaFiles::sine(picked, 0.5));
    backend->handle("POST", transcribePath, [](const test::RecordedRequest &r) {
        // Only a request that arrived complete may change the files. One that broke off gets a 400
        // and leaves them as they are.
        if (!r.whole)
            return ScriptedReply::detail(400, "cut short");
        // The handler does not know the stamped name of the copy, so it appends to each file in
        // Imports. This test imports one file, so that is the copy being sent.
        for (const QFileInfo &sent : QDir(Paths::importsDir()).entryInfoList(QDir::Files)) {
            QFile file(sent.filePath());
            if (file.open(QIODevice::Append))
                file.write("more");
        }
        return ScriptedReply::detail(401, "expired");
    });
    // The name in quotes is the picked one without the import_ stamp, with its accents, dash and
    // other scripts intact.
    const QString expected = QStringLiteral("Transcription failed: The file “Réunion Q3 — 会議.mp3” changed while it was being sent.");

    run(pipeline->importAudioFile(picked));
    ASSERT_EQ(notes->notes().size(), 1);
    const LegacyNote failed = notes->notes().first();
    EXPECT_EQ(failed.transcriptionStatus, "failed");
    EXPECT_EQ(failed.lastTranscriptionError, expected);
    ASSERT_TRUE(failed.audioFilePath);
    EXPECT_NE(QFileInfo(*failed.audioFilePath).fileName(), QFileInfo(picked).fileName()) << "the note keeps a copy";

    // The retry starts from the stamped copy alone, so the picked name has to be worked out again
    // from the copy's name. The handler is still in place and changes the file once more.
    run(pipeline->retryTranscription(failed));
    EXPECT_EQ(note(failed.id)->transcriptionStatus, "failed");
    EXPECT_EQ(note(failed.id)->lastTranscriptionError, expected);
}

TEST_F(PipelineTest, FailedCopyShowsAnAlertAndMakesNoNote)
{
    run(pipeline->importAudioFile(outside.filePath("vanished.mp3")));
    EXPECT_TRUE(notes->notes().isEmpty());
    // There is no note that could carry the error, so the alert is the only place where the person
    // sees it.
    EXPECT_TRUE(notes->showError());
    EXPECT_TRUE(notes->errorMessage().has_value());
    EXPECT_FALSE(ProcessingCoordinator::shared().isPresented());
    EXPECT_TRUE(QDir(Paths::importsDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(PipelineTest, LateFileFailureLeavesANewerImportsScreenOpen)
{
    const QString song = outside.filePath("song.wav");
    ASSERT_TRUE(MediaFiles::sine(song, 0.5));
    backend->on("POST", transcribePath, ScriptedReply::stalled());
    auto first = pipeline->importAudioFile(song);
    // Waits until the upload is open, so the first import already has its screen when the other
    // one takes it.
    ASSERT_TRUE(backend->waitForRequests("POST", transcribePath, 1));
    // A podcast import takes the screen over.
    ProcessingCoordinator::shared().presentForImport("a few minutes", "View Note", QUuid::createUuid());
    backend->on("POST", transcribePath, ScriptedReply::detail(500, "boom"));
    backend->releaseStalls();
    run(std::move(first));
    EXPECT_EQ(notes->notes().first().transcriptionStatus, "failed");
    // The screen now belongs to another note's id. A failing road may close it only while it still
    // shows that road's own note, or this one would vanish.
    EXPECT_TRUE(ProcessingCoordinator::shared().isPresented());
    EXPECT_TRUE(processingScreenVisible());
    ProcessingCoordinator::shared().dismiss();
}

// ---- Podcasts -----------------------------------------------------------------------------------------

namespace {
// The extra fields go in last, so a job_id or status given there replaces the default.
QJsonObject podcastStatus(const QString &status, const QJsonObject &extra = {})
{
    QJsonObject o{{"job_id", "job-1"}, {"status", status}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}
} // namespace

class PodcastTest : public PipelineTest
{
protected:
    // Waits (real time) until the poller has taken the reply in and sleeps again for `nextMs`.
    bool pollerSleeps(qint64 nextMs)
    {
        // The next timer being exactly nextMs away shows that the reply has been handled and the
        // next wait set. A test that advanced the clock before that would step past a timer that
        // did not exist yet.
        return test::waitUntil([&] { return clock().msUntilNextTimer() == nextMs; }, 5s);
    }
    QString statusPath(const QString &job = "job-1") const { return podcastPath + "/" + job; }
};

TEST_F(PodcastTest, SubmitMakesAPlaceholderAndPollsWithGrowingWaits)
{
    backend->on("POST", podcastPath, ScriptedReply::json(QJsonObject{{"job_id", "job-1"}, {"status", "queued"}}));
    backend->on("GET", statusPath(), ScriptedReply::json(podcastStatus("running")));
    // Ends once the job is accepted and the placeholder stored. The poller goes on by itself,
    // which is why the test has to move the clock.
    test::await(pipeline->importPodcast("https://pod.example/ep1"));

    ASSERT_EQ(notes->notes().size(), 1);
    const LegacyNote placeholder = notes->notes().first();
    EXPECT_EQ(placeholder.title, "Podcast import");
    EXPECT_EQ(placeholder.duration, 0);
    EXPECT_EQ(placeholder.podcastJobID, "job-1");
    EXPECT_EQ(placeholder.transcriptionStatus, "processing");
    EXPECT_TRUE(notes->pollingJobIDs().contains("job-1"));
    EXPECT_EQ(backend->requests("POST", podcastPath).front().json()["url"].toString(), "https://pod.example/ep1");

    // The screen appears 450 ms later on "Transcribing" for this note.
    clock().advance(449ms);
    EXPECT_FALSE(ProcessingCoordinator::shared().isPresented());
    clock().advance(1ms);
    EXPECT_TRUE(ProcessingCoordinator::shared().isShowing(placeholder.id));
    EXPECT_EQ(ProcessingCoordinator::shared().etaText(), "a few minutes");
    EXPECT_EQ(ProcessingCoordinator::shared().doneCTA(), "View Note");
    EXPECT_EQ(ProcessingCoordinator::shared().state().current(), ProcessingStep::transcribing);

    // First request 4 s after the start, then 8, 16, 30, 30.
    int expected = 0;
    // The 450 ms already spent count towards the first 4000, which leaves 3550. The waits then
    // double up to a cap: 8000, 16000, then 30000 in place of 32000.
    for (qint64 wait : {3550, 8000, 16000, 30000, 30000}) {
        // One millisecond before the poll is due nothing may have been sent, and the last
        // millisecond has to bring the request. This pins each wait exactly.
        clock().advance(std::chrono::milliseconds(wait - 1));
        QCoreApplication::processEvents();
        EXPECT_EQ(backend->count("GET", statusPath()), expected) << wait;
        clock().advance(1ms);
        ASSERT_TRUE(backend->waitForRequests("GET", statusPath(), ++expected)) << wait;
        // Doubling 3550 would give 7100, so the first round names its 8000 outright. After that
        // min(30000, wait * 2) holds, for example 32000 cut to 30000.
        ASSERT_TRUE(pollerSleeps(std::min<qint64>(30000, wait == 3550 ? 8000 : wait * 2))) << wait;
    }
    // A second poller for the same job is never started.
    pipeline->startPolling("job-1", placeholder.id);
    pipeline->resumePendingImports();
    // The next 30 s have to bring exactly one request. A second poller would add its own, since
    // its first request would be due after 4 s.
    clock().advance(30s);
    ASSERT_TRUE(backend->waitForRequests("GET", statusPath(), expected + 1));
    ASSERT_TRUE(pollerSleeps(30000));
    EXPECT_EQ(backend->count("GET", statusPath()), expected + 1);
    ProcessingCoordinator::shared().dismiss();
}

TEST_F(PodcastTest, CompletedJobIsFilledSummarisedAndAnnounced)
{
    backend->on("POST", podcastPath,
                ScriptedReply::json(QJsonObject{{"job_id", "job-1"}, {"status", "queued"}, {"title", "Episode 12"}, {"duration_seconds", 95}}));
    backend->on("GET", statusPath(),
                ScriptedReply::json(podcastStatus("completed", {{"transcript", "Podcast words"}, {"segments", QJsonArray{}}})));
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply("Podcast summary")));
    test::await(pipeline->importPodcast("https://pod.example/ep12"));
    const QUuid id = notes->notes().first().id;
    // The reply to the submission already names the episode and its length, so the placeholder
    // shows both before the first poll.
    EXPECT_EQ(notes->notes().first().title, "Episode 12");
    EXPECT_DOUBLE_EQ(notes->notes().first().duration, 95);

    // The done step comes after the transcript and the summary have been stored, so both can be
    // read at once.
    ASSERT_TRUE(runUntil([&] { return ProcessingCoordinator::shared().state().isDone(); }));
    const LegacyNote done = *note(id);
    EXPECT_EQ(done.transcriptionStatus, "success");
    EXPECT_EQ(done.transcript, "Podcast words");
    EXPECT_FALSE(done.segments) << "an empty segment list is stored as none";
    EXPECT_DOUBLE_EQ(done.duration, 95) << "no duration in the reply: the note's own, in whole seconds";
    EXPECT_EQ(done.summary, "Podcast summary");
    EXPECT_FALSE(notes->pollingJobIDs().contains("job-1"));
    // The completed event has to take its duration from the note as well, since the job reply has
    // none.
    EXPECT_EQ(events(2), QStringList({"transcription_started:podcast", "transcription_completed:podcast:95"}));
    EXPECT_EQ(pref(ReviewCoordinator::positiveMomentCountKey), 1);
    EXPECT_EQ(pref(ReviewCoordinator::successCountKey), 1);
    ProcessingCoordinator::shared().dismiss();
}

TEST_F(PodcastTest, FailedJobClosesItsScreen)
{
    backend->on("POST", podcastPath, ScriptedReply::json(QJsonObject{{"job_id", "job-1"}, {"status", "queued"}}));
    backend->on("GET", statusPath(), ScriptedReply::json(podcastStatus("failed")));
    test::await(pipeline->importPodcast("https://pod.example/bad"));
    const QUuid id = notes->notes().first().id;
    // The first poll comes 4 s after the start, while the screen opens after 450 ms, so there is
    // an open screen for the failure to close.
    ASSERT_TRUE(runUntil([&] { return note(id)->transcriptionStatus == "failed"; }));
    // The reply gives no reason, so the note gets this fixed text.
    EXPECT_EQ(note(id)->lastTranscriptionError, "Podcast transcription failed.");
    EXPECT_FALSE(ProcessingCoordinator::shared().isPresented());
    EXPECT_FALSE(processingScreenVisible());
}

TEST_F(PodcastTest, RejectedLinkThrowsAndMakesNothing)
{
    backend->on("POST", podcastPath, ScriptedReply::detail(403, "Not a podcast link"));
    EXPECT_THROW(test::await(pipeline->importPodcast("https://example.com/nope")), APIError);
    // A reply without a job_id cannot be polled, so the import fails as a whole instead of leaving
    // a placeholder that would never finish.
    backend->on("POST", podcastPath, ScriptedReply::json(QJsonObject{{"status", "queued"}}));
    EXPECT_ANY_THROW(test::await(pipeline->importPodcast("https://pod.example/undecodable")));
    EXPECT_TRUE(notes->notes().isEmpty());
    // One second is well past the 450 ms after which an accepted import would show its screen.
    clock().advance(1s);
    EXPECT_FALSE(ProcessingCoordinator::shared().isPresented());
}

TEST_F(PodcastTest, BackstopEndsJobsThatRunOrFailForever)
{
    struct Row { const char *name; ScriptedReply reply; };
    // The status is compared with its case: Completed is not completed, so the first job counts as
    // still running. The 404 in the second row does not end polling at once either. In both cases
    // only the time limit ends the job.
    const QList<Row> rows = {
        {"still running", ScriptedReply::json(podcastStatus("Completed"))},
        {"unknown job", ScriptedReply::detail(404, "Job not found")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The row's name becomes its job id, such as still-running, which gives each row a status
        // path and a request count of its own.
        const QString job = QString::fromLatin1(row.name).replace(' ', '-');
        backend->on("GET", statusPath(job), row.reply);
        LegacyNote stuck;
        stuck.id = QUuid::createUuid();
        stuck.title = "Long episode";
        stuck.createdAt = stuck.updatedAt = clock().now();
        stuck.transcriptionStatus = "processing";
        stuck.podcastJobID = job;
        // The limit is 10800 s, three hours. A start 20 s short of that lets the job reach it
        // after 20 s of virtual time instead of hours.
        stuck.transcriptionStartedAt = clock().now().addSecs(-10800 + 20);
        notes->addNote(stuck);
        ProcessingCoordinator::shared().presentForImport("a few minutes", "View Note", stuck.id);

        // Finds the unfinished note in the store by its job id and polls again, as after a restart
        // of the program. The note therefore has to be added first.
        pipeline->resumePendingImports();
        ASSERT_TRUE(runUntil([&] { return note(stuck.id)->transcriptionStatus == "failed"; }));
        EXPECT_EQ(note(stuck.id)->lastTranscriptionError, "This import took too long. Click to try again.");
        EXPECT_FALSE(notes->pollingJobIDs().contains(job));
        EXPECT_FALSE(ProcessingCoordinator::shared().isPresented()) << "the screen of that note closes";
        const int polls = backend->count("GET", statusPath(job));
        // 120 s is four times the longest wait between polls, so a poller that was still alive
        // would have sent something.
        clock().advance(120s);
        QCoreApplication::processEvents();
        EXPECT_EQ(backend->count("GET", statusPath(job)), polls) << "polling has stopped";
    }
}

TEST_F(PodcastTest, DeletedNoteEndsItsPoller)
{
    backend->on("POST", podcastPath, ScriptedReply::json(QJsonObject{{"job_id", "job-1"}, {"status", "queued"}}));
    backend->on("GET", statusPath(), ScriptedReply::json(podcastStatus("running")));
    test::await(pipeline->importPodcast("https://pod.example/ep"));
    notes->deleteNote(notes->notes().first().id);
    // The poller is asleep when the note goes. It drops its job only after waking, so virtual time
    // has to move on.
    ASSERT_TRUE(runUntil([&] { return !notes->pollingJobIDs().contains("job-1"); }));
    // One request is allowed, since the poller may ask once more before it finds the note missing.
    EXPECT_LE(backend->count("GET", statusPath()), 1);
    ProcessingCoordinator::shared().dismiss();
}

// ---- Online video ---------------------------------------------------------------------------------------

TEST_F(PipelineTest, VideoLinkBecomesAFinishedNote)
{
    backend->on("POST", youTubePath,
                ScriptedReply::json(QJsonObject{{"video_id", "v1"}, {"transcript", "Caption text"}, {"available_languages", QJsonArray{}}}));
    const QUuid folder = QUuid::createUuid();
    notes->createFolder({folder, QStringLiteral("Talks"), QStringLiteral("folder.fill"), QStringLiteral("blue"), clock().now()});
    notes->setSelectedFolderID(folder);
    // Never jump to the 45 s limit while the reply is on its way.
    run(pipeline->importYouTube("https://video.example/v1", QString("de")), 1s);

    ASSERT_EQ(notes->notes().size(), 1);
    const LegacyNote done = notes->notes().first();
    // The reply has neither a title nor a length, so the note gets a fixed title and a duration of
    // 0.
    EXPECT_EQ(done.title, "Video import");
    EXPECT_EQ(done.transcript, "Caption text");
    EXPECT_EQ(done.duration, 0);
    EXPECT_EQ(done.transcriptionStatus, "success");
    EXPECT_EQ(done.folderID, folder);
    EXPECT_FALSE(done.summary);
    EXPECT_FALSE(done.segments);
    // This road stores the captions as the transcript and asks for no summary.
    EXPECT_EQ(backend->count("POST", summaryPath), 0);
    EXPECT_EQ(backend->requests("POST", youTubePath).front().json()["lang"].toString(), "de");
    EXPECT_TRUE(ReviewCoordinator::shared().isPresented()) << "a first success offers the review card";
    EXPECT_EQ(events(2), QStringList({"transcription_started:youtube", "transcription_completed:youtube:0"}));
    // The review card belongs to a shared object, so it would stay open into the next test.
    ReviewCoordinator::shared().setPresented(false);
}

TEST_F(PipelineTest, VideoLinkTimesOutAfterFortyFiveSecondsAndAbortsItsRequest)
{
    // Held, then answered 401: a request still alive afterwards would register and send again.
    ScriptedReply held = ScriptedReply::detail(401, "Not authenticated");
    held.stall = true;
    backend->on("POST", youTubePath, held);
    // Taken before the road starts, so the comparison at the end covers both the 45 s limit and
    // the time-out of the request.
    const int timersBefore = clock().activeTimerCount();
    auto task = pipeline->importYouTube("https://video.example/slow", std::nullopt);
    ASSERT_TRUE(backend->waitForRequests("POST", youTubePath, 1));
    const int registrationsBefore = backend->count("POST", "/api/v1/auth/register");
    // One millisecond short of 45 s the task has to be pending still, and the next millisecond
    // ends it.
    clock().advance(44999ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(task.isReady()) << "ended before the limit";
    clock().advance(1ms);
    try {
        run(std::move(task));
        ADD_FAILURE() << "expected a time-out";
    } catch (const APIError &e) {
        EXPECT_EQ(e.kind(), APIError::Kind::TimedOut);
        EXPECT_EQ(e.description(), "The import took too long. Please try again.");
    }
    // The request was aborted: no time-out of its own is left running.
    EXPECT_EQ(clock().activeTimerCount(), timersBefore);
    backend->releaseStalls();
    // The wait is expected to run out: no second request may arrive within half a second of real
    // time.
    EXPECT_FALSE(test::waitUntil([&] { return backend->count("POST", youTubePath) > 1; }, 500ms));
    EXPECT_EQ(backend->count("POST", "/api/v1/auth/register"), registrationsBefore);
    EXPECT_TRUE(notes->notes().isEmpty());
}

TEST_F(PipelineTest, VideoLinkErrorsPassThrough)
{
    backend->on("POST", youTubePath, ScriptedReply::detail(422, "No captions"));
    // Jumps are held to 1 s, so the 45 s limit cannot fire first and the exception is the one
    // caused by the reply.
    EXPECT_THROW(run(pipeline->importYouTube("https://video.example/none", std::nullopt), 1s), APIError);
    // The request succeeds but its body cannot be read as JSON. That has to end in an exception
    // too, not in an empty note.
    backend->on("POST", youTubePath, ScriptedReply::text(200, "not json"));
    EXPECT_ANY_THROW(run(pipeline->importYouTube("https://video.example/garbled", std::nullopt), 1s));
    EXPECT_TRUE(notes->notes().isEmpty());
}

// ---- Retry ------------------------------------------------------------------------------------------------

TEST_F(PipelineTest, RetryOfAFailedVideoNoteExportsAgainAndKeepsTitleAndSummary)
{
    // The note still points at the copied video, so the retry has to export it first. The stamp is
    // already in the name, which makes the export import_1.0_Clip.m4a.
    const QString copy = QDir(Paths::importsDir()).filePath("import_1.0_Clip.mkv");
    ASSERT_TRUE(MediaFiles::video(copy, 1.0, true));
    LegacyNote failed;
    failed.id = QUuid::createUuid();
    failed.title = "Clip";
    failed.summary = "Old summary";
    failed.createdAt = failed.updatedAt = clock().now();
    failed.audioFilePath = copy;
    failed.transcriptionStatus = "failed";
    failed.lastTranscriptionError = "Transcription failed.";
    notes->addNote(failed);
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("Clip words", 1.0)));

    const std::optional<LegacyNote> result = run(pipeline->retryTranscription(*note(failed.id)));
    ASSERT_TRUE(result);
    const LegacyNote done = *note(failed.id);
    EXPECT_EQ(done.transcriptionStatus, "success");
    EXPECT_EQ(done.transcript, "Clip words");
    EXPECT_EQ(done.title, "Clip");
    EXPECT_EQ(done.summary, "Old summary");
    EXPECT_FALSE(done.lastTranscriptionError);
    EXPECT_TRUE(done.audioFilePath->endsWith("import_1.0_Clip.m4a"));
    // Once the note points at the export, the copied video is no longer needed and is removed.
    EXPECT_FALSE(QFile::exists(copy));
    // A retry replaces the transcript only. The old summary stays and no new one is requested.
    EXPECT_EQ(backend->count("POST", summaryPath), 0);
    EXPECT_EQ(pref(ReviewCoordinator::successCountKey), 1);
    EXPECT_EQ(events(2), QStringList({"transcription_started:retry", "transcription_completed:retry:1"}));
}

TEST_F(PipelineTest, RetryOfANoteDeletedMeanwhileLeavesNoFile)
{
    const QString copy = QDir(Paths::importsDir()).filePath("import_2.0_Clip.mkv");
    ASSERT_TRUE(MediaFiles::video(copy, 1.0, true));
    LegacyNote failed = addProcessingNote(copy, "Clip");
    failed.transcriptionStatus = "failed";
    notes->updateNote(failed);
    backend->on("POST", transcribePath, ScriptedReply::stalled());
    auto task = pipeline->retryTranscription(*note(failed.id));
    // By the time of the upload the export exists, so two files could be left behind when the note
    // goes.
    ASSERT_TRUE(runUntil([&] { return backend->count("POST", transcribePath) == 1; }));
    notes->deleteNote(failed.id);
    backend->releaseStalls();
    // With its note deleted the retry has nothing to return, so the result is empty and no
    // exception is thrown.
    EXPECT_FALSE(run(std::move(task)));
    EXPECT_FALSE(note(failed.id));
    // Neither the copied video nor its export may stay, since no note refers to them any more.
    EXPECT_EQ(QDir(Paths::importsDir()).entryList(QDir::Files), QStringList());
}

TEST_F(PipelineTest, RetryFailingAgainReplacesTheMessage)
{
    const QString recording = recordingPath("recording_9.m4a");
    ASSERT_TRUE(MediaFiles::sine(recording, 0.5));
    LegacyNote failed = addProcessingNote(recording);
    failed.transcriptionStatus = "failed";
    failed.lastTranscriptionError = "Old error";
    notes->updateNote(failed);
    backend->on("POST", transcribePath, ScriptedReply::detail(503, "busy"));
    const std::optional<LegacyNote> result = run(pipeline->retryTranscription(*note(failed.id)));
    // A retry that ran and failed again still returns its note. An empty result is left for a
    // deleted note or missing audio.
    ASSERT_TRUE(result);
    EXPECT_EQ(note(failed.id)->transcriptionStatus, "failed");
    EXPECT_EQ(note(failed.id)->lastTranscriptionError, APIError::serviceUnavailable().description());
    EXPECT_TRUE(QFile::exists(recording)) << "an m4a recording is uploaded as it is";
    EXPECT_NEAR(note(failed.id)->duration, 0.5, 0.03) << "a note that never learned its length measures its file";
}

TEST_F(PipelineTest, RetryWithoutItsAudioFailsTheNoteWithTheMissingFileText)
{
    const QString missingText = "The audio file for this recording is missing, so it can't be transcribed again.";
    // No file is ever written at this path, so the retry has to stop before it uploads anything.
    LegacyNote stuck = addProcessingNote(recordingPath("recording_gone.m4a"));
    const std::optional<LegacyNote> result = run(pipeline->retryTranscription(stuck));
    EXPECT_FALSE(result);
    EXPECT_TRUE(notes->showError());
    EXPECT_EQ(notes->errorMessage(), missingText);
    EXPECT_EQ(note(stuck.id)->transcriptionStatus, "failed") << "nothing is left processing";
    // The same sentence goes to the alert and into the note, so the reason remains once the alert
    // has been closed.
    EXPECT_EQ(note(stuck.id)->lastTranscriptionError, missingText);
    EXPECT_EQ(backend->count("POST", transcribePath), 0);
}

// ---- Ready notification on a real session bus -------------------------------------------------------------

class RealPipelineNotificationTest : public PipelineTest
{
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        OMBRIN_REQUIRE(QDBusConnection::sessionBus().isConnected(), "a session bus");
        server = std::make_unique<test::FakeNotificationServer>();
        ASSERT_TRUE(server->isRegistered());
        // Notifications now go to the fake server's own bus name instead of the desktop's. The
        // delegate is the program's own, so its choice between showing and suppressing a banner is
        // tested as well.
        Notifier::shared().setServiceName(server->serviceName());
        Notifier::shared().setDelegate(&ProcessingNotificationDelegate::shared());
        Notifier::shared().setForegroundCheck([] { return true; });
    }
    void TearDown() override
    {
        // The notifier is put back before the server goes away and before the base teardown lets
        // the remaining roads finish, so nothing they post is sent to a server that no longer
        // exists.
        Notifier::shared().setDelegate(nullptr);
        Notifier::shared().setForegroundCheck({});
        Notifier::shared().setServiceName(Notifier::standardService);
        server.reset();
        PipelineTest::TearDown();
    }
    std::unique_ptr<test::FakeNotificationServer> server;
};

TEST_F(RealPipelineNotificationTest, RecordingAnnouncesItsTitleAndFileImportStaysQuietBehindItsScreen)
{
    ASSERT_TRUE(MediaFiles::sine(recordingPath("recording_n.m4a"), 0.5));
    backend->on("POST", transcribePath, ScriptedReply::json(transcribeReply("Notes from the call")));
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply("Call summary")));
    // The spaces and the line break around the title have to be gone from the banner text.
    LegacyNote recorded = addProcessingNote(recordingPath("recording_n.m4a"), "  Client call \n");
    UploadingTranscriber transcriber;
    run(pipeline->processRecording(recorded, transcriber));
    // The notification crosses the session bus, so its arrival takes real time and has to be
    // waited for.
    ASSERT_TRUE(test::waitUntil([&] { return server->received().size() == 1; }));
    EXPECT_EQ(server->received().first().summary, "Transcript ready");
    EXPECT_EQ(server->received().first().body, "“Client call” is ready.");

    // The file import finishes while its processing screen shows: no banner.
    QSignalSpy suppressed(&Notifier::shared(), &Notifier::suppressed);
    const QString picked = outside.filePath("memo.wav");
    ASSERT_TRUE(MediaFiles::sine(picked, 0.5));
    run(pipeline->importAudioFile(picked));
    // The import did post a notification, and the delegate held it back because the processing
    // screen was showing.
    EXPECT_EQ(suppressed.count(), 1);
    // A banner sent in spite of that would still be on its way, so events are processed before the
    // final count, which has to stay at the recording's one.
    QCoreApplication::processEvents();
    EXPECT_EQ(server->received().size(), 1);
}
