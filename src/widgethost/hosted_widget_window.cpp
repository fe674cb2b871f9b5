#include "widgethost/hosted_widget_window.h"

#include "platform/clock.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace ombrin {

using widgetkit::WidgetFamily;

namespace {

// A reload date already past (or a timeline that asks at its end with nothing after now) waits at
// least this long, so a provider cannot make the host spin.
constexpr qint64 minimumReloadMs = 60 * 1000;

} // namespace

HostedWidgetWindow::HostedWidgetWindow(QString id, std::shared_ptr<const widgetkit::WidgetConfiguration> configuration,
                                       WidgetFamily family, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus)
    , m_id(std::move(id))
    , m_configuration(std::move(configuration))
    , m_family(family)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(m_configuration->displayName());
    setFixedSize(widgetkit::displaySize(m_family));
    m_timer = Clock::shared().createTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &ClockTimer::timeout, this, &HostedWidgetWindow::onTimer);
}

widgetkit::TimelineProviderContext HostedWidgetWindow::context() const
{
    return {m_family, widgetkit::displaySize(m_family), false};
}

void HostedWidgetWindow::setFamily(WidgetFamily family)
{
    if (family == m_family)
        return;
    // The screen it is on now: a wider size grows to the right and down, and stays on that screen.
    const QRect before = geometry();
    QScreen *on = QGuiApplication::screenAt(before.center());
    if (!on)
        on = screen() ? screen() : QGuiApplication::primaryScreen();
    m_family = family;
    const QSize size = widgetkit::displaySize(m_family);
    setFixedSize(size);
    if (on)
        move(keptWithin(on->availableGeometry(), before.topLeft(), size));
    if (m_entry.value)
        showCurrentEntry();
}

QPoint HostedWidgetWindow::keptWithin(const QRect &area, const QPoint &position, const QSize &size)
{
    // Larger than the area: its top left corner stays in it.
    const int x = std::max(area.left(), std::min(position.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(position.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

void HostedWidgetWindow::showEntry(const widgetkit::AnyEntry &entry)
{
    m_entry = entry;
    showCurrentEntry();
}

void HostedWidgetWindow::setTimeline(const widgetkit::AnyTimeline &timeline)
{
    m_timeline = timeline;
    const QDateTime now = Clock::shared().now();
    // The current entry is the last one whose date has come; before the first, the first.
    if (!timeline.entries.isEmpty()) {
        m_entry = timeline.entries.first();
        for (const widgetkit::AnyEntry &entry : timeline.entries)
            if (entry.date <= now)
                m_entry = entry;
        showCurrentEntry();
    }
    switch (timeline.policy.kind) {
    case widgetkit::TimelineReloadPolicy::Kind::after: m_reloadDate = timeline.policy.date; break;
    case widgetkit::TimelineReloadPolicy::Kind::atEnd:
        m_reloadDate = timeline.entries.isEmpty() ? now : timeline.entries.last().date;
        break;
    case widgetkit::TimelineReloadPolicy::Kind::never: m_reloadDate = QDateTime(); break;
    }
    if (m_reloadDate.isValid())
        m_reloadDate = std::max(m_reloadDate, now.addMSecs(minimumReloadMs));
    scheduleNextWake();
}

void HostedWidgetWindow::scheduleNextWake()
{
    const QDateTime now = Clock::shared().now();
    QDateTime due = m_reloadDate;
    for (const widgetkit::AnyEntry &entry : m_timeline.entries) {
        if (entry.date > now) {
            if (!due.isValid() || entry.date < due)
                due = entry.date;
            break;
        }
    }
    if (!due.isValid()) {
        m_timer->stop();
        return;
    }
    m_timer->start(std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(due))));
}

void HostedWidgetWindow::onTimer()
{
    const QDateTime now = Clock::shared().now();
    if (m_reloadDate.isValid() && now >= m_reloadDate) {
        m_reloadDate = QDateTime();
        Q_EMIT reloadDue();
        return;
    }
    for (const widgetkit::AnyEntry &entry : m_timeline.entries)
        if (entry.date <= now)
            m_entry = entry;
    showCurrentEntry();
    scheduleNextWake();
}

void HostedWidgetWindow::showCurrentEntry()
{
    if (m_view)
        m_view->deleteLater();
    m_view = m_configuration->makeView(m_entry, m_family, this);
    m_view->setGeometry(rect());
    m_view->show();
    update();
}

void HostedWidgetWindow::paintEvent(QPaintEvent *)
{
    const QColor background = m_configuration->containerBackground();
    if (background.alpha() == 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(rect()), widgetkit::containerCornerRadius, widgetkit::containerCornerRadius);
}

void HostedWidgetWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_dragging = false;
    m_pressPos = event->globalPosition().toPoint();
    m_pressWindowPos = pos();
}

void HostedWidgetWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPoint delta = event->globalPosition().toPoint() - m_pressPos;
    if (!m_dragging && delta.manhattanLength() < 6)
        return;
    m_dragging = true;
    move(m_pressWindowPos + delta);
}

void HostedWidgetWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        Q_EMIT moved(pos());
        return;
    }
    if (!m_view)
        return;
    const QUrl url = widgetkit::linkAt(m_view, m_view->mapFrom(this, event->position().toPoint()));
    if (url.isValid())
        Q_EMIT linkActivated(url);
}

QMenu *HostedWidgetWindow::makeContextMenu()
{
    auto *menu = new QMenu;
    const QList<WidgetFamily> families = m_configuration->supportedFamilies();
    auto addFamily = [&](const QString &title, WidgetFamily family) {
        if (!families.contains(family))
            return;
        QAction *action = menu->addAction(title);
        action->setCheckable(true);
        action->setChecked(family == m_family);
        connect(action, &QAction::triggered, this, [this, family] { Q_EMIT familyRequested(family); });
    };
    // The program's tables are in force here too, so the menu reads in the language chosen there; the
    // sizes are named as sizes, since a bare "Medium" is the answer length's word, inflected for it.
    addFamily(qtTrId("Small Size"), WidgetFamily::systemSmall);
    addFamily(qtTrId("Medium Size"), WidgetFamily::systemMedium);
    menu->addSeparator();
    connect(menu->addAction(qtTrId("Remove Widget")), &QAction::triggered, this, [this] { Q_EMIT removeRequested(); });
    return menu;
}

void HostedWidgetWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace ombrin
