#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <utility>

namespace ombrin {

// The two brand colours, shared by every screen.
struct BrandColors
{
    static QColor blue(); // sRGB 37, 99, 235
    static QColor teal(); // sRGB 15, 118, 110
};

// One of the ten themes. The theme gives the whole interface its accent colour; its id is what
// the preference "selectedTheme" stores.
struct AppTheme
{
    // Themes that use a platform colour follow the light or dark appearance.
    enum class SystemHue { None, Pink, Gray, Orange, Purple };

    QString id;
    QString name;
    QColor fixedAccent;
    SystemHue hue = SystemHue::None;

    QColor accent() const;

    // Themes are the same theme when their ids match.
    bool operator==(const AppTheme &other) const { return id == other.id; }

    // The ten themes in picker order; the first is the fall-back.
    static const QList<AppTheme> &all();
    // The theme with that id, or the first theme when there is none.
    static const AppTheme &theme(const QString &id);
    // The two colours behind the theme's swatch in the picker.
    static std::pair<QColor, QColor> previewColors(const QString &id);
};

} // namespace ombrin
