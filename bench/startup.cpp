// Cold start to the first painted main window: the program with 10,000 notes in its store, the same
// program with an empty store, and two yardsticks linked against Qt Widgets alone: an empty window, and
// the same window showing one line of text (any window with text pays for the font set-up). Each
// iteration starts a fresh process and is timed to the line each program prints at its first paint;
// the ratios of the medians to both yardsticks are printed at the end, with the times to exit beside them.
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

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace ombrin;

namespace {

constexpr int noteCount = 10000;

// Milliseconds of each start to the first paint and to the exit, by benchmark name, for the ratios.
std::map<std::string, std::vector<double>> paintTimes;
std::map<std::string, std::vector<double>> exitTimes;

// The median: on a shared machine a few starts are slowed by other work, and a mean follows them.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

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

// The installed Google Benchmark has no State::name(), so each case passes its own name for the ratios.
// An iteration's time runs from the start to the "painted" line the program prints at its first
// paint; the exit that follows is timed apart and reported beside it.
void runToFirstPaint(benchmark::State &state, const char *name, const QString &program, const QStringList &arguments,
                     const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!home.isEmpty())
        environment.insert(QStringLiteral("OMBRIN_HOME"), home);
    std::vector<double> &paints = paintTimes[name];
    std::vector<double> &exits = exitTimes[name];
    for (auto _ : state) {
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
        if (!out.contains("painted\n") || !process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not reach its first paint");
            return;
        }
        paints.push_back(paintMs);
        exits.push_back(double(clock.nsecsElapsed()) / 1e6);
        state.SetIterationTime(paintMs / 1e3);
    }
}

void BM_ColdStart_10000Notes(benchmark::State &state)
{
    static QTemporaryDir dir;
    static const QString home = makeHome(dir, noteCount);
    runToFirstPaint(state, "10,000 notes", QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("--quit-after-first-paint")}, home);
}

void BM_ColdStart_EmptyStore(benchmark::State &state)
{
    static QTemporaryDir dir;
    static const QString home = makeHome(dir, 0);
    runToFirstPaint(state, "empty store", QStringLiteral(OMBRIN_PROGRAM), {QStringLiteral("--quit-after-first-paint")}, home);
}

void BM_ColdStart_EmptyQtWindow(benchmark::State &state)
{
    runToFirstPaint(state, "empty Qt window", QStringLiteral(OMBRIN_EMPTY_WINDOW), {}, QString());
}

void BM_ColdStart_OneLabelQtWindow(benchmark::State &state)
{
    runToFirstPaint(state, "one-label window", QStringLiteral(OMBRIN_EMPTY_WINDOW), {QStringLiteral("--label")}, QString());
}

// Iterations are whole process starts: a fixed count keeps the run short and the four comparable.
BENCHMARK(BM_ColdStart_EmptyQtWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_ColdStart_OneLabelQtWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_ColdStart_EmptyStore)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_ColdStart_10000Notes)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::map<std::string, double> paintMs, exitMs;
    for (const auto &[name, times] : paintTimes)
        paintMs[name] = median(times);
    for (const auto &[name, times] : exitTimes)
        exitMs[name] = median(times);
    const auto ratio = [](const std::map<std::string, double> &times, const std::string &name, const char *base) {
        const auto found = times.find(base);
        return found != times.end() && found->second > 0 ? times.at(name) / found->second : 0.0;
    };
    std::printf("Medians of the starts of each case:\n");
    for (const auto &[name, ms] : paintMs)
        std::printf("%-16s first paint %8.1f ms  %5.2fx the empty window  %5.2fx the one-label window;"
                    "  exit %8.1f ms  %5.2fx  %5.2fx\n",
                    name.c_str(), ms, ratio(paintMs, name, "empty Qt window"), ratio(paintMs, name, "one-label window"),
                    exitMs[name], ratio(exitMs, name, "empty Qt window"), ratio(exitMs, name, "one-label window"));
    return 0;
}
