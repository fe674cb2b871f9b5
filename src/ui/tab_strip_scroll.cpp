#include "ui/tab_strip_scroll.h"

#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace ombrin {

TabStripScroll::TabStripScroll(QWidget *row, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    row->setAutoFillBackground(false);
    setWidget(row);
    setFixedHeight(row->sizeHint().height());
}

void TabStripScroll::reveal(QWidget *tab, int margin)
{
    // The row may have been built a moment ago: its geometry is known after the layout ran.
    QPointer<QWidget> target(tab);
    QTimer::singleShot(0, this, [this, target, margin] {
        if (target)
            ensureWidgetVisible(target, margin, 0);
    });
}

void TabStripScroll::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = horizontalScrollBar();
    const QPoint delta = event->angleDelta();
    const int step = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    // A row that fits leaves the wheel to the page around it.
    if (bar->maximum() == 0 || step == 0) {
        event->ignore();
        return;
    }
    bar->setValue(bar->value() - step / 2);
    event->accept();
}

} // namespace ombrin
