// The notes store at 10,000 notes (10 kB transcripts, 1 kB summaries, 20 folders): opening the store
// and loading the list against a raw SQLite read of the list's columns, the memory the list takes
// against those raw columns, search keystrokes, adding, deleting and changing one note, and deleting
// a folder of 500 notes with sync on.
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/preferences.h"
#include "store/note_search_index.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

using namespace ombrin;

namespace {

// BM_RawListColumnsRead and BM_OpenStoreAndLoadLists report an error unless they find exactly this
// many notes, so a benchmark that adds notes to the shared store has to delete them again.
constexpr int noteCount = 10000;
// Notes are dealt out by i % folderCount, so each folder gets 10,000 / 20 = 500 notes.
constexpr int folderCount = 20;

const char *const vocabulary[] = {
    "meeting", "budget", "team", "project", "quarter", "review", "customer", "design", "launch", "feature",
    "we", "should", "the", "and", "a", "to", "of", "in", "for", "on", "with", "about", "next", "week",
    "decided", "agreed", "follow", "up", "timeline", "risk", "issue", "update", "notes", "call", "plan",
    "sales", "market", "product", "roadmap", "hiring", "office", "travel", "report", "numbers", "growth",
};

// Adds random vocabulary words until the text has at least the given size. The text is plain
// ASCII, so characters and UTF-8 bytes count the same. The last word may overshoot: the longest
// words have 8 letters plus a separator, so a text one short of the limit ends at most 8 past it,
// which the 16 spare characters in the reserve cover.
QString words(QRandomGenerator &rng, int bytes)
{
    QString text;
    text.reserve(bytes + 16);
    while (text.size() < bytes) {
        text += QLatin1String(vocabulary[rng.bounded(int(std::size(vocabulary)))]);
        text += QLatin1Char(rng.bounded(12) == 0 ? '.' : ' ');
    }
    return text;
}

QString storePath()
{
    // Created on the first call and kept until the process exits, so all the benchmarks open the
    // same store file and see what earlier ones left in it.
    static QTemporaryDir dir;
    return dir.path() + QStringLiteral("/bench.store");
}

// Built once: every note is "t1 ... t10000"; every hundredth transcript holds the word "zeta" near its end.
void buildStore()
{
    auto store = NotesSchema::open(storePath());
    StoreContext &context = store->mainContext();
    // The fixed seed gives the same texts in every run, so timings can be compared; the ids still
    // differ from run to run.
    QRandomGenerator rng(42);
    QList<QUuid> folders;
    const QDateTime start(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < folderCount; ++i) {
        folders.append(QUuid::createUuid());
        context.insert(Folder::create(folders.last(), QStringLiteral("Folder %1").arg(i), QStringLiteral("folder"),
                                      QStringLiteral("blue"), start.addSecs(i)));
    }
    for (int i = 0; i < noteCount; ++i) {
        QString transcript = words(rng, 10 * 1024);
        // Picks 100 of the 10,000 notes. The vocabulary has no "zeta", so these are the only
        // transcripts that hold it. A transcript has at least 10,240 characters, so the insert
        // position is never negative.
        if (i % 100 == 0)
            transcript.insert(transcript.size() - 200, QStringLiteral(" zeta "));
        // Creation times lie one minute apart, so no two built notes share one; the last falls
        // 9,999 minutes after the start, early on 8 January.
        auto note = Note::create(QUuid::createUuid(), QStringLiteral("Note %1").arg(i), transcript, words(rng, 1024),
                                 std::nullopt, std::nullopt, QStringLiteral("recording_%1.m4a").arg(i), 300,
                                 start.addSecs(60 * i), start.addSecs(60 * i));
        note->setFolderID(folders[i % folderCount]);
        context.insert(note);
    }
    // Folders and notes are all written by this one save. A failure ends the process, since no
    // benchmark means anything without the store.
    if (!context.save())
        qFatal("could not build the benchmark store: %s", qPrintable(context.lastError()));
}

// What the list shows, read with plain SQLite into plain values: the floor for a list load.
struct RawRow
{
    QString id, title, status, folderID, preview;
    qint64 createdAt = 0, updatedAt = 0;
    double duration = 0;
};

std::vector<RawRow> rawListRead()
{
    // Return codes are not looked at here: a failed open or prepare yields no rows, and the row
    // count check in BM_RawListColumnsRead then reports it.
    sqlite3 *db = nullptr;
    sqlite3_open_v2(storePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, title, createdAt, updatedAt, duration, transcriptionStatus, folderID, "
                           "preview FROM Note", -1, &stmt, nullptr);
    // SQLite owns the column's bytes only until the next step, so the text is copied into a
    // QString at once. A NULL column gives a null string.
    auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    };
    std::vector<RawRow> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        RawRow row;
        row.id = text(0);
        row.title = text(1);
        row.createdAt = sqlite3_column_int64(stmt, 2);
        row.updatedAt = sqlite3_column_int64(stmt, 3);
        row.duration = sqlite3_column_double(stmt, 4);
        row.status = text(5);
        row.folderID = text(6);
        row.preview = text(7);
        rows.push_back(std::move(row));
    }
    // The statement has to go before the connection, because sqlite3_close refuses to close while
    // a statement is still open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

void BM_RawListColumnsRead(benchmark::State &state)
{
    for (auto _ : state) {
        const auto rows = rawListRead();
        if (rows.size() != size_t(noteCount))
            state.SkipWithError("notes missing");
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_RawListColumnsRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenStoreAndLoadLists(benchmark::State &state)
{
    for (auto _ : state) {
        // The store is opened and closed inside the timed loop. The view model is declared after
        // it and so is destroyed first, while the context it was given still exists.
        auto store = NotesSchema::open(storePath());
        NotesViewModel vm(store->mainContext());
        benchmark::DoNotOptimize(vm.listModel()->rowCount());
        if (vm.listModel()->rowCount() != noteCount)
            state.SkipWithError("notes missing");
    }
}
BENCHMARK(BM_OpenStoreAndLoadLists)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two parts of the above: opening the store, and the view model's load on an open store.
void BM_OpenStoreOnly(benchmark::State &state)
{
    // The returned store is a temporary that dies at the end of the statement, so closing it is
    // timed as well.
    for (auto _ : state)
        benchmark::DoNotOptimize(NotesSchema::open(storePath()));
}
BENCHMARK(BM_OpenStoreOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadListsOnOpenStore(benchmark::State &state)
{
    // Opened outside the loop, so only building and destroying the view model is timed.
    auto store = NotesSchema::open(storePath());
    for (auto _ : state) {
        NotesViewModel vm(store->mainContext());
        benchmark::DoNotOptimize(vm.listModel()->rowCount());
    }
}
BENCHMARK(BM_LoadListsOnOpenStore)->Unit(benchmark::kMillisecond)->UseRealTime();

// Returns the bytes in allocations not yet freed. Callers subtract two readings to learn what was
// allocated and kept between them.
size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// Heap bytes held by the loaded list (store and view model) against the raw list columns; the
// search filters, built afterwards, are counted apart.
void BM_MemoryOfTheLoadedList(benchmark::State &state)
{
    for (auto _ : state) {
        const size_t base = heapInUse();
        size_t raw = 0;
        {
            const auto rows = rawListRead();
            // Read while the rows are still alive; the inner scope then frees them before the next
            // baseline is taken.
            raw = heapInUse() - base;
        }
        // A new baseline, so that anything the raw read left allocated is not charged to the list.
        const size_t beforeStore = heapInUse();
        auto store = NotesSchema::open(storePath());
        NotesViewModel vm(store->mainContext());
        const size_t list = heapInUse() - beforeStore;
        vm.searchIndex()->finish();
        // Takes off both the baseline and the list. With 5 MB before the store, 25 MB after the
        // load and 35 MB after finish(), the list counts 20 MB and the filters 10 MB.
        const size_t filters = heapInUse() - beforeStore - list;
        state.counters["raw_list_MB"] = raw / 1e6;
        state.counters["list_MB"] = list / 1e6;
        state.counters["list_vs_raw"] = double(list) / double(raw);
        state.counters["search_filters_MB"] = filters / 1e6;
    }
}
BENCHMARK(BM_MemoryOfTheLoadedList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One keystroke: the filtered rows for a four-letter text plus the excerpts of the first 50 rows.
void searchKeystroke(benchmark::State &state, const QString &text, bool filtersBuilt)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    if (filtersBuilt)
        vm.searchIndex()->finish();
    qsizetype hits = 0;
    for (auto _ : state) {
        // A search before the filters are built needs a new load for each iteration, done with the
        // timer paused so that only the search counts.
        if (!filtersBuilt) {
            state.PauseTiming();
            vm.loadNotes(); // a fresh load: the filters start again
            state.ResumeTiming();
        }
        vm.setSearchText(text);
        const QList<NoteRow> rows = vm.filteredRows();
        hits = rows.size();
        // Takes excerpts for at most 50 rows: 100 hits give 50 excerpts, 3 hits give 3, and no
        // hits give none.
        for (qsizetype i = 0; i < std::min<qsizetype>(50, rows.size()); ++i)
            benchmark::DoNotOptimize(vm.searchSnippet(rows[i].id));
    }
    state.counters["hits"] = double(hits);
}

// "team" is one of 45 vocabulary words. A transcript of 10,240 characters has about 1,700 words,
// so it holds the word some 38 times and practically every note matches.
void BM_SearchKeystrokeCommonWord(benchmark::State &state) { searchKeystroke(state, QStringLiteral("team"), true); }
void BM_SearchKeystrokeRareWord(benchmark::State &state) { searchKeystroke(state, QStringLiteral("zeta"), true); }
void BM_SearchKeystrokeBeforeFiltersAreBuilt(benchmark::State &state) { searchKeystroke(state, QStringLiteral("zeta"), false); }
BENCHMARK(BM_SearchKeystrokeCommonWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchKeystrokeRareWord)->Unit(benchmark::kMillisecond)->UseRealTime();
// The count is fixed because the library would otherwise choose it from the timed part alone,
// while each iteration also pays for an untimed reload.
BENCHMARK(BM_SearchKeystrokeBeforeFiltersAreBuilt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The filters' build after a load: the longest single slice (what the event loop waits for at once)
// and the whole build.
void BM_SearchFiltersBuildSlices(benchmark::State &state)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    for (auto _ : state) {
        state.PauseTiming();
        vm.loadNotes();
        state.ResumeTiming();
        double longest = 0;
        QElapsedTimer total;
        total.start();
        // The index builds from the event loop, so each processEvents call is timed as one slice,
        // together with any other event waiting then. An index already complete skips the loop and
        // leaves the longest slice at 0.
        while (!vm.searchIndex()->isComplete()) {
            QElapsedTimer slice;
            slice.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, slice.nsecsElapsed() / 1e6);
        }
        state.counters["longest_slice_ms"] = longest;
        state.counters["total_ms"] = total.nsecsElapsed() / 1e6;
    }
}
BENCHMARK(BM_SearchFiltersBuildSlices)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One note added, deleted or changed at 10,000 notes, as the list sees it.
void BM_AddNote(benchmark::State &state)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    QList<QUuid> added;
    for (auto _ : state) {
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Added");
        note.transcript = QStringLiteral("A new note");
        note.createdAt = note.updatedAt = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        vm.addNote(note);
        added.append(note.id);
    }
    // Runs after the timed loop and brings the shared store back to its 10,000 notes.
    for (const QUuid &id : std::as_const(added))
        vm.deleteNote(id);
}
BENCHMARK(BM_AddNote)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeleteNote(benchmark::State &state)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    for (auto _ : state) {
        // Each iteration adds its own note untimed and deletes it timed, so the list is back at
        // its old size every time.
        state.PauseTiming();
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("To delete");
        note.createdAt = note.updatedAt = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        vm.addNote(note);
        state.ResumeTiming();
        vm.deleteNote(note.id);
    }
}
BENCHMARK(BM_DeleteNote)->Unit(benchmark::kMillisecond)->UseRealTime();

// updateNote on one note (a screen's whole copy), with the list's row change.
void BM_UpdateNote(benchmark::State &state)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    // Takes a copy of the note in the middle of the list, row 5,000, once before the loop; the
    // loop then changes only its title.
    LegacyNote record = *vm.note(vm.listModel()->row(noteCount / 2).id);
    int n = 0;
    for (auto _ : state) {
        // The counter makes each title differ from the one before, so no update in the loop
        // repeats the last one's title.
        record.title = QStringLiteral("Edited %1").arg(++n);
        vm.updateNote(record);
        benchmark::DoNotOptimize(vm.listModel()->rowCount());
    }
}
BENCHMARK(BM_UpdateNote)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UpdateTitle(benchmark::State &state)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    const QUuid id = vm.listModel()->row(noteCount / 2).id;
    int n = 0;
    for (auto _ : state)
        vm.updateTitle(id, QStringLiteral("Renamed %1").arg(++n));
}
BENCHMARK(BM_UpdateTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

// Deleting a folder of 500 notes with sync on, with a 3 MB old notes blob among the preferences.
void BM_DeleteFolderOf500WithSyncOn(benchmark::State &state)
{
    Preferences &prefs = Preferences::standard();
    prefs.setBool(QStringLiteral("sync_enabled"), true);
    prefs.setData(QStringLiteral("saved_notes"), QByteArray(3 * 1024 * 1024, 'n'));
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    QList<QUuid> members;
    // Takes every second row, 0 to 998, so the folder's notes are spread through the list instead
    // of forming one block.
    for (int i = 0; i < 500; ++i)
        members.append(vm.listModel()->row(i * 2).id);
    // Every iteration moves the same 500 notes into a new folder, so this relies on deleteFolder
    // leaving the notes themselves in the store.
    for (auto _ : state) {
        state.PauseTiming();
        const QUuid folder = QUuid::createUuid();
        vm.createFolder({folder, QStringLiteral("Big"), QStringLiteral("folder"), QStringLiteral("blue"),
                         QDateTime::currentDateTimeUtc()});
        for (const QUuid &id : std::as_const(members))
            store->mainContext().fetchByID<Note>(id)->setFolderID(folder);
        // The folder was set on the stored notes directly, past the view model, so they are saved
        // and reloaded before the timed delete.
        store->mainContext().save();
        vm.loadNotes();
        // Cleared each time, so that no iteration starts with entries left by the one before.
        prefs.remove(QStringLiteral("sync_dirty_notes"));
        state.ResumeTiming();
        vm.deleteFolder(folder);
    }
    // The preferences are shared by the whole process, so both keys are removed to keep them from
    // affecting benchmarks that run later.
    prefs.remove(QStringLiteral("sync_enabled"));
    prefs.remove(QStringLiteral("saved_notes"));
}
BENCHMARK(BM_DeleteFolderOf500WithSyncOn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // Set before the application object, the store and the preferences are first used, so that
    // code reading it finds the temporary directory.
    qputenv("OMBRIN_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
    // Runs once before the library starts, so the build is in no timing, though it takes place
    // whichever benchmarks are selected.
    buildStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Done while the application object and the temporary home still exist, as both are destroyed
    // when main returns.
    SyncService::resetShared();
    return 0;
}
