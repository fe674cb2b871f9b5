/*
 * Turns a widget plug-in into desktop windows and keeps their content current. load() comes before
 * start(), because start() can place only kinds found among the configurations that load() filled
 * in. Windows are built in addWindow(), which wires their signals back to the host; a change of
 * place, family or number ends in savePlacements(), and a need for fresh content ends in
 * requestTimeline(). The bus signal and the file watcher both lead to reloadAllTimelines(), the
 * watcher only after file stamps or the chosen language prove to have changed.
 */
#include "widgethost/widget_host.h"

#include "widgethost/hosted_widget_window.h"
#include "widgethost/link_opener.h"

#include "platform/interface_language.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/widget_center.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <sys/stat.h>

namespace ombrin {

using widgetkit::WidgetFamily;

namespace {

// Holds one dictionary keyed by window id, with a map of kind, family, x and y under each id.
// savePlacements() writes these inner keys and start() reads them, so they have to be changed
// together.
const QString placementsKey = QStringLiteral("placedWidgets");
constexpr int screenMargin = 24;
constexpr int widgetGap = 16;

// Tells a file's versions apart: the application replaces its files on every write.
QString fileStamp(const QString &path)
{
    struct stat st {};
    // A missing file gets an empty stamp, so a file that appears or disappears also counts as
    // changed.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // The inode number helps to show a replacement of equal size, and the nanoseconds separate
    // writes made within the same second.
    return QStringLiteral("%1:%2:%3.%4").arg(st.st_ino).arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
}

} // namespace

WidgetHost::WidgetHost(Options options, QObject *parent) : QObject(parent), m_options(std::move(options))
{
    // Both paths may be left empty in Options. The preferences path has to be settled before
    // m_preferences is built from it.
    if (m_options.preferencesPath.isEmpty())
        m_options.preferencesPath = defaultPreferencesPath();
    if (m_options.sharedFilePath.isEmpty())
        m_options.sharedFilePath = defaultSharedFilePath();
    m_preferences = std::make_unique<Preferences>(m_options.preferencesPath);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &WidgetHost::onWatchedFileEvent);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &WidgetHost::onWatchedFileEvent);
}

// A window that is already gone reads as null through its QPointer, and deleting null does
// nothing.
WidgetHost::~WidgetHost()
{
    // The windows draw with plug-in code: they go before the configurations and the loader.
    for (const QPointer<HostedWidgetWindow> &window : std::as_const(m_windows))
        delete window.data();
}

QString WidgetHost::defaultPluginPath()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("TessarineWidgetExtension.so");
    const QString beside = dir + QStringLiteral("/plugins/widgets/") + name;
    if (QFileInfo::exists(beside))
        return beside;
    // This path is not checked for existence; if nothing is there, load() reports it. From
    // /usr/bin the cleaned path begins with /usr/lib/ombrin/widgets/.
    return QDir::cleanPath(dir + QStringLiteral("/../lib/ombrin/widgets/") + name);
}

QString WidgetHost::defaultPreferencesPath()
{
    return Paths::configDir() + QStringLiteral("/widget-host.json");
}

QString WidgetHost::defaultSharedFilePath()
{
    return Preferences::suite(QString::fromLatin1(Preferences::appGroupSuite)).filePath();
}

QString WidgetHost::defaultLockPath()
{
    return Paths::configDir() + QStringLiteral("/widget-host.lock");
}

// Only the centre decides. On a screen 1920 wide, a widget 160 wide saved at x 1800 has its centre
// at 1879 and stays, though 40 pixels hang over the edge; saved at x 1900 its centre is at 1979,
// so without a second screen there it is moved.
QPoint WidgetHost::reachablePosition(const QPoint &saved, const QSize &size)
{
    const QRect rect(saved, size);
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        if (screen->availableGeometry().contains(rect.center()))
            return saved;
    QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? HostedWidgetWindow::keptWithin(primary->availableGeometry(), saved, size) : saved;
}

bool WidgetHost::load()
{
    m_loader.setFileName(m_options.pluginPath);
    QObject *instance = m_loader.instance();
    auto *bundle = qobject_cast<widgetkit::WidgetBundleInterface *>(instance);
    // The cast gives null both for a library that did not load and for one with another interface;
    // instance tells the two apart for the error text.
    if (!bundle) {
        m_error = instance ? QStringLiteral("%1 is not a widget bundle").arg(m_options.pluginPath) : m_loader.errorString();
        return false;
    }
    m_configurations = bundle->widgets();
    if (m_configurations.isEmpty()) {
        m_error = QStringLiteral("%1 offers no widget").arg(m_options.pluginPath);
        return false;
    }
    return true;
}

// Gives the first configuration of that kind, or null, which callers must expect: a saved
// placement may name a kind the plug-in does not offer.
std::shared_ptr<const widgetkit::WidgetConfiguration> WidgetHost::configuration(const QString &kind) const
{
    for (const auto &config : m_configurations)
        if (config->kind() == kind)
            return config;
    return nullptr;
}

// The language comes first because addWindow() already asks for placeholders, which would
// otherwise be made before the chosen language is in force.
void WidgetHost::start()
{
    if (m_options.followLanguage) {
        // The choice is read again whenever the application rewrites its preferences.
        watchFile(Preferences::standardFilePath());
        // Taken before the file is read: a write that lands in between leaves an older stamp here,
        // so its watcher event still counts as a change.
        m_languageStamp = fileStamp(Preferences::standardFilePath());
        applyLanguage();
    }
    const QVariantMap placements = m_preferences->dictionary(placementsKey).value_or(QVariantMap());
    QStringList ids = placements.keys();
    // The map sorts its keys as text, which puts "10" before "2"; comparing numbers restores the
    // windows in the order of their ids.
    std::sort(ids.begin(), ids.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    for (const QString &id : ids) {
        const QVariantMap placed = placements.value(id).toMap();
        const auto config = configuration(placed.value(QStringLiteral("kind")).toString());
        const auto family = widgetkit::familyFromName(placed.value(QStringLiteral("family")).toString());
        // A skipped entry gets no window, so the next savePlacements() drops it from the
        // preferences.
        if (!config || !family || !config->supportedFamilies().contains(*family))
            continue;
        const QPoint saved(placed.value(QStringLiteral("x")).toInt(), placed.value(QStringLiteral("y")).toInt());
        addWindow(id, config, *family, reachablePosition(saved, widgetkit::displaySize(*family)));
        // Keeps new ids above the restored ones: after ids 1 and 4 the next is 5.
        m_nextID = std::max(m_nextID, id.toInt() + 1);
    }
    // The test is that no window was restored, so this also runs when the saved set is empty
    // because the widgets were removed.
    if (m_windows.isEmpty() && !m_configurations.isEmpty()) {
        // First run: the first widget in its two first sizes, side by side at the top right of the screen.
        const auto config = m_configurations.first();
        const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                              : QRect(0, 0, 1280, 800);
        // On the fallback screen right() is 1279, so the first right edge is 1255. A widget 160
        // wide would go to x 1095, and the next right edge would be 1255 - 160 - 16 = 1079.
        int right = screen.right() - screenMargin;
        for (WidgetFamily family : config->supportedFamilies().mid(0, 2)) {
            const QSize size = widgetkit::displaySize(family);
            addWindow(QString::number(m_nextID++), config, family, QPoint(right - size.width(), screen.top() + screenMargin));
            right -= size.width() + widgetGap;
        }
        savePlacements();
    }

    if (m_options.listenForReloadSignal) {
        // SLOT() finds the method by name at run time, so onReloadSignal() has to stay declared as
        // a slot without arguments.
        QDBusConnection::sessionBus().connect(m_options.reloadSignalSender, QLatin1String(WidgetCenter::objectPath),
                                              QLatin1String(WidgetCenter::interfaceName),
                                              QLatin1String(WidgetCenter::signalName), this, SLOT(onReloadSignal()));
    }
    if (m_options.watchSharedFile) {
        watchFile(m_options.sharedFilePath);
        // Recorded before the first reload, so a write made while the timelines are being built
        // still differs from it.
        m_sharedStamp = fileStamp(m_options.sharedFilePath);
    }
    reloadAllTimelines();
}

// Builds a new list without the destroyed windows, so callers can loop over it while m_windows
// changes.
QList<HostedWidgetWindow *> WidgetHost::windows() const
{
    QList<HostedWidgetWindow *> list;
    for (const QPointer<HostedWidgetWindow> &window : m_windows)
        if (window)
            list.append(window.data());
    return list;
}

// Neither saves nor asks for a timeline; callers do that after adding. In start() a save per
// window would overwrite the entries not restored yet.
HostedWidgetWindow *WidgetHost::addWindow(const QString &id, const std::shared_ptr<const widgetkit::WidgetConfiguration> &config,
                                          WidgetFamily family, const QPoint &position)
{
    auto *window = new HostedWidgetWindow(id, config, family);
    // Moved before the moved signal is connected, so this first positioning does not trigger a
    // save.
    window->move(position);
    // Gives the window something to draw until its first timeline arrives.
    window->showEntry(config->placeholder(window->context()));
    connect(window, &HostedWidgetWindow::reloadDue, this, [this, window] { requestTimeline(window); });
    connect(window, &HostedWidgetWindow::linkActivated, this, [this](const QUrl &url) {
        LinkOpener::open(url);
        Q_EMIT linkOpened(url);
    });
    connect(window, &HostedWidgetWindow::familyRequested, this, [this, window](WidgetFamily f) { setFamily(window, f); });
    connect(window, &HostedWidgetWindow::removeRequested, this, [this, window] { remove(window); });
    connect(window, &HostedWidgetWindow::moved, this, [this] { savePlacements(); });
    m_windows.append(window);
    if (m_options.showWindows)
        window->show();
    return window;
}

// Returns null, and uses up no id, when the kind is unknown or does not support the family.
HostedWidgetWindow *WidgetHost::place(const QString &kind, WidgetFamily family, const QPoint &position)
{
    const auto config = configuration(kind);
    if (!config || !config->supportedFamilies().contains(family))
        return nullptr;
    HostedWidgetWindow *window = addWindow(QString::number(m_nextID++), config, family, position);
    savePlacements();
    requestTimeline(window);
    return window;
}

void WidgetHost::setFamily(HostedWidgetWindow *window, WidgetFamily family)
{
    // Asking for the current family again causes no write and no request.
    if (!window->configuration().supportedFamilies().contains(family) || window->family() == family)
        return;
    window->setFamily(family);
    savePlacements();
    requestTimeline(window);
}

void WidgetHost::remove(HostedWidgetWindow *window)
{
    // Taken off the list first, so that both the save and the emptiness test below no longer see
    // this window.
    m_windows.removeAll(window);
    window->hide();
    // The request can come from the window's own signal, with its code still on the call stack, so
    // deletion waits for the event loop. Hiding it makes it vanish at once.
    window->deleteLater();
    savePlacements();
    if (windows().isEmpty())
        Q_EMIT allWidgetsRemoved();
}

void WidgetHost::savePlacements()
{
    QVariantMap placements;
    for (HostedWidgetWindow *window : windows()) {
        placements.insert(window->id(), QVariantMap{{QStringLiteral("kind"), window->configuration().kind()},
                                                    {QStringLiteral("family"), widgetkit::familyName(window->family())},
                                                    {QStringLiteral("x"), window->x()},
                                                    {QStringLiteral("y"), window->y()}});
    }
    // Replaces the whole dictionary, which is how a removed window's entry disappears.
    m_preferences->setDictionary(placementsKey, placements);
}

void WidgetHost::requestTimeline(HostedWidgetWindow *window)
{
    ++m_timelineRequests;
    // The callback may run after the window has been deleted; the guard then reads null and the
    // timeline is dropped.
    QPointer<HostedWidgetWindow> guard(window);
    window->configuration().getTimeline(window->context(), [guard](const widgetkit::AnyTimeline &timeline) {
        if (guard)
            guard->setTimeline(timeline);
    });
    Q_EMIT timelineReceived(window->id());
}

void WidgetHost::reloadAllTimelines()
{
    for (HostedWidgetWindow *window : windows())
        requestTimeline(window);
}

void WidgetHost::onReloadSignal()
{
    reloadAllTimelines();
}

void WidgetHost::watchFile(const QString &path)
{
    // The application replaces the file on every write, so the folder is watched too, and the file
    // again after each replacement.
    const QString dir = QFileInfo(path).absolutePath();
    // The watcher cannot watch a folder that does not exist, so it is created first. A missing
    // file is added later, when the folder reports a change.
    Paths::makePrivateDir(dir);
    m_watcher.addPath(dir);
    if (QFileInfo::exists(path))
        m_watcher.addPath(path);
}

void WidgetHost::onWatchedFileEvent()
{
    QStringList watched;
    if (m_options.watchSharedFile)
        watched.append(m_options.sharedFilePath);
    if (m_options.followLanguage)
        watched.append(Preferences::standardFilePath());
    // The watcher forgets a file once it is removed or replaced, so its path is added again here;
    // otherwise only folder events would remain.
    for (const QString &path : std::as_const(watched))
        if (QFileInfo::exists(path) && !m_watcher.files().contains(path))
            m_watcher.addPath(path);

    // Other files in the folders (the store, the host's own preferences, temporary files of a write)
    // change nothing here.
    bool reload = false;
    if (m_options.watchSharedFile) {
        const QString stamp = fileStamp(m_options.sharedFilePath);
        reload = stamp != m_sharedStamp;
        m_sharedStamp = stamp;
    }
    if (m_options.followLanguage) {
        const QString stamp = fileStamp(Preferences::standardFilePath());
        if (stamp != m_languageStamp) {
            m_languageStamp = stamp;
            // applyLanguage() stands on the left so that it runs even when reload is already true;
            // the other way round, || would skip it.
            reload = applyLanguage() || reload;
        }
    }
    // One reload serves both causes when data and language changed together.
    if (reload)
        reloadAllTimelines();
}

// m_language starts without a value, which equals no string, so the first call installs the table
// even if the stored code is empty.
bool WidgetHost::applyLanguage()
{
    const QString chosen = InterfaceLanguages::storedCode(Preferences(Preferences::standardFilePath(), Preferences::Access::ReadOnly));
    if (m_language == chosen)
        return false;
    m_language = chosen;
    InterfaceLanguages::installStoredTable();
    return true;
}

} // namespace ombrin
