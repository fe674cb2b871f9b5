#include "settings/settings_actions.h"

#include "account/sync_pass.h"
#include "meetings/google_calendar_service.h"
#include "ui/theme_manager.h"

#include "settings_fixture.h"
#include "support/async.h"

#include <QSignalSpy>
#include <QTcpServer>

#include <sqlite3.h>

using namespace ombrin;
using namespace ombrin::test;

namespace {

class SettingsActionsTest : public SettingsFixture
{
protected:
    bool tokenStored() { return secrets().items.contains(QStringLiteral("auth_token")); }
    static QStringList calendarItems()
    {
        return {QString::fromLatin1(GoogleCalendarService::refreshTokenAccount),
                QString::fromLatin1(GoogleCalendarService::accessTokenAccount),
                QString::fromLatin1(GoogleCalendarService::accessExpiryAccount)};
    }
    void connectCalendar()
    {
        for (const QString &item : calendarItems())
            secrets().items.insert(item, QStringLiteral("calendar-") + item);
    }
    QStringList calendarItemsLeft()
    {
        QStringList left;
        for (const QString &item : calendarItems())
            if (secrets().items.contains(item))
                left << item;
        return left;
    }
    // A loopback address where nothing listens: every request fails to connect.
    void pointAtNothing()
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        prefs().setString(QStringLiteral("api_base_url"), QStringLiteral("http://127.0.0.1:") + QString::number(port));
    }
};

TEST_F(SettingsActionsTest, DeleteOutcomes)
{
    struct Case
    {
        const char *name;
        int status; // 0: no server at all
        bool token;
        std::optional<SettingsActions::Deleted> deleted;
    };
    const Case cases[] = {
        {"2xx", 204, true, SettingsActions::Deleted::Everywhere},
        {"401 with a token", 401, true, SettingsActions::Deleted::ServerUnconfirmed},
        {"401 without a token", 401, false, SettingsActions::Deleted::NoServerSession},
        {"transport error", 0, true, std::nullopt},
        {"server error", 500, true, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        notes->deleteAllLocalData();
        addNote(QStringLiteral("Keep?"));
        secrets().items.clear();
        if (c.token)
            secrets().items.insert(QStringLiteral("auth_token"), QStringLiteral("account-token"));
        connectCalendar();
        prefs().remove(QString::fromLatin1(SettingsActions::pendingResetKey));
        backend.useAsBackend();
        if (c.status == 0)
            pointAtNothing();
        else
            backend.handle(QStringLiteral("DELETE"), QStringLiteral("/api/v1/user"),
                           [reply = ScriptedReply::json(c.status, {{"detail", "x"}})](const RecordedRequest &) { return reply; });

        SettingsActions actions(*notes);
        QSignalSpy states(&actions, &SettingsActions::deleteStateChanged);
        auto task = actions.deleteEverything();
        EXPECT_TRUE(actions.isDeleting());
        await(std::move(task));
        EXPECT_FALSE(actions.isDeleting());
        EXPECT_EQ(states.count(), 2);
        EXPECT_EQ(actions.deleted(), c.deleted);
        const bool wiped = c.deleted.has_value();
        EXPECT_EQ(notes->listModel()->rowCount(), wiped ? 0 : 1);
        EXPECT_EQ(tokenStored(), !wiped && c.token);
        // "Delete everything" takes the calendar connection's secrets too; a failure leaves them.
        EXPECT_EQ(calendarItemsLeft(), wiped ? QStringList() : calendarItems());
        EXPECT_EQ(prefs().boolFor(QString::fromLatin1(SettingsActions::pendingResetKey)), wiped);
        if (wiped) {
            EXPECT_FALSE(actions.deleteError());
        } else {
            ASSERT_TRUE(actions.deleteError());
            EXPECT_TRUE(actions.deleteError()->startsWith(
                QStringLiteral("Could not delete your data. Please check your internet connection and try again.\n\n(")));
            EXPECT_TRUE(actions.deleteError()->endsWith(QLatin1Char(')')));
        }
        if (c.status == 500) {
            EXPECT_EQ(actions.deleteError(), SettingsActions::deleteFailureText(QStringLiteral("Server error (500): x")));
        }
    }
}

TEST_F(SettingsActionsTest, AFailedLocalWipeIsAFailureThatSaysWhatTheServerDid)
{
    struct Case
    {
        const char *name;
        int status;
        bool token;
        SettingsActions::Deleted server;
    };
    const Case cases[] = {
        {"2xx", 204, true, SettingsActions::Deleted::Everywhere},
        {"401 with a token", 401, true, SettingsActions::Deleted::ServerUnconfirmed},
        {"401 without a token", 401, false, SettingsActions::Deleted::NoServerSession},
    };
    // A store on disk that another connection holds locked: the wipe's save fails and is rolled back.
    const QString path = home() + QStringLiteral("/wipe.store");
    auto disk = NotesSchema::open(path);
    disk->setBusyTimeout(0);
    NotesViewModel onDisk(disk->mainContext());
    LegacyNote note;
    note.id = QUuid::createUuid();
    note.title = QStringLiteral("Protokoll – Übergabe");
    note.createdAt = note.updatedAt = QDateTime::currentDateTimeUtc();
    onDisk.addNote(note);
    prefs().setBool(QStringLiteral("hasCompletedOnboarding"), true);
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        secrets().items.clear();
        if (c.token)
            secrets().items.insert(QStringLiteral("auth_token"), QStringLiteral("account-token"));
        backend.handle(QStringLiteral("DELETE"), QStringLiteral("/api/v1/user"),
                       [reply = ScriptedReply::json(c.status, {{"detail", "x"}})](const RecordedRequest &) { return reply; });

        SettingsActions actions(onDisk);
        await(actions.deleteEverything());
        EXPECT_FALSE(actions.deleted());
        EXPECT_EQ(actions.deleteError(), SettingsActions::localWipeFailureText(c.server));
        ASSERT_EQ(onDisk.notes().size(), 1);
        EXPECT_EQ(onDisk.notes().first().title, QStringLiteral("Protokoll – Übergabe"));
        // No reset marker: the next start keeps the preferences.
        EXPECT_FALSE(prefs().contains(QString::fromLatin1(SettingsActions::pendingResetKey)));
        EXPECT_TRUE(prefs().boolFor(QStringLiteral("hasCompletedOnboarding")));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Each text says what happened on the server.
    EXPECT_TRUE(SettingsActions::localWipeFailureText(SettingsActions::Deleted::Everywhere)
                    .startsWith(QStringLiteral("Your data has been deleted from our servers")));
    EXPECT_TRUE(SettingsActions::localWipeFailureText(SettingsActions::Deleted::ServerUnconfirmed)
                    .contains(QStringLiteral("could not be confirmed")));
    EXPECT_TRUE(SettingsActions::localWipeFailureText(SettingsActions::Deleted::NoServerSession)
                    .contains(QStringLiteral("nothing could be deleted there")));

    // Once the store can write again, a new deletion wipes it.
    SettingsActions again(onDisk);
    await(again.deleteEverything());
    EXPECT_TRUE(again.deleted());
    EXPECT_TRUE(onDisk.notes().isEmpty());
    EXPECT_TRUE(prefs().boolFor(QString::fromLatin1(SettingsActions::pendingResetKey)));
}

TEST_F(SettingsActionsTest, ResultMessagesSayWhatHappenedOnTheServer)
{
    using D = SettingsActions::Deleted;
    EXPECT_EQ(SettingsActions::deletedMessage(D::Everywhere), QStringLiteral("Your data has been deleted. The app will restart fresh."));
    EXPECT_NE(SettingsActions::deletedMessage(D::ServerUnconfirmed), SettingsActions::deletedMessage(D::Everywhere));
    EXPECT_NE(SettingsActions::deletedMessage(D::NoServerSession), SettingsActions::deletedMessage(D::ServerUnconfirmed));
    EXPECT_TRUE(SettingsActions::deletedMessage(D::ServerUnconfirmed).contains(QStringLiteral("could not be confirmed")));
}

TEST_F(SettingsActionsTest, WipeEmptiesThePreferencesAndReloadsWhatHoldsThem)
{
    prefs().setString(QStringLiteral("selectedTheme"), AppTheme::all().at(3).id);
    prefs().setInteger(QStringLiteral("sync_last_at"), 1'700'000'000);
    prefs().setBool(QString::fromLatin1(SettingsActions::pendingResetKey), true);
    SyncService::resetShared();
    ASSERT_TRUE(SyncService::shared().lastSyncedAt());
    LanguageManager::shared().setLanguage(QStringLiteral("de"));
    QSignalSpy themeChanged(themes.get(), &ThemeManager::changed);

    SettingsActions::wipePreferences(themes.get());

    EXPECT_TRUE(prefs().keys().isEmpty());
    EXPECT_EQ(LanguageManager::shared().code(), QString());
    EXPECT_FALSE(SyncService::shared().lastSyncedAt());
    EXPECT_EQ(themeChanged.count(), 1);
    EXPECT_EQ(themes->selectedThemeID(), AppTheme::all().first().id);
}

TEST_F(SettingsActionsTest, AnUnfinishedResetIsFinishedAtTheNextStart)
{
    prefs().setBool(QStringLiteral("hasCompletedOnboarding"), true);
    EXPECT_FALSE(SettingsActions::finishUnfinishedReset());
    EXPECT_TRUE(prefs().boolFor(QStringLiteral("hasCompletedOnboarding")));

    prefs().setBool(QString::fromLatin1(SettingsActions::pendingResetKey), true);
    EXPECT_TRUE(SettingsActions::finishUnfinishedReset());
    EXPECT_TRUE(prefs().keys().isEmpty());
}

TEST_F(SettingsActionsTest, SignOutOfflineStillSignsOut)
{
    signIn();
    prefs().setBool(QStringLiteral("sync_enabled"), true);
    pointAtNothing();
    SettingsActions actions(*notes);
    QSignalSpy changed(&actions, &SettingsActions::accountChanged);
    await(actions.signOut());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(prefs().contains(QStringLiteral("account_email")));
    EXPECT_FALSE(prefs().contains(QStringLiteral("account_first_name")));
    EXPECT_FALSE(tokenStored());
    // Sync keys stay for the next sign-in.
    EXPECT_TRUE(prefs().boolFor(QStringLiteral("sync_enabled")));
}

TEST_F(SettingsActionsTest, SwitchingSyncOffDropsTheWaitingPassAndSyncNowRunsOne)
{
    signIn();
    addNote(QStringLiteral("One"));
    int passes = 0;
    SyncService &sync = SyncService::shared();
    sync.installSyncPass([&passes](SyncService &) -> QCoro::Task<> {
        ++passes;
        co_return;
    });
    SettingsActions actions(*notes);
    actions.setSyncEnabled(true);
    EXPECT_TRUE(SyncService::syncEnabled());
    EXPECT_TRUE(sync.hasPendingSync());

    QSignalSpy changed(&sync, &SyncService::changed);
    actions.setSyncEnabled(false);
    EXPECT_FALSE(SyncService::syncEnabled());
    EXPECT_GE(changed.count(), 1);
    EXPECT_FALSE(sync.hasPendingSync());
    clock().advanceSeconds(10);
    EXPECT_EQ(passes, 0);

    actions.setSyncEnabled(true);
    clock().advanceSeconds(0.3);
    EXPECT_EQ(passes, 1);
    await(actions.syncNow());
    EXPECT_EQ(passes, 2);
}

} // namespace
