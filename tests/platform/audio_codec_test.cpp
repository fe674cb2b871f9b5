#include "platform/aac_writer.h"
#include "platform/audio_file_probe.h"
#include "platform/generated_audio_input.h"
#include "platform/level_meter.h"
#include "platform/resampler.h"

#include "support/decoded_audio.h"
#include "support/failing_disk.h"
#include "support/ffprobe.h"
#include "support/peer_program.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace ombrin;

namespace {

QList<qint16> tone(double hz, double db, double seconds, int rate = 44100, int channels = 1)
{
    return GeneratedAudioInput::tone(rate, channels, hz, db, seconds);
}

void writeInBuffers(AacWriter &writer, const QList<qint16> &samples, int channels, int framesPerBuffer)
{
    const qsizetype frames = samples.size() / channels;
    for (qsizetype i = 0; i < frames; i += framesPerBuffer)
        ASSERT_TRUE(writer.write(samples.constData() + i * channels, qMin<qsizetype>(framesPerBuffer, frames - i)));
}

TEST(LevelMeter, ReadsRmsInDbfs)
{
    struct Row { double toneDb; float expected; };
    for (const Row row : {Row{-3.0103, -3.01f}, Row{-25.0, -25.0f}, Row{-60.0, -60.0f}}) {
        const auto s = tone(1000, row.toneDb, 0.05);
        EXPECT_NEAR(LevelMeter::rmsDbfs(s.constData(), s.size()), row.expected, 0.1) << row.toneDb;
    }
    const QList<qint16> silence(2205, 0);
    EXPECT_EQ(LevelMeter::rmsDbfs(silence.constData(), silence.size()), LevelMeter::silenceDb);
    EXPECT_EQ(LevelMeter::rmsDbfs(nullptr, 0), LevelMeter::silenceDb);
    const QList<qint16> square(100, -32768);
    EXPECT_NEAR(LevelMeter::rmsDbfs(square.constData(), square.size()), 0.0f, 0.001);
}

TEST(Resampler, KeepsTimeAndPitchAcrossBufferEdges)
{
    struct Row { int rate; int channels; };
    for (const Row row : {Row{44100, 1}, Row{48000, 2}, Row{16000, 1}}) {
        Resampler r(row.rate, row.channels);
        ASSERT_TRUE(r.isValid());
        const auto in = tone(500, -10, 2.0, row.rate, row.channels);
        QByteArray out;
        const qsizetype frames = in.size() / row.channels;
        for (qsizetype i = 0; i < frames; i += 3200)
            out += r.convert(in.constData() + i * row.channels, int(qMin<qsizetype>(3200, frames - i)));
        const qsizetype samples = out.size() / 2;
        // Two seconds in, two seconds out, less what the filter still holds.
        EXPECT_NEAR(double(samples), 32000.0, 64.0) << row.rate;
        // A 500 Hz tone crosses zero upwards 500 times a second: count over the last second.
        const auto *s = reinterpret_cast<const qint16 *>(out.constData());
        int crossings = 0;
        for (qsizetype i = samples - 16000; i < samples; ++i)
            crossings += s[i - 1] < 0 && s[i] >= 0;
        EXPECT_NEAR(crossings, 500, 2) << row.rate;
        EXPECT_NEAR(LevelMeter::rmsDbfs(s + samples - 16000, 16000), -10.0, 0.3);
    }
    EXPECT_FALSE(Resampler(0, 1).isValid());
    EXPECT_EQ(Resampler(48000, 1).capacityFor(3200), 1066 + 1024);
}

class AacWriterTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString file(const QString &name) const { return dir.filePath(name); }
};

TEST_F(AacWriterTest, WritesAacLcMonoAt44100And64kbit)
{
    AacWriter writer;
    ASSERT_TRUE(writer.open(file(QStringLiteral("a.m4a")), {})) << writer.errorString().toStdString();
    writeInBuffers(writer, tone(440, -12, 3.0), 1, 2205);
    EXPECT_DOUBLE_EQ(writer.elapsedSeconds(), 3.0);
    ASSERT_TRUE(writer.finish());
    EXPECT_FALSE(writer.isOpen());

    const auto info = test::ffprobeAudio(file(QStringLiteral("a.m4a")));
    EXPECT_EQ(info.value(QStringLiteral("codec_name")), QStringLiteral("aac"));
    EXPECT_EQ(info.value(QStringLiteral("profile")), QStringLiteral("LC"));
    EXPECT_EQ(info.value(QStringLiteral("sample_rate")), QStringLiteral("44100"));
    EXPECT_EQ(info.value(QStringLiteral("channels")), QStringLiteral("1"));
    EXPECT_NEAR(info.value(QStringLiteral("duration")).toDouble(), 3.0, 0.06);
    EXPECT_NEAR(test::ffmpegRmsDb(file(QStringLiteral("a.m4a"))), -12.0, 1.0);

    const auto probed = AudioFileProbe::probe(file(QStringLiteral("a.m4a")));
    ASSERT_TRUE(probed);
    EXPECT_EQ(probed->codec, QStringLiteral("aac"));
    EXPECT_EQ(probed->sampleRate, 44100);
    EXPECT_EQ(probed->channels, 1);
    EXPECT_NEAR(probed->duration, 3.0, 0.06);
    // 64 kbit/s: three seconds are about 24 kB of audio, whatever the tone.
    EXPECT_NEAR(double(QFile(file(QStringLiteral("a.m4a"))).size()), 24000.0, 6000.0);
}

TEST_F(AacWriterTest, WritesOtherRatesAndChannelCountsAsAsked)
{
    AacWriter writer;
    ASSERT_TRUE(writer.open(file(QStringLiteral("s.m4a")), {48000, 2, 96000}));
    writeInBuffers(writer, tone(440, -12, 1.0, 48000, 2), 2, 3200);
    ASSERT_TRUE(writer.finish());
    const auto info = test::ffprobeAudio(file(QStringLiteral("s.m4a")));
    EXPECT_EQ(info.value(QStringLiteral("sample_rate")), QStringLiteral("48000"));
    EXPECT_EQ(info.value(QStringLiteral("channels")), QStringLiteral("2"));
}

TEST_F(AacWriterTest, FileOfAKilledWriterStillReadsUpToAboutASecondBeforeTheKill)
{
    const QString path = file(QStringLiteral("killed.m4a"));
    // Four seconds of tone and no end, in a program of its own: a fork of this threaded one can stop for
    // ever on a lock another thread held.
    test::PeerProgram writer(QStringLiteral(OMBRIN_WRITER_PEER), {QStringLiteral("aac"), path, QStringLiteral("4")});
    ASSERT_TRUE(writer.killsItself());

    const auto info = test::ffprobeAudio(path);
    EXPECT_EQ(info.value(QStringLiteral("codec_name")), QStringLiteral("aac"));
    EXPECT_EQ(info.value(QStringLiteral("sample_rate")), QStringLiteral("44100"));
    EXPECT_EQ(info.value(QStringLiteral("channels")), QStringLiteral("1"));
    // ffmpeg decodes what the fragments hold: at least three of the four seconds.
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
    p.waitForFinished(30000);
    EXPECT_GE(p.readAllStandardOutput().size() / 2, 3 * 44100);
    EXPECT_NEAR(test::ffmpegRmsDb(path), -12.0, 1.0);
}

// A write-out (what a pause asks for) puts on the disk all the writer was given but the 70 ms at most
// the encoder still works on, wherever it comes: in the middle of a fragment, before the
// first one, again with nothing written in between, before anything was written. What the file holds
// then is the start of what it holds at its end, and keptFrames says no more than that. The audio
// written after it follows on, so the finished file decodes to the very samples of one written with no
// write-out at all: nothing missing or repeated at a join.
TEST_F(AacWriterTest, AWriteOutPutsAllButTheEncodersLastMillisecondsOnTheDiskAndTheAudioGoesOnUnchanged)
{
    constexpr double total = 6.0;
    const QList<qint16> audio = test::sweep(total);
    const QString referencePath = file(QStringLiteral("reference.m4a"));
    {
        AacWriter reference;
        ASSERT_TRUE(reference.open(referencePath, {}));
        writeInBuffers(reference, audio, 1, 2205);
        ASSERT_TRUE(reference.finish());
    }
    const QByteArray whole = test::decodedPcm(referencePath);
    ASSERT_NEAR(test::pcmSeconds(whole), total, 0.06);
    const struct
    {
        const char *name;
        QList<double> writeOuts;
    } rows[] = {
        {"in the middle of a fragment", {3.5}},
        {"before the first fragment", {0.3}},
        {"again with nothing written in between", {1.7, 1.7, 4.2}},
        {"before anything was written", {0.0, 2.5}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = file(QStringLiteral("written-out.m4a"));
        AacWriter writer;
        ASSERT_TRUE(writer.open(path, {}));
        qsizetype written = 0;
        for (const double at : row.writeOuts) {
            SCOPED_TRACE(at);
            const qsizetype frames = qsizetype(std::llround(at * 44100));
            writeInBuffers(writer, audio.mid(written, frames - written), 1, 2205);
            written = frames;
            ASSERT_TRUE(writer.writeOut()) << writer.errorString().toStdString();
            const QByteArray standing = test::decodedCopy(path, file(QStringLiteral("standing.m4a")));
            EXPECT_NEAR(test::pcmSeconds(standing), at, 0.08) << "what a kill now leaves";
            EXPECT_EQ(test::pcmDifference(standing, whole, true), "");
            EXPECT_LE(writer.keptFrames(), standing.size() / 2) << "the writer says the file holds more than it does";
            // The encoder keeps back its delay, the frame it looks ahead to and a part frame.
            EXPECT_GE(writer.keptFrames(), frames - 3 * 1024) << "the writer does not count what the write-out put on the disk";
        }
        writeInBuffers(writer, audio.mid(written), 1, 2205);
        ASSERT_TRUE(writer.finish());
        EXPECT_EQ(writer.keptFrames(), audio.size());
        EXPECT_EQ(test::pcmDifference(test::decodedPcm(path), whole), "");
    }
}

// A write-out the disk refuses fails the file as a refused write does: it takes nothing more, keeps its
// whole fragments and says so, and its end cuts it back to them.
TEST_F(AacWriterTest, AWriteOutTheDiskRefusesFailsTheFileWithItsWholeFragments)
{
    const QString path = file(QStringLiteral("refused.m4a"));
    const QList<qint16> audio = test::sweep(3.5);
    AacWriter writer;
    ASSERT_TRUE(writer.open(path, {}));
    writeInBuffers(writer, audio, 1, 2205);
    const qint64 kept = writer.keptFrames();
    ASSERT_GT(kept, 2 * 44100) << "the fragments before are not on the disk";
    {
        // The disk takes a few bytes more and no more.
        test::FileSizeLimit limit(QFile(path).size() + 64);
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(writer.writeOut());
    }
    EXPECT_FALSE(writer.errorString().isEmpty());
    EXPECT_EQ(writer.keptFrames(), kept);
    EXPECT_FALSE(writer.write(audio.constData(), 2205)) << "a failed file takes more audio";
    EXPECT_FALSE(writer.finish());
    EXPECT_EQ(writer.keptFrames(), kept);
    const QByteArray left = test::decodedPcm(path);
    EXPECT_NEAR(double(left.size() / 2), double(kept), 1024) << "the file holds other than it says";
}

TEST_F(AacWriterTest, RefusesWhatItCannotWrite)
{
    AacWriter writer;
    EXPECT_FALSE(writer.open(dir.filePath(QStringLiteral("missing/dir/x.m4a")), {}));
    EXPECT_FALSE(writer.errorString().isEmpty());
    EXPECT_FALSE(writer.isOpen());
    const qint16 s[4] = {};
    EXPECT_FALSE(writer.write(s, 4));
    EXPECT_TRUE(writer.finish());
    EXPECT_FALSE(writer.open(file(QStringLiteral("bad.m4a")), {0, 1, 64000}));
}

TEST_F(AacWriterTest, ProbeRefusesUnreadableFiles)
{
    QFile empty(file(QStringLiteral("empty.m4a")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile junk(file(QStringLiteral("junk.m4a")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    for (const QString &name : {QStringLiteral("empty.m4a"), QStringLiteral("junk.m4a"), QStringLiteral("none.m4a"), QString()}) {
        QString error;
        EXPECT_FALSE(AudioFileProbe::probe(name.isEmpty() ? QString() : file(name), &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(GeneratedAudioInput, DeliversRequestedBuffersWithASampleClock)
{
    GeneratedAudioInput input(16000, 2);
    QList<std::pair<qsizetype, qint64>> calls;
    input.push(QList<qint16>(10, 1)); // not running: dropped
    ASSERT_TRUE(input.start([&](const qint16 *, qsizetype frames, qint64 first) { calls.append({frames, first}); }, 100));
    input.push(QList<qint16>(250 * 2, 1));
    input.push(QList<qint16>(30 * 2, 1));
    input.stop();
    input.push(QList<qint16>(10, 1));
    EXPECT_EQ(calls, (QList<std::pair<qsizetype, qint64>>{{100, 0}, {100, 100}, {50, 200}, {30, 250}}));
    input.setStartError(QStringLiteral("busy"));
    EXPECT_FALSE(input.start([](const qint16 *, qsizetype, qint64) {}, 100));
    EXPECT_EQ(input.errorString(), QStringLiteral("busy"));
}

} // namespace

#include "platform/media_module.h"
#include "platform/system_audio_input.h"
#include "support/async.h"
#include "support/mic_feeder.h"
#include "support/requirements.h"

#include <mutex>

namespace {

// The bytes a capture handed out, as it handed them out.
struct CaptureRecord
{
    std::mutex mutex;
    QByteArray read;
};

// The capture of the default device, keeping a copy of every byte it hands out. With wholeBuffers it hands out
// whole buffers only and keeps the rest for a later read, as a capture does that has just handed over a whole
// buffer when the stop comes: the stop then finds no part-buffer waiting.
class RecordedCapture final : public media::PcmCapture
{
public:
    RecordedCapture(std::unique_ptr<media::PcmCapture> real, std::shared_ptr<CaptureRecord> record, int wholeBuffers)
        : m_real(std::move(real)), m_record(std::move(record)), m_wholeBuffers(wholeBuffers)
    {
    }

    QString start(int bufferBytes, std::function<void()> readyRead, std::function<void(State, int)> changed) override
    {
        return m_real->start(bufferBytes, std::move(readyRead), std::move(changed));
    }
    QByteArray readAll() override
    {
        m_held += m_real->readAll();
        const qsizetype handed = m_wholeBuffers > 0 ? m_held.size() / m_wholeBuffers * m_wholeBuffers : m_held.size();
        const QByteArray bytes = m_held.left(handed);
        m_held.remove(0, handed);
        std::lock_guard lock(m_record->mutex);
        m_record->read += bytes;
        return bytes;
    }
    bool isReading() const override { return m_real->isReading(); }
    void stop() override { m_real->stop(); }

private:
    std::unique_ptr<media::PcmCapture> m_real;
    std::shared_ptr<CaptureRecord> m_record;
    int m_wholeBuffers;
    QByteArray m_held;
};

// Every frame the microphone gave before the stop reaches the sink once, in order, in whole buffers but for the
// last, on the capture thread; none after the stop. Whether a part-buffer is left to hand over at the stop
// depends on where the capture stands then, and either way nothing is lost.
TEST(RealAudioInput, CapturesThePulseAudioMicrophoneOnItsOwnThread)
{
    OMBRIN_REQUIRE(::ombrin::test::MicFeeder::available(), "the test PulseAudio");
    ombrin::test::MicFeeder feeder(440, -12);
    ASSERT_TRUE(feeder.isOpen());
    EXPECT_EQ(SystemAudioInput().permission(), AudioInput::Permission::Granted);
    QString error;
    const media::Api *api = media::api(&error);
    ASSERT_TRUE(api) << error.toStdString();
    // Large buffers, so the capture that waits for the next one to fill is a fair part of a second.
    const qsizetype bufferFrames = 22050;
    const struct
    {
        const char *what;
        bool stopBetweenBuffers;
    } rows[] = {{"stopped as the device gives it", false}, {"stopped right after a whole buffer", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        auto record = std::make_shared<CaptureRecord>();
        SystemAudioInput input(nullptr, [api, record, whole = row.stopBetweenBuffers ? int(bufferFrames) * 2 : 0] {
            return std::make_unique<RecordedCapture>(api->makeCapture(), record, whole);
        });
        std::mutex mutex;
        QByteArray delivered;
        QList<qsizetype> sizes;
        qint64 frames = 0;
        bool clockContinuous = true;
        bool onGuiThread = false;
        float loudest = LevelMeter::silenceDb;
        QThread *gui = QThread::currentThread();
        ASSERT_TRUE(input.start([&](const qint16 *s, qsizetype n, qint64 first) {
            std::lock_guard lock(mutex);
            clockContinuous = clockContinuous && first == frames;
            frames += n;
            delivered.append(reinterpret_cast<const char *>(s), n * qsizetype(sizeof(qint16)));
            sizes.append(n);
            onGuiThread = onGuiThread || QThread::currentThread() == gui;
            loudest = std::max(loudest, LevelMeter::rmsDbfs(s, n));
        }, int(bufferFrames))) << input.errorString().toStdString();
        const auto deliveredFrames = [&] {
            std::lock_guard lock(mutex);
            return frames;
        };
        EXPECT_TRUE(ombrin::test::waitUntil([&] { return deliveredFrames() >= 2 * bufferFrames; }, std::chrono::seconds(10)));
        // Most often a part-buffer is waiting then, for the stop to hand over.
        QThread::msleep(250);
        input.stop();
        const qint64 atStop = deliveredFrames();
        // The lock is not held here, so a sink call after stop() is counted, not blocked.
        QThread::msleep(200);
        EXPECT_EQ(deliveredFrames(), atStop) << "the sink ran after stop()";

        std::scoped_lock lock(mutex, record->mutex);
        EXPECT_GE(record->read.size(), 2 * bufferFrames * qsizetype(sizeof(qint16)));
        EXPECT_EQ(delivered.size(), record->read.size()) << "as many bytes reached the sink as the microphone gave";
        EXPECT_TRUE(delivered == record->read) << "the sink got the microphone's bytes once each, in order";
        EXPECT_TRUE(clockContinuous);
        EXPECT_FALSE(onGuiThread);
        EXPECT_NEAR(loudest, -12.0f, 1.5f);
        ASSERT_GE(sizes.size(), 2);
        for (qsizetype i = 0; i + 1 < sizes.size(); ++i)
            EXPECT_EQ(sizes[i], bufferFrames) << "buffer " << i;
        EXPECT_GT(sizes.last(), 0);
        EXPECT_LE(sizes.last(), bufferFrames);
        if (row.stopBetweenBuffers) {
            EXPECT_EQ(sizes.last(), bufferFrames) << "no part-buffer was waiting at the stop";
        }
    }
}

} // namespace

#include "platform/time_stretcher.h"

namespace {

// Upward zero crossings per second of a mono signal: its pitch, for a pure tone.
double crossingsPerSecond(const std::vector<float> &samples, int rate)
{
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings * double(rate) / double(samples.size());
}

TEST(TimeStretcher, ChangesLengthAndKeepsPitch)
{
    const int rate = 44100;
    std::vector<float> tone(static_cast<size_t>(rate));
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = float(0.5 * std::sin(2 * M_PI * 440.0 * double(i) / rate));
    for (const double speed : {0.5, 0.75, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(speed);
        TimeStretcher stretcher(rate, 1, speed);
        // Fed in uneven pieces, as a decoder delivers them.
        for (size_t at = 0; at < tone.size();) {
            const size_t n = std::min<size_t>(1000 + at % 777, tone.size() - at);
            stretcher.push(tone.data() + at, qsizetype(n));
            at += n;
        }
        stretcher.finishInput();
        std::vector<float> out;
        float buffer[512];
        while (!stretcher.isDrained()) {
            const qsizetype n = stretcher.pull(buffer, 512);
            ASSERT_GT(n, 0);
            out.insert(out.end(), buffer, buffer + n);
        }
        EXPECT_NEAR(double(out.size()) / rate, 1.0 / speed, 0.05);
        // The middle, away from the fade at either end.
        const std::vector<float> middle(out.begin() + qsizetype(out.size() / 4), out.end() - qsizetype(out.size() / 4));
        EXPECT_NEAR(crossingsPerSecond(middle, rate), 440.0, 4.0);
        double energy = 0;
        for (float v : middle)
            energy += double(v) * v;
        EXPECT_NEAR(std::sqrt(energy / double(middle.size())), 0.5 / std::sqrt(2.0), 0.03) << "no dips where pieces meet";
    }
}

} // namespace
