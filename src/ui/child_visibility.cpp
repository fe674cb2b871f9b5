#include "ui/child_visibility.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>

#include <utility>

namespace ombrin {

void showChild(QWidget *child)
{
    // A new child of a parent that is not on screen is not hidden: it shows with the parent.
    const QWidget *parent = child->parentWidget();
    if (child->isHidden() || !parent || parent->isVisible())
        child->show();
}

void setChildShown(QWidget *child, bool shown)
{
    if (shown)
        showChild(child);
    else
        child->hide();
}

void retireChild(QWidget *child, std::initializer_list<const QObject *> cutFrom)
{
    if (!child)
        return;
    if (cutFrom.size() > 0) {
        QList<QObject *> inside = child->findChildren<QObject *>();
        inside.prepend(child);
        for (const QObject *shared : cutFrom) {
            for (const QObject *object : std::as_const(inside)) {
                QObject::disconnect(shared, nullptr, object, nullptr);
                QObject::disconnect(object, nullptr, shared, nullptr);
            }
        }
    }
    if (QWidget *parent = child->parentWidget()) {
        if (QLayout *layout = parent->layout())
            layout->removeWidget(child);
    }
    if (QWidget *focus = QApplication::focusWidget(); focus && (focus == child || child->isAncestorOf(focus)))
        focus->clearFocus();
    child->hide();
    // Last among its siblings, behind a successor added before it.
    child->raise();
    child->deleteLater();
}

} // namespace ombrin
