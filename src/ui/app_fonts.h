#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace ombrin {

// The nine weights a screen may ask for; each maps onto one of the shipped faces.
enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

// The platform text styles that some screens use instead of fixed sizes.
enum class TextStyle { Body, Subheadline, Footnote, Caption2, Title3, Headline };

// Fonts for screens: Plus Jakarta Sans for body text, Fraunces for display titles, and the text
// styles. Sizes are points, drawn as device-independent pixels.
class AppFonts
{
public:
    // The face a weight resolves to, e.g. "PlusJakartaSans-Bold".
    static QString jakartaFace(FontWeight weight);
    static QString frauncesFace(FontWeight weight);

    static QFont jakarta(qreal points, FontWeight weight = FontWeight::Regular);
    static QFont fraunces(qreal points, FontWeight weight = FontWeight::Semibold);

    struct StyleMetrics
    {
        qreal points;
        FontWeight weight;
    };
    // The one table from text style to size and default weight.
    static StyleMetrics metrics(TextStyle style);
    // The system face (the application's default family) in a text style, optionally with
    // another weight.
    static QFont system(TextStyle style, std::optional<FontWeight> weight = std::nullopt);
    // The system face at a fixed size (symbols and figures given in points).
    static QFont system(qreal points, FontWeight weight = FontWeight::Regular);
};

} // namespace ombrin
