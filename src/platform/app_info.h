#pragma once

#include <QString>

namespace ombrin {

// The program's identity and version keys.
struct AppInfo
{
    static QString name() { return QStringLiteral("Tessarine"); }
    static QString displayName() { return QStringLiteral("Ombrin"); }
    static QString bundleIdentifier() { return QStringLiteral("com.tessarine.app"); }
    // The short version ("1.0.0") and the build number ("1").
    static QString shortVersion();
    static QString buildNumber();
};

} // namespace ombrin
