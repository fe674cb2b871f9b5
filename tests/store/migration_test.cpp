/*
 * Runs the three migration steps against a real store file in a temporary home and checks what
 * they leave in the store and the preferences. Each test seeds old data under the preference keys,
 * calls launch() once per simulated program start, then reads notes, folders and completion flags
 * back. The steps work on the same store context and record their progress in the preferences, so
 * a later launch knows what is still to be done. Covered are an empty start, a full move,
 * undecodable input and a store that is locked while saving.
 */
#include "platform/preferences.h"
#include "store/folder.h"
#include "store/migration_service.h"
#include "store/note.h"
#include "store/notes_schema.h"

#include "support/temp_home.h"

#include <sqlite3.h>

using namespace ombrin;

namespace {

const char *const noteA = "0F8FAD5B-D9CB-469F-A165-70867728950E";
const char *const noteB = "1B4E28BA-2FA1-11D2-883F-0016D3CCA427";
const char *const folderF = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";
const char *const folderG = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";

// Note A has a folder, an absolute audio path and segments; note B is still marked as processing,
// has no folder, and its audio path ends in a slash and so names no file. Dates are ISO 8601 text
// here, unlike the plain numbers in oldFolders().
QByteArray oldNotes()
{
    return QStringLiteral(R"([
      {"id":"%1","title":"A","transcript":"ta","duration":5,"createdAt":"2024-05-01T12:34:56Z",
       "updatedAt":"2024-05-01T12:35:00Z","isProcessing":false,"tags":[],"folderID":"%3",
       "audioFilePath":"/old/container/Documents/Recordings/recording_1700000000.m4a",
       "segments":[{"start":0,"end":1,"text":"x"}]},
      {"id":"%2","title":"B","transcript":"tb","duration":1,"createdAt":"2024-05-02T00:00:00Z",
       "updatedAt":"2024-05-02T00:00:00Z","isProcessing":true,"tags":["t"],"audioFilePath":"/old/dir/"}])")
        .arg(QLatin1String(noteA), QLatin1String(noteB), QLatin1String(folderF))
        .toUtf8();
}

QByteArray oldFolders()
{
    return QStringLiteral(R"([{"id":"%1","name":"F","icon":"folder","color":"blue","createdAt":700000000},
                              {"id":"%2","name":"G","icon":"star","color":"red","createdAt":700000001}])")
        .arg(QLatin1String(folderF), QLatin1String(folderG))
        .toUtf8();
}

class MigrationTest : public test::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        store = NotesSchema::open(home() + QStringLiteral("/m.store"));
    }
    // One program start. The order matters: the folder ids are written onto notes that the first
    // step has to bring in, so the second step must wait while the first is incomplete.
    void launch()
    {
        StoreContext &context = store->mainContext();
        MigrationService::migrateNotes(context);
        MigrationService::migrateFolderIDs(context);
        MigrationService::migrateFolders(context);
    }
    // A missing key reads as false, so a step that never ran and one that was not completed look
    // the same.
    bool flag(const char *key) { return prefs().boolValue(QLatin1String(key)).value_or(false); }
    Preferences &prefs() { return Preferences::standard(); }
    std::shared_ptr<Note> note(const char *id) { return store->mainContext().fetchByID<Note>(QUuid::fromString(QLatin1String(id))); }

    std::unique_ptr<StoreContainer> store;
};

TEST_F(MigrationTest, AFreshInstallationCompletesEveryStepAndDropsTheRetiredKey)
{
    prefs().setString(QStringLiteral("openai_api_key"), QStringLiteral("sk-old"));
    launch();
    EXPECT_TRUE(flag("migration_v1_notes_complete"));
    EXPECT_TRUE(flag("migration_v1_folderids_complete"));
    EXPECT_TRUE(flag("migration_folders_to_swiftdata_complete"));
    EXPECT_FALSE(prefs().contains(QStringLiteral("openai_api_key")));
    EXPECT_TRUE(store->mainContext().fetch<Note>()->isEmpty());
}

TEST_F(MigrationTest, OldNotesAndFoldersMoveIntoTheStore)
{
    prefs().setData(QStringLiteral("saved_notes"), oldNotes());
    prefs().setData(QStringLiteral("savedFolders"), oldFolders());
    // This folder already holds the id of the second old folder. The migration must skip that one,
    // so the store ends with two folders and the name "kept", not "G".
    store->mainContext().insert(Folder::create(QUuid::fromString(QLatin1String(folderG)), QStringLiteral("kept"),
                                               QStringLiteral("x"), QStringLiteral("x"), QDateTime::currentDateTimeUtc()));
    ASSERT_TRUE(store->mainContext().save());
    launch();

    auto a = note(noteA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->audioFileName(), QStringLiteral("recording_1700000000.m4a"));
    EXPECT_EQ(a->folderID(), QUuid::fromString(QLatin1String(folderF)));
    // The old record has no status field; a migrated note counts as successfully transcribed.
    EXPECT_EQ(a->transcriptionStatus(), QStringLiteral("success"));
    EXPECT_EQ(a->chatMessagesJSON(), QStringLiteral("[]"));
    // The segments in the old record are not carried over.
    EXPECT_FALSE(a->segments().has_value());
    EXPECT_EQ(a->createdAt(), QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56), Qt::UTC));
    auto b = note(noteB);
    ASSERT_TRUE(b);
    // The last part of "/old/dir/" is empty, which is stored as no name at all instead of an empty
    // one.
    EXPECT_FALSE(b->audioFileName().has_value());
    EXPECT_FALSE(b->folderID().has_value());

    auto folders = store->mainContext().fetch<Folder>(StoreFetchDescriptor::sorted(QStringLiteral("name"), true));
    ASSERT_EQ(folders->size(), 2);
    EXPECT_EQ(folders->at(0)->name(), QStringLiteral("F"));
    // Old folder dates count seconds from the start of 2001 in UTC, which is 978307200 in Unix
    // time. The sum 1678307200 is 2023-03-08 20:26:40 UTC.
    EXPECT_EQ(folders->at(0)->createdAt(), QDateTime::fromSecsSinceEpoch(978307200 + 700000000, Qt::UTC));
    EXPECT_EQ(folders->at(1)->name(), QStringLiteral("kept"));

    // Completed steps never read the old data again.
    prefs().setData(QStringLiteral("saved_notes"), "garbage");
    launch();
    EXPECT_EQ(store->mainContext().fetch<Note>()->size(), 2);
    // Reading the garbage again would have started a failure count.
    EXPECT_FALSE(prefs().contains(QStringLiteral("migration_v1_fail_count")));
}

TEST_F(MigrationTest, UndecodableNotesAreCountedAndRetriedAndTheirFoldersWait)
{
    prefs().setData(QStringLiteral("saved_notes"), "not json");
    // The count rises by one per launch and the corrupt mark appears at the third, but the fourth
    // launch still tries again: the mark does not end the retries.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        launch();
        EXPECT_EQ(prefs().integerValue(QStringLiteral("migration_v1_fail_count")), attempt);
        EXPECT_EQ(flag("migration_v1_corrupt"), attempt >= 3);
        EXPECT_FALSE(flag("migration_v1_notes_complete"));
        // Were this step completed before the notes arrive, note A would later come in without its
        // folder.
        EXPECT_FALSE(flag("migration_v1_folderids_complete"));
    }
    // Fixed at a later launch: the notes arrive with their folders.
    prefs().setData(QStringLiteral("saved_notes"), oldNotes());
    launch();
    EXPECT_EQ(note(noteA)->folderID(), QUuid::fromString(QLatin1String(folderF)));
    EXPECT_TRUE(flag("migration_v1_folderids_complete"));
}

TEST_F(MigrationTest, AFailedSaveRollsBackAndRetries)
{
    prefs().setData(QStringLiteral("saved_notes"), oldNotes());
    prefs().setData(QStringLiteral("savedFolders"), "[]");
    // Without a waiting time a save fails at once while the other connection holds the write lock
    // taken by BEGIN IMMEDIATE.
    store->setBusyTimeout(0);
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open((home() + QStringLiteral("/m.store")).toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    launch();
    EXPECT_FALSE(flag("migration_v1_notes_complete"));
    // The inserted notes must leave the context again, or a later save could write them outside
    // their own step.
    EXPECT_FALSE(store->mainContext().hasChanges());
    EXPECT_TRUE(flag("migration_folders_to_swiftdata_complete")); // an empty list needs no save
    // The lock has to be released before the second launch, which is expected to save.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    launch();
    EXPECT_TRUE(flag("migration_v1_notes_complete"));
    EXPECT_EQ(store->mainContext().fetch<Note>()->size(), 2);
}

TEST_F(MigrationTest, UndecodableFoldersAreGivenUp)
{
    // The id is no UUID and the other fields are missing. Folders get no retries: the step is
    // marked complete and nothing is stored.
    prefs().setData(QStringLiteral("savedFolders"), R"([{"id":"x"}])");
    // A string under a key that should hold data counts as nothing to migrate, not as a decoding
    // failure.
    prefs().setString(QStringLiteral("saved_notes"), QStringLiteral("not data"));
    launch();
    EXPECT_TRUE(flag("migration_folders_to_swiftdata_complete"));
    EXPECT_TRUE(flag("migration_v1_notes_complete"));
    EXPECT_TRUE(store->mainContext().fetch<Folder>()->isEmpty());
}

} // namespace
