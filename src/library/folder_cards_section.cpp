#include "library/folder_cards_section.h"

#include "library/folder_style.h"
#include "store/notes_view_model.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace ombrin {

namespace {

constexpr qreal margin = 16;
constexpr qreal spacing = 20;
constexpr qreal dot = 6;
constexpr qreal dotGap = 5;
constexpr qreal plusWidth = 22;

QFont cardFont(bool selected)
{
    return AppFonts::system(TextStyle::Subheadline, selected ? FontWeight::Semibold : FontWeight::Regular);
}

} // namespace

FolderCardsSection::FolderCardsSection(NotesViewModel &notes, QWidget *parent) : QWidget(parent), m_notes(notes)
{
    setObjectName(QStringLiteral("folderCards"));
    // As tall as the selected card's text and its margins, measured when first laid out: a list
    // without folders never shows the strip and never loads that font.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&m_notes, &NotesViewModel::foldersChanged, this, qOverload<>(&QWidget::update));
    connect(&m_notes, &NotesViewModel::selectedFolderIDChanged, this, qOverload<>(&QWidget::update));
}

int FolderCardsSection::stripHeight() const
{
    if (m_height == 0)
        m_height = QFontMetrics(cardFont(true)).height() + 16;
    return m_height;
}

QSize FolderCardsSection::sizeHint() const { return QSize(400, stripHeight()); }

QSize FolderCardsSection::minimumSizeHint() const { return QSize(0, stripHeight()); }

QList<FolderCardsSection::Card> FolderCardsSection::cards() const
{
    QList<Card> result;
    qreal x = margin - m_scroll;
    const std::optional<QUuid> selected = m_notes.selectedFolderID();
    auto add = [&](const std::optional<LegacyFolder> &folder, const QString &name) {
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

QRectF FolderCardsSection::newFolderRect() const
{
    const QList<Card> all = cards();
    const qreal x = all.isEmpty() ? margin : all.last().rect.right() + spacing;
    return QRectF(x, 0, plusWidth, height());
}

qreal FolderCardsSection::contentWidth() const { return newFolderRect().right() + m_scroll + margin; }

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
        p.setFont(cardFont(card.selected));
        p.setPen(card.selected ? accent : SystemColors::secondaryLabel());
        p.drawText(QRectF(x, 0, card.rect.right() - x + 1, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   card.folder ? card.folder->name : localized("All"));
        if (card.selected)
            p.fillRect(QRectF(card.rect.left(), height() - 2, card.rect.width(), 2), accent);
    }
    SymbolImage::paint(p, newFolderRect(), QStringLiteral("plus"), AppFonts::metrics(TextStyle::Subheadline).points,
                       FontWeight::Bold, SystemColors::secondaryLabel());
}

void FolderCardsSection::clickAt(const QPointF &point)
{
    if (newFolderRect().contains(point)) {
        Q_EMIT newFolderRequested();
        return;
    }
    for (const Card &card : cards()) {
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

void FolderCardsSection::contextMenuEvent(QContextMenuEvent *event)
{
    for (const Card &card : cards()) {
        if (!card.folder || !card.rect.contains(event->pos()))
            continue;
        const LegacyFolder folder = *card.folder;
        auto *menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(localized("Edit Folder"), this, [this, folder] { Q_EMIT editFolderRequested(folder); });
        menu->addAction(localized("Delete Folder"), this, [this, folder] { Q_EMIT deleteFolderRequested(folder); });
        menu->popup(event->globalPos());
        return;
    }
}

void FolderCardsSection::wheelEvent(QWheelEvent *event)
{
    const qreal delta = event->angleDelta().x() != 0 ? event->angleDelta().x() : event->angleDelta().y();
    const qreal limit = std::max<qreal>(0, contentWidth() - width());
    m_scroll = std::clamp(m_scroll - delta / 2, qreal(0), limit);
    update();
}

} // namespace ombrin
