/*
 * Runs a widget host with a built plug-in and checks what it shows, what it keeps and what makes
 * it ask for new timelines. Data travels from writeShared() through the shared preferences file
 * and the plug-in into the labels that shownTexts() reads back. Placements are kept in host.json,
 * so a second host made in the same home shows what the first one saved. Reload dates are reached
 * by stepping the virtual clock, while file changes, bus signals and child processes are waited
 * for in real time. Two tests start the host as a program of its own and judge it by its exit and
 * its lock file.
 */
#include "widgethost/hosted_widget_window.h"
#include "widgethost/widget_host.h"

#include "support/async.h"
#include "support/local_program.h"
#include "support/requirements.h"
#include "support/temp_home.h"

#include "platform/instance_lock.h"
#include "platform/interface_language.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/url_router.h"
#include "platform/widget_center.h"

#include <QAction>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>

using namespace ombrin;
using widgetkit::WidgetFamily;

namespace {

class WidgetHostTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the clock is moved afterwards. Left at another time, the
        // host's clock could be far from the reload dates in a timeline, and steps of minutes
        // would not meet them.
        VirtualTimeTest::SetUp();
        // The provider dates its entries by the real clock; the host waits on the program's clock.
        clock().setNow(QDateTime::currentDateTime());
    }

    // Both outside triggers, the reload signal and the file watch, are off unless a test asks for
    // them, so counted timeline requests are not disturbed by either. A failed load is reported as
    // a test failure, but the host is still returned.
    std::unique_ptr<WidgetHost> makeHost(bool listenForSignal = false, bool watchFile = false)
    {
        WidgetHost::Options options;
        options.pluginPath = QStringLiteral(OMBRIN_WIDGET_PLUGIN);
        options.preferencesPath = home() + QStringLiteral("/host.json");
        options.listenForReloadSignal = listenForSignal;
        // The unique bus name of this process. The reload call in these tests is made in this same
        // process, while another program on the session bus has a different name.
        options.reloadSignalSender = QDBusConnection::sessionBus().baseService();
        options.watchSharedFile = watchFile;
        auto host = std::make_unique<WidgetHost>(options);
        EXPECT_TRUE(host->load()) << host->errorString().toStdString();
        return host;
    }

    // What the application does after a change of its notes.
    void writeShared(qint64 count, const QString &title)
    {
        // The object lives only for this call, so a host has to learn of the new values through
        // the file.
        Preferences app(WidgetHost::defaultSharedFilePath());
        app.setInteger(QStringLiteral("noteCount"), count);
        app.setString(QStringLiteral("lastNoteTitle"), title);
    }

    // Looks the labels up afresh on each call, so no label pointer is kept across a reload that
    // may replace the view's contents.
    static QStringList shownTexts(HostedWidgetWindow *window)
    {
        QStringList texts;
        for (QLabel *label : window->view()->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

    // Returns the first window of the family, or null. After a size switch two windows can share a
    // family, so tests that switch sizes keep the pointer or the id instead.
    static HostedWidgetWindow *windowOf(WidgetHost &host, WidgetFamily family)
    {
        for (HostedWidgetWindow *w : host.windows())
            if (w->family() == family)
                return w;
        return nullptr;
    }
};

// Needs the session bus and the desktop's link opener.
class RealWidgetHostTest : public WidgetHostTest
{
};

TEST_F(WidgetHostTest, LoadsThePlugInAndPlacesBothSizesWithTheSharedData)
{
    // Written before start(), since the host asks for its first timelines there.
    writeShared(4, QStringLiteral("Budget review"));
    auto host = makeHost();
    ASSERT_EQ(host->configurations().size(), 1);
    EXPECT_EQ(host->configurations().first()->kind(), QStringLiteral("TessarineWidget"));
    // Nothing is saved in host.json yet, so the host places its default pair, one small and one
    // medium widget.
    host->start();

    ASSERT_EQ(host->windows().size(), 2);
    HostedWidgetWindow *small = windowOf(*host, WidgetFamily::systemSmall);
    HostedWidgetWindow *medium = windowOf(*host, WidgetFamily::systemMedium);
    ASSERT_TRUE(small && medium);
    EXPECT_EQ(small->size(), QSize(170, 170));
    EXPECT_EQ(medium->size(), QSize(364, 170));
    for (HostedWidgetWindow *w : {small, medium}) {
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
        EXPECT_FALSE(w->geometry().intersects(w == small ? medium->geometry() : small->geometry()));
    }
    EXPECT_TRUE(shownTexts(small).contains(QStringLiteral("4 notes")));
    EXPECT_TRUE(shownTexts(medium).contains(QStringLiteral("Budget review")));
    // One request for each placed widget.
    EXPECT_EQ(host->timelineRequests(), 2);
}

// A widget kept on a monitor that is gone comes back inside the screen there is; one on a screen stays put.
TEST_F(WidgetHostTest, SavedWidgetsComeBackOnAScreenThatExists)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto placed = [](const char *family, int x, int y) {
        return QVariantMap{{QStringLiteral("kind"), QStringLiteral("TessarineWidget")},
                           {QStringLiteral("family"), QString::fromLatin1(family)},
                           {QStringLiteral("x"), x},
                           {QStringLiteral("y"), y}};
    };
    // Widget 1 lies beyond the bottom right corner, widget 2 far to the left and widget 3 inside.
    // The checks by index below rely on windows() following the order of these keys.
    Preferences(home() + QStringLiteral("/host.json"))
        .setDictionary(QStringLiteral("placedWidgets"),
                       QVariantMap{{QStringLiteral("1"), placed("systemSmall", screen.right() + 2000, screen.bottom() + 900)},
                                   {QStringLiteral("2"), placed("systemMedium", screen.left() - 5000, screen.top() + 10)},
                                   {QStringLiteral("3"), placed("systemSmall", screen.left() + 40, screen.top() + 50)}});
    auto host = makeHost();
    host->start();
    ASSERT_EQ(host->windows().size(), 3);
    for (HostedWidgetWindow *w : host->windows())
        EXPECT_TRUE(screen.contains(w->frameGeometry())) << qPrintable(w->id());
    // Each axis is corrected by itself: x was 5000 to the left and becomes the left edge, while y
    // was inside the screen and stays.
    EXPECT_EQ(host->windows().at(1)->pos(), QPoint(screen.left(), screen.top() + 10));
    EXPECT_EQ(host->windows().at(2)->pos(), QPoint(screen.left() + 40, screen.top() + 50));
}

// A second host in the same home leaves at once and places nothing: the first one shows the widgets.
TEST_F(WidgetHostTest, ASecondHostInTheSameHomeLeavesAtOnce)
{
    // Held by the test until it ends. The child process inherits this environment and so comes to
    // the same lock path, where it finds the lock taken.
    InstanceLock running(WidgetHost::defaultLockPath());
    ASSERT_EQ(running.tryClaim(), InstanceLock::State::Ours);
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    // The value for --quit-after lies beyond the 30000 ms wait below, so a second host that
    // ignored the lock would still be running when the wait ends.
    second.start(QStringLiteral(OMBRIN_WIDGET_HOST), {QStringLiteral("--plugin"), QStringLiteral(OMBRIN_WIDGET_PLUGIN),
                                                      QStringLiteral("--quit-after"), QStringLiteral("60000")});
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(second.waitForFinished(30000)) << "a second host runs beside the first";
    EXPECT_EQ(second.exitCode(), 0);
    // No preferences file means the second host left before it saved any placement.
    EXPECT_FALSE(QFile::exists(WidgetHost::defaultPreferencesPath()));
}

// The lock names the program, the machine and the session: it and the folders made for it are the
// owner's alone, whatever the umask.
TEST_F(WidgetHostTest, TheHostsLockIsTheOwnersAloneWhateverTheUmask)
{
    const QByteArray testHome = qgetenv("OMBRIN_HOME");
    // umask() can be read only by setting it, so the old value is taken from this first call.
    const mode_t umaskBefore = ::umask(022);
    // The umask and the environment belong to the whole process. The guard puts both back even
    // when an ASSERT leaves the test early, or later tests would create their files under a
    // strange mask and home.
    const auto restore = qScopeGuard([&] {
        ::umask(umaskBefore);
        qputenv("OMBRIN_HOME", testHome);
    });
    // Keeps only the permission bits, without the file type. A path that cannot be read gives -1,
    // which equals no mode, so a missing folder fails the comparison.
    const auto modeOf = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    // Mask 0000 removes nothing, so modes that were left to the umask would come out too open.
    // Mask 0277 removes the owner's write bit: a folder made with 0700 ends up as 0700 & ~0277 =
    // 0500, and nothing could be created inside it. The expected 0700 therefore takes more than
    // the mode given at creation.
    for (const mode_t mask : {0000, 0022, 0077, 0277}) {
        SCOPED_TRACE(mask);
        // A home with nothing in it yet.
        const QString root = home() + QStringLiteral("/umask-") + QString::number(mask, 8);
        // Each mask gets a root of its own, named by its octal digits, such as umask-277, because
        // a folder left by an earlier round would keep the mode it already has.
        qputenv("OMBRIN_HOME", QFile::encodeName(root));
        ::umask(mask);
        InstanceLock lock(WidgetHost::defaultLockPath());
        ASSERT_EQ(lock.tryClaim(), InstanceLock::State::Ours);
        ASSERT_EQ(WidgetHost::defaultLockPath(), root + QStringLiteral("/.config/Ombrin/widget-host.lock"));
        for (const QString &folder : {root, root + QStringLiteral("/.config"), root + QStringLiteral("/.config/Ombrin")})
            EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
        EXPECT_EQ(modeOf(WidgetHost::defaultLockPath()), 0600);
    }
}

// A path without a file makes load() return false and leave its reason in errorString(); the host
// object itself can still be made and destroyed.
TEST_F(WidgetHostTest, AMissingPlugInIsReported)
{
    WidgetHost::Options options;
    options.pluginPath = home() + QStringLiteral("/nothing-here.so");
    WidgetHost host(options);
    EXPECT_FALSE(host.load());
    EXPECT_FALSE(host.errorString().isEmpty());
}

TEST_F(WidgetHostTest, ContextMenuSwitchesSizeAndRemovesAndTheHostRemembers)
{
    QPoint kept;
    {
        // This host must be gone before the second one is made, so that the second knows the
        // widgets only from host.json. Its windows go with it; only the position in kept outlives
        // the block.
        auto host = makeHost();
        host->start();
        HostedWidgetWindow *small = windowOf(*host, WidgetFamily::systemSmall);
        ASSERT_TRUE(small);
        // The caller owns the menu. It is built for the size the window has at that moment, so a
        // new one is made after each switch where the menu is needed again.
        std::unique_ptr<QMenu> menu(small->makeContextMenu());
        QStringList titles;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                titles.append(a->text());
        EXPECT_EQ(titles, (QStringList{QStringLiteral("Small Size"), QStringLiteral("Medium Size"), QStringLiteral("Remove Widget")}));
        EXPECT_TRUE(menu->actions().first()->isChecked());

        // Index 0 is Small and index 1 is Medium. Separators count as actions too, so Remove is
        // reached with last() and not by its place among the titles.
        menu->actions().at(1)->trigger(); // Medium
        // The same window object changes its family and size; it is not replaced by a new window,
        // so the pointer stays usable.
        EXPECT_EQ(small->family(), WidgetFamily::systemMedium);
        EXPECT_EQ(small->size(), QSize(364, 170));
        // This test writes no shared data, so the medium size shows the text for an empty list.
        EXPECT_TRUE(shownTexts(small).contains(QStringLiteral("No notes yet.\nTap record to start!")));
        small->move(40, 50);
        // The signal tells the host the new place, which the second host below has to find again.
        Q_EMIT small->moved(small->pos());
        kept = small->pos();

        QSignalSpy allGone(host.get(), &WidgetHost::allWidgetsRemoved);
        // Both windows are Medium by now, so windowOf() could return either. The other one is
        // found by comparing pointers.
        HostedWidgetWindow *other = nullptr;
        for (HostedWidgetWindow *w : host->windows())
            if (w != small)
                other = w;
        std::unique_ptr<QMenu> otherMenu(other->makeContextMenu());
        otherMenu->actions().last()->trigger(); // Remove
        EXPECT_EQ(host->windows(), QList<HostedWidgetWindow *>{small});
        // The signal stands for the last widget only: one is still left here. Removing that one
        // from the second host emits it once.
        EXPECT_EQ(allGone.size(), 0);
    }
    auto again = makeHost();
    again->start();
    ASSERT_EQ(again->windows().size(), 1);
    EXPECT_EQ(again->windows().first()->family(), WidgetFamily::systemMedium);
    EXPECT_EQ(again->windows().first()->pos(), kept);

    QSignalSpy allGone(again.get(), &WidgetHost::allWidgetsRemoved);
    again->remove(again->windows().first());
    EXPECT_EQ(allGone.size(), 1);
}

// A small widget switched to Medium near an edge of its screen grows no further than the screen's
// free area: it moves back as far as the wider size needs, and the host keeps where it now is. One
// with room keeps its place; Small again keeps the place Medium had.
TEST_F(WidgetHostTest, AWiderSizeStaysOnItsScreen)
{
    // QRect::right() is the last column inside the area, so right() + 1 - width places a window
    // flush with the edge.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize medium = widgetkit::displaySize(WidgetFamily::systemMedium);
    const QSize small = widgetkit::displaySize(WidgetFamily::systemSmall);
    struct Row
    {
        const char *where;
        QPoint from;
        QPoint expected;
    };
    // With a free area of columns 0 to 1919, the first row starts at 1920 - 170 = 1750 and must
    // move back to 1920 - 364 = 1556. The second starts at 1740 and ends at 1556 too. Both sizes
    // are 170 high, so y does not change even in the corner.
    const Row rows[] = {
        {"at the right edge", QPoint(screen.right() + 1 - small.width(), screen.top() + 40),
         QPoint(screen.right() + 1 - medium.width(), screen.top() + 40)},
        {"in the bottom right corner", QPoint(screen.right() + 1 - small.width() - 10, screen.bottom() + 1 - small.height()),
         QPoint(screen.right() + 1 - medium.width(), screen.bottom() + 1 - small.height())},
        {"with room to its right", QPoint(screen.left() + 20, screen.top() + 30), QPoint(screen.left() + 20, screen.top() + 30)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.where);
        // Each row needs the default pair again. The row before left its widget saved as Medium,
        // and a host that loaded it would not have that small window to start from.
        QFile::remove(home() + QStringLiteral("/host.json"));
        QPoint kept;
        QString id;
        {
            auto host = makeHost();
            host->start();
            HostedWidgetWindow *window = windowOf(*host, WidgetFamily::systemSmall);
            ASSERT_TRUE(window);
            id = window->id();
            window->move(row.from);
            Q_EMIT window->moved(window->pos());
            std::unique_ptr<QMenu> menu(window->makeContextMenu());
            menu->actions().at(1)->trigger(); // Medium Size
            ASSERT_EQ(window->size(), medium);
            EXPECT_TRUE(screen.contains(window->geometry())) << "right edge " << window->geometry().right();
            EXPECT_EQ(window->pos(), row.expected);
            kept = window->pos();
            // Going back to Small must not return the widget to row.from: the host does not
            // remember the place from before the switch.
            std::unique_ptr<QMenu> back(window->makeContextMenu());
            back->actions().at(0)->trigger(); // Small Size
            EXPECT_EQ(window->pos(), kept) << "a smaller size fits where it is";
            back.reset();
            std::unique_ptr<QMenu> again(window->makeContextMenu());
            // Medium is chosen once more so that it is the size on disk. It already fits at kept,
            // so the position must not move this time.
            again->actions().at(1)->trigger();
        }
        auto again = makeHost();
        again->start();
        const QList<HostedWidgetWindow *> windows = again->windows();
        // Searched by id, because the default medium widget is in the list as well and the family
        // would not tell them apart.
        const auto it = std::find_if(windows.begin(), windows.end(), [&id](HostedWidgetWindow *w) { return w->id() == id; });
        ASSERT_NE(it, windows.end());
        EXPECT_EQ((*it)->family(), WidgetFamily::systemMedium);
        EXPECT_EQ((*it)->pos(), kept) << "the host kept where the wider size put it";
    }
}

TEST_F(WidgetHostTest, AsksAgainAtTheTimelinesReloadDate)
{
    auto host = makeHost();
    host->start();
    ASSERT_EQ(host->timelineRequests(), 2);
    writeShared(9, QStringLiteral("Later"));

    // The shared file is not watched here, so the write alone changes nothing. At 29 minutes the
    // reload date, half an hour after the start, has not come.
    clock().advance(std::chrono::minutes(29));
    EXPECT_EQ(host->timelineRequests(), 2);
    EXPECT_FALSE(shownTexts(windowOf(*host, WidgetFamily::systemMedium)).contains(QStringLiteral("Later")));

    // This makes 30 minutes and 5 seconds. The spare seconds cover the real time that passed
    // between setting the clock in SetUp() and the provider dating its entries. Both widgets ask
    // once more, 2 + 2 = 4.
    clock().advance(std::chrono::minutes(1) + std::chrono::seconds(5));
    EXPECT_EQ(host->timelineRequests(), 4);
    EXPECT_TRUE(shownTexts(windowOf(*host, WidgetFamily::systemMedium)).contains(QStringLiteral("Later")));
    EXPECT_TRUE(shownTexts(windowOf(*host, WidgetFamily::systemSmall)).contains(QStringLiteral("9 notes")));
    // One waiting timer per widget, for its next reload date, and nothing else.
    EXPECT_EQ(clock().activeTimerCount(), 2);
}

TEST_F(WidgetHostTest, AsksAgainWhenTheSharedFileChanges)
{
    writeShared(1, QStringLiteral("First"));
    auto host = makeHost(false, true);
    host->start();
    const int atStart = host->timelineRequests();

    // Another file in the container (the store) changes nothing.
    QFile other(QFileInfo(WidgetHost::defaultSharedFilePath()).absolutePath() + QStringLiteral("/default.store"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("x");
    other.close();
    // The condition never holds, so this simply waits 300 ms and gives an unwanted reload the time
    // to show up. Without the wait, the count would be compared before any notice of the file
    // could arrive.
    test::waitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(host->timelineRequests(), atStart);

    // The second round shows that the watch outlives the first change, as a watch on a file can be
    // lost when saving replaces that file. The rounds wait for the title and do not count
    // requests, because one writeShared() sets two values and may be noticed more than once.
    for (int round = 2; round <= 3; ++round) {
        writeShared(round, QStringLiteral("Note %1").arg(round));
        HostedWidgetWindow *medium = windowOf(*host, WidgetFamily::systemMedium);
        EXPECT_TRUE(test::waitUntil([&] { return shownTexts(medium).contains(QStringLiteral("Note %1").arg(round)); }))
            << "round " << round;
    }
}

// The program stores its choice of language in its own preferences; the running host follows each change:
// the table, the plural forms (English's "1 note" where no table is in force: this test's system language
// is none of the program's) and the digits of the chosen language.
TEST_F(WidgetHostTest, FollowsALanguageChosenInTheProgramWhileItRuns)
{
    // An empty code removes the stored choice instead of storing an empty one, which puts the
    // program back on the system language.
    const auto choose = [](const QString &code) {
        const QString key = QString::fromLatin1(InterfaceLanguages::overrideKey);
        if (code.isEmpty())
            Preferences::standard().remove(key);
        else
            Preferences::standard().setString(key, code);
    };
    // The installed table serves the whole process, so the choice is removed and the table loaded
    // again, or later tests would read translated texts.
    const auto restore = qScopeGuard([&] {
        choose(QString());
        InterfaceLanguages::installStoredTable();
    });
    writeShared(1, QStringLiteral("Q3 review"));
    auto host = makeHost();
    host->start();
    HostedWidgetWindow *small = windowOf(*host, WidgetFamily::systemSmall);
    HostedWidgetWindow *medium = windowOf(*host, WidgetFamily::systemMedium);
    ASSERT_TRUE(small && medium);
    EXPECT_TRUE(shownTexts(small).contains(QStringLiteral("1 note"))) << shownTexts(small).join(u'|').toStdString();

    // The last case has no language and follows three translated ones, so it also proves that a
    // table is taken out of force again.
    const struct
    {
        const char *language;
        const char *count;
        const char *latest;
        const char *remove; // the host's own menu
    } cases[] = {
        {"de", "1 Notiz", "Neueste Notiz", "Widget entfernen"},
        {"bn", "১টি নোট", "সর্বশেষ নোট", "উইজেট সরান"},
        {"ja", "1件のノート", "最新のノート", "ウィジェットを削除"},
        {"", "1 note", "Latest note", "Remove Widget"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        choose(QString::fromUtf8(c.language));
        EXPECT_TRUE(test::waitUntil([&] { return shownTexts(small).contains(QString::fromUtf8(c.count)); }))
            << shownTexts(small).join(u'|').toStdString();
        // Only the small widget is waited for. The medium one and the menu are read right after
        // it, so all of them have to be in the new language by the same moment.
        EXPECT_TRUE(shownTexts(medium).contains(QString::fromUtf8(c.latest))) << shownTexts(medium).join(u'|').toStdString();
        std::unique_ptr<QMenu> menu(small->makeContextMenu());
        EXPECT_EQ(menu->actions().last()->text().toStdString(), c.remove);
    }
    // Another preference written by the program asks for nothing.
    const int before = host->timelineRequests();
    // This goes to the same preferences as the language, so the host has to tell a changed
    // language from any other change in them.
    Preferences::standard().setBool(QStringLiteral("darkModeEnabled"), true);
    test::waitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(host->timelineRequests(), before);
}

TEST_F(RealWidgetHostTest, AsksAgainOnTheApplicationsReloadSignal)
{
    OMBRIN_REQUIRE(QDBusConnection::sessionBus().isConnected(), "a session bus");
    writeShared(1, QStringLiteral("Before"));
    auto host = makeHost(true, false);
    host->start();
    const int atStart = host->timelineRequests();
    writeShared(2, QStringLiteral("After"));
    // The file watch is off and the clock stands still, so the new title can reach the widget only
    // through this signal.
    WidgetCenter::shared().reloadAllTimelines();
    HostedWidgetWindow *medium = windowOf(*host, WidgetFamily::systemMedium);
    EXPECT_TRUE(test::waitUntil([&] { return shownTexts(medium).contains(QStringLiteral("After")); }));
    // One signal costs exactly one request for each of the two widgets.
    EXPECT_EQ(host->timelineRequests(), atStart + 2);
}

TEST_F(RealWidgetHostTest, AClickOnTheRecordLinkReachesTheRunningProgram)
{
    OMBRIN_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()
                       || !QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty(),
                   "a desktop link opener (gio or xdg-open)");

    // The running program, in this test's home.
    QProcess running;
    running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    test::startOnThisMachine(running, QStringLiteral(OMBRIN_PROGRAM), {});
    ASSERT_TRUE(running.waitForStarted(10000));
    // The server name is also the path of its socket file. Once that exists the program can be
    // reached, and a link sent earlier could find nobody listening.
    ASSERT_TRUE(test::waitUntil([] { return QFile::exists(UrlRouter::defaultServerName()); }, std::chrono::seconds(60)));
    const QString standardFile = Paths::configDir() + QStringLiteral("/preferences.json");
    // The flag has to be unset at first, or the wait for it at the end would prove nothing.
    EXPECT_FALSE(Preferences(standardFile).boolFor(QStringLiteral("hasSeenAuthGate")));

    // The desktop's handler for the scheme, as the program's own desktop entry declares it.
    const QString xdg = home() + QStringLiteral("/xdg");
    QDir().mkpath(xdg + QStringLiteral("/applications"));
    QFile desktop(xdg + QStringLiteral("/applications/tessarine.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
    // arg() fills in %1 and leaves %u alone, which the link opener replaces with the link. The
    // quotes keep a program path with spaces in one piece.
    desktop.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Ombrin\nExec=\"%1\" %u\n"
                                 "MimeType=x-scheme-handler/tovra;\n")
                      .arg(QStringLiteral(OMBRIN_PROGRAM))
                      .toUtf8());
    desktop.close();
    // The desktop entry only offers the program for the scheme; this list makes it the default.
    QFile mimeapps(xdg + QStringLiteral("/applications/mimeapps.list"));
    ASSERT_TRUE(mimeapps.open(QIODevice::WriteOnly));
    mimeapps.write("[Default Applications]\nx-scheme-handler/tovra=tessarine.desktop\n");
    mimeapps.close();
    // qgetenv() gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing. The guard below needs that difference to unset the first and restore the
    // second.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Taken back however the case ends: the cases after it open links with the desktop's own handlers.
    const auto restore = qScopeGuard([&] {
        for (const auto &[name, old] : {std::pair{"XDG_DATA_HOME", oldData}, std::pair{"XDG_CONFIG_HOME", oldConfig}}) {
            if (old.isNull())
                qunsetenv(name);
            else
                qputenv(name, old);
        }
    });
    // Changed only after the running program has started, so that one keeps the old values. The
    // opener started by the click inherits the new ones. The configuration folder moves as well,
    // so that the user's own list of defaults is not consulted.
    qputenv("XDG_DATA_HOME", xdg.toUtf8());
    qputenv("XDG_CONFIG_HOME", xdg.toUtf8());

    auto host = makeHost();
    host->start();
    HostedWidgetWindow *small = windowOf(*host, WidgetFamily::systemSmall);
    ASSERT_TRUE(small);
    QSignalSpy opened(host.get(), &WidgetHost::linkOpened);
    // A point near the lower left of the 170 by 170 widget, where the record link is. The click
    // goes to the window itself and passes through its own link handling.
    QTest::mouseClick(small, Qt::LeftButton, {}, QPoint(30, 140));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first().toUrl(), QUrl(QStringLiteral("tovra://record")));

    // The running program answers a tovra link by leaving its first-run gates behind.
    EXPECT_TRUE(test::waitUntil([&] { return Preferences(standardFile).boolFor(QStringLiteral("hasSeenAuthGate")); },
                                std::chrono::seconds(60)));
    // The program started for the link only passes it on, and the first one goes on running.
    EXPECT_EQ(running.state(), QProcess::Running);
    running.kill();
    EXPECT_TRUE(running.waitForFinished(30000)) << "the running program ends when killed";
}

} // namespace

// A polite request to end (a log-out, a service stop, Ctrl+C) ends the host through its event loop:
// it exits normally and gives its lock back, as after its last widget. Killed, it would leave the lock.
TEST_F(WidgetHostTest, APoliteSignalEndsTheHostNormally)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        QProcess host;
        host.setProcessChannelMode(QProcess::ForwardedChannels);
        // The value for --quit-after is twice the 60000 ms wait below, so a host that ends within
        // the wait was ended by the signal and not by its own timer.
        host.start(QStringLiteral(OMBRIN_WIDGET_HOST), {QStringLiteral("--plugin"), QStringLiteral(OMBRIN_WIDGET_PLUGIN),
                                                        QStringLiteral("--quit-after"), QStringLiteral("120000")});
        ASSERT_TRUE(host.waitForStarted());
        // The lock is taken once the signals are heard.
        ASSERT_TRUE(test::waitUntil([] { return QFile::exists(WidgetHost::defaultLockPath()); }, std::chrono::seconds(60)));
        ASSERT_EQ(::kill(pid_t(host.processId()), number), 0);
        ASSERT_TRUE(host.waitForFinished(60000));
        // QProcess reports CrashExit for a process that a signal killed, so NormalExit shows that
        // the host caught the signal and returned from main.
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
        EXPECT_EQ(host.exitCode(), 0);
        // The next round depends on this too: it takes the lock file as the sign that the new host
        // is listening, and an old file would let its signal go out too early.
        EXPECT_FALSE(QFile::exists(WidgetHost::defaultLockPath())) << "the lock was left behind";
    }
}
