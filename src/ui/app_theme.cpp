/*
 * Holds the table of themes and works out their colours. A theme carries either a fixed accent or
 * a hue that is looked up in SystemColors on each call, so callers go through accent() rather than
 * the field. Lookup by id falls back to the first table entry, while the picker's swatch colours
 * are chosen by id in a separate chain that has its own grey fallback.
 */
#include "ui/app_theme.h"

#include "ui/system_colors.h"

namespace ombrin {

QColor BrandColors::blue()
{
    static const QColor color(37, 99, 235);
    return color;
}

QColor BrandColors::teal()
{
    static const QColor color(15, 118, 110);
    return color;
}

// Resolved at call time and not cached, so a hue theme's result can change with the appearance;
// ask again after a switch.
QColor AppTheme::accent() const
{
    switch (hue) {
    case SystemHue::None: return fixedAccent;
    case SystemHue::Pink: return SystemColors::pink();
    case SystemHue::Gray: return SystemColors::gray();
    case SystemHue::Orange: return SystemColors::orange();
    case SystemHue::Purple: return SystemColors::purple();
    }
    return fixedAccent;
}

// Built once and kept for the life of the program, which is why theme() can hand out references
// into it.
const QList<AppTheme> &AppTheme::all()
{
    using H = SystemHue;
    // Order matters: the picker shows it and the first entry is the fallback. Hue themes leave the
    // fixed colour invalid. Ids are what preferences store and need not resemble the name
    // ("tessarine" is shown as "Onyx"), so change a name freely but keep its id.
    static const QList<AppTheme> themes = {
        {QStringLiteral("tovra"), QStringLiteral("Ombrin"), BrandColors::blue(), H::None},
        {QStringLiteral("azure"), QStringLiteral("Azure"), QColor(31, 127, 253), H::None},
        {QStringLiteral("tessarine"), QStringLiteral("Onyx"), BrandColors::teal(), H::None},
        {QStringLiteral("rose"), QStringLiteral("Rose"), QColor(), H::Pink},
        {QStringLiteral("moonstone"), QStringLiteral("Moonstone"), QColor(), H::Gray},
        {QStringLiteral("tangerine"), QStringLiteral("Tangerine"), QColor(), H::Orange},
        {QStringLiteral("lavender"), QStringLiteral("Lavender"), QColor(), H::Purple},
        {QStringLiteral("sky"), QStringLiteral("Sky"), QColor(77, 168, 240), H::None},
        {QStringLiteral("coral"), QStringLiteral("Coral"), QColor(255, 107, 107), H::None},
        {QStringLiteral("sand"), QStringLiteral("Sand"), QColor(224, 164, 88), H::None},
    };
    return themes;
}

// A linear search by exact, case-sensitive id; "Rose" does not match "rose" and gives the first
// theme.
const AppTheme &AppTheme::theme(const QString &id)
{
    for (const AppTheme &theme : all()) {
        if (theme.id == id)
            return theme;
    }
    return all().first();
}

// A theme added to all() needs a branch here as well, or its swatch gets the grey pair at the end.
std::pair<QColor, QColor> AppTheme::previewColors(const QString &id)
{
    const auto rgb = [](double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); };
    if (id == QLatin1String("tovra"))
        return {rgb(1, 1, 1), rgb(0.9, 0.9, 0.98)};
    if (id == QLatin1String("azure"))
        return {rgb(0.9, 0.95, 1), rgb(0.76, 0.88, 1)};
    // Pairs taken from SystemColors are read on each call, unlike the literal ones, which are the
    // same in light and dark.
    if (id == QLatin1String("tessarine"))
        return {SystemColors::background(), SystemColors::withOpacity(BrandColors::teal(), 0.1)};
    if (id == QLatin1String("moonstone"))
        return {rgb(0.95, 0.95, 0.95), rgb(0.88, 0.88, 0.88)};
    if (id == QLatin1String("tangerine"))
        return {SystemColors::withOpacity(SystemColors::orange(), 0.08), SystemColors::withOpacity(SystemColors::orange(), 0.18)};
    if (id == QLatin1String("rose"))
        return {rgb(1, 0.95, 0.95), rgb(1, 0.88, 0.9)};
    if (id == QLatin1String("lavender"))
        return {rgb(0.95, 0.93, 1), rgb(0.88, 0.85, 1)};
    if (id == QLatin1String("sky"))
        return {rgb(0.92, 0.97, 1), rgb(0.8, 0.91, 0.99)};
    if (id == QLatin1String("coral"))
        return {rgb(1, 0.93, 0.92), rgb(1, 0.82, 0.8)};
    if (id == QLatin1String("sand"))
        return {rgb(0.99, 0.96, 0.9), rgb(0.96, 0.87, 0.72)};
    return {SystemColors::withOpacity(SystemColors::gray(), 0.1), SystemColors::withOpacity(SystemColors::gray(), 0.2)};
}

} // namespace ombrin
