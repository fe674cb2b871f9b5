/*
 * Lists the places a note can go and writes the choice to the notes model. rebuild makes the rows
 * from m_notes when the sheet is built and again on foldersChanged, so the list follows the model
 * while the sheet is open. A click goes through moveNote, which updates the model and then asks
 * for the sheet to be closed. The model is held by reference and must outlive the sheet.
 */
#include "share/sheet_bar.h"
#include "library/move_to_folder_view.h"

#include "library/folder_editor_view.h"
#include "library/folder_style.h"
#include "share/option_row.h"
#include "store/notes_view_model.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/slim_scroll_bar.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ombrin {

MoveToFolderView::MoveToFolderView(NotesViewModel &notes, QUuid noteID, std::optional<QUuid> currentFolderID, QWidget *parent)
    : QWidget(parent), m_notes(notes), m_noteID(noteID), m_currentFolderID(currentFolderID)
{
    setObjectName(QStringLiteral("moveToFolder"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(8);
    QPushButton *cancel = nullptr;
    QHBoxLayout *bar = sheetNavigationBar(this, localized("Move to Folder"), &cancel);
    bar->setContentsMargins(12, 0, 12, 0);
    column->addLayout(bar);
    connect(cancel, &QPushButton::clicked, this, &MoveToFolderView::dismissRequested);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("folderList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    useSlimScrollBar(scroll);
    auto *list = new QWidget(scroll);
    m_list = new QVBoxLayout(list);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    rebuild();
    connect(&m_notes, &NotesViewModel::foldersChanged, this, &MoveToFolderView::rebuild);
    connect(this, &MoveToFolderView::newFolderRequested, this, [this] { FolderEditorView::present(this, m_notes, std::nullopt); });
}

// Empties the layout and fills it again. The final stretch has no widget, so widget() returns null
// for it and that delete does nothing.
void MoveToFolderView::rebuild()
{
    while (QLayoutItem *item = m_list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The old pointers now refer to deleted rows.
    m_rows.clear();
    QWidget *list = m_list->parentWidget();
    const QColor accent = AppAccent::of(this);
    auto addRow = [&](const QString &symbol, const QColor &symbolColor, const QString &name, std::optional<QUuid> target) {
        auto *row = new OptionRow(symbol, name, QString(), false, list);
        row->setSymbolColor(symbolColor);
        // Two empty optionals compare equal, so a note in no folder gets its checkmark on All
        // Notes, whose target is nullopt.
        if (m_currentFolderID == target)
            row->setTrailingSymbol(QStringLiteral("checkmark"), accent);
        // target is copied into the handler because the parameter is gone by the time of a click.
        connect(row, &OptionRow::clicked, this, [this, target] { moveNote(target); });
        m_rows << row;
        m_list->addWidget(row);
    };
    addRow(QStringLiteral("tray"), SystemColors::secondaryLabel(), localized("All Notes"), std::nullopt);
    for (const LegacyFolder &folder : m_notes.folders())
        addRow(FolderStyle::drawnSymbol(folder.icon), folderColor(folder.color), folder.name, folder.id);
    OptionRow *create = newFolderRow(list);
    connect(create, &OptionRow::clicked, this, &MoveToFolderView::newFolderRequested);
    m_rows << create;
    m_list->addWidget(create);
    // The stretch takes the spare height, so a short list stays at the top.
    m_list->addStretch(1);
}

// Static so that NoteActionSheet can show the same row. The caller connects the click, because
// each sheet answers it differently.
OptionRow *MoveToFolderView::newFolderRow(QWidget *list)
{
    auto *row = new OptionRow(QStringLiteral("plus"), localized("New Folder"), QString(), false, list);
    row->setObjectName(QStringLiteral("newFolder"));
    const QColor accent = AppAccent::of(list);
    row->setSymbolColor(accent);
    row->setTitleColor(accent);
    return row;
}

void MoveToFolderView::moveNote(const std::optional<QUuid> &target)
{
    m_notes.moveNote(m_noteID, target);
    Q_EMIT dismissRequested();
}

void MoveToFolderView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), SystemColors::background());
}

} // namespace ombrin
