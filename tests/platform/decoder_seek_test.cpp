#include "platform/media_module.h"

#include "support/decoded_audio.h"
#include "support/media_files.h"
#include "support/played_formats.h"
#include "support/refused_reads.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace ombrin;

namespace {

constexpr int outputRate = media::PcmDecoder::outputRate;
constexpr double sweepSeconds = 4.0;
// Below this a sample is taken for silence: the sweep peaks 9 dB below full scale, and between two
// samples it moves by far more than this, even through a zero crossing.
constexpr int silentLevel = 100;

using test::PlayedFormat;

// Interleaved 16-bit frames at the decoder's output rate.
struct Pcm
{
    int channels = 1;
    std::vector<qint16> samples;

    qsizetype frames() const { return qsizetype(samples.size()) / channels; }
    // The first channel, which every row holds the sweep in.
    double at(qsizetype frame) const { return samples[size_t(frame * channels)]; }
};

// What the decoder gives after startAt(seconds, rate), at most `frames` frames, pulled in the
// uneven pieces an output asks for.
Pcm decode(media::PcmDecoder &decoder, double seconds, double rate, qsizetype frames)
{
    Pcm pcm{decoder.channels(), {}};
    decoder.startAt(seconds, rate);
    std::vector<char> buffer(8192);
    for (int piece = 0; pcm.frames() < frames; ++piece) {
        const qint64 asked = std::min<qint64>(qint64(buffer.size()) - piece % 7 * 512, (frames - pcm.frames()) * 2 * pcm.channels);
        const qint64 got = decoder.fill(buffer.data(), asked);
        if (got <= 0)
            break;
        const auto *s = reinterpret_cast<const qint16 *>(buffer.data());
        pcm.samples.insert(pcm.samples.end(), s, s + got / 2);
    }
    return pcm;
}

// How the audio after a seek to `start` (a frame of the reference) compares with the same file
// decoded from its beginning.
struct Comparison
{
    double silenceMs = 0;    // leading silence
    double lagMs = 0;        // how much earlier in the file the audio is than asked (later when negative)
    double levelDb = 0;      // level of the first 10 ms against the reference's there
    double differenceDb = 0; // what differs from the reference, at that lag, after the first 5 ms
};

double ms(double frames) { return 1000.0 * frames / outputRate; }

double leadingSilenceMs(const Pcm &pcm)
{
    qsizetype firstSound = 0;
    while (firstSound < pcm.frames() && std::abs(pcm.at(firstSound)) < silentLevel)
        ++firstSound;
    return ms(double(firstSound));
}

// The reference's sample of a channel between its frames (a cubic through the four around it).
double between(const Pcm &pcm, double frame, int channel)
{
    const auto at = [&](qsizetype f) {
        return f >= 0 && f < pcm.frames() ? double(pcm.samples[size_t(f * pcm.channels + channel)]) : 0.0;
    };
    const qsizetype i = qsizetype(std::floor(frame));
    const double x = frame - double(i), p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    return p1 + 0.5 * x * (p2 - p0 + x * (2 * p0 - 5 * p1 + 4 * p2 - p3 + x * (3 * (p1 - p2) + p3 - p0)));
}

Comparison compare(const Pcm &got, const Pcm &reference, qsizetype start)
{
    Comparison c;
    c.silenceMs = leadingSilenceMs(got);

    // The lag by cross-correlation of 50 ms of the output, 50 ms in, with the reference up to 50 ms
    // either side of where it should match; between samples by a parabola through the best lag and
    // its neighbours.
    const qsizetype window = outputRate / 20, from = outputRate / 20, reach = outputRate / 20;
    const auto correlation = [&](qsizetype lag) {
        double dot = 0, energy = 0;
        for (qsizetype i = from; i < from + window && i < got.frames(); ++i) {
            const qsizetype r = start + i - lag;
            const double ref = r >= 0 && r < reference.frames() ? reference.at(r) : 0.0;
            dot += got.at(i) * ref;
            energy += ref * ref;
        }
        return energy > 0 ? dot / std::sqrt(energy) : 0;
    };
    qsizetype whole = -reach;
    double best = correlation(whole);
    for (qsizetype lag = -reach + 1; lag <= reach; ++lag)
        if (const double score = correlation(lag); score > best) {
            whole = lag;
            best = score;
        }
    const double before = correlation(whole - 1), after = correlation(whole + 1);
    const double bend = before - 2 * best + after;
    const double lag = double(whole) + (bend < 0 ? 0.5 * (before - after) / bend : 0.0);
    c.lagMs = ms(lag);

    const auto energy = [](const Pcm &pcm, qsizetype begin, qsizetype end) {
        double sum = 0;
        for (qsizetype i = begin * pcm.channels; i < end * pcm.channels; ++i)
            sum += double(pcm.samples[size_t(i)]) * pcm.samples[size_t(i)];
        return sum;
    };
    const qsizetype tenMs = outputRate / 100;
    c.levelDb = 10 * std::log10(std::max(energy(got, 0, tenMs), 1e-9) / energy(reference, start, start + tenMs));

    const qsizetype settled = outputRate / 200, end = std::min(got.frames(), reference.frames() - start - 2);
    double difference = 0;
    for (qsizetype i = settled; i < end; ++i)
        for (int channel = 0; channel < got.channels; ++channel) {
            const double d = double(got.samples[size_t(i * got.channels + channel)])
                - between(reference, double(start + i) - lag, channel);
            difference += d * d;
        }
    c.differenceDb = 10 * std::log10(std::max(difference, 1e-9) / energy(reference, start + settled, start + end));
    return c;
}

// The sweep, `seconds` long (a second, longer one on the right), written raw and encoded as the row says, as
// `name` in the folder; empty when ffmpeg could not make it.
QString makeSweepFile(const QTemporaryDir &dir, const PlayedFormat &format, double seconds,
                      const QString &name = QStringLiteral("sweep"))
{
    const QList<qint16> left = test::sweep(seconds, format.sampleRate);
    const QList<qint16> right = test::sweep(seconds * 1.5, format.sampleRate);
    QByteArray raw;
    for (qsizetype i = 0; i < left.size(); ++i)
        for (int c = 0; c < format.channels; ++c) {
            const qint16 s = c == 0 ? left[i] : right[i];
            raw.append(reinterpret_cast<const char *>(&s), sizeof s);
        }
    QFile rawFile(dir.filePath(name + QStringLiteral(".raw")));
    if (!rawFile.open(QIODevice::WriteOnly) || rawFile.write(raw) != raw.size())
        return {};
    rawFile.close();
    const QString path = dir.filePath(name + QLatin1Char('.') + QLatin1String(format.extension));
    const QStringList input{"-f", "s16le", "-ar", QString::number(format.sampleRate), "-ac",
                            QString::number(format.channels), "-i", rawFile.fileName()};
    const bool made = test::MediaFiles::ffmpeg(input + format.encoding + QStringList{path});
    QFile::remove(rawFile.fileName());
    return made ? path : QString();
}

class DecoderSeekTest : public testing::TestWithParam<PlayedFormat>
{
protected:
    QTemporaryDir dir;

    QString makeFile() const { return makeSweepFile(dir, GetParam(), sweepSeconds); }
};

// After a seek the decoder plays the file from the asked time: what comes out is what decoding from
// the beginning gives there, with no silence or fade before it and nothing left out or repeated.
TEST_P(DecoderSeekTest, PlaysTheFileFromTheAskedTime)
{
    const QString path = makeFile();
    ASSERT_FALSE(path.isEmpty()) << "ffmpeg could not make the file";
    QString error;
    const media::Api *api = media::api(&error);
    ASSERT_TRUE(api) << error.toStdString();
    const std::unique_ptr<media::PcmDecoder> decoder = api->makeDecoder();
    ASSERT_TRUE(decoder->open(path, &error)) << error.toStdString();

    const Pcm reference = decode(*decoder, 0, 1.0, 2 * qsizetype(sweepSeconds) * outputRate);
    ASSERT_GT(reference.frames(), qsizetype(sweepSeconds * 0.9 * outputRate));
    const double referenceSeconds = double(reference.frames()) / outputRate;

    for (const double seconds : {0.05, 1.37, 2.6, referenceSeconds - 0.25}) {
        SCOPED_TRACE("from " + std::to_string(seconds) + " s");
        const qsizetype start = std::llround(seconds * outputRate);
        const Pcm got = decode(*decoder, seconds, 1.0, outputRate / 2);
        // To the end when that comes first: nothing is left out or given twice there either.
        EXPECT_NEAR(double(got.frames()), double(std::min<qsizetype>(outputRate / 2, reference.frames() - start)),
                    GetParam().millisecondTimes ? outputRate / 1000.0 : 0.0);
        ASSERT_GE(got.frames(), outputRate / 5);
        const Comparison c = compare(got, reference, start);
        std::printf("%s from %.3f s: leading silence %.1f ms, lag %+.2f ms, first 10 ms at %+.1f dB, "
                    "difference %.1f dB\n",
                    GetParam().name, seconds, c.silenceMs, c.lagMs, c.levelDb, c.differenceDb);
        EXPECT_LE(c.silenceMs, 0.5) << "the audio starts with silence";
        EXPECT_NEAR(c.levelDb, 0.0, 1.0) << "the first 10 ms are not at the file's level there";
        EXPECT_LE(std::abs(c.lagMs), GetParam().millisecondTimes ? 1.0 : ms(0.1))
            << "the audio is not the file's from the asked time";
        EXPECT_LE(c.differenceDb, -30.0) << "the audio differs from the file's";
    }

    // At another speed too the first output is already sound, faded in over the speed changer's
    // first piece: its first samples are below the silent level for a millisecond or two.
    const Pcm faster = decode(*decoder, 1.37, 1.5, outputRate / 5);
    ASSERT_GT(faster.frames(), outputRate / 10);
    const double silenceMs = leadingSilenceMs(faster);
    std::printf("%s from 1.370 s at 1.5x: leading silence %.1f ms\n", GetParam().name, silenceMs);
    EXPECT_LE(silenceMs, 3.0) << "the audio at 1.5x starts with silence";
}

// What the decoder gives after startAt(seconds) to the end of the file (a minute at most).
Pcm decodeToEnd(media::PcmDecoder &decoder, double seconds)
{
    return decode(decoder, seconds, 1.0, 60 * qsizetype(outputRate));
}

// What the ffmpeg program decodes of the whole file, made the decoder's output: resampled to its rate
// in float, as the decoder's resampler does, and made 16-bit as the decoder makes it. Empty when
// ffmpeg failed.
Pcm ffmpegDecoded(const QString &path, int channels)
{
    Pcm pcm{channels, {}};
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-i", path, "-f", "f32le", "-ac", QString::number(channels),
                                       "-ar", QString::number(outputRate), "-"});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return pcm;
    const QByteArray out = p.readAllStandardOutput();
    const auto *f = reinterpret_cast<const float *>(out.constData());
    for (qsizetype i = 0; i < out.size() / qsizetype(sizeof(float)); ++i)
        pcm.samples.push_back(qint16(std::lround(std::clamp(f[i], -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

// Empty when `got` is `expected` sample for sample; else where they first part, by how much at most, and
// their lengths.
std::string pcmDifference(const Pcm &got, const Pcm &expected)
{
    const size_t n = std::min(got.samples.size(), expected.samples.size());
    const auto parted = std::mismatch(got.samples.begin(), got.samples.begin() + qsizetype(n), expected.samples.begin());
    if (parted.first == got.samples.begin() + qsizetype(n) && got.samples.size() == expected.samples.size())
        return {};
    int most = 0;
    for (size_t i = 0; i < n; ++i)
        most = std::max(most, std::abs(got.samples[i] - expected.samples[i]));
    const qsizetype at = qsizetype(parted.first - got.samples.begin()) / got.channels;
    return "they part at frame " + std::to_string(at) + " (" + std::to_string(ms(double(at))) + " ms), by "
        + std::to_string(most) + " at most; " + std::to_string(got.frames()) + " frames decoded, "
        + std::to_string(expected.frames()) + " expected";
}

// How a stretch of `got` (`length` frames from its frame `from`) lines up with the reference from its
// frame `at` on, in the first channel: the lag (frames of the reference, between its frames too) within
// `reach` either side at which they differ least, and by how much there against the reference's level.
// Over a long stretch only the right lag fits, as the sweep's pitch moves on; a short one may also fit a
// whole period of it off.
struct Fit
{
    double lag = 0;
    double differenceDb = 0;
};

Fit fit(const Pcm &got, qsizetype from, qsizetype length, const Pcm &reference, double at, double reach)
{
    length = std::min(length, got.frames() - from);
    const auto difference = [&](double lag) {
        double d = 0, e = 0;
        for (qsizetype i = 0; i < length; i += 3) {
            const double r = between(reference, at + double(i) + lag, 0), g = got.at(from + i);
            d += (g - r) * (g - r);
            e += r * r;
        }
        return d / std::max(e, 1e-9);
    };
    Fit best{0, difference(0)};
    for (double lag = -std::floor(reach); lag <= reach; lag += 1)
        if (const double d = difference(lag); d < best.differenceDb)
            best = {lag, d};
    for (const double step : {0.25, 0.05, 0.01}) {
        const double around = best.lag;
        for (int i = -4; i <= 4; ++i)
            if (const double lag = around + i * step; std::abs(lag) <= reach)
                if (const double d = difference(lag); d < best.differenceDb)
                    best = {lag, d};
    }
    best.differenceDb = 10 * std::log10(std::max(best.differenceDb, 1e-12));
    return best;
}

// How the last frames of `longer` differ from all of `got`, against their level: the decibels of the
// difference, and the largest difference of a sample.
std::pair<double, int> tailDifference(const Pcm &got, const Pcm &longer)
{
    const size_t offset = longer.samples.size() - got.samples.size();
    double d = 0, e = 0;
    int most = 0;
    for (size_t i = 0; i < got.samples.size(); ++i) {
        const int difference = got.samples[i] - longer.samples[offset + i];
        d += double(difference) * difference;
        e += double(longer.samples[offset + i]) * longer.samples[offset + i];
        most = std::max(most, std::abs(difference));
    }
    return {10 * std::log10(std::max(d, 1e-9) / std::max(e, 1e-9)), most};
}

// The row of test::playedFormats() of that name, or null.
const PlayedFormat *playedFormat(const std::string &name)
{
    for (const PlayedFormat &format : test::playedFormats())
        if (name == format.name)
            return &format;
    return nullptr;
}

// A decoder with the file open; null, with a failure, when it could not open it.
std::unique_ptr<media::PcmDecoder> openDecoder(const QString &path)
{
    QString error;
    const media::Api *api = media::api(&error);
    if (!api) {
        ADD_FAILURE() << error.toStdString();
        return nullptr;
    }
    std::unique_ptr<media::PcmDecoder> decoder = api->makeDecoder();
    if (!decoder->open(path, &error)) {
        ADD_FAILURE() << error.toStdString();
        return nullptr;
    }
    return decoder;
}

// Played from its start, the decoder gives what the ffmpeg program decodes of the whole file, sample for
// sample, from the first to the very last: nothing at the start is taken for lying before it, and what
// the resampler holds back when the input ends comes out too.
TEST_P(DecoderSeekTest, PlaysTheWholeFileAsFfmpegDecodesIt)
{
    const QString path = makeFile();
    ASSERT_FALSE(path.isEmpty()) << "ffmpeg could not make the file";
    const std::unique_ptr<media::PcmDecoder> decoder = openDecoder(path);
    ASSERT_TRUE(decoder);
    const Pcm expected = ffmpegDecoded(path, decoder->channels());
    ASSERT_GT(expected.frames(), qsizetype(sweepSeconds * 0.9 * outputRate)) << "ffmpeg could not decode the file";
    const Pcm got = decodeToEnd(*decoder, 0);
    std::printf("%s: %lld frames decoded, %lld by ffmpeg\n", GetParam().name, static_cast<long long>(got.frames()),
                static_cast<long long>(expected.frames()));
    EXPECT_EQ(pcmDifference(got, expected), "");
    EXPECT_TRUE(decoder->drained());
    EXPECT_FALSE(decoder->error());
}

// A seek to the start plays what opening the file plays, sample for sample, however the decoder played
// on elsewhere in between: nothing of that stays in it (an AAC decoder's window shape of its last frame).
TEST_P(DecoderSeekTest, ASeekToTheStartPlaysWhatOpeningPlays)
{
    const QString path = makeFile();
    ASSERT_FALSE(path.isEmpty()) << "ffmpeg could not make the file";
    const std::unique_ptr<media::PcmDecoder> decoder = openDecoder(path);
    ASSERT_TRUE(decoder);
    const Pcm opened = decode(*decoder, 0, 1.0, outputRate);
    ASSERT_EQ(opened.frames(), outputRate);
    for (const double elsewhere : {2.3, 0.7}) {
        SCOPED_TRACE("after playing from " + std::to_string(elsewhere) + " s");
        decode(*decoder, elsewhere, 1.0, outputRate / 2);
        EXPECT_EQ(pcmDifference(decode(*decoder, 0, 1.0, outputRate), opened), "");
        EXPECT_EQ(decoder->startTime(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecoderSeekTest, testing::ValuesIn(test::playedFormats()),
                         [](const testing::TestParamInfo<PlayedFormat> &info) { return std::string(info.param.name); });

// The program's own recordings, AAC without an edit list in a fragmented .m4a (AacWriter), play from a
// seek to the start what they play when opened, sample for sample.
TEST(DecoderStartTest, ASeekToTheStartOfARecordingPlaysWhatOpeningPlays)
{
    QTemporaryDir dir;
    QString error;
    const media::Api *api = media::api(&error);
    ASSERT_TRUE(api) << error.toStdString();
    for (const int channels : {1, 2}) {
        SCOPED_TRACE(std::to_string(channels) + " channels");
        const QString path = dir.filePath(QStringLiteral("recording%1.m4a").arg(channels));
        const std::unique_ptr<media::AacEncoder> encoder = api->makeAacEncoder(44100, channels, 64000, &error);
        ASSERT_TRUE(encoder) << error.toStdString();
        ASSERT_TRUE(encoder->open(path)) << encoder->error().toStdString();
        const QList<qint16> tone = test::sweep(sweepSeconds);
        std::vector<qint16> samples;
        for (const qint16 s : tone)
            samples.insert(samples.end(), size_t(channels), s);
        // In pieces, each a fragment of its own, as a recording that pauses now and then writes them.
        const qsizetype piece = 44100 / 2;
        for (qsizetype at = 0; at < tone.size(); at += piece) {
            ASSERT_TRUE(encoder->write(samples.data() + at * channels, std::min(piece, tone.size() - at)));
            ASSERT_TRUE(encoder->writeOut());
        }
        ASSERT_TRUE(encoder->finish()) << encoder->error().toStdString();

        const std::unique_ptr<media::PcmDecoder> decoder = api->makeDecoder();
        ASSERT_TRUE(decoder->open(path, &error)) << error.toStdString();
        const Pcm opened = decode(*decoder, 0, 1.0, outputRate);
        ASSERT_EQ(opened.frames(), outputRate);
        decode(*decoder, 2.3, 1.0, outputRate / 2);
        EXPECT_EQ(pcmDifference(decode(*decoder, 0, 1.0, outputRate), opened), "");
    }
}

// A file whose reads the disk refuses from a place on: the decoder says the read failed there, and never
// that the file ended, also after a seek on into what it cannot read however near it goes (the file's
// reader makes a short move forward by reading on, and had taken the failed read for the end of the file);
// once the disk reads again, a seek plays the audio there.
struct RefusedRow
{
    const char *format; // a row of test::playedFormats()
    // How far on from where the reads fail the seek goes.
    double move;
};

void PrintTo(const RefusedRow &row, std::ostream *out) { *out << row.format << " moved on " << row.move << " s"; }

class DecoderRefusedReadTest : public testing::TestWithParam<RefusedRow>
{
protected:
    void TearDown() override { test::RefusedReads::answer(); }
    QTemporaryDir dir;
};

TEST_P(DecoderRefusedReadTest, AReadTheDiskRefusesIsToldAndNeverTakenForTheEnd)
{
    const PlayedFormat *const format = playedFormat(GetParam().format);
    ASSERT_TRUE(format);
    constexpr double seconds = 30, refusedFrom = 9, playedFrom = 5;
    const QString path = makeSweepFile(dir, *format, seconds);
    ASSERT_FALSE(path.isEmpty()) << "ffmpeg could not make the file";
    qint64 refusedAt = test::MediaFiles::packetFrom(path, refusedFrom).first;
    if (std::string(format->extension) == "wav")
        refusedAt = test::MediaFiles::wavHeader(0).size() + qint64(refusedFrom * format->sampleRate) * 2 * format->channels;
    ASSERT_GT(refusedAt, 0) << "no packet after " << refusedFrom << " s";
    const std::unique_ptr<media::PcmDecoder> decoder = openDecoder(path);
    ASSERT_TRUE(decoder);
    const Pcm whole = decodeToEnd(*decoder, 0);
    ASSERT_NEAR(double(whole.frames()) / outputRate, seconds, 0.1);
    const double to = refusedFrom + GetParam().move;

    for (const bool seekWhileRefused : {false, true}) {
        SCOPED_TRACE(seekWhileRefused ? "a seek while the disk still refuses" : "a seek once the disk reads again");
        ASSERT_TRUE(test::RefusedReads::refuse(path, refusedAt));
        const Pcm played = decodeToEnd(*decoder, playedFrom);
        std::printf("%s: %.3f s played from %.1f s with the reads refused from %.1f s\n", format->name,
                    double(played.frames()) / outputRate, playedFrom, refusedFrom);
        EXPECT_LT(double(played.frames()) / outputRate, refusedFrom - playedFrom + 1.0) << "the refused part was played";
        EXPECT_EQ(decoder->error(), QStringLiteral("The audio file could not be read to its end."));
        if (seekWhileRefused) {
            const Pcm after = decodeToEnd(*decoder, to);
            EXPECT_EQ(after.frames(), 0) << "what the disk refused was played";
            EXPECT_EQ(decoder->error(), QStringLiteral("The audio file could not be read to its end."))
                << "a seek into what the disk refuses found the end of the file";
        }
        EXPECT_GT(test::RefusedReads::answer(), 0) << "no read was refused";
        const Pcm after = decodeToEnd(*decoder, to);
        EXPECT_FALSE(decoder->error()) << decoder->error()->toStdString();
        const qsizetype start = std::llround(to * outputRate);
        EXPECT_NEAR(double(after.frames()), double(whole.frames() - start), format->millisecondTimes ? outputRate / 1000.0 : 0.0)
            << "the file was not played from " << to << " s to its end once the disk read again";
        const double slack = format->millisecondTimes ? outputRate / 1000.0 + 1 : 1.5;
        const Fit f = fit(after, 0, 2 * outputRate, whole, double(start), slack);
        EXPECT_LE(f.differenceDb, -30.0) << "the audio is not the file's from " << to << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecoderRefusedReadTest,
                         // 2 s of AAC at 96 kbit/s are 24 kB: within the 32 kB past what the reader holds that it reads on
                         // through rather than seek.
                         testing::Values(RefusedRow{"AacInM4a", 2.0}, RefusedRow{"AacInM4a", 12.0},
                                         RefusedRow{"Mp3At44kMono", 2.0}, RefusedRow{"Wav", 2.0},
                                         RefusedRow{"VorbisInOgg", 2.0}, RefusedRow{"Flac", 2.0},
                                         RefusedRow{"AacInAdts", 2.0}, RefusedRow{"OpusInWebm", 2.0},
                                         RefusedRow{"AlacInCaf", 2.0}, RefusedRow{"Mp2InMpegProgramStream", 2.0}),
                         [](const testing::TestParamInfo<RefusedRow> &info) {
                             return std::string(info.param.format) + "MovedOn" + std::to_string(int(info.param.move)) + "s";
                         });

// A file with a damaged stretch, written over with bytes that follow no pattern of the format: a seek
// into the damage, or before it, plays all of the good audio after it, what playing through gives there,
// and starts at the asked time, or at the first good audio after it when the damage covers the asked
// time; startTime() says where. The kinds of file whose demuxer finds its way on after the damage and
// knows where it then is: not WAV, whose damage is sound, nor raw MP3 and ADTS, which hold no times.
struct DamageRow
{
    const char *format; // a row of test::playedFormats()
    // Seconds of audio lost after the first frame past the damage without a word: in an MPEG program
    // stream, the frame after it (the demuxer gives its time to the one after it), in playing through too.
    double lostFrame = 0;
};

void PrintTo(const DamageRow &row, std::ostream *out) { *out << row.format; }

class DecoderDamageTest : public testing::TestWithParam<DamageRow>
{
protected:
    QTemporaryDir dir;
};

TEST_P(DecoderDamageTest, ASeekIntoADamagedPartPlaysAllTheGoodAudioAfterIt)
{
    constexpr double seconds = 24, damagedFrom = 11, damagedTo = 13, playedThroughFrom = 8;
    const DamageRow &row = GetParam();
    const PlayedFormat *const found = playedFormat(row.format);
    ASSERT_TRUE(found);
    const PlayedFormat &format = *found;
    const QString path = makeSweepFile(dir, format, seconds);
    ASSERT_FALSE(path.isEmpty()) << "ffmpeg could not make the file";
    // The audio as it was before the damage, from the start.
    Pcm whole;
    {
        const std::unique_ptr<media::PcmDecoder> decoder = openDecoder(path);
        ASSERT_TRUE(decoder);
        whole = decodeToEnd(*decoder, 0);
    }
    // The damage: from the first packet at damagedFrom to the first at damagedTo that start a new place in
    // the file (an Ogg page, a PES packet).
    const std::optional<std::pair<double, double>> damaged = test::MediaFiles::damage(path, damagedFrom, damagedTo);
    ASSERT_TRUE(damaged) << "the file was not damaged";
    const auto [firstDamaged, firstWhole] = *damaged;
    std::printf("%s: damaged from %.3f s to %.3f s\n", format.name, firstDamaged, firstWhole);

    const std::unique_ptr<media::PcmDecoder> decoder = openDecoder(path);
    ASSERT_TRUE(decoder);
    const Pcm through = decodeToEnd(*decoder, playedThroughFrom);
    EXPECT_EQ(decoder->startTime(), playedThroughFrom);
    // What playing through gives before the damage, and how far Matroska's times in whole milliseconds
    // can place a start (a seek's and playing through's) off.
    const qsizetype before = std::llround((firstDamaged - playedThroughFrom) * outputRate);
    const double slack = format.millisecondTimes ? outputRate / 1000.0 + 1 : 1.5;
    for (const double at : {firstDamaged - 0.5, firstDamaged + 0.3, (firstDamaged + firstWhole) / 2, firstWhole - 0.05}) {
        SCOPED_TRACE("from " + std::to_string(at) + " s");
        const Pcm got = decodeToEnd(*decoder, at);
        const double start = decoder->startTime();
        ASSERT_LE(got.frames(), through.frames());
        const auto [differenceDb, most] = tailDifference(got, through);
        // Where the audio starts, by the undamaged file's: before the damage at the start, after it 0.2 s on,
        // where the decoder has settled after the damage.
        const qsizetype settled = at < firstDamaged ? outputRate / 200 : outputRate / 5;
        const qsizetype length = at < firstDamaged ? outputRate * 4 / 10 : 2 * outputRate;
        const double lost = at < firstDamaged ? 0.0 : row.lostFrame * outputRate;
        const Fit f = fit(got, settled, length, whole, start * outputRate + double(settled) + lost, slack);
        std::printf("%s from %.3f s: %.3f s from %.3f s (the undamaged file's from there, %+.2f frames off, differing "
                    "by %.1f dB); the end of playing through, %.3f s of it after the damage, differs by %.1f dB, %d at most\n",
                    format.name, at, double(got.frames()) / outputRate, start, f.lag, f.differenceDb,
                    double(through.frames() - before) / outputRate, differenceDb, most);
        EXPECT_LE(differenceDb, -40.0) << "what comes out is not what playing through gives there";
        if (at < firstDamaged) {
            EXPECT_EQ(start, at);
            EXPECT_NEAR(double(got.frames()), double(through.frames()) - (at - playedThroughFrom) * outputRate, slack)
                << "what comes out is not all from the asked time on";
        } else {
            EXPECT_GT(start, at);
            // All that playing through gives after the damage, of which no more than a few frames of what the
            // decoder made of the damage itself are left out.
            EXPECT_GE(got.frames(), through.frames() - before - outputRate / 10) << "good audio after the damage was left out";
        }
        EXPECT_LE(f.differenceDb, -30.0) << "the audio is not the file's from where startTime() says";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecoderDamageTest,
                         testing::Values(DamageRow{"AacInM4a"}, DamageRow{"Mp2InMpegProgramStream", 1152.0 / 48000},
                                         DamageRow{"Flac"}, DamageRow{"VorbisInOgg"}, DamageRow{"OpusInOgg"},
                                         DamageRow{"AlacInCaf"}, DamageRow{"OpusInWebm"}, DamageRow{"VorbisInWebm"}),
                         [](const testing::TestParamInfo<DamageRow> &info) { return std::string(info.param.format); });

} // namespace
