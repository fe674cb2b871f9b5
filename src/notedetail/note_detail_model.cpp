/*
 * Holds one note screen's copy of a note and decides when that copy follows the store and when it
 * goes its own way. Store notifications are compared with the status and summary last seen: a new
 * status reloads the whole copy, a new summary only fills an empty one, and neither happens while
 * the transcript is being edited. Edits, retries and summary requests go out through the notes
 * view model, the pipeline and the note's SummaryRequest, and their results return as signals or
 * as an awaited value. The first automatic summary is scheduled at most once and checks again
 * before it asks.
 */
#include "notedetail/note_detail_model.h"

#include "notedetail/summary_request.h"
#include "notedetail/summary_text.h"
#include "pipeline/notes_pipeline.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/recording_file.h"
#include "store/notes_view_model.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ombrin {

namespace {

const QString statusSuccess = QStringLiteral("success");
const QString statusProcessing = QStringLiteral("processing");
const QString statusFailed = QStringLiteral("failed");

} // namespace

// The length control works on a number, so the saved length starts as its position in the list of
// all lengths.
NoteDetailModel::NoteDetailModel(NotesViewModel &notes, NotesPipeline *pipeline, const LegacyNote &note,
                                 QObject *parent)
    : QObject(parent)
    , m_notes(&notes)
    , m_pipeline(pipeline)
    , m_summary(&SummaryRequest::forNote(notes, note.id))
    , m_note(note)
    , m_style(currentSummaryStyle())
    , m_lengthValue(double(allCases<SummaryLength>().indexOf(currentSummaryLength())))
{
    // The baseline comes from the store, not from the note passed in, so only changes made after
    // this point count as news. With no stored note both values stay absent.
    if (const std::optional<LegacyNote> stored = notes.note(note.id)) {
        m_seenStatus = stored->transcriptionStatus;
        m_seenSummary = stored->summary;
    }
    connect(&notes, &NotesViewModel::notesChanged, this, &NoteDetailModel::storedNotesChanged);
    connect(m_summary, &SummaryRequest::stateChanged, this, &NoteDetailModel::summaryStateChanged);
    connect(m_summary, &SummaryRequest::summaryStored, this, [this](const QString &summary) {
        m_note.summary = summary;
        Q_EMIT noteChanged();
    });
    // The status section follows the recording's file onto the disk.
    connect(RecordingFile::events(), &RecordingFileEvents::fileFinished, this, [this](const QString &path) {
        // The event is shared by all recordings, so files of other notes are ignored. A note
        // without a path never matches, as an empty optional differs from any string.
        if (m_note.audioFilePath != path)
            return;
        // The time matters only while the note is processing, when it can move the shown start of
        // the transcription.
        if (m_note.transcriptionStatus == statusProcessing)
            m_audioWrittenAt = Clock::shared().now();
        Q_EMIT noteChanged();
    });
}

// ---- Layout -------------------------------------------------------------------------------------

NoteDetailModel::Layout NoteDetailModel::layout() const
{
    // The conversation layout needs a finished transcription and the Chat or Tools tab, the two
    // tabs without bottom bars. Any other status scrolls, whichever tab is selected.
    if (m_note.transcriptionStatus == statusSuccess && !showsBottomBars())
        return Layout::Conversation;
    return Layout::Scroll;
}

NoteDetailModel::StatusSection NoteDetailModel::statusSection() const
{
    if (m_note.transcriptionStatus == statusProcessing)
        return StatusSection::Processing;
    if (m_note.transcriptionStatus == statusFailed)
        return StatusSection::Failed;
    return StatusSection::None;
}

std::optional<QDateTime> NoteDetailModel::transcriptionShownStart() const
{
    // The later of the two times wins. A stored start of 10:00:00 with the file finished at
    // 10:00:20 shows 10:00:20; a stored start of 10:00:30 is kept.
    if (m_audioWrittenAt && (!m_note.transcriptionStartedAt || *m_note.transcriptionStartedAt < *m_audioWrittenAt))
        return m_audioWrittenAt;
    return m_note.transcriptionStartedAt;
}

bool NoteDetailModel::audioBeingWritten() const
{
    // The path is tested before it is dereferenced, and the status first, so finished notes do not
    // ask about the file.
    return m_note.transcriptionStatus == statusProcessing && m_note.audioFilePath
           && RecordingFile::isBeingWritten(*m_note.audioFilePath);
}

void NoteDetailModel::selectTab(NoteDetailTab tab)
{
    if (m_tab == tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged();
}

// ---- Follow-up of the stored note ------------------------------------------------------------------

void NoteDetailModel::storedNotesChanged()
{
    // The notes view model is held by a guarded pointer and may be gone before this screen.
    if (!m_notes)
        return;
    const std::optional<LegacyNote> stored = m_notes->note(m_note.id);
    const std::optional<QString> status = stored ? std::optional(stored->transcriptionStatus) : std::nullopt;
    // The outer optional says whether the note is stored, the inner one whether it has a summary,
    // so a removed note is not mistaken for one without a summary.
    const std::optional<std::optional<QString>> summary = stored ? std::optional(stored->summary) : std::nullopt;
    const bool statusChanged = status != m_seenStatus;
    const bool summaryChanged = summary != m_seenSummary;
    // Changes seen while editing are not applied later.
    m_seenStatus = status;
    // Both values are recorded before anything is applied, so a notification that arrives during
    // the calls below is compared with the new state and does not repeat this one.
    m_seenSummary = summary;
    // The status goes first: a reload brings the stored summary along, after which
    // adoptStoredSummary() finds it present and does nothing.
    if (statusChanged)
        reloadNoteFromList();
    if (summaryChanged)
        adoptStoredSummary();
}

void NoteDetailModel::reloadNoteFromList()
{
    // A reload replaces the whole note, transcript included, so it must not happen under an open
    // editor.
    if (m_isEditing || !m_notes)
        return;
    if (std::optional<LegacyNote> stored = m_notes->note(m_note.id)) {
        // A note missing from the store leaves the copy as it is.
        m_note = *stored;
        Q_EMIT noteChanged();
        transcriptMayHaveArrived();
    }
}

void NoteDetailModel::transcriptMayHaveArrived()
{
    // The screen asked for the first summary when it showed; a note transcribed since (Try Again) asks now.
    if (m_shown)
        autoSummarizeIfNeeded();
}

void NoteDetailModel::adoptStoredSummary()
{
    // A summary already on screen is never replaced here; a newly requested one arrives through
    // summaryStored instead.
    if (m_isEditing || summaryPresent() || !m_notes)
        return;
    const std::optional<LegacyNote> stored = m_notes->note(m_note.id);
    if (!stored || !SummaryText::isPresent(stored->summary))
        return;
    m_note.summary = stored->summary;
    Q_EMIT noteChanged();
}

// ---- Transcript ---------------------------------------------------------------------------------

bool NoteDetailModel::isSameText(const QString &a, const QString &b)
{
    // An accented letter stored as one character equals the same letter stored as base plus
    // accent, since both decompose alike. The plain comparison first spares the usual equal case
    // two conversions.
    return a == b || a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

void NoteDetailModel::toggleTranscriptEditing()
{
    // The first call copies the transcript into the editor and the next one saves it, so the
    // edited text is valid only between the two.
    if (!m_isEditing) {
        m_editedTranscript = m_note.transcript;
        m_isEditing = true;
        Q_EMIT editingChanged();
        return;
    }
    // Compared before the copy is overwritten; afterwards the old text is gone.
    const bool same = isSameText(m_editedTranscript, m_note.transcript);
    m_note.transcript = m_editedTranscript;
    // The segments carry the old words with their times, so they no longer fit a changed text.
    if (!same)
        m_note.segments.reset();
    // Unchanged text is saved too: the note is touched and marked for sync.
    if (m_notes) {
        // An unchanged text keeps the segments as stored now.
        std::optional<QList<TranscriptSegment>> segments;
        if (same) {
            if (const std::optional<LegacyNote> stored = m_notes->note(m_note.id))
                segments = stored->segments;
        }
        // For a changed text the segments are passed as absent, matching the copy above.
        m_notes->updateTranscript(m_note.id, m_note.transcript, segments);
    }
    // Cleared only after the save, so a store notification raised by it cannot reload the note
    // halfway through.
    m_isEditing = false;
    Q_EMIT noteChanged();
    Q_EMIT editingChanged();
}

// ---- Summary ------------------------------------------------------------------------------------

bool NoteDetailModel::transcriptPresent() const { return !SummaryText::isBlank(m_note.transcript); }
bool NoteDetailModel::summaryPresent() const { return SummaryText::isPresent(m_note.summary); }
bool NoteDetailModel::isSummarizing() const { return m_summary->isSummarizing(); }
std::optional<QString> NoteDetailModel::summaryError() const { return m_summary->error(); }
std::optional<QDateTime> NoteDetailModel::summaryStartedAt() const { return m_summary->startedAt(); }

void NoteDetailModel::setSummaryLengthValue(double value)
{
    // An unchanged value sends no signal, which keeps a control that writes its value back from
    // looping.
    if (m_lengthValue == value)
        return;
    m_lengthValue = value;
    Q_EMIT summaryStateChanged();
}

// Sends the screen's own transcript, style and length. The flag is true for the style and length
// changes made here and false for the automatic first summary.
void NoteDetailModel::generateSummary(bool countAgainstLimit)
{
    m_summary->generate(m_note.transcript, m_style, m_lengthValue, countAgainstLimit);
}

void NoteDetailModel::changeSummaryStyle(SummaryStyle style)
{
    // While a request runs the choice is dropped, not queued: neither the style nor the preference
    // changes.
    if (style == m_style || isSummarizing())
        return;
    m_style = style;
    // Saved as the preference too, so a note screen opened later starts with this style.
    Preferences::standard().setString(QStringLiteral("summary_style_pref"), toString(style));
    Q_EMIT summaryStateChanged();
    generateSummary(true);
}

void NoteDetailModel::commitSummaryLength()
{
    // The control's number is mapped to a step, which serves as the index into the list of
    // lengths.
    setCurrentSummaryLength(allCases<SummaryLength>().at(SummaryText::lengthStep(m_lengthValue)));
    // The length is saved in any case, but a new request needs an existing summary to replace and
    // no request under way.
    if (m_note.summary && !isSummarizing())
        generateSummary(true);
}

NoteDetailModel::SummaryBlock NoteDetailModel::summaryBlock() const
{
    // The order decides: an existing summary stays visible while its replacement is being
    // generated, and Generating appears only when there is none.
    if (summaryPresent())
        return SummaryBlock::Summary;
    if (isSummarizing())
        return SummaryBlock::Generating;
    // A failed request is over: nothing is being prepared any more.
    if (transcriptPresent() && !summaryError())
        return SummaryBlock::Preparing;
    return SummaryBlock::Empty;
}

void NoteDetailModel::autoSummarizeIfNeeded()
{
    // Set before the early return, so that a note shown without a transcript can still ask once
    // one arrives.
    m_shown = true;
    if (m_didAutoSummarize || summaryPresent() || !transcriptPresent())
        return;
    // Set when the timer starts, not when it fires, so calls made during the delay do not start a
    // second one.
    m_didAutoSummarize = true;
    Clock::shared().singleShot(std::chrono::milliseconds(autoSummaryDelayMs), this, [this] {
        // A summary stored meanwhile (the pipeline's) has been adopted and cancels this one.
        if (!summaryPresent() && !isSummarizing())
            generateSummary(false);
    });
}

void NoteDetailModel::openTranslateTool()
{
    // Set before the tab changes, so whoever handles tabChanged already finds the request pending.
    m_translatePending = true;
    selectTab(NoteDetailTab::Tools);
}

// ---- Retry and actions ----------------------------------------------------------------------------

void NoteDetailModel::setRetrying(bool retrying)
{
    if (m_isRetrying == retrying)
        return;
    m_isRetrying = retrying;
    Q_EMIT retryingChanged();
}

QCoro::Task<> NoteDetailModel::retryFailedNote()
{
    // One retry at a time: a second press while one is running does nothing.
    if (m_isRetrying || !m_notes)
        co_return;
    setRetrying(true);
    // Changed on the copy first, so the screen shows progress at once and the old error
    // disappears.
    m_note.transcriptionStatus = statusProcessing;
    m_note.lastTranscriptionError.reset();
    Q_EMIT noteChanged();
    // A note with a podcast job is not transcribed again here. Its status is stored and the job is
    // polled; nothing is awaited, and a later status change reaches the screen through
    // storedNotesChanged().
    if (m_note.podcastJobID) {
        m_notes->updateStatus(m_note.id, m_note.transcriptionStatus, std::nullopt);
        if (m_pipeline)
            m_pipeline->startPolling(*m_note.podcastJobID, m_note.id);
        setRetrying(false);
        co_return;
    }
    if (!m_pipeline) {
        setRetrying(false);
        co_return;
    }
    // The screen may be closed during the wait, so the guard is checked before any member is used
    // again.
    QPointer<NoteDetailModel> self(this);
    const std::optional<LegacyNote> result = co_await m_pipeline->retryTranscription(m_note);
    if (!self)
        co_return;
    if (result) {
        m_note = *result;
    } else if (m_notes) {
        // Nothing could be tried (the audio is missing): show what is stored, a failure with its
        // text, rather than a processing banner that never ends.
        const std::optional<LegacyNote> stored = m_notes->note(m_note.id);
        // If the note is no longer stored, the retry ends as failed with the view model's current
        // error text.
        m_note.transcriptionStatus = stored ? stored->transcriptionStatus : statusFailed;
        m_note.lastTranscriptionError = stored ? stored->lastTranscriptionError : m_notes->errorMessage();
    }
    Q_EMIT noteChanged();
    setRetrying(false);
    // The result was put into the copy directly, without reloadNoteFromList(), so the check for a
    // first summary has to be made here.
    transcriptMayHaveArrived();
}

void NoteDetailModel::deleteThisNote()
{
    if (m_notes)
        m_notes->deleteNote(m_note.id);
}

void NoteDetailModel::copyToPasteboard(const QString &text)
{
    // The clipboard pointer is tested first, so without one the copy does nothing.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void NoteDetailModel::copyTranscript() const { copyToPasteboard(m_note.transcript); }

} // namespace ombrin
