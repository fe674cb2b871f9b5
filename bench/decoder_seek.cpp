// A seek in a playing note: startAt() and the first 100 ms of audio, which the player decodes at
// once on the GUI thread. One figure per kind of file the player plays as it was imported, each a
// minute long, sought to places spread over it in turn.
#include "platform/media_module.h"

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

struct Format
{
    const char *name;
    const char *file;
    int sampleRate;
    int channels;
    QStringList encoding;
};

const Format formats[] = {
    {"wav", "a.wav", 44100, 1, {"-c:a", "pcm_s16le"}},
    {"aac_m4a", "a.m4a", 44100, 1, {"-c:a", "aac", "-b:a", "96k"}},
    {"aac_adts", "a.aac", 48000, 2, {"-c:a", "aac", "-b:a", "128k"}},
    {"mp3_44k_mono", "a.mp3", 44100, 1, {"-c:a", "libmp3lame", "-b:a", "64k"}},
    {"mp3_48k_stereo", "b.mp3", 48000, 2, {"-c:a", "libmp3lame", "-b:a", "128k"}},
    {"mp3_vbr_mpga", "a.mpga", 44100, 2, {"-c:a", "libmp3lame", "-q:a", "5", "-f", "mp3"}},
    {"mp2_mpeg_ps", "a.mpeg", 48000, 2, {"-c:a", "mp2", "-b:a", "192k", "-f", "mpeg"}},
    {"flac", "a.flac", 48000, 1, {"-c:a", "flac"}},
    {"vorbis_ogg", "a.ogg", 44100, 2, {"-c:a", "libvorbis", "-q:a", "3"}},
    {"opus_ogg", "b.ogg", 48000, 1, {"-c:a", "libopus", "-b:a", "32k"}},
    {"alac_caf", "a.caf", 44100, 2, {"-c:a", "alac"}},
    {"opus_webm", "a.webm", 48000, 2, {"-c:a", "libopus", "-b:a", "64k"}},
    {"vorbis_webm", "b.webm", 44100, 1, {"-c:a", "libvorbis"}},
};

// The file of a row, made once: a tone whose pitch rises over the minute.
QString fileOf(const Format &format)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(format.file));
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
    const Format &format = formats[state.range(0)];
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
BENCHMARK(BM_SeekAndFirst100Ms)->DenseRange(0, int(std::size(formats)) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
