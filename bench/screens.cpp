// Painting cost of the first screens on the offscreen platform, on the real clock:
// - the record screen's two waveforms while recording (level changes at the recorder's 20 Hz
//   tick): GUI-thread CPU time per wall second, in percent of one core;
// - the whole record screen while recording, driven by the recorder's 20 Hz time and level
//   announcements (the capture and encoding themselves are not counted);
// - the processing screen: paint events per second while a step spins, and while done (idle).
#include "ui/live_waveform.h"
#include "recording/processing_view.h"
#include "recording/record_view.h"
#include "audio/recording_view_model.h"
#include "platform/generated_audio_input.h"
#include "ui/system_colors.h"
#include "ui/waveform_view.h"
#include "pipeline/processing_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPaintEvent>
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

// The GUI thread's CPU time spent inside paint events.
double paintCpuSeconds = 0;

class BenchApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        const double start = threadCpuSeconds();
        const bool result = QApplication::notify(receiver, event);
        paintCpuSeconds += threadCpuSeconds() - start;
        return result;
    }
};

// Runs the event loop for the wall time; returns the GUI thread's CPU time and the part of it
// spent painting.
struct Spent
{
    double total;
    double painting;
};
Spent measureFor(int ms)
{
    const double paint0 = paintCpuSeconds;
    const double total = runFor(ms);
    return {total, paintCpuSeconds - paint0};
}

void report(benchmark::State &state, const Spent &spent, int ms, int paints)
{
    const double seconds = ms / 1000.0;
    state.counters["gui_cpu_percent_of_core"] = spent.total / seconds * 100.0;
    state.counters["paint_cpu_percent_of_core"] = spent.painting / seconds * 100.0;
    state.counters["paints_per_s"] = paints / seconds;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    QHash<QString, int> byWidget;
    void watch(QWidget *root)
    {
        root->installEventFilter(this);
        for (QWidget *child : root->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (qEnvironmentVariableIsSet("BENCH_PAINT_DETAIL"))
            {
                const QRect r = static_cast<QPaintEvent *>(event)->rect();
                ++byWidget[QString::fromLatin1(watched->metaObject()->className()) + QLatin1Char('/') + watched->objectName()
                           + QStringLiteral(" %1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y())];
            }
        }
        return false;
    }
};

// Watches the widget tree's paints for the wall time and reports the figures; returns the paints
// by widget (filled with BENCH_PAINT_DETAIL set).
QHash<QString, int> measurePaints(benchmark::State &state, QWidget &root, int ms)
{
    PaintCounter counter;
    counter.watch(&root);
    Spent spent{};
    for (auto _ : state)
        spent = measureFor(ms);
    report(state, spent, ms, counter.paints);
    return counter.byWidget;
}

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
    measurePaints(state, window, 3000);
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
    measurePaints(state, window, 3000);
}
BENCHMARK(BM_EmptyRepaintsFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RecordScreenRecordingCpu(benchmark::State &state)
{
    using namespace ombrin;
    AudioInput::setFactory([] { return std::make_unique<GeneratedAudioInput>(44100, 1); });
    RecordingViewModel::Backend backend;
    backend.hasToken = [] { return true; };
    backend.registerDevice = []() -> QCoro::Task<> { co_return; };
    backend.upload = [](QString, std::optional<QString>, std::shared_ptr<HttpCancellation>) -> QCoro::Task<RecordingViewModel::UploadReply> {
        co_return RecordingViewModel::UploadReply{};
    };
    {
        RecordingViewModel model(backend, nullptr);
        RecordView view(model, {}, {});
        view.resize(430, 820);
        view.show();
        model.startRecording();
        // The recorder's ticks as a recording runs.
        QTimer ticks;
        double seconds = 60;
        int n = 0;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            seconds += 0.05;
            Q_EMIT model.recorder()->recordingTimeChanged(seconds);
            Q_EMIT model.recorder()->audioLevelChanged(0.3f + 0.4f * float((n++ * 7) % 10) / 10);
        });
        ticks.start(50);
        runFor(500);
        const QHash<QString, int> byWidget = measurePaints(state, view, 3000);
        for (auto it = byWidget.cbegin(); it != byWidget.cend(); ++it)
            qInfo("%s: %d", qPrintable(it.key()), it.value());
        model.cancelRecording();
    }
    AudioInput::setFactory({});
}
BENCHMARK(BM_RecordScreenRecordingCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    state.SetLabel(done ? "done (idle)" : "running (arc spins)");
    measurePaints(state, view, 2000);
}
BENCHMARK(BM_ProcessingScreenRepaints)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
