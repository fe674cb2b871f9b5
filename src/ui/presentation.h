#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QMessageBox;

namespace ombrin {

// What a window shows above its own content: covers, sheets and alerts. Every screen presents
// through these helpers so that stacking, keyboard blocking and closing behave the same everywhere.
//
//   Cover  – fills the whole window above everything presented before it. Nothing below takes
//            the pointer or the keyboard while it is up. Closed by its presenter (dismiss()).
//   Sheet  – a window-modal panel centred over a dimmed backdrop. Its height is fixed in points or
//            a fraction of the window's height (never taller than the window allows); Esc and a
//            click on the backdrop close it when the sheet's options say so (Esc presses its
//            marked close button instead when it has one, see setCloseButton).
//   Alert  – a window-modal QMessageBox opened with open(), so the event loop keeps running; each
//            button runs its callback, then the box closes and deletes itself.
//
// Covers and sheets are children of the host's top-level window; they follow its size and are
// deleted (with their content) after they close. A presented overlay is reached only through the
// returned QPointer-safe object or its closed() signal. Closed, an overlay gives the keyboard back
// where it took it from (else to the host that presented it), unless the window asked for another
// place meanwhile (focusWhenUncovered).
//
// Example (a sheet 520 points high that Esc closes but a backdrop click does not):
//   SheetOptions options;
//   options.height = SheetHeight::points(520);
//   options.dismissOnBackdropClick = false;
//   Sheet *sheet = presentSheet(this, new AddSheet(...), options);
//   connect(sheet, &PresentedOverlay::closed, this, [this] { ... });
//   // inside the content: PresentedOverlay::enclosing(this)->dismiss();

// The common part of covers and sheets.
class PresentedOverlay : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Cover, Sheet };

    Kind kind() const { return m_kind; }
    // The presented screen (owned by the overlay).
    QWidget *content() const { return m_content; }
    bool isDismissed() const { return m_dismissed; }
    // Closes the overlay: hides it, gives the keyboard back, sends closed() once, deletes it (and
    // its content) later. Further calls do nothing.
    void dismiss();
    // Gives the widget the keyboard: at once when nothing is presented over it, else once the
    // overlays over it have closed (a screen the window shows below a cover that is about to go,
    // as the note a recording's Done keeps).
    static void focusWhenUncovered(QWidget *widget);

    // The overlay the widget sits in, or null.
    static PresentedOverlay *enclosing(const QWidget *widget);
    // The overlays presented in that window and not yet dismissed, bottom first.
    static QList<PresentedOverlay *> presentedIn(const QWidget *window);
    // The topmost of them, or null.
    static PresentedOverlay *topmostIn(const QWidget *window);
    // Marks the button that closes the screen it sits in (its "Close", "Cancel" or leave button). Esc
    // on the topmost overlay presses it while it is shown and enabled, so the key follows the same
    // rules as the button; a sheet without one closes itself on Esc when its options allow, a cover
    // without one ignores the key.
    static void setCloseButton(QAbstractButton *button);
    static bool isCloseButton(const QWidget *button);
    // The overlay's marked close button that is shown and enabled now, or null.
    QAbstractButton *closeButton() const;

Q_SIGNALS:
    // Sent once when the overlay closes, whatever closed it.
    void closed();

public:
    ~PresentedOverlay() override;

protected:
    // Presented over the host's window, on behalf of the host.
    PresentedOverlay(Kind kind, QWidget *host, QWidget *content);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Places the content inside the overlay's rectangle (the overlay already fills the window).
    virtual void placeContent() = 0;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // What Esc does when no close button takes it; returns whether the key was used.
    virtual bool escapeWithoutButton() { return false; }

    QPointer<QWidget> m_window;
    QWidget *m_content;

private:
    // Where the keyboard goes when the overlay closes.
    QWidget *keyboardAfterClose() const;

    Kind m_kind;
    bool m_dismissed = false;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_focusTaken;
    QPointer<QWidget> m_focusAsked;
};

class Cover : public PresentedOverlay
{
    Q_OBJECT
public:
    Cover(QWidget *host, QWidget *content);

protected:
    void placeContent() override;
};

// A sheet's height: fixed points, or a fraction of the window's height.
struct SheetHeight
{
    double value = 0.5;
    bool fraction = true;
    static SheetHeight points(double points) { return {points, false}; }
    static SheetHeight ofWindow(double fraction) { return {fraction, true}; }
    bool operator==(const SheetHeight &) const = default;
};

struct SheetOptions
{
    SheetHeight height;
    // Width in points; it shrinks to fit a narrow window.
    int width = 560;
    bool dismissOnEscape = true;
    bool dismissOnBackdropClick = true;
    // Black at this opacity behind the sheet.
    qreal backdropOpacity = 0.4;
    qreal cornerRadius = 14;
    // Space kept between the sheet and the window's edges.
    int margin = 24;
    // The sheet fades in over this many milliseconds (0: at once).
    int fadeInMs = 150;
};

class Sheet : public PresentedOverlay
{
    Q_OBJECT
public:
    Sheet(QWidget *host, QWidget *content, SheetOptions options);
    const SheetOptions &options() const { return m_options; }
    // The panel's rectangle inside the window, for tests and pictures.
    QRect panelRect() const;

protected:
    void placeContent() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool escapeWithoutButton() override;

private:
    SheetOptions m_options;
};

// Presents content as a cover of host's window. The cover takes ownership of the content.
Cover *presentCover(QWidget *host, QWidget *content);
// Presents content as a sheet over host's window. The sheet takes ownership of the content; the
// keyboard goes to the content's focus proxy when it has one, else to the sheet.
Sheet *presentSheet(QWidget *host, QWidget *content, const SheetOptions &options = {});

// One button of an alert. Texts are already looked up by the caller.
struct AlertButton
{
    enum class Role { Default, Cancel, Destructive };
    QString text;
    Role role = Role::Default;
    std::function<void()> action;
};

// Opens a window-modal alert on host's window without blocking and returns it (it deletes itself
// when closed). Title and message are shown as plain text, both in the body (see arrangeAlert).
// With no buttons it gets one "OK". Esc presses the Cancel button (QMessageBox picks one itself
// when there is none); closing the alert from the window manager runs the Cancel button's
// action, or the only button's unless it is destructive.
QMessageBox *presentAlert(QWidget *host, const QString &title, const QString &message,
                          const QList<AlertButton> &buttons = {});

// Readies a message box built elsewhere before it opens, as presentAlert does for its own:
//  - its window title also heads the body, in bold, with the text below it (many window managers
//    draw no title on a modal dialog, which would leave a bare "This cannot be undone.");
//    afterwards text() is the title and informativeText() the message;
//  - it is wide enough for the desktop to show its whole title, the program's name added;
//  - the safe button is the default and holds the focus: the cancel button, else the first one that
//    does not destroy; a destructive button never answers Enter.
// Call it once, after the buttons are added.
void arrangeAlert(QMessageBox *box);

} // namespace ombrin
