#pragma once

#include "platform/store_container.h"
#include "platform/store_schema.h"

#include <memory>

namespace ombrin {

// The notes store's schema, version 1.0.0 with Note and Folder, and the ways to open a store with it.
class NotesSchema
{
public:
    static const StoreSchema &schema();
    // default.store in the app-group container; throws StoreError.
    static std::unique_ptr<StoreContainer> openDefault();
    static std::unique_ptr<StoreContainer> open(const QString &path);
    static std::unique_ptr<StoreContainer> openInMemory();
};

} // namespace ombrin
