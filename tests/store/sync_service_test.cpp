/*
 * Checks when the shared sync service records changes and when it starts a pass, with a virtual
 * clock and a stub in place of the real pass. Marks go through the service into the preferences,
 * and the tests read them back from there. A pass needs sync switched on, an account and a live
 * notes view model; the tests remove these one at a time. The service is a singleton, so it is
 * reset around each test, and time moves only when a test advances the clock.
 */
#include "platform/preferences.h"
#include "platform/uuid_text.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"

#include "support/async.h"
#include "support/temp_home.h"

using namespace ombrin;

namespace {

class SyncServiceTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        SyncService::resetShared();
        // The stub notes the virtual time of each pass and finishes at once. It clears no marks,
        // so they can still be checked after a pass has run.
        SyncService::shared().installSyncPass([this](SyncService &) -> QCoro::Task<> {
            passTimes.append(clock().monotonicMs());
            co_return;
        });
    }
    void TearDown() override
    {
        // The installed pass captures this fixture, so the service is reset while the fixture
        // still exists and before the base class takes its clock down.
        SyncService::resetShared();
        VirtualTimeTest::TearDown();
    }
    Preferences &prefs() { return Preferences::standard(); }
    void switchOn(bool signedIn = true)
    {
        prefs().setBool(QStringLiteral("sync_enabled"), true);
        if (signedIn)
            prefs().setString(QStringLiteral("account_email"), QStringLiteral("a@b.c"));
    }
    // Passes need a notes view model to work on.
    void attachViewModel()
    {
        store = NotesSchema::openInMemory();
        viewModel = std::make_unique<NotesViewModel>(store->mainContext());
    }
    // A missing list reads as an empty one here; a test that must tell the two apart asks the
    // preferences with contains().
    QStringList dirtyNotes() { return prefs().stringList(QStringLiteral("sync_dirty_notes")).value_or(QStringList()); }

    QList<qint64> passTimes;
    std::unique_ptr<StoreContainer> store;
    // Declared after the store so that it is destroyed first, since it works on the store's
    // context.
    std::unique_ptr<NotesViewModel> viewModel;
};

TEST_F(SyncServiceTest, MarksAreASetAndABurstLeadsToOnePassAfterTheLast)
{
    // Done before switching on: a view model created while sync is on and signed in schedules a
    // pass of its own, which would disturb the times below.
    attachViewModel();
    switchOn();
    const QUuid id = QUuid::createUuid();
    SyncService &sync = SyncService::shared();
    for (int i = 0; i < 5; ++i) {
        sync.markNoteDirty(id);
        clock().advance(std::chrono::seconds(1));
    }
    EXPECT_EQ(dirtyNotes(), QStringList{uuidText(id)});
    EXPECT_TRUE(passTimes.isEmpty());
    clock().advance(std::chrono::seconds(5));
    // The marks fall at 0, 1, 2, 3 and 4 s, and each restarts the 3 s wait, so the single pass
    // comes at 4000 + 3000 = 7000 ms.
    EXPECT_EQ(passTimes, QList<qint64>{4000 + 3000});

    // An activation within the wait replaces it with its own shorter delay.
    sync.markFolderDirty(id);
    clock().advance(std::chrono::milliseconds(500));
    sync.scheduleSync(1.0);
    clock().advance(std::chrono::seconds(10));
    // The folder mark at 10000 ms would have led to a pass at 13000. The call at 10500 with a 1 s
    // delay replaces it, so the pass runs at 11500 and no third one follows by 20500.
    EXPECT_EQ(passTimes.size(), 2);
    EXPECT_EQ(passTimes.last(), 10000 + 500 + 1000);
    EXPECT_EQ(prefs().stringList(QStringLiteral("sync_dirty_folders")), QStringList{uuidText(id)});
}

TEST_F(SyncServiceTest, DeletionsMoveIdsToTombstonesWithTheirTimeInMilliseconds)
{
    switchOn();
    const QUuid id = QUuid::createUuid();
    SyncService &sync = SyncService::shared();
    sync.markNoteDirty(id);
    sync.markNoteDeleted(id);
    EXPECT_TRUE(dirtyNotes().isEmpty());
    const qint64 first = clock().now().toMSecsSinceEpoch();
    EXPECT_EQ(SyncService::readTombstones(QStringLiteral("sync_deleted_notes")), (QHash<QString, qint64>{{uuidText(id), first}}));
    clock().advance(std::chrono::milliseconds(1500));
    sync.markNoteDeleted(id);
    // Deleting the same id again keeps one entry and moves its time forward to the later deletion.
    EXPECT_EQ(SyncService::readTombstones(QStringLiteral("sync_deleted_notes")).value(uuidText(id)), first + 1500);

    // A map holding a value that is not an integer reads as empty and is replaced by the next deletion.
    prefs().setDictionary(QStringLiteral("sync_deleted_folders"),
                          QVariantMap{{QStringLiteral("X"), 1}, {QStringLiteral("Y"), QStringLiteral("soon")}});
    // One bad value discards the whole map, including the valid entry for X.
    EXPECT_TRUE(SyncService::readTombstones(QStringLiteral("sync_deleted_folders")).isEmpty());
    sync.markFolderDeleted(id);
    EXPECT_EQ(SyncService::readTombstones(QStringLiteral("sync_deleted_folders")).keys(), QStringList{uuidText(id)});
}

TEST_F(SyncServiceTest, OffMarksNothingAndSignedOutRecordsButNeverRuns)
{
    SyncService &sync = SyncService::shared();
    const QUuid id = QUuid::createUuid();
    sync.markNoteDirty(id);
    sync.markNoteDeleted(id);
    EXPECT_FALSE(prefs().contains(QStringLiteral("sync_dirty_notes")));
    EXPECT_FALSE(prefs().contains(QStringLiteral("sync_deleted_notes")));

    attachViewModel();
    switchOn(false);
    sync.markNoteDirty(id);
    EXPECT_EQ(dirtyNotes().size(), 1);
    EXPECT_FALSE(sync.hasPendingSync());
    clock().advance(std::chrono::seconds(10));
    // A direct call must respect the missing account as well; the view model and the switch are
    // both in place, so that is the only guard left to stop it.
    test::await(sync.performSync());
    EXPECT_TRUE(passTimes.isEmpty());
}

TEST_F(SyncServiceTest, EnableSyncNeedsAnAccountAndMarksEverything)
{
    auto store = NotesSchema::openInMemory();
    NotesViewModel vm(store->mainContext());
    LegacyNote note;
    note.id = QUuid::createUuid();
    note.createdAt = note.updatedAt = clock().now();
    vm.addNote(note);
    const QUuid folder = QUuid::createUuid();
    vm.createFolder({folder, QStringLiteral("F"), QStringLiteral("folder"), QStringLiteral("blue"), clock().now()});

    SyncService &sync = SyncService::shared();
    EXPECT_EQ(sync.notesVM(), &vm);
    sync.enableSync();
    EXPECT_FALSE(prefs().boolValue(QStringLiteral("sync_enabled")).has_value());

    prefs().setString(QStringLiteral("account_email"), QString());
    sync.enableSync();
    EXPECT_EQ(prefs().boolValue(QStringLiteral("sync_enabled")), true);
    // The note and the folder were added while sync was off and left no marks, so enabling has to
    // collect everything that exists.
    EXPECT_EQ(dirtyNotes(), QStringList{uuidText(note.id)});
    EXPECT_EQ(prefs().stringList(QStringLiteral("sync_dirty_folders")), QStringList{uuidText(folder)});
    // Enabling waits 300 ms: nothing has run at 299, and one more millisecond starts the pass.
    clock().advance(std::chrono::milliseconds(299));
    EXPECT_TRUE(passTimes.isEmpty());
    clock().advance(std::chrono::milliseconds(1));
    EXPECT_EQ(passTimes.size(), 1);

    // Switching off cancels a waiting pass; the marks stay.
    sync.markNoteDirty(note.id);
    prefs().setBool(QStringLiteral("sync_enabled"), false);
    sync.cancelPendingSync();
    clock().advance(std::chrono::seconds(10));
    EXPECT_EQ(passTimes.size(), 1);
    EXPECT_EQ(dirtyNotes().size(), 1);
}

TEST_F(SyncServiceTest, APassRunsOnlyPastItsGuardsAndOneAtATime)
{
    switchOn();
    SyncService &sync = SyncService::shared();
    test::await(sync.performSync()); // no notes view model yet
    EXPECT_TRUE(passTimes.isEmpty());

    auto store = NotesSchema::openInMemory();
    auto vm = std::make_unique<NotesViewModel>(store->mainContext());
    // Created while on and signed in: one pass 2 s later.
    EXPECT_TRUE(sync.hasPendingSync());
    clock().advance(std::chrono::milliseconds(1999));
    EXPECT_TRUE(passTimes.isEmpty());
    clock().advance(std::chrono::milliseconds(1));
    EXPECT_EQ(passTimes.size(), 1);

    int running = 0;
    sync.installSyncPass([&](SyncService &s) -> QCoro::Task<> {
        ++running;
        EXPECT_TRUE(s.isSyncing());
        // Sleeping on the virtual clock keeps the first pass unfinished until the test advances
        // time, so the second call arrives while it is running and must not start another.
        co_await Clock::shared().sleep(std::chrono::seconds(1));
    });
    auto first = sync.performSync();
    auto second = sync.performSync();
    EXPECT_EQ(running, 1);
    clock().advance(std::chrono::seconds(1));
    EXPECT_FALSE(sync.isSyncing());

    // Destroying the view model also withdraws it from the service, so a later pass stops at the
    // guard instead of using a dead object.
    vm.reset();
    EXPECT_EQ(sync.notesVM(), nullptr);
    test::await(sync.performSync());
    EXPECT_EQ(running, 1);
}

TEST_F(SyncServiceTest, LastSyncTimeComesFromThePreferences)
{
    EXPECT_FALSE(SyncService::shared().lastSyncedAt().has_value());
    prefs().setDouble(QStringLiteral("sync_last_at"), 1700000000.25);
    // A new instance has to read the stored time again. The value is in seconds with a fraction,
    // so 1700000000.25 becomes 1700000000250 ms.
    SyncService::resetShared();
    EXPECT_EQ(SyncService::shared().lastSyncedAt(), QDateTime::fromMSecsSinceEpoch(1700000000250, Qt::UTC));
    prefs().setString(QStringLiteral("sync_last_at"), QStringLiteral("yesterday"));
    SyncService::resetShared();
    EXPECT_FALSE(SyncService::shared().lastSyncedAt().has_value());
}

} // namespace
