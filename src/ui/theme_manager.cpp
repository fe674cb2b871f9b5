/*
 * Checks the stored theme id once, at construction, and from then on passes reads and writes
 * straight through to the preferences.
 */
#include "ui/theme_manager.h"

#include "platform/preferences.h"

#include <QTimer>

namespace ombrin {

namespace {
const QString themeKey = QString::fromLatin1(ThemeManager::preferenceKey);
const QString defaultThemeID = QStringLiteral("tovra");
} // namespace

ThemeManager::ThemeManager(QObject *parent)
    : QObject(parent)
{
    // With nothing stored this is the default id, so the list of themes must contain that id too,
    // or the first theme is written in its place.
    const QString stored = selectedThemeID();
    const bool known = std::any_of(AppTheme::all().begin(), AppTheme::all().end(),
                                   [&](const AppTheme &theme) { return theme.id == stored; });
    if (!known) {
        Preferences::standard().setString(themeKey, AppTheme::all().first().id);
        // Observers connect after construction; tell them on the next turn of the event loop.
        QTimer::singleShot(0, this, &ThemeManager::notifyChanged);
    }
}

QString ThemeManager::selectedThemeID() const
{
    return Preferences::standard().string(themeKey).value_or(defaultThemeID);
}

void ThemeManager::setSelectedThemeID(const QString &id)
{
    Preferences::standard().setString(themeKey, id);
    // Sent after the write, because an observer that asks for the theme in its slot reads it back
    // from the preferences.
    Q_EMIT changed();
}

} // namespace ombrin
