#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace ombrin::test {

// What keeps a person from clicking the widget at that point (its own coordinates) now: it is hidden
// (or an ancestor is), disabled, outside its window, cut away by an ancestor (a scroll area's view
// shows another part of its content) or covered by another widget there. Empty when nothing does.
QString outOfReach(const QWidget *widget, const QPoint &at);
QString outOfReach(const QWidget *widget);

// A press and release of the left button at the point (the widget's middle by default), the pointer
// moved there first, as a person clicks. A widget a person could not click there fails the running
// test with what keeps it out of reach, and is not clicked.
void click(QWidget *widget);
void click(QWidget *widget, const QPoint &at);

} // namespace ombrin::test
