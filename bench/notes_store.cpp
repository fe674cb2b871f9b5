// The notes store at 10,000 notes (10 kB transcripts, 1 kB summaries, 20 folders): opening the store
// and loading the lists, one keystroke of search, and one note update as the user sees it.
#include "platform/clock.h"
#include "platform/date_format.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace ombrin;

namespace {

constexpr int noteCount = 10000;
constexpr int folderCount = 20;

const char *const vocabulary[] = {
    "meeting", "budget", "team", "project", "quarter", "review", "customer", "design", "launch", "feature",
    "we", "should", "the", "and", "a", "to", "of", "in", "for", "on", "with", "about", "next", "week",
    "decided", "agreed", "follow", "up", "timeline", "risk", "issue", "update", "notes", "call", "plan",
    "sales", "market", "product", "roadmap", "hiring", "office", "travel", "report", "numbers", "growth",
};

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
    static QTemporaryDir dir;
    return dir.path() + QStringLiteral("/bench.store");
}

// Built once: every note is "t1 ... t10000"; every hundredth transcript holds the word "zeta" near its end.
void buildStore()
{
    auto store = NotesSchema::open(storePath());
    StoreContext &context = store->mainContext();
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
        if (i % 100 == 0)
            transcript.insert(transcript.size() - 200, QStringLiteral(" zeta "));
        auto note = Note::create(QUuid::createUuid(), QStringLiteral("Note %1").arg(i), transcript, words(rng, 1024),
                                 std::nullopt, std::nullopt, QStringLiteral("recording_%1.m4a").arg(i), 300,
                                 start.addSecs(60 * i), start.addSecs(60 * i));
        note->setFolderID(folders[i % folderCount]);
        context.insert(note);
    }
    if (!context.save())
        qFatal("could not build the benchmark store: %s", qPrintable(context.lastError()));
}

void BM_OpenStoreAndLoadLists(benchmark::State &state)
{
    for (auto _ : state) {
        auto store = NotesSchema::open(storePath());
        NotesViewModel vm(store->mainContext());
        benchmark::DoNotOptimize(vm.notes().size());
        if (vm.notes().size() != noteCount)
            state.SkipWithError("notes missing");
    }
}
BENCHMARK(BM_OpenStoreAndLoadLists)->Unit(benchmark::kMillisecond)->UseRealTime();

// One keystroke: the filtered list for a four-letter text plus the excerpts of the first 50 rows.
void searchKeystroke(benchmark::State &state, const QString &text, bool warm)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    if (warm) {
        vm.setSearchText(QStringLiteral("warm"));
        benchmark::DoNotOptimize(vm.filteredNotes().size());
    }
    qsizetype hits = 0;
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            vm.loadNotes(); // drops what earlier keystrokes prepared
            state.ResumeTiming();
        }
        vm.setSearchText(text);
        const QList<LegacyNote> rows = vm.filteredNotes();
        hits = rows.size();
        for (qsizetype i = 0; i < std::min<qsizetype>(50, rows.size()); ++i)
            benchmark::DoNotOptimize(vm.searchSnippet(rows[i]));
    }
    state.counters["hits"] = double(hits);
}

void BM_SearchKeystrokeCommonWord(benchmark::State &state) { searchKeystroke(state, QStringLiteral("team"), true); }
void BM_SearchKeystrokeRareWord(benchmark::State &state) { searchKeystroke(state, QStringLiteral("zeta"), true); }
void BM_SearchFirstKeystrokeAfterLoad(benchmark::State &state) { searchKeystroke(state, QStringLiteral("zeta"), false); }
BENCHMARK(BM_SearchKeystrokeCommonWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchKeystrokeRareWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchFirstKeystrokeAfterLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// updateNote on one note, with the list reload, as the user sees it.
void BM_UpdateNoteWithReload(benchmark::State &state)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    LegacyNote record = vm.notes()[noteCount / 2];
    int n = 0;
    for (auto _ : state) {
        record.title = QStringLiteral("Edited %1").arg(++n);
        vm.updateNote(record);
        benchmark::DoNotOptimize(vm.notes().size());
    }
}
BENCHMARK(BM_UpdateNoteWithReload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("OMBRIN_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
    buildStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SyncService::resetShared();
    return 0;
}
