/*
 * Describes the stored folder to the object store and creates filled instances. makeEntity builds
 * the description, entity keeps the single copy, and the constructor hands that copy to
 * StoreObject.
 */
#include "store/folder.h"

namespace ombrin {

namespace {

StoreEntity makeEntity()
{
    auto typed = [](const char *name, StoreType type) {
        StoreProperty p;
        p.name = QLatin1String(name);
        p.type = type;
        return p;
    };
    StoreEntity e;
    e.name = QStringLiteral("Folder");
    StoreProperty id = typed("id", StoreType::Uuid);
    id.unique = true;
    // Listed in the order of Folder's Property enum, from id at 0 to createdAt at 4; keep the two
    // in step.
    e.properties = {id, typed("name", StoreType::Text), typed("icon", StoreType::Text), typed("color", StoreType::Text),
                    typed("createdAt", StoreType::Date)};
    // Marks createdAt only while it stays last in the list.
    e.properties.last().indexed = true;
    e.make = [] { return std::make_shared<Folder>(); };
    return e;
}

} // namespace

const StoreEntity &Folder::entity()
{
    // Built on the first call and then reused, so the reference stays valid until the program's
    // exit.
    static const StoreEntity e = makeEntity();
    return e;
}

Folder::Folder()
    : StoreObject(entity())
{
}

std::shared_ptr<Folder> Folder::create(const QUuid &id, const QString &name, const QString &icon, const QString &color,
                                       const QDateTime &createdAt)
{
    auto folder = std::make_shared<Folder>();
    folder->setValue(Id, id);
    folder->setName(name);
    folder->setIcon(icon);
    folder->setColor(color);
    folder->setCreatedAt(createdAt);
    return folder;
}

} // namespace ombrin
