#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace ombrin {

// The alert of a recording that stopped taking audio by itself (its microphone went away, its file
// stopped taking audio), offering to keep what it has: "Save Recording" runs save, "Not Now" leaves
// the recording as it is. The record screen and the live meeting show the same. The alert is
// window-modal over host, named name for tests, titled title in the person's language (an id marked
// with QT_TRID_NOOP), and deletes itself when closed.
//
// It is told once each time its reason arises: one the person answered with Not Now stays answered
// while the reason holds, whatever else the screen shows meanwhile, and one still open closes once
// the reason has gone.
class SaveRecordingAlert
{
public:
    SaveRecordingAlert(QWidget *host, QString name, const char *title, std::function<void()> save);

    // Opens the alert with text as the reason arises, and closes it once it no longer holds.
    void follow(bool reason, const QString &text);
    // Tells the reason again with text, in place of what was shown (a resume that found it still so).
    void tellAgain(const QString &text);

private:
    void open(const QString &text);

    QWidget *m_host;
    QString m_name;
    const char *m_title;
    std::function<void()> m_save;
    QPointer<QMessageBox> m_box;
    bool m_told = false;
};

} // namespace ombrin
