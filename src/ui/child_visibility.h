#pragma once

#include <initializer_list>

class QObject;
class QWidget;

namespace ombrin {

// Shows a child added after its parent was built. A parent not on screen yet shows the child with
// itself: showing the child earlier would polish it and run its layout at a size it never keeps.
void showChild(QWidget *child);
// showChild() or hide().
void setChildShown(QWidget *child, bool shown);
// Lets a child go that its parent has replaced: out of the parent's layout, hidden (the keyboard's
// focus inside it cleared, as its destruction would, rather than handed on to the next control),
// behind its siblings, so a search of the parent finds its successor first, and destroyed from the
// event loop. Never at once: a signal of its own or a call into it may still be under way (a menu
// entry of the screen that made the parent replace it), and nothing of it may be destroyed then.
// Every connection between the child (or anything inside it) and the shared objects named is cut
// first: until it is destroyed it neither follows nor changes them.
void retireChild(QWidget *child, std::initializer_list<const QObject *> cutFrom = {});

} // namespace ombrin
