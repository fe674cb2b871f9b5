#pragma once

#include "pipeline/review_coordinator.h"
#include "platform/preferences.h"
#include "platform/store_container.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "support/fake_backend.h"
#include "support/leftover_work.h"
#include "support/temp_home.h"

#include <memory>

namespace ombrin::test {

// A fresh home with the fake backend as the server (registration answered), usage events kept in
// the preferences instead of sent, and an in-memory store under the notes view model. Virtual
// time unless asked otherwise.
class BackendNotesTest : public TempHomeTest
{
protected:
    explicit BackendNotesTest(bool useVirtualClock = true)
        : TempHomeTest(useVirtualClock)
    {
    }

    void SetUp() override
    {
        TempHomeTest::SetUp();
        backend = std::make_unique<FakeBackend>();
        backend->useAsBackend();
        backend->acceptRegistrations();
        Preferences::standard().setString("analytics_host", "");
        store = NotesSchema::openInMemory();
        notes = std::make_unique<NotesViewModel>(store->mainContext());
    }
    // A fixture that starts roads lets them end first (releaseStalls() and its own waits).
    void TearDown() override
    {
        backend->releaseStalls();
        ReviewCoordinator::shared().setPresented(false);
        notes.reset();
        store.reset();
        endRequestsInFlight();
        backend.reset();
        TempHomeTest::TearDown();
    }

    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> notes;
};

} // namespace ombrin::test
