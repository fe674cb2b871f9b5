/*
 * Runs two devices in one process against one fake server and checks that notes, folders, edits
 * and deletions made on one reach the other, even when they happen while a pass is waiting. Each
 * device keeps its own home directory, secrets and store file; use() points the process-wide
 * services at one of them, and pass() then syncs whichever is active. The tests for changes in
 * mid-pass stall a reply, alter the data, release the reply, wait until the service is idle and
 * then sync again. Time is virtual, so a test moves the clock itself when one change has to be
 * newer than another.
 */
#include "sync_test.h"

#include "platform/clock.h"
#include "platform/paths.h"
#include "support/fake_sync_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace ombrin;
using namespace ombrin::test;

namespace {

// Two program homes (preferences, secrets, store) signed into one account on one backend that keeps
// what they push. Only one device is active at a time: the process-wide services follow it.
class TwoDeviceSyncTest : public VirtualTimeTest
{
protected:
    // Members are destroyed in reverse order: the view model goes before its store, and the store
    // before the directory that holds its file.
    struct Device
    {
        QTemporaryDir home;
        InMemorySecretStore secrets;
        std::unique_ptr<StoreContainer> store;
        std::unique_ptr<NotesViewModel> viewModel;
    };

    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        server.install(backend);
    }
    void TearDown() override
    {
        for (Device *d : {&a, &b})
            d->viewModel.reset();
        SyncService::resetShared();
        VirtualTimeTest::TearDown();
    }

    // Makes d the active device. The home variable is set before the shared objects are reset, so
    // that they are built again for this device and not for the last one. A test must call this
    // before it touches the other device's data or runs a pass.
    NotesViewModel &use(Device &d)
    {
        qputenv("OMBRIN_HOME", d.home.path().toUtf8());
        Preferences::resetShared();
        SecretStore::setShared(&d.secrets);
        SyncService::resetShared();
        SyncPass::install();
        Preferences &p = Preferences::standard();
        // Runs on first use and again after restart(), which clears the view model. The second
        // time it writes the same account values and opens the same store file. A plain switch
        // back to a device skips it and keeps its live view model.
        if (!d.viewModel) {
            backend.useAsBackend();
            p.setString(QStringLiteral("account_email"), QStringLiteral("ada@example.com"));
            p.setString(QStringLiteral("user_id"), QStringLiteral("user-1"));
            d.secrets.items.insert(QStringLiteral("auth_token"), QStringLiteral("account-token"));
            p.setBool(QStringLiteral("sync_enabled"), true);
            d.store = NotesSchema::open(storePath(d));
            d.viewModel = std::make_unique<NotesViewModel>(d.store->mainContext());
        }
        // The service was reset above, so it has to be given the view model on every switch, not
        // just the first.
        SyncService::shared().setNotesVM(d.viewModel.get());
        return *d.viewModel;
    }
    static QString storePath(const Device &d) { return d.home.path() + QStringLiteral("/notes.store"); }
    // The program on the device quits and starts again: what it shows comes from its store file.
    NotesViewModel &restart(Device &d)
    {
        // Clearing the view model is also what makes use() open the store again. References to the
        // old view model are dead after this, so callers must go on with the returned one.
        d.viewModel.reset();
        d.store.reset();
        return use(d);
    }
    void pass() { await(SyncService::shared().performSync()); }
    // Returns a copy, so a test can change it freely and hand it back through updateNote. Empty
    // means the note is not there; look it up again after a pass, because the copy does not follow
    // the view model.
    static std::optional<LegacyNote> find(const NotesViewModel &vm, const QUuid &id)
    {
        for (const LegacyNote &n : vm.notes())
            if (n.id == id)
                return n;
        return std::nullopt;
    }

    // A new note saved on the active device now.
    static LegacyNote addNote(NotesViewModel &vm, const QString &title)
    {
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = title;
        note.transcript = QStringLiteral("words");
        // Both times come from one reading, so an edit made after later() is 10 ms newer than the
        // note's creation.
        note.createdAt = note.updatedAt = Clock::shared().now();
        note.transcriptionStatus = QStringLiteral("success");
        vm.addNote(note);
        return note;
    }
    QJsonObject onServer(const QUuid &id) const { return server.note(uuidText(id)); }
    // Without this step two changes in a row could carry the same time, and neither would count as
    // the newer one.
    void later() { clock().advance(std::chrono::milliseconds(10)); }

    FakeBackend backend;
    FakeSyncServer server{3};
    Device a;
    Device b;
};

TEST_F(TwoDeviceSyncTest, ANoteMadeOnOneAppearsOnTheOtherAndAnEditDuringAPassArrivesWithTheNext)
{
    NotesViewModel &first = use(a);
    LegacyNote note;
    note.id = QUuid::createUuid();
    note.title = QStringLiteral("Standup");
    note.transcript = QStringLiteral("we shipped");
    note.createdAt = note.updatedAt = clock().now();
    note.transcriptionStatus = QStringLiteral("success");
    first.addNote(note);
    for (int i = 0; i < 4; ++i) { // more than one page of the fake
        LegacyFolder folder{QUuid::createUuid(), QStringLiteral("F%1").arg(i), QStringLiteral("folder"),
                            QStringLiteral("blue"), clock().now()};
        first.createFolder(folder);
    }
    pass();
    EXPECT_EQ(server.noteCount(), 1);

    NotesViewModel &second = use(b);
    pass();
    ASSERT_TRUE(find(second, note.id).has_value());
    EXPECT_EQ(find(second, note.id)->transcript, QStringLiteral("we shipped"));
    EXPECT_EQ(second.folders().size(), 4);

    // On the first device an edit is made while its pass waits for the server.
    use(a);
    clock().advance(std::chrono::milliseconds(10));
    LegacyNote v1 = *find(first, note.id);
    v1.title = QStringLiteral("Standup v1");
    first.updateNote(v1);
    // Set before the pass starts, so that the push carrying v1 is the one held back.
    server.stallNextPush();
    auto running = SyncService::shared().performSync();
    // The count takes in earlier requests: the first device's opening pass made push number one,
    // so the stalled one is number two.
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), 2));
    clock().advance(std::chrono::milliseconds(10));
    // Read only after the push has left with v1. The request cannot contain v2, which is why the
    // server shows v1 when the stalled pass ends.
    LegacyNote v2 = *find(first, note.id);
    v2.title = QStringLiteral("Standup v2");
    first.updateNote(v2);
    backend.releaseStalls();
    ASSERT_TRUE(waitUntil([] { return !SyncService::shared().isSyncing(); }));
    EXPECT_EQ(server.note(note.id.toString(QUuid::WithoutBraces)).value(QStringLiteral("title")).toString(),
              QStringLiteral("Standup v1"));
    // The finished pass must not treat the note as fully synced: v2 was saved after the push was
    // built and still has to be sent.
    pass();
    EXPECT_EQ(server.note(note.id.toString(QUuid::WithoutBraces)).value(QStringLiteral("title")).toString(),
              QStringLiteral("Standup v2"));

    use(b);
    pass();
    EXPECT_EQ(find(second, note.id)->title, QStringLiteral("Standup v2"));

    // A deletion travels the same way.
    second.deleteNote(note.id);
    pass();
    use(a);
    pass();
    EXPECT_FALSE(find(first, note.id).has_value());
}

TEST_F(TwoDeviceSyncTest, ANewerEditFromADeviceWithoutTheChatKeepsTheChatElsewhere)
{
    NotesViewModel &first = use(a);
    const LegacyNote note = addNote(first, QStringLiteral("Interview"));
    pass();
    NotesViewModel &second = use(b);
    pass();
    ASSERT_TRUE(find(second, note.id).has_value());

    use(a);
    later();
    const QString chat = QStringLiteral("[{\"role\":\"user\",\"content\":\"Résumé ?\"}]");
    // Saved after the second device's only pull, so that device holds the note without the chat.
    first.saveChatMessages(note.id, chat);
    pass();

    // The second device never pulled the chat; its later title edit travels without one.
    use(b);
    later();
    second.updateTitle(note.id, QStringLiteral("Interview, final"));
    pass();
    // The later title edit replaced the server's copy as a whole, and the chat went with it. From
    // here on only the first device still has the chat.
    EXPECT_FALSE(onServer(note.id).contains(QStringLiteral("chat_json")));

    use(a);
    pass();
    EXPECT_EQ(find(first, note.id)->title, QStringLiteral("Interview, final"));
    // A pulled note without chat_json must leave the local chat alone: the missing field means the
    // sender had none, not that the chat was cleared.
    EXPECT_EQ(first.chatMessages(note.id), chat);
}

TEST_F(TwoDeviceSyncTest, PulledChangesAreInTheStoreAfterARestart)
{
    NotesViewModel &first = use(a);
    const LegacyNote note = addNote(first, QStringLiteral("Café à Zürich"));
    first.createFolder({QUuid::createUuid(), QStringLiteral("Réunions"), QStringLiteral("folder"),
                        QStringLiteral("blue"), clock().now()});
    pass();

    use(b);
    pass();
    // Reopening the store file shows that the pull was written to disk and not just to the view
    // model in memory.
    NotesViewModel &second = restart(b);
    ASSERT_TRUE(find(second, note.id).has_value());
    EXPECT_EQ(find(second, note.id)->title, QStringLiteral("Café à Zürich"));
    ASSERT_EQ(second.folders().size(), 1);
    EXPECT_EQ(second.folders().first().name, QStringLiteral("Réunions"));
}

TEST_F(TwoDeviceSyncTest, APageTheStoreCannotSaveIsFetchedAgainAndItsAudioStaysUntilThen)
{
    NotesViewModel &second = use(b);
    ASSERT_TRUE(QDir().mkpath(Paths::recordingsDir()));
    QFile audio(Paths::recordingsDir() + QStringLiteral("/recording_1.m4a"));
    ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
    // An empty file is enough, since the test only asks whether it exists.
    audio.close();
    LegacyNote recorded;
    recorded.id = QUuid::createUuid();
    recorded.title = QStringLiteral("Recorded here");
    recorded.createdAt = recorded.updatedAt = clock().now();
    recorded.transcriptionStatus = QStringLiteral("success");
    recorded.audioFilePath = QStringLiteral("recording_1.m4a");
    second.addNote(recorded);
    pass();

    NotesViewModel &first = use(a);
    // The first device has to pull the recorded note before it can delete it.
    pass();
    later();
    first.deleteNote(recorded.id);
    const LegacyNote fresh = addNote(first, QStringLiteral("Made elsewhere"));
    pass();

    use(b);
    // Taken before the failing pass, to compare with the value after it.
    const auto cursor = Preferences::standard().integerValue(QLatin1String(SyncPass::cursorKey));
    // The lock below is held by this same test until the pass has returned, so waiting for it
    // could never help. With no timeout SQLite reports busy at once.
    b.store->setBusyTimeout(0);
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(storePath(b).toUtf8().constData(), &other), SQLITE_OK);
    // Takes SQLite's write lock from a second connection. The device can still read its store, but
    // its writes fail until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    pass();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The pulled changes hold both the deletion and the new note, and neither may show when saving
    // fails. The audio file has to stay as well, because the note that refers to it is still
    // there.
    EXPECT_TRUE(QFile::exists(audio.fileName()));
    EXPECT_TRUE(find(second, recorded.id).has_value());
    EXPECT_FALSE(find(second, fresh.id).has_value());
    // An unmoved cursor is what makes the next pass ask for the same changes again. Had it
    // advanced, the deletion and the new note would be skipped for good.
    EXPECT_EQ(Preferences::standard().integerValue(QLatin1String(SyncPass::cursorKey)), cursor);

    // The lock is gone, so the same changes are now saved, and the audio file goes along with its
    // note.
    pass();
    EXPECT_FALSE(QFile::exists(audio.fileName()));
    NotesViewModel &restarted = restart(b);
    EXPECT_FALSE(find(restarted, recorded.id).has_value());
    EXPECT_TRUE(find(restarted, fresh.id).has_value());
}

// Each case: a change on the first device while its pass waits for the server; the pass's pull must
// not undo it, and the second device ends with the change.
TEST_F(TwoDeviceSyncTest, AFolderRenamedWhileItsPushIsInFlightKeepsTheNewName)
{
    NotesViewModel &first = use(a);
    LegacyFolder folder{QUuid::createUuid(), QStringLiteral("Projets"), QStringLiteral("folder"),
                        QStringLiteral("blue"), clock().now()};
    first.createFolder(folder);
    server.stallNextPush();
    auto running = SyncService::shared().performSync();
    // Once the push is recorded, its body already holds the name "Projets". The pull later in the
    // same pass may bring that name back, and it must not replace the rename below.
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), 1));
    folder.name = QStringLiteral("Projets 2026 ✓");
    first.updateFolder(folder);
    backend.releaseStalls();
    ASSERT_TRUE(waitUntil([] { return !SyncService::shared().isSyncing(); }));
    EXPECT_EQ(first.folders().first().name, QStringLiteral("Projets 2026 ✓"));

    // Sends the new name, which the stalled pass could not contain.
    pass();
    NotesViewModel &second = use(b);
    pass();
    ASSERT_EQ(second.folders().size(), 1);
    EXPECT_EQ(second.folders().first().name, QStringLiteral("Projets 2026 ✓"));
}

TEST_F(TwoDeviceSyncTest, ANoteAndAFolderDeletedWhileTheirPushIsInFlightStayDeleted)
{
    NotesViewModel &first = use(a);
    const LegacyNote note = addNote(first, QStringLiteral("Brouillon"));
    const QUuid folder = QUuid::createUuid();
    first.createFolder({folder, QStringLiteral("Archives"), QStringLiteral("folder"), QStringLiteral("blue"), clock().now()});
    server.stallNextPush();
    auto running = SyncService::shared().performSync();
    // Both items are already on their way to the server as live ones when they are deleted below,
    // so the pull of this pass can return them.
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), 1));
    later();
    first.deleteNote(note.id);
    first.deleteFolder(folder);
    backend.releaseStalls();
    ASSERT_TRUE(waitUntil([] { return !SyncService::shared().isSyncing(); }));
    EXPECT_FALSE(find(first, note.id).has_value());
    EXPECT_TRUE(first.folders().isEmpty());

    pass();
    // The server keeps a deleted note as an entry with a flag, which is how other devices learn of
    // the deletion.
    EXPECT_TRUE(onServer(note.id).value(QStringLiteral("deleted")).toBool());
    NotesViewModel &second = use(b);
    pass();
    // The second device never had these items; an entry marked as deleted must not create them
    // there.
    EXPECT_FALSE(find(second, note.id).has_value());
    EXPECT_TRUE(second.folders().isEmpty());
}

TEST_F(TwoDeviceSyncTest, AnEditMadeWhileAnOlderDeletionIsPulledSurvivesAndReachesTheOtherDevice)
{
    NotesViewModel &first = use(a);
    const LegacyNote note = addNote(first, QStringLiteral("Liste"));
    pass();
    NotesViewModel &second = use(b);
    pass();
    // The three changes are spaced by clock steps: creation, the deletion at least 10 ms later,
    // and the first device's edit at least 10 ms after that. The edit is the newest and has to
    // win.
    later();
    second.deleteNote(note.id);
    pass();

    use(a);
    later();
    server.stallNextPull(); // its page holds the deletion
    // Both devices have pulled already, so the wait is for one request more than the present count
    // and not for a fixed number.
    const int pulled = backend.count(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"));
    auto running = SyncService::shared().performSync();
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), pulled + 1));
    first.updateTitle(note.id, QStringLiteral("Liste — à garder"));
    backend.releaseStalls();
    ASSERT_TRUE(waitUntil([] { return !SyncService::shared().isSyncing(); }));
    ASSERT_TRUE(find(first, note.id).has_value());
    EXPECT_EQ(find(first, note.id)->title, QStringLiteral("Liste — à garder"));

    // Pushes the edit over the deletion on the server, so the device that deleted the note gets it
    // back.
    pass();
    use(b);
    pass();
    ASSERT_TRUE(find(second, note.id).has_value());
    EXPECT_EQ(find(second, note.id)->title, QStringLiteral("Liste — à garder"));
}

TEST_F(TwoDeviceSyncTest, AChangeMadeDuringALongPassGoesWithAPassOfItsOwn)
{
    NotesViewModel &first = use(a);
    const LegacyNote note = addNote(first, QStringLiteral("Notes"));
    server.stallNextPush();
    auto running = SyncService::shared().performSync();
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), 1));
    later();
    first.updateTitle(note.id, QStringLiteral("Notes du 14 décembre"));
    // The change's own pass comes due while this one still waits for the server.
    clock().advance(std::chrono::seconds(4));
    // The change's timer has run out, but no second pass starts beside the running one, so nothing
    // is scheduled at this point.
    EXPECT_FALSE(SyncService::shared().hasPendingSync());
    backend.releaseStalls();
    ASSERT_TRUE(waitUntil([] { return !SyncService::shared().isSyncing(); }));
    // When the stalled pass ends, the service must schedule another by itself, or the new title
    // would stay on this device.
    ASSERT_TRUE(SyncService::shared().hasPendingSync());

    // Nothing else happens on this device: no further change, activation or "Sync Now".
    clock().advance(std::chrono::milliseconds(qint64(SyncService::followUpDelay * 1000)));
    // Both conditions are needed. The service is idle before the follow-up starts, and the second
    // push is counted while its pass is still running.
    ASSERT_TRUE(waitUntil([&] { return !SyncService::shared().isSyncing() && backend.count(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push")) == 2; }));
    EXPECT_EQ(onServer(note.id).value(QStringLiteral("title")).toString(), QStringLiteral("Notes du 14 décembre"));
    EXPECT_FALSE(SyncService::shared().hasPendingSync()); // and no pass after that one

    NotesViewModel &second = use(b);
    pass();
    EXPECT_EQ(find(second, note.id)->title, QStringLiteral("Notes du 14 décembre"));
}

} // namespace
