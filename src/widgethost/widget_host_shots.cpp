/*
 * Draws each widget of a loaded host off screen and saves the pictures as PNG files. render()
 * writes sample data first, then asks each configuration for a timeline entry and a placeholder in
 * each supported family, and hands them to capture(). capture() changes the palette of the whole
 * application, and render() puts the original back after the last picture. The host needs its
 * plug-in loaded beforehand, since without configurations nothing is drawn.
 */
#include "widgethost/widget_host_shots.h"

#include "widgethost/widget_host.h"

#include "platform/preferences.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace ombrin {

using widgetkit::WidgetFamily;

namespace {

constexpr int desktopMargin = 24;

// A patch of desktop behind the widget, as the host's window would sit on it.
class Desktop : public QWidget
{
public:
    Desktop(const QColor &colour, QSize widgetSize) : m_colour(colour)
    {
        // The margin counts twice, once for each side: a widget of 160 by 160 gives a picture of
        // 208 by 208.
        setFixedSize(widgetSize + QSize(2 * desktopMargin, 2 * desktopMargin));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_colour);
    }

private:
    QColor m_colour;
};

// Builds the view inside a temporary desktop that owns it, so both are gone on return. False means
// the picture could not be saved.
bool capture(const widgetkit::WidgetConfiguration &config, const widgetkit::AnyEntry &entry, WidgetFamily family,
             bool dark, const QString &path)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(30, 30, 32));
        palette.setColor(QPalette::WindowText, Qt::white);
    }
    // Set before the view is created, so that the view starts out with the light or dark colours.
    QApplication::setPalette(palette);
    const QSize size = widgetkit::displaySize(family);
    Desktop desktop(dark ? QColor(28, 28, 30) : QColor(233, 234, 238), size);
    QWidget *view = config.makeView(entry, family, &desktop);
    view->setGeometry(QRect(QPoint(desktopMargin, desktopMargin), size));
    // Has to be set before show(): the widgets then go through showing and layout without a window
    // appearing.
    desktop.setAttribute(Qt::WA_DontShowOnScreen);
    desktop.show();
    // Lets pending layout and show events run before the picture is taken.
    QApplication::processEvents();
    return desktop.grab().save(path);
}

} // namespace

QStringList WidgetHostShots::render(WidgetHost &host, const QString &directory, QStringList *failed)
{
    QDir().mkpath(directory);
    QStringList written;
    // Sample data as the application would have written it.
    Preferences &suite = Preferences::suite(QString::fromLatin1(Preferences::appGroupSuite));
    // Written before the timelines are requested below, so that the entries can draw on these
    // values.
    suite.setInteger(QStringLiteral("noteCount"), 12);
    suite.setString(QStringLiteral("lastNoteTitle"), QStringLiteral("Weekly team sync"));

    const QPalette original = QApplication::palette();
    for (const auto &config : host.configurations()) {
        const QString base = config->kind() == QLatin1String("TessarineWidget") ? QStringLiteral("widget")
                                                                                 : config->kind().toLower();
        for (WidgetFamily family : config->supportedFamilies()) {
            // A family other than small and medium is named "large", so two such families in one
            // widget would share file names.
            const QString familyText = family == WidgetFamily::systemSmall ? QStringLiteral("small")
                                       : family == WidgetFamily::systemMedium ? QStringLiteral("medium")
                                                                              : QStringLiteral("large");
            const widgetkit::TimelineProviderContext context{family, widgetkit::displaySize(family), false};
            widgetkit::AnyEntry current;
            // current is filled through a reference and read right after the call, so this relies
            // on the callback running before getTimeline() returns. A timeline without entries
            // leaves a default entry.
            config->getTimeline(context, [&](const widgetkit::AnyTimeline &t) { current = t.entries.value(0); });
            const widgetkit::AnyEntry placeholder = config->placeholder(context);
            // For the kind "TessarineWidget" in the small family the names are widget_small_light,
            // widget_small_dark and widget_small_placeholder.
            const struct
            {
                QString name;
                widgetkit::AnyEntry entry;
                bool dark;
            } shots[] = {
                {base + QLatin1Char('_') + familyText + QStringLiteral("_light"), current, false},
                {base + QLatin1Char('_') + familyText + QStringLiteral("_dark"), current, true},
                {base + QLatin1Char('_') + familyText + QStringLiteral("_placeholder"), placeholder, false},
            };
            for (const auto &shot : shots) {
                const QString path = directory + QLatin1Char('/') + shot.name + QStringLiteral(".png");
                // An entry without a value is not drawn at all and counts as failed, as does a
                // picture that could not be saved.
                if (shot.entry.value && capture(*config, shot.entry, family, shot.dark, path))
                    written.append(path);
                else if (failed)
                    failed->append(path);
            }
        }
    }
    QApplication::setPalette(original);
    return written;
}

} // namespace ombrin
