// Recording CPU use. Capture to file: the level meter and the AAC encoder over one second of
// microphone audio (44.1 kHz mono, 50 ms buffers) per iteration. Live path: per 3200-frame buffer
// the resampling to 16 kHz, the frame bytes and the local AAC copy. "realtime" is seconds of audio
// processed per second of one core; its inverse is the share of a core a recording costs.
#include "platform/aac_writer.h"
#include "platform/generated_audio_input.h"
#include "platform/level_meter.h"
#include "platform/resampler.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QList<qint16> &speechLikeSecond()
{
    // A mix of tones with a slow swell, closer to speech for the encoder than a single sine.
    static const QList<qint16> samples = [] {
        QList<qint16> a = ombrin::GeneratedAudioInput::tone(44100, 1, 180, -18, 1.0);
        const QList<qint16> b = ombrin::GeneratedAudioInput::tone(44100, 1, 1230, -24, 1.0);
        const QList<qint16> c = ombrin::GeneratedAudioInput::tone(44100, 1, 3.1, -6, 1.0);
        for (qsizetype i = 0; i < a.size(); ++i)
            a[i] = qint16(std::clamp((int(a[i]) + b[i]) * (32768 + c[i]) / 65536, -32768, 32767));
        return a;
    }();
    return samples;
}

void BM_CaptureToFile(benchmark::State &state)
{
    QTemporaryDir dir;
    ombrin::AacWriter writer;
    writer.open(dir.filePath(QStringLiteral("bench.m4a")), {});
    ombrin::LevelMeter meter;
    const QList<qint16> &second = speechLikeSecond();
    constexpr int buffer = 2205;
    for (auto _ : state) {
        for (qsizetype i = 0; i < second.size(); i += buffer) {
            meter.add(second.constData() + i, buffer);
            writer.write(second.constData() + i, buffer);
        }
        benchmark::DoNotOptimize(meter.averagePowerDb());
    }
    writer.finish();
    state.counters["realtime"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CaptureToFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LivePath(benchmark::State &state)
{
    QTemporaryDir dir;
    ombrin::AacWriter copy;
    copy.open(dir.filePath(QStringLiteral("live.m4a")), {});
    ombrin::Resampler resampler(44100, 1);
    const QList<qint16> &second = speechLikeSecond();
    constexpr int buffer = 3200;
    qint64 bytes = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < second.size(); i += buffer) {
            const int n = int(std::min<qsizetype>(buffer, second.size() - i));
            copy.write(second.constData() + i, n);
            QByteArray frame = resampler.convert(second.constData() + i, n);
            bytes += frame.size();
            benchmark::DoNotOptimize(frame.data());
        }
    }
    copy.finish();
    state.counters["realtime"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["stream_bytes_per_audio_s"] = double(bytes) / double(std::max<qint64>(1, state.iterations()));
}
BENCHMARK(BM_LivePath)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
