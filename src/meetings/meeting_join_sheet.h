#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ombrin {

class FilledButton;
class GoogleCalendarService;
class InlineNavBar;

// Where the user picks the meeting the notetaker bot joins: an upcoming meeting of the connected
// calendar, or a pasted link that passes the check. The chosen link goes to onJoin; the presenter
// closes the sheet. "Cancel" sends cancelled.
class MeetingJoinSheet : public QWidget
{
    Q_OBJECT
public:
    enum class CalendarState { NotConnected, Loading, Empty, List };

    MeetingJoinSheet(GoogleCalendarService &calendar, std::function<void(QString)> onJoin, QWidget *parent = nullptr);

    CalendarState calendarState() const;
    QLineEdit *linkField() const { return m_field; }
    QAbstractButton *joinButton() const;
    // The meeting rows shown, in order.
    QList<QAbstractButton *> meetingRows() const { return m_rows; }
    QLabel *errorLabel() const { return m_error; }
    QAbstractButton *connectButton() const { return m_connect; }
    QPushButton *disconnectButton() const { return m_disconnect; }
    void setTint(const QColor &accent);

Q_SIGNALS:
    void cancelled();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refreshCalendar();
    void refreshJoin();

    GoogleCalendarService &m_calendar;
    std::function<void(QString)> m_onJoin;
    QColor m_accent;
    InlineNavBar *m_nav;
    QVBoxLayout *m_calendarBox;
    QAbstractButton *m_connect;
    QLabel *m_connectNote;
    QWidget *m_loading;
    QLabel *m_empty;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    QList<QAbstractButton *> m_rows;
    QLabel *m_error;
    QPushButton *m_disconnect;
    QLineEdit *m_field;
    FilledButton *m_join;
};

} // namespace ombrin
