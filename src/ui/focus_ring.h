#pragma once

#include <QPointer>
#include <QWidget>

namespace ombrin {

// Draws a ring in the accent around the widget that took the keyboard focus from Tab or Shift+Tab,
// so the keyboard's place shows on controls that paint themselves. The pointer hides it (a click
// needs no ring). One ring per application, on the focused widget's window, above everything there
// and transparent to the pointer. Installed once by the program; main thread only.
// install() also lets Enter press the focused button, as Space does (a dialog's own default
// button handling is left alone).
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    static void install();
    // The ring while it shows, else null (for tests).
    static FocusRing *shown();
    QWidget *target() const { return m_target; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusRing(QWidget *window);
    static void follow(QWidget *widget);
    static void hideRing();
    void place();
    void watch(QWidget *widget, bool on);

    QPointer<QWidget> m_target;
};

} // namespace ombrin
