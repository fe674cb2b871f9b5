#pragma once

#include "backend/summary_options.h"
#include "store/legacy_note.h"
#include "store/notes_view_model.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace ombrin {

class NotesPipeline;

class SummaryRequest;

enum class NoteDetailTab { Summary, Transcript, Chat, Tools };

// The state and rules of one note screen: its own copy of the note and how it follows the stored
// note, the layout the status and tab call for, the transcript editor, the summary controls and
// the retry of a failed note. Every save writes only the fields its action changed.
class NoteDetailModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int autoSummaryDelayMs = 1500;

    NoteDetailModel(NotesViewModel &notes, NotesPipeline *pipeline, const LegacyNote &note, QObject *parent = nullptr);

    const LegacyNote &note() const { return m_note; }
    NotesViewModel &notesViewModel() const { return *m_notes; }
    SummaryRequest &summaryRequest() const { return *m_summary; }

    // ---- Layout ----
    enum class Layout { Conversation, Scroll };
    enum class StatusSection { None, Processing, Failed };
    Layout layout() const;
    bool showsTabRow() const { return m_note.transcriptionStatus == QLatin1String("success"); }
    StatusSection statusSection() const;
    bool showsBottomBars() const { return m_tab != NoteDetailTab::Chat && m_tab != NoteDetailTab::Tools; }
    // Asked of the file system each time.
    bool hasAudioFile() const { return m_note.hasAudioFile(); }
    bool showsPlaybackBar() const { return showsBottomBars() && hasAudioFile(); }
    // A transcribed note whose audio was lost says so where its player would be (a failed one
    // says so in its status section).
    bool showsLostAudio() const { return showsBottomBars() && statusSection() == StatusSection::None && m_note.audioLost(); }
    // The note's recording is still on its way to the disk: nothing is uploaded yet, and leaving
    // Ombrin now would lose it. Asked each time; noteChanged follows once the file is finished.
    bool audioBeingWritten() const;
    // When the transcription's estimate starts: its stored start, or later, when this screen saw the
    // recording's file finished (the upload only began then).
    std::optional<QDateTime> transcriptionShownStart() const;

    NoteDetailTab detailTab() const { return m_tab; }
    void selectTab(NoteDetailTab tab);

    // ---- Transcript ----
    bool isEditing() const { return m_isEditing; }
    QString editedTranscript() const { return m_editedTranscript; }
    void setEditedTranscript(const QString &text) { m_editedTranscript = text; }
    bool showsAlignedTranscript() const { return !m_isEditing && m_note.segments && !m_note.segments->isEmpty(); }
    // Edit loads the editor; Done saves the text (dropping the segments when it changed) and leaves.
    void toggleTranscriptEditing();
    // Canonically equivalent texts are the same text.
    static bool isSameText(const QString &a, const QString &b);

    // ---- Summary ----
    bool transcriptPresent() const;
    bool summaryPresent() const;
    bool isSummarizing() const;
    std::optional<QString> summaryError() const;
    std::optional<QDateTime> summaryStartedAt() const;
    SummaryStyle summaryStyle() const { return m_style; }
    double summaryLengthValue() const { return m_lengthValue; }
    void setSummaryLengthValue(double value);
    void changeSummaryStyle(SummaryStyle style);
    void commitSummaryLength();
    void generateSummary(bool countAgainstLimit);
    // What the summary block shows, one at a time: the summary; nothing while a request runs (its
    // progress stands in its place); "Preparing" while a first summary is still to come; or, with no
    // transcript or after a request failed, the empty state, whose button asks again.
    enum class SummaryBlock { Summary, Generating, Preparing, Empty };
    SummaryBlock summaryBlock() const;
    // Once per screen: 1.5 s after it first shows with a transcript (or once a transcript arrives while
    // it shows, after Try Again), a note with no summary asks for one, unless a summary arrived meanwhile.
    void autoSummarizeIfNeeded();
    bool didAutoSummarize() const { return m_didAutoSummarize; }
    // The Translate action: the tools tab, opened on its translation page.
    void openTranslateTool();
    bool translatePending() const { return m_translatePending; }
    void clearTranslatePending() { m_translatePending = false; }

    // ---- Retry and actions ----
    bool isRetrying() const { return m_isRetrying; }
    QCoro::Task<> retryFailedNote();
    void deleteThisNote();
    void copyTranscript() const;
    static void copyToPasteboard(const QString &text);

Q_SIGNALS:
    // The note copy changed (status, summary, transcript, segments).
    void noteChanged();
    void tabChanged();
    void editingChanged();
    // Summary request state, style or length changed.
    void summaryStateChanged();
    void retryingChanged();

private:
    void storedNotesChanged();
    void reloadNoteFromList();
    void adoptStoredSummary();
    void transcriptMayHaveArrived();
    void setRetrying(bool retrying);

    QPointer<NotesViewModel> m_notes;
    QPointer<NotesPipeline> m_pipeline;
    SummaryRequest *m_summary;
    LegacyNote m_note;
    bool m_isEditing = false;
    QString m_editedTranscript;
    NoteDetailTab m_tab = NoteDetailTab::Summary;
    bool m_translatePending = false;
    bool m_isRetrying = false;
    SummaryStyle m_style;
    double m_lengthValue;
    bool m_didAutoSummarize = false;
    // The screen has shown the note: a transcript that arrives later asks for the first summary too.
    bool m_shown = false;
    // The watched values of the stored note as last seen; absent when no stored note has the id.
    std::optional<QString> m_seenStatus;
    std::optional<std::optional<QString>> m_seenSummary;
    // When the recording's file was seen finished while the note was processing.
    std::optional<QDateTime> m_audioWrittenAt;
};

} // namespace ombrin
