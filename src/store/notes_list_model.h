#pragma once

#include "store/note.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace ombrin {

// What a notes list shows of one note, without its long texts.
struct NoteRow
{
    QUuid id;
    QString title; // as stored; may be empty (see displayTitle)
    QDateTime createdAt;
    QDateTime updatedAt;
    double duration = 0;
    QString transcriptionStatus; // "processing", "success" or "failed"
    std::optional<QUuid> folderID;
    QString preview; // the first previewLength characters of the transcript

    static constexpr int previewLength = Note::previewLength;
    // The title, or the creation time when the title is empty.
    QString displayTitle() const;
};

// Every note as a light row, newest first by creation time: the list screens' model. The notes view
// model owns it and is its only writer; each of its writes touches the rows it changed (insert,
// remove, dataChanged) and reloads all rows only on a full load. Transcripts, segments, summaries
// and chat are not kept here: ask the view model for a note by id.
//
// Roles: Qt::DisplayRole and DisplayTitleRole give the display title; the others one field each
// (dates as QDateTime, folder as a QUuid or an invalid QVariant for none).
class NotesListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        DisplayTitleRole,
        CreatedAtRole,
        UpdatedAtRole,
        DurationRole,
        StatusRole,
        FolderIDRole,
        PreviewRole,
    };

    explicit NotesListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<NoteRow> &rows() const { return m_rows; }
    const NoteRow &row(int index) const { return m_rows[index]; }
    // The row of a note, or -1.
    int indexOf(const QUuid &id) const;

    // Writers, for the notes view model.
    void reset(QList<NoteRow> rows);
    // Placed by creation time; a row with the same id is replaced.
    void insertNote(const NoteRow &row);
    void removeNote(const QUuid &id);
    // Moves the row when its creation time moved; false when no row has its id.
    bool replaceNote(const NoteRow &row);

private:
    int insertionIndex(const QDateTime &createdAt) const;

    QList<NoteRow> m_rows;
};

} // namespace ombrin

// Rows are moved as bytes when the list grows: every member is relocatable.
Q_DECLARE_TYPEINFO(ombrin::NoteRow, Q_RELOCATABLE_TYPE);
