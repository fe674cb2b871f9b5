#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace ombrin {

// Renders built screens in their representative states to PNG files (Tessarine --shots <dir>,
// run by ./dev shots). Each folder with screens has a registerShots() function that adds its
// screens here; main() calls every folder's function before rendering.
class ScreenShots
{
public:
    // Given to a screen's shot function: it builds the screen in a state and captures it.
    class Camera
    {
    public:
        explicit Camera(QString directory) : m_directory(std::move(directory)) {}
        // Shows the widget offscreen at that size, lets pending events and layout settle, and
        // saves <directory>/<name>.png (<name>_dark.png while a screen is shot in the dark
        // appearance). Returns false when the file could not be written.
        bool capture(const QString &name, QWidget &widget, const QSize &size);
        QStringList written() const { return m_written; }
        QStringList failed() const { return m_failed; }

    private:
        friend class ScreenShots;
        QString m_suffix;
        QString m_directory;
        QStringList m_written;
        QStringList m_failed;
    };

    using ShotFunction = std::function<void(Camera &)>;

    enum class Appearances { Light, LightAndDark };

    static ScreenShots &shared();
    // Adds a screen; adding the same name again replaces the earlier function. Every screen is shot
    // in the light appearance (the app's palette and colours installed first, as the window has
    // them); with LightAndDark the function runs again in the dark one, its files named _dark.
    void add(const QString &screen, ShotFunction function, Appearances appearances = Appearances::Light);
    QStringList screens() const;
    // Calls shoot once in each interface language, chosen as the user would choose it, then restores the
    // choice before it: the pictures that show every screen's texts in every language.
    static void inEveryLanguage(const std::function<void(const QString &code)> &shoot);
    // Renders every screen (or the named ones) into the directory; returns the camera's record.
    Camera renderAll(const QString &directory, const QStringList &only = {}) const;

private:
    struct Entry
    {
        QString screen;
        ShotFunction function;
        Appearances appearances;
    };
    QList<Entry> m_entries;
};

} // namespace ombrin
