/*
 * Edits a working copy of a folder's name, symbol and colour. The preview, symbol cells and
 * swatches hold no selection of their own: they read the editor's values while painting, so each
 * setter stores its value and calls refresh() to repaint them and to enable or disable Save.
 * Nothing reaches the view model before save(), which creates or updates the folder and then emits
 * dismissRequested(); Cancel emits that signal alone.
 */
#include "library/folder_editor_view.h"

#include "library/folder_style.h"
#include "library/sheet_host.h"
#include "share/sheet_bar.h"
#include "platform/text_trim.h"
#include "platform/clock.h"
#include "store/notes_view_model.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// Shared by the painting and by shownPreviewText(), so the name is shortened for the font it is
// drawn in.
QFont previewNameFont() { return AppFonts::system(TextStyle::Subheadline, FontWeight::Bold); }

class Preview : public QWidget
{
public:
    explicit Preview(FolderEditorView *editor) : QWidget(editor), m_editor(editor)
    {
        setObjectName(QStringLiteral("preview"));
        // From the top: 8 pixels of air, the 80 pixel tile, 8 of gap and 24 for the name, 120 in
        // all. paintEvent() places its parts by the same numbers.
        setFixedHeight(8 + 80 + 8 + 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = folderColor(m_editor->selectedColor());
        // Centred across the width: in a preview 420 wide the tile starts at 170.
        const QRectF tile((width() - 80) / 2.0, 8, 80, 80);
        QPainterPath path;
        path.addRoundedRect(tile, 20, 20);
        p.fillPath(path, SystemColors::withOpacity(colour, 0.12));
        // A stored icon may be a name that cannot be drawn, so it goes through drawnSymbol() here;
        // the editor keeps the stored name itself.
        SymbolImage::paint(p, tile, FolderStyle::drawnSymbol(m_editor->selectedIcon()), 44, FontWeight::Regular, colour);
        p.setFont(previewNameFont());
        p.setPen(m_editor->name().isEmpty() ? SystemColors::secondaryLabel() : SystemColors::label());
        p.drawText(QRectF(0, tile.bottom() + 8, width(), 24), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                   m_editor->shownPreviewText());
    }

private:
    FolderEditorView *m_editor;
};

// One choice of the symbol grid. It compares its own symbol with the editor's at each paint, so a
// folder whose stored icon is not among the choices marks no cell, and saving keeps that icon
// unless another is picked.
class SymbolCell : public QAbstractButton
{
public:
    SymbolCell(FolderEditorView *editor, QString symbol) : QAbstractButton(editor), m_editor(editor), m_symbol(std::move(symbol))
    {
        // Reads the member, because the parameter has been moved from by now.
        setObjectName(m_symbol);
        setFixedHeight(50);
        // A small minimum lets the six columns share whatever width the sheet has.
        setMinimumWidth(10);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool selected = m_editor->selectedIcon() == m_symbol;
        const QColor colour = folderColor(m_editor->selectedColor());
        QPainterPath path;
        // Inset by half of the 2.5 pixel border, which is drawn centred on the path and would
        // otherwise be cut off at the widget's edge.
        path.addRoundedRect(QRectF(rect()).adjusted(1.25, 1.25, -1.25, -1.25), 10, 10);
        p.fillPath(path, selected ? SystemColors::withOpacity(colour, 0.2) : SystemColors::withOpacity(SystemColors::gray(), 0.06));
        if (selected) {
            p.setPen(QPen(colour, 2.5));
            p.drawPath(path);
        }
        SymbolImage::paint(p, rect(), m_symbol, 22, FontWeight::Regular, selected ? colour : SystemColors::secondaryLabel());
    }

private:
    FolderEditorView *m_editor;
    QString m_symbol;
};

class Swatch : public QAbstractButton
{
public:
    Swatch(FolderEditorView *editor, QString colour) : QAbstractButton(editor), m_editor(editor), m_colour(std::move(colour))
    {
        setObjectName(m_colour);
        setFixedSize(36, 36);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(folderColor(m_colour));
        p.drawEllipse(rect());
        if (m_editor->selectedColor() == m_colour) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::white, 3));
            // The line is 3 wide and centred on this circle, so it covers 3 to 6 pixels from the
            // edge and leaves a rim of the swatch's colour outside it.
            p.drawEllipse(QRectF(4.5, 4.5, 27, 27));
            SymbolImage::paint(p, rect(), QStringLiteral("checkmark"), 11, FontWeight::Bold, Qt::white);
        }
    }

private:
    FolderEditorView *m_editor;
    QString m_colour;
};

// The text is a translation key. Callers wrap the literal in QT_TRID_NOOP, which marks it for
// extraction and passes it on unchanged.
QLabel *groupLabel(const char *text, QWidget *parent)
{
    auto *label = new QLabel(localized(text), parent);
    label->setFont(AppFonts::system(TextStyle::Caption2, FontWeight::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, SystemColors::secondaryLabel());
    label->setPalette(palette);
    return label;
}

} // namespace

// Without a folder to edit, the fields keep the default symbol and colour and an empty name. The
// widgets are built from top to bottom, and refresh() comes last because it touches Save, the
// preview, the cells and the swatches.
FolderEditorView::FolderEditorView(NotesViewModel &notes, std::optional<LegacyFolder> editingFolder, QWidget *parent)
    : QWidget(parent), m_notes(notes), m_editingFolder(std::move(editingFolder)),
      m_selectedIcon(FolderStyle::defaultSymbol()), m_selectedColor(FolderStyle::defaultColor())
{
    setObjectName(QStringLiteral("folderEditor"));
    // Reads the member, since the parameter was moved into it above.
    if (m_editingFolder) {
        m_name = m_editingFolder->name;
        m_selectedIcon = m_editingFolder->icon;
        m_selectedColor = m_editingFolder->color;
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 20);
    column->setSpacing(24);

    m_save = new QPushButton(localized("Save"), this);
    m_save->setObjectName(QStringLiteral("save"));
    m_save->setFlat(true);
    QFont bold = m_save->font();
    bold.setBold(true);
    m_save->setFont(bold);
    QPushButton *cancel = nullptr;
    // The bar takes the finished Save button and hands back its Cancel button through the pointer,
    // so the connection to cancel has to come after this call.
    QHBoxLayout *bar = sheetNavigationBar(this, title(), &cancel, m_save);
    column->addLayout(bar);
    connect(cancel, &QPushButton::clicked, this, &FolderEditorView::dismissRequested);
    connect(m_save, &QPushButton::clicked, this, &FolderEditorView::save);

    m_preview = new Preview(this);
    column->addWidget(m_preview);

    auto *nameGroup = new QVBoxLayout;
    nameGroup->setSpacing(6);
    nameGroup->addWidget(groupLabel(QT_TRID_NOOP("NAME"), this));
    m_field = new QLineEdit(m_name, this);
    m_field->setObjectName(QStringLiteral("name"));
    m_field->setPlaceholderText(localized("e.g. Work Meetings"));
    m_field->setFrame(false);
    m_field->setTextMargins(12, 12, 12, 12);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: rgba(128,128,128,20); border-radius: 10px; }"));
    nameGroup->addWidget(m_field);
    column->addLayout(nameGroup);
    // textEdited reports only the user's typing, not setText(), so setName() can write to the
    // field without being called again.
    connect(m_field, &QLineEdit::textEdited, this, &FolderEditorView::setName);
    // Typing starts the name at once (the sheet gives the keyboard to its content's proxy), and
    // Return saves as the Save button does.
    setFocusProxy(m_field);
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        // save() asks to close even when the name is blank; this check keeps the sheet open when
        // Return is pressed too early.
        if (canSave())
            save();
    });

    auto *iconGroup = new QVBoxLayout;
    iconGroup->setSpacing(10);
    iconGroup->addWidget(groupLabel(QT_TRID_NOOP("ICON"), this));
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    // Six to a row: symbol 7 lands in row 1, column 1, counted from zero.
    for (int i = 0; i < FolderStyle::symbols().size(); ++i) {
        auto *cell = new SymbolCell(this, FolderStyle::symbols().at(i));
        // Copied into the handler, which runs long after this loop has ended.
        const QString symbol = FolderStyle::symbols().at(i);
        connect(cell, &QAbstractButton::clicked, this, [this, symbol] { setSelectedIcon(symbol); });
        m_symbolCells << cell;
        grid->addWidget(cell, i / 6, i % 6);
    }
    iconGroup->addLayout(grid);
    column->addLayout(iconGroup);

    auto *colourGroup = new QVBoxLayout;
    colourGroup->setSpacing(10);
    colourGroup->addWidget(groupLabel(QT_TRID_NOOP("COLOR"), this));
    auto *swatches = new QHBoxLayout;
    swatches->setSpacing(14);
    for (const QString &colour : FolderStyle::colorNames()) {
        auto *swatch = new Swatch(this, colour);
        connect(swatch, &QAbstractButton::clicked, this, [this, colour] { setSelectedColor(colour); });
        m_swatches << swatch;
        swatches->addWidget(swatch);
    }
    // Takes up the spare width, so the swatches stay together at the left.
    swatches->addStretch(1);
    colourGroup->addLayout(swatches);
    column->addLayout(colourGroup);
    column->addStretch(1);
    refresh();
}

// The editor is created without a parent and handed to SheetHost, with its size hint of 460 by 560
// as the sheet's size.
PresentedOverlay *FolderEditorView::present(QWidget *host, NotesViewModel &notes, std::optional<LegacyFolder> editingFolder)
{
    auto *editor = new FolderEditorView(notes, std::move(editingFolder));
    return SheetHost::present(host, editor, editor->sizeHint());
}

QString FolderEditorView::title() const { return m_editingFolder ? localized("Edit Folder") : localized("New Folder"); }

QString FolderEditorView::previewText() const { return m_name.isEmpty() ? localized("Folder Name") : m_name; }

QString FolderEditorView::shownPreviewText() const
{
    // Centred on one line, a long name would lose both its ends; it loses its end, and says so.
    return QFontMetrics(previewNameFont()).elidedText(previewText(), Qt::ElideRight, m_preview->width());
}

// Serves typing and calls from code alike. While the user types, the field already holds the name;
// writing it again would throw the cursor to the end and clear the undo history, hence the
// comparison.
void FolderEditorView::setName(const QString &name)
{
    m_name = name;
    if (m_field->text() != name)
        m_field->setText(name);
    refresh();
}

// Takes any name; one that is not in the grid leaves all cells unmarked.
void FolderEditorView::setSelectedIcon(const QString &icon)
{
    m_selectedIcon = icon;
    refresh();
}

void FolderEditorView::setSelectedColor(const QString &color)
{
    m_selectedColor = color;
    refresh();
}

// A name of spaces alone does not count, while " Work " does and is stored as "Work".
bool FolderEditorView::canSave() const { return !trimSpacesAndTabs(m_name).isEmpty(); }

void FolderEditorView::save()
{
    const QString trimmed = trimSpacesAndTabs(m_name);
    if (!trimmed.isEmpty()) {
        if (!m_editingFolder) {
            // The id is made here so that folderCreated() can name the folder once it has been
            // handed to the view model.
            const QUuid id = QUuid::createUuid();
            m_notes.createFolder(LegacyFolder{id, trimmed, m_selectedIcon, m_selectedColor, Clock::shared().now()});
            Q_EMIT folderCreated(id);
        } else {
            // Starts from the original, so the id and the creation time survive an edit.
            LegacyFolder changed = *m_editingFolder;
            changed.name = trimmed;
            changed.icon = m_selectedIcon;
            changed.color = m_selectedColor;
            m_notes.updateFolder(changed);
        }
    }
    // Emitted for a blank name too, where nothing was written. It comes last, after
    // folderCreated(), so nothing here touches the editor once its closing has been asked for.
    Q_EMIT dismissRequested();
}

// Repaints everything, because a new colour changes the preview, the marked symbol cell and two
// swatches at once. as_const keeps the loops from detaching the lists.
void FolderEditorView::refresh()
{
    m_save->setEnabled(canSave());
    m_preview->update();
    for (QAbstractButton *cell : std::as_const(m_symbolCells))
        cell->update();
    for (QAbstractButton *swatch : std::as_const(m_swatches))
        swatch->update();
}

void FolderEditorView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), SystemColors::background());
}

} // namespace ombrin
