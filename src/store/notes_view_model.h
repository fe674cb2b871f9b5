#pragma once

#include "store/folder.h"
#include "store/legacy_folder.h"
#include "store/legacy_note.h"
#include "store/note.h"
#include "store/notes_list_model.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <chrono>
#include <optional>
#include <vector>

namespace ombrin {

class NoteSearchIndex;
class StoreContext;
class StoreRowReader;
struct SyncFolderPayload;
struct SyncNotePayload;

// The application's one owner of notes and folders while it runs: publishes every note as a light row
// of listModel() (newest first) and every folder (oldest first), and offers every operation that
// reads or changes them. A note's long texts (transcript, segments, summary, chat) stay in the store
// and are read by id when asked for; each write touches only the rows it changed.
// Store operations never throw and never report to the user: each saves once and ignores a failed
// save; a failed list fetch gives an empty list, except the folder reload, which keeps what it had.
// Every write tells the sync service what changed. Main thread only.
class NotesViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isProcessing READ isProcessing WRITE setIsProcessing NOTIFY isProcessingChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool showError READ showError WRITE setShowError NOTIFY showErrorChanged)
public:
    // Loads both lists, registers with the sync service, and asks for a pass 2 s later when sync is on
    // and an account is signed in.
    explicit NotesViewModel(StoreContext &context, QObject *parent = nullptr);
    ~NotesViewModel() override;

    // The list screens' model: one light row per note, newest first.
    NotesListModel *listModel() const { return m_list; }
    // Every note as a full record, newest first. Costly at scale: read from the store at the first call
    // after a change and kept until the next one. Lists use listModel(); one note is note(id).
    const QList<LegacyNote> &notes() const;
    // The audio file names the notes point to (bare names only), each with the note that points to
    // it, read without the notes' texts; nothing when the store could not be read.
    std::optional<QHash<QString, QUuid>> audioFileOwners() const;
    // One note as stored now, with all its texts; nothing when it is not stored.
    std::optional<LegacyNote> note(const QUuid &id) const;
    const QList<LegacyFolder> &folders() const { return m_folders; }
    // The folder whose notes the list shows; none: all notes. It always names a folder of folders():
    // an unknown id selects all notes, and a reload that no longer holds the folder drops it.
    std::optional<QUuid> selectedFolderID() const { return m_selectedFolderID; }
    void setSelectedFolderID(const std::optional<QUuid> &id);
    bool isProcessing() const { return m_isProcessing; }
    void setIsProcessing(bool v);
    std::optional<QString> processingAction() const { return m_processingAction; }
    void setProcessingAction(const std::optional<QString> &v);
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const std::optional<QString> &v);
    bool showError() const { return m_showError; }
    void setShowError(bool v);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &v);
    StoreContext &context() const { return m_context; }

    // Constants and state of the import-job pollers.
    static constexpr std::chrono::seconds podcastPollStartInterval{4};
    static constexpr std::chrono::seconds podcastPollMaxInterval{30};
    static constexpr double podcastStuckBackstop = 10800;
    QSet<QString> &pollingJobIDs() { return m_pollingJobIDs; }

    // The rows of the selected folder that match the search text, in list order.
    QList<NoteRow> filteredRows() const;
    // The same notes as full records (costly for long results; lists use filteredRows).
    QList<LegacyNote> filteredNotes() const;
    // The excerpt shown under a row found by the search, or nothing.
    std::optional<QString> searchSnippet(const LegacyNote &note) const;
    std::optional<QString> searchSnippet(const QUuid &id) const;
    // Which notes may hold a search text; built in the background after each load.
    NoteSearchIndex *searchIndex() const { return m_search; }

    void loadNotes();
    void loadFolders();

    void addNote(const LegacyNote &record);
    // Writes every field of the record over the stored note (what a screen's copy holds).
    void updateNote(const LegacyNote &record);
    // Field writes: each reads the note as stored now and changes only the named fields, the change
    // time and the sync mark, so two screens' edits of different fields never undo each other.
    // An unknown id changes and marks nothing.
    void updateTitle(const QUuid &id, const QString &title);
    void moveNote(const QUuid &id, const std::optional<QUuid> &folderID);
    void updateSummary(const QUuid &id, const std::optional<QString> &summary);
    void updateTranscript(const QUuid &id, const QString &transcript,
                          const std::optional<QList<TranscriptSegment>> &segments);
    // The transcription start time follows the status as in updateNote: kept (or set to now) while
    // "processing", cleared otherwise.
    void updateStatus(const QUuid &id, const QString &status, const std::optional<QString> &error);
    void updateSpeakerNames(const QUuid &id, const std::optional<QMap<QString, QString>> &names);
    // The chat history.
    void saveChatMessages(const QUuid &id, const QString &json);
    QString chatMessages(const QUuid &id);
    void deleteNote(const QUuid &id);
    // Wipes every note, folder and recording; false when the store kept them (nothing is removed then).
    bool deleteAllLocalData();

    void createFolder(const LegacyFolder &record);
    void updateFolder(const LegacyFolder &record);
    void deleteFolder(const QUuid &id);

    // Writes the note count and the newest note's title for the widget and asks it to redraw.
    void updateWidgetSnapshot();

    // Sync records of the marked notes and folders that exist, in list order, and the apply of one
    // pulled page (newer-wins for notes; a local change still waiting to be pushed is kept unless the
    // pulled one is newer; records no marks). The wire records belong to the backend
    // folder, which comes after this one, so these three are defined with the sync pass in
    // src/account/notes_view_model_sync.cpp.
    QList<SyncNotePayload> notePayloads(const QSet<QString> &ids);
    QList<SyncFolderPayload> folderPayloads(const QSet<QString> &ids) const;
    // False when the store could not be saved: then nothing of the page is kept and no audio is removed.
    bool applyRemoteChanges(const QList<SyncNotePayload> &notes, const QList<SyncFolderPayload> &folders);

Q_SIGNALS:
    void notesChanged();
    void foldersChanged();
    void selectedFolderIDChanged();
    void isProcessingChanged();
    void processingActionChanged();
    void errorMessageChanged();
    void showErrorChanged();
    void searchTextChanged();

private:
    bool hasFolder(const QUuid &id) const;
    void foldersLoaded();
    std::optional<QString> searchableText(const QUuid &id) const;
    static QString joinedText(const StoreRowReader &r, int title, int createdAt, int transcript, int summary,
                              int translation);
    static QString joinedText(const Note &note);
    void rebuildSearch();
    template<typename Change>
    void changeNote(const QUuid &id, Change &&change);
    void notesEdited();
    void replaceRow(const Note &note);
    std::shared_ptr<Note> lookUp(const QUuid &id, bool *failed = nullptr);

    StoreContext &m_context;
    NotesListModel *m_list;
    mutable std::optional<QList<LegacyNote>> m_fullNotes;
    QList<LegacyFolder> m_folders;
    std::optional<QUuid> m_selectedFolderID;
    bool m_isProcessing = false;
    std::optional<QString> m_processingAction;
    std::optional<QString> m_errorMessage;
    bool m_showError = false;
    QString m_searchText;
    QSet<QString> m_pollingJobIDs;
    NoteSearchIndex *m_search;
};

} // namespace ombrin
