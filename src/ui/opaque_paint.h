#pragma once

class QColor;
class QPainter;
class QWidget;

namespace ombrin {

// Marks a widget as painting every pixel of itself (with a solid colour behind its drawing), so
// that its frequent repaints do not repaint the widgets behind it; a colour that is not solid
// makes it translucent again. Returns whether the widget is now opaque.
bool setPaintsOpaque(QWidget *widget, const QColor &background);

// Fills the widget with the colour given to setPaintsOpaque while it is opaque (Qt does not fill an
// opaque-painting widget itself); does nothing while it is translucent.
void fillOpaqueBackground(QPainter &painter, const QWidget *widget);

} // namespace ombrin
