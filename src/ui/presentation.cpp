#include "ui/presentation.h"

#include "ui/fade_in.h"
#include "ui/language_manager.h"
#include "ui/system_colors.h"
#include "ui/unsaved_work.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace ombrin {

namespace {

// Every overlay still presented, in presentation order.
QList<QPointer<PresentedOverlay>> &registry()
{
    // Never destroyed: an exit() from inside the event loop (the display lost) ends the program with
    // the overlays still filtering the application's events, which its end still sends, while the
    // statics made after its atexit hook are already gone.
    static auto *const overlays = new QList<QPointer<PresentedOverlay>>;
    return *overlays;
}

void prune()
{
    registry().removeIf([](const QPointer<PresentedOverlay> &o) { return o.isNull() || o->isDismissed(); });
}

// Keeps the overlays of a window above its other children, bottom first.
void raiseOverlays(const QWidget *window)
{
    for (PresentedOverlay *overlay : PresentedOverlay::presentedIn(window))
        overlay->raise();
}

bool isKeyboardEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride
        || type == QEvent::Shortcut;
}

} // namespace

PresentedOverlay::PresentedOverlay(Kind kind, QWidget *host, QWidget *content)
    : QWidget(host->window())
    , m_window(host->window())
    , m_content(content)
    , m_kind(kind)
    , m_host(host)
    // The window's own record: it holds the place while the window is not the active one too.
    , m_focusTaken(host->window()->focusWidget())
{
    setFocusPolicy(Qt::StrongFocus);
    if (m_content)
        m_content->setParent(this);
    registry().append(this);
    m_window->installEventFilter(this);
    qApp->installEventFilter(this);
    setGeometry(m_window->rect());
}

PresentedOverlay::~PresentedOverlay()
{
    // Leave the registry before the content (a child) is destroyed: filters of the other overlays
    // walk it while those children go.
    m_dismissed = true;
    prune();
}

void PresentedOverlay::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    prune();
    hide();
    if (m_window)
        keyboardAfterClose()->setFocus(Qt::OtherFocusReason);
    Q_EMIT closed();
    deleteLater();
}

QWidget *PresentedOverlay::keyboardAfterClose() const
{
    // The place the window asked for, else the one the keyboard was taken from, else the presenter:
    // the first still shown and usable, and not below an overlay that stays up. Left to the window
    // itself, the keyboard would start over at its first control with the next Tab.
    PresentedOverlay *below = topmostIn(m_window);
    for (QWidget *candidate : {m_focusAsked.data(), m_focusTaken.data(), m_host.data()}) {
        if (candidate && candidate->window() == m_window && candidate->isVisible() && candidate->isEnabled()
            && (!below || below->isAncestorOf(candidate)))
            return candidate;
    }
    return below ? below : m_window.data();
}

void PresentedOverlay::focusWhenUncovered(QWidget *widget)
{
    if (!widget)
        return;
    // The lowest overlay above the widget's own layer hands it the keyboard as it closes; those above
    // that one give the keyboard back into it first.
    const QList<PresentedOverlay *> overlays = presentedIn(widget->window());
    const qsizetype above = overlays.indexOf(enclosing(widget)) + 1;
    if (above < overlays.size())
        overlays[above]->m_focusAsked = widget;
    else
        widget->setFocus(Qt::OtherFocusReason);
}

PresentedOverlay *PresentedOverlay::enclosing(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *overlay = qobject_cast<PresentedOverlay *>(const_cast<QWidget *>(w)))
            return overlay;
    }
    return nullptr;
}

QList<PresentedOverlay *> PresentedOverlay::presentedIn(const QWidget *window)
{
    QList<PresentedOverlay *> result;
    for (const QPointer<PresentedOverlay> &overlay : registry()) {
        if (overlay && !overlay->isDismissed() && overlay->m_window == window)
            result.append(overlay.data());
    }
    return result;
}

PresentedOverlay *PresentedOverlay::topmostIn(const QWidget *window)
{
    const QList<PresentedOverlay *> overlays = presentedIn(window);
    return overlays.isEmpty() ? nullptr : overlays.last();
}

bool PresentedOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (m_dismissed || !m_window)
        return false;
    if (watched == m_window) {
        if (event->type() == QEvent::Resize)
            setGeometry(m_window->rect());
        else if (event->type() == QEvent::ChildAdded)
            raiseOverlays(m_window);
        return false;
    }
    if (topmostIn(m_window) != this)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window || widget == this || isAncestorOf(widget))
        return false;
    // Whatever lies below the topmost overlay gets neither keys nor focus.
    if (isKeyboardEvent(event->type()))
        return true;
    if (event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(
            this, [self = QPointer<PresentedOverlay>(this)] {
                if (self && !self->isDismissed() && !self->isAncestorOf(QApplication::focusWidget()))
                    self->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    }
    return false;
}

namespace {
const char closeButtonProperty[] = "ombrinClosesOverlay";
}

void PresentedOverlay::setCloseButton(QAbstractButton *button)
{
    button->setProperty(closeButtonProperty, true);
}

bool PresentedOverlay::isCloseButton(const QWidget *button)
{
    return button && button->property(closeButtonProperty).toBool();
}

QAbstractButton *PresentedOverlay::closeButton() const
{
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        // A close button of a screen inside this one's content belongs to that screen's own overlay.
        if (isCloseButton(button) && enclosing(button) == this && button->isVisibleTo(this)
            && button->isEnabled())
            return button;
    }
    return nullptr;
}

void PresentedOverlay::keyPressEvent(QKeyEvent *event)
{
    // Esc reaches the overlay from its content unless a widget inside takes it first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_window && topmostIn(m_window) == this) {
        // A stray key must not throw away a recording or a meeting, as its close button would.
        if (auto *work = dynamic_cast<UnsavedWork *>(m_content); work && work->workInProgress()) {
            if (auto *asking = dynamic_cast<WindowAskingAboutWork *>(m_window.data()))
                asking->escapeDuringWork(*work);
            return;
        }
        if (QAbstractButton *button = closeButton()) {
            button->click();
            return;
        }
        if (escapeWithoutButton())
            return;
    }
    QWidget::keyPressEvent(event);
}

bool Sheet::escapeWithoutButton()
{
    if (!m_options.dismissOnEscape)
        return false;
    dismiss();
    return true;
}

void PresentedOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

Cover::Cover(QWidget *host, QWidget *content)
    : PresentedOverlay(Kind::Cover, host, content)
{
    setObjectName(QStringLiteral("cover"));
    placeContent();
}

void Cover::placeContent()
{
    if (m_content)
        m_content->setGeometry(rect());
}

Sheet::Sheet(QWidget *host, QWidget *content, SheetOptions options)
    : PresentedOverlay(Kind::Sheet, host, content)
    , m_options(options)
{
    setObjectName(QStringLiteral("sheet"));
    placeContent();
}

QRect Sheet::panelRect() const
{
    const int margin = m_options.margin;
    const int available = std::max(0, height() - 2 * margin);
    const double wanted = m_options.height.fraction ? height() * m_options.height.value : m_options.height.value;
    const int h = std::clamp(int(wanted + 0.5), 0, available);
    const int w = std::clamp(m_options.width, 0, std::max(0, width() - 2 * margin));
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

void Sheet::placeContent()
{
    if (!m_content)
        return;
    const QRect panel = panelRect();
    m_content->setGeometry(panel);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(panel.size())), m_options.cornerRadius, m_options.cornerRadius);
    m_content->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void Sheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), SystemColors::withOpacity(Qt::black, m_options.backdropOpacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColors::background());
    painter.drawRoundedRect(panelRect(), m_options.cornerRadius, m_options.cornerRadius);
    // In the dark appearance the panel is as black as the dimmed window behind it; a hairline
    // just outside it, where the content does not paint, shows where the sheet ends.
    if (SystemColors::isDark()) {
        painter.setPen(QPen(SystemColors::separator(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(panelRect()).adjusted(-0.5, -0.5, 0.5, 0.5), m_options.cornerRadius,
                                m_options.cornerRadius);
    }
}

void Sheet::mousePressEvent(QMouseEvent *event)
{
    // Presses inside the panel that its content does not take end here and close nothing.
    if (!panelRect().contains(event->position().toPoint()) && m_options.dismissOnBackdropClick
        && event->button() == Qt::LeftButton) {
        dismiss();
        return;
    }
    event->accept();
}

Cover *presentCover(QWidget *host, QWidget *content)
{
    auto *cover = new Cover(host, content);
    raiseOverlays(host->window());
    cover->show();
    cover->setFocus(Qt::OtherFocusReason);
    return cover;
}

Sheet *presentSheet(QWidget *host, QWidget *content, const SheetOptions &options)
{
    auto *sheet = new Sheet(host, content, options);
    raiseOverlays(host->window());
    sheet->show();
    // Content that names where typing starts (a focus proxy, such as a name field) gets the keyboard.
    if (content && content->focusProxy())
        content->setFocus(Qt::OtherFocusReason);
    else
        sheet->setFocus(Qt::OtherFocusReason);
    fadeIn(sheet, options.fadeInMs);
    return sheet;
}

QMessageBox *presentAlert(QWidget *host, const QString &title, const QString &message, const QList<AlertButton> &buttons)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, title, message, QMessageBox::NoButton, host ? host->window() : nullptr);
    box->setObjectName(QStringLiteral("alert"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QList<AlertButton> list = buttons;
    if (list.isEmpty())
        list.append({localized("OK"), AlertButton::Role::Cancel, {}});
    // Closing the alert from the window manager counts as its Cancel button, or as its only button
    // unless that one is destructive: the button Esc presses, whose action must run as well.
    std::function<void()> onClose;
    for (const AlertButton &button : list) {
        if (button.role == AlertButton::Role::Cancel || (list.size() == 1 && button.role != AlertButton::Role::Destructive))
            onClose = button.action;
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        if (button.role == AlertButton::Role::Cancel)
            role = QMessageBox::RejectRole;
        else if (button.role == AlertButton::Role::Destructive)
            role = QMessageBox::DestructiveRole;
        QPushButton *pushButton = box->addButton(button.text, role);
        if (button.role == AlertButton::Role::Cancel)
            box->setEscapeButton(pushButton);
        std::function<void()> action = button.action;
        QObject::connect(pushButton, &QAbstractButton::clicked, box, [action] {
            if (action)
                action();
        });
    }
    arrangeAlert(box);
    QObject::connect(box, &QDialog::finished, box, [box, onClose] {
        if (!box->clickedButton() && onClose)
            onClose();
    });
    box->open();
    return box;
}

void arrangeAlert(QMessageBox *box)
{
    const QString title = box->windowTitle().trimmed();
    if (!title.isEmpty() && box->informativeText().isEmpty() && box->text() != title) {
        const QString message = box->text();
        box->setTextFormat(Qt::PlainText);
        box->setText(title);
        box->setInformativeText(message);
        if (auto *heading = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            QFont font = heading->font();
            font.setBold(true);
            // The program's fonts are sized in pixels, where the point size reads -1.
            if (font.pixelSize() > 0)
                font.setPixelSize(qRound(font.pixelSize() * 1.1));
            else
                font.setPointSizeF(font.pointSizeF() * 1.1);
            heading->setFont(font);
        }
        // The message is the caller's plain text, never markup.
        if (auto *body = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            body->setTextFormat(Qt::PlainText);
    }
    // The desktop titles the alert with the program's name added ("Error — Tessarine", as Qt names every
    // window) and elides what does not fit: the alert is wide enough for that title in a bold face, with room
    // for the title bar's buttons.
    if (!title.isEmpty()) {
        if (auto *heading = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            const QString appName = QGuiApplication::applicationDisplayName();
            const QString shown = appName.isEmpty() || title.contains(appName) ? title : title + QStringLiteral(" \u2014 ") + appName;
            QFont font = box->font();
            font.setBold(true);
            // With the title bar's own buttons and margins on common desktops.
            constexpr int titleBarControls = 140;
            heading->setMinimumWidth(std::max(heading->minimumWidth(), QFontMetrics(font).horizontalAdvance(shown) + titleBarControls));
        }
    }
    QPushButton *safe = nullptr;
    QPushButton *firstHarmless = nullptr;
    for (QAbstractButton *button : box->buttons()) {
        auto *push = qobject_cast<QPushButton *>(button);
        if (!push)
            continue;
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (role == QMessageBox::DestructiveRole) {
            push->setAutoDefault(false);
            push->setDefault(false);
            continue;
        }
        if (!firstHarmless)
            firstHarmless = push;
        if (!safe && role == QMessageBox::RejectRole)
            safe = push;
    }
    QPushButton *current = box->defaultButton();
    if (current && box->buttonRole(current) == QMessageBox::DestructiveRole)
        current = nullptr;
    if (QPushButton *chosen = current ? current : (safe ? safe : firstHarmless))
        box->setDefaultButton(chosen);
}

} // namespace ombrin
