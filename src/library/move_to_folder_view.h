#pragma once

#include <QList>
#include <QUuid>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace ombrin {

class NotesViewModel;
class OptionRow;

// Moves one note to All Notes or a folder, or opens the folder editor for a new folder. Choosing a
// row writes the note's folder (only that field) and closes the sheet; the current place, as it was
// when the sheet opened, carries a checkmark.
class MoveToFolderView : public QWidget
{
    Q_OBJECT
public:
    MoveToFolderView(NotesViewModel &notes, QUuid noteID, std::optional<QUuid> currentFolderID, QWidget *parent = nullptr);

    void moveNote(const std::optional<QUuid> &target);
    // The accent "New Folder" row that ends every list of places a note can move to.
    static OptionRow *newFolderRow(QWidget *list);
    // "All Notes", one row per folder, "New Folder".
    QList<OptionRow *> rows() const { return m_rows; }
    QSize sizeHint() const override { return QSize(440, 480); }

Q_SIGNALS:
    void dismissRequested();
    // The "New Folder" row; the sheet shows the editor over itself.
    void newFolderRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();

    NotesViewModel &m_notes;
    QUuid m_noteID;
    std::optional<QUuid> m_currentFolderID;
    QVBoxLayout *m_list = nullptr;
    QList<OptionRow *> m_rows;
};

} // namespace ombrin
