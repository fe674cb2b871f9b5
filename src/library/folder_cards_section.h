#pragma once

#include "store/legacy_folder.h"

#include <QList>
#include <QRectF>
#include <QUuid>
#include <QWidget>
#include <optional>

class QMenu;

namespace ombrin {

class NotesViewModel;

// The strip of folder cards above the notes: "All", one card per folder and a "New folder" button.
// A card chooses the view model's selected folder; a folder card's menu asks for its editor or its
// deletion, which the notes list presents. The cards are painted in one widget as wide as all of
// them, which the list puts in a tab row's scroll (chevrons at the ends where more lies, the wheel);
// the "New folder" button is a button of its own over its place.
// From the keyboard the strip is one stop: Left and Right (Home, End) choose the neighbouring card,
// the menu key opens the chosen folder's menu; Tab goes on to the "New folder" button.
class FolderCardsSection : public QWidget
{
    Q_OBJECT
public:
    explicit FolderCardsSection(NotesViewModel &notes, QWidget *parent = nullptr);

    struct Card
    {
        std::optional<LegacyFolder> folder; // none: the "All" card
        QRectF rect;
        bool selected = false;
    };
    // Cards in order, in widget coordinates; the "New folder" button is newFolderRect().
    QList<Card> cards() const;
    QRectF newFolderRect() const;
    // A click at a point of the strip (what a mouse press does).
    void clickAt(const QPointF &point);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QWidget *newFolderButton() const { return m_newFolder; }
    // A folder card's context menu, deleted when it closes.
    QMenu *folderMenu(const LegacyFolder &folder);

Q_SIGNALS:
    void newFolderRequested();
    void editFolderRequested(const ombrin::LegacyFolder &folder);
    void deleteFolderRequested(const ombrin::LegacyFolder &folder);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void openMenu(const LegacyFolder &folder, const QPoint &globalPos);
    void refresh();
    void scrollToSelected();
    int contentWidth() const;
    int stripHeight() const;
    NotesViewModel &m_notes;
    QWidget *m_newFolder;
    mutable int m_height = 0;
};

} // namespace ombrin
