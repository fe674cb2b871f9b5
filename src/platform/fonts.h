#pragma once

#include <QFont>
#include <QString>

namespace ombrin {

// The two typefaces compiled in: Plus Jakarta Sans for text, Fraunces for display titles.
// Sizes are in points, which become device-independent pixels.
class Fonts
{
public:
    enum class Weight { Regular, Medium, SemiBold, Bold };

    // Registers the compiled-in faces; returns how many were loaded. Safe to call more than once.
    static int load();
    static QString textFamily();
    static QString displayFamily();

    static QFont jakarta(qreal points, Weight weight = Weight::Regular);
    static QFont fraunces(qreal points, Weight weight = Weight::SemiBold);
};

} // namespace ombrin
