#pragma once

#include "store/folder.h"
#include "store/legacy_folder.h"
#include "store/legacy_note.h"
#include "store/note.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <chrono>
#include <optional>
#include <vector>

namespace ombrin {

class StoreContext;

// The application's one owner of notes and folders while it runs: publishes snapshots of every note
// (newest first) and folder (oldest first) and offers every operation that reads or changes them.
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

    const QList<LegacyNote> &notes() const { return m_notes; }
    const QList<LegacyFolder> &folders() const { return m_folders; }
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

    // The notes of the selected folder that match the search text, in list order.
    QList<LegacyNote> filteredNotes() const;
    // The excerpt shown under a row found by the search, or nothing.
    std::optional<QString> searchSnippet(const LegacyNote &note) const;

    void loadNotes();
    void loadFolders();

    void addNote(const LegacyNote &record);
    void updateNote(const LegacyNote &record);
    void saveChatMessages(const QUuid &id, const QString &json);
    QString chatMessages(const QUuid &id);
    void deleteNote(const QUuid &id);
    void deleteAllLocalData();

    void createFolder(const LegacyFolder &record);
    void updateFolder(const LegacyFolder &record);
    void deleteFolder(const QUuid &id);

    // Writes the note count and the newest note's title for the widget and asks it to redraw.
    void updateWidgetSnapshot();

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
    struct SearchEntry;
    struct SearchNeedle;
    bool noteMatchesSearch(qsizetype index, const SearchNeedle &needle) const;
    const SearchEntry &searchEntry(qsizetype index) const;
    void publishNotes(QList<LegacyNote> notes);
    void replaceNoteRecord(const Note &note);
    std::shared_ptr<Note> lookUp(const QUuid &id, bool *failed = nullptr);

    StoreContext &m_context;
    QList<LegacyNote> m_notes;
    QList<LegacyFolder> m_folders;
    std::optional<QUuid> m_selectedFolderID;
    bool m_isProcessing = false;
    std::optional<QString> m_processingAction;
    std::optional<QString> m_errorMessage;
    bool m_showError = false;
    QString m_searchText;
    QSet<QString> m_pollingJobIDs;
    // A summary of each note's searchable text, parallel to m_notes, built on first search and kept
    // across reloads for notes whose text did not change.
    mutable std::vector<SearchEntry> m_searchEntries;
};

} // namespace ombrin
