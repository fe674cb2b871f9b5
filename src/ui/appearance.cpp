/*
 * Builds the application's palette for light or dark and puts it in force. The named colours
 * depend on one shared dark flag in SystemColors, so building a palette switches that flag for a
 * moment and then puts it back, whereas installing sets it for good.
 */
#include "ui/appearance.h"

#include "ui/system_colors.h"

#include <QApplication>

namespace ombrin {

QPalette appearancePalette(bool dark, const QColor &link)
{
    QPalette palette;
    const bool wasDark = SystemColors::isDark();
    // The named colours are read in the appearance asked for, whatever is in force now.
    SystemColors::setDark(dark);
    const QColor text = SystemColors::label();
    const QColor base = dark ? QColor(28, 28, 30) : QColor(255, 255, 255);
    const QColor button = dark ? QColor(44, 44, 46) : QColor(242, 242, 247);
    palette.setColor(QPalette::Window, SystemColors::background());
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, button);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, SystemColors::secondaryLabel());
    palette.setColor(QPalette::Light, dark ? QColor(72, 72, 74) : QColor(255, 255, 255));
    palette.setColor(QPalette::Mid, SystemColors::gray3());
    palette.setColor(QPalette::Dark, SystemColors::gray());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    // These follow the calls without a group, which set the role for all groups and would
    // overwrite the disabled colours if they came later.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, SystemColors::secondaryLabel());
    palette.setColor(QPalette::Disabled, QPalette::Text, SystemColors::secondaryLabel());
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, SystemColors::secondaryLabel());
    // Must stay after the last SystemColors read, and a return added above it would leave the
    // whole program in the wrong appearance.
    SystemColors::setDark(wasDark);
    return palette;
}

void installAppearance(bool dark, const QColor &link)
{
    // Set before the palette goes out, so widgets that react to the palette change already read
    // the new named colours.
    SystemColors::setDark(dark);
    QApplication::setPalette(appearancePalette(dark, link));
}

} // namespace ombrin
