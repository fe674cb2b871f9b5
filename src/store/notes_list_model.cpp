/*
 * Holds light note rows in one flat list, sorted newest first, and offers them to Qt views by
 * role. The incremental writers find a row by a linear search for its id, take the place of a new
 * or moved row from insertionIndex, and announce just the rows they touch. reset takes the rows as
 * they come, so its caller must have sorted them. Views depend on the signals, so a change to
 * m_rows belongs between its begin and end calls or right before dataChanged.
 */
#include "store/notes_list_model.h"

#include "platform/date_format.h"

namespace ombrin {

QString NoteRow::displayTitle() const
{
    return title.isEmpty() ? DateFormat::mediumDateShortTime(createdAt) : title;
}

NotesListModel::NotesListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int NotesListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and rows have no children; a count here would make
    // tree-style views look for them.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotesListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_rows.size())
        return {};
    const NoteRow &row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case DisplayTitleRole:
        return row.displayTitle();
    case IdRole:
        return row.id;
    case TitleRole:
        return row.title;
    case CreatedAtRole:
        return row.createdAt;
    case UpdatedAtRole:
        return row.updatedAt;
    case DurationRole:
        return row.duration;
    case StatusRole:
        return row.transcriptionStatus;
    case FolderIDRole:
        return row.folderID ? QVariant(*row.folderID) : QVariant();
    case PreviewRole:
        return row.preview;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotesListModel::roleNames() const
{
    return {
        {Qt::DisplayRole, "display"},
        {IdRole, "id"},
        {TitleRole, "title"},
        {DisplayTitleRole, "displayTitle"},
        {CreatedAtRole, "createdAt"},
        {UpdatedAtRole, "updatedAt"},
        {DurationRole, "duration"},
        {StatusRole, "transcriptionStatus"},
        {FolderIDRole, "folderID"},
        {PreviewRole, "preview"},
    };
}

int NotesListModel::indexOf(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return int(i);
    return -1;
}

// Newest first; a row goes after the rows with the same creation time.
int NotesListModel::insertionIndex(const QDateTime &createdAt) const
{
    // Needs m_rows sorted newest first and finds the first row older than createdAt. With rows at
    // 12:00, 10:00, 10:00 and 9:00, a 10:00 note gets index 3, and an 8:00 note gets 4, the end.
    const auto it = std::upper_bound(m_rows.cbegin(), m_rows.cend(), createdAt,
                                     [](const QDateTime &t, const NoteRow &row) { return t > row.createdAt; });
    return int(it - m_rows.cbegin());
}

void NotesListModel::reset(QList<NoteRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void NotesListModel::insertNote(const NoteRow &row)
{
    // A known id is replaced in place or moved, so inserting it again does not make a second row.
    if (replaceNote(row))
        return;
    const int at = insertionIndex(row.createdAt);
    beginInsertRows(QModelIndex(), at, at);
    m_rows.insert(at, row);
    endInsertRows();
}

void NotesListModel::removeNote(const QUuid &id)
{
    const int at = indexOf(id);
    if (at < 0)
        return;
    beginRemoveRows(QModelIndex(), at, at);
    m_rows.removeAt(at);
    endRemoveRows();
}

bool NotesListModel::replaceNote(const NoteRow &row)
{
    const int at = indexOf(row.id);
    if (at < 0)
        return false;
    // createdAt is the sort key, so a new value can mean a new place. The target index is worked
    // out after the removal, because it must count the rows without this one.
    if (m_rows[at].createdAt != row.createdAt) {
        beginRemoveRows(QModelIndex(), at, at);
        m_rows.removeAt(at);
        endRemoveRows();
        const int to = insertionIndex(row.createdAt);
        beginInsertRows(QModelIndex(), to, to);
        m_rows.insert(to, row);
        endInsertRows();
        return true;
    }
    m_rows[at] = row;
    Q_EMIT dataChanged(index(at), index(at));
    return true;
}

} // namespace ombrin
