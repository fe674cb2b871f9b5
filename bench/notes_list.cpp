// The notes list at 10,000 notes (10 kB transcripts): the first screen against a plain SQLite read of
// the same light columns, scrolling from top to bottom, and one search keystroke against SQLite FTS5.
// Each comparison runs both sides in the same loop and reports the ratio.
#include "library/notes_list_content.h"
#include "library/notes_list_view.h"
#include "bench/bench_support.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "store/note_search_index.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include <unistd.h>

using namespace ombrin;
using ombrin::bench::median;

namespace {

// Compares the app's notes list with plain SQLite on the same generated notes. main() first writes
// them once to a store file and to an in-memory FTS5 table, then runs the benchmarks, which open
// that file anew and build their own view model and list on it. The timings that matter are taken
// by hand inside the loops and reported as counters, because an iteration also holds the SQLite
// side or untimed preparation. The FTS5 connection is a global that lives from the build until the
// end of main().
constexpr int noteCount = 10000;

// The search benchmarks depend on these words: "team" and "budget" must be here, and no word may
// begin with "zebr", the search that is to find nothing.
const char *const vocabulary[] = {
    "meeting", "budget", "team", "project", "quarter", "review", "customer", "design", "launch", "feature",
    "we", "should", "the", "and", "a", "to", "of", "in", "for", "on", "with", "about", "next", "week",
    "decided", "agreed", "follow", "up", "timeline", "risk", "issue", "update", "notes", "call", "plan",
};

// Stops at the first word that reaches the wanted size. The longest words have 8 letters plus a
// space, so the text overshoots by at most 8 characters, which the reserve covers. All words are
// ASCII, so characters equal UTF-8 bytes.
QString words(QRandomGenerator &rng, int bytes)
{
    QString text;
    text.reserve(bytes + 16);
    while (text.size() < bytes) {
        text += QLatin1String(vocabulary[rng.bounded(int(std::size(vocabulary)))]);
        text += QLatin1Char(' ');
    }
    return text;
}

// The directory is made on the first call and lasts until the process exits, so every caller gets
// the same file.
QString storePath()
{
    static QTemporaryDir dir;
    return dir.path() + QStringLiteral("/bench.store");
}

sqlite3 *g_fts = nullptr;

// Writes each note to both sides in one pass, so the list and FTS5 search identical text.
void buildStore()
{
    auto store = NotesSchema::open(storePath());
    StoreContext &context = store->mainContext();
    // A fixed seed gives the same notes on every run, which keeps figures comparable. Changing the
    // order of the words() calls below changes the data.
    QRandomGenerator rng(7);
    const QDateTime start(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC);
    sqlite3_open(":memory:", &g_fts);
    // The BEGIN puts all inserts into one transaction, closed by the COMMIT after the loop;
    // otherwise each row would be a transaction of its own.
    sqlite3_exec(g_fts, "CREATE VIRTUAL TABLE fts USING fts5(title, transcript, summary); BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(g_fts, "INSERT INTO fts(rowid, title, transcript, summary) VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    for (int i = 0; i < noteCount; ++i) {
        const QString transcript = words(rng, 10 * 1024);
        const QString summary = words(rng, 512);
        const QString title = QStringLiteral("Note %1").arg(i);
        // Notes lie one hour apart, so no two share a creation time and sorting by it is
        // unambiguous. The last, i = 9999, falls on 22 February 2026 at 00:00 UTC.
        auto note = Note::create(QUuid::createUuid(), title, transcript, summary, std::nullopt, std::nullopt,
                                 QStringLiteral("recording_%1.m4a").arg(i), 300, start.addSecs(3600 * i), start.addSecs(3600 * i));
        context.insert(note);
        const QByteArray t = title.toUtf8(), tr = transcript.toUtf8(), s = summary.toUtf8();
        sqlite3_bind_int(insert, 1, i + 1);
        // SQLITE_TRANSIENT makes SQLite copy the text. Bindings survive sqlite3_reset, while these
        // byte arrays end with the loop turn.
        sqlite3_bind_text(insert, 2, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, tr.constData(), int(tr.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(g_fts, "COMMIT", nullptr, nullptr, nullptr);
    if (!context.save())
        qFatal("could not build the benchmark store: %s", qPrintable(context.lastError()));
}

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100
    // MB.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

struct LightRow
{
    QString id, title, status, folder, preview;
    double created = 0, duration = 0;
};

// What the list shows, read straight from the file with SQLite: the floor for the first screen.
std::vector<LightRow> plainLightRead(qint64 *bytes = nullptr)
{
    sqlite3 *db = nullptr;
    // Each call opens and closes its own connection, so the time includes opening the file and no
    // SQLite page cache carries over from the previous read.
    sqlite3_open_v2(storePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT id, title, createdAt, duration, transcriptionStatus, folderID, preview "
                       "FROM \"Note\" ORDER BY createdAt DESC",
                       -1, &select, nullptr);
    std::vector<LightRow> rows;
    rows.reserve(noteCount);
    qint64 total = 0;
    auto text = [&](int column) {
        // The text is fetched before its size, as the fetch may convert the value and change the
        // byte count. A NULL column gives a null pointer and size 0, hence an empty string.
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(select, column));
        const int size = sqlite3_column_bytes(select, column);
        total += size;
        return QString::fromUtf8(data, size);
    };
    while (sqlite3_step(select) == SQLITE_ROW) {
        LightRow row;
        row.id = text(0);
        row.title = text(1);
        row.created = sqlite3_column_double(select, 2);
        row.duration = sqlite3_column_double(select, 3);
        row.status = text(4);
        row.folder = text(5);
        row.preview = text(6);
        // The two doubles of the row, 8 bytes each, which text() does not count.
        total += 16;
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    if (bytes)
        *bytes = total;
    return rows;
}

NotesListView::Inputs noInputs()
{
    NotesListView::Inputs inputs;
    inputs.onRecord = [] {};
    return inputs;
}

// Both sides per iteration. The plain read is warmed by one untimed read before the loop; the list's
// first iteration also pays the process's one-time set-up (fonts, style sheets, ICU formatters), so
// it is reported on its own and the ratio is taken of the medians (the machine is shared, too). The
// ratio of the means, cold iteration included, is given beside it.
void BM_FirstScreenVsPlainSqlite(benchmark::State &state)
{
    std::vector<double> listMs, sqliteMs;
    double rssGrowth = 0;
    qint64 lightBytes = 0;
    plainLightRead(&lightBytes);
    for (auto _ : state) {
        QElapsedTimer timer;
        // Read before the timer starts, so that reading /proc is not part of the list's time.
        const double before = residentMegabytes();
        timer.start();
        {
            // The block destroys list, view model and store before the plain read starts. Both
            // figures are taken while they are still alive, so teardown is in neither side's time.
            auto store = NotesSchema::open(storePath());
            NotesViewModel vm(store->mainContext());
            NotesListView list(vm, noInputs());
            list.resize(420, 720);
            // grab() renders the widget into a pixmap without showing it, which forces layout and
            // painting to happen here.
            benchmark::DoNotOptimize(list.grab());
            listMs.push_back(timer.nsecsElapsed() / 1e6);
            rssGrowth += residentMegabytes() - before;
        }
        timer.restart();
        benchmark::DoNotOptimize(plainLightRead().size());
        sqliteMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double n = double(state.iterations());
    const double listMean = std::accumulate(listMs.begin(), listMs.end(), 0.0) / n;
    const double sqliteMean = std::accumulate(sqliteMs.begin(), sqliteMs.end(), 0.0) / n;
    state.counters["first_screen_ms"] = median(listMs);
    state.counters["plain_sqlite_ms"] = median(sqliteMs);
    state.counters["ratio"] = median(listMs) / median(sqliteMs);
    state.counters["cold_first_screen_ms"] = listMs.front();
    state.counters["ratio_of_means"] = listMean / sqliteMean;
    state.counters["rss_growth_mb"] = rssGrowth / n;
    state.counters["light_columns_mb"] = double(lightBytes) / (1024.0 * 1024.0);
}
// The odd count makes the median a measured value, the sixth of 11, so the cold first iteration
// cannot set it alone.
BENCHMARK(BM_FirstScreenVsPlainSqlite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(11);

void BM_ScrollTopToBottom(benchmark::State &state)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    NotesListView list(vm, noInputs());
    list.resize(420, 720);
    list.show();
    QCoreApplication::processEvents();
    QListView *view = list.listView();
    QScrollBar *bar = view->verticalScrollBar();
    double worst = 0;
    double total = 0;
    int frames = 0;
    for (auto _ : state) {
        bar->setValue(0);
        QCoreApplication::processEvents();
        // A third of the viewport's height per frame, so neighbouring frames overlap. The lower
        // bound of 1 keeps the loop moving if the viewport has no height.
        const int step = std::max(1, view->viewport()->height() / 3);
        for (int value = 0; value <= bar->maximum(); value += step) {
            QElapsedTimer timer;
            timer.start();
            bar->setValue(value);
            // repaint() paints before it returns; update() would only queue the paint and leave it
            // outside the timer.
            view->viewport()->repaint();
            const double ms = timer.nsecsElapsed() / 1e6;
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = total / frames;
    // Taken over painting time only: 400 frames in 800 ms are 2 ms each and 500 paints per second.
    state.counters["paints_per_s"] = frames / (total / 1000.0);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ScrollTopToBottom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// All hits of the prefix plus the excerpts of the first screen, as FTS5 gives them.
qint64 ftsQuery(const char *match)
{
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(g_fts, "SELECT rowid FROM fts WHERE fts MATCH ?", -1, &select, nullptr);
    // SQLITE_STATIC makes no copy, so match must stay valid until the statement is finalized. The
    // callers pass string literals.
    sqlite3_bind_text(select, 1, match, -1, SQLITE_STATIC);
    qint64 hits = 0;
    while (sqlite3_step(select) == SQLITE_ROW)
        ++hits;
    sqlite3_finalize(select);
    // Column 1 is the transcript, counted from 0. Each excerpt has at most 16 tokens, and 12 rows
    // stand for a screenful.
    sqlite3_prepare_v2(g_fts, "SELECT snippet(fts, 1, '', '', '...', 16) FROM fts WHERE fts MATCH ? LIMIT 12", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, match, -1, SQLITE_STATIC);
    while (sqlite3_step(select) == SQLITE_ROW)
        benchmark::DoNotOptimize(sqlite3_column_text(select, 0));
    sqlite3_finalize(select);
    return hits;
}

// text and match must ask for the same thing in the two notations; the two hit counters let a
// reader check that they do.
void searchVsFts(benchmark::State &state, const QString &text, const char *match)
{
    auto store = NotesSchema::open(storePath());
    NotesViewModel vm(store->mainContext());
    NotesListView list(vm, noInputs());
    list.resize(420, 720);
    list.show();
    vm.setSearchText(QStringLiteral("warm"));
    QCoreApplication::processEvents();
    // The settled state: the search index is built in idle time within a second of the load.
    vm.searchIndex()->finish();
    // Medians: the machine is shared, and one descheduled repetition should not move the figure.
    std::vector<double> listMs, ftsMs;
    qint64 ftsHits = 0;
    for (auto _ : state) {
        // Cleared before the timer starts, so each repetition times the change from no search to
        // the full text.
        vm.setSearchText(QString());
        QElapsedTimer timer;
        timer.start();
        vm.setSearchText(text); // the list rebuilds its lines
        list.listView()->viewport()->repaint(); // and draws the first screen's snippets
        listMs.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        ftsHits = ftsQuery(match);
        ftsMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    state.counters["keystroke_ms"] = median(listMs);
    state.counters["fts5_ms"] = median(ftsMs);
    state.counters["ratio"] = median(listMs) / median(ftsMs);
    // Read after the loop, while the last search is still set, so it counts that search's results.
    state.counters["hits"] = double(list.content().noteCount());
    state.counters["fts5_hits"] = double(ftsHits);
}

void BM_SearchKeystrokeVsFts5Common(benchmark::State &state) { searchVsFts(state, QStringLiteral("team"), "team*"); }
void BM_SearchKeystrokeVsFts5NoHit(benchmark::State &state) { searchVsFts(state, QStringLiteral("zebr"), "zebr*"); }
// Two common words next to each other: most notes pass the filter and are read far before a hit.
void BM_SearchKeystrokeVsFts5Phrase(benchmark::State &state)
{
    // The star makes the last word of the phrase a prefix. With 35 words, a given pair comes up
    // about once in 35 * 35 = 1225 words and a transcript has about 1800, so some notes hold both
    // words but never side by side.
    searchVsFts(state, QStringLiteral("budget team"), "\"budget team\"*");
}
BENCHMARK(BM_SearchKeystrokeVsFts5Common)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(21);
BENCHMARK(BM_SearchKeystrokeVsFts5NoHit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(21);
BENCHMARK(BM_SearchKeystrokeVsFts5Phrase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(21);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("OMBRIN_HOME", home.path().toUtf8());
    // Set before QApplication is constructed, since that is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Fixed locale and time zone, so the dates do not depend on the machine's settings.
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
    buildStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SyncService::resetShared();
    // Every statement on this connection is finalized by now; sqlite3_close refuses to close while
    // one is open.
    sqlite3_close(g_fts);
    return 0;
}
