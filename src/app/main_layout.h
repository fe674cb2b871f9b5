#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class QHBoxLayout;

namespace ombrin {

struct AppServices;
class ShellState;
class Sidebar;

// The handle between the notes column and the detail pane: a 1-point separator line that widens to
// 2 points in the accent with a grip while hovered, and a 12-point hit area whose drag resizes the
// column (clamped to 300...560 points, stored at once).
class ListResizeHandle : public QWidget
{
    Q_OBJECT
public:
    static constexpr int hitWidth = 12;
    explicit ListResizeHandle(ShellState &state, QWidget *parent = nullptr);
    bool isHovered() const { return m_hover; }
    // The width of the drawn line.
    int lineWidth() const { return m_hover ? 2 : 1; }

Q_SIGNALS:
    void hoverChanged(bool hover);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ShellState &m_state;
    bool m_hover = false;
    std::optional<double> m_pressX;
    bool m_dragging = false;
};

// The detail pane: the note screen of the selected note, or the "Select a note" empty state when
// nothing is selected or the selected note no longer exists.
class DetailPane : public QWidget
{
    Q_OBJECT
public:
    // The narrowest the pane gets: a note's title, tabs and buttons stay whole at this width.
    static constexpr int minimumWidth = 420;
    DetailPane(AppServices &services, ShellState &state, QWidget *parent = nullptr);
    // The note whose screen shows, or none for the empty state.
    std::optional<QUuid> shownNoteID() const { return m_shownID; }
    QWidget *current() const { return m_current; }
    // Where the keyboard goes while the empty state shows, which has no control of its own (the
    // notes list, where the next note is chosen).
    void setEmptyStateFocus(QWidget *widget) { m_emptyStateFocus = widget; }
    // Gives the keyboard to what the pane shows, once nothing covers it.
    void focusShown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    AppServices &m_services;
    ShellState &m_state;
    std::optional<QUuid> m_shownID;
    bool m_showsEmptyState = false;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_emptyStateFocus;
};

// Home's content: the notes column at the stored width, the resize handle and the detail pane. When
// the pane is too narrow for both, the column gives way first, down to its 300-point minimum.
class HomePane : public QWidget
{
    Q_OBJECT
public:
    HomePane(AppServices &services, ShellState &state, QWidget *parent = nullptr);
    // The column's width in a pane of that width: the stored width while the detail pane keeps its
    // minimum beside it, else narrower, but never below the drag's minimum (nor above the stored width).
    static int columnWidth(double stored, int paneWidth);
    QSize minimumSizeHint() const override;
    QWidget *notesColumn() const { return m_list; }
    ListResizeHandle *handle() const { return m_handle; }
    // The separator line drawn between the column and the pane.
    QWidget *line() const { return m_line; }
    QWidget *grip() const { return m_grip; }
    DetailPane *detailPane() const { return m_detail; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyWidth();
    void refreshHandle();
    ShellState &m_state;
    QWidget *m_list;
    QWidget *m_line;
    QWidget *m_grip;
    DetailPane *m_detail;
    ListResizeHandle *m_handle;
};

// The three-pane main layout: sidebar, divider, and the content pane (Home or Settings).
class MainLayout : public QWidget
{
    Q_OBJECT
public:
    MainLayout(AppServices &services, ShellState &state, QWidget *parent = nullptr);
    Sidebar *sidebar() const { return m_sidebar; }
    // Home's pane while Home is selected, otherwise null.
    HomePane *homePane() const { return qobject_cast<HomePane *>(m_content.data()); }
    QWidget *content() const { return m_content; }

private:
    void showTab();
    void takeOpenNoteRequest();
    AppServices &m_services;
    ShellState &m_state;
    Sidebar *m_sidebar;
    QHBoxLayout *m_row;
    QPointer<QWidget> m_content;
    int m_shownTab = -1;
};

} // namespace ombrin
