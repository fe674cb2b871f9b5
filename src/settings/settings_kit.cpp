/*
 * Builds the widgets of a settings page by nesting them: a scrolling list holds sections, a
 * section holds rows in a rounded panel, and a row lays out its symbol, texts and trailing
 * control. Rows paint no background of their own, so the panel's colour shows through and a press
 * only adds a faint tint. Clicks are steered by making labels transparent to the mouse, so that
 * the row beneath them receives the press. Sections and rows are appended in display order, and
 * the Qt parent given at that moment owns them.
 */
#include "settings/settings_kit.h"

#include "ui/kit_widgets.h"
#include "ui/screen.h"
#include "ui/slim_scroll_bar.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>

#include <algorithm>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace ombrin {

namespace settingskit {

// Page and cell colours swap roles with the appearance: in light mode the cells take the plain
// background on a secondary page, in dark mode the reverse, so cells stand out in both. Each call
// asks for the current appearance, so a caller that stores the result keeps the colour of that
// moment.
QColor groupedBackground() { return SystemColors::isDark() ? SystemColors::background() : SystemColors::secondaryBackground(); }
QColor cellBackground() { return SystemColors::isDark() ? SystemColors::secondaryBackground() : SystemColors::background(); }
QColor tertiaryLabel() { return SystemColors::isDark() ? QColor(235, 235, 245, 76) : QColor(60, 60, 67, 76); }
QFont caption() { return AppFonts::system(12); }
QFont callout() { return AppFonts::system(16); }
QFont rowFont() { return AppFonts::jakarta(17, FontWeight::Medium); }
QFont headerFont() { return AppFonts::jakarta(13, FontWeight::Semibold); }

} // namespace settingskit

using namespace settingskit;

ListRow::ListRow(QWidget *parent) : QAbstractButton(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(16, 8, 16, 8);
    m_layout->setSpacing(8);
    setCursor(Qt::PointingHandCursor);
    setFont(rowFont());
}

void ListRow::setTappable(bool tappable)
{
    m_tappable = tappable;
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // This attribute also keeps the mouse from the row's children, so a control inside a row that
    // is not tappable cannot be clicked either.
    setAttribute(Qt::WA_TransparentForMouseEvents, !tappable);
}

QLabel *ListRow::rowSymbol(const QString &symbol, QWidget *parent, QColor color)
{
    // An invalid colour, the default argument, selects the standard tint. It is worked out here
    // because a default fixed in the declaration could not follow the label colour.
    if (!color.isValid())
        color = SystemColors::withOpacity(SystemColors::label(), 0.65);
    QLabel *icon = symbolLabel(symbol, 17, FontWeight::Medium, color, parent);
    icon->setFixedWidth(30);
    icon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return icon;
}

QLabel *ListRow::trailingSymbol(const QString &symbol, qreal points, QWidget *parent)
{
    return symbolLabel(symbol, points, FontWeight::Semibold, tertiaryLabel(), parent);
}

ListRow *ListRow::standard(const QString &symbol, const QString &title, const QString &value, QWidget *parent)
{
    auto *row = new ListRow(parent);
    row->rowLayout()->addWidget(rowSymbol(symbol, row));
    row->m_title = plainLabel(title, rowFont(), SystemColors::label(), row);
    row->rowLayout()->addWidget(row->m_title);
    row->rowLayout()->addStretch(1);
    // Null and empty differ here: a null value creates no label and leaves valueLabel() null,
    // while an empty but non-null string still creates one that can be filled later.
    if (!value.isNull()) {
        row->m_value = new ElidedLabel(value, callout(), SystemColors::secondaryLabel(), row, Qt::ElideRight);
        row->rowLayout()->addWidget(row->m_value);
    }
    return row;
}

void ListRow::paintEvent(QPaintEvent *)
{
    if (!m_tappable || !isDown())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), SystemColors::withOpacity(SystemColors::label(), 0.06));
}

// The button's size comes from its layout, with 58 as the floor for the height: a layout asking
// for 40 gets 58, one asking for 70 keeps 70. minimumSizeHint() applies the same floor, so a
// crowded page cannot squeeze a row below it.
QSize ListRow::sizeHint() const
{
    const QSize hint = m_layout->sizeHint();
    return {hint.width(), std::max(hint.height(), minimumHeight)};
}

QSize ListRow::minimumSizeHint() const
{
    const QSize hint = m_layout->minimumSize();
    return {hint.width(), std::max(hint.height(), minimumHeight)};
}

namespace {

// The rounded panel that holds a section's rows.
class SectionPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(path, cellBackground());
    }
};

// The hairline between two rows, inset from the leading edge.
// Where the text of a row begins, from the panel's left edge: rows with an icon start their text
// further in than plain rows, and the divider above a row starts where its text does.
int textStart(const QWidget *row, const QWidget *panel)
{
    // Minus one means that no text label has been found yet, since zero would be a valid position.
    int start = -1;
    for (const QLabel *label : row->findChildren<QLabel *>()) {
        // Labels without text, such as those holding only a pixmap, do not count as text.
        // Visibility is asked relative to the row, so the answer is right even while the page
        // itself is not shown.
        if (label->text().isEmpty() || !label->isVisibleTo(row))
            continue;
        // mapTo() needs the panel to be an ancestor of the label, which addRow() ensures by
        // reparenting the row. In a standard row the title sits after the margin, the icon and the
        // spacing: 16 + 30 + 8 = 54.
        const int x = label->mapTo(panel, label->contentsRect().topLeft()).x() + label->margin();
        start = start < 0 ? x : std::min(start, x);
    }
    // Without any text the divider falls back to 16, the left margin of a ListRow.
    return start < 0 ? 16 : start;
}

} // namespace

ListSection::ListSection(const QString &header, const QString &footer, QWidget *parent)
    : QWidget(parent), m_rows(nullptr), m_panel(new SectionPanel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!header.isEmpty()) {
        QLabel *title = plainLabel(header, headerFont(), SystemColors::secondaryLabel(), this);
        title->setObjectName(QStringLiteral("sectionHeader"));
        title->setContentsMargins(16, 0, 16, 2);
        layout->addWidget(title);
        layout->addSpacing(4);
    }
    // Made in the body because members are initialised in declaration order: m_rows comes before
    // m_panel, so the panel does not exist yet when m_rows is initialised.
    m_rows = new QVBoxLayout(m_panel);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    layout->addWidget(m_panel);
    if (!footer.isEmpty()) {
        m_footer = plainLabel(footer, caption(), SystemColors::secondaryLabel(), this);
        m_footer->setObjectName(QStringLiteral("sectionFooter"));
        m_footer->setWordWrap(true);
        m_footer->setContentsMargins(16, 6, 16, 0);
        layout->addWidget(m_footer);
    }
}

// Puts a divider before each row except the first, so three rows get two dividers. The divider
// receives a function instead of a number because the new row has not been laid out yet and its
// text has no final position. The QPointer turns null if the row is deleted first, and the inset
// is then 16.
void ListSection::addRow(QWidget *row)
{
    if (m_count++ > 0) {
        QPointer<QWidget> below(row);
        QWidget *panel = m_panel;
        m_rows->addWidget(new SeparatorLine([below, panel] { return below ? textStart(below, panel) : 16; }, m_panel));
    }
    row->setParent(m_panel);
    m_rows->addWidget(row);
}

// Only the panel and the rows in it are hidden; a header or footer stays, as both are children of
// the section itself.
void ListSection::setBare(bool bare) { m_panel->setVisible(!bare); }

GroupedList::GroupedList(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    useSlimScrollBar(this);
    auto *page = new QWidget(this);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, groupedBackground());
    page->setPalette(palette);
    // The scroll area gets the same palette as the page, so that parts of it the page does not
    // cover match in colour.
    setPalette(palette);
    m_layout = new QVBoxLayout(page);
    m_layout->setContentsMargins(20, 16, 20, 24);
    m_layout->setSpacing(28);
    // The stretch takes up spare height and keeps short pages at the top. addWidget() relies on it
    // staying the last item.
    m_layout->addStretch(1);
    setWidget(page);
}

ListSection *GroupedList::addSection(const QString &header, const QString &footer)
{
    auto *section = new ListSection(header, footer, widget());
    addWidget(section);
    return section;
}

// With two sections the layout counts three items, so the next widget goes in at index 2 and the
// stretch moves to 3. Adding straight to pageLayout() would instead place a widget below the
// stretch.
void GroupedList::addWidget(QWidget *widget)
{
    // Before the closing stretch.
    m_layout->insertWidget(m_layout->count() - 1, widget);
}

ToggleSwitch::ToggleSwitch(QWidget *parent) : QAbstractButton(parent), m_tint(QColor(52, 199, 89))
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(51, 31);
}

void ToggleSwitch::setTint(const QColor &tint)
{
    m_tint = tint;
    update();
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the smoothed edge inside the widget: 51 by 31 becomes a track of
    // 50 by 30 with a corner radius of 15. The knob is then 26 wide and starts at x 2.5 when off
    // and 22.5 when on, leaving a gap of 2 on either side.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? m_tint : SystemColors::gray4());
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 30), 0.5));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

QWidget *titleAndCaption(const QString &title, const QString &captionText, QWidget *parent, const QFont &titleFont)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QLabel *first = plainLabel(title, titleFont, SystemColors::label(), column);
    first->setObjectName(QStringLiteral("title"));
    layout->addWidget(first);
    if (!captionText.isEmpty()) {
        QLabel *second = plainLabel(captionText, caption(), SystemColors::secondaryLabel(), column);
        second->setObjectName(QStringLiteral("caption"));
        second->setWordWrap(true);
        layout->addWidget(second);
    }
    // Lets presses on the text reach the row underneath.
    column->setAttribute(Qt::WA_TransparentForMouseEvents);
    return column;
}

SwitchRow::SwitchRow(const QString &symbol, const QString &title, const QString &captionText, QWidget *parent)
    : ListRow(parent), m_switch(new ToggleSwitch(this))
{
    // Only the cursor changes. Calling setTappable(false) instead would also cut the switch off
    // from the mouse.
    setCursor(Qt::ArrowCursor);
    if (!symbol.isEmpty())
        rowLayout()->addWidget(rowSymbol(symbol, this));
    rowLayout()->addWidget(titleAndCaption(title, captionText, this, rowFont()), 1);
    rowLayout()->addWidget(m_switch);
    // The whole row flips the switch, as a labelled switch does.
    connect(this, &QAbstractButton::clicked, m_switch, &QAbstractButton::click);
}

ChoiceRow::ChoiceRow(QWidget *label, QString value, const QString &checkSymbol, FontWeight checkWeight, QWidget *parent)
    : ListRow(parent), m_value(std::move(value)), m_checkSymbol(checkSymbol), m_checkWeight(checkWeight),
      m_check(new QLabel(this))
{
    label->setParent(this);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    rowLayout()->addWidget(label, 1);
    m_check->setObjectName(QStringLiteral("checkMark"));
    // The fixed size reserves the space while no mark is shown, so the label keeps its width when
    // the choice changes.
    m_check->setFixedSize(22, 22);
    rowLayout()->addWidget(m_check);
    paintCheck();
}

void ChoiceRow::setCurrent(bool current)
{
    m_current = current;
    paintCheck();
}

void ChoiceRow::setAccent(const QColor &accent)
{
    m_accent = accent;
    paintCheck();
}

// Draws the mark only when the row is current and has a valid accent. Both setters call this, so
// they can come in either order.
void ChoiceRow::paintCheck()
{
    if (!m_current || !m_accent.isValid()) {
        m_check->clear();
        return;
    }
    m_check->setPixmap(SymbolImage::pixmap(m_checkSymbol, 20, m_checkWeight, m_accent, devicePixelRatioF()));
}

ElidedLabel::ElidedLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent, Qt::TextElideMode mode)
    : QLabel(parent), m_mode(mode)
{
    // Plain text keeps characters such as angle brackets from being read as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    Screen::setTextColor(this, color);
}

QString ElidedLabel::shownText() const { return fontMetrics().elidedText(text(), m_mode, width()); }

// A small minimum width lets the layout shrink the label below its full text, which is what brings
// the eliding into play.
QSize ElidedLabel::minimumSizeHint() const { return {20, fontMetrics().height()}; }

// Draws the shortened text in place of QLabel's own painting, using the palette's WindowText
// colour, so a new text colour has to arrive through the palette.
void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

// Visits every row, so the earlier choice loses its mark in the same pass. Rows sharing the
// current value would all be marked.
void markCurrent(const QList<ChoiceRow *> &rows, const QString &current, const QColor &accent)
{
    for (ChoiceRow *row : rows) {
        row->setAccent(accent);
        row->setCurrent(row->value() == current);
    }
}

QLabel *checkMark(const QString &symbol, qreal points, FontWeight weight, const QColor &accent, QWidget *parent)
{
    QLabel *mark = symbolLabel(symbol, points, weight, accent, parent);
    // The same object name as the mark inside ChoiceRow, so one lookup by name finds either kind.
    mark->setObjectName(QStringLiteral("checkMark"));
    return mark;
}

} // namespace ombrin
