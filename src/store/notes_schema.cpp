/*
 * Pairs the note and folder entities with a version and opens store containers at the default
 * path, at a given path or in memory, all with the one schema object built on first use.
 */
#include "store/notes_schema.h"

#include "store/folder.h"
#include "store/note.h"

namespace ombrin {

const StoreSchema &NotesSchema::schema()
{
    static const StoreSchema s{QStringLiteral("1.0.0"), {&Note::entity(), &Folder::entity()}};
    return s;
}

std::unique_ptr<StoreContainer> NotesSchema::openDefault()
{
    return StoreContainer::open(StoreContainer::defaultStorePath(), schema());
}

std::unique_ptr<StoreContainer> NotesSchema::open(const QString &path)
{
    return StoreContainer::open(path, schema());
}

std::unique_ptr<StoreContainer> NotesSchema::openInMemory()
{
    return StoreContainer::openInMemory(schema());
}

} // namespace ombrin
