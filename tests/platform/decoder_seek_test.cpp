#include "platform/media_module.h"

#include "support/decoded_audio.h"
#include "support/media_files.h"
#include "support/played_formats.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

class DecoderSeekTest : public testing::TestWithParam<PlayedFormat>
{
protected:
    QTemporaryDir dir;

    // The sweep (a second, longer one on the right), written raw and encoded as the row says.
    QString makeFile() const
    {
        const PlayedFormat &format = GetParam();
        const QList<qint16> left = test::sweep(sweepSeconds, format.sampleRate);
        const QList<qint16> right = test::sweep(sweepSeconds * 1.5, format.sampleRate);
        QByteArray raw;
        for (qsizetype i = 0; i < left.size(); ++i)
            for (int c = 0; c < format.channels; ++c) {
                const qint16 s = c == 0 ? left[i] : right[i];
                raw.append(reinterpret_cast<const char *>(&s), sizeof s);
            }
        QFile rawFile(dir.filePath(QStringLiteral("sweep.raw")));
        if (!rawFile.open(QIODevice::WriteOnly) || rawFile.write(raw) != raw.size())
            return {};
        rawFile.close();
        const QString path = dir.filePath(QStringLiteral("sweep.") + QLatin1String(format.extension));
        const QStringList input{"-f", "s16le", "-ar", QString::number(format.sampleRate), "-ac",
                                QString::number(format.channels), "-i", rawFile.fileName()};
        return test::MediaFiles::ffmpeg(input + format.encoding + QStringList{path}) ? path : QString();
    }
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

INSTANTIATE_TEST_SUITE_P(Formats, DecoderSeekTest, testing::ValuesIn(test::playedFormats()),
                         [](const testing::TestParamInfo<PlayedFormat> &info) { return std::string(info.param.name); });

} // namespace
