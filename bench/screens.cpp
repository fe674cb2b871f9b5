// Painting cost of the first screens on the offscreen platform, on the real clock:
// - the record screen's two waveforms while recording (level changes at the recorder's 20 Hz
//   tick): GUI-thread CPU time per wall second, in percent of one core;
// - the processing screen: paint events per second while a step spins, and while done (idle).
#include "app/live_waveform.h"
#include "app/processing_view.h"
#include "app/system_colors.h"
#include "app/waveform_view.h"
#include "pipeline/processing_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Runs the event loop for the wall time and returns the GUI thread's CPU time in that span.
double runFor(int ms)
{
    const double cpu0 = threadCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return threadCpuSeconds() - cpu0;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    void watch(QWidget *root)
    {
        root->installEventFilter(this);
        for (QWidget *child : root->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void BM_RecordingWaveformsCpu(benchmark::State &state)
{
    using namespace ombrin;
    QWidget window;
    window.resize(430, 200);
    auto *layout = new QVBoxLayout(&window);
    auto *level = new WaveformView(0, QColor(37, 99, 235), 30, &window);
    level->setFixedHeight(70);
    level->setOpaqueBackground(SystemColors::background());
    auto *live = new LiveWaveform(QColor(37, 99, 235), 18, 26, &window);
    live->setFixedHeight(30);
    live->setOpaqueBackground(SystemColors::background());
    layout->addWidget(level);
    layout->addWidget(live);
    window.show();
    // The recorder's level tick.
    QTimer levelTick;
    int tick = 0;
    QObject::connect(&levelTick, &QTimer::timeout, [&] { level->setLevel(0.3f + 0.4f * float((tick++ * 7) % 10) / 10); });
    levelTick.start(50);
    PaintCounter counter;
    counter.watch(&window);
    const int ms = 3000;
    double cpu = 0;
    for (auto _ : state)
        cpu = runFor(ms);
    state.counters["cpu_percent_of_core"] = cpu / (ms / 1000.0) * 100.0;
    state.counters["paints_per_s"] = counter.paints / (ms / 1000.0);
}
BENCHMARK(BM_RecordingWaveformsCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor: the same number of repaints of two opaque widgets that draw nothing but their
// background, to tell the toolkit's cost from the waveforms' own.
void BM_EmptyRepaintsFloor(benchmark::State &state)
{
    QWidget window;
    window.resize(430, 200);
    auto *layout = new QVBoxLayout(&window);
    auto *a = new QWidget(&window);
    auto *b = new QWidget(&window);
    for (QWidget *w : {a, b}) {
        w->setAutoFillBackground(true);
        w->setAttribute(Qt::WA_OpaquePaintEvent);
        layout->addWidget(w);
    }
    a->setFixedHeight(70);
    b->setFixedHeight(30);
    window.show();
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        a->update();
        b->update();
    });
    frames.start(50);
    PaintCounter counter;
    counter.watch(&window);
    const int ms = 3000;
    double cpu = 0;
    for (auto _ : state)
        cpu = runFor(ms);
    state.counters["cpu_percent_of_core"] = cpu / (ms / 1000.0) * 100.0;
    state.counters["paints_per_s"] = counter.paints / (ms / 1000.0);
}
BENCHMARK(BM_EmptyRepaintsFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ProcessingScreenRepaints(benchmark::State &state)
{
    using namespace ombrin;
    const bool done = state.range(0) == 1;
    ProcessingState progress;
    progress.advance(ProcessingStep::transcribing);
    if (done)
        progress.markDone();
    ProcessingView view(progress, QStringLiteral("Aprox < 1 min"), QStringLiteral("Enjoy Summary"), [] {}, [] {});
    view.resize(430, 720);
    view.show();
    runFor(500); // the first paint and the done panel's fade settle
    PaintCounter counter;
    counter.watch(&view);
    const int ms = 2000;
    double cpu = 0;
    for (auto _ : state)
        cpu = runFor(ms);
    state.SetLabel(done ? "done (idle)" : "running (arc spins)");
    state.counters["paints_per_s"] = counter.paints / (ms / 1000.0);
    state.counters["cpu_percent_of_core"] = cpu / (ms / 1000.0) * 100.0;
}
BENCHMARK(BM_ProcessingScreenRepaints)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
