#pragma once

#include "store/legacy_folder.h"

#include <QDateTime>
#include <QList>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QStackedWidget;
class QVBoxLayout;

namespace ombrin {

class OptionRow;

// The per-note action sheet: the note's title, age and length, then five actions, or the folder
// page after "Move to Folder". It only calls its actions; the presenter closes it.
class NoteActionSheet : public QWidget
{
    Q_OBJECT
public:
    struct Note
    {
        QString displayTitle;
        QDateTime createdAt;
        QString formattedDuration;
        std::optional<QUuid> folderID;
    };
    struct Actions
    {
        std::function<void()> onRename;
        std::function<void()> onShareAs;
        std::function<void()> onCopy;
        std::function<void(std::optional<QUuid>)> onMoveToFolder;
        std::function<void()> onDelete;
        // The folder page's "New Folder" row: the presenter opens the folder editor over the sheet.
        std::function<void()> onNewFolder;
    };

    NoteActionSheet(Note note, QList<LegacyFolder> folders, Actions actions, QWidget *parent = nullptr);

    bool showFolderPicker() const { return m_showFolderPicker; }
    void setShowFolderPicker(bool show);
    // A folder made while the sheet is open gets its row on the folder page.
    void setFolders(QList<LegacyFolder> folders);
    // The five action rows, then (on the folder page) "All Notes", one row per folder and "New Folder".
    QList<OptionRow *> actionRows() const { return m_actionRows; }
    QList<OptionRow *> folderRows() const { return m_folderRows; }
    QSize sizeHint() const override { return QSize(440, 500); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildFolderRows();

    Note m_note;
    QList<LegacyFolder> m_folders;
    Actions m_actions;
    bool m_showFolderPicker = false;
    QStackedWidget *m_pages = nullptr;
    QVBoxLayout *m_folderList = nullptr;
    QList<OptionRow *> m_actionRows;
    QList<OptionRow *> m_folderRows;
};

} // namespace ombrin
