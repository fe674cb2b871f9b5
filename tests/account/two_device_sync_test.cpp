#include "sync_test.h"

#include "support/fake_sync_server.h"

#include <QTemporaryDir>

using namespace ombrin;
using namespace ombrin::test;

namespace {

// Two program homes (preferences, secrets, store) signed into one account on one backend that keeps
// what they push. Only one device is active at a time: the process-wide services follow it.
class TwoDeviceSyncTest : public VirtualTimeTest
{
protected:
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

    NotesViewModel &use(Device &d)
    {
        qputenv("OMBRIN_HOME", d.home.path().toUtf8());
        Preferences::resetShared();
        SecretStore::setShared(&d.secrets);
        SyncService::resetShared();
        SyncPass::install();
        Preferences &p = Preferences::standard();
        if (!d.viewModel) {
            backend.useAsBackend();
            p.setString(QStringLiteral("account_email"), QStringLiteral("ada@example.com"));
            p.setString(QStringLiteral("user_id"), QStringLiteral("user-1"));
            d.secrets.items.insert(QStringLiteral("auth_token"), QStringLiteral("account-token"));
            d.store = NotesSchema::openInMemory();
            d.viewModel = std::make_unique<NotesViewModel>(d.store->mainContext());
            p.setBool(QStringLiteral("sync_enabled"), true);
        }
        SyncService::shared().setNotesVM(d.viewModel.get());
        return *d.viewModel;
    }
    void pass() { await(SyncService::shared().performSync()); }
    static std::optional<LegacyNote> find(const NotesViewModel &vm, const QUuid &id)
    {
        for (const LegacyNote &n : vm.notes())
            if (n.id == id)
                return n;
        return std::nullopt;
    }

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
    server.stallNextPush();
    auto running = SyncService::shared().performSync();
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), 2));
    clock().advance(std::chrono::milliseconds(10));
    LegacyNote v2 = *find(first, note.id);
    v2.title = QStringLiteral("Standup v2");
    first.updateNote(v2);
    backend.releaseStalls();
    ASSERT_TRUE(waitUntil([] { return !SyncService::shared().isSyncing(); }));
    EXPECT_EQ(server.note(note.id.toString(QUuid::WithoutBraces)).value(QStringLiteral("title")).toString(),
              QStringLiteral("Standup v1"));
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

} // namespace
