// Cold start to the first painted main window: the program with 10,000 notes in its store and with an
// empty store, against two yardsticks linked against Qt Widgets alone: an empty window, and the same
// window showing one line of text (any window with text pays for the font set-up). Every start is a
// fresh process timed to the line it prints at its first paint; each round starts both yardsticks and
// then the program, and the ratios of the medians are printed at the end, with the times to exit.
#include "bench/bench_support.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/store_container.h"
#include "store/note.h"
#include "store/notes_schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace ombrin;
using ombrin::bench::median;

namespace {

constexpr int noteCount = 10000;

// Milliseconds from the start to the first paint and to the exit, for one program.
struct Times
{
    std::vector<double> paint;
    std::vector<double> exit;
};

// Each case's program and the two yardsticks started beside it, round by round, so that all three
// meet the same load on a shared machine.
struct Case
{
    Times program;
    Times emptyWindow;
    Times labelWindow;
};
std::map<std::string, Case> cases;

// A home whose first run is done, so the window opens straight on the main layout.
QString makeHome(QTemporaryDir &dir, int notes)
{
    const QString home = dir.path();
    qputenv("OMBRIN_HOME", home.toUtf8());
    Preferences::resetShared();
    Preferences &preferences = Preferences::standard();
    for (const char *key : {"hasCompletedOnboarding", "hasSeenAuthGate", "hasAcknowledgedAIDisclosure",
                            "hasCreatedWelcomeNote"})
        preferences.setBool(QString::fromLatin1(key), true);
    // No backend during the measurement: registration fails at once against a closed port.
    preferences.setString(QStringLiteral("api_base_url"), QStringLiteral("http://127.0.0.1:9"));
    auto store = NotesSchema::open(StoreContainer::defaultStorePath());
    StoreContext &context = store->mainContext();
    const QDateTime start(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC);
    const QString transcript = QStringLiteral("we agreed to ship the release on friday and review the numbers. ").repeated(150);
    for (int i = 0; i < notes; ++i) {
        context.insert(Note::create(QUuid::createUuid(), QStringLiteral("Note %1").arg(i), transcript,
                                    QStringLiteral("Summary %1").arg(i), std::nullopt, std::nullopt,
                                    QStringLiteral("recording_%1.m4a").arg(i), 300, start.addSecs(60 * i),
                                    start.addSecs(60 * i)));
    }
    if (!context.save())
        qFatal("could not build the benchmark store");
    qunsetenv("OMBRIN_HOME");
    return home;
}

// One start to the "painted" line the program prints at its first paint, then to its exit; false
// when it never painted or failed.
bool startOnce(const QString &program, const QStringList &arguments, const QString &home, Times &times)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!home.isEmpty())
        environment.insert(QStringLiteral("OMBRIN_HOME"), home);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray out;
    while (!out.contains("painted\n") && process.waitForReadyRead(60000))
        out += process.readAllStandardOutput();
    const double paintMs = double(clock.nsecsElapsed()) / 1e6;
    if (!out.contains("painted\n") || !process.waitForFinished(60000) || process.exitCode() != 0)
        return false;
    times.paint.push_back(paintMs);
    times.exit.push_back(double(clock.nsecsElapsed()) / 1e6);
    return true;
}

// The installed Google Benchmark has no State::name(), so each case passes its own name for the ratios.
// An iteration is one round: the empty window, the one-label window, then the program; its time is
// the program's start to its first paint.
void runBesideYardsticks(benchmark::State &state, const char *name, const QString &home)
{
    Case &round = cases[name];
    for (auto _ : state) {
        if (!startOnce(QStringLiteral(OMBRIN_EMPTY_WINDOW), {}, QString(), round.emptyWindow)
            || !startOnce(QStringLiteral(OMBRIN_EMPTY_WINDOW), {QStringLiteral("--label")}, QString(), round.labelWindow)
            || !startOnce(QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("--quit-after-first-paint")}, home, round.program)) {
            state.SkipWithError("a program did not reach its first paint");
            return;
        }
        state.SetIterationTime(round.program.paint.back() / 1e3);
    }
    state.counters["empty_window_ms"] = median(round.emptyWindow.paint);
    state.counters["one_label_ms"] = median(round.labelWindow.paint);
}

void BM_ColdStart_EmptyStore(benchmark::State &state)
{
    static QTemporaryDir dir;
    static const QString home = makeHome(dir, 0);
    runBesideYardsticks(state, "empty store", home);
}

void BM_ColdStart_10000Notes(benchmark::State &state)
{
    static QTemporaryDir dir;
    static const QString home = makeHome(dir, noteCount);
    runBesideYardsticks(state, "10,000 notes", home);
}

// Iterations are rounds of whole process starts: a fixed count keeps the run short.
BENCHMARK(BM_ColdStart_EmptyStore)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_ColdStart_10000Notes)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Medians of each case's rounds (the yardsticks started beside it):\n");
    for (const auto &[name, round] : cases) {
        const double paint = median(round.program.paint), exit = median(round.program.exit);
        const double emptyPaint = median(round.emptyWindow.paint), emptyExit = median(round.emptyWindow.exit);
        const double labelPaint = median(round.labelWindow.paint), labelExit = median(round.labelWindow.exit);
        if (emptyPaint <= 0 || labelPaint <= 0)
            continue;
        std::printf("%-13s first paint %7.1f ms: %5.2fx the empty window (%5.1f ms), %5.2fx the one-label window (%5.1f ms);"
                    " exit %7.1f ms: %5.2fx, %5.2fx\n",
                    name.c_str(), paint, paint / emptyPaint, emptyPaint, paint / labelPaint, labelPaint, exit,
                    exit / emptyExit, exit / labelExit);
    }
    return 0;
}
