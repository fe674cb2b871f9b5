/*
 * Turns the weights and text styles that screens ask for into concrete fonts. The two bundled
 * families have fewer faces than there are weights, so each has a mapping that both its face name
 * and its QFont go through, which keeps the two in step. The system face takes another route: a
 * style is looked up in the metrics table, then size and weight are applied to a copy of the
 * application font.
 */
#include "ui/app_fonts.h"

#include "platform/fonts.h"

#include <QGuiApplication>

namespace ombrin {

namespace {

// Folds nine weights into four: Heavy and Black come down to Bold, while UltraLight, Thin and
// Light rise to Regular through the default.
Fonts::Weight jakartaWeight(FontWeight weight)
{
    switch (weight) {
    case FontWeight::Bold:
    case FontWeight::Heavy:
    case FontWeight::Black: return Fonts::Weight::Bold;
    case FontWeight::Semibold: return Fonts::Weight::SemiBold;
    case FontWeight::Medium: return Fonts::Weight::Medium;
    default: return Fonts::Weight::Regular;
    }
}

// Two faces serve here, and everything but Medium lands on SemiBold, so Regular and Bold both give
// "Fraunces-SemiBold".
Fonts::Weight frauncesWeight(FontWeight weight)
{
    return weight == FontWeight::Medium ? Fonts::Weight::Medium : Fonts::Weight::SemiBold;
}

// Mapped by name, since the enum lists UltraLight before Thin while Qt ranks Thin as the lighter,
// so a conversion by position would swap them.
QFont::Weight qtWeight(FontWeight weight)
{
    switch (weight) {
    case FontWeight::UltraLight: return QFont::ExtraLight;
    case FontWeight::Thin: return QFont::Thin;
    case FontWeight::Light: return QFont::Light;
    case FontWeight::Regular: return QFont::Normal;
    case FontWeight::Medium: return QFont::Medium;
    case FontWeight::Semibold: return QFont::DemiBold;
    case FontWeight::Bold: return QFont::Bold;
    case FontWeight::Heavy: return QFont::ExtraBold;
    case FontWeight::Black: return QFont::Black;
    }
    return QFont::Normal;
}

QString weightSuffix(Fonts::Weight weight)
{
    switch (weight) {
    case Fonts::Weight::Regular: return QStringLiteral("Regular");
    case Fonts::Weight::Medium: return QStringLiteral("Medium");
    case Fonts::Weight::SemiBold: return QStringLiteral("SemiBold");
    case Fonts::Weight::Bold: return QStringLiteral("Bold");
    }
    return QStringLiteral("Regular");
}

} // namespace

QString AppFonts::jakartaFace(FontWeight weight)
{
    return QStringLiteral("PlusJakartaSans-") + weightSuffix(jakartaWeight(weight));
}

QString AppFonts::frauncesFace(FontWeight weight)
{
    return QStringLiteral("Fraunces-") + weightSuffix(frauncesWeight(weight));
}

QFont AppFonts::jakarta(qreal points, FontWeight weight) { return Fonts::jakarta(points, jakartaWeight(weight)); }

QFont AppFonts::fraunces(qreal points, FontWeight weight) { return Fonts::fraunces(points, frauncesWeight(weight)); }

AppFonts::StyleMetrics AppFonts::metrics(TextStyle style)
{
    switch (style) {
    case TextStyle::Body: return {17, FontWeight::Regular};
    case TextStyle::Subheadline: return {15, FontWeight::Regular};
    case TextStyle::Footnote: return {13, FontWeight::Regular};
    case TextStyle::Caption2: return {11, FontWeight::Regular};
    case TextStyle::Title3: return {20, FontWeight::Regular};
    case TextStyle::Headline: return {17, FontWeight::Semibold};
    }
    return {17, FontWeight::Regular};
}

// A given weight replaces the style's own but leaves its size: Headline is 17 Semibold, and with
// Bold it becomes 17 Bold.
QFont AppFonts::system(TextStyle style, std::optional<FontWeight> weight)
{
    const StyleMetrics m = metrics(style);
    return system(m.points, weight.value_or(m.weight));
}

QFont AppFonts::system(qreal points, FontWeight weight)
{
    QFont font = QGuiApplication::font();
    // Qt takes whole pixels and rejects sizes below one, hence the rounding and the floor: 12.6
    // becomes 13, and 0.3 becomes 1.
    font.setPixelSize(qMax(1, qRound(points)));
    font.setWeight(qtWeight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace ombrin
