#include "account/account_shots.h"
#include "account/sync_pass.h"
#include "aihub/ai_hub_view.h"
#include "aihub/aihub_shots.h"
#include "app/app_shots.h"
#include "app/app_startup.h"
#include "app/instance_notice.h"
#include "library/library_shots.h"
#include "app/main_window.h"
#include "audio/recording_view_model.h"
#include "meetings/meetings_shots.h"
#include "chat/chat_shots.h"
#include "notedetail/notedetail_shots.h"
#include "onboarding/onboarding_shots.h"
#include "recording/recording_shots.h"
#include "settings/settings_actions.h"
#include "settings/settings_shots.h"
#include "ui/focus_ring.h"
#include "ui/language_manager.h"
#include "ui/screen_shots.h"

#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/google_oauth_settings.h"
#include "platform/http_exchange.h"
#include "platform/preferences.h"
#include "platform/qt_thread_ends.h"
#include "platform/recording_file.h"
#include "platform/secret_store.h"
#include "platform/termination_signals.h"
#include "platform/url_router.h"
#include "platform/web_auth_session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>
#include <optional>

using namespace ombrin;

int main(int argc, char *argv[])
{
    // Before any thread starts, so that none ever writes with SIGPIPE's default: a log line to a
    // standard error whose reader has gone (`Tessarine | tee log`, then Ctrl+C) fails instead of
    // ending the program while its exit waits for the disk.
    TerminationSignals::ignoreBrokenPipes();
    // Before any D-Bus use: the exit waits for the threads Qt ends during it.
    QtThreadEnds::awaitAtExit();
    QApplication app(argc, argv);
    // Runs after the window and the recorders are gone, whatever ended the program: every recording
    // kept is waited for until the disk has taken it whole, however long that takes, and the log
    // says what the program waits for. Only a discarded one's end may be left to the next start.
    // The exit's wait is done once: the atexit hook below finds it over.
    const auto finishRecordings = qScopeGuard([] { RecordingFile::finishAllAtExit(); });
    QApplication::setApplicationName(AppInfo::name());
    QApplication::setApplicationDisplayName(AppInfo::displayName());
    QApplication::setApplicationVersion(AppInfo::shortVersion());
    QApplication::setOrganizationDomain(QStringLiteral("tessarine.app"));
    QApplication::setDesktopFileName(QStringLiteral("tessarine"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption shotsOption(QStringLiteral("shots"), QStringLiteral("Render the screens to PNG files in <dir> and quit."),
                                   QStringLiteral("dir"));
    QCommandLineOption quitOption(QStringLiteral("quit-after"), QStringLiteral("Quit after <ms> milliseconds."),
                                  QStringLiteral("ms"));
    QCommandLineOption firstPaintOption(QStringLiteral("quit-after-first-paint"),
                                        QStringLiteral("Print \"painted\" and quit once the window has painted (start-up measurements)."));
    QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("With --shots: render only these screens (comma-separated)."),
                                  QStringLiteral("screens"));
    parser.addOption(shotsOption);
    parser.addOption(onlyOption);
    parser.addOption(quitOption);
    parser.addOption(firstPaintOption);
    QCommandLineOption schemesOption(QStringLiteral("url-schemes"),
                                     QStringLiteral("Print the link schemes this program answers, one a line, and quit."));
    parser.addOption(schemesOption);
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("A tovra: link to open."), QStringLiteral("[url]"));
    parser.process(app);

    // The pictures write sample notes, preferences and secrets and delete all data: always into a
    // throw-away home of their own and an in-memory secret store, never the person's (nor a given home).
    std::optional<QTemporaryDir> shotsHome;
    // Lives to the end: objects destroyed after main() may still reach the shared store.
    static InMemorySecretStore shotsSecrets;
    if (parser.isSet(shotsOption)) {
        shotsHome.emplace(QDir::tempPath() + QStringLiteral("/ombrin-shots-XXXXXX"));
        if (!shotsHome->isValid()) {
            qCritical("shots: cannot make a throw-away home: %s", qPrintable(shotsHome->errorString()));
            return 1;
        }
        qputenv("OMBRIN_HOME", QFile::encodeName(shotsHome->path()));
        SecretStore::setShared(&shotsSecrets);
        // Nor do they reach any service: the device registration at start and any request a
        // picture makes go only to local servers the pictures start themselves.
        keepRequestsOnThisMachine(true);
    }
    // An answer's share action in the chat opens the AI result share sheet.
    AIHubView::registerResultSharing();
    const QUrl link = parser.positionalArguments().isEmpty()
        ? QUrl()
        : QUrl::fromUserInput(parser.positionalArguments().first());

    if (parser.isSet(schemesOption)) {
        // For the desktop entry: our own links and, with a Google client set, its sign-in redirect.
        QTextStream out(stdout);
        out << "tovra\n";
        const QString google = GoogleOAuthSettings::current().callbackScheme();
        static const QRegularExpression validScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$"));
        if (validScheme.match(google).hasMatch())
            out << google << "\n";
        return 0;
    }

    // Asked to end (a log-out without a session manager, a service stop, Ctrl+C): a recording or
    // meeting under way is kept as at the end of the desktop session, its file finished, then the
    // program quits. Left to their default, these signals ended it mid-write. Heard from here on, so
    // a claimed instance always ends this way; pictures are not stopped half-written.
    std::optional<TerminationSignals> termination;
    QPointer<MainWindow> shownWindow;
    bool endRequested = false;
    if (!parser.isSet(shotsOption)) {
        termination.emplace();
        QObject::connect(&*termination, &TerminationSignals::received, &app, [&shownWindow, &endRequested](int number) {
            qInfo().noquote() << "Tessarine:" << TerminationSignals::name(number)
                              << "received; keeping the work under way and quitting";
            endRequested = true;
            if (shownWindow)
                shownWindow->endSession();
            QCoreApplication::exit(0);
        });
    }

    // The single instance is taken before the store is opened: a second start hands its link over
    // and never touches the store, the preferences or the recordings the first one holds. While the
    // first one is ending on a stuck disk (or does not answer), the person is told, and this start
    // takes its place once its lock is free.
    if (!parser.isSet(shotsOption)) {
        switch (InstanceNotice::claim(UrlRouter::shared(), link, 60000, [&endRequested] { return endRequested; })) {
        case UrlRouter::Claim::HandedOver:
            return 0;
        case UrlRouter::Claim::Busy:
            if (endRequested)
                return 0;
            qCritical("Tessarine: another instance runs in this home and did not take over; not starting a second one");
            return 1;
        case UrlRouter::Claim::Failed:
            qWarning("Tessarine: running without the single-instance lock; what an earlier run left half-done is left "
                     "for a start that holds it");
            break;
        case UrlRouter::Claim::Primary:
            break;
        }
        // Asked to end while it waited.
        if (endRequested)
            return 0;
    }

    // A wipe of the preferences that a quit interrupted is finished before anything reads them, by the
    // start that holds the instance: without the lock, the run that began it may be the one still running.
    if (!parser.isSet(shotsOption) && UrlRouter::shared().isPrimary())
        SettingsActions::finishUnfinishedReset();
    SyncPass::install();
    Fonts::load();
    Fonts::quietCoveredScriptProbes();
    QApplication::setFont(Fonts::jakarta(13));

    AppStartup startup;
    if (parser.isSet(shotsOption)) {
        const QString dir = parser.value(shotsOption);
        QDir().mkpath(dir);
        // Every folder with screens adds them here.
        startup.services().recording.setUp();
        registerRecordingShots();
        registerMeetingsShots();
        registerAppShots(startup.services());
        registerNoteDetailShots();
        registerChatShots();
        registerAccountShots();
        registerOnboardingShots(MainWindow::minimumWindowSize());
        registerLibraryShots();
        registerSettingsShots();
        registerAIHubShots();
        const QStringList only = parser.value(onlyOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const ScreenShots::Camera camera = ScreenShots::shared().renderAll(dir, only);
        for (const QString &path : camera.written())
            qInfo("shots: wrote %s", qPrintable(path));
        for (const QString &path : camera.failed())
            qWarning("shots: could not write %s", qPrintable(path));
        return camera.failed().isEmpty() && !camera.written().isEmpty() ? 0 : 1;
    }

    // The keyboard's place shows on every control; pictures have no keyboard.
    FocusRing::install();
    // What the window lets go to the event loop as it is destroyed (a player's stopped output) goes
    // before the application does: no loop runs after the window.
    const auto lastDeferredDeletes = qScopeGuard([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    MainWindow window(startup.services(), Preferences::standard());
    shownWindow = &window;
    // Once the event loop has ended, later starts see this instance ending: they wait for its lock, and
    // say why, while its last writes reach the disk (runs first of what follows a return from here on).
    const auto endListening = qScopeGuard([] { UrlRouter::shared().stopListening(); });
    // While the end waits for the disk to finish a recording kept, later starts say so; any other slow end
    // they call a plain closing.
    RecordingFile::setKeptWaitTold([](bool waiting) { UrlRouter::shared().sayFinishingRecording(waiting); });
    // An exit() from inside the event loop (the display's connection lost as the session ends) comes
    // back through none of this: the same end then comes at exit, with the window gone with the display.
    // After a return from main it finds the wait already done. What it reaches (the router and its
    // lock, the overlays that filter the events the router's end sends, the recordings' list and the
    // media module their threads write through, the font filter every logged line passes) is never
    // destroyed, since the statics made after this registration are destroyed before it runs; a
    // capture still running is stopped before the sound server's statics go, by a hook of its own.
    std::atexit([] {
        UrlRouter::shared().stopListening();
        RecordingFile::finishAllAtExit();
    });
    // A browser sign-in's redirect comes back through the single-instance channel like any link.
    QObject::connect(&UrlRouter::shared(), &UrlRouter::urlReceived, &window, [](const QUrl &url) { WebAuthSession::deliverRedirect(url); });
    QObject::connect(&UrlRouter::shared(), &UrlRouter::urlReceived, &window, &MainWindow::handleOpenURL);
    QObject::connect(&UrlRouter::shared(), &UrlRouter::activationRequested, &window, [&window] {
        window.show();
        window.raise();
        window.activateWindow();
    });
    window.show();
    if (const auto warning = startup.storeWarning())
        window.showStorageWarning(*warning);
    startup.runLaunchTask(window);
    // Reports once the whole window has painted. Installed after the launch task's own hook, so the
    // report comes before the work deferred past the paint.
    if (parser.isSet(firstPaintOption)) {
        afterFirstPaint(window, &app, [&app] {
            // Posted, so it runs as soon as the paint has finished, ahead of the work the launch
            // task's own hook releases after this one.
            QMetaObject::invokeMethod(&app, [] {
                QTextStream(stdout) << "painted\n" << Qt::flush;
                QApplication::exit(0);
            }, Qt::QueuedConnection);
        });
    }
    startup.watchActivation();
    // The window takes the links kept since the claim: its own command line's first, then those handed over.
    UrlRouter::shared().startDelivering();
    if (parser.isSet(quitOption))
        QTimer::singleShot(parser.value(quitOption).toInt(), &app, &QApplication::quit);
    // Heard while a loop ran before this one (the exit above then ended that loop only).
    if (endRequested)
        return 0;
    return app.exec();
}
