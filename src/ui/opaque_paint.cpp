#include "ui/opaque_paint.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace ombrin {

bool setPaintsOpaque(QWidget *widget, const QColor &background)
{
    const bool opaque = background.isValid() && background.alpha() == 255;
    widget->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    // Changing the translucency is what makes Qt recompute whether the widget hides what is behind
    // it, so it comes second (and is toggled so that the recomputation always happens).
    widget->setAttribute(Qt::WA_TranslucentBackground, true);
    widget->setAttribute(Qt::WA_TranslucentBackground, !opaque);
    // The same colour as the window brush, so Qt knows the background is solid either way.
    if (opaque) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, background);
        widget->setPalette(palette);
    }
    widget->setAutoFillBackground(opaque);
    widget->update();
    return opaque;
}

void fillOpaqueBackground(QPainter &painter, const QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_OpaquePaintEvent))
        painter.fillRect(widget->rect(), widget->palette().color(QPalette::Window));
}

} // namespace ombrin
