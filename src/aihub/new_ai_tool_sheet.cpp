/*
 * Builds the form for a custom AI tool and turns what was typed into a CustomTool. The constructor
 * lays out a bar, a scrolled page of sections and a Save bar, then fills the fields when a tool is
 * being edited. The text lives in the input widgets, while the chosen style lives in
 * m_selectedStyle and the chips mirror it. Changes to the name or instructions run
 * updateSaveButton, which asks canSave, and save checks the same rule again before it calls the
 * callback and emits dismissRequested. Accent colours baked into icons and style sheets are
 * rebuilt in applyAccent.
 */
#include "aihub/new_ai_tool_sheet.h"

#include "chat/answer_length_row.h"
#include "platform/text_trim.h"
#include "ui/app_accent.h"
#include "ui/slim_scroll_bar.h"
#include "ui/app_fonts.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/screen.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/wrap_layout.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace ombrin {

namespace {

QColor fieldFill() { return SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.08); }

// A field's rounded backing (corner radius 10) with the field inset inside it.
class FieldBacking : public QWidget
{
public:
    // The layout reparents the field to this backing, so the parent it was created with no longer
    // matters. The padding is the gap on all four sides: 12 for the single-line fields and 8 for
    // the instructions.
    FieldBacking(QWidget *field, int padding, QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(padding, padding, padding, padding);
        layout->addWidget(field);
    }

protected:
    // The fill is fetched on each paint and not stored, so a repaint picks up the current system
    // colour.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fieldFill());
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

// One writing style: its symbol, label and description on a 150 × 108 card, filled with the
// accent when chosen.
class StyleChip : public QAbstractButton
{
public:
    // The object name carries the style's id, and tapStyle compares it with the selection to
    // decide which chip is checked. Changing the name elsewhere would break that match.
    StyleChip(const WritingStyle &style, QWidget *parent) : QAbstractButton(parent), m_style(style)
    {
        setCheckable(true);
        setFixedSize(150, 108);
        setCursor(Qt::PointingHandCursor);
        setObjectName(style.id);
        setAccessibleName(localized(style.label));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = AppAccent::of(this);
        const bool selected = isChecked();
        // The 0.5 wide pen is centred on its path, so insetting the card by half of it, 0.25,
        // keeps the whole outline inside the widget instead of losing its outer half.
        const QRectF card = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        painter.setBrush(selected ? accent : SystemColors::background());
        painter.setPen(selected ? QPen(Qt::NoPen) : QPen(SystemColors::separator(), 0.5));
        painter.drawRoundedRect(card, 12, 12);
        // A margin of 12 on each side leaves 126 × 84 of the 150 × 108 card. The icon, label and
        // description are stacked in it by advancing y.
        const QRectF inner = QRectF(rect()).adjusted(12, 12, -12, -12);
        qreal y = inner.top();
        SymbolImage::paint(painter, QRectF(inner.left(), y, 22, 22), m_style.icon, 20, FontWeight::Regular,
                           selected ? QColor(Qt::white) : accent);
        // The icon takes 22 and the gap 6, so the label starts at 12 + 22 + 6 = 40 from the top of
        // the card.
        y += 22 + 6;
        const QFont labelFont = AppFonts::system(TextStyle::Subheadline, FontWeight::Medium);
        painter.setFont(labelFont);
        painter.setPen(selected ? QColor(Qt::white) : SystemColors::label());
        const qreal labelHeight = QFontMetricsF(labelFont).height();
        // The label has one line only, so a long translation ends in an ellipsis at the 126
        // available, while the description below may wrap.
        painter.drawText(QRectF(inner.left(), y, inner.width(), labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(labelFont).elidedText(localized(m_style.label), Qt::ElideRight, inner.width()));
        y += labelHeight + 6;
        const QFont descFont = AppFonts::system(12);
        painter.setFont(descFont);
        painter.setPen(selected ? QColor(255, 255, 255, 217) : SystemColors::secondaryLabel());
        // The rectangle is two line spacings high, which limits the description to two lines:
        // drawText clips what goes beyond unless told otherwise. The accessible name holds just
        // the label.
        painter.drawText(QRectF(inner.left(), y, inner.width(), QFontMetricsF(descFont).lineSpacing() * 2),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, localized(m_style.desc));
    }

private:
    WritingStyle m_style;
};

// The text is the source string of a translation and is looked up here, so callers pass the
// literal marked with QT_TRID_NOOP and not an already localized string.
QLabel *sectionHeader(const char *text, QWidget *parent)
{
    return plainLabel(localized(text), AppFonts::system(12, FontWeight::Bold), SystemColors::secondaryLabel(), parent);
}

// The frame is off and the background transparent so that the rounded fill of the surrounding
// FieldBacking shows through.
QLineEdit *plainField(const char *placeholder, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setFrame(false);
    field->setPlaceholderText(localized(placeholder));
    field->setFont(AppFonts::system(TextStyle::Body));
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    return field;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// and the indexes used by the menu and applyTemplate stay valid.
const QList<NewAIToolSheet::Template> &NewAIToolSheet::templates()
{
    static const QList<Template> table = {
        {"Email draft", "Draft a professional email based on the transcript."},
        {"Action items", "Extract all action items and tasks as a checklist."},
        {"Key takeaways", "List the 5 most important takeaways as bullet points."},
    };
    return table;
}

// An empty editing value means a new tool. Both arguments are moved into members before the body
// runs, which title() relies on when the heading is made. An empty onSave is allowed, and save
// then just asks to close.
NewAIToolSheet::NewAIToolSheet(std::optional<CustomTool> editing, OnSave onSave, QWidget *parent)
    : Screen(parent), m_editing(std::move(editing)), m_onSave(std::move(onSave))
{
    setObjectName(QStringLiteral("newAIToolSheet"));
    // Set before the chips are created, because each one takes its first checked state from it.
    m_selectedStyle = m_editing ? m_editing->style : std::nullopt;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Navigation bar: the close mark at the leading end, the inline title in the middle.
    auto *bar = new QWidget(this);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(12, 10, 12, 6);
    auto *close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("xmark"), 17, FontWeight::Semibold, SystemColors::label())));
    close->setIconSize(QSize(17, 17));
    close->setAccessibleName(localized("Close"));
    PresentedOverlay::setCloseButton(close);
    close->setFixedWidth(44);
    connect(close, &QToolButton::clicked, this, &NewAIToolSheet::dismissRequested);
    barRow->addWidget(close);
    QLabel *heading = plainLabel(title(), AppFonts::system(TextStyle::Headline), SystemColors::label(), bar);
    heading->setAlignment(Qt::AlignCenter);
    barRow->addWidget(heading, 1);
    // This blank space equals the close button's fixed width, so the heading, which takes the rest
    // of the row, is centred in the bar and not pushed towards the trailing end.
    barRow->addSpacing(44);
    column->addWidget(bar);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the width of the scroll area, which lets the chips rewrap when the sheet is
    // resized.
    scroll->setWidgetResizable(true);
    useSlimScrollBar(scroll);
    scroll->viewport()->setAutoFillBackground(false);
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *sections = new QVBoxLayout(page);
    sections->setContentsMargins(16, 16, 16, 16);
    sections->setSpacing(20);
    // Puts a header 8 above its body, with the sections themselves 20 apart. It captures the local
    // variables by reference, so it may be used only within this constructor.
    const auto section = [&](QWidget *header, QWidget *body) {
        auto *box = new QVBoxLayout;
        box->setSpacing(8);
        box->addWidget(header);
        box->addWidget(body);
        sections->addLayout(box);
    };

    m_name = plainField(QT_TRID_NOOP("e.g. Weekly Recap"), page);
    m_name->setObjectName(QStringLiteral("nameField"));
    section(sectionHeader(QT_TRID_NOOP("NAME"), page), new FieldBacking(m_name, 12, page));
    m_detail = plainField(QT_TRID_NOOP("What this tool does"), page);
    m_detail->setObjectName(QStringLiteral("detailField"));
    section(sectionHeader(QT_TRID_NOOP("DESCRIPTION (OPTIONAL)"), page), new FieldBacking(m_detail, 12, page));

    auto *instructionsHeader = new QWidget(page);
    auto *headerRow = new QHBoxLayout(instructionsHeader);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(sectionHeader(QT_TRID_NOOP("ADD INSTRUCTIONS"), instructionsHeader));
    headerRow->addStretch(1);
    auto *templatesButton = new QToolButton(instructionsHeader);
    templatesButton->setObjectName(QStringLiteral("templatesButton"));
    templatesButton->setAutoRaise(true);
    templatesButton->setCursor(Qt::PointingHandCursor);
    templatesButton->setPopupMode(QToolButton::InstantPopup);
    templatesButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    templatesButton->setText(localized("Templates"));
    templatesButton->setFont(AppFonts::system(12, FontWeight::Bold));
    // The member has to be set before the next call, since tintTemplatesButton works on
    // m_templatesButton and not on the local variable.
    m_templatesButton = templatesButton;
    tintTemplatesButton();
    m_templates = new QMenu(templatesButton);
    // Each entry keeps its index into templates(), so the order of the menu is the order of the
    // table.
    for (qsizetype i = 0; i < templates().size(); ++i) {
        // Template names are shown as they are.
        m_templates->addAction(QString::fromUtf8(templates()[i].name), this, [this, i] { applyTemplate(int(i)); });
    }
    // setMenu does not take ownership. The menu is deleted with the button because the button was
    // given as its parent.
    templatesButton->setMenu(m_templates);
    headerRow->addWidget(templatesButton);
    m_instructions = new QPlainTextEdit(page);
    m_instructions->setObjectName(QStringLiteral("instructionsField"));
    m_instructions->setFrameShape(QFrame::NoFrame);
    m_instructions->setMinimumHeight(140);
    m_instructions->setFont(AppFonts::system(TextStyle::Body));
    m_instructions->setPlaceholderText(localized("Tell the AI exactly what to do with the transcript…"));
    m_instructions->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_instructions->viewport()->setAutoFillBackground(false);
    section(instructionsHeader, new FieldBacking(m_instructions, 8, page));

    // The cards wrap onto as many rows as the sheet's width needs, so every style is in view.
    auto *chipRow = new QWidget(page);
    chipRow->setAutoFillBackground(false);
    auto *chips = new WrapLayout(chipRow);
    chips->setContentsMargins(0, 2, 0, 2);
    chips->setSpacing(10);
    for (const WritingStyle &style : WritingStyle::all()) {
        auto *chip = new StyleChip(style, chipRow);
        // An empty selection equals no id, so without a chosen style every chip starts unchecked.
        chip->setChecked(m_selectedStyle == style.id);
        // The id is copied into the closure, so a later click does not depend on the loop's
        // reference to the style.
        connect(chip, &QAbstractButton::clicked, this, [this, id = style.id] { tapStyle(id); });
        m_chips.append(chip);
        chips->addWidget(chip);
    }
    section(sectionHeader(QT_TRID_NOOP("WRITING STYLE (OPTIONAL)"), page), chipRow);
    // Takes up the spare height of a tall sheet, so the sections stay together at the top.
    sections->addStretch(1);
    scroll->setWidget(page);
    column->addWidget(scroll, 1);

    // The bar belongs to the outer column and not to the scrolled page, so Save stays in view
    // however far the form is scrolled.
    auto *saveBar = new FilledArea([] { return AnswerLengthRow::barMaterial(); }, this);
    auto *saveRow = new QHBoxLayout(saveBar);
    saveRow->setContentsMargins(16, 16, 16, 16);
    m_saveButton = new QPushButton(localized("Save"), saveBar);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setCursor(Qt::PointingHandCursor);
    m_saveButton->setFont(AppFonts::system(TextStyle::Headline));
    saveRow->addWidget(m_saveButton);
    column->addWidget(saveBar);
    connect(m_saveButton, &QPushButton::clicked, this, &NewAIToolSheet::save);

    // The fields are filled before textChanged is connected, so the button is styled once, by the
    // call at the end, and not again for each field. The description needs no connection because
    // canSave does not look at it.
    if (m_editing) {
        m_name->setText(m_editing->name);
        m_detail->setText(m_editing->detail);
        m_instructions->setPlainText(m_editing->instructions);
    }
    connect(m_name, &QLineEdit::textChanged, this, &NewAIToolSheet::updateSaveButton);
    connect(m_instructions, &QPlainTextEdit::textChanged, this, &NewAIToolSheet::updateSaveButton);
    updateSaveButton();
}

QString NewAIToolSheet::title() const
{
    return m_editing ? localized("Edit AI Tool") : localized("New AI Tool");
}

QString NewAIToolSheet::name() const { return m_name->text(); }
QString NewAIToolSheet::detail() const { return m_detail->text(); }
QString NewAIToolSheet::instructions() const { return m_instructions->toPlainText(); }
// The setters write to the widgets, so a changed name or new instructions reach updateSaveButton
// through textChanged just as typing does.
void NewAIToolSheet::setName(const QString &name) { m_name->setText(name); }
void NewAIToolSheet::setDetail(const QString &detail) { m_detail->setText(detail); }
void NewAIToolSheet::setInstructions(const QString &instructions) { m_instructions->setPlainText(instructions); }

// An index outside the table is ignored and leaves the instructions as they are. Otherwise
// setPlainText drops what was typed, along with its undo history, and its textChanged signal
// refreshes the Save button.
void NewAIToolSheet::applyTemplate(int index)
{
    if (index < 0 || index >= templates().size())
        return;
    m_instructions->setPlainText(QString::fromUtf8(templates()[index].instructions));
}

// At most one style is chosen. With none selected, a tap on A selects A, a tap on B moves the
// choice to B, and a second tap on B clears it.
void NewAIToolSheet::tapStyle(const QString &styleID)
{
    if (m_selectedStyle == styleID)
        m_selectedStyle.reset();
    else
        m_selectedStyle = styleID;
    // A checkable button has already toggled itself by the time clicked arrives, so all chips are
    // set again from m_selectedStyle. setChecked does not emit clicked, so this cannot call
    // tapStyle again. The cast holds because only StyleChip objects are put in m_chips.
    for (QWidget *chip : std::as_const(m_chips))
        static_cast<QAbstractButton *>(chip)->setChecked(m_selectedStyle == chip->objectName());
}

bool NewAIToolSheet::canSave() const
{
    return !trimSpacesAndTabs(name()).isEmpty() && !trimSpacesAndTabs(instructions()).isEmpty();
}

void NewAIToolSheet::save()
{
    // The disabled button blocks clicks, but save is public and can be called directly, so the
    // rule is checked here too.
    if (!canSave())
        return;
    CustomTool tool;
    // Keeping the id lets the receiver recognise the edited tool as the same one, where a new id
    // would make it a different tool.
    tool.id = m_editing ? m_editing->id : QUuid::createUuid();
    tool.name = trimSpacesAndTabs(name());
    tool.detail = trimSpacesAndTabs(detail());
    tool.instructions = trimSpacesAndTabs(instructions());
    tool.style = m_selectedStyle;
    // The tool is handed over before the request to close, so the receiver has it by the time the
    // sheet is dismissed. Calling an empty std::function would throw, hence the check.
    if (m_onSave)
        m_onSave(tool);
    Q_EMIT dismissRequested();
}

// Sets the enabled state and the fill together, so they cannot disagree. HexArgb keeps the alpha
// of the faded disabled colour, which the plain hex form would drop.
void NewAIToolSheet::updateSaveButton()
{
    const bool enabled = canSave();
    m_saveButton->setEnabled(enabled);
    const QColor fill = enabled ? AppAccent::of(this) : SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.4);
    m_saveButton->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; border-radius: 12px; "
                                               "padding: 14px; background: %1; }")
                                    .arg(fill.name(QColor::HexArgb)));
}

// The accent is drawn into the icon's pixmap, so a new accent needs a new pixmap and not just a
// repaint.
void NewAIToolSheet::tintTemplatesButton()
{
    const QColor accent = AppAccent::of(this);
    m_templatesButton->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("text.badge.plus"), 14, FontWeight::Bold, accent)));
    Screen::setTextColor(m_templatesButton, accent);
}

void NewAIToolSheet::applyAccent()
{
    // The presenter sets its accent after the sheet is built.
    if (m_templatesButton)
        tintTemplatesButton();
    updateSaveButton();
    // The style chips look up the accent while painting, so a repaint is enough for them, unlike
    // the icon and the Save button.
    update();
}

} // namespace ombrin
