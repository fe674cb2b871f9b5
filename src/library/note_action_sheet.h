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
    };

    NoteActionSheet(Note note, QList<LegacyFolder> folders, Actions actions, QWidget *parent = nullptr);

    bool showFolderPicker() const { return m_showFolderPicker; }
    void setShowFolderPicker(bool show);
    // The five action rows, then (on the folder page) "All Notes" and one row per folder.
    QList<OptionRow *> actionRows() const { return m_actionRows; }
    QList<OptionRow *> folderRows() const { return m_folderRows; }
    QSize sizeHint() const override { return QSize(440, 500); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Note m_note;
    QList<LegacyFolder> m_folders;
    Actions m_actions;
    bool m_showFolderPicker = false;
    QStackedWidget *m_pages = nullptr;
    QList<OptionRow *> m_actionRows;
    QList<OptionRow *> m_folderRows;
};

} // namespace ombrin
