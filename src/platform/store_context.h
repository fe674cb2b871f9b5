#pragma once

#include "platform/store_object.h"
#include "platform/store_schema.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QDateTime>
#include <QUuid>
#include <QVariant>

#include <functional>

#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace ombrin {

struct StoreContextState;

// Which objects a fetch returns: every condition must hold (a null value asks for an absent one),
// ordered by one property when sortBy is set (equal keys keep no particular order).
struct StoreFetchDescriptor
{
    struct Condition
    {
        QString property;
        QVariant value;
    };
    QList<Condition> where;
    QString sortBy;
    bool ascending = true;
    int limit = -1;

    static StoreFetchDescriptor all() { return {}; }
    static StoreFetchDescriptor matching(const QString &property, const QVariant &value)
    {
        StoreFetchDescriptor d;
        d.where.append({property, value});
        return d;
    }
    static StoreFetchDescriptor sorted(const QString &property, bool ascending)
    {
        StoreFetchDescriptor d;
        d.sortBy = property;
        d.ascending = ascending;
        return d;
    }
};

// One column of a plain read: a property, a text property cut to its first prefixLength characters.
struct StoreColumn
{
    QString property;
    int prefixLength = -1;
};

// The current row of a plain read; columns are numbered as they were asked for.
class StoreRowReader
{
public:
    bool isNull(int column) const;
    QString text(int column) const;
    // The column's UTF-8 bytes, valid until the next row: for matching known values without a QString.
    QByteArrayView bytes(int column) const;
    std::optional<QUuid> uuid(int column) const;
    // Nothing when the column is absent or not a date.
    std::optional<QDateTime> date(int column) const;
    double number(int column) const;

private:
    friend class StoreContext;
    explicit StoreRowReader(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    sqlite3_stmt *m_stmt;
};

// The store's one context, used from the main thread only. Changes (inserts, deletes, assignments)
// are kept until save() writes them all in one transaction, or rollback() drops them. Fetches see
// saved rows together with this context's unsaved changes.
class StoreContext
{
public:
    ~StoreContext();
    StoreContext(const StoreContext &) = delete;
    StoreContext &operator=(const StoreContext &) = delete;

    // Nothing when the store could not be read; rows that do not decode are skipped (one log line each).
    std::optional<QList<std::shared_ptr<StoreObject>>> fetch(const StoreEntity &entity,
                                                            const StoreFetchDescriptor &descriptor = {});
    template<typename T>
    std::optional<QList<std::shared_ptr<T>>> fetch(const StoreFetchDescriptor &descriptor = {})
    {
        auto objects = fetch(T::entity(), descriptor);
        if (!objects)
            return std::nullopt;
        QList<std::shared_ptr<T>> typed;
        typed.reserve(objects->size());
        for (const auto &object : *objects)
            typed.append(std::static_pointer_cast<T>(object));
        return typed;
    }
    // The first object whose id is the given one.
    template<typename T>
    std::shared_ptr<T> fetchByID(const QUuid &id, bool *failed = nullptr)
    {
        const auto &entity = T::entity();
        auto found = fetch(entity, StoreFetchDescriptor::matching(entity.properties[entity.idIndex].name, id));
        if (failed)
            *failed = !found;
        return found && !found->isEmpty() ? std::static_pointer_cast<T>(found->first()) : nullptr;
    }

    // A few columns of every saved row that meets the descriptor's conditions (its order and limit
    // are not used), handed to visit row by row without making objects: for long lists that need
    // short columns only. Unsaved changes are not seen. False when the store could not be read.
    bool readColumns(const StoreEntity &entity, const QList<StoreColumn> &columns, const StoreFetchDescriptor &descriptor,
                     const std::function<void(const StoreRowReader &)> &visit);

    void insert(const std::shared_ptr<StoreObject> &object);
    void deleteObject(const std::shared_ptr<StoreObject> &object);
    bool hasChanges() const;

    // Writes every pending change in one transaction. On failure nothing is written, the changes stay
    // pending and lastError() says why. A saved object whose id the store already holds replaces it.
    bool save();
    // Drops every pending change: inserts are forgotten, deletes undone, assignments reverted.
    void rollback();
    QString lastError() const;

private:
    friend class StoreContainer;
    StoreContext(sqlite3 *db, const StoreSchema &schema);

    std::shared_ptr<StoreContextState> d;
};

} // namespace ombrin
