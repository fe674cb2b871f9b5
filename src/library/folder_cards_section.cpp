/*
 * Lays out, paints and drives the row of folder cards inside a single widget. cards() works out
 * the geometry afresh from the view model's folders and selection, and painting, clicks, keys and
 * the size hint all read that one result, so what is drawn and what is hit agree. A choice goes
 * out through setSelectedFolderID(); the view model's signals come back into refresh(), which
 * moves the "plus" and repaints. Creating, editing and deleting a folder are only asked for, by
 * signal.
 */
#include "library/folder_cards_section.h"

#include "library/folder_style.h"
#include "store/notes_view_model.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/tab_strip_scroll.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ombrin {

namespace {

// Widget pixels: margin stands at both ends of the strip, spacing between two cards and before the
// "plus". dot and dotGap together put 11 pixels in front of a folder's name; "All" has no dot.
constexpr qreal margin = 16;
constexpr qreal spacing = 20;
constexpr qreal dot = 6;
constexpr qreal dotGap = 5;
constexpr qreal plusWidth = 22;

// Semibold text is wider than regular, so cards() and paintEvent() must both take the font from
// here, or a name would not fit the rectangle measured for it.
QFont cardFont(bool selected)
{
    return AppFonts::system(TextStyle::Subheadline, selected ? FontWeight::Semibold : FontWeight::Regular);
}

// The "plus" of the strip: a plain button, so it is a stop of its own for Tab and screen readers.
class NewFolderButton : public QAbstractButton
{
public:
    explicit NewFolderButton(QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("newFolderButton"));
        // The button shows a symbol and has no text, so a screen reader needs this name.
        setAccessibleName(localized("New folder"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // QAbstractButton draws nothing by itself, the focus ring included. It is inset so that
        // its 1.5 pixel line stays inside the widget.
        if (hasFocus()) {
            p.setPen(QPen(AppAccent::of(this), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 3, -1, -3), 5, 5);
        }
        SymbolImage::paint(p, QRectF(rect()), QStringLiteral("plus"), AppFonts::metrics(TextStyle::Subheadline).points,
                           FontWeight::Bold, SystemColors::secondaryLabel());
    }
};

} // namespace

FolderCardsSection::FolderCardsSection(NotesViewModel &notes, QWidget *parent) : QWidget(parent), m_notes(notes)
{
    setObjectName(QStringLiteral("folderCards"));
    // As tall as the selected card's text and its margins, measured when first laid out: a list
    // without folders never shows the strip and never loads that font.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(localized("Folders"));
    m_newFolder = new NewFolderButton(this);
    // m_newFolder is held as a plain QWidget, which keeps the button class out of the header. The
    // cast holds because the line above has just created a NewFolderButton.
    connect(static_cast<QAbstractButton *>(m_newFolder), &QAbstractButton::clicked, this,
            &FolderCardsSection::newFolderRequested);
    // Both signals can change widths: a folder change adds, removes or renames cards, a selection
    // change moves the semibold weight from one name to another.
    connect(&m_notes, &NotesViewModel::foldersChanged, this, &FolderCardsSection::refresh);
    connect(&m_notes, &NotesViewModel::selectedFolderIDChanged, this, &FolderCardsSection::refresh);
}

void FolderCardsSection::refresh()
{
    // A name's width changes with its weight: the button follows the last card, and the strip's
    // scroll learns the new width.
    m_newFolder->setGeometry(newFolderRect().toAlignedRect());
    // The size hint follows the cards, so the surrounding layout has to be told to ask for it
    // again; a repaint alone would leave the old width.
    updateGeometry();
    update();
}

// The rectangles span the widget's full height, so the "plus" has to be placed again whenever the
// size changes.
void FolderCardsSection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void FolderCardsSection::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    scrollToSelected();
    // The ring is painted only while the strip has focus, hence a repaint on gaining it and
    // another on losing it.
    update();
}

void FolderCardsSection::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Refreshes first, so the "plus" and the size hint match the present selection before the scroll
// is asked to move.
void FolderCardsSection::scrollToSelected()
{
    refresh();
    // The strip scrolls inside the tab rows' scroll, which shows the chosen card clear of its chevrons.
    TabStripScroll *strip = nullptr;
    // Climbs to the nearest TabStripScroll among the ancestors. A strip used without one simply
    // does not scroll.
    for (QWidget *w = parentWidget(); w && !strip; w = w->parentWidget())
        strip = dynamic_cast<TabStripScroll *>(w);
    if (!strip)
        return;
    for (const Card &card : cards()) {
        if (card.selected)
            strip->revealArea(card.rect.toAlignedRect(), int(margin));
    }
}

// Works on one snapshot of the cards, so the refresh set off by choosing a folder cannot shift the
// indices used here. The snapshot holds at least "All", which keeps index 0 valid; it is also the
// starting point when the selected id matches no folder.
void FolderCardsSection::keyPressEvent(QKeyEvent *event)
{
    const QList<Card> all = cards();
    qsizetype current = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].selected)
            current = i;
    }
    qsizetype next = current;
    switch (event->key()) {
    case Qt::Key_Left: next = current - 1; break;
    case Qt::Key_Right: next = current + 1; break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = all.size() - 1; break;
    // The menu hangs from the card's lower left corner. On "All" the key is taken but opens
    // nothing.
    case Qt::Key_Menu:
        if (all[current].folder)
            openMenu(*all[current].folder, mapToGlobal(all[current].rect.bottomLeft().toPoint()));
        return;
    default:
        // Other keys go to the base class, which ignores them, so that a parent can still handle
        // them.
        QWidget::keyPressEvent(event);
        return;
    }
    // The ends do not wrap: with four cards, Right on the last gives 4 and is held at 3, Left on
    // the first gives -1 and is held at 0.
    next = std::clamp<qsizetype>(next, 0, all.size() - 1);
    if (next != current)
        m_notes.setSelectedFolderID(all[next].folder ? std::optional<QUuid>(all[next].folder->id) : std::nullopt);
    scrollToSelected();
}

// Zero means not measured yet. The field is mutable so that this const method can fill it at the
// first call; later calls return the stored value.
int FolderCardsSection::stripHeight() const
{
    if (m_height == 0)
        m_height = QFontMetrics(cardFont(true)).height() + 16;
    return m_height;
}

// As wide as every card and the "plus": a scroll around the strip shows what its place leaves out.
QSize FolderCardsSection::sizeHint() const { return QSize(contentWidth(), stripHeight()); }

// Equal to the size hint, so that a layout does not squeeze the strip narrower than its cards.
QSize FolderCardsSection::minimumSizeHint() const { return sizeHint(); }

// Walks from left to right. If "All" is 20 wide it takes 16 to 36 and the next card starts at 56;
// a folder whose name is 40 wide then takes 6 + 5 + 40 = 51, from 56 to 107.
QList<FolderCardsSection::Card> FolderCardsSection::cards() const
{
    QList<Card> result;
    qreal x = margin;
    const std::optional<QUuid> selected = m_notes.selectedFolderID();
    auto add = [&](const std::optional<LegacyFolder> &folder, const QString &name) {
        // An empty selection equals no folder's id, so it marks "All" alone.
        const bool isSelected = folder ? selected == folder->id : !selected.has_value();
        const qreal width = (folder ? dot + dotGap : 0) + QFontMetricsF(cardFont(isSelected)).horizontalAdvance(name);
        result.append({folder, QRectF(x, 0, width, height()), isSelected});
        x += width + spacing;
    };
    add(std::nullopt, localized("All"));
    for (const LegacyFolder &folder : m_notes.folders())
        add(folder, folder.name);
    return result;
}

// Follows the last card by one spacing: after a card that ends at 107 it covers 127 to 149.
QRectF FolderCardsSection::newFolderRect() const
{
    const QList<Card> all = cards();
    const qreal x = all.isEmpty() ? margin : all.last().rect.right() + spacing;
    return QRectF(x, 0, plusWidth, height());
}

// Rounded up so that a fractional text width does not cost the right margin a pixel: 149 + 16
// gives 165.
int FolderCardsSection::contentWidth() const { return int(std::ceil(newFolderRect().right() + margin)); }

void FolderCardsSection::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = AppAccent::of(this);
    for (const Card &card : cards()) {
        qreal x = card.rect.left();
        if (card.folder) {
            p.setPen(Qt::NoPen);
            p.setBrush(folderColor(card.folder->color));
            p.drawEllipse(QRectF(x, (height() - dot) / 2, dot, dot));
            x += dot + dotGap;
        }
        if (card.selected && hasFocus()) {
            // The keyboard's place: a ring around the chosen card.
            p.setPen(QPen(accent, 1.5));
            p.setBrush(Qt::NoBrush);
            // The ring reaches 6 pixels past the card on either side, less than half the spacing
            // of 20, so it stays clear of the neighbour's ring area.
            p.drawRoundedRect(card.rect.adjusted(-6, 3, 6, -3), 6, 6);
        }
        p.setFont(cardFont(card.selected));
        p.setPen(card.selected ? accent : SystemColors::secondaryLabel());
        // One pixel more than measured, as room for rounding in the text's width.
        p.drawText(QRectF(x, 0, card.rect.right() - x + 1, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   card.folder ? card.folder->name : localized("All"));
        if (card.selected)
            p.fillRect(QRectF(card.rect.left(), height() - 2, card.rect.width(), 2), accent);
    }
}

// Tests the "plus" first, then the cards in order; the first hit wins.
void FolderCardsSection::clickAt(const QPointF &point)
{
    if (newFolderRect().contains(point)) {
        Q_EMIT newFolderRequested();
        return;
    }
    for (const Card &card : cards()) {
        // Each card also answers for half the spacing on either side, so there is no dead gap
        // between cards: 16 to 36 and 56 to 107 become 6 to 46 and 46 to 117.
        if (!card.rect.adjusted(-spacing / 2, 0, spacing / 2, 0).contains(point))
            continue;
        m_notes.setSelectedFolderID(card.folder ? std::optional<QUuid>(card.folder->id) : std::nullopt);
        return;
    }
}

void FolderCardsSection::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        clickAt(event->position());
}

// Uses the card's exact rectangle, without the widening clicks get. "All" has no folder and so no
// menu.
void FolderCardsSection::contextMenuEvent(QContextMenuEvent *event)
{
    for (const Card &card : cards()) {
        if (!card.folder || !card.rect.contains(event->pos()))
            continue;
        openMenu(*card.folder, event->globalPos());
        return;
    }
}

// Builds the menu without showing it. The entries capture the folder by value, so they still carry
// it if the folder list changes while the menu is open.
QMenu *FolderCardsSection::folderMenu(const LegacyFolder &folder)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Drawn like the notes' own menus: a symbol per entry, the destructive one in red.
    menu->addAction(SymbolImage::pixmap(QStringLiteral("pencil"), 14, FontWeight::Regular, SystemColors::label()),
                    localized("Edit Folder"), this, [this, folder] { Q_EMIT editFolderRequested(folder); });
    menu->addAction(SymbolImage::pixmap(QStringLiteral("trash"), 14, FontWeight::Regular, SystemColors::red()),
                    localized("Delete Folder"), this, [this, folder] { Q_EMIT deleteFolderRequested(folder); });
    return menu;
}

void FolderCardsSection::openMenu(const LegacyFolder &folder, const QPoint &globalPos)
{
    // popup() returns at once instead of waiting for a choice; the answer arrives through the two
    // signals.
    folderMenu(folder)->popup(globalPos);
}

} // namespace ombrin
