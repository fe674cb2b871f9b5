#include "ui/screen.h"

#include "ui/app_accent.h"
#include "ui/system_colors.h"

#include <QPaintEvent>
#include <QPainter>

namespace ombrin {

void Screen::setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

bool Screen::event(QEvent *event)
{
    if (event->type() == AppAccent::changeEventType())
        applyAccent();
    return QWidget::event(event);
}

void Screen::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), SystemColors::background());
}

} // namespace ombrin
