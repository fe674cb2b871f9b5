#pragma once

class QAbstractScrollArea;
class QScrollBar;

namespace ombrin {

// Gives a scroll area the app's slim vertical scroll bar: a thin rounded grey thumb with no arrow
// buttons and no track, shown only while the content is taller than the area. The horizontal bar
// stays off.
void useSlimScrollBar(QAbstractScrollArea *area);
// Gives one vertical scroll bar that look (its policy is the caller's).
void makeSlim(QScrollBar *bar);

} // namespace ombrin
