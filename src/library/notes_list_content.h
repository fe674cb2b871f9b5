#pragma once

#include "library/day_sections.h"
#include "library/note_row_texts.h"
#include "store/legacy_folder.h"
#include "store/legacy_note.h"
#include "store/notes_list_model.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <functional>
#include <optional>

namespace ombrin {

class NotesListLines;

// One line of the notes list: a day heading or a note.
struct NotesListEntry
{
    enum class Kind { Header, Note };
    Kind kind = Kind::Note;
    QString label;                     // the heading's label
    NoteRowFacts facts;                // the note's row
    std::optional<QUuid> folderID;
    std::optional<QString> folderName; // none without a folder or when its folder is gone
    int sourceIndex = -1;              // the note's place in the list the entries were made from
};

// The list's lines: headings and light note rows, rebuilt from the view model's filtered rows. A
// rebuild is a layout change, not a reset, so the scroll position stays.
class NotesListContent : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { EntryKindRole = Qt::UserRole + 1, NoteIdRole };

    using QAbstractListModel::QAbstractListModel;

    // The headings and rows of the notes, newest first, with their folders' names. A transcribing
    // row also shows its start and whether it is a podcast job: those few are read whole by fullNote.
    static QList<NotesListEntry> build(const QList<NoteRow> &notes, const QList<LegacyFolder> &folders,
                                       const QDateTime &now,
                                       const std::function<std::optional<LegacyNote>(const QUuid &)> &fullNote = {});
    // The name of the note's folder: the first folder with its id, or none.
    static std::optional<QString> folderName(const std::optional<QUuid> &folderID, const QList<LegacyFolder> &folders);

    void setEntries(QList<NotesListEntry> entries);
    const QList<NotesListEntry> &entries() const { return m_entries; }
    const NotesListEntry &entry(int row) const { return m_entries.at(row); }
    // The row of a note, or -1.
    int rowOf(const QUuid &id) const { return m_rowOfNote.value(id, -1); }
    int noteCount() const { return m_noteCount; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<NotesListEntry> m_entries;
    QHash<QUuid, int> m_rowOfNote;
    int m_noteCount = 0;
};

// The lines of every note, kept from one change of the notes, folders or day to the next, so that a
// search keystroke or a folder choice only picks the shown notes' lines and regroups them under their
// day headings, with no date or text work per note.
class NotesListLines
{
public:
    // Forgets the lines: the notes or folders changed.
    void invalidate();
    // The lines of shown (a sub-list of all, in its order), as NotesListContent::build makes them.
    QList<NotesListEntry> lines(const QList<NoteRow> &shown, const QList<NoteRow> &all, const QList<LegacyFolder> &folders,
                                const QDateTime &now, const std::function<std::optional<LegacyNote>(const QUuid &)> &fullNote);

private:
    void index();

    bool m_valid = false;
    QDate m_today;
    QList<NotesListEntry> m_all;
    // For each note: its line in m_all and the line of its day's heading; made at the first pick.
    QHash<QUuid, std::pair<qsizetype, qsizetype>> m_at;
};

} // namespace ombrin
