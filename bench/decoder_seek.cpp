// A seek in a playing note: startAt() and the first 100 ms of audio, the decoding's share of what a
// person waits for before the new place is heard. One figure per kind of file the player plays as it
// was imported, each a minute long, sought to places spread over it in turn. Then how long a seek and
// a speed change hold the window's thread in a long note playing on the sound server.
#include "platform/audio_playback.h"
#include "platform/media_module.h"
#include "tests/support/played_formats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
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

// A long note as a person imports one: 35 minutes of a slowly rising tone at 64 kbit/s.
struct LongNote
{
    const char *name;
    const char *extension;
    QStringList encoding;
};

const LongNote longNotes[] = {
    {"MP3", "mp3", {"-c:a", "libmp3lame", "-b:a", "64k"}},
    {"M4A", "m4a", {"-c:a", "aac", "-b:a", "64k"}},
};

QString longNoteFile(const LongNote &note)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.") + QString::fromLatin1(note.extension));
    if (QFile::exists(path))
        return path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-y", "-loglevel", "error", "-nostdin", "-f", "lavfi", "-i",
                                                       "aevalsrc=0.25*sin(2*PI*(200+t/30)*t):s=44100:d=2100", "-ac", "1"}
                                               + note.encoding + QStringList{path});
    ffmpeg.waitForFinished(-1);
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0 ? path : QString();
}

void runEvents(std::chrono::milliseconds span)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < span.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// How long one call holds the window's thread in a long note that plays: a seek to places spread over
// it (range 1 = 0), or a change of speed (1). The first call in the note, which meets a file the
// demuxer has not read yet, is its own figure ("first_ms"); the timed ones follow it, each once the
// note has played on for a moment.
void BM_WindowHeldInALongNote(benchmark::State &state)
{
    const LongNote &note = longNotes[size_t(state.range(0))];
    const bool seeks = state.range(1) == 0;
    state.SetLabel(QStringLiteral("%1 %2").arg(QString::fromLatin1(note.name), seeks ? "seek" : "speed").toStdString());
    const QString path = longNoteFile(note);
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the file");
        return;
    }
    ombrin::AudioPlayback player;
    if (!player.open(path)) {
        state.SkipWithError(player.errorString().toStdString().c_str());
        return;
    }
    player.play();
    runEvents(std::chrono::milliseconds(300));
    if (!player.isPlaying()) {
        state.SkipWithError("the note does not play: no sound server");
        return;
    }
    const double places[] = {1260.5, 311.2, 1907.8, 742.9, 1544.1, 95.6, 1021.3};
    const double rates[] = {1.5, 0.75, 2.0, 1.25, 1.0};
    size_t next = 0;
    const auto act = [&] {
        QElapsedTimer held;
        held.start();
        if (seeks)
            player.setPosition(places[next % std::size(places)]);
        else
            player.setPlaybackRate(rates[next % std::size(rates)]);
        ++next;
        return double(held.nsecsElapsed()) / 1e9;
    };
    state.counters["first_ms"] = act() * 1e3;
    runEvents(std::chrono::milliseconds(200));
    for (auto _ : state) {
        state.SetIterationTime(act());
        runEvents(std::chrono::milliseconds(200));
    }
}
BENCHMARK(BM_WindowHeldInALongNote)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
