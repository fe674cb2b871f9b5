#pragma once

namespace ombrin {

class StoreContext;

// Moves the notes and folders once kept as JSON in the standard preferences into the store. The
// start-up calls the three steps in order at every launch, before the notes view model exists; each
// returns at once when its flag says it is done, and otherwise retries at the next launch after a
// failure. Problems are printed, never thrown.
class MigrationService
{
public:
    static void migrateNotes(StoreContext &context);
    // Waits for the notes step: run before it, it would find no notes and never run again.
    static void migrateFolderIDs(StoreContext &context);
    static void migrateFolders(StoreContext &context);
};

} // namespace ombrin
