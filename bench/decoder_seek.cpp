// A seek in a playing note: startAt() and the first 100 ms of audio, which the player decodes at
// once on the GUI thread. One figure per kind of file the player plays as it was imported, each a
// minute long, sought to places spread over it in turn.
#include "platform/media_module.h"
#include "tests/support/played_formats.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr double mediaSeconds = 60.0;


// The file of a row, made once: a tone whose pitch rises over the minute.
QString fileOf(const ombrin::test::PlayedFormat &format)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(format.name) + QLatin1Char('.') + QString::fromLatin1(format.extension));
    if (QFile::exists(path))
        return path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-y", "-loglevel", "error", "-nostdin", "-f", "lavfi", "-i",
                             QStringLiteral("aevalsrc=0.25*sin(2*PI*(200*t+20*t*t)):s=%1:d=%2")
                                 .arg(format.sampleRate)
                                 .arg(mediaSeconds),
                             "-ac", QString::number(format.channels)}
                     + format.encoding + QStringList{path});
    ffmpeg.waitForFinished(-1);
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0 ? path : QString();
}

void BM_SeekAndFirst100Ms(benchmark::State &state)
{
    const ombrin::test::PlayedFormat &format = ombrin::test::playedFormats()[size_t(state.range(0))];
    state.SetLabel(format.name);
    const QString path = fileOf(format);
    QString error;
    const ombrin::media::Api *api = ombrin::media::api(&error);
    if (path.isEmpty() || !api) {
        state.SkipWithError(path.isEmpty() ? "ffmpeg could not make the file" : "no media module");
        return;
    }
    const std::unique_ptr<ombrin::media::PcmDecoder> decoder = api->makeDecoder();
    if (!decoder->open(path, &error)) {
        state.SkipWithError("the decoder could not open the file");
        return;
    }
    const qint64 wanted = qint64(ombrin::media::PcmDecoder::outputRate / 10) * 2 * decoder->channels();
    std::vector<char> buffer(static_cast<size_t>(wanted));
    // Every place once before timing, so that a demuxer that learns where packets lie as it reads
    // (MP3, ADTS) has learnt it, as it has after the first seeks of a note.
    const double places[] = {7.3, 41.9, 19.1, 55.7, 3.2, 33.4};
    for (const double at : places) {
        decoder->startAt(at, 1.0);
        decoder->fill(buffer.data(), wanted);
    }
    size_t next = 0;
    for (auto _ : state) {
        decoder->startAt(places[next++ % std::size(places)], 1.0);
        qint64 got = 0;
        while (got < wanted) {
            const qint64 n = decoder->fill(buffer.data() + got, wanted - got);
            if (n <= 0)
                break;
            got += n;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_SeekAndFirst100Ms)->DenseRange(0, int(ombrin::test::playedFormats().size()) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
