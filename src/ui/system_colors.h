#pragma once

#include <QColor>

namespace ombrin {

// The platform's named colours that the screens use (background, labels, greys and the plain
// hues). They follow the light or dark appearance chosen for the window.
class SystemColors
{
public:
    static bool isDark();
    static void setDark(bool dark);

    static QColor background();
    static QColor secondaryBackground();
    // A field or capsule lying on a bar's material: the secondary background in light; in dark a
    // step lighter, since the dark secondary background is the bar's own tone.
    static QColor fieldOnBar();
    static QColor label();
    static QColor secondaryLabel();
    static QColor separator();

    static QColor gray();
    static QColor gray3();
    static QColor gray4();
    static QColor gray5();

    static QColor red();
    static QColor orange();
    static QColor pink();
    static QColor purple();

    // The colour with its alpha multiplied by opacity.
    static QColor withOpacity(QColor color, qreal opacity);
};

} // namespace ombrin
