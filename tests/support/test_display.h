#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>

namespace ombrin::test {

// An X display of one test's own, for a program started on it as a person has it: an Xvfb server on a
// free number, with no window manager, whose screen the test reads pixel by pixel (the server keeps its
// frame buffer in a file) and whose pointer xdotool moves and presses. This program itself stays
// offscreen and its environment is not touched: the display is named to each child it is for. It ends
// with the object, or with the test program, whatever ends that.
class TestDisplay
{
public:
    TestDisplay();
    ~TestDisplay();
    TestDisplay(const TestDisplay &) = delete;
    TestDisplay &operator=(const TestDisplay &) = delete;

    // Xvfb and xdotool are installed.
    static bool available();

    // Starts the server and waits until it takes clients; false with why when it does not.
    bool start(QString *why = nullptr);
    // ":<number>", as DISPLAY takes it.
    QString name() const { return m_name; }
    // The environment given, with this display named and Qt's X11 platform chosen.
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // xdotool on this display, run to its end: what it wrote.
    QString xdotool(const QStringList &arguments) const;
    // The process's window once the display shows it; empty when the process ends first or it does not
    // show within the wait.
    QString windowOf(QProcess &process, std::chrono::milliseconds wait) const;
    // Where the window lies on the screen, and its size.
    QRect geometry(const QString &window) const;
    // What the screen shows in the rectangle (screen coordinates) now; null when it cannot be read.
    QImage shown(const QRect &rect) const;
    // What the server wrote.
    QString log() const;

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_name;
};

} // namespace ombrin::test
