/*
 * Keeps a list of named shot functions and runs them to write pictures of the screens. renderAll()
 * sets the appearance and the camera's file suffix before each run; the function then builds its
 * widgets and hands them to capture(), which records each path as written or failed. Appearance,
 * language and locale are shared by the whole program, so renderAll() ends in the light appearance
 * and inEveryLanguage() puts the earlier language and locale back.
 */
#include "ui/screen_shots.h"

#include "ui/app_accent.h"
#include "ui/appearance.h"
#include "ui/language_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace ombrin {

bool ScreenShots::Camera::capture(const QString &name, QWidget &widget, const QSize &size)
{
    // Set before show(), so the widget is laid out as a shown one without a window appearing.
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(size);
    widget.show();
    // Two rounds: layouts settle, then widgets that resized themselves repaint.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::processEvents();
    const QString path = QDir(m_directory).filePath(name + m_suffix + QStringLiteral(".png"));
    const bool ok = widget.grab().save(path);
    (ok ? m_written : m_failed).append(path);
    return ok;
}

void ScreenShots::inEveryLanguage(const std::function<void(const QString &code)> &shoot)
{
    LanguageManager &languages = LanguageManager::shared();
    const QString before = languages.code();
    // A default-constructed QLocale copies the current default, so it has to be taken before the
    // loop changes that.
    const QLocale beforeLocale;
    for (const AppLanguage &language : LanguageManager::available()) {
        languages.setLanguage(language.code);
        // Dates and numbers as the program shows them in that language from its start.
        QLocale::setDefault(languages.locale());
        shoot(language.code);
    }
    languages.setLanguage(before);
    QLocale::setDefault(beforeLocale);
}

ScreenShots &ScreenShots::shared()
{
    static ScreenShots instance;
    return instance;
}

void ScreenShots::add(const QString &screen, ShotFunction function, Appearances appearances)
{
    // A replaced entry keeps its place in the list, and with it its turn in renderAll().
    for (Entry &entry : m_entries) {
        if (entry.screen == screen) {
            entry.function = std::move(function);
            entry.appearances = appearances;
            return;
        }
    }
    m_entries.append({screen, std::move(function), appearances});
}

QStringList ScreenShots::screens() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names.append(entry.screen);
    return names;
}

ScreenShots::Camera ScreenShots::renderAll(const QString &directory, const QStringList &only) const
{
    // Saving a picture does not create missing folders, so the directory is made first.
    QDir().mkpath(directory);
    Camera camera(directory);
    for (const Entry &entry : m_entries) {
        if (!only.isEmpty() && !only.contains(entry.screen))
            continue;
        // Screens take their colours when built: the appearance goes in first.
        installAppearance(false, AppAccent::defaultColor());
        // The screen before may have left the dark suffix here.
        camera.m_suffix.clear();
        entry.function(camera);
        if (entry.appearances == Appearances::LightAndDark) {
            installAppearance(true, AppAccent::defaultColor());
            camera.m_suffix = QStringLiteral("_dark");
            entry.function(camera);
        }
    }
    installAppearance(false, AppAccent::defaultColor());
    camera.m_suffix.clear();
    return camera;
}

} // namespace ombrin
