/*
 * Drives the notes view model against a real SQLite store in a temporary home, with a clock the
 * tests move themselves. An operation is checked where it leaves traces: the published lists, the
 * stored notes, the sync marks and widget values in the preferences, and the audio files on disk.
 * Several tests build a second view model on the same context, to compare lists kept up to date by
 * writes with a fresh load. Dirty lists are cleared just before the step under test, so that the
 * marks found afterwards come from it alone. Failures are forced through a second SQLite
 * connection, by a lock or a dropped table.
 */
#include "platform/date_format.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/uuid_text.h"
#include "platform/widget_center.h"
#include "store/audio_files.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"
#include "store/welcome_note.h"

#include "support/temp_home.h"

#include <QDir>
#include <QJsonDocument>
#include <QFile>
#include <QSignalSpy>

#include <sqlite3.h>

using namespace ombrin;

namespace {

class NotesViewModelTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        // Titles of untitled notes are formatted dates, so locale and time zone are fixed to keep
        // the expected texts the same on each machine.
        DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
        // The shared service outlives a single test and keeps a pointer to the view model, so it
        // is reset before a new one is built and again after the old one is gone.
        SyncService::resetShared();
        Preferences::standard().setBool(QStringLiteral("sync_enabled"), true);
        store = NotesSchema::open(storePath());
        vm = std::make_unique<NotesViewModel>(store->mainContext());
    }
    void TearDown() override
    {
        // The view model works on the context that the store owns, so it has to go before the
        // store.
        vm.reset();
        store.reset();
        SyncService::resetShared();
        VirtualTimeTest::TearDown();
    }
    QString storePath() const { return home() + QStringLiteral("/notes.store"); }
    // Gives a note with a new id, equal creation and update times and a transcript derived from
    // the title. Tests add the fields they care about.
    LegacyNote record(const QString &title, const QDateTime &created)
    {
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = title;
        note.transcript = QStringLiteral("transcript of ") + title;
        note.createdAt = note.updatedAt = created;
        return note;
    }
    std::shared_ptr<Note> stored(const QUuid &id) { return store->mainContext().fetchByID<Note>(id); }
    // A list that was never written, or was removed by the test, reads as empty.
    QStringList dirty(const char *key) { return Preferences::standard().stringList(QLatin1String(key)).value_or(QStringList()); }
    QStringList titles()
    {
        QStringList out;
        for (const auto &n : vm->notes())
            out << n.title;
        return out;
    }
    // Drops a table behind the store's back, so that the next fetch from it fails. A failed ASSERT
    // in here leaves this helper only, not the test that called it.
    void breakTable(const char *table)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, (QByteArray("DROP TABLE ") + table).constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    const QDateTime ten = QDateTime(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC);
    // Declared before the view model, so that member destruction, which runs in reverse, also
    // removes the view model first.
    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> vm;
};

TEST_F(NotesViewModelTest, StartsEmptyAndListsNotesNewestFirstAndFoldersOldestFirst)
{
    EXPECT_TRUE(vm->notes().isEmpty());
    EXPECT_TRUE(vm->folders().isEmpty());
    EXPECT_FALSE(vm->isProcessing() || vm->showError() || vm->processingAction() || vm->errorMessage());
    EXPECT_TRUE(vm->searchText().isEmpty());
    EXPECT_EQ(SyncService::shared().notesVM(), vm.get());
    EXPECT_FALSE(SyncService::shared().hasPendingSync()); // on, but nobody signed in

    // Neither this order nor its reverse is sorted, so a list that merely keeps the order of
    // insertion cannot pass. The creation times are 11:00, 10:00 and 12:00.
    for (int h : {11, 10, 12}) {
        vm->addNote(record(QString::number(h), ten.addSecs((h - 10) * 3600)));
        vm->createFolder({QUuid::createUuid(), QString::number(h), QStringLiteral("folder"), QStringLiteral("blue"),
                          ten.addSecs((h - 10) * 3600)});
    }
    NotesViewModel reopened(store->mainContext());
    // The titles come from the view model that did the writes, the folder names below from the one
    // that loaded them, so both ways of ordering are covered.
    EXPECT_EQ(titles(), QStringList({"12", "11", "10"}));
    QStringList folderNames;
    for (const auto &f : reopened.folders())
        folderNames << f.name;
    EXPECT_EQ(folderNames, QStringList({"10", "11", "12"}));
}

TEST_F(NotesViewModelTest, AddNoteStoresTheRecordByTheFieldRules)
{
    QSignalSpy reloads(&WidgetCenter::shared(), &WidgetCenter::reloadRequested);
    LegacyNote processing = record(QStringLiteral("p"), ten);
    // Processing without a start time: the store has to supply the current time. The second note
    // is the opposite case, finished but carrying a start time, which has to be dropped.
    processing.transcriptionStatus = QStringLiteral("processing");
    processing.audioFilePath = Paths::recordingsDir() + QStringLiteral("/recording_1700000000.m4a");
    // No folder with this id exists. The note keeps the id, while its folder() stays empty.
    processing.folderID = QUuid::createUuid();
    processing.isProcessing = true;
    processing.tags = {QStringLiteral("t")};
    processing.segments = QList<TranscriptSegment>{{0, 1, QStringLiteral("a"), QStringLiteral("S")}};
    processing.speakerNames = QMap<QString, QString>{{QStringLiteral("S"), QStringLiteral("Sam")}};
    vm->addNote(processing);
    LegacyNote done = record(QStringLiteral("d"), ten.addSecs(60));
    done.transcriptionStartedAt = ten;
    vm->addNote(done);

    auto p = stored(processing.id);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->transcriptionStartedAt(), clock().now());
    // Only the file name is stored; the directory is put back when the note is published.
    EXPECT_EQ(p->audioFileName(), QStringLiteral("recording_1700000000.m4a"));
    EXPECT_EQ(p->chatMessagesJSON(), QStringLiteral("[]"));
    EXPECT_EQ(p->folderID(), processing.folderID);
    EXPECT_FALSE(p->folder().has_value());
    EXPECT_EQ(p->speakerNames(), processing.speakerNames);
    EXPECT_FALSE(stored(done.id)->transcriptionStartedAt().has_value());
    EXPECT_FALSE(stored(done.id)->audioFileName().has_value());

    // The published record resolves the name again and carries no transient state.
    const LegacyNote &published = vm->notes().last();
    EXPECT_EQ(published.audioFilePath, processing.audioFilePath);
    EXPECT_FALSE(published.isProcessing);
    EXPECT_TRUE(published.tags.isEmpty());

    // One reload for each added note.
    EXPECT_EQ(reloads.size(), 2);
    EXPECT_EQ(Preferences::suite(QLatin1String(Preferences::appGroupSuite)).integerValue(QStringLiteral("noteCount")), 2);
    // Note "d" is a minute newer than "p", so it heads the list and gives the widget its title.
    EXPECT_EQ(Preferences::suite(QLatin1String(Preferences::appGroupSuite)).string(QStringLiteral("lastNoteTitle")), QStringLiteral("d"));
    EXPECT_EQ(dirty("sync_dirty_notes").size(), 2);

    // A second note with an existing id replaces the first.
    LegacyNote twin = record(QStringLiteral("twin"), ten.addSecs(120));
    twin.id = done.id;
    vm->addNote(twin);
    // Two titles, not three: the twin took over the row of "d", and its later creation time puts
    // it first.
    EXPECT_EQ(titles(), QStringList({"twin", "p"}));
}

TEST_F(NotesViewModelTest, UpdateNoteKeepsCreationChatAndFirstStartTime)
{
    LegacyNote note = record(QStringLiteral("a"), ten);
    note.transcriptionStatus = QStringLiteral("processing");
    vm->addNote(note);
    // Taken before the clock moves, so the first start time and the later update time are five
    // minutes apart and cannot be mistaken for each other.
    const QDateTime started = clock().now();
    vm->saveChatMessages(note.id, QStringLiteral("[{\"role\":\"user\"}]"));
    Preferences::standard().remove(QStringLiteral("sync_dirty_notes"));
    clock().advance(std::chrono::minutes(5));

    LegacyNote changed = vm->notes().first();
    changed.title = QStringLiteral("b");
    // The next three values must be ignored: the creation time and the first start time stay as
    // stored, and the update time comes from the clock.
    changed.createdAt = ten.addDays(-1);
    changed.updatedAt = ten.addDays(-1);
    changed.transcriptionStartedAt = clock().now();
    // The directory means nothing to the store, which keeps just the last part of the path.
    changed.audioFilePath = QStringLiteral("/elsewhere/import_1_talk.m4a");
    vm->updateNote(changed);
    auto n = stored(note.id);
    EXPECT_EQ(n->title(), QStringLiteral("b"));
    EXPECT_EQ(n->createdAt(), ten);
    EXPECT_EQ(n->updatedAt(), clock().now());
    EXPECT_EQ(n->transcriptionStartedAt(), started);
    EXPECT_EQ(n->audioFileName(), QStringLiteral("import_1_talk.m4a"));
    // The chat is not part of the record passed to updateNote(), so an update must leave it as it
    // was.
    EXPECT_EQ(vm->chatMessages(note.id), QStringLiteral("[{\"role\":\"user\"}]"));
    EXPECT_EQ(dirty("sync_dirty_notes"), QStringList{uuidText(note.id)});

    // What the list shows after an update is what a fresh load shows.
    NotesViewModel fresh(store->mainContext());
    ASSERT_EQ(fresh.notes().size(), vm->notes().size());
    EXPECT_EQ(vm->notes().first().toJson(DateCoding::Iso8601), fresh.notes().first().toJson(DateCoding::Iso8601));
    // The JSON form leaves out the start time, so it is compared separately.
    EXPECT_EQ(vm->notes().first().transcriptionStartedAt, started);

    changed.transcriptionStatus = QStringLiteral("failed");
    changed.lastTranscriptionError = QStringLiteral("Transcription failed.");
    vm->updateNote(changed);
    // The start time belongs to a running transcription and goes away with the processing status.
    EXPECT_FALSE(stored(note.id)->transcriptionStartedAt().has_value());
    EXPECT_EQ(vm->notes().first().lastTranscriptionError, QStringLiteral("Transcription failed."));

    // Unknown ids change and mark nothing.
    Preferences::standard().remove(QStringLiteral("sync_dirty_notes"));
    LegacyNote stranger = record(QStringLiteral("x"), ten);
    vm->updateNote(stranger);
    vm->saveChatMessages(stranger.id, QStringLiteral("[1]"));
    // An unknown note reads like one without messages, as an empty JSON array.
    EXPECT_EQ(vm->chatMessages(stranger.id), QStringLiteral("[]"));
    EXPECT_EQ(vm->notes().size(), 1);
    EXPECT_TRUE(dirty("sync_dirty_notes").isEmpty());
}

TEST_F(NotesViewModelTest, DeleteNoteRemovesOnlyItsOwnAudioFile)
{
    // The second name has several dots in a row inside it. Such a name is still an ordinary file
    // name and its file must be deleted too.
    const struct
    {
        QString name;
        QString dir;
    } files[] = {{QStringLiteral("import_1700000000_talk.m4a"), Paths::importsDir()},
                 {QStringLiteral("import_1700000000_Interview... part 2.mp3"), Paths::importsDir()},
                 {QStringLiteral("recording_1700000000.m4a"), Paths::recordingsDir()}};
    for (const auto &f : files) {
        QFile file(f.dir + QLatin1Char('/') + f.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        LegacyNote note = record(f.name, ten);
        // This directory does not hold the file, so the published path has to be worked out from
        // the name alone.
        note.audioFilePath = QStringLiteral("/somewhere/") + f.name;
        vm->addNote(note);
        EXPECT_EQ(vm->notes().first().audioFilePath, f.dir + QLatin1Char('/') + f.name);
        vm->deleteNote(note.id);
        EXPECT_FALSE(QFile::exists(f.dir + QLatin1Char('/') + f.name)) << f.name.toStdString();
    }
    // A stored name that points outside the audio folders is never followed.
    const QString outside = Paths::documentsDir() + QStringLiteral("/keep.txt");
    QFile keep(outside);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    // Inserted straight into the context, because addNote() would cut the path down to "keep.txt"
    // and the case could not arise.
    auto rogue = Note::create(QUuid::createUuid(), "r", "t", std::nullopt, std::nullopt, std::nullopt,
                              QStringLiteral("../keep.txt"), 1, ten, ten);
    store->mainContext().insert(rogue);
    ASSERT_TRUE(store->mainContext().save());
    vm->deleteNote(rogue->id());
    EXPECT_TRUE(QFile::exists(outside));
    // The unusable audio name does not stop the note itself from being deleted, although the view
    // model never listed it.
    EXPECT_FALSE(stored(rogue->id()));
}

// A name is bare when joining it to a folder path can only give an entry directly in that folder.
// Dots are harmless inside a name or as three in a row; just "." and ".." as whole names mean a
// directory. An empty name, a slash or a null character is refused too, the last because C file
// functions would end the name there.
TEST(AudioFilesTest, OnlyNamesOfAFileDirectlyInsideTheFolderAreBare)
{
    const struct
    {
        QString name;
        bool bare;
    } rows[] = {
        {QStringLiteral("Interview... part 2.mp3"), true},
        {QStringLiteral("..hidden"), true},
        {QStringLiteral("..."), true},
        {QStringLiteral("recording_1.0.m4a"), true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../keep.txt"), false},
        {QStringLiteral("a/b.m4a"), false},
        {QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(AudioFiles::isBareFileName(row.name), row.bare) << row.name.toStdString();
}

TEST_F(NotesViewModelTest, AudioStaysWhenTheStoreCannotSaveADeletion)
{
    LegacyNote note = record(QStringLiteral("kept"), ten);
    // A path without a directory is accepted and resolved to the recordings folder, as the last
    // checks show.
    note.audioFilePath = QStringLiteral("recording_7.m4a");
    QFile audio(Paths::recordingsDir() + QStringLiteral("/recording_7.m4a"));
    ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
    audio.close();
    vm->addNote(note);

    // With no waiting time both deletions below fail at once against the lock held by the other
    // connection.
    store->setBusyTimeout(0);
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The file may go only after the store has saved the deletion. In the other order a failed
    // save would leave a note whose audio is gone.
    vm->deleteNote(note.id);
    vm->deleteAllLocalData();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(QFile::exists(audio.fileName()));
    // The published list must still show the note after two failed deletions; the assertion also
    // guards the first() below.
    ASSERT_EQ(vm->notes().size(), 1);
    EXPECT_EQ(vm->notes().first().audioFilePath, audio.fileName());
    // Nothing half-done waits in the context to be saved by the next operation.
    EXPECT_FALSE(store->mainContext().hasChanges());
}

TEST_F(NotesViewModelTest, DeletingAnUnknownNoteStillReloadsAndLeavesATombstone)
{
    vm->addNote(record(QStringLiteral("last"), ten));
    // Adding and deleting one note first fills the widget values and then empties them. The spies
    // are attached afterwards, so they count the unknown deletion alone.
    vm->deleteNote(vm->notes().first().id);
    QSignalSpy changed(vm.get(), &NotesViewModel::notesChanged);
    QSignalSpy reloads(&WidgetCenter::shared(), &WidgetCenter::reloadRequested);
    const QUuid unknown = QUuid::createUuid();
    vm->deleteNote(unknown);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(reloads.size(), 1);
    // The tombstone is written even though this store never held the note.
    EXPECT_TRUE(SyncService::readTombstones(QStringLiteral("sync_deleted_notes")).contains(uuidText(unknown)));
    auto &shared = Preferences::suite(QLatin1String(Preferences::appGroupSuite));
    EXPECT_EQ(shared.integerValue(QStringLiteral("noteCount")), 0);
    // The widget shows its empty state again, not the deleted note's title.
    EXPECT_FALSE(shared.contains(QStringLiteral("lastNoteTitle")));
}

TEST_F(NotesViewModelTest, WidgetTitleOfAnUntitledNoteIsItsDate)
{
    vm->addNote(record(QString(), ten));
    // The text holds U+202F, a narrow no-break space, before "AM". An ordinary space would look
    // the same but not compare equal.
    EXPECT_EQ(Preferences::suite(QLatin1String(Preferences::appGroupSuite)).string(QStringLiteral("lastNoteTitle")),
              QStringLiteral("Jan 1, 2026, 10:00\u202FAM"));
}

TEST_F(NotesViewModelTest, WipeDeletesEverythingAndMarksNothing)
{
    // Accents and a typographic apostrophe also show that the title reaches the widget's
    // preferences unchanged.
    LegacyNote note = record(QStringLiteral("Réunion d’équipe"), ten);
    note.audioFilePath = QStringLiteral("recording_9.m4a");
    QFile audio(Paths::recordingsDir() + QStringLiteral("/recording_9.m4a"));
    ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
    audio.close();
    vm->addNote(note);
    vm->createFolder({QUuid::createUuid(), QStringLiteral("F"), QStringLiteral("folder"), QStringLiteral("red"), ten});
    // Both old keys are filled, but the wipe treats them differently: "savedFolders" is removed
    // and "saved_notes" stays.
    Preferences::standard().setData(QStringLiteral("savedFolders"), "[]");
    Preferences::standard().setData(QStringLiteral("saved_notes"), "[]");
    Preferences::standard().remove(QStringLiteral("sync_dirty_notes"));
    Preferences::standard().remove(QStringLiteral("sync_dirty_folders"));
    vm->setSearchText(QStringLiteral("keep"));

    // Makes sure the title was there before, or its absence after the wipe would prove nothing.
    ASSERT_EQ(Preferences::suite(QLatin1String(Preferences::appGroupSuite)).string(QStringLiteral("lastNoteTitle")),
              QStringLiteral("Réunion d’équipe"));

    vm->deleteAllLocalData();
    EXPECT_TRUE(vm->notes().isEmpty());
    EXPECT_FALSE(Preferences::suite(QLatin1String(Preferences::appGroupSuite)).contains(QStringLiteral("lastNoteTitle")));
    EXPECT_TRUE(vm->folders().isEmpty());
    EXPECT_TRUE(store->mainContext().fetch<Folder>()->isEmpty());
    EXPECT_FALSE(QFile::exists(audio.fileName()));
    EXPECT_FALSE(Preferences::standard().contains(QStringLiteral("savedFolders")));
    EXPECT_TRUE(Preferences::standard().contains(QStringLiteral("saved_notes")));
    EXPECT_EQ(Preferences::suite(QLatin1String(Preferences::appGroupSuite)).integerValue(QStringLiteral("noteCount")), 0);
    EXPECT_TRUE(dirty("sync_dirty_notes").isEmpty());
    // Unlike deleteNote(), the wipe leaves no tombstones, so the sync bookkeeping does not list
    // the notes as deleted.
    EXPECT_FALSE(Preferences::standard().contains(QStringLiteral("sync_deleted_notes")));
    EXPECT_EQ(vm->searchText(), QStringLiteral("keep"));
}

TEST_F(NotesViewModelTest, FolderOperations)
{
    const QUuid early = QUuid::createUuid(), late = QUuid::createUuid(), middle = QUuid::createUuid();
    vm->createFolder({early, QStringLiteral("early"), QStringLiteral("folder"), QStringLiteral("blue"), ten.addSecs(-3600)});
    vm->createFolder({late, QStringLiteral("late"), QStringLiteral("folder"), QStringLiteral("blue"), ten.addSecs(3600)});
    // Created last but dated 9:30, between 9:00 and 11:00, so it has to be sorted in at index 1
    // and not appended.
    vm->createFolder({middle, QStringLiteral("nine"), QStringLiteral("star"), QStringLiteral("red"), ten.addSecs(-1800)});
    ASSERT_EQ(vm->folders().size(), 3);
    EXPECT_EQ(vm->folders()[1].id, middle);

    vm->updateFolder({middle, QStringLiteral("renamed"), QStringLiteral("book"), QStringLiteral("green"), ten.addDays(9)});
    // The new date, nine days later, is ignored: the folder keeps its creation time and with it
    // its place in the list.
    EXPECT_EQ(vm->folders()[1], (LegacyFolder{middle, QStringLiteral("renamed"), QStringLiteral("book"), QStringLiteral("green"), ten.addSecs(-1800)}));
    Preferences::standard().remove(QStringLiteral("sync_dirty_folders"));
    // Updating an unknown folder must not create it.
    vm->updateFolder({QUuid::createUuid(), QStringLiteral("ghost"), QStringLiteral("x"), QStringLiteral("x"), ten});
    EXPECT_EQ(vm->folders().size(), 3);
    EXPECT_TRUE(dirty("sync_dirty_folders").isEmpty());

    // Two notes go into the folder that will be deleted, and one into another folder as a control.
    LegacyNote a = record(QStringLiteral("a"), ten), b = record(QStringLiteral("b"), ten), c = record(QStringLiteral("c"), ten);
    a.folderID = b.folderID = middle;
    c.folderID = late;
    for (const auto &n : {a, b, c})
        vm->addNote(n);
    Preferences::standard().remove(QStringLiteral("sync_dirty_notes"));
    vm->setSelectedFolderID(middle);
    // Moves the clock on, so that the new update time of the detached notes differs from the one
    // they got when added.
    clock().advance(std::chrono::minutes(1));

    vm->deleteFolder(middle);
    EXPECT_FALSE(vm->selectedFolderID().has_value());
    EXPECT_EQ(vm->folders().size(), 2);
    // Deleting a folder keeps its notes and only takes their folder id away.
    EXPECT_EQ(vm->notes().size(), 3);
    for (const auto &id : {a.id, b.id}) {
        EXPECT_FALSE(stored(id)->folderID().has_value());
        EXPECT_EQ(stored(id)->updatedAt(), clock().now());
    }
    QStringList marked = dirty("sync_dirty_notes");
    // The order of the marks is not part of the contract and the ids are random, so both lists are
    // sorted before comparing.
    marked.sort();
    QStringList expected{uuidText(a.id), uuidText(b.id)};
    expected.sort();
    EXPECT_EQ(marked, expected);
    // Comparing the whole key list shows that this deletion left exactly one tombstone.
    EXPECT_EQ(SyncService::readTombstones(QStringLiteral("sync_deleted_folders")).keys(), QStringList{uuidText(middle)});

    // Another folder's deletion leaves the selection; an unknown id still detaches and tombstones.
    vm->setSelectedFolderID(early);
    LegacyNote orphan = record(QStringLiteral("o"), ten);
    const QUuid gone = QUuid::createUuid();
    orphan.folderID = gone;
    vm->addNote(orphan);
    vm->deleteFolder(gone);
    EXPECT_EQ(vm->selectedFolderID(), early);
    EXPECT_FALSE(stored(orphan.id)->folderID().has_value());
    EXPECT_TRUE(SyncService::readTombstones(QStringLiteral("sync_deleted_folders")).contains(uuidText(gone)));
    // The control note has been through both folder deletions without losing its folder.
    EXPECT_EQ(stored(c.id)->folderID(), late);
}

TEST_F(NotesViewModelTest, DeletingAFolderMarksAllItsNotesInOneWrite)
{
    const QUuid folder = QUuid::createUuid();
    vm->createFolder({folder, QStringLiteral("F"), QStringLiteral("folder"), QStringLiteral("red"), ten});
    QStringList members;
    // Forty members make the difference plain: one write per note would exceed the limit of two
    // many times over.
    for (int i = 0; i < 40; ++i) {
        LegacyNote note = record(QString::number(i), ten.addSecs(i));
        note.folderID = folder;
        vm->addNote(note);
        members << uuidText(note.id);
    }
    Preferences::standard().remove(QStringLiteral("sync_dirty_notes"));
    // The counter is read after the setup, so only the writes of the deletion itself are measured.
    const quint64 before = Preferences::standard().writeCount();
    vm->deleteFolder(folder);
    // The notes' marks in one write, the folder's tombstone in another.
    EXPECT_LE(Preferences::standard().writeCount() - before, 2u);
    QStringList marked = dirty("sync_dirty_notes");
    marked.sort();
    members.sort();
    EXPECT_EQ(marked, members);
    EXPECT_TRUE(SyncService::readTombstones(QStringLiteral("sync_deleted_folders")).contains(uuidText(folder)));
}

TEST_F(NotesViewModelTest, FailedFetchesEmptyTheNotesButKeepTheFolders)
{
    vm->addNote(record(QStringLiteral("a"), ten));
    vm->createFolder({QUuid::createUuid(), QStringLiteral("F"), QStringLiteral("folder"), QStringLiteral("red"), ten});
    // The folder table goes first, while notes can still be read. A failed folder load keeps the
    // last good list, whereas a failed note load leaves an empty one.
    breakTable("Folder");
    vm->loadFolders();
    EXPECT_EQ(vm->folders().size(), 1);
    breakTable("Note");
    vm->loadNotes();
    EXPECT_TRUE(vm->notes().isEmpty());
    // Without a table to read, the chat falls back to the same empty array that an unknown note
    // gives.
    EXPECT_EQ(vm->chatMessages(QUuid::createUuid()), QStringLiteral("[]"));
}

TEST_F(NotesViewModelTest, WelcomeNoteStoresAsAFinishedNoteWithoutAudio)
{
    const LegacyNote first = welcomeNote();
    const LegacyNote second = welcomeNote();
    // Each call makes a new id, so adding two welcome notes would not make one replace the other.
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.title, QStringLiteral("Welcome to Ombrin"));
    EXPECT_EQ(first.formattedDuration(), QStringLiteral("0:25"));
    EXPECT_EQ(first.displayTitle(), first.title);
    EXPECT_EQ(first.createdAt, clock().now());
    EXPECT_FALSE(first.transcript.contains(QLatin1Char('\n')));
    vm->addNote(first);
    auto note = stored(first.id);
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->audioFileName().has_value());
    // The note was never transcribed but has to be stored as finished, or it would look like one
    // still waiting.
    EXPECT_EQ(note->transcriptionStatus(), QStringLiteral("success"));
    EXPECT_EQ(vm->notes().first().summary, first.summary);
}

// The list rows as a fresh load reads them, for comparing with the rows kept up to date by writes.
QStringList rowTexts(const NotesListModel &model)
{
    QStringList out;
    // Joins the fields of a row into one line, so that a failed comparison prints readable text.
    // Times keep their milliseconds, so a difference below a second is noticed as well.
    for (const NoteRow &r : model.rows())
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                   .arg(uuidText(r.id), r.displayTitle(), r.createdAt.toString(Qt::ISODateWithMs),
                        r.updatedAt.toString(Qt::ISODateWithMs), QString::number(r.duration), r.transcriptionStatus,
                        r.folderID ? uuidText(*r.folderID) : QString(), r.preview);
    return out;
}

TEST_F(NotesViewModelTest, ListModelTouchesOnlyTheRowsAWriteChanges)
{
    NotesListModel &model = *vm->listModel();
    const QUuid folder = QUuid::createUuid();
    vm->createFolder({folder, QStringLiteral("F"), QStringLiteral("folder"), QStringLiteral("red"), ten});
    LegacyNote oldest = record(QStringLiteral("oldest"), ten), newest = record(QStringLiteral("newest"), ten.addSecs(7200));
    oldest.folderID = folder;
    vm->addNote(oldest);
    vm->addNote(newest);

    // Attached after the first two notes are in, so the spies see just the writes below. At this
    // point row 0 is "newest" at 12:00 and row 1 is "oldest" at 10:00.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Gives the row each signal starts at. dataChanged passes a valid index first, whose row is
    // taken; rowsInserted and rowsRemoved pass the parent first, which is invalid in a flat list,
    // so the row is read from the second argument. The end of a range is ignored.
    auto rowsOf = [](const QSignalSpy &spy) {
        QList<int> rows;
        for (const auto &args : spy)
            rows << (args[0].canConvert<QModelIndex>() && args[0].value<QModelIndex>().isValid()
                         ? args[0].value<QModelIndex>().row() : args[1].toInt());
        return rows;
    };

    // Untitled, in a folder, with a long transcript of characters outside the basic plane: the row
    // shows the date as title and a preview cut whole characters long.
    LegacyNote middle = record(QString(), ten.addSecs(3600));
    // With "transcript of " in front this makes 164 characters but 314 UTF-16 units, since each of
    // these characters takes two. A cut counted in units could split a pair.
    for (int i = 0; i < 150; ++i)
        middle.transcript += QString::fromUcs4(U"\U0001F600");
    middle.duration = 42;
    middle.transcriptionStatus = QStringLiteral("processing");
    middle.folderID = folder;
    vm->addNote(middle);
    // 11:00 falls between 12:00 and 10:00, so the new row goes in at 1 and "oldest" moves to 2.
    EXPECT_EQ(rowsOf(inserted), QList<int>{1});
    ASSERT_EQ(model.rowCount(), 3);
    const QModelIndex at = model.index(1);
    EXPECT_EQ(model.data(at, NotesListModel::IdRole).toUuid(), middle.id);
    EXPECT_EQ(model.data(at).toString(), QStringLiteral("Jan 1, 2026, 11:00\u202FAM"));
    EXPECT_EQ(model.data(at, NotesListModel::StatusRole).toString(), QStringLiteral("processing"));
    EXPECT_EQ(model.data(at, NotesListModel::DurationRole).toDouble(), 42);
    EXPECT_EQ(model.data(at, NotesListModel::FolderIDRole).toUuid(), folder);
    // Measured in whole code points, not in the length of the QString, which would count most of
    // these characters twice.
    EXPECT_EQ(model.data(at, NotesListModel::PreviewRole).toString().toUcs4().size(), NoteRow::previewLength);

    // Changes the title on a copy of the current record, so the remaining fields go back as they
    // were and the row keeps its place.
    vm->updateNote([&] { LegacyNote n = *vm->note(newest.id); n.title = QStringLiteral("renamed"); return n; }());
    EXPECT_EQ(rowsOf(changed), QList<int>{0});
    EXPECT_EQ(model.data(model.index(0)).toString(), QStringLiteral("renamed"));

    // Drops the signal from the renaming, so that the rows collected next come from the folder
    // deletion.
    changed.clear();
    vm->deleteFolder(folder);
    QList<int> detached = rowsOf(changed);
    std::sort(detached.begin(), detached.end());
    // Only the two members of the folder are reported; "renamed" at row 0 was in no folder and
    // must stay silent.
    EXPECT_EQ(detached, QList<int>({1, 2}));
    // No folder shows as an invalid value, not as a null id.
    EXPECT_FALSE(model.data(model.index(2), NotesListModel::FolderIDRole).isValid());

    vm->deleteNote(middle.id);
    EXPECT_EQ(rowsOf(removed), QList<int>{1});
    // Up to here each write was reported as a change to single rows. A reset would make a view
    // drop its selection and scroll position.
    EXPECT_TRUE(resets.isEmpty());

    // A new transcript gives its row a new preview, in the list and in the store.
    vm->updateTranscript(newest.id, QStringLiteral("fresh words"), std::nullopt);
    EXPECT_EQ(model.data(model.index(0), NotesListModel::PreviewRole).toString(), QStringLiteral("fresh words"));

    // What the writes left is what a fresh load reads.
    vm->addNote(middle);
    // The middle note was added again under the id just deleted, so the comparison also covers a
    // row that left and came back.
    NotesViewModel fresh(store->mainContext());
    EXPECT_EQ(rowTexts(model), rowTexts(*fresh.listModel()));
    EXPECT_EQ(model.rowCount(), 3);
}

// The fields a stored note holds beyond its JSON form, for comparing whole notes.
QString everything(const LegacyNote &n)
{
    QStringList names;
    for (auto it = n.speakerNames.value_or(QMap<QString, QString>()).cbegin(); it != n.speakerNames.value_or(QMap<QString, QString>()).cend(); ++it)
        names << it.key() + QLatin1Char('=') + it.value();
    // A missing value is written as a dash, so a cleared error text differs from an empty one when
    // two notes are compared.
    return QString::fromUtf8(QJsonDocument(n.toJson(DateCoding::Iso8601)).toJson(QJsonDocument::Compact))
        + QStringLiteral("|%1|%2|%3|%4|%5")
              .arg(n.transcriptionStatus, n.lastTranscriptionError.value_or(QStringLiteral("-")),
                   n.podcastJobID.value_or(QStringLiteral("-")),
                   n.transcriptionStartedAt ? n.transcriptionStartedAt->toString(Qt::ISODateWithMs) : QStringLiteral("-"),
                   names.join(QLatin1Char(',')));
}

TEST_F(NotesViewModelTest, FieldWritesChangeOnlyTheirFieldsOfTheStoredNote)
{
    // No folder with this id is created; moving a note stores the id without asking whether the
    // folder exists.
    const QUuid folder = QUuid::createUuid();
    const QList<TranscriptSegment> segments{{0, 1, QStringLiteral("new words"), QStringLiteral("B")}};
    // Each case pairs a write through the view model with the same change made to a record in
    // memory. Whatever else the write touches then shows up as a difference between the two.
    const struct
    {
        const char *name;
        std::function<void(NotesViewModel &, const QUuid &)> write;
        std::function<void(LegacyNote &)> expect;
    } cases[] = {
        {"title", [](NotesViewModel &m, const QUuid &id) { m.updateTitle(id, QStringLiteral("New title")); },
         [](LegacyNote &n) { n.title = QStringLiteral("New title"); }},
        {"folder", [&](NotesViewModel &m, const QUuid &id) { m.moveNote(id, folder); },
         [&](LegacyNote &n) { n.folderID = folder; }},
        {"summary", [](NotesViewModel &m, const QUuid &id) { m.updateSummary(id, std::nullopt); },
         [](LegacyNote &n) { n.summary.reset(); }},
        {"transcript", [&](NotesViewModel &m, const QUuid &id) { m.updateTranscript(id, QStringLiteral("new words"), segments); },
         [&](LegacyNote &n) { n.transcript = QStringLiteral("new words"); n.segments = segments; }},
        {"status", [](NotesViewModel &m, const QUuid &id) { m.updateStatus(id, QStringLiteral("failed"), QStringLiteral("Timed out.")); },
         [](LegacyNote &n) { n.transcriptionStatus = QStringLiteral("failed"); n.lastTranscriptionError = QStringLiteral("Timed out."); n.transcriptionStartedAt.reset(); }},
        {"speakers", [](NotesViewModel &m, const QUuid &id) { m.updateSpeakerNames(id, QMap<QString, QString>{{QStringLiteral("A"), QStringLiteral("Ann")}}); },
         [](LegacyNote &n) { n.speakerNames = QMap<QString, QString>{{QStringLiteral("A"), QStringLiteral("Ann")}}; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The note is filled with values in fields that most cases do not write, so a write that
        // resets or overwrites them is caught. The processing status also gives it a start time,
        // which the "status" case has to clear.
        LegacyNote note = record(QStringLiteral("Old title"), ten);
        note.summary = QStringLiteral("old summary");
        note.segments = QList<TranscriptSegment>{{0, 1, QStringLiteral("old"), QStringLiteral("A")}};
        note.transcriptionStatus = QStringLiteral("processing");
        note.podcastJobID = QStringLiteral("job");
        vm->addNote(note);
        vm->saveChatMessages(note.id, QStringLiteral("[1]"));
        // Without this step the old and new update times would be equal and a write that forgot to
        // set one would pass.
        clock().advance(std::chrono::minutes(1));
        Preferences::standard().remove(QStringLiteral("sync_dirty_notes"));

        // Copied before the write, so it holds the old state with the start time and resolved
        // values the store added.
        LegacyNote expected = *vm->note(note.id);
        c.write(*vm, note.id);
        c.expect(expected);
        // The update time is the one field that each write changes besides its own.
        expected.updatedAt = clock().now();
        const auto written = vm->note(note.id);
        ASSERT_TRUE(written);
        EXPECT_EQ(everything(*written), everything(expected));
        // The chat is not in the record, so it is checked apart from it.
        EXPECT_EQ(vm->chatMessages(note.id), QStringLiteral("[1]"));
        EXPECT_EQ(dirty("sync_dirty_notes"), QStringList{uuidText(note.id)});
        NotesViewModel fresh(store->mainContext());
        // Compares the row changed in place with one read anew, for example the preview after a
        // transcript write.
        EXPECT_EQ(rowTexts(*vm->listModel()), rowTexts(*fresh.listModel()));
        // Each case starts from an empty list, and the row count of 0 at the end depends on that
        // too.
        vm->deleteNote(note.id);
    }

    // An unknown note: nothing written, nothing marked.
    Preferences::standard().remove(QStringLiteral("sync_dirty_notes"));
    // Runs the same writes with ids that no note has; none of them may create a note.
    for (const auto &c : cases)
        c.write(*vm, QUuid::createUuid());
    EXPECT_EQ(vm->listModel()->rowCount(), 0);
    EXPECT_TRUE(dirty("sync_dirty_notes").isEmpty());
}

} // namespace
