#pragma once

class QWidget;

namespace ombrin {

// Shows a child added after its parent was built. A parent not on screen yet shows the child with
// itself: showing the child earlier would polish it and run its layout at a size it never keeps.
void showChild(QWidget *child);
// showChild() or hide().
void setChildShown(QWidget *child, bool shown);

} // namespace ombrin
