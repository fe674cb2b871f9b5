/*
 * Gives a scroll area a thin vertical bar without arrow buttons, shown only when needed, and turns
 * its horizontal bar off.
 */
#include "ui/slim_scroll_bar.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace ombrin {

void useSlimScrollBar(QAbstractScrollArea *area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    makeSlim(area->verticalScrollBar());
}

// Of the bar's 10 pixels the right margin takes 2 and the handle's own margins 1 on either side,
// leaving a handle 6 wide that a radius of 3 rounds fully.
void makeSlim(QScrollBar *bar)
{
    // Mid grey at half strength reads on the light and the dark background alike.
    bar->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 2px 2px 0; }"
        "QScrollBar::handle:vertical { background: rgba(128, 128, 128, 120); border-radius: 3px; min-height: 28px;"
        " margin: 0 1px 0 1px; }"
        "QScrollBar::handle:vertical:hover { background: rgba(128, 128, 128, 170); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; background: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

} // namespace ombrin
