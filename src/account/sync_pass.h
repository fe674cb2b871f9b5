#pragma once

#include "backend/sync_wire.h"

#include <QHash>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

namespace ombrin {

class APIClient;
class SyncService;

// One sync pass: pushes every marked note and folder in chunks, clears the marks it pushed, then
// pulls the server's changes page by page and applies each page. Installed into SyncService, which
// runs it past its guards with isSyncing set.
class SyncPass
{
public:
    static constexpr qsizetype chunkSize = 200;
    // A pass stops pulling after this many pages and goes on from there next time.
    static constexpr int maxPages = 500;
    static constexpr const char *pushPath = "/api/v1/sync/push";
    static constexpr const char *changesPath = "/api/v1/sync/changes?since=";
    // The pull position, and the account it belongs to: another account starts from 0.
    static constexpr const char *cursorKey = "sync_cursor";
    static constexpr const char *cursorUserKey = "sync_cursor_user_id";

    // Makes this the pass of the shared service.
    static void install();
    static QCoro::Task<> run(SyncService &service);

    static QCoro::Task<SyncPushResponse> push(QString path, QList<SyncNotePayload> notes,
                                              QList<SyncFolderPayload> folders, APIClient &client);
    static QList<SyncNotePayload> noteTombstones(const QHash<QString, qint64> &tombstones);
    static QList<SyncFolderPayload> folderTombstones(const QHash<QString, qint64> &tombstones);
};

} // namespace ombrin
