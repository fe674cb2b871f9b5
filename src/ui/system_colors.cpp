/*
 * Answers colour requests from light and dark pairs, chosen by one flag shared across the process.
 * setDark() changes only that flag and repaints nothing, so colours already handed out keep their
 * old values and must be fetched again after a switch.
 */
#include "ui/system_colors.h"

namespace ombrin {

namespace {

// No lock guards this, so setDark() must not run while another thread asks for colours.
bool darkAppearance = false;

QColor pick(QColor light, QColor dark) { return darkAppearance ? dark : light; }

} // namespace

bool SystemColors::isDark() { return darkAppearance; }
void SystemColors::setDark(bool dark) { darkAppearance = dark; }

QColor SystemColors::background() { return pick(QColor(255, 255, 255), QColor(0, 0, 0)); }
QColor SystemColors::secondaryBackground() { return pick(QColor(242, 242, 247), QColor(28, 28, 30)); }
QColor SystemColors::fieldOnBar() { return pick(QColor(242, 242, 247), QColor(58, 58, 60)); }
QColor SystemColors::label() { return pick(QColor(0, 0, 0), QColor(255, 255, 255)); }
// The fourth number is alpha: 153 of 255 is 0.6, so the text blends with what lies beneath.
QColor SystemColors::secondaryLabel() { return pick(QColor(60, 60, 67, 153), QColor(235, 235, 245, 153)); }
QColor SystemColors::separator() { return pick(QColor(60, 60, 67, 73), QColor(84, 84, 88, 153)); }

QColor SystemColors::gray() { return QColor(142, 142, 147); }
QColor SystemColors::gray3() { return pick(QColor(199, 199, 204), QColor(72, 72, 74)); }
QColor SystemColors::gray4() { return pick(QColor(209, 209, 214), QColor(58, 58, 60)); }
QColor SystemColors::gray5() { return pick(QColor(229, 229, 234), QColor(44, 44, 46)); }

QColor SystemColors::red() { return pick(QColor(255, 59, 48), QColor(255, 69, 58)); }
QColor SystemColors::orange() { return pick(QColor(255, 149, 0), QColor(255, 159, 10)); }
QColor SystemColors::pink() { return pick(QColor(255, 45, 85), QColor(255, 55, 95)); }
QColor SystemColors::purple() { return pick(QColor(175, 82, 222), QColor(191, 90, 242)); }

QColor SystemColors::withOpacity(QColor color, qreal opacity)
{
    // Multiplying keeps the colour's own transparency: secondaryLabel() at 0.25 ends at 0.6 × 0.25
    // = 0.15.
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

} // namespace ombrin
