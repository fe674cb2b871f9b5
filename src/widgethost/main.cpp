// tessarine-widget-host: shows the desktop widgets of the widget plug-in.

#include "widgethost/widget_host.h"
#include "widgethost/widget_host_shots.h"

#include "platform/instance_lock.h"
#include "platform/interface_language.h"
#include "platform/qt_thread_ends.h"
#include "platform/termination_signals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

using namespace ombrin;

int main(int argc, char *argv[])
{
    // Before any D-Bus use: the exit waits for the threads Qt ends during it.
    QtThreadEnds::awaitAtExit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessarine-widget-host"));
    QApplication::setOrganizationDomain(QStringLiteral("tessarine.app"));
    // Closing the menu of the last window must not end the host; removing the last widget does.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the Ombrin widgets on the desktop."));
    parser.addHelpOption();
    QCommandLineOption pluginOption(QStringLiteral("plugin"), QStringLiteral("Load the widget plug-in at <path>."),
                                    QStringLiteral("path"));
    QCommandLineOption shotsOption(QStringLiteral("shots"), QStringLiteral("Render the widgets to PNG files in <dir> and quit."),
                                   QStringLiteral("dir"));
    QCommandLineOption quitOption(QStringLiteral("quit-after"), QStringLiteral("Quit after <ms> milliseconds."),
                                  QStringLiteral("ms"));
    parser.addOption(pluginOption);
    parser.addOption(shotsOption);
    parser.addOption(quitOption);
    parser.process(app);

    // The shots write sample data into the shared suite: never into the user's own.
    std::optional<QTemporaryDir> shotsHome;
    if (parser.isSet(shotsOption)) {
        shotsHome.emplace();
        qputenv("OMBRIN_HOME", QFile::encodeName(shotsHome->path()));
    }

    // The widgets' texts in the language chosen in the program.
    InterfaceLanguages::installStoredTable();

    // Asked to end (a log-out, a service stop, Ctrl+C): the host quits through its event loop, as
    // after its last widget, rather than dying where it stands. Heard before the claim, so a host that
    // holds the lock always ends this way.
    std::optional<TerminationSignals> termination;
    if (!parser.isSet(shotsOption)) {
        termination.emplace();
        QObject::connect(&*termination, &TerminationSignals::received, &app, [] { QCoreApplication::exit(0); });
    }

    // One host per home: a second would place every widget again on top of the first one's and both would
    // write the placements.
    InstanceLock instance(WidgetHost::defaultLockPath());
    if (!parser.isSet(shotsOption)) {
        switch (instance.tryClaim()) {
        case InstanceLock::State::HeldElsewhere:
            qInfo("widget host: already running for this home");
            return 0;
        case InstanceLock::State::Unavailable:
            qWarning("widget host: running without the single-instance lock");
            break;
        case InstanceLock::State::Ours:
            break;
        }
    }

    WidgetHost::Options options;
    if (parser.isSet(pluginOption))
        options.pluginPath = parser.value(pluginOption);
    options.showWindows = !parser.isSet(shotsOption);
    WidgetHost host(options);
    if (!host.load()) {
        qCritical("widget host: %s", qPrintable(host.errorString()));
        return 1;
    }

    if (parser.isSet(shotsOption)) {
        QStringList failed;
        for (const QString &path : WidgetHostShots::render(host, parser.value(shotsOption), &failed))
            qInfo("shots: wrote %s", qPrintable(path));
        for (const QString &path : failed)
            qWarning("shots: could not write %s", qPrintable(path));
        return failed.isEmpty() ? 0 : 1;
    }

    QObject::connect(&host, &WidgetHost::allWidgetsRemoved, &app, &QApplication::quit);
    host.start();
    if (parser.isSet(quitOption))
        QTimer::singleShot(parser.value(quitOption).toInt(), &app, &QApplication::quit);
    return app.exec();
}
