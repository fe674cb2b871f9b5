#pragma once

class QWidget;

namespace ombrin {

// Fades a widget in over the duration on the program's clock, then removes the effect so the
// widget paints normally again.
void fadeIn(QWidget *widget, int durationMs);

} // namespace ombrin
