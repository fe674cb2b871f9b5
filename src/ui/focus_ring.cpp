#include "ui/focus_ring.h"

#include "ui/app_accent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace ombrin {

namespace {

constexpr int outset = 3;

QPointer<FocusRing> &ring()
{
    static QPointer<FocusRing> instance;
    return instance;
}

// Sees every focus change and pointer press of the application.
class FocusWatcher : public QObject
{
public:
    using QObject::QObject;
    std::function<void(QWidget *)> onKeyboardFocus;
    std::function<void()> onPointer;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Qt also hands the focus on "by Tab" when the focused widget is hidden: after a click
            // that hides it (another tab chosen), the next widget in the chain needs no ring.
            if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && m_keyboardLast)
                onKeyboardFocus(static_cast<QWidget *>(watched));
            else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                onPointer();
        } else if (event->type() == QEvent::MouseButtonPress) {
            m_keyboardLast = false;
            onPointer();
        } else if (event->type() == QEvent::KeyPress) {
            m_keyboardLast = true;
            return pressFocusedButton(watched, static_cast<QKeyEvent *>(event));
        }
        return false;
    }

private:
    // Whether the person's last press was a key rather than the pointer.
    bool m_keyboardLast = true;

    static bool pressFocusedButton(QObject *watched, QKeyEvent *key)
    {
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) || key->isAutoRepeat())
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled())
            return false;
        // Push buttons in a dialog answer Enter through the dialog's default button.
        if (qobject_cast<QPushButton *>(button) && qobject_cast<QDialog *>(button->window()))
            return false;
        button->click();
        return true;
    }
};

} // namespace

FocusRing::FocusRing(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void FocusRing::install()
{
    static FocusWatcher *watcher = nullptr;
    if (watcher)
        return;
    watcher = new FocusWatcher(qApp);
    watcher->onKeyboardFocus = &FocusRing::follow;
    watcher->onPointer = &FocusRing::hideRing;
    qApp->installEventFilter(watcher);
}

FocusRing *FocusRing::shown()
{
    FocusRing *current = ring();
    return current && current->isVisible() ? current : nullptr;
}

void FocusRing::follow(QWidget *widget)
{
    QWidget *window = widget->window();
    if (widget == window)
        return hideRing();
    if (ring() && ring()->parentWidget() != window) {
        ring()->deleteLater();
        ring() = nullptr;
    }
    if (!ring())
        ring() = new FocusRing(window);
    FocusRing *current = ring();
    if (current->m_target != widget) {
        if (current->m_target)
            current->watch(current->m_target, false);
        current->m_target = widget;
        current->watch(widget, true);
    }
    current->place();
}

void FocusRing::hideRing()
{
    FocusRing *current = ring();
    if (!current)
        return;
    if (current->m_target)
        current->watch(current->m_target, false);
    current->m_target = nullptr;
    current->hide();
}

void FocusRing::watch(QWidget *widget, bool on)
{
    // The target and its ancestors: a scroll area moves the content, not the focused widget itself.
    for (QWidget *w = widget; w && w != parentWidget(); w = w->parentWidget()) {
        if (on)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
    }
}

bool FocusRing::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    case QEvent::FocusOut:
        if (m_target && !m_target->hasFocus())
            hideRing();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::place()
{
    if (!m_target || !m_target->isVisible() || !m_target->hasFocus()) {
        hide();
        return;
    }
    const QRect area(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size());
    setGeometry(area.adjusted(-outset, -outset, outset, outset));
    // The visible part of the target only: a row scrolled half out of its list keeps the ring inside.
    QRect clip = area;
    for (QWidget *w = m_target->parentWidget(); w && w != parentWidget(); w = w->parentWidget())
        clip &= QRect(w->mapTo(parentWidget(), QPoint(0, 0)), w->size());
    if (clip.isEmpty()) {
        hide();
        return;
    }
    setMask(QRegion(clip.adjusted(-outset, -outset, outset, outset).translated(-pos())));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = m_target ? AppAccent::of(m_target) : AppAccent::defaultColor();
    colour.setAlphaF(0.8);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = std::min<qreal>(8, std::min(width(), height()) / 2.0);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}

} // namespace ombrin
