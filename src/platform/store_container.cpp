#include "platform/store_container.h"

#include "platform/paths.h"

#include <QDebug>
#include <QFile>
#include <QSet>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

namespace ombrin {

namespace {

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

const char *columnType(StoreType type)
{
    switch (type) {
    case StoreType::Double:
        return "REAL";
    case StoreType::Date:
    case StoreType::Bool:
        return "INTEGER";
    case StoreType::Uuid:
    case StoreType::Text:
    case StoreType::Coded:
        return "TEXT";
    }
    return "TEXT";
}

StoreError::Kind kindOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return StoreError::Kind::NotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreError::Kind::Busy;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
        return StoreError::Kind::CannotOpen;
    default:
        return StoreError::Kind::Other;
    }
}

[[noreturn]] void fail(sqlite3 *db, int code)
{
    const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    throw StoreError(kindOf(code), code, message);
}

void exec(sqlite3 *db, const QString &sql)
{
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(db, rc);
}

int pragmaInt(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(db, rc);
    rc = sqlite3_step(stmt);
    const int value = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(db, rc);
    return value;
}

// The text of the first column of every row of sql, with one optional bound text.
QSet<QString> namesFrom(sqlite3 *db, const char *sql, const QString &bound = QString())
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(db, rc);
    const QByteArray value = bound.toUtf8();
    if (!bound.isNull())
        sqlite3_bind_text(stmt, 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    QSet<QString> names;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        names.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        fail(db, rc);
    return names;
}

QSet<QString> columnsOf(sqlite3 *db, const QString &table)
{
    return namesFrom(db, "SELECT name FROM pragma_table_info(?)", table);
}

QSet<QString> indexesOf(sqlite3 *db)
{
    return namesFrom(db, "SELECT name FROM sqlite_master WHERE type = 'index'");
}

// Whether the file already has every table, column and index of the schema at its version: then an
// open only reads, and takes no write lock and writes no page.
bool schemaIsCurrent(sqlite3 *db, const StoreSchema &schema)
{
    if (pragmaInt(db, "PRAGMA user_version") != schema.userVersion())
        return false;
    const QSet<QString> indexes = indexesOf(db);
    for (const StoreEntity *entity : schema.entities) {
        const QSet<QString> existing = columnsOf(db, entity->name);
        for (const StoreProperty &p : entity->properties) {
            if (!existing.contains(p.name))
                return false;
            if ((p.indexed || !p.relationshipTo.isEmpty()) && !indexes.contains(entity->name + QLatin1Char('_') + p.name))
                return false;
        }
        for (const StoreIndex &index : entity->coveringIndexes)
            if (!indexes.contains(entity->name + QLatin1Char('_') + index.name))
                return false;
    }
    return true;
}

// The store holds the person's notes: its files are the owner's alone. SQLite gives the journal
// files the mode of the main file, so a missing main file is made here, empty and 0600 (an empty
// file is a new database to SQLite).
void makeFilesPrivate(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    for (const char *suffix : {"", "-wal", "-shm"})
        Paths::makePrivateFile(path + QLatin1String(suffix));
}

StoreError newerSchema(int stored)
{
    return StoreError(StoreError::Kind::NewerSchema, SQLITE_OK,
                      QStringLiteral("the store was written by a newer version (schema %1)").arg(stored));
}

// Creates what is missing; renames columns the schema knows by an earlier name. Never drops data.
void applySchema(sqlite3 *db, const StoreSchema &schema)
{
    if (schemaIsCurrent(db, schema))
        return;
    exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        const int stored = pragmaInt(db, "PRAGMA user_version");
        if (stored > schema.userVersion())
            throw newerSchema(stored);
        for (const StoreEntity *entity : schema.entities) {
            QSet<QString> existing = columnsOf(db, entity->name);
            if (existing.isEmpty()) {
                QString sql = QStringLiteral("CREATE TABLE %1 (").arg(quoted(entity->name));
                for (int i = 0; i < entity->properties.size(); ++i) {
                    const StoreProperty &p = entity->properties[i];
                    sql += (i ? QStringLiteral(", ") : QString()) + quoted(p.name) + QLatin1Char(' ') + QLatin1String(columnType(p.type));
                    if (p.unique)
                        sql += QStringLiteral(" NOT NULL UNIQUE");
                }
                exec(db, sql + QLatin1Char(')'));
            } else {
                for (const StoreProperty &p : entity->properties) {
                    if (existing.contains(p.name))
                        continue;
                    if (!p.previousName.isEmpty() && existing.contains(p.previousName)) {
                        exec(db, QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                                     .arg(quoted(entity->name), quoted(p.previousName), quoted(p.name)));
                    } else {
                        exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                     .arg(quoted(entity->name), quoted(p.name), QLatin1String(columnType(p.type))));
                        if (!p.fillExpression.isEmpty())
                            exec(db, QStringLiteral("UPDATE %1 SET %2 = %3")
                                         .arg(quoted(entity->name), quoted(p.name), p.fillExpression));
                    }
                }
            }
            for (const StoreProperty &p : entity->properties) {
                if (p.indexed || !p.relationshipTo.isEmpty())
                    exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                 .arg(quoted(entity->name + QLatin1Char('_') + p.name), quoted(entity->name), quoted(p.name)));
            }
            for (const StoreIndex &index : entity->coveringIndexes) {
                QStringList columns;
                for (const QString &column : index.columns)
                    columns.append(quoted(column));
                exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                             .arg(quoted(entity->name + QLatin1Char('_') + index.name), quoted(entity->name),
                                  columns.join(QStringLiteral(", "))));
            }
        }
        exec(db, QStringLiteral("PRAGMA user_version = %1").arg(schema.userVersion()));
        exec(db, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace

QString StoreContainer::defaultStorePath()
{
    return Paths::applicationSupportDir() + QStringLiteral("/default.store");
}

StoreContainer::StoreContainer(sqlite3 *db, const QString &path, const StoreSchema &schema)
    : m_db(db), m_path(path), m_schema(schema), m_context(new StoreContext(db, m_schema))
{
}

StoreContainer::~StoreContainer()
{
    m_context.reset();
    sqlite3_close_v2(m_db);
}

std::unique_ptr<StoreContainer> StoreContainer::open(const QString &path, const StoreSchema &schema)
{
    return openAt(path, schema);
}

std::unique_ptr<StoreContainer> StoreContainer::openInMemory(const StoreSchema &schema)
{
    return openAt(QString(), schema);
}

std::unique_ptr<StoreContainer> StoreContainer::openAt(const QString &path, const StoreSchema &schema)
{
    if (!path.isEmpty())
        makeFilesPrivate(path);
    sqlite3 *db = nullptr;
    const QByteArray name = path.isEmpty() ? QByteArray(":memory:") : path.toUtf8();
    const int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        StoreError error(kindOf(rc), rc, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close_v2(db);
        throw error;
    }
    try {
        sqlite3_extended_result_codes(db, 0);
        sqlite3_busy_timeout(db, 2000);
        // Large pages keep a note's transcript on its row's own page instead of a chain of overflow
        // pages that every later column read walks again. Only a new, empty file takes it.
        exec(db, QStringLiteral("PRAGMA page_size = 65536"));
        // The first read checks the file header: a file that is not a store fails here. A newer
        // version's store is refused before anything (the journal mode included) is written to it.
        if (const int stored = pragmaInt(db, "PRAGMA user_version"); stored > schema.userVersion())
            throw newerSchema(stored);
        exec(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        exec(db, QStringLiteral("PRAGMA synchronous = NORMAL"));
        exec(db, QStringLiteral("PRAGMA foreign_keys = OFF"));
        applySchema(db, schema);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return std::unique_ptr<StoreContainer>(new StoreContainer(db, path, schema));
}

void StoreContainer::setBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_db, milliseconds);
}

} // namespace ombrin
