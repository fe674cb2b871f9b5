#include "ui/child_visibility.h"

#include <QWidget>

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

} // namespace ombrin
