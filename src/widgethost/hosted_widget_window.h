#pragma once

#include "widget/widget_kit.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMenu;

namespace ombrin {

class ClockTimer;

// One placed widget on the desktop: a frameless window that stays below other windows, shows the
// current entry of its timeline in its family's size, opens links on click, moves by dragging, and
// offers "Small / Medium / Remove" in its context menu.
class HostedWidgetWindow : public QWidget
{
    Q_OBJECT
public:
    HostedWidgetWindow(QString id, std::shared_ptr<const widgetkit::WidgetConfiguration> configuration,
                       widgetkit::WidgetFamily family, QWidget *parent = nullptr);

    QString id() const { return m_id; }
    const widgetkit::WidgetConfiguration &configuration() const { return *m_configuration; }
    widgetkit::WidgetFamily family() const { return m_family; }
    widgetkit::TimelineProviderContext context() const;

    // Redraws in the family's layout and size (the timeline stays), moved as little as keeps it
    // within the available area of the screen it is on.
    void setFamily(widgetkit::WidgetFamily family);
    // The position nearest to the one asked for at which a window of that size lies within the area.
    static QPoint keptWithin(const QRect &area, const QPoint &position, const QSize &size);
    // Shows one entry until a timeline arrives.
    void showEntry(const widgetkit::AnyEntry &entry);
    // Shows the timeline's current entry and waits for its next entry or its reload date.
    void setTimeline(const widgetkit::AnyTimeline &timeline);

    // The view of the entry shown now.
    QWidget *view() const { return m_view; }
    // The menu the context-menu event shows (the caller owns it).
    QMenu *makeContextMenu();

Q_SIGNALS:
    void reloadDue();
    void linkActivated(const QUrl &url);
    void familyRequested(widgetkit::WidgetFamily family);
    void removeRequested();
    void moved(const QPoint &position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void showCurrentEntry();
    void scheduleNextWake();
    void onTimer();

    QString m_id;
    std::shared_ptr<const widgetkit::WidgetConfiguration> m_configuration;
    widgetkit::WidgetFamily m_family;
    widgetkit::AnyTimeline m_timeline;
    widgetkit::AnyEntry m_entry;
    QDateTime m_reloadDate;
    QPointer<QWidget> m_view;
    ClockTimer *m_timer = nullptr;
    QPoint m_pressPos;
    QPoint m_pressWindowPos;
    bool m_pressed = false;
    bool m_dragging = false;
};

} // namespace ombrin
