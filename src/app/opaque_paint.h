#pragma once

class QColor;
class QWidget;

namespace ombrin {

// Marks a widget as painting every pixel of itself (with a solid colour behind its drawing), so
// that its frequent repaints do not repaint the widgets behind it; a colour that is not solid
// makes it translucent again. Returns whether the widget is now opaque.
bool setPaintsOpaque(QWidget *widget, const QColor &background);

} // namespace ombrin
