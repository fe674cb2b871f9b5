#pragma once

#include "library/note_row_delegate.h"
#include "library/notes_list_content.h"
#include "store/legacy_folder.h"
#include "store/legacy_note.h"
#include "store/notes_list_model.h"

#include <QMessageBox>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <QCoro/QCoroTask>

#include "ui/presentation.h"
#include <chrono>
#include <functional>
#include <optional>

class QLabel;
class QDialog;
class QLineEdit;
class QListView;
class QMenu;
class QAbstractButton;

namespace ombrin {

class ClockTimer;
class PresentedOverlay;
class FolderCardsSection;
class NoteRowDelegate;
class NotesListContent;
class NotesPipeline;
class NotesViewModel;

// The notes list column: header (title, search, add), search field, folder strip, the notes by day
// in one painted list, and every sheet and alert the list opens. A click on a row selects its note
// (the window shows it beside the list); Delete, Enter and F2 delete, open and rename the selected
// note; a horizontal drag of a row (or a touchpad's sideways scroll) opens its swipe buttons on one
// edge, and a click on a shown button runs it.
class NotesListView : public QWidget
{
    Q_OBJECT
public:
    // What the window gives the list.
    struct Inputs
    {
        std::function<void()> onRecord;
        std::function<void()> onImportEngaged;
        // Empty while the live meeting screen is not there: its add-sheet row says it is coming.
        std::function<void()> onLiveMeeting;
        // Files picked for import (audio and video take the same road).
        std::function<void(const QString &path)> onImportFile;
        std::function<QCoro::Task<>(QString link)> importPodcast;
        std::function<QCoro::Task<>(QString link, std::optional<QString> language)> importVideo;
        // The meeting action's two screens, built by the window (they live beyond this folder): the
        // meeting-link sheet, which hands the chosen link to onJoin and asks to close through its
        // presenter, and the notetaker-bot cover for a link, which closes itself. Empty: no action.
        std::function<QWidget *(std::function<void(QString link)> onJoin)> makeMeetingJoinSheet;
        std::function<QWidget *(QString link)> makeMeetingBot;
    };

    NotesListView(NotesViewModel &notes, Inputs inputs, QWidget *parent = nullptr);
    ~NotesListView() override;

    static constexpr std::chrono::milliseconds addSheetHandOff{350};
    static constexpr std::chrono::milliseconds actionSheetHandOff{300};

    // The note shown beside the list.
    std::optional<QUuid> selectedNoteID() const { return m_selection; }
    void setSelectedNoteID(const std::optional<QUuid> &id);

    // Header and search.
    bool showSearch() const { return m_showSearch; }
    void toggleSearch();
    // Built on first use.
    QLineEdit *searchField();

    // The add sheet, shown while showAddSheet is true; the window raises it from its Import card.
    bool showAddSheet() const { return m_addSheet != nullptr; }
    void setShowAddSheet(bool show);
    // Closes the add sheet and runs the action 0.35 s later.
    void handOffFromAddSheet(std::function<void()> action);

    // Row actions (context menu, swipes, keys, the action sheet's handlers).
    void beginRename(const QUuid &id);          // the rename alert at once
    void commitRename(const QString &text);     // the alert's Save
    void presentShare(const QUuid &id);
    void presentMove(const QUuid &id);
    // The folder editor, from the row menu's "New Folder…": the folder it makes receives the note.
    void presentNewFolderFor(const QUuid &id);
    // The share and move sheets of a note as stored now, over any screen (the note screen's too);
    // nothing when the note is gone.
    static PresentedOverlay *presentShareSheet(QWidget *host, NotesViewModel &notes, const QUuid &id);
    static PresentedOverlay *presentMoveSheet(QWidget *host, NotesViewModel &notes, const QUuid &id);
    void presentActions(const QUuid &id);
    void copyTranscript(const QUuid &id);
    void moveNote(const QUuid &id, const std::optional<QUuid> &folderID);
    void deleteNote(const QUuid id);
    // The Delete key's way: an alert asks first (the note and its audio go for good), Cancel the default.
    void confirmDeleteNote(const QUuid &id);
    QMessageBox *deleteNoteAlert() const { return m_deleteNoteAlert; }
    void presentFolderEditor(const std::optional<LegacyFolder> &folder);
    void requestDeleteFolder(const LegacyFolder &folder);
    void confirmDeleteFolder();
    void presentImport(bool video);
    // The add sheet's meeting action: the meeting-link sheet, and 0.35 s after a link was chosen
    // there the notetaker-bot cover for it (a new one for every join).
    void presentMeetingJoin();
    void joinMeeting(const QString &link);
    bool showMeetingJoin() const { return m_meetingJoin && !m_meetingJoin->isDismissed(); }
    PresentedOverlay *activeMeeting() const { return m_activeMeeting; }
    // The file picker's answer: a path, or an error text.
    void handleFilePickerResult(const std::optional<QString> &path, const std::optional<QString> &error);

    // The context menu of a row (built on demand).
    QMenu *rowContextMenu(const QUuid &id);

    // What the screen shows now, for tests and pictures.
    struct EmptyState
    {
        QString symbol;
        QString heading;
        QString line;
    };
    static EmptyState emptyState(bool folderSelected);
    bool emptyStateShown() const;
    NotesListContent &content() const { return *m_content; }
    QListView *listView() const { return m_list; }
    FolderCardsSection *folderCards() const { return m_folderCards; }
    QWidget *presented() const;
    std::optional<LegacyNote> noteToRename() const { return m_noteToRename; }
    QString renameText() const { return m_renameText; }
    bool showRenameAlert() const { return m_renameAlert != nullptr; }
    std::optional<LegacyFolder> folderToDelete() const { return m_folderToDelete; }
    bool showDeleteFolderAlert() const { return m_deleteFolderAlert != nullptr; }
    // The row swiped open (for pictures and tests): its note and edge; one row at a time.
    using SwipeEdge = NoteRowDelegate::SwipeEdge;
    void setSwipedOpen(const std::optional<QUuid> &id, SwipeEdge edge);
    std::optional<QUuid> swipedNote() const { return m_swipedNote; }
    SwipeEdge swipedEdge() const { return m_swipedEdge; }

Q_SIGNALS:
    void selectionChanged(const std::optional<QUuid> &id);
    // Enter on a row, or a double click: open the note.
    void openNoteRequested(const QUuid &id);
    void showAddSheetChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void buildSearchRow();
    void setSearchShown(bool shown);
    void refreshTopSection();
    std::optional<LegacyNote> noteById(const QUuid &id) const;
    std::optional<QString> snippetForRow(int row);
    void presentContent(QWidget *content, const QSize &size, QPointer<PresentedOverlay> *slot = nullptr);
    void tickTranscribing();
    // Repaints the transcribing rows in view; false when there are none.
    bool repaintTranscribingRows();
    // A recording's file is finished: a row that waited for it says it is being transcribed now.
    void audioWritten(const QString &path);
    void showErrorAlert();
    void placeEmptyState();
    // A sideways movement of the note's row, towards its trailing edge or not: opens that edge's
    // buttons, or closes the other edge's.
    void swipe(const QUuid &id, bool towardsTrailing);
    void updateRow(const std::optional<QUuid> &id);
    bool handlePointer(QEvent *event);
    std::optional<QUuid> noteAt(const QPoint &pos) const;

    NotesViewModel &m_notes;
    Inputs m_inputs;
    NotesListContent *m_content;
    NoteRowDelegate *m_delegate = nullptr;
    QListView *m_list = nullptr;
    QWidget *m_searchRow = nullptr;
    QLineEdit *m_searchField = nullptr;
    QAbstractButton *m_searchButton = nullptr;
    QAbstractButton *m_clearButton = nullptr;
    FolderCardsSection *m_folderCards = nullptr;
    QWidget *m_folderStrip = nullptr; // the strip's row: shown while there is a folder
    QWidget *m_empty = nullptr;
    QLabel *m_emptySymbol = nullptr;
    QLabel *m_emptyHeading = nullptr;
    QLabel *m_emptyLine = nullptr;
    ClockTimer *m_ticker = nullptr;

    QList<NoteRow> m_source; // the filtered rows the lines were built from
    NotesListLines m_lines;
    QString m_emptySymbolKey; // the symbol and colour the empty state's picture was drawn with
    QHash<QUuid, std::optional<QString>> m_snippets;
    // The recordings of rows being transcribed that the disk kept waiting, by file: when it took
    // the whole of each.
    QHash<QString, QDateTime> m_audioWrittenAt;
    std::optional<QUuid> m_selection;
    std::optional<QUuid> m_swipedNote;
    SwipeEdge m_swipedEdge = SwipeEdge::None;
    // A press on a note's row, until its release: a horizontal drag past the drag distance swipes.
    struct Press
    {
        QPoint pos;
        QUuid note;
        bool dragged = false;
    };
    std::optional<Press> m_press;
    // A touchpad's sideways scroll over a row, added up until it is far enough to swipe.
    QUuid m_wheelNote;
    int m_wheelTravel = 0;
    // A double click right after a click that ran a swipe button does nothing more.
    bool m_lastClickActed = false;
    bool m_showSearch = false;

    std::optional<LegacyNote> m_noteToRename;
    QString m_renameText;
    std::optional<LegacyFolder> m_folderToDelete;
    QPointer<PresentedOverlay> m_addSheet;
    QPointer<PresentedOverlay> m_sheet;
    QPointer<PresentedOverlay> m_meetingJoin;
    QPointer<PresentedOverlay> m_activeMeeting;
    QPointer<QWidget> m_renameAlert;
    QPointer<QWidget> m_deleteFolderAlert;
    QPointer<QWidget> m_errorAlert;
    QPointer<QMessageBox> m_deleteNoteAlert;
};

} // namespace ombrin
