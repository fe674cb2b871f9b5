// Preparing an imported video's audio for upload: a 10-minute 44.1 kHz stereo track converted to
// mono AAC in .m4a. Reports the real-time factor (media seconds per wall second, one worker thread)
// and the longest stall of the GUI thread's event loop while it awaits the conversion.
#include "platform/audio_transcoder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr double mediaSeconds = 600.0;

const QString &sourceVideo()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("lecture.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-y", "-loglevel", "error", "-nostdin", "-f", "lavfi", "-i",
                      QStringLiteral("testsrc=size=160x120:rate=10:duration=%1").arg(mediaSeconds), "-f", "lavfi", "-i",
                      QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(mediaSeconds), "-ac", "2",
                      "-c:a", "aac", "-b:a", "128k", "-c:v", "mpeg4", "-pix_fmt", "yuv420p", p});
        ffmpeg.waitForFinished(-1);
        return p;
    }();
    return path;
}

void BM_PrepareVideoAudio(benchmark::State &state)
{
    const QString input = sourceVideo();
    QTemporaryDir out;
    const QString output = out.filePath(QStringLiteral("import_lecture.m4a"));
    qint64 worstStallMs = 0;
    for (auto _ : state) {
        // The GUI thread keeps a 1 ms timer running and records the longest gap between its ticks.
        QEventLoop loop;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            worstStallMs = std::max(worstStallMs, sinceTick.restart());
        });
        tick.start(1);
        auto task = [](QString in, QString outPath, QEventLoop *l) -> QCoro::Task<> {
            co_await ombrin::AudioTranscoder::toM4a(in, outPath);
            l->quit();
        }(input, output, &loop);
        loop.exec();
    }
    state.counters["realtime_factor"] =
        benchmark::Counter(mediaSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["gui_worst_stall_ms"] = static_cast<double>(worstStallMs);
}
BENCHMARK(BM_PrepareVideoAudio)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
