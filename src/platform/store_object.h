#pragma once

#include "platform/store_schema.h"

#include <QUuid>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace ombrin {

class StoreContext;
struct StoreContextState;

// One model object: a slot per persisted property of its entity. Models derive from it and offer
// typed accessors. Two handles to the same stored object are the same StoreObject (the context keeps
// one object per id while anyone holds it), so pointer equality is identity.
class StoreObject : public std::enable_shared_from_this<StoreObject>
{
public:
    explicit StoreObject(const StoreEntity &entity);
    virtual ~StoreObject();
    StoreObject(const StoreObject &) = delete;
    StoreObject &operator=(const StoreObject &) = delete;

    const StoreEntity &entity() const { return *m_entity; }
    const QVariant &value(int index) const { return m_values[index]; }
    // Assigns a slot; a stored object becomes changed and is written at the context's next save.
    void setValue(int index, const QVariant &value);
    QUuid objectID() const { return m_values[m_entity->idIndex].toUuid(); }

    // Inserted or fetched, and not deleted.
    bool isRegistered() const { return m_state == State::Inserted || m_state == State::Persistent; }
    bool isDeleted() const { return m_state == State::Deleted; }
    bool hasChanges() const { return !m_savedValues.isEmpty(); }

private:
    friend class StoreContext;
    enum class State { Detached, Inserted, Persistent, Deleted };

    const StoreEntity *m_entity;
    QVariantList m_values;
    QVariantList m_savedValues; // values as last saved, kept only while changed (for rollback)
    State m_state = State::Detached;
    std::weak_ptr<StoreContextState> m_context;
};

} // namespace ombrin
