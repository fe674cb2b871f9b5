#pragma once

class QAbstractScrollArea;

namespace ombrin {

// Gives a scroll area the app's slim vertical scroll bar: a thin rounded grey thumb with no arrow
// buttons and no track, shown only while the content is taller than the area. The horizontal bar
// stays off.
void useSlimScrollBar(QAbstractScrollArea *area);

} // namespace ombrin
