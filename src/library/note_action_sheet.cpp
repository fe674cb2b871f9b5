/*
 * Shows a note's title and details above a stack of two pages, the actions and the folder list.
 * Work on the note is left to the callbacks in m_actions; the sheet itself turns pages and keeps
 * the folder rows up to date. Move to Folder leads to the second page through setShowFolderPicker,
 * and Back returns to the first. setFolders replaces the folders and rebuilds their rows, so the
 * owner can bring in a new folder while the sheet is open.
 */
#include "library/note_action_sheet.h"

#include "library/folder_style.h"
#include "library/move_to_folder_view.h"
#include "platform/clock.h"
#include "share/date_texts.h"
#include "share/option_row.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/slim_scroll_bar.h"
#include "ui/system_colors.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ombrin {

// Moves its by-value arguments into members, so the sheet works on its own copy of the note. The
// title and subtitle are written once here and do not follow later changes to the note.
NoteActionSheet::NoteActionSheet(Note note, QList<LegacyFolder> folders, Actions actions, QWidget *parent)
    : QWidget(parent), m_note(std::move(note)), m_folders(std::move(folders)), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("noteActionSheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget(this);
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(20, 20, 20, 16);
    headerColumn->setSpacing(4);
    auto *title = new QLabel(m_note.displayTitle, header);
    title->setObjectName(QStringLiteral("title"));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(AppFonts::jakarta(19, FontWeight::Bold));
    // Room for two lines and 2 pixels to spare: a line spacing of 24 gives a limit of 50.
    title->setMaximumHeight(QFontMetrics(title->font()).lineSpacing() * 2 + 2);
    auto *subtitle = new QLabel(localized("%1 · %2").arg(DateTexts::relativeShort(m_note.createdAt, Clock::shared().now()),
                                                         m_note.formattedDuration),
                                header);
    subtitle->setObjectName(QStringLiteral("subtitle"));
    subtitle->setFont(AppFonts::system(TextStyle::Subheadline));
    QPalette secondary = subtitle->palette();
    secondary.setColor(QPalette::WindowText, SystemColors::secondaryLabel());
    subtitle->setPalette(secondary);
    headerColumn->addWidget(title);
    headerColumn->addWidget(subtitle);
    column->addWidget(header);
    column->addWidget(new SeparatorLine(this));

    m_pages = new QStackedWidget(this);
    column->addWidget(m_pages);
    column->addStretch(1);

    // Action page.
    auto *actionPage = new QWidget(m_pages);
    auto *actionColumn = new QVBoxLayout(actionPage);
    actionColumn->setContentsMargins(4, 0, 4, 0);
    actionColumn->setSpacing(0);
    // title holds the untranslated key, which is translated when the row is made and also serves
    // as the object name.
    struct Row
    {
        const char *symbol;
        const char *title;
        bool destructive;
        std::function<void()> action;
    };
    // Callbacks are tested before the call, as an empty std::function throws when called. Move to
    // Folder needs none, because it turns the page inside this sheet.
    const QList<Row> rows{
        {"pencil", QT_TRID_NOOP("Edit title"), false, [this] { if (m_actions.onRename) m_actions.onRename(); }},
        {"square.and.arrow.up", QT_TRID_NOOP("Share as"), false, [this] { if (m_actions.onShareAs) m_actions.onShareAs(); }},
        {"folder", QT_TRID_NOOP("Move to Folder"), false, [this] { setShowFolderPicker(true); }},
        {"doc.on.doc", QT_TRID_NOOP("Copy Transcript"), false, [this] { if (m_actions.onCopy) m_actions.onCopy(); }},
        {"trash", QT_TRID_NOOP("Delete"), true, [this] { if (m_actions.onDelete) m_actions.onDelete(); }},
    };
    for (const Row &row : rows) {
        // m_actionRows is still empty at the first row, so lines fall only between rows: five rows
        // get four.
        if (!m_actionRows.isEmpty())
            actionColumn->addWidget(new SeparatorLine(actionPage, 52)); // clear of the rows' symbols
        auto *button = new OptionRow(QLatin1String(row.symbol), localized(row.title), QString(), !row.destructive, actionPage);
        // Named by the key and not its translation, so the name is the same in each interface
        // language.
        button->setObjectName(QLatin1String(row.title));
        const QColor colour = row.destructive ? SystemColors::red() : SystemColors::label();
        button->setSymbolColor(colour);
        button->setTitleColor(colour);
        connect(button, &OptionRow::clicked, this, row.action);
        m_actionRows << button;
        actionColumn->addWidget(button);
    }
    actionColumn->addStretch(1);
    // Added first, so this page has index 0 and the folder page has index 1. setShowFolderPicker
    // relies on that order.
    m_pages->addWidget(actionPage);

    // Folder page.
    auto *folderPage = new QWidget(m_pages);
    auto *folderColumn = new QVBoxLayout(folderPage);
    folderColumn->setContentsMargins(0, 12, 0, 0);
    folderColumn->setSpacing(8);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(16, 0, 16, 0);
    auto *back = new QPushButton(QStringLiteral("‹ ") + localized("Back"), folderPage);
    back->setObjectName(QStringLiteral("back"));
    back->setFlat(true);
    back->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; }").arg(AppAccent::of(this).name()));
    auto *pageTitle = new QLabel(localized("Move to Folder"), folderPage);
    QFont bold = AppFonts::system(TextStyle::Subheadline, FontWeight::Bold);
    pageTitle->setFont(bold);
    bar->addWidget(back);
    bar->addStretch(1);
    bar->addWidget(pageTitle);
    bar->addStretch(1);
    // An empty space as wide as the Back button balances it and keeps the title centred: a button
    // 60 pixels wide is matched by 60 pixels on the right.
    bar->addSpacing(back->sizeHint().width());
    folderColumn->addLayout(bar);
    connect(back, &QPushButton::clicked, this, [this] { setShowFolderPicker(false); });
    auto *scroll = new QScrollArea(folderPage);
    scroll->setObjectName(QStringLiteral("folderList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    useSlimScrollBar(scroll);
    auto *list = new QWidget(scroll);
    m_folderList = new QVBoxLayout(list);
    m_folderList->setContentsMargins(4, 0, 4, 0);
    m_folderList->setSpacing(0);
    // Needs m_folderList to exist, so it comes after the layout is made. Later calls come from
    // setFolders.
    rebuildFolderRows();
    scroll->setWidget(list);
    folderColumn->addWidget(scroll, 1);
    m_pages->addWidget(folderPage);
}

// Makes only the folder rows anew; the page on show stays as it is.
void NoteActionSheet::setFolders(QList<LegacyFolder> folders)
{
    m_folders = std::move(folders);
    rebuildFolderRows();
}

// Deletes the old rows, then adds All Notes, one row per folder and New Folder. Row pointers taken
// from m_folderRows before this call are dead after it.
void NoteActionSheet::rebuildFolderRows()
{
    while (QLayoutItem *item = m_folderList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_folderRows.clear();
    QWidget *list = m_folderList->parentWidget();
    const QColor accent = AppAccent::of(this);
    auto addFolderRow = [&](const QString &symbol, const QString &name, std::optional<QUuid> target) {
        // The comparison uses m_note, which setFolders does not touch, so a new set of folders
        // does not change which place counts as current.
        const bool current = m_note.folderID == target;
        auto *button = new OptionRow(symbol, name, QString(), false, list);
        button->setSymbolColor(current ? accent : SystemColors::secondaryLabel());
        if (current)
            button->setTrailingSymbol(QStringLiteral("checkmark.circle.fill"), accent);
        // Passes the choice on and does nothing else: the move itself and closing the sheet are up
        // to the callback. nullopt stands for All Notes.
        connect(button, &OptionRow::clicked, this, [this, target] {
            if (m_actions.onMoveToFolder)
                m_actions.onMoveToFolder(target);
        });
        m_folderRows << button;
        m_folderList->addWidget(button);
    };
    addFolderRow(QStringLiteral("tray"), localized("All Notes"), std::nullopt);
    for (const LegacyFolder &folder : std::as_const(m_folders))
        addFolderRow(FolderStyle::drawnSymbol(folder.icon), folder.name, folder.id);
    // The first folder can be made here too, not only after a sideways drag uncovers Move.
    OptionRow *create = MoveToFolderView::newFolderRow(list);
    // The click goes to the owner's callback here, where MoveToFolderView opens the folder editor
    // itself.
    connect(create, &OptionRow::clicked, this, [this] {
        if (m_actions.onNewFolder)
            m_actions.onNewFolder();
    });
    m_folderRows << create;
    m_folderList->addWidget(create);
    m_folderList->addStretch(1);
}

void NoteActionSheet::setShowFolderPicker(bool show)
{
    m_showFolderPicker = show;
    // Pages are picked by index: 1 is the folder list, 0 the actions.
    m_pages->setCurrentIndex(show ? 1 : 0);
}

void NoteActionSheet::paintEvent(QPaintEvent *)
{
    // The colour is asked for at each paint, so a changed one shows at the next repaint.
    QPainter p(this);
    p.fillRect(rect(), SystemColors::background());
}

} // namespace ombrin
