#pragma once

#include "aihub/ai_tool_store.h"
#include "aihub/favorites_store.h"
#include "chat/chat_session.h"
#include "platform/store_container.h"
#include "store/legacy_note.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "support/temp_home.h"

#include <QDateTime>

#include <memory>

namespace ombrin::test {

// A fresh home with no custom tools, one note in an in-memory store, and the favourites; chat
// sessions and the tool store are dropped again at the end.
class HubNotesTest : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        AIToolStore::resetShared();
        store = NotesSchema::openInMemory();
        notes = std::make_unique<NotesViewModel>(store->mainContext());
        note.id = QUuid::createUuid();
        note.title = "Weekly";
        note.transcript = "We met.";
        note.createdAt = note.updatedAt = QDateTime::currentDateTimeUtc();
        notes->addNote(note);
        favorites = std::make_unique<FavoritesStore>();
    }
    void TearDown() override
    {
        favorites.reset();
        ChatSessions::shared().reset();
        AIToolStore::resetShared();
        notes.reset();
        store.reset();
        TempHomeTest::TearDown();
    }

    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> notes;
    std::unique_ptr<FavoritesStore> favorites;
    LegacyNote note;
};

} // namespace ombrin::test
