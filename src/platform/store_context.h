#pragma once

#include "platform/store_object.h"
#include "platform/store_schema.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

struct sqlite3;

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
