/*
 * Builds the navigation column: a brand line, three action cards and two tab rows. Clicks only
 * change the shared ShellState; the rows then follow its tab signal, so a tab change made
 * elsewhere shows up here too. Accent changes arrive as an event and are pushed down to the brand,
 * cards and rows. Cards and rows are buttons that paint just their own background and leave icon
 * and text to child labels.
 */
#include "app/sidebar.h"

#include "app/shell_state.h"
#include "platform/symbols.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/opaque_paint.h"
#include "ui/screen.h"
#include "ui/shrink_label.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// Lucide has no filled or multi-part variants of these symbols; these are the nearest icons.
const QString recordSymbol = QStringLiteral("mic.fill");
const QString liveMeetingSymbol = QStringLiteral("users");
const QString importSymbol = QStringLiteral("inbox");
const QString brandSymbol = QStringLiteral("audio-waveform");

const QColor pinkHue(236, 72, 153);

// The colour and the screen's pixel ratio are fixed in the pixmap when it is made, so this must be
// called again whenever the colour, symbol or weight changes.
void setSymbol(QLabel *label, const QString &symbol, qreal points, FontWeight weight, const QColor &color)
{
    label->setPixmap(SymbolImage::pixmap(symbol, points, weight, color, label->devicePixelRatioF()));
}

} // namespace

// Sets up the layout and texts only. The icon and the colours are missing until setColors is
// called, which Sidebar does at the end of its own constructor.
SidebarCard::SidebarCard(const QString &symbol, const QString &title, const QString &subtitle, qreal subtitleOpacity,
                         QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_subtitleOpacity(subtitleOpacity)
    , m_icon(new QLabel(this))
    , m_title(new QLabel(title, this))
    , m_subtitle(new ShrinkLabel(this))
{
    // paintEvent does not draw the button's own text; the visible title is the label. Setting it
    // still gives the button a name for assistive technology.
    setText(title);
    setFixedHeight(60);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(12);
    m_icon->setFixedWidth(26);
    m_icon->setAlignment(Qt::AlignCenter);
    row->addWidget(m_icon);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    // Together with the stretch after the subtitle, this keeps the two lines vertically centred in
    // the card's fixed height of 60.
    column->addStretch();
    m_title->setFont(AppFonts::jakarta(16, FontWeight::Semibold));
    m_subtitle->setTextFont(AppFonts::jakarta(12, FontWeight::Medium));
    m_subtitle->setText(subtitle);
    m_subtitle->setMinimumScale(0.85);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    column->addStretch();
    row->addLayout(column, 1);
    // The labels cover much of the card and would otherwise be the widgets under the mouse; with
    // this attribute, presses and hovering reach the button itself. The casts give the list a
    // single element type, which the loop needs.
    for (QWidget *child : {static_cast<QWidget *>(m_icon), static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_subtitle)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The only place where a card gets its colours. The subtitle reuses the foreground at the card's
// own opacity, so it stays a fainter shade of the title in any colour.
void SidebarCard::setColors(const QColor &background, const QColor &foreground)
{
    m_background = background;
    m_foreground = foreground;
    setSymbol(m_icon, m_symbol, 18, FontWeight::Semibold, foreground);
    Screen::setTextColor(m_title, foreground);
    m_subtitle->setColor(SystemColors::withOpacity(foreground, m_subtitleOpacity));
    update();
}

void SidebarCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor fill = m_background;
    // While pressed, the fill's brightness is divided by 1.1, so a value of 220 becomes 200. The
    // alpha is kept, and translucent cards stay translucent.
    if (isDown())
        fill = fill.darker(110);
    painter.setBrush(fill);
    // The area outside the rounded corners is not painted, so the sidebar's background shows
    // there.
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}

// Starts with the default accent as a stand-by until setAccent supplies the real one, so the row
// can be drawn completely from the start.
SidebarRow::SidebarRow(const QString &symbol, const QString &selectedSymbol, const QString &title, bool selected,
                       QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_selectedSymbol(selectedSymbol)
    , m_selected(selected)
    , m_accent(AppAccent::defaultColor())
    , m_icon(new QLabel(this))
    , m_title(new QLabel(title, this))
{
    setText(title);
    setFixedHeight(46);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(10);
    m_icon->setFixedWidth(24);
    m_icon->setAlignment(Qt::AlignCenter);
    row->addWidget(m_icon);
    row->addWidget(m_title, 1);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The icon, font and colour come only from refresh(). It is called here because setSelected
    // returns early when the value equals the initial one and would leave the row without an icon.
    refresh();
}

void SidebarRow::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    refresh();
}

// There is no early return for an equal accent: the refresh also reads the system label colour
// again, which unselected rows use.
void SidebarRow::setAccent(const QColor &accent)
{
    m_accent = accent;
    refresh();
}

// Derives the whole look from m_selected and m_accent. Selected rows use the accent and a heavier
// title, others the label colour, so a change to either field must be followed by this call.
void SidebarRow::refresh()
{
    const QColor foreground = m_selected ? m_accent : SystemColors::label();
    setSymbol(m_icon, m_selected ? m_selectedSymbol : m_symbol, 18, FontWeight::Medium, foreground);
    m_title->setFont(AppFonts::jakarta(16, m_selected ? FontWeight::Semibold : FontWeight::Medium));
    Screen::setTextColor(m_title, foreground);
    update();
}

void SidebarRow::paintEvent(QPaintEvent *)
{
    // An unselected row paints nothing and lets the sidebar's background through; a selected one
    // gets a 14% tint of the accent.
    if (!m_selected)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::withOpacity(m_accent, 0.14));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

// Creates the children with the tab already in the state, lays them out, connects them and finally
// applies tab and accent. The state is kept by reference and must outlive the sidebar.
Sidebar::Sidebar(ShellState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_brandIcon(new QLabel(this))
    , m_brandName(new QLabel(QStringLiteral("Ombrin"), this))
    , m_record(new SidebarCard(recordSymbol, localized("Record"), localized("Quick voice note"), 0.8, this))
    , m_liveMeeting(new SidebarCard(liveMeetingSymbol, localized("Live meeting"),
                                    localized("Real-time transcript with speakers"), 0.75, this))
    , m_import(new SidebarCard(importSymbol, localized("Import"), localized("Audio, video, podcasts & links"), 0.75, this))
    , m_home(new SidebarRow(QStringLiteral("house"), QStringLiteral("house"), localized("Home"),
                            state.selectedTab() == ShellState::Home, this))
    , m_settings(new SidebarRow(QStringLiteral("gearshape"), QStringLiteral("gearshape"), localized("Settings"),
                                state.selectedTab() == ShellState::Settings, this))
{
    setObjectName(QStringLiteral("sidebar"));
    setFixedWidth(fixedWidth);
    // It paints every pixel: the window does not fill the background below it first.
    setPaintsOpaque(this, SystemColors::background());
    m_record->setObjectName(QStringLiteral("recordCard"));
    m_liveMeeting->setObjectName(QStringLiteral("liveMeetingCard"));
    m_import->setObjectName(QStringLiteral("importCard"));
    m_home->setObjectName(QStringLiteral("homeRow"));
    m_settings->setObjectName(QStringLiteral("settingsRow"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 18, 16, 0);
    layout->setSpacing(18);

    auto *brand = new QHBoxLayout;
    brand->setSpacing(8);
    m_brandName->setFont(AppFonts::jakarta(22, FontWeight::Bold));
    brand->addWidget(m_brandIcon);
    brand->addWidget(m_brandName);
    brand->addStretch();
    layout->addLayout(brand);

    auto *cards = new QVBoxLayout;
    cards->setSpacing(10);
    cards->addWidget(m_record);
    cards->addWidget(m_liveMeeting);
    cards->addWidget(m_import);
    layout->addLayout(cards);

    auto *divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("sidebarDivider"));
    divider->setFixedHeight(1);
    // A plain child QWidget does not fill itself with its palette's Window colour unless this is
    // on, and the line would be invisible.
    divider->setAutoFillBackground(true);
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, SystemColors::separator());
    divider->setPalette(dividerPalette);
    layout->addWidget(divider);

    auto *rows = new QVBoxLayout;
    rows->setSpacing(4);
    rows->addWidget(m_home);
    rows->addWidget(m_settings);
    layout->addLayout(rows);
    // Takes up the spare height, so the brand, cards and rows stay at the top.
    layout->addStretch();

    // Recording opens its sheet over whichever tab is selected, unlike the next two cards, which
    // switch to Home first.
    connect(m_record, &QAbstractButton::clicked, this, [this] { m_state.setShowRecordSheet(true); });
    connect(m_liveMeeting, &QAbstractButton::clicked, this, [this] {
        m_state.setSelectedTab(ShellState::Home);
        m_state.setShowLiveMeeting(true);
    });
    connect(m_import, &QAbstractButton::clicked, this, [this] {
        // Home is selected before the flag is raised because the add sheet belongs to the notes
        // list. A list built during the tab change hears the flag's signal, and one built later
        // reads the flag when it is created.
        m_state.setSelectedTab(ShellState::Home);
        m_state.setShowAddSheet(true);
    });
    connect(m_home, &QAbstractButton::clicked, this, [this] { m_state.setSelectedTab(ShellState::Home); });
    connect(m_settings, &QAbstractButton::clicked, this, [this] { m_state.setSelectedTab(ShellState::Settings); });
    // Clicking a row does not select it directly. The state changes, signals, and refreshTab
    // updates both rows, so they cannot disagree with the state. Clicking the current tab causes
    // no signal at all.
    connect(&m_state, &ShellState::selectedTabChanged, this, &Sidebar::refreshTab);
    refreshTab();
    // The first call gives the cards and the brand icon their pixmaps and colours; before it they
    // have none.
    refreshAccent();
}

// The accent event's type comes from a function call, so it is compared here before the usual
// dispatch. The event is still passed on to QWidget, which handles everything else.
bool Sidebar::event(QEvent *event)
{
    if (event->type() == AppAccent::changeEventType())
        refreshAccent();
    return QWidget::event(event);
}

void Sidebar::refreshAccent()
{
    const QColor accent = AppAccent::of(this);
    setSymbol(m_brandIcon, brandSymbol, 26, FontWeight::Semibold, accent);
    Screen::setTextColor(m_brandName, SystemColors::label());
    m_record->setColors(accent, Qt::white);
    // The live meeting card keeps its fixed pink whatever the accent is; the other two cards
    // follow the accent, one solid and one as a 12% tint.
    m_liveMeeting->setColors(SystemColors::withOpacity(pinkHue, 0.1), pinkHue);
    m_import->setColors(SystemColors::withOpacity(accent, 0.12), accent);
    m_home->setAccent(accent);
    m_settings->setAccent(accent);
}

void Sidebar::refreshTab()
{
    // Both rows are set on each change, and setSelected skips a row whose state stays the same.
    // Since each compares the same tab with a different value, at most one is selected.
    m_home->setSelected(m_state.selectedTab() == ShellState::Home);
    m_settings->setSelected(m_state.selectedTab() == ShellState::Settings);
}

void Sidebar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The solid fill must come first, as the tint over it is translucent and would otherwise mix
    // with old pixels. With opaque base colours, a channel of 255 under one of 240 gives 255 ×
    // 0.65 + 240 × 0.35, about 250.
    painter.fillRect(rect(), SystemColors::background());
    painter.fillRect(rect(), SystemColors::withOpacity(SystemColors::secondaryBackground(), 0.35));
}

} // namespace ombrin
