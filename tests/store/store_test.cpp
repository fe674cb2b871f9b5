/*
 * Runs the note store against real SQLite files, with one in-memory case, and checks what reaches
 * the disk as well as what a context reports. Most cases insert objects into a container's main
 * context, save, then open a second container on the same path, so that the values compared come
 * from the file and not from live handles. Raw SQLite connections play the other process: they
 * damage rows, hold the write lock, build tables in older layouts or drop parts of the schema. The
 * last case hands the store to a separate program and cuts the file under it.
 */
#include "platform/store_container.h"
#include "platform/uuid_text.h"
#include "store/folder.h"
#include "store/note.h"
#include "store/notes_schema.h"

#include "support/peer_program.h"
#include "support/temp_home.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>

#include <sqlite3.h>

using namespace ombrin;

namespace {

// A fixed UTC instant, so that expected times do not depend on the machine's zone and the sort
// tests can order notes by plain offsets from it.
const QDateTime t0(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC);

// The default id is evaluated on each call, so two notes made with the same title and time are
// still separate rows. Pass an id only to look the note up later or to collide with a stored one.
// The creation time also serves as the update time.
std::shared_ptr<Note> makeNote(const QString &title, const QDateTime &created = t0, const QUuid &id = QUuid::createUuid())
{
    return Note::create(id, title, QStringLiteral("text of ") + title, std::nullopt, std::nullopt, std::nullopt,
                        std::nullopt, 1.5, created, created);
}

// Runs SQL on a second connection, as another process would.
void sideSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    // sqlite3_open creates a missing file, which lets the tests build older or newer stores from
    // nothing. A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    // sqlite3_exec runs every statement in a semicolon-separated string, stopping at the first
    // error, so callers can pass a whole script.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class StoreTest : public test::TempHomeTest
{
protected:
    QString path() const { return home() + QStringLiteral("/test.store"); }
    // Each call gives a new container on the same file, owned by the caller. If the result is not
    // kept, the container is gone at the end of the statement.
    std::unique_ptr<StoreContainer> open() { return NotesSchema::open(path()); }
};

TEST_F(StoreTest, ANewNoteGetsItsDefaultsAndSurvivesReopening)
{
    const QUuid id = QUuid::createUuid();
    {
        auto store = open();
        auto note = makeNote(QStringLiteral("A"), t0, id);
        // Set before the save and expected to be false after reopening: this flag lives only in
        // the object and is not stored.
        note->setIsProcessing(true);
        EXPECT_EQ(note->chatMessagesJSON(), QStringLiteral("[]"));
        EXPECT_EQ(note->transcriptionStatus(), QStringLiteral("success"));
        store->mainContext().insert(note);
        ASSERT_TRUE(store->mainContext().save()) << store->mainContext().lastError().toStdString();
    }
    // The file remembers WAL mode and the schema version.
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
    // Returns the first column of the first row as text. With no row it returns a null string,
    // which matches neither expected value, so a failed query shows up as a failed check.
    auto pragma = [&](const char *sql) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        QString value;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        // The statement must be finalized before sqlite3_close, which refuses to close a
        // connection that still has open statements.
        sqlite3_finalize(stmt);
        return value;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(pragma("PRAGMA user_version"), QStringLiteral("10000"));
    sqlite3_close(db);
    auto store = open();
    auto notes = store->mainContext().fetch<Note>();
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 1);
    const auto &note = notes->first();
    EXPECT_EQ(note->id(), id);
    EXPECT_EQ(note->createdAt(), t0);
    EXPECT_EQ(note->duration(), 1.5);
    EXPECT_FALSE(note->isProcessing());
    EXPECT_EQ(note->chatMessagesJSON(), QStringLiteral("[]"));
    EXPECT_EQ(note->transcriptionStatus(), QStringLiteral("success"));
    // The values are joined with ||, so a single optional that came back filled fails the check,
    // though the message will not tell which one.
    EXPECT_FALSE(note->segments() || note->speakerNames() || note->summary() || note->audioFileName() || note->folderID()
                 || note->folder() || note->lastTranscriptionError() || note->podcastJobID() || note->transcriptionStartedAt());
}

TEST_F(StoreTest, SegmentsAndSpeakerNamesRoundTrip)
{
    // Each segment brings its own edge case: a plain one, one with null text and no speaker, and
    // one with a non-ASCII letter and quotes that the stored JSON must escape. The second ends at
    // 0.5, before its start of 1.25, so the values must come back as given, without reordering or
    // correction.
    const QList<TranscriptSegment> segments{{0, 1.25, QStringLiteral("Hello"), QStringLiteral("A")},
                                            {1.25, 0.5, QString(), std::nullopt},
                                            {2, 3, QStringLiteral("Zoë \"quoted\""), QStringLiteral("B")}};
    // The empty name under B must keep its key: dropping it on the way would make the maps
    // unequal.
    const QMap<QString, QString> names{{QStringLiteral("A"), QStringLiteral("Ana")}, {QStringLiteral("B"), QString()}};
    const QUuid id = QUuid::createUuid();
    {
        auto store = open();
        auto note = makeNote(QStringLiteral("S"), t0, id);
        note->setSegments(segments);
        note->setSpeakerNames(names);
        note->setTranscriptionStartedAt(t0.addSecs(5));
        store->mainContext().insert(note);
        ASSERT_TRUE(store->mainContext().save());
    }
    // The container is a temporary that dies at the end of this statement, so the checks below
    // also rely on a fetched note staying readable after its store has closed.
    auto note = open()->mainContext().fetchByID<Note>(id);
    ASSERT_TRUE(note);
    const auto read = note->segments();
    ASSERT_TRUE(read);
    // Stops the test unless there are three segments, which keeps the indexing in the loop within
    // range.
    ASSERT_EQ(read->size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*read)[i].start, segments[i].start);
        EXPECT_EQ((*read)[i].end, segments[i].end);
        EXPECT_EQ((*read)[i].text, segments[i].text);
        EXPECT_EQ((*read)[i].speaker, segments[i].speaker);
    }
    EXPECT_EQ(note->speakerNames(), names);
    EXPECT_EQ(note->transcriptionStartedAt(), t0.addSecs(5));
}

TEST_F(StoreTest, OneObjectPerIdAndPerStoredNote)
{
    auto store = open();
    StoreContext &context = store->mainContext();
    const QUuid id = QUuid::createUuid();
    context.insert(makeNote(QStringLiteral("first"), t0, id));
    context.insert(makeNote(QStringLiteral("twin"), t0));
    ASSERT_TRUE(context.save());
    // A different object with an id that is already stored. The save must succeed and replace the
    // row's content rather than fail on the unique id or add a row.
    context.insert(makeNote(QStringLiteral("second"), t0.addSecs(60), id));
    ASSERT_TRUE(context.save());

    auto again = open();
    auto notes = again->mainContext().fetch<Note>(StoreFetchDescriptor::matching(QStringLiteral("id"), id));
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 1);
    EXPECT_EQ(notes->first()->title(), QStringLiteral("second"));

    // Two fetches of one note give the same handle; two notes with equal values do not.
    auto a = context.fetchByID<Note>(id);
    auto b = context.fetchByID<Note>(id);
    EXPECT_EQ(a, b);
    auto all = context.fetch<Note>();
    // Three inserts leave two rows, \"second\" and \"twin\", because the first and third share an
    // id.
    ASSERT_EQ(all->size(), 2);
    EXPECT_NE(all->at(0), all->at(1));
}

TEST_F(StoreTest, FetchSortsFiltersAndSeesUnsavedChanges)
{
    auto store = open();
    StoreContext &context = store->mainContext();
    const QUuid folder = QUuid::createUuid();
    // Inserted as 10, 12, 11, which is neither ascending nor descending by time, so a fetch that
    // ignored the sort would fail both order checks below.
    auto ten = makeNote(QStringLiteral("10"), t0);
    auto twelve = makeNote(QStringLiteral("12"), t0.addSecs(7200));
    auto eleven = makeNote(QStringLiteral("11"), t0.addSecs(3600));
    eleven->setFolderID(folder);
    for (const auto &n : {ten, twelve, eleven})
        context.insert(n);
    ASSERT_TRUE(context.save());

    auto titles = [&](const StoreFetchDescriptor &d) {
        QStringList out;
        // The result is held in a local because looping directly over the dereferenced temporary
        // would, before C++23, read a list that is already destroyed.
        const auto notes = context.fetch<Note>(d);
        for (const auto &n : *notes)
            out << n->title();
        return out;
    };
    // The second argument chooses ascending order, so false puts the newest note first.
    EXPECT_EQ(titles(StoreFetchDescriptor::sorted(QStringLiteral("createdAt"), false)), QStringList({"12", "11", "10"}));
    EXPECT_EQ(titles(StoreFetchDescriptor::sorted(QStringLiteral("createdAt"), true)), QStringList({"10", "11", "12"}));
    EXPECT_EQ(titles(StoreFetchDescriptor::matching(QStringLiteral("folderID"), folder)), QStringList({"11"}));
    // An invalid QVariant matches notes that have no folder id: here 10 and 12, but not 11.
    EXPECT_EQ(titles(StoreFetchDescriptor::matching(QStringLiteral("folderID"), QVariant())).size(), 2);

    // Before saving: a changed folder id, a pending insert and a pending delete are all seen.
    ten->setFolderID(folder);
    context.insert(makeNote(QStringLiteral("13"), t0.addSecs(10800)));
    context.deleteObject(twelve);
    EXPECT_EQ(titles(StoreFetchDescriptor::sorted(QStringLiteral("createdAt"), false)), QStringList({"13", "11", "10"}));
    // Counts 10 and 11. The stored row of 10 still has no folder id, so the filter has to take the
    // unsaved value into account.
    EXPECT_EQ(titles(StoreFetchDescriptor::matching(QStringLiteral("folderID"), folder)).size(), 2);

    context.rollback();
    EXPECT_FALSE(context.hasChanges());
    // Rollback restores the handle the test already holds; the caller need not fetch the note
    // again to see the old value.
    EXPECT_FALSE(ten->folderID().has_value());
    // The pending insert of 13 is gone and the deleted 12 is back, so the list equals the one
    // after the save.
    EXPECT_EQ(titles(StoreFetchDescriptor::sorted(QStringLiteral("createdAt"), false)), QStringList({"12", "11", "10"}));
}

TEST_F(StoreTest, DeletingAFolderLeavesItsNotesAndTheirFolderIds)
{
    auto store = open();
    StoreContext &context = store->mainContext();
    const QUuid folderId = QUuid::createUuid();
    auto folder = Folder::create(folderId, QStringLiteral("Work"), QStringLiteral("folder"), QStringLiteral("blue"), t0);
    auto note = makeNote(QStringLiteral("n"));
    // Both fields get the same id but follow different rules: when the folder is deleted, folderID
    // keeps its value and the folder relationship is cleared.
    note->setFolderID(folderId);
    note->setFolder(folderId);
    context.insert(folder);
    context.insert(note);
    ASSERT_TRUE(context.save());
    context.deleteObject(folder);
    ASSERT_TRUE(context.save());

    auto reopened = open();
    EXPECT_TRUE(reopened->mainContext().fetch<Folder>()->isEmpty());
    auto stored = reopened->mainContext().fetchByID<Note>(note->id());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->folderID(), folderId); // membership is the notes' own business
    EXPECT_FALSE(stored->folder().has_value()); // the relationship is nullified
}

TEST_F(StoreTest, AFailedSaveKeepsTheChangesAndRollbackDropsThem)
{
    auto store = open();
    // Without a wait the save fails at once on the lock held below, instead of pausing the test
    // for the length of the timeout.
    store->setBusyTimeout(0);
    StoreContext &context = store->mainContext();
    auto note = makeNote(QStringLiteral("kept"));
    context.insert(note);
    ASSERT_TRUE(context.save());

    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &other), SQLITE_OK);
    // Takes the write lock straight away. In WAL mode readers can continue but a second writer
    // cannot, so only the save is blocked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    note->setTitle(QStringLiteral("changed"));
    // Gives the failing save an insert to carry besides the title change, so that the rollback has
    // both kinds of change to undo.
    context.insert(makeNote(QStringLiteral("new")));
    EXPECT_FALSE(context.save());
    EXPECT_FALSE(context.lastError().isEmpty());
    EXPECT_TRUE(context.hasChanges());
    // Ends the outside transaction before the context is used again, so the checks that follow no
    // longer depend on the lock.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    context.rollback();
    EXPECT_EQ(note->title(), QStringLiteral("kept"));
    auto notes = context.fetch<Note>();
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->size(), 1);
}

TEST_F(StoreTest, DamagedRowsAreSkippedAndAMissingTableFailsTheFetch)
{
    auto store = open();
    StoreContext &context = store->mainContext();
    auto good = makeNote(QStringLiteral("good"));
    auto bad = makeNote(QStringLiteral("bad"));
    auto badNames = makeNote(QStringLiteral("bad names"));
    context.insert(good);
    context.insert(bad);
    context.insert(badNames);
    ASSERT_TRUE(context.save());
    // Both values are valid JSON of the wrong type: a string where a segment's start must be a
    // number, and a number where a speaker's name must be text. Parsing alone would accept them,
    // so the reader has to check types too.
    const QString update = QStringLiteral("UPDATE Note SET segments = '[{\"start\":\"x\"}]' WHERE id = '%1';"
                                          "UPDATE Note SET speakerNames = '{\"A\":1}' WHERE id = '%2'")
                               .arg(uuidText(bad->id()), uuidText(badNames->id()));
    sideSql(path(), update.toUtf8().constData());

    // A new container has no handles from the first context, so its notes must be built from the
    // altered rows.
    auto reopened = open();
    auto notes = reopened->mainContext().fetch<Note>();
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 1);
    EXPECT_EQ(notes->first()->title(), QStringLiteral("good"));

    sideSql(path(), "DROP TABLE Note");
    // A failed fetch gives no value at all, which callers can tell apart from an empty list; the
    // reason is then in lastError.
    EXPECT_FALSE(reopened->mainContext().fetch<Note>().has_value());
    EXPECT_FALSE(reopened->mainContext().lastError().isEmpty());
}

TEST_F(StoreTest, OpeningTellsDamagedFromNewerAndRenamesTheOldAudioColumn)
{
    {
        // The block closes the file, and so flushes it, before the store tries to open it.
        QFile junk(path());
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        // A SQLite file starts with a fixed header text; a page of x bytes lacks it, so the open
        // must report NotADatabase and not an empty store.
        junk.write(QByteArray(4096, 'x'));
    }
    try {
        open();
        FAIL() << "a file that is not a store opened";
    } catch (const StoreError &error) {
        EXPECT_EQ(error.kind(), StoreError::Kind::NotADatabase);
    }
    QFile::remove(path());

    // With the junk removed, this creates a valid database whose only content is a version above
    // the current 10000. The open must refuse it by the version alone, since there are no tables
    // to judge by.
    sideSql(path(), "PRAGMA user_version = 20000");
    try {
        open();
        FAIL() << "a newer store opened";
    } catch (const StoreError &error) {
        EXPECT_EQ(error.kind(), StoreError::Kind::NewerSchema);
    }
    QFile::remove(path());

    // A store written before the audio attribute was renamed.
    sideSql(path(), "CREATE TABLE Note (id TEXT NOT NULL UNIQUE, title TEXT, transcript TEXT, duration REAL, "
                    "createdAt INTEGER, updatedAt INTEGER, audioFilePath TEXT);"
                    "INSERT INTO Note VALUES ('0F8FAD5B-D9CB-469F-A165-70867728950E', 'old', 't', 2, 0, 0, 'recording_1.m4a')");
    // The old table has audioFilePath and neither chat messages nor a status. Opening must carry
    // the path over to audioFileName and give the absent attributes the same defaults as a new
    // note.
    auto store = open();
    auto notes = store->mainContext().fetch<Note>();
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 1);
    EXPECT_EQ(notes->first()->audioFileName(), QStringLiteral("recording_1.m4a"));
    EXPECT_EQ(notes->first()->chatMessagesJSON(), QStringLiteral("[]"));
    EXPECT_EQ(notes->first()->transcriptionStatus(), QStringLiteral("success"));
}

// An open of a store that has all it needs only reads: it succeeds while another process holds the
// write lock. A part gone missing at the same version (here the list's index) is made again.
TEST_F(StoreTest, AnUpToDateStoreOpensWithoutTheWriteLockAndRegainsAMissingIndex)
{
    {
        auto store = open();
        store->mainContext().insert(makeNote(QStringLiteral("kept")));
        ASSERT_TRUE(store->mainContext().save());
    }
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &writer), SQLITE_OK);
    // From here until the ROLLBACK any write by the store would meet a held lock, so an open that
    // wrote something even when nothing had changed would fail.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        auto store = open();
        const auto notes = store->mainContext().fetch<Note>();
        ASSERT_TRUE(notes);
        EXPECT_EQ(notes->size(), 1);
    } catch (const StoreError &error) {
        // ADD_FAILURE records the failure without leaving the test, so the writer's transaction is
        // still ended and its connection closed below.
        ADD_FAILURE() << "an up-to-date store did not open beside a writer: " << error.description().toStdString();
    }
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);

    // Returns -1 if the query gives no row, so a broken query cannot pass for a missing index,
    // which counts as 0.
    auto indexCount = [this] {
        sqlite3 *db = nullptr;
        sqlite3_open(path().toUtf8().constData(), &db);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'Note_list'", -1, &stmt, nullptr);
        const int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return count;
    };
    sideSql(path(), "DROP INDEX Note_list");
    ASSERT_EQ(indexCount(), 0);
    // The container is dropped at once: opening alone must restore the index. The DROP left
    // user_version as it was, so the open cannot rely on the version to decide that nothing is
    // missing.
    open();
    EXPECT_EQ(indexCount(), 1);
}

// A store written before previews were kept gets them from its transcripts once, cut between whole
// characters as a new write cuts them; later transcript writes keep them current.
TEST_F(StoreTest, AnOlderStoreGainsPreviewsOfItsTranscripts)
{
    // The hex of 150 zero bytes is 150 pairs of '00', and each pair is replaced by the character
    // U+1F600, giving a transcript of 150 emoji. Every one takes two UTF-16 units in a QString, so
    // a cut at the wrong place would split a character.
    sideSql(path(), "CREATE TABLE Note (id TEXT NOT NULL UNIQUE, title TEXT, transcript TEXT, duration REAL, "
                    "createdAt INTEGER, updatedAt INTEGER);"
                    "INSERT INTO Note VALUES ('0F8FAD5B-D9CB-469F-A165-70867728950E', 'long', "
                    "replace(hex(zeroblob(150)), '00', char(128512)), 2, 0, 0);"
                    "INSERT INTO Note VALUES ('1F8FAD5B-D9CB-469F-A165-70867728950E', 'short', 'a few words', 2, 1, 1);"
                    "INSERT INTO Note VALUES ('2F8FAD5B-D9CB-469F-A165-70867728950E', 'empty', '', 2, 2, 2)");
    QHash<QString, QString> expected;
    // Of the 150 emoji 100 are kept, which is 200 UTF-16 units.
    expected[QStringLiteral("long")] = QString::fromUcs4(U"\U0001F600").repeated(100);
    expected[QStringLiteral("short")] = QStringLiteral("a few words");
    expected[QStringLiteral("empty")] = QString();
    {
        auto store = open();
        auto notes = store->mainContext().fetch<Note>();
        ASSERT_TRUE(notes);
        ASSERT_EQ(notes->size(), 3);
        for (const auto &note : *notes) {
            EXPECT_EQ(note->preview(), expected.value(note->title())) << note->title().toStdString();
            // Compares the preview filled in at opening with the one Note computes itself, so the
            // two ways of cutting cannot drift apart.
            EXPECT_EQ(note->preview(), Note::previewOf(note->transcript()));
        }
        auto shortNote = store->mainContext().fetchByID<Note>(QUuid(QStringLiteral("1F8FAD5B-D9CB-469F-A165-70867728950E")));
        ASSERT_TRUE(shortNote);
        // Only the transcript is set; the preview has to follow it and be saved along with it.
        shortNote->setTranscript(QStringLiteral("rewritten"));
        ASSERT_TRUE(store->mainContext().save());
    }
    // Reopening fills nothing again: the rewritten preview stays.
    auto store = open();
    auto note = store->mainContext().fetchByID<Note>(QUuid(QStringLiteral("1F8FAD5B-D9CB-469F-A165-70867728950E")));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->preview(), QStringLiteral("rewritten"));
}

TEST_F(StoreTest, AnInMemoryStoreWorksAlike)
{
    // There is no file to open a second time, so the save and the fetch both go through this one
    // container.
    auto store = NotesSchema::openInMemory();
    EXPECT_TRUE(store->isInMemory());
    auto folder = Folder::create(QUuid::createUuid(), QStringLiteral("F"), QStringLiteral("star"), QStringLiteral("red"), t0);
    store->mainContext().insert(folder);
    ASSERT_TRUE(store->mainContext().save());
    auto folders = store->mainContext().fetch<Folder>();
    ASSERT_TRUE(folders);
    ASSERT_EQ(folders->size(), 1);
    EXPECT_EQ(folders->first()->legacyRecord(), folder->legacyRecord());
}

// Another program (or a full disk) may cut the store file while it is open. Reading it must then end
// in an error or in rows still held in memory; a memory map of the file would die on a bus error. The store
// is open in a program of its own, so that such a death is reported instead of ending every test.
TEST_F(StoreTest, AStoreCutWhileOpenGivesAnErrorNotACrash)
{
    test::PeerProgram reader(QStringLiteral(OMBRIN_STORE_PEER), {path()});
    ASSERT_EQ(reader.ask(QStringLiteral("add 400 20000")).toStdString(), "saved");
    // Moves the notes from the log into the main file and empties the log. Otherwise much of the
    // data could still sit in the log, and cutting the main file would prove little.
    sideSql(path(), "PRAGMA wal_checkpoint(TRUNCATE)");
    // A frame in the log makes the store trust the log's page count over the file's size.
    ASSERT_EQ(reader.ask(QStringLiteral("add 1 0")).toStdString(), "saved");
    // Reading maps the file as it is now, when the store maps it at all.
    ASSERT_EQ(reader.ask(QStringLiteral("read")).toStdString(), "401 notes");
    const qint64 fullSize = QFileInfo(path()).size();
    // Ensures that the cut takes away nearly everything: 16384 bytes are less than 1/256 of a file
    // over 4 MiB.
    ASSERT_GT(fullSize, 4 * 1024 * 1024);
    ASSERT_TRUE(QFile::resize(path(), 16384));

    // Two answers are accepted: all 401 notes, when they were still in memory, or an error with
    // some text after its prefix. A smaller count would mean that lost rows went unnoticed.
    const QString outcome = reader.ask(QStringLiteral("read"));
    EXPECT_TRUE(outcome == QLatin1String("401 notes")
                || (outcome.startsWith(QLatin1String("error: ")) && outcome.size() > int(qstrlen("error: "))))
        << outcome.toStdString();
    EXPECT_TRUE(reader.endsCleanly());
}

} // namespace
