#pragma once

#include "widget/widget_kit.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPluginLoader>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <optional>

namespace ombrin {

class HostedWidgetWindow;
class Preferences;

// Shows the widgets of a widget plug-in on the desktop. Loads the plug-in, places the widgets the user
// kept (or a small and a medium one the first time), remembers their places and families in its own
// preferences, and asks for new timelines at start, at each timeline's reload date, when the
// application sends its reload signal and when the shared preferences file changes. Its widgets speak the
// interface language chosen in the application, and change with it while the host runs.
class WidgetHost : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString pluginPath = WidgetHost::defaultPluginPath();
        // The host's own preferences (placements and families).
        QString preferencesPath;
        // The file the application writes the widget's data to; changes to it reload every timeline.
        QString sharedFilePath;
        bool listenForReloadSignal = true;
        // The bus name whose reload signals count; empty for any sender (the application's name varies).
        QString reloadSignalSender;
        bool watchSharedFile = true;
        // Puts the language chosen in the application in force at start and whenever the choice changes.
        bool followLanguage = true;
        bool showWindows = true;
    };

    explicit WidgetHost(Options options, QObject *parent = nullptr);
    ~WidgetHost() override;

    // The plug-in next to the program (plugins/widgets/), else in the installed library folder.
    static QString defaultPluginPath();
    static QString defaultPreferencesPath();
    static QString defaultSharedFilePath();
    // The single-instance lock beside the host's preferences.
    static QString defaultLockPath();
    // Where a widget of that size saved at that place goes now: where it was while its centre is on a screen,
    // else inside the primary screen (a monitor that was unplugged takes no widget out of reach).
    static QPoint reachablePosition(const QPoint &saved, const QSize &size);

    // Loads the plug-in; false with errorString() set when it is missing or is no widget bundle.
    bool load();
    QString errorString() const { return m_error; }
    QList<std::shared_ptr<const widgetkit::WidgetConfiguration>> configurations() const { return m_configurations; }

    // Places the remembered widgets (or the first-run pair), asks their timelines and starts listening.
    void start();

    QList<HostedWidgetWindow *> windows() const;
    HostedWidgetWindow *place(const QString &kind, widgetkit::WidgetFamily family, const QPoint &position);
    void setFamily(HostedWidgetWindow *window, widgetkit::WidgetFamily family);
    void remove(HostedWidgetWindow *window);

    void reloadAllTimelines();
    // How many timelines the host has asked for since it started.
    int timelineRequests() const { return m_timelineRequests; }

Q_SIGNALS:
    void timelineReceived(const QString &widgetID);
    void linkOpened(const QUrl &url);
    void allWidgetsRemoved();

private Q_SLOTS:
    void onReloadSignal();

private:
    std::shared_ptr<const widgetkit::WidgetConfiguration> configuration(const QString &kind) const;
    HostedWidgetWindow *addWindow(const QString &id, const std::shared_ptr<const widgetkit::WidgetConfiguration> &config,
                                  widgetkit::WidgetFamily family, const QPoint &position);
    void requestTimeline(HostedWidgetWindow *window);
    void savePlacements();
    void watchFile(const QString &path);
    void onWatchedFileEvent();
    // Puts the stored choice of language in force; true when it is another than before.
    bool applyLanguage();

    Options m_options;
    QPluginLoader m_loader;
    QString m_error;
    QList<std::shared_ptr<const widgetkit::WidgetConfiguration>> m_configurations;
    std::unique_ptr<Preferences> m_preferences;
    QList<QPointer<HostedWidgetWindow>> m_windows;
    QFileSystemWatcher m_watcher;
    QString m_sharedStamp;
    QString m_languageStamp;
    std::optional<QString> m_language;
    int m_timelineRequests = 0;
    int m_nextID = 1;
};

} // namespace ombrin
