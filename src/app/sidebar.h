#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

class QLabel;

namespace ombrin {

class ShellState;
class ShrinkLabel;

// One action card of the sidebar: symbol, title and subtitle on a rounded fill, 60 points high.
class SidebarCard : public QAbstractButton
{
    Q_OBJECT
public:
    SidebarCard(const QString &symbol, const QString &title, const QString &subtitle, qreal subtitleOpacity,
                QWidget *parent = nullptr);
    void setColors(const QColor &background, const QColor &foreground);
    QColor background() const { return m_background; }
    QColor foreground() const { return m_foreground; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    qreal m_subtitleOpacity;
    QColor m_background;
    QColor m_foreground;
    QLabel *m_icon;
    QLabel *m_title;
    ShrinkLabel *m_subtitle;
};

// One navigation row of the sidebar (Home, Settings), 46 points high, tinted while selected.
class SidebarRow : public QAbstractButton
{
    Q_OBJECT
public:
    // Built selected or not, so its symbol is drawn once in the colour it shows.
    SidebarRow(const QString &symbol, const QString &selectedSymbol, const QString &title, bool selected = false,
               QWidget *parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setAccent(const QColor &accent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    QString m_symbol;
    QString m_selectedSymbol;
    bool m_selected = false;
    QColor m_accent;
    QLabel *m_icon;
    QLabel *m_title;
};

// The 280-point sidebar: brand line, the record, live meeting and import cards, Home and Settings.
class Sidebar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int fixedWidth = 280;

    Sidebar(ShellState &state, QWidget *parent = nullptr);
    SidebarCard *recordCard() const { return m_record; }
    SidebarCard *liveMeetingCard() const { return m_liveMeeting; }
    SidebarCard *importCard() const { return m_import; }
    SidebarRow *homeRow() const { return m_home; }
    SidebarRow *settingsRow() const { return m_settings; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshAccent();
    void refreshTab();
    ShellState &m_state;
    QLabel *m_brandIcon;
    QLabel *m_brandName;
    SidebarCard *m_record;
    SidebarCard *m_liveMeeting;
    SidebarCard *m_import;
    SidebarRow *m_home;
    SidebarRow *m_settings;
};

} // namespace ombrin
