#pragma once

#include "store/legacy_folder.h"

#include <QList>
#include <QRectF>
#include <QUuid>
#include <QWidget>
#include <optional>

namespace ombrin {

class NotesViewModel;

// The strip of folder cards above the notes: "All", one card per folder and a "New folder" button.
// A card chooses the view model's selected folder; a folder card's menu asks for its editor or its
// deletion, which the notes list presents. Painted in one widget; scrolls sideways with the wheel.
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

Q_SIGNALS:
    void newFolderRequested();
    void editFolderRequested(const ombrin::LegacyFolder &folder);
    void deleteFolderRequested(const ombrin::LegacyFolder &folder);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    qreal contentWidth() const;
    int stripHeight() const;
    NotesViewModel &m_notes;
    mutable int m_height = 0;
    qreal m_scroll = 0;
};

} // namespace ombrin
