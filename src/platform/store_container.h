#pragma once

#include "platform/store_context.h"
#include "platform/store_error.h"
#include "platform/store_schema.h"

#include <QString>

#include <memory>

struct sqlite3;

namespace ombrin {

// An opened SQLite store (WAL mode, schema version in user_version) and its main context.
// Opening creates missing tables and columns and renames columns that the schema names by an
// earlier name; it never deletes data. Recovery of a damaged store is the caller's business:
// open() throws StoreError saying whether the file is damaged, busy or newer than this program.
class StoreContainer
{
public:
    // default.store in the app-group container's Library/Application Support folder.
    static QString defaultStorePath();

    static std::unique_ptr<StoreContainer> open(const QString &path, const StoreSchema &schema);
    static std::unique_ptr<StoreContainer> openInMemory(const StoreSchema &schema);

    ~StoreContainer();
    StoreContainer(const StoreContainer &) = delete;
    StoreContainer &operator=(const StoreContainer &) = delete;

    StoreContext &mainContext() { return *m_context; }
    const StoreSchema &schema() const { return m_schema; }
    QString path() const { return m_path; }
    bool isInMemory() const { return m_path.isEmpty(); }
    // How long a write waits for another connection's lock before failing.
    void setBusyTimeout(int milliseconds);

private:
    StoreContainer(sqlite3 *db, const QString &path, const StoreSchema &schema);
    static std::unique_ptr<StoreContainer> openAt(const QString &path, const StoreSchema &schema);

    sqlite3 *m_db;
    QString m_path;
    StoreSchema m_schema;
    std::unique_ptr<StoreContext> m_context;
};

} // namespace ombrin
