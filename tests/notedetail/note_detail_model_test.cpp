/*
 * Checks the state behind the note screen without any widgets. The model works on its own copy of
 * a note and takes over stored changes by rule: a new status brings the whole note, a summary
 * fills a blank one, and nothing comes in during editing. Edits, summaries and retries go the
 * other way, through the notes store, the pipeline and a scripted backend. Delays run on a virtual
 * clock, so a test must advance it and let events run before it looks at the result.
 */
#include "notedetail/note_detail_model.h"
#include "notedetail/summary_request.h"

#include "notedetail_fixture.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>

using namespace ombrin;
using namespace std::chrono_literals;
using test::ScriptedReply;
using Layout = NoteDetailModel::Layout;
using Section = NoteDetailModel::StatusSection;

namespace {

class NoteDetailModelTest : public test::NoteDetailTest
{
protected:
    // The model starts from the note passed in, so a test that changed the stored note first has
    // to pass the stored one again.
    std::unique_ptr<NoteDetailModel> open(const LegacyNote &note)
    {
        return std::make_unique<NoteDetailModel>(*notes, pipeline, note);
    }
};

TEST_F(NoteDetailModelTest, StatusAndTabDecideLayoutTabRowAndBottomBars)
{
    struct Row
    {
        QString status;
        NoteDetailTab tab;
        Layout layout;
        bool tabRow;
        Section section;
        bool bottomBars;
    };
    // The status must match exactly: "Success" gets neither the tab row nor a status section. The
    // conversation layout needs "success" together with the Chat or Tools tab. The bottom bars
    // follow the tab alone, so they are hidden on Chat and Tools even while the note is processing
    // or has failed.
    const Row rows[] = {
        {"success", NoteDetailTab::Summary, Layout::Scroll, true, Section::None, true},
        {"success", NoteDetailTab::Transcript, Layout::Scroll, true, Section::None, true},
        {"success", NoteDetailTab::Chat, Layout::Conversation, true, Section::None, false},
        {"success", NoteDetailTab::Tools, Layout::Conversation, true, Section::None, false},
        {"processing", NoteDetailTab::Summary, Layout::Scroll, false, Section::Processing, true},
        {"processing", NoteDetailTab::Chat, Layout::Scroll, false, Section::Processing, false},
        {"failed", NoteDetailTab::Transcript, Layout::Scroll, false, Section::Failed, true},
        {"failed", NoteDetailTab::Tools, Layout::Scroll, false, Section::Failed, false},
        {"", NoteDetailTab::Summary, Layout::Scroll, false, Section::None, true},
        {"Success", NoteDetailTab::Chat, Layout::Scroll, false, Section::None, false},
    };
    for (const Row &row : rows) {
        LegacyNote note = addNote("Words", row.status);
        auto model = open(note);
        // A tab can be selected while the tab row is hidden, which is how the rows without
        // "success" reach Chat and Tools.
        model->selectTab(row.tab);
        SCOPED_TRACE(row.status.toStdString() + " " + std::to_string(int(row.tab)));
        EXPECT_EQ(model->layout(), row.layout);
        EXPECT_EQ(model->showsTabRow(), row.tabRow);
        EXPECT_EQ(model->statusSection(), row.section);
        EXPECT_EQ(model->showsBottomBars(), row.bottomBars);
    }
}

TEST_F(NoteDetailModelTest, PlaybackBarNeedsAnExistingAudioFile)
{
    LegacyNote note = addNote("Words");
    const QString file = home() + "/a.m4a";
    struct Row
    {
        std::optional<QString> path;
        bool exists;
        bool bar;
    };
    // The order matters: the second and third rows use the same path, and the file is created in
    // the third and then stays.
    const Row rows[] = {{std::nullopt, false, false}, {file, false, false}, {file, true, true}};
    for (const Row &row : rows) {
        if (row.exists) {
            // Opening for writing creates an empty file, which is enough, because the bar depends
            // on the file existing and not on its content.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Changed on the local note only. The model sees it because it is opened from this note
        // and not from the store.
        note.audioFilePath = row.path;
        auto model = open(note);
        EXPECT_EQ(model->showsPlaybackBar(), row.bar);
        model->selectTab(NoteDetailTab::Chat);
        // The chat tab hides the bar even in the row where the file exists.
        EXPECT_FALSE(model->showsPlaybackBar());
    }
}

TEST_F(NoteDetailModelTest, FollowsTheStoredStatusAndABlankOnlySummaryButNothingWhileEditing)
{
    const LegacyNote note = addNote("Words", "processing");
    auto model = open(note);

    // A rename alone does not reach the copy.
    storeChange(note.id, [](LegacyNote &n) { n.title = "Renamed"; });
    EXPECT_EQ(model->note().title, "Stand-up");

    // A status change adopts the whole stored note.
    storeChange(note.id, [](LegacyNote &n) {
        n.transcriptionStatus = "success";
        n.transcript = "Finished words";
    });
    EXPECT_EQ(model->note().transcriptionStatus, "success");
    // The rename that was passed over earlier arrives now, along with the status.
    EXPECT_EQ(model->note().title, "Renamed");
    EXPECT_EQ(model->note().transcript, "Finished words");

    // A summary is adopted while the own one is blank: the summary alone.
    storeChange(note.id, [](LegacyNote &n) {
        n.summary = "Stored summary";
        n.title = "Renamed again";
    });
    EXPECT_EQ(model->note().summary, "Stored summary");
    // The title written in the same change as the summary is left out, since the status did not
    // change.
    EXPECT_EQ(model->note().title, "Renamed");
    // A later summary is not, now that the copy has one.
    storeChange(note.id, [](LegacyNote &n) { n.summary = "Newer"; });
    EXPECT_EQ(model->note().summary, "Stored summary");

    // While editing, changes are ignored and not applied later.
    model->toggleTranscriptEditing();
    storeChange(note.id, [](LegacyNote &n) { n.transcriptionStatus = "failed"; });
    model->toggleTranscriptEditing();
    // A change that arrived during editing is not made up for when the editor closes, so the copy
    // keeps its older status.
    EXPECT_EQ(model->note().transcriptionStatus, "success");
    // Only a further change after editing is taken over.
    storeChange(note.id, [](LegacyNote &n) { n.transcriptionStatus = "processing"; });
    // This change differs from the copy's "success", so it is adopted like any other status
    // change.
    EXPECT_EQ(model->note().transcriptionStatus, "processing");
}

TEST_F(NoteDetailModelTest, DoneSavesTheTranscriptAndDropsSegmentsOnlyWhenTheTextChanged)
{
    const QString composed = QString::fromUtf8("Caf\u00e9 notes");
    // An "e" followed by a combining accent, where the text above has one code point. The two
    // strings differ as QString values but are canonically equal in Unicode, so the segments must
    // survive.
    const QString decomposed = QString::fromUtf8("Cafe\u0301 notes");
    struct Row
    {
        QString edited;
        bool keepsSegments;
    };
    const Row rows[] = {
        {composed, true},          // unchanged
        {decomposed, true},        // canonically the same
        {composed + " ", false},   // a trailing space is a change
        {composed + "\n", false},
        {"Cafe notes", false},
        {"", false},
    };
    for (const Row &row : rows) {
        LegacyNote note = addNote(composed);
        note.segments = QList<TranscriptSegment>{TranscriptSegment(0, 2, composed, QString("1"))};
        note.speakerNames = QMap<QString, QString>{{"1", "Ann"}};
        // addNote() knows nothing of segments and names, so they are stored here and the model is
        // opened on the note read back.
        notes->updateNote(note);
        auto model = open(*stored(note.id));
        const QDateTime before = stored(note.id)->updatedAt;
        // Moves the clock on so that the save gets a time later than the one noted above.
        clock().advance(5s);
        model->toggleTranscriptEditing();
        ASSERT_TRUE(model->isEditing());
        EXPECT_EQ(model->editedTranscript(), composed);
        // The timed rows give way to the editor while it is open, even though the segments are
        // still there.
        EXPECT_FALSE(model->showsAlignedTranscript());
        // Renamed elsewhere while the editor was open.
        storeChange(note.id, [](LegacyNote &n) { n.title = "Renamed meanwhile"; });
        model->setEditedTranscript(row.edited);
        model->toggleTranscriptEditing();
        EXPECT_FALSE(model->isEditing());
        const LegacyNote after = *stored(note.id);
        SCOPED_TRACE(row.edited.toStdString());
        // The text is stored exactly as typed, also in the decomposed row, where it counts as
        // unchanged.
        EXPECT_EQ(after.transcript, row.edited);
        EXPECT_EQ(after.segments.has_value(), row.keepsSegments);
        EXPECT_EQ(model->showsAlignedTranscript(), row.keepsSegments);
        // Speaker names stay even when the segments they belong to are dropped.
        EXPECT_EQ(after.speakerNames, note.speakerNames);
        // Saving must not write the model's older copy over the stored note, or the rename made
        // meanwhile would be lost.
        EXPECT_EQ(after.title, "Renamed meanwhile");
        // The time moves forward even when the text is the same.
        EXPECT_GT(after.updatedAt, before);
    }
}

// The typed text lives in the model and not in a widget, so a change of tab neither ends the
// editing nor loses the text.
TEST_F(NoteDetailModelTest, EditorKeepsItsTextAcrossTabs)
{
    auto model = open(addNote("Words"));
    model->selectTab(NoteDetailTab::Transcript);
    model->toggleTranscriptEditing();
    model->setEditedTranscript("Typed");
    model->selectTab(NoteDetailTab::Summary);
    model->selectTab(NoteDetailTab::Transcript);
    EXPECT_TRUE(model->isEditing());
    EXPECT_EQ(model->editedTranscript(), "Typed");
}

TEST_F(NoteDetailModelTest, AutomaticSummaryRunsOnceAfterTheDelay)
{
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply("Auto summary")));
    const LegacyNote note = addNote("Words to summarise");
    auto model = open(note);
    model->autoSummarizeIfNeeded();
    model->autoSummarizeIfNeeded(); // coming on screen again schedules nothing more
    // The delay is 1500 ms: one millisecond short of it nothing has been sent, and the next
    // millisecond starts the request.
    clock().advance(1499ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend->requests("POST", summaryPath).empty());
    clock().advance(1ms);
    ASSERT_TRUE(runUntil([&] { return model->summaryPresent(); }, 0ms));
    const auto requests = backend->requests("POST", summaryPath);
    ASSERT_EQ(requests.size(), 1u);
    // A summary the app starts by itself is not counted against the limit. One asked for by a
    // change of style is, as the style test below checks.
    EXPECT_FALSE(requests.front().json()["count_against_limit"].toBool());
    EXPECT_EQ(stored(note.id)->summary, "Auto summary");
    EXPECT_EQ(model->note().summary, "Auto summary");
}

TEST_F(NoteDetailModelTest, AutomaticSummaryIsCancelledByAStoredSummaryOrNotNeeded)
{
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply("Unwanted")));
    const LegacyNote waiting = addNote("Words");
    auto model = open(waiting);
    model->autoSummarizeIfNeeded();
    clock().advance(500ms);
    // Arrives 500 ms into the delay of 1500 ms, so the summary is still waiting and has to be
    // dropped. The two seconds that follow carry the clock well past the point where it would have
    // fired.
    storeChange(waiting.id, [](LegacyNote &n) { n.summary = "From the pipeline"; });
    clock().advance(2s);
    QCoreApplication::processEvents();

    const LegacyNote summarised = addNote("Words", "success", QString("Has one"));
    const LegacyNote blank = addNote("  \n ");
    // One note has a summary already and the other has a transcript of white space only. Each
    // model is gone at the end of its turn, so the flag is read straight away.
    for (const LegacyNote &n : {summarised, blank}) {
        auto other = open(n);
        other->autoSummarizeIfNeeded();
        EXPECT_FALSE(other->didAutoSummarize());
    }
    clock().advance(2s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend->requests("POST", summaryPath).empty());
    EXPECT_EQ(model->note().summary, "From the pipeline");
}

TEST_F(NoteDetailModelTest, StyleAndLengthChangesStoreThePreferenceAndRequestWhenTheyShould)
{
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply("New")));
    const LegacyNote bare = addNote("Words");
    auto model = open(bare);
    // The slider on a note without summary stores the length and asks nothing.
    model->setSummaryLengthValue(3);
    model->commitSummaryLength();
    EXPECT_EQ(Preferences::standard().string("summary_length_pref"), "long");
    // The selected chip again: nothing.
    model->changeSummaryStyle(model->summaryStyle());
    EXPECT_TRUE(backend->requests("POST", summaryPath).empty());
    // The other style asks at once and is stored.
    model->changeSummaryStyle(SummaryStyle::Bullets);
    EXPECT_EQ(Preferences::standard().string("summary_style_pref"), "bullets");
    // Waits for the first answer, because the length commit below asks again only on a note that
    // has a summary.
    ASSERT_TRUE(runUntil([&] { return !model->isSummarizing(); }));
    auto requests = backend->requests("POST", summaryPath);
    ASSERT_EQ(requests.size(), 1u);
    // The style has two spellings: "bullets" in the preferences and "bullet_points" in the
    // request.
    EXPECT_EQ(requests[0].json()["action"].toString(), "bullet_points");
    // The length committed earlier, which sent nothing then, is used by this request.
    EXPECT_EQ(requests[0].json()["length"].toString(), "long");
    EXPECT_TRUE(requests[0].json()["count_against_limit"].toBool());
    // With a summary the length commit asks again with the new length.
    model->setSummaryLengthValue(0);
    model->commitSummaryLength();
    ASSERT_TRUE(runUntil([&] { return backend->requests("POST", summaryPath).size() == 2; }));
    EXPECT_EQ(backend->requests("POST", summaryPath)[1].json()["length"].toString(), "shortest");
    // Lets the second answer arrive before the model is destroyed at the end of the test.
    ASSERT_TRUE(runUntil([&] { return !model->isSummarizing(); }));
}

TEST_F(NoteDetailModelTest, TranslateOpensTheToolsTab)
{
    auto model = open(addNote("Words"));
    model->openTranslateTool();
    EXPECT_EQ(model->detailTab(), NoteDetailTab::Tools);
    // Besides switching the tab, the call leaves a flag set that says a translation is still to be
    // opened.
    EXPECT_TRUE(model->translatePending());
}


// A note with a podcast job is not transcribed again on retry. Its status goes back to processing,
// its error is cleared, and the notes store polls the job. The backend keeps answering "running",
// so the retry can return only because it does not wait for the job to end.
TEST_F(NoteDetailModelTest, RetryOfAPodcastImportReturnsAtOnceAndPolls)
{
    backend->on("GET", "/api/v1/import/podcast/job-7",
                ScriptedReply::json(QJsonObject{{"job_id", "job-7"}, {"status", "running"}}));
    LegacyNote note = addNote("", "failed");
    storeChange(note.id, [](LegacyNote &n) {
        n.podcastJobID = "job-7";
        n.lastTranscriptionError = "Timed out";
    });
    auto model = open(*stored(note.id));
    test::await(model->retryFailedNote());
    EXPECT_FALSE(model->isRetrying());
    EXPECT_EQ(model->note().transcriptionStatus, "processing");
    EXPECT_EQ(stored(note.id)->transcriptionStatus, "processing");
    EXPECT_FALSE(stored(note.id)->lastTranscriptionError);
    EXPECT_TRUE(notes->pollingJobIDs().contains("job-7"));
    // Deleting the note is what ends the polling, as the job itself never finishes here. The wait
    // makes sure no poll is left over after the test.
    notes->deleteNote(note.id);
    EXPECT_TRUE(runUntil([&] { return notes->pollingJobIDs().isEmpty(); }));
}

TEST_F(NoteDetailModelTest, RetryWithMissingAudioShowsTheStoredFailure)
{
    LegacyNote note = addNote("", "failed");
    storeChange(note.id, [&](LegacyNote &n) {
        // This file is never created, so the retry fails before any upload and the new reason
        // replaces "Upload failed".
        n.audioFilePath = home() + "/gone.m4a";
        n.lastTranscriptionError = "Upload failed";
    });
    auto model = open(*stored(note.id));
    test::await(model->retryFailedNote());
    EXPECT_FALSE(model->isRetrying());
    EXPECT_EQ(model->note().transcriptionStatus, "failed");
    EXPECT_EQ(model->note().lastTranscriptionError,
              "The audio file for this recording is missing, so it can't be transcribed again.");
    // The failure is also raised on the notes store, not just written on the note.
    EXPECT_TRUE(notes->showError());
}

TEST_F(NoteDetailModelTest, RetrySuccessShowsTheTranscribedNote)
{
    backend->on("POST", "/api/v1/transcribe/", ScriptedReply::json(QJsonObject{
                                                  {"transcript", "Fresh words"},
                                                  {"duration_seconds", 0.5},
                                              }));
    LegacyNote note = addNote("", "failed");
    // A real recording has to exist at the stored path, or the retry would end with the missing
    // file error of the test above.
    const QString audio = test::writeTone(QDir(Paths::recordingsDir()).filePath("recording_1.m4a"));
    storeChange(note.id, [&](LegacyNote &n) { n.audioFilePath = audio; });
    auto model = open(*stored(note.id));
    bool sawProcessing = false;
    // The processing state is short-lived, so it is caught from the signal and the flag stays set
    // once it has been seen.
    QObject::connect(model.get(), &NoteDetailModel::noteChanged, model.get(), [&] {
        sawProcessing = sawProcessing || model->note().transcriptionStatus == "processing";
    });
    auto task = model->retryFailedNote();
    // Checked before any event runs: the retry marks the note as processing and itself as busy
    // before it first waits.
    EXPECT_TRUE(sawProcessing);
    EXPECT_TRUE(model->isRetrying());
    ASSERT_TRUE(runUntil([&] { return !model->isRetrying(); }));
    EXPECT_EQ(model->note().transcriptionStatus, "success");
    EXPECT_EQ(model->note().transcript, "Fresh words");
}

} // namespace
