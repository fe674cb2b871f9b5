#pragma once

#include "platform/store_object.h"
#include "platform/store_schema.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace ombrin {

// The shared state behind a StoreContext; objects reach it weakly to report their changes.
struct StoreContextState
{
    sqlite3 *db = nullptr;
    const StoreSchema *schema = nullptr;
    // One live object per stored id and entity, so two fetches give the same handle.
    QHash<const StoreEntity *, QHash<QUuid, std::weak_ptr<StoreObject>>> live;
    QHash<const StoreEntity *, qsizetype> livePrunedAt;
    QList<std::shared_ptr<StoreObject>> inserted;
    QList<std::shared_ptr<StoreObject>> deleted;
    QList<std::shared_ptr<StoreObject>> changed;
    QHash<QString, sqlite3_stmt *> statements;
    QString lastError;

    ~StoreContextState();
    sqlite3_stmt *statement(const QString &sql);
};

} // namespace ombrin
