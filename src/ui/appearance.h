#pragma once

#include <QColor>
#include <QPalette>

namespace ombrin {

// The explicit palette of the light or the dark appearance: the window never follows the desktop's
// own. Links are drawn in the given colour (the accent).
QPalette appearancePalette(bool dark, const QColor &link);

// Makes the appearance the one in force for everything built from now on: the named colours
// (SystemColors) and the application's palette.
void installAppearance(bool dark, const QColor &link);

} // namespace ombrin
