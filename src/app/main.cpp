#include "ui/screen_shots.h"
#include "recording/recording_shots.h"
#include "app/main_window.h"

#include "platform/app_info.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

using namespace ombrin;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::name());
    QApplication::setApplicationDisplayName(AppInfo::displayName());
    QApplication::setApplicationVersion(AppInfo::shortVersion());
    QApplication::setOrganizationDomain(QStringLiteral("tessarine.app"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption shotsOption(QStringLiteral("shots"), QStringLiteral("Render the screens to PNG files in <dir> and quit."),
                                   QStringLiteral("dir"));
    QCommandLineOption quitOption(QStringLiteral("quit-after"), QStringLiteral("Quit after <ms> milliseconds."),
                                  QStringLiteral("ms"));
    parser.addOption(shotsOption);
    parser.addOption(quitOption);
    parser.process(app);

    Fonts::load();
    QApplication::setFont(Fonts::jakarta(13));

    MainWindow window;
    if (parser.isSet(shotsOption)) {
        const QString dir = parser.value(shotsOption);
        QDir().mkpath(dir);
        window.resize(1100, 720);
        bool ok = window.grab().save(dir + QStringLiteral("/main_window.png"));
        // Every folder with screens adds them here.
        registerRecordingShots();
        const ScreenShots::Camera camera = ScreenShots::shared().renderAll(dir);
        for (const QString &path : camera.written())
            qInfo("shots: wrote %s", qPrintable(path));
        for (const QString &path : camera.failed())
            qWarning("shots: could not write %s", qPrintable(path));
        ok = ok && camera.failed().isEmpty();
        return ok ? 0 : 1;
    }
    window.show();
    if (parser.isSet(quitOption))
        QTimer::singleShot(parser.value(quitOption).toInt(), &app, &QApplication::quit);
    return app.exec();
}
