#pragma once

#include "platform/preferences.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"
#include "ui/language_manager.h"
#include "ui/theme_manager.h"

#include "support/fake_backend.h"
#include "support/temp_home.h"

#include <QCoreApplication>

namespace ombrin::test {

// A fresh home on virtual time with an in-memory store, the client pointed at a fake backend,
// and fresh shared sync and language objects.
class SettingsFixture : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        backend.useAsBackend();
        SyncService::resetShared();
        LanguageManager::resetShared();
        store = NotesSchema::openInMemory();
        notes = std::make_unique<NotesViewModel>(store->mainContext());
        themes = std::make_unique<ThemeManager>();
    }
    void TearDown() override
    {
        themes.reset();
        notes.reset();
        store.reset();
        SyncService::resetShared();
        LanguageManager::resetShared();
        VirtualTimeTest::TearDown();
    }

    Preferences &prefs() { return Preferences::standard(); }
    void signIn()
    {
        prefs().setString(QStringLiteral("account_email"), QStringLiteral("ada@example.com"));
        prefs().setString(QStringLiteral("account_first_name"), QStringLiteral("Ada"));
        secrets().items.insert(QStringLiteral("auth_token"), QStringLiteral("account-token"));
    }
    LegacyNote addNote(const QString &title)
    {
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = title;
        note.createdAt = note.updatedAt = QDateTime::currentDateTimeUtc();
        notes->addNote(note);
        return note;
    }
    // Lets queued calls (deferred redraws and preference writes) run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    FakeBackend backend;
    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> notes;
    std::unique_ptr<ThemeManager> themes;
};

} // namespace ombrin::test
