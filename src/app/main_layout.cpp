#include "app/main_layout.h"

#include "app/app_services.h"
#include "app/screen_factory.h"
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "library/notes_list_view.h"
#include "store/notes_view_model.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/child_visibility.h"
#include "ui/language_manager.h"
#include "ui/opaque_paint.h"
#include "ui/presentation.h"
#include "ui/screen.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace ombrin {

namespace {

// The capsule with a left-right arrow shown on the handle while it is hovered. It never takes the
// pointer, so the hit area below it keeps the drag.
class ResizeGrip : public QWidget
{
public:
    explicit ResizeGrip(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("resizeGrip"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // 10-point symbol with 7 points either side and 9 above and below, and room for the shadow.
        setFixedSize(10 + 14 + 12, 10 + 18 + 12);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF capsule(6, 5, 24, 28);
        QPainterPath path;
        path.addRoundedRect(capsule, 12, 12);
        // Shadow: black at 0.1, radius 5, 1 point down, drawn as a few widening strokes.
        for (int i = 5; i >= 1; --i) {
            painter.setPen(QPen(QColor(0, 0, 0, int(255 * 0.1 / 5)), i * 2));
            painter.drawPath(path.translated(0, 1));
        }
        painter.setPen(QPen(SystemColors::withOpacity(SystemColors::separator(), 0.5), 1));
        painter.setBrush(SystemColors::isDark() ? SystemColors::secondaryBackground() : SystemColors::background());
        painter.drawPath(path);
        SymbolImage::paint(painter, capsule, QStringLiteral("arrow-left-right"), 10, FontWeight::Bold,
                           SystemColors::secondaryLabel());
    }
};

QWidget *emptyState(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("emptyDetail"));
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(12);
    layout->addStretch();
    auto *icon = new QLabel(box);
    icon->setPixmap(SymbolImage::pixmap(QStringLiteral("mic-vocal"), 40, FontWeight::Regular,
                                        SystemColors::gray3(), box->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    auto *title = new QLabel(localized("Select a note"), box);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setFont(AppFonts::jakarta(17, FontWeight::Semibold));
    title->setAlignment(Qt::AlignCenter);
    Screen::setTextColor(title, SystemColors::secondaryLabel());
    auto *hint = new QLabel(localized("Choose a note from the list, or record something new."), box);
    hint->setFont(AppFonts::jakarta(13));
    hint->setAlignment(Qt::AlignCenter);
    Screen::setTextColor(hint, SystemColors::gray());
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addWidget(hint);
    layout->addStretch();
    return box;
}

} // namespace

ListResizeHandle::ListResizeHandle(ShellState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("listResizeHandle"));
    setFixedWidth(hitWidth);
    setCursor(Qt::SizeHorCursor);
    setMouseTracking(true);
}

void ListResizeHandle::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hover = true;
    Q_EMIT hoverChanged(true);
}

void ListResizeHandle::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_dragging)
        return;
    m_hover = false;
    Q_EMIT hoverChanged(false);
}

void ListResizeHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Window coordinates: the handle itself moves while the column grows.
    m_pressX = event->scenePosition().x();
    m_dragging = false;
}

void ListResizeHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressX)
        return;
    const double translation = event->scenePosition().x() - *m_pressX;
    if (!m_dragging && std::abs(translation) < 1)
        return;
    m_dragging = true;
    m_state.dragListWidth(translation);
}

void ListResizeHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressX.reset();
    if (m_dragging)
        m_state.endListDrag();
    m_dragging = false;
    if (!rect().contains(event->position().toPoint()) && m_hover) {
        m_hover = false;
        Q_EMIT hoverChanged(false);
    }
}

void ListResizeHandle::paintEvent(QPaintEvent *) {}

DetailPane::DetailPane(AppServices &services, ShellState &state, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_state(state)
{
    setObjectName(QStringLiteral("detailPane"));
    setMinimumWidth(minimumWidth);
    // It paints every pixel: the window does not fill the background below it first.
    setPaintsOpaque(this, SystemColors::background());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_state, &ShellState::noteSelectionChanged, this, &DetailPane::refresh);
    connect(&m_services.notes, &NotesViewModel::notesChanged, this, &DetailPane::refresh);
    refresh();
}

void DetailPane::refresh()
{
    // A note screen stays while its note exists; another note (or none) builds the pane anew.
    const std::optional<QUuid> id = m_state.noteSelection();
    const bool exists = id && m_services.notes.listModel()->indexOf(*id) >= 0;
    if (exists && m_shownID == id && m_current)
        return;
    std::optional<LegacyNote> note;
    if (exists)
        note = m_services.notes.note(*id);
    if (!note && m_showsEmptyState && m_current)
        return;
    // The screen shown until now goes once the event loop has it back: this may run inside one of its own
    // signals (its Delete Note), and it stops its timers and player as it goes.
    const QPointer<QWidget> previous = m_current;
    const QWidget *focus = window()->focusWidget();
    const bool heldFocus = previous && focus && (focus == previous || previous->isAncestorOf(focus));
    if (note) {
        m_current = screens::noteScreen(m_services, m_state, *note, this);
        m_shownID = note->id;
        m_showsEmptyState = false;
    } else {
        m_current = emptyState(this);
        m_shownID.reset();
        m_showsEmptyState = true;
    }
    retireChild(previous);
    layout()->addWidget(m_current);
    showChild(m_current);
    // The person was working in the screen that went: the keyboard stays in the pane, where its
    // successor is, rather than going nowhere (the next Tab would start at the window's first control).
    if (heldFocus)
        focusShown();
}

void DetailPane::focusShown()
{
    // A note's screen takes it itself: its first control is one Tab away.
    QWidget *target = m_showsEmptyState && m_emptyStateFocus ? m_emptyStateFocus.data() : m_current.data();
    PresentedOverlay::focusWhenUncovered(target);
}

void DetailPane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SystemColors::background());
}

HomePane::HomePane(AppServices &services, ShellState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("homePane"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_list = screens::notesList(services, state, this);
    m_list->setObjectName(m_list->objectName().isEmpty() ? QStringLiteral("notesColumn") : m_list->objectName());
    m_line = new QWidget(this);
    m_line->setObjectName(QStringLiteral("listSeparator"));
    m_line->setAutoFillBackground(true);
    m_detail = new DetailPane(services, state, this);
    row->addWidget(m_list);
    row->addWidget(m_line);
    row->addWidget(m_detail, 1);
    // The rows, as a click on one leaves the keyboard there.
    if (auto *notes = qobject_cast<NotesListView *>(m_list))
        m_detail->setEmptyStateFocus(notes->listView());
    m_handle = new ListResizeHandle(state, this);
    m_grip = new ResizeGrip(this);
    m_grip->hide();
    connect(m_handle, &ListResizeHandle::hoverChanged, this, &HomePane::refreshHandle);
    connect(&m_state, &ShellState::listWidthChanged, this, &HomePane::applyWidth);
    applyWidth();
    refreshHandle();
}

int HomePane::columnWidth(double stored, int paneWidth)
{
    const int room = paneWidth - 1 - DetailPane::minimumWidth;
    // Bounded while still a double: a huge stored width is no pixel count, a negative one no column.
    const double widest = std::max(int(ShellState::minimumListWidth), room);
    return int(std::clamp(stored, 0.0, widest) + 0.5);
}

QSize HomePane::minimumSizeHint() const
{
    // The column's own minimum, not its stored width: the window may narrow until the column is at 300.
    const int column = int(std::clamp(m_state.listWidth(), 0.0, ShellState::minimumListWidth) + 0.5);
    return QSize(column + 1 + DetailPane::minimumWidth, QWidget::minimumSizeHint().height());
}

void HomePane::applyWidth()
{
    // Before the pane is laid out its width means nothing: it starts at the stored width.
    const int width = testAttribute(Qt::WA_Resized) || isVisible() ? columnWidth(m_state.listWidth(), this->width())
                                                                    : columnWidth(m_state.listWidth(), QWIDGETSIZE_MAX);
    m_list->setFixedWidth(width);
    // A drag moves the line at once; before the pane is shown its size is not final, and the show lays it out.
    if (isVisible())
        layout()->activate();
    refreshHandle();
}

void HomePane::refreshHandle()
{
    const bool hover = m_handle->isHovered();
    m_line->setFixedWidth(m_handle->lineWidth());
    QPalette palette = m_line->palette();
    palette.setColor(QPalette::Window, hover ? SystemColors::withOpacity(AppAccent::of(this), 0.55)
                                             : SystemColors::withOpacity(SystemColors::separator(), 0.6));
    m_line->setPalette(palette);
    // The line's place follows from the column's fixed width, before the layout has run.
    const int lineX = m_list->width() == m_list->minimumWidth() ? m_list->geometry().right() + 1 : m_list->minimumWidth();
    m_handle->setGeometry(lineX + m_line->width() / 2 - ListResizeHandle::hitWidth / 2, 0, ListResizeHandle::hitWidth,
                          height());
    m_grip->move(lineX + m_line->width() / 2 - m_grip->width() / 2, height() / 2 - m_grip->height() / 2);
    m_grip->setVisible(hover);
    m_handle->raise();
    m_grip->raise();
}

bool HomePane::event(QEvent *event)
{
    if (event->type() == AppAccent::changeEventType())
        refreshHandle();
    return QWidget::event(event);
}

void HomePane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_list->minimumWidth() != columnWidth(m_state.listWidth(), width()))
        applyWidth();
    else
        refreshHandle();
}

MainLayout::MainLayout(AppServices &services, ShellState &state, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_state(state)
{
    setObjectName(QStringLiteral("mainLayout"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_sidebar = new Sidebar(state, this);
    auto *divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("sidebarSeparator"));
    divider->setFixedWidth(1);
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, SystemColors::separator());
    divider->setPalette(palette);
    m_row->addWidget(m_sidebar);
    m_row->addWidget(divider);
    connect(&m_state, &ShellState::selectedTabChanged, this, &MainLayout::showTab);
    connect(&m_state, &ShellState::openNoteIDChanged, this, &MainLayout::takeOpenNoteRequest);
    showTab();
}

void MainLayout::showTab()
{
    const int tab = m_state.selectedTab() == ShellState::Home ? ShellState::Home : ShellState::Settings;
    if (tab == m_shownTab && m_content)
        return;
    m_shownTab = tab;
    if (m_content)
        delete m_content.data();
    if (tab == ShellState::Home)
        m_content = new HomePane(m_services, m_state, this);
    else
        m_content = screens::settingsPage(m_services, m_state, this);
    m_row->addWidget(m_content, 1);
    showChild(m_content);
}

void MainLayout::takeOpenNoteRequest()
{
    const auto id = m_state.openNoteID();
    if (!id)
        return;
    m_state.setNoteSelection(id);
    m_state.setOpenNoteID(std::nullopt);
    // Opened for the person (a recording's Done, a meeting saved): the keyboard goes to the note once
    // the screen that opened it has closed, not back to the control that opened that screen.
    if (HomePane *home = homePane())
        home->detailPane()->focusShown();
}

} // namespace ombrin
