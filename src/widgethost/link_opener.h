#pragma once

#include <QUrl>

namespace ombrin {

// Hands a widget's link to the desktop, which passes a tovra: link to the application (its single
// instance, or a new one).
class LinkOpener
{
public:
    // QDesktopServices first; where the platform plug-in offers no URL service (offscreen, minimal
    // sessions) the desktop's own opener (xdg-open, else gio) is started. False when nothing took it.
    static bool open(const QUrl &url);
};

} // namespace ombrin
