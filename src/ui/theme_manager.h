#pragma once

#include "ui/app_theme.h"

#include <QObject>

namespace ombrin {

// Holds the selected theme. The id lives in the standard preferences under "selectedTheme" and
// is read from there on each access; writers call setSelectedThemeID (or notifyChanged after
// writing the preference themselves) so that observers pick up the new accent.
class ThemeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedThemeID READ selectedThemeID WRITE setSelectedThemeID NOTIFY changed)
public:
    static constexpr const char *preferenceKey = "selectedTheme";

    // Replaces a stored id that names no theme by the first theme's id, and says so.
    explicit ThemeManager(QObject *parent = nullptr);

    QString selectedThemeID() const;
    void setSelectedThemeID(const QString &id);
    const AppTheme &selectedTheme() const { return AppTheme::theme(selectedThemeID()); }
    QColor accent() const { return selectedTheme().accent(); }

    void notifyChanged() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
};

} // namespace ombrin
