/*
 * Sends locally marked notes, folders and deletions to the server, then pulls the server's changes
 * page by page into the view model. run() copies the marks from the preferences, pushes them in
 * chunks, removes the marks it pushed, and only then starts pulling from the stored cursor. The
 * identity taken before the first request is compared again after each awaited request, and a
 * difference ends the pass. Marks and cursor live in the preferences, so a pass that stops early
 * leaves them for the next one.
 */
#include "account/sync_pass.h"

#include "backend/api_client.h"
#include "backend/client_error.h"
#include "backend/failure_text.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/store_context.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"

#include <QDebug>
#include <QPointer>

#include <stdexcept>

namespace ombrin {

namespace {

Preferences &d()
{
    return Preferences::standard();
}

// While an account is signed in its requests go once: a 401 then fails the pass instead of
// registering a guest that would receive the account's notes.
QCoro::Task<QByteArray> send(APIClient &client, QString path, std::optional<QByteArray> body)
{
    const bool account = SyncService::signedIn();
    QByteArray reply;
    // The body's presence picks POST or GET: a present but empty body would still be posted.
    if (body && account)
        reply = co_await client.postDataOnce(path, *body);
    else if (body)
        reply = co_await client.postData(path, *body);
    else if (account)
        reply = co_await client.getDataOnce(path);
    else
        reply = co_await client.getData(path);
    co_return reply;
}

QString currentUser()
{
    return d().string(QStringLiteral("user_id")).value_or(QString());
}

// The cursor counts only for the user it was stored under. With 420 stored for one user, a pass
// for another user gets 0 and pulls from the start, and so does a pass without a user id.
qint64 storedCursor(const QString &user)
{
    const auto owner = d().string(QLatin1String(SyncPass::cursorUserKey));
    if (!owner || user.isEmpty() || *owner != user)
        return 0;
    return d().integerValue(QLatin1String(SyncPass::cursorKey)).value_or(0);
}

// Position and owner are written as a pair, because storedCursor() accepts the number only when
// the owner beside it matches.
void storeCursor(qint64 cursor, const QString &user)
{
    d().setInteger(QLatin1String(SyncPass::cursorKey), cursor);
    d().setString(QLatin1String(SyncPass::cursorUserKey), user);
}

// Who the pass works for: the signed-in state and the user id, as when it began.
struct Identity
{
    // The initialisers read the live state, so each new Identity is a snapshot that can be
    // compared with an earlier one.
    bool account = SyncService::signedIn();
    QString user = currentUser();
    bool operator==(const Identity &) const = default;
};

// Removes what the pass pushed from a dirty list, keeping ids marked again while it ran.
void clearIds(const SyncService &service, const char *key, const QSet<QString> &pushed)
{
    const QSet<QString> keep = service.marksDuringPass(key);
    const QString name = QLatin1String(key);
    // The list is read again here, since ids may have been added during the pass. If a and b were
    // pushed, b was marked again and c is new, then {a, b, c} becomes {b, c}.
    QSet<QString> ids = SyncService::readIdSet(name);
    for (const QString &id : pushed)
        if (!keep.contains(id))
            ids.remove(id);
    SyncService::writeIdSet(name, ids);
}

// Rebuilds the list from what is stored now: an entry stays if this pass did not push it or if it
// was marked again meanwhile.
void clearTombstones(const SyncService &service, const char *key, const QHash<QString, qint64> &pushed)
{
    const QSet<QString> keep = service.marksDuringPass(key);
    const QString name = QLatin1String(key);
    const QHash<QString, qint64> stored = SyncService::readTombstones(name);
    QVariantMap map;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (!pushed.contains(it.key()) || keep.contains(it.key()))
            map.insert(it.key(), it.value());
    d().setDictionary(name, map);
}

} // namespace

void SyncPass::install()
{
    SyncService::shared().installSyncPass(&SyncPass::run);
}

// A deletion travels as a note record with only the id, the stored time and the deleted flag set;
// the other fields keep their defaults.
QList<SyncNotePayload> SyncPass::noteTombstones(const QHash<QString, qint64> &tombstones)
{
    QList<SyncNotePayload> records;
    records.reserve(tombstones.size());
    for (auto it = tombstones.cbegin(); it != tombstones.cend(); ++it) {
        SyncNotePayload p;
        p.id = it.key();
        p.updated_at_ms = it.value();
        p.deleted = true;
        records.append(p);
    }
    return records;
}

QList<SyncFolderPayload> SyncPass::folderTombstones(const QHash<QString, qint64> &tombstones)
{
    QList<SyncFolderPayload> records;
    records.reserve(tombstones.size());
    // The braces fill the record by position, so the values must follow the order
    // SyncFolderPayload expects.
    for (auto it = tombstones.cbegin(); it != tombstones.cend(); ++it)
        records.append({it.key(), QString(), QStringLiteral("folder.fill"), QStringLiteral("indigo"), 0, it.value(), true});
    return records;
}

// Lists and path are taken by value, so the coroutine owns them while it waits. run() needs only
// the completion: an exception here leaves all marks in place.
QCoro::Task<SyncPushResponse> SyncPass::push(QString path, QList<SyncNotePayload> notes,
                                             QList<SyncFolderPayload> folders, APIClient &client)
{
    SyncPushBody body{std::move(notes), std::move(folders)};
    const QByteArray reply = co_await send(client, std::move(path), body.toJson());
    co_return SyncPushResponse::fromJson(reply);
}

QCoro::Task<> SyncPass::run(SyncService &service)
{
    // Either object can be destroyed while the pass waits; the QPointers then turn null, and
    // carryOn() reports it.
    QPointer<SyncService> self(&service);
    QPointer<NotesViewModel> viewModel(service.notesVM());
    if (!viewModel)
        co_return;
    APIClient &client = APIClient::shared();

    // Sending and clearing both work from these four copies, so an id first marked later is
    // neither sent nor removed by this pass.
    const QSet<QString> dirtyNotes = SyncService::readIdSet(QLatin1String(SyncService::dirtyNotesKey));
    const QSet<QString> dirtyFolders = SyncService::readIdSet(QLatin1String(SyncService::dirtyFoldersKey));
    const QHash<QString, qint64> deletedNotes = SyncService::readTombstones(QLatin1String(SyncService::deletedNotesKey));
    const QHash<QString, qint64> deletedFolders =
        SyncService::readTombstones(QLatin1String(SyncService::deletedFoldersKey));
    const QList<SyncNotePayload> notes = viewModel->notePayloads(dirtyNotes) + noteTombstones(deletedNotes);
    const QList<SyncFolderPayload> folders = viewModel->folderPayloads(dirtyFolders) + folderTombstones(deletedFolders);

    // A pass works for one identity from start to end. Signing out or in while it waits would send
    // the rest under another token, clear marks the account never received and store a cursor of
    // another user's changes as the account's: it stops instead, leaving marks and cursor as they are.
    const Identity identity;
    // Has to be asked after each co_await, before service or viewModel is used again.
    const auto carryOn = [&] {
        if (!self || !viewModel)
            return false;
        if (Identity() == identity)
            return true;
        qWarning().noquote() << "SyncService: sync stopped — the account changed during the pass";
        return false;
    };

    try {
        // Notes and folders advance separately, and mid() past the end gives an empty list. 450
        // notes and 30 folders go as 200+30, 200+0 and 50+0; with nothing marked there is no push.
        qsizetype notePos = 0;
        qsizetype folderPos = 0;
        while (notePos < notes.size() || folderPos < folders.size()) {
            QList<SyncNotePayload> noteChunk = notes.mid(notePos, chunkSize);
            QList<SyncFolderPayload> folderChunk = folders.mid(folderPos, chunkSize);
            // The positions move on before the push, because std::move gives the chunks away.
            notePos += noteChunk.size();
            folderPos += folderChunk.size();
            co_await push(QLatin1String(pushPath), std::move(noteChunk), std::move(folderChunk), client);
            if (!carryOn())
                co_return;
        }
        // Marks go only after the last chunk. If the second of three chunks fails, all marks stay
        // and the first chunk is sent again next time.
        clearIds(service, SyncService::dirtyNotesKey, dirtyNotes);
        clearIds(service, SyncService::dirtyFoldersKey, dirtyFolders);
        clearTombstones(service, SyncService::deletedNotesKey, deletedNotes);
        clearTombstones(service, SyncService::deletedFoldersKey, deletedFolders);

        qint64 cursor = storedCursor(identity.user);
        for (int page = 1;; ++page) {
            const QByteArray bytes = co_await send(client, QLatin1String(changesPath) + QString::number(cursor), {});
            if (!carryOn())
                co_return;
            const SyncChangesResponse changes = SyncChangesResponse::fromJson(bytes);
            // The cursor moves past a page only once the page is saved.
            if (!viewModel->applyRemoteChanges(changes.notes, changes.folders))
                throw std::runtime_error("the pulled changes could not be saved: "
                                         + viewModel->context().lastError().toStdString());
            if (!changes.has_more || changes.cursor <= 0) {
                cursor = changes.cursor;
                break;
            }
            // A page that promises more without moving the cursor would be requested forever:
            // asking since 700 and getting 700 back ends the pull.
            if (changes.cursor <= cursor) {
                qWarning().noquote() << "SyncService: the changes cursor did not advance past" << cursor
                                     << "— pull stopped";
                break;
            }
            cursor = changes.cursor;
            // The cursor already stands past this page, so the next pass begins with the page
            // after it.
            if (page >= maxPages) {
                qWarning().noquote() << "SyncService: pull stopped after" << maxPages << "pages; the next pass goes on";
                break;
            }
        }
        // An exception skips this line, so pages applied before a failure are pulled and applied
        // again next time.
        storeCursor(cursor, identity.user);
        service.setLastSyncedAt(Clock::shared().now());
    } catch (...) {
        // The error ends here: the awaiting caller sees a normal finish, and the last synced time
        // stays as it was.
        qWarning().noquote() << QStringLiteral("SyncService: sync failed — ") + failureText(std::current_exception(), QStringLiteral("unknown error"));
    }
}

} // namespace ombrin
