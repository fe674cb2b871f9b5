/*
 * Provides what the sync tests share: a collector for console output, and a fixture that gives
 * each test a signed-in account, an in-memory store and a fake backend. Preferences, secrets and
 * the sync service are process-wide, so SetUp fills or resets them before a test uses them. A test
 * usually adds notes, scripts the push reply, calls runPass, and then reads the recorded requests
 * or the stored id lists.
 */
#pragma once

#include "account/sync_pass.h"
#include "backend/api_client.h"
#include "platform/preferences.h"
#include "platform/store_container.h"
#include "platform/store_context.h"
#include "platform/uuid_text.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/paint_warnings.h"
#include "support/temp_home.h"

#include <QStringList>

#include <memory>

namespace ombrin::test {

// Console lines written while it lives.
class LogCapture
{
public:
    // The list is static and outlives each capture, so it is emptied here. A second capture
    // started inside a first one also wipes the first one's lines.
    LogCapture() { m_previous = qInstallMessageHandler(&LogCapture::handler); lines().clear(); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    static QStringList &lines()
    {
        static QStringList list;
        return list;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // The handler that was installed before is not called while this one is active, so the
        // paint warning check has to be made here.
        failOnPaintWarning(type, message);
        lines().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

// A signed-in account with sync on, an in-memory store with its notes view model, and the client
// pointed at a fake backend.
class SyncFixture : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        backend.useAsBackend();
        SyncService::resetShared();
        SyncPass::install();
        store = NotesSchema::openInMemory();
        viewModel = std::make_unique<NotesViewModel>(store->mainContext());
        prefs().setBool(QStringLiteral("sync_enabled"), true);
        prefs().setString(QStringLiteral("account_email"), QStringLiteral("ada@example.com"));
        prefs().setString(QStringLiteral("user_id"), QStringLiteral("user-1"));
        secrets().items.insert(QStringLiteral("auth_token"), QStringLiteral("account-token"));
    }
    void TearDown() override
    {
        // The view model was built on the store's main context, so it goes before the store.
        viewModel.reset();
        store.reset();
        SyncService::resetShared();
        VirtualTimeTest::TearDown();
    }

    Preferences &prefs() { return Preferences::standard(); }
    SyncService &sync() { return SyncService::shared(); }
    StoreContext &context() { return store->mainContext(); }

    // A stored note (not marked), created at the given second.
    QUuid addStoredNote(qint64 createdSecond, const QString &title = QStringLiteral("Note"))
    {
        const QUuid id = QUuid::createUuid();
        // The argument is an offset from a fixed moment: 5 gives 1700000005 in UTC. Created and
        // updated times are the same.
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1700000000 + createdSecond, Qt::UTC);
        context().insert(Note::create(id, title, QStringLiteral("words"), std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, 1.5, at, at));
        return id;
    }
    // A key that was never written reads as an empty list, so this cannot tell the two apart.
    QStringList stored(const char *key) { return prefs().stringList(QLatin1String(key)).value_or(QStringList()); }
    void setIds(const char *key, const QList<QUuid> &ids)
    {
        // Going through a set drops duplicates and the order of the ids.
        QSet<QString> texts;
        for (const QUuid &id : ids)
            texts.insert(uuidText(id));
        SyncService::writeIdSet(QLatin1String(key), texts);
    }
    static QJsonObject emptyPage(qint64 cursor)
    {
        return {{QStringLiteral("notes"), QJsonArray()}, {QStringLiteral("folders"), QJsonArray()},
                {QStringLiteral("cursor"), cursor}, {QStringLiteral("has_more"), false}};
    }
    static QJsonObject pushAccepted()
    {
        return {{QStringLiteral("accepted_notes"), 0}, {QStringLiteral("accepted_folders"), 0},
                {QStringLiteral("server_time_ms"), 1}};
    }
    void acceptPushes() { backend.on(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push"), ScriptedReply::json(pushAccepted())); }
    std::vector<RecordedRequest> pushes() const { return backend.requests(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/push")); }
    std::vector<RecordedRequest> pulls() const { return backend.requests(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/changes")); }
    // A pass of hundreds of pages takes a while under the sanitizers on a busy machine.
    void runPass(std::chrono::milliseconds timeout = std::chrono::seconds(20),
                 std::source_location awaited = std::source_location::current())
    {
        await(sync().performSync(), timeout, awaited);
    }

    FakeBackend backend;
    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> viewModel;
};

} // namespace ombrin::test
