/*
 * Fills the exposed part of a screen with the system background and gives subclasses a single hook
 * for recolouring.
 */
#include "ui/screen.h"

#include "ui/app_accent.h"
#include "ui/system_colors.h"

#include <QPaintEvent>
#include <QPainter>

namespace ombrin {

void Screen::setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // Labels draw their text with WindowText and buttons with ButtonText, so setting both roles
    // serves either kind of widget.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

bool Screen::event(QEvent *event)
{
    // A screen moved under another parent may have come under another accent.
    if (event->type() == AppAccent::changeEventType() || event->type() == QEvent::ParentChange)
        applyAccent();
    return QWidget::event(event);
}

void Screen::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), SystemColors::background());
}

} // namespace ombrin
