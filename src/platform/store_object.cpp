/*
 * Builds objects from their entity's defaults and tracks assignments for the context, next to two
 * schema lookups.
 */
#include "platform/store_object.h"

#include "platform/store_context_state.h"

namespace ombrin {

// Packs three parts in base 100: "1.2.3" gives 10203 and "2.1" gives 20100. Parts must stay below
// 100 to keep versions in order.
int StoreSchema::userVersion() const
{
    const QStringList parts = version.split(QLatin1Char('.'));
    int result = 0;
    for (int i = 0; i < 3; ++i)
        result = result * 100 + (i < parts.size() ? parts[i].toInt() : 0);
    return result;
}

const StoreEntity *StoreSchema::entity(const QString &name) const
{
    for (const StoreEntity *e : entities)
        if (e->name == name)
            return e;
    return nullptr;
}

StoreObject::StoreObject(const StoreEntity &entity)
    : m_entity(&entity)
{
    m_values.reserve(entity.properties.size());
    for (const StoreProperty &p : entity.properties)
        m_values.append(p.defaultValue);
}

StoreObject::~StoreObject() = default;

void StoreObject::setValue(int index, const QVariant &value)
{
    // Only the first assignment since the last save takes the snapshot and registers the object.
    if (m_state == State::Persistent && m_savedValues.isEmpty()) {
        m_savedValues = m_values;
        if (auto context = m_context.lock())
            context->changed.append(shared_from_this());
    }
    m_values[index] = value;
}

} // namespace ombrin
