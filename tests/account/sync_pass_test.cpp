/*
 * Runs whole sync passes against a scripted backend and checks which requests were sent and what
 * stays stored. A test stores notes, writes their ids as marks, scripts the answers to the push
 * and changes paths, runs a pass, then reads the recorded requests, marks, tombstones and cursor.
 * Records go out in chunks first and pages come in afterwards, so a failed push also shows as a
 * lack of pulls. Marks, cursor, user and token outlast a pass, which is why several tests run a
 * second one to see where it resumes.
 */
#include "sync_test.h"

#include "support/fake_sync_server.h"

#include <QJsonArray>

using namespace ombrin;
using namespace ombrin::test;

namespace {

// The parameterized suites below derive from this class too, so a change to its helpers or to the
// numbers in markMany() reaches them as well.
class SyncPassTest : public SyncFixture
{
protected:
    // 450 marked notes, 10 marked folders and 2 note tombstones.
    void markMany()
    {
        QList<QUuid> notes;
        for (int i = 0; i < 450; ++i)
            notes.append(addStoredNote(i));
        QList<QUuid> folders;
        for (int i = 0; i < 10; ++i) {
            folders.append(QUuid::createUuid());
            context().insert(Folder::create(folders.last(), QStringLiteral("F"), QStringLiteral("folder"),
                                            QStringLiteral("blue"), QDateTime::fromSecsSinceEpoch(1700000000 + i, Qt::UTC)));
        }
        // The rows are saved before the view model loads them, so that it finds all of them; the
        // marks are then written straight to the preferences, without going through an edit.
        context().save();
        viewModel->loadNotes();
        viewModel->loadFolders();
        setIds(SyncService::dirtyNotesKey, notes);
        setIds(SyncService::dirtyFoldersKey, folders);
        // The values 5 and 6 are deletion times, which go out as the updated_at_ms of the
        // tombstone records.
        prefs().setDictionary(QLatin1String(SyncService::deletedNotesKey),
                              {{uuidText(QUuid::createUuid()), 5}, {uuidText(QUuid::createUuid()), 6}});
    }
    // Holds just the seven keys that a note record has when none of its optional texts is set. One
    // time serves as both creation and update time.
    static QJsonObject notePayload(const QUuid &id, const QString &title, qint64 updatedMs)
    {
        return {{QStringLiteral("id"), uuidText(id)}, {QStringLiteral("title"), title},
                {QStringLiteral("transcript"), QString()}, {QStringLiteral("duration_seconds"), 0},
                {QStringLiteral("created_at_ms"), updatedMs}, {QStringLiteral("updated_at_ms"), updatedMs},
                {QStringLiteral("deleted"), false}};
    }
    // Folders are empty here, yet the key is present: a page without its keys cannot be decoded,
    // which one test below uses on purpose.
    static QJsonObject page(const QList<QJsonObject> &notes, qint64 cursor, bool more)
    {
        QJsonArray array;
        for (const QJsonObject &n : notes)
            array.append(n);
        return {{QStringLiteral("notes"), array}, {QStringLiteral("folders"), QJsonArray()},
                {QStringLiteral("cursor"), cursor}, {QStringLiteral("has_more"), more}};
    }
    // Empty when no cursor was ever stored or it was removed, which differs from a stored 0; the
    // tests below tell the two apart.
    std::optional<qint64> storedCursor() { return prefs().integerValue(QStringLiteral("sync_cursor")); }
};

TEST_F(SyncPassTest, PushesInChunksOfTwoHundredWithTombstonesLastThenClearsAndPulls)
{
    markMany();
    acceptPushes();
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), ScriptedReply::json(emptyPage(17)));
    runPass();

    const auto sent = pushes();
    ASSERT_EQ(sent.size(), 3u);
    // Notes and tombstones share the limit of 200 records, while the folders travel with the first
    // chunk: 450 + 2 = 452, so 200, 200 and 52.
    const QList<QPair<int, int>> sizes{{200, 10}, {200, 0}, {52, 0}};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].json().value(QStringLiteral("notes")).toArray().size(), sizes[qsizetype(i)].first) << i;
        EXPECT_EQ(sent[i].json().value(QStringLiteral("folders")).toArray().size(), sizes[qsizetype(i)].second) << i;
    }
    // Notes 400 to 449 take places 0 to 49 of the last chunk and the two tombstones places 50 and
    // 51, hence the deleted flag from index 50 on.
    const QJsonArray last = sent[2].json().value(QStringLiteral("notes")).toArray();
    for (int i = 0; i < last.size(); ++i)
        EXPECT_EQ(last[i].toObject().value(QStringLiteral("deleted")).toBool(), i >= 50) << i;
    EXPECT_EQ(sent[0].header(QStringLiteral("Authorization")), QByteArray("Bearer account-token"));

    // All three chunks were accepted, so nothing may stay marked; what stayed would be sent again
    // by the next pass.
    EXPECT_TRUE(stored(SyncService::dirtyNotesKey).isEmpty());
    EXPECT_TRUE(stored(SyncService::dirtyFoldersKey).isEmpty());
    EXPECT_TRUE(SyncService::readTombstones(QLatin1String(SyncService::deletedNotesKey)).isEmpty());
    ASSERT_EQ(pulls().size(), 1u);
    // Nothing was stored before, so the pull starts at 0, and the 17 of the only page becomes the
    // stored cursor.
    EXPECT_EQ(pulls()[0].queryItem(QStringLiteral("since")), QStringLiteral("0"));
    EXPECT_EQ(storedCursor(), 17);
    EXPECT_EQ(sync().lastSyncedAt(), clock().now());
    EXPECT_TRUE(prefs().doubleValue(QStringLiteral("sync_last_at")).has_value());
    EXPECT_FALSE(sync().isSyncing());
}

// Changes from other devices have to arrive even when nothing local waits. Without marks the push
// step alone is skipped, and the pass still counts as a completed sync.
TEST_F(SyncPassTest, NoMarksSendsNoPushButStillPulls)
{
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), ScriptedReply::json(emptyPage(3)));
    runPass();
    EXPECT_TRUE(pushes().empty());
    EXPECT_EQ(pulls().size(), 1u);
    EXPECT_EQ(storedCursor(), 3);
    EXPECT_TRUE(sync().lastSyncedAt().has_value());
}

// The first push is accepted in each case and `second` answers those after it. An empty `logged`
// leaves out the check of the log.
struct FailedPush
{
    const char *name;
    ScriptedReply second;
    QString logged;
};

class SyncPassFailedPushTest : public SyncPassTest, public ::testing::WithParamInterface<FailedPush>
{
};

// Three pushes are due, but the pass ends with the second. The 200 notes and 10 folders accepted
// by the first push keep their marks as well: marks go for the whole set or not at all, so the
// next pass sends everything again.
TEST_P(SyncPassFailedPushTest, StopsTheRestKeepsEveryMarkAndPullsNothing)
{
    markMany();
    // The handler takes `served` and `second` by reference, so both have to live until the pass
    // has ended. The first request raises the count to 1 and is accepted; the next one finds 2 and
    // gets `second`.
    std::atomic<int> served{0};
    const ScriptedReply second = GetParam().second;
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), [&](const RecordedRequest &) {
        return ++served == 1 ? ScriptedReply::json(pushAccepted()) : second;
    });
    // A registration would succeed if it were tried, so the count of 0 below shows that the pass
    // did not ask for one.
    backend.acceptRegistrations();
    LogCapture log;
    runPass();
    EXPECT_EQ(pushes().size(), 2u);
    EXPECT_TRUE(pulls().empty());
    EXPECT_EQ(backend.count(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/register")), 0);
    EXPECT_EQ(stored(SyncService::dirtyNotesKey).size(), 450);
    EXPECT_EQ(stored(SyncService::dirtyFoldersKey).size(), 10);
    EXPECT_EQ(SyncService::readTombstones(QLatin1String(SyncService::deletedNotesKey)).size(), 2);
    EXPECT_FALSE(sync().lastSyncedAt().has_value());
    EXPECT_FALSE(sync().isSyncing());
    const QString expected = GetParam().logged;
    if (!expected.isEmpty()) {
        EXPECT_TRUE(LogCapture::lines().contains(expected)) << LogCapture::lines().join(QLatin1Char('\n')).toStdString();
    }
}

// A reply that arrives but cannot be decoded has to count as a failed push just like an error
// status, or marks would be cleared for records that may not have been taken.
INSTANTIATE_TEST_SUITE_P(
    Replies, SyncPassFailedPushTest,
    ::testing::Values(
        FailedPush{"ServerError", ScriptedReply::detail(500, QStringLiteral("boom")),
                   QStringLiteral("SyncService: sync failed — Server error (500): boom")},
        // Signed in: a 401 fails the pass; no guest registration receives the account's notes.
        FailedPush{"Unauthorized", ScriptedReply::detail(401, QStringLiteral("expired")),
                   QStringLiteral("SyncService: sync failed — Session expired. Please restart the app.")},
        FailedPush{"Undecodable", ScriptedReply::json(QJsonObject{{QStringLiteral("accepted_notes"), 1}}), QString()}),
    [](const auto &info) { return std::string(info.param.name); });

// A refusal on the pull comes after an accepted push, so that case goes on with no mark left,
// while the push case still has its mark.
struct RefusedToken
{
    const char *name;
    bool onPull; // the account's token is refused on the page of changes, else on the push
};

class SyncPassRefusedTokenTest : public SyncPassTest, public ::testing::WithParamInterface<RefusedToken>
{
};

// Has three stages: a pass whose token is answered with 401, a restart as a guest who edits the
// note, and a new sign-in to the same account. Marks may outlast the session, but must not be sent
// for the guest.
TEST_P(SyncPassRefusedTokenTest, EndsTheSessionAndNothingOfTheAccountEverReachesAGuest)
{
    // The sign-in at the end uses the same id, so the first and the last stage belong to one
    // account.
    prefs().setString(QStringLiteral("user_id"), QStringLiteral("ada-account"));
    const QUuid marked = addStoredNote(1, QStringLiteral("Compte rendu"));
    context().save();
    viewModel->loadNotes();
    setIds(SyncService::dirtyNotesKey, {marked});
    const ScriptedReply refused = ScriptedReply::detail(401, QStringLiteral("expired"));
    if (GetParam().onPull) {
        acceptPushes();
        backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), refused);
    } else {
        backend.on(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), refused);
    }
    backend.acceptRegistrations();
    runPass();
    EXPECT_EQ(backend.count(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/register")), 0);
    // The session ends as a whole: email, user id, token and cursor all go, and no guest is
    // registered by the pass itself.
    EXPECT_FALSE(prefs().contains(QStringLiteral("account_email")));
    EXPECT_FALSE(prefs().contains(QStringLiteral("user_id")));
    EXPECT_FALSE(secrets().items.contains(QStringLiteral("auth_token")));
    EXPECT_FALSE(storedCursor().has_value());
    // With the push refused the mark must stay, or the change would never reach the account.
    if (!GetParam().onPull) {
        EXPECT_EQ(stored(SyncService::dirtyNotesKey), QStringList{uuidText(marked)});
    }

    // The program starts again, goes on as a guest and the note is changed meanwhile.
    const size_t syncRequests = pushes().size() + pulls().size();
    // The old view model goes before the shared service is reset, and the pass is installed before
    // the new view model is made, so that the new one starts on a fresh service.
    viewModel.reset();
    SyncService::resetShared();
    SyncPass::install();
    viewModel = std::make_unique<NotesViewModel>(context());
    // The accepted registration makes the guest user-1; the header check below looks for this
    // guest's token.
    EXPECT_EQ(await(APIClient::shared().ensureUserID()), QStringLiteral("user-1"));
    const auto passesDone = [this] { return !sync().isSyncing(); };
    // Time is moved so that a pass waiting on a delay could start. An explicit pass and an edit
    // with another delay follow, and none of the three may send a sync request.
    clock().advance(std::chrono::seconds(5));
    ASSERT_TRUE(waitUntil(passesDone));
    runPass();
    viewModel->updateTitle(marked, QStringLiteral("Compte rendu, relu"));
    clock().advance(std::chrono::seconds(5));
    ASSERT_TRUE(waitUntil(passesDone));
    // Compared with the count taken before the restart, so the requests of the refused pass itself
    // do not disturb the check.
    EXPECT_EQ(pushes().size() + pulls().size(), syncRequests);
    for (const RecordedRequest &r : backend.requests())
        EXPECT_NE(r.header(QStringLiteral("Authorization")), QByteArray("Bearer token-1")) << r.path.toStdString();

    // Signed in again, the account's changes go to the account.
    APIClient::saveAccountAuth({QStringLiteral("account-token-2"), QStringLiteral("ada-account"),
                                QStringLiteral("ada@example.com"), std::nullopt});
    // Forgets the earlier requests, so that pushes()[0] below is the first push of the new
    // session.
    backend.clearRequests();
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"),
                   [](const RecordedRequest &) { return ScriptedReply::json(pushAccepted()); });
    backend.handle(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"),
                   [](const RecordedRequest &) { return ScriptedReply::json(emptyPage(5)); });
    runPass();
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].header(QStringLiteral("Authorization")), QByteArray("Bearer account-token-2"));
    const QJsonArray notes = pushes()[0].json().value(QStringLiteral("notes")).toArray();
    // Both cases arrive at one record. After a refused push the old mark was kept and the edit
    // changed the same note; after a refused pull the mark was gone and the guest's edit set it
    // again.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Compte rendu, relu"));
    EXPECT_EQ(storedCursor(), 5);
}

INSTANTIATE_TEST_SUITE_P(Requests, SyncPassRefusedTokenTest,
                         ::testing::Values(RefusedToken{"Push", false}, RefusedToken{"Pull", true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct SignOutDuring
{
    const char *name;
    bool pull;            // signed out while a page of changes is awaited, else while the first push is
    bool anotherAccount;  // another account signs in instead: still signed in, but not as the pass began
};

class SyncPassSignOutTest : public SyncPassTest, public ::testing::WithParamInterface<SignOutDuring>
{
};

// One request is held open while the user changes, then its successful answer is let in. The pass
// must not act on it as before: in the push cases the marks stay, in the pull cases the cursor is
// not stored.
TEST_P(SyncPassSignOutTest, StopsWithoutSendingTheRestClearingMarksOrStoringTheCursor)
{
    FakeSyncServer server(200);
    server.install(backend);
    backend.acceptRegistrations();
    prefs().setString(QStringLiteral("user_id"), QStringLiteral("ada-account"));
    markMany(); // three pushes, then three pages
    const bool duringPull = GetParam().pull;
    // The stall has to be set before the pass starts. waitForRequests() then makes sure the
    // request is under way before the user changes; otherwise the change could come before the
    // pass had sent anything.
    if (duringPull)
        server.stallNextPull();
    else
        server.stallNextPush();
    auto running = sync().performSync();
    ASSERT_TRUE(duringPull ? backend.waitForRequests(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), 1)
                           : backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), 1));
    // Signing out goes on as the guest user-1, which needs the registrations accepted above. The
    // other branch puts a second account in place directly.
    if (GetParam().anotherAccount)
        APIClient::saveAccountAuth({QStringLiteral("bob-token"), QStringLiteral("bob-account"),
                                    QStringLiteral("bob@example.com"), std::nullopt});
    else
        EXPECT_EQ(await(APIClient::shared().signOut()), QStringLiteral("user-1"));
    backend.releaseStalls();
    ASSERT_TRUE(waitUntil([&] { return !sync().isSyncing(); }));

    // Requests sent before the change rightly carry the first account's token, so the loop names
    // the two tokens that must not occur.
    for (const RecordedRequest &r : backend.requests()) {
        EXPECT_NE(r.header(QStringLiteral("Authorization")), QByteArray("Bearer token-1")) << r.path.toStdString();
        EXPECT_NE(r.header(QStringLiteral("Authorization")), QByteArray("Bearer bob-token")) << r.path.toStdString();
    }
    // Pushes come before pulls. A change during the first push stops the pass after 1 of 3 pushes;
    // a change during the first pull finds all 3 pushes done and stops after 1 page.
    EXPECT_EQ(pushes().size(), duringPull ? 3u : 1u);
    EXPECT_EQ(pulls().size(), duringPull ? 1u : 0u);
    // Marks go only once the account has everything they stand for.
    EXPECT_EQ(stored(SyncService::dirtyNotesKey).size(), duringPull ? 0 : 450);
    EXPECT_EQ(SyncService::readTombstones(QLatin1String(SyncService::deletedNotesKey)).size(), duringPull ? 0 : 2);
    // With neither a cursor nor its owner stored, the account's next pass starts from 0 and misses
    // nothing of the page that was dropped.
    EXPECT_FALSE(storedCursor().has_value());
    EXPECT_FALSE(prefs().contains(QLatin1String(SyncPass::cursorUserKey)));
    EXPECT_FALSE(sync().lastSyncedAt().has_value());

    // Signed in again, the account gets everything and pulls from the start.
    backend.clearRequests();
    APIClient::saveAccountAuth({QStringLiteral("account-token-2"), QStringLiteral("ada-account"),
                                QStringLiteral("ada@example.com"), std::nullopt});
    runPass();
    // After a change during the push the marks are all there, so 452 records go out in 3 pushes,
    // the first 200 for the second time. After a change during the pull nothing is left to push.
    EXPECT_EQ(pushes().size(), duringPull ? 0u : 3u);
    ASSERT_EQ(pulls().size(), 3u);
    EXPECT_EQ(pulls()[0].queryItem(QStringLiteral("since")), QStringLiteral("0"));
    for (const RecordedRequest &r : backend.requests())
        EXPECT_EQ(r.header(QStringLiteral("Authorization")), QByteArray("Bearer account-token-2"));
    // Records sent twice do not add to the count: 450 notes and 2 tombstones make 452 in every
    // case.
    EXPECT_EQ(server.noteCount(), 452);
    EXPECT_EQ(prefs().string(QLatin1String(SyncPass::cursorUserKey)), QStringLiteral("ada-account"));
}

INSTANTIATE_TEST_SUITE_P(Phases, SyncPassSignOutTest,
                         ::testing::Values(SignOutDuring{"Push", false, false}, SignOutDuring{"Pull", true, false},
                                           SignOutDuring{"AnotherAccountDuringPush", false, true},
                                           SignOutDuring{"AnotherAccountDuringPull", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SyncPassTest, PullAppliesPagesAndAnUndecodablePageKeepsEarlierPagesAndTheCursor)
{
    // The cursor is used only together with its owner. Were this id not the current user's, the
    // pull would ask from 0 instead of 4.
    prefs().setInteger(QStringLiteral("sync_cursor"), 4);
    prefs().setString(QStringLiteral("sync_cursor_user_id"), QStringLiteral("user-1"));
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    // The replies are served in this order. The third lacks folders, cursor and has_more, so it
    // cannot be decoded.
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"),
               QList<ScriptedReply>{ScriptedReply::json(page({notePayload(a, QStringLiteral("A"), 1000)}, 5, true)),
                                    ScriptedReply::json(page({notePayload(b, QStringLiteral("B"), 1000)}, 9, true)),
                                    ScriptedReply::json(QJsonObject{{QStringLiteral("notes"), QJsonArray()}})});
    runPass();
    const auto asked = pulls();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].queryItem(QStringLiteral("since")), QStringLiteral("4"));
    EXPECT_EQ(asked[1].queryItem(QStringLiteral("since")), QStringLiteral("5"));
    EXPECT_EQ(asked[2].queryItem(QStringLiteral("since")), QStringLiteral("9"));
    // Pages are applied one by one, so A and B are there although the pass failed. The cursor is
    // stored only when the pull comes to its end, so it is still 4 and not 9.
    EXPECT_EQ(viewModel->notes().size(), 2);
    EXPECT_EQ(storedCursor(), 4);
    EXPECT_FALSE(sync().lastSyncedAt().has_value());

    backend.clearRequests();
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), ScriptedReply::json(emptyPage(9)));
    // The next pass asks from 4 again and may get A and B once more; a record with the same update
    // time does not replace the local note, so reading it twice changes nothing.
    runPass();
    ASSERT_FALSE(pulls().empty());
    EXPECT_EQ(pulls()[0].queryItem(QStringLiteral("since")), QStringLiteral("4"));
}

// `requests` is the number of pages asked for and `stored` the cursor after the pass;
// `lastHasMore` applies to the last page alone.
struct PullEnd
{
    const char *name;
    QList<qint64> cursors; // of successive pages, each saying has_more
    bool lastHasMore;
    int requests;
    qint64 stored;
};

class SyncPassPullEndTest : public SyncPassTest, public ::testing::WithParamInterface<PullEnd>
{
};

// The stored cursor is 10 before the pass.
TEST_P(SyncPassPullEndTest, StopsWhereItShouldAndStoresTheCursor)
{
    prefs().setInteger(QStringLiteral("sync_cursor"), 10);
    prefs().setString(QStringLiteral("sync_cursor_user_id"), QStringLiteral("user-1"));
    QList<ScriptedReply> replies;
    const PullEnd &c = GetParam();
    // Every page but the last says that more follows. For {12, 15, 20} with lastHasMore false the
    // pages say true, true, false.
    for (qsizetype i = 0; i < c.cursors.size(); ++i)
        replies.append(ScriptedReply::json(page({}, c.cursors[i], i + 1 < c.cursors.size() || c.lastHasMore)));
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), replies);
    runPass();
    EXPECT_EQ(int(pulls().size()), c.requests);
    EXPECT_EQ(storedCursor(), c.stored);
    // Each of these endings counts as a completed pull, even when the last page still claimed to
    // have more.
    EXPECT_TRUE(sync().lastSyncedAt().has_value());
}

// With {12, 12} the pass asks from 10, gets 12, asks from 12, gets 12 again and stops, as another
// request would bring the same page. With {12, 11} the second cursor lies behind 12 and is not
// kept. On a last page a smaller cursor is taken as it is, so 3 replaces 10.
INSTANTIATE_TEST_SUITE_P(
    Pages, SyncPassPullEndTest,
    ::testing::Values(PullEnd{"MoreWithCursorZeroEndsAndStoresZero", {0}, true, 1, 0},
                      PullEnd{"LastPageWithASmallerCursorIsStored", {3}, false, 1, 3},
                      PullEnd{"FollowsAdvancingCursors", {12, 15, 20}, false, 3, 20},
                      PullEnd{"CursorThatDoesNotAdvanceStops", {12, 12}, true, 2, 12},
                      PullEnd{"CursorThatGoesBackStops", {12, 11}, true, 2, 12}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SyncPassTest, APassReadsAtMostItsPageCap)
{
    std::atomic<qint64> served{0};
    // Each page moves the cursor on by 1 and claims more, so neither a last page nor a standing
    // cursor ends the pull, only the cap. From 0, the cursor then equals the number of pages read,
    // and the next pass can go on from there.
    backend.handle(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), [&](const RecordedRequest &r) {
        ++served;
        return ScriptedReply::json(page({}, r.queryItem(QStringLiteral("since")).toLongLong() + 1, true));
    });
    runPass(std::chrono::minutes(4));
    EXPECT_EQ(served.load(), SyncPass::maxPages);
    EXPECT_EQ(storedCursor(), SyncPass::maxPages);
}

TEST_F(SyncPassTest, TheCursorBelongsToTheAccountThatPulledIt)
{
    // The 42 was reached by user-1. Used for user-2 it would hide that account's earlier changes,
    // so a cursor with another owner counts as none and the pull starts at 0.
    prefs().setInteger(QStringLiteral("sync_cursor"), 42);
    prefs().setString(QStringLiteral("sync_cursor_user_id"), QStringLiteral("user-1"));
    const QUuid marked = addStoredNote(1);
    context().save();
    viewModel->loadNotes();
    setIds(SyncService::dirtyNotesKey, {marked});
    prefs().setString(QStringLiteral("user_id"), QStringLiteral("user-2"));
    prefs().setString(QStringLiteral("account_email"), QStringLiteral("grace@example.com"));
    acceptPushes();
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), ScriptedReply::json(emptyPage(7)));
    runPass();
    ASSERT_EQ(pulls().size(), 1u);
    EXPECT_EQ(pulls()[0].queryItem(QStringLiteral("since")), QStringLiteral("0"));
    EXPECT_EQ(pushes().size(), 1u); // the marks went to the new account
    EXPECT_EQ(storedCursor(), 7);
    // The owner is written along with the cursor, otherwise the next pass of user-2 would start at
    // 0 again.
    EXPECT_EQ(prefs().string(QStringLiteral("sync_cursor_user_id")), QStringLiteral("user-2"));
}

TEST_F(SyncPassTest, MarksMadeWhileAPassRunsSurviveItAndSyncNowMeanwhileDoesNothing)
{
    const QUuid pushedThenEdited = addStoredNote(1);
    const QUuid pushedUntouched = addStoredNote(2);
    const QUuid newDuringPass = addStoredNote(3);
    const QUuid deletedDuringPass = addStoredNote(4);
    context().save();
    viewModel->loadNotes();
    // These three marks and the old tombstone go into the held push; newDuringPass is not marked
    // yet.
    setIds(SyncService::dirtyNotesKey, {pushedThenEdited, pushedUntouched, deletedDuringPass});
    const QString oldTombstone = uuidText(QUuid::createUuid());
    const QString reDeleted = uuidText(deletedDuringPass);
    prefs().setDictionary(QLatin1String(SyncService::deletedNotesKey), {{oldTombstone, 1}});

    ScriptedReply stalled = ScriptedReply::json(pushAccepted());
    stalled.stall = true;
    backend.on(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), stalled);
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes"), ScriptedReply::json(emptyPage(1)));
    auto pass = sync().performSync();
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), 1));
    EXPECT_TRUE(sync().isSyncing());

    // This call returns while the first push is still held, so it neither waits for the running
    // pass nor starts another.
    await(sync().performSync()); // "Sync Now" while running
    EXPECT_EQ(pushes().size(), 1u);

    // The last note only gives `edited` a value to start with; the loop puts the wanted note in
    // its place.
    LegacyNote edited = viewModel->notes().last();
    for (const LegacyNote &n : viewModel->notes())
        if (n.id == pushedThenEdited)
            edited = n;
    edited.title = QStringLiteral("Edited while syncing");
    // This note is already in the held push with its old title. Clearing every id that was pushed
    // would lose the edit, so a mark set again during the pass has to be told from the one that
    // was sent.
    viewModel->updateNote(edited);
    sync().markNoteDirty(newDuringPass);
    viewModel->deleteNote(deletedDuringPass);

    backend.releaseStalls();
    ASSERT_TRUE(waitUntil([&] { return !sync().isSyncing(); }));
    const QStringList dirty = stored(SyncService::dirtyNotesKey);
    EXPECT_TRUE(dirty.contains(uuidText(pushedThenEdited)));
    EXPECT_TRUE(dirty.contains(uuidText(newDuringPass)));
    EXPECT_FALSE(dirty.contains(uuidText(pushedUntouched)));
    // The note deleted meanwhile went out as a live note, so the server does not know of its
    // deletion and the tombstone has to wait for the next pass. The old tombstone was part of the
    // push and goes.
    const auto tombstones = SyncService::readTombstones(QLatin1String(SyncService::deletedNotesKey));
    EXPECT_FALSE(tombstones.contains(oldTombstone));
    EXPECT_TRUE(tombstones.contains(reDeleted));
}

} // namespace
