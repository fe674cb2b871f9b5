/*
 * Converts generated media files with AudioTranscoder and judges the results from outside, by
 * probed streams, file sizes, permission bits and captured standard error. test::await waits for a
 * conversion and either returns its TranscodeResult or throws its TranscodeError, which is where
 * the refusal tests read the kind and the message. AacWriter and media::Api are also driven
 * directly, since recordings and bare remuxes must keep the same rules on privacy and logging as
 * conversions do.
 */
#include "platform/aac_writer.h"
#include "platform/audio_transcoder.h"
#include "platform/media_module.h"

#include "platform/audio_file_probe.h"

#include "support/async.h"
#include "support/failing_disk.h"
#include "support/media_files.h"
#include "support/standard_error.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ombrin;
using test::MediaFiles;

// GoogleTest builds a new fixture for each test, so names such as a.wav or out.m4a cannot clash
// between tests. The directory and its files go when the fixture does.
class AudioTranscoderTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(AudioTranscoderTest, ConvertsAudioAndVideoToMonoAacLcM4a)
{
    struct Row { QString name; bool video; };
    const QList<Row> rows = {{"tone.wav", false}, {"tone.m4a", false}, {"clip.mp4", true}, {"clip.mkv", true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        const QString input = path(row.name);
        // The last argument of video() asks for a sound track; the silent.mp4 case further down
        // passes false.
        ASSERT_TRUE(row.video ? MediaFiles::video(input, 3.0, true) : MediaFiles::sine(input, 3.0));
        // The suffix goes after the full name, so tone.wav and tone.m4a get separate outputs and
        // tone.m4a is not written over itself.
        const QString output = path(row.name + ".out.m4a");
        QFile::remove(output);
        const TranscodeResult result = test::await(AudioTranscoder::toM4a(input, output));
        // AAC frames are 1024 samples, so the written length may run one frame long.
        EXPECT_NEAR(result.durationSeconds, 3.0, 0.05);
        // The reported count has to match the closed file, container data included, not just the
        // encoded audio.
        EXPECT_EQ(result.bytesWritten, QFile(output).size());

        const QJsonObject probe = MediaFiles::probe(output);
        const QJsonObject audio = MediaFiles::firstAudioStream(probe);
        EXPECT_EQ(audio.value("codec_name").toString(), "aac");
        EXPECT_EQ(audio.value("profile").toString(), "LC");
        // ffprobe's JSON gives the sample rate as a string but the channel count as a number;
        // toInt() on a string would yield 0.
        EXPECT_EQ(audio.value("sample_rate").toString(), "44100");
        EXPECT_EQ(audio.value("channels").toInt(), 1);
        EXPECT_TRUE(probe.value("format").toObject().value("format_name").toString().contains("m4a"));
        EXPECT_NEAR(probe.value("format").toObject().value("duration").toString().toDouble(), 3.0, 0.1);
        EXPECT_EQ(probe.value("streams").toArray().size(), 1) << "audio only";
    }
}

TEST_F(AudioTranscoderTest, ReplacesAnEarlierOutput)
{
    ASSERT_TRUE(MediaFiles::sine(path("a.wav"), 1.0));
    QFile old(path("a.m4a"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale bytes");
    old.close();
    // The result is not needed here. A TranscodeError would leave the test body and fail the test.
    test::await(AudioTranscoder::toM4a(path("a.wav"), path("a.m4a")));
    EXPECT_EQ(MediaFiles::firstAudioStream(MediaFiles::probe(path("a.m4a"))).value("codec_name").toString(), "aac");
}

// Recordings and converted imports are the person's own: mode 0600 whatever the umask allows.
TEST_F(AudioTranscoderTest, WrittenAudioIsReadableByItsOwnerOnly)
{
    // Restored on every way out, a failed assertion included, so later tests keep the process's umask.
    const mode_t umaskBefore = ::umask(022);
    const auto restoreUmask = qScopeGuard([umaskBefore] { ::umask(umaskBefore); });
    // Gives the permission bits without the file type, or -1 when stat fails, so a missing file
    // cannot pass for 0600.
    const auto mode = [](const QString &file) {
        struct stat st {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    AacWriter writer;
    ASSERT_TRUE(writer.open(path("recording_1.m4a"), {44100, 1, 64000}));
    const QList<qint16> silence(44100, 0);
    ASSERT_TRUE(writer.write(silence.constData(), silence.size()));
    ASSERT_TRUE(writer.finish());
    // Under umask 022 an ordinary create with 0666 ends as 0644, so 0600 has to come from the
    // writer itself.
    EXPECT_EQ(mode(path("recording_1.m4a")), 0600);

    ASSERT_TRUE(MediaFiles::sine(path("picked.wav"), 1.0));
    test::await(AudioTranscoder::toM4a(path("picked.wav"), path("import.m4a")));
    EXPECT_EQ(mode(path("import.m4a")), 0600);

    // A rewrite in place keeps the file private.
    test::await(AudioTranscoder::remuxInPlace(path("recording_1.m4a")));
    EXPECT_EQ(mode(path("recording_1.m4a")), 0600);

    // Private from the moment the media module makes a file, before anything narrows it afterwards:
    // a temporary of a rewrite, a new file, and one of the same name that was there, wider.
    const media::Api *api = media::api();
    ASSERT_TRUE(api);
    QFile earlier(path("earlier.m4a"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("older");
    earlier.close();
    ASSERT_EQ(::chmod(QFile::encodeName(earlier.fileName()).constData(), 0644), 0);
    for (const QString &name : {QStringLiteral(".recording_1.remux.m4a"), QStringLiteral("earlier.m4a")}) {
        SCOPED_TRACE(name.toStdString());
        // Calling the module directly leaves out AudioTranscoder, so the mode seen is the one the
        // module gave the file.
        EXPECT_FALSE(api->remux(path("recording_1.m4a"), path(name)).failureKind);
        EXPECT_EQ(mode(path(name)), 0600);
    }
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    // Opening an existing file keeps its mode, and the loop left this one at 0600. Without
    // widening it again the next check would pass whatever the writer did.
    ASSERT_EQ(::chmod(QFile::encodeName(earlier.fileName()).constData(), 0644), 0);
    ASSERT_TRUE(writer.open(earlier.fileName(), {44100, 1, 64000}));
    // Checked before finish(), because a recording must be private while it is still being made.
    EXPECT_EQ(mode(earlier.fileName()), 0600) << "a recording over an earlier file";
    writer.finish();
}

TEST_F(AudioTranscoderTest, TellsUnreadableFilesFromSilentVideos)
{
    ASSERT_TRUE(MediaFiles::video(path("silent.mp4"), 1.0, false));
    ASSERT_TRUE(MediaFiles::notMedia(path("doc.pdf")));
    struct Row { QString input; TranscodeError::Kind kind; };
    const QList<Row> rows = {
        {path("silent.mp4"), TranscodeError::Kind::NoAudioTrack},
        {path("doc.pdf"), TranscodeError::Kind::CannotOpen},
        {path("missing.wav"), TranscodeError::Kind::CannotOpen},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.input.toStdString());
        const QString output = path("out.m4a");
        try {
            test::await(AudioTranscoder::toM4a(row.input, output));
            // Reached only when the conversion returns normally; a throw skips it.
            ADD_FAILURE() << "expected a failure";
        } catch (const TranscodeError &e) {
            EXPECT_EQ(e.kind(), row.kind) << e.description().toStdString();
            EXPECT_FALSE(e.description().isEmpty());
        }
        // The rows share one output name, so a file left by an earlier row would show up here too.
        EXPECT_FALSE(QFile::exists(output)) << "no partial output is left";
    }
}

TEST_F(AudioTranscoderTest, ConvertsFilesWhoseAudioChangesShapePartWay)
{
    // Two recordings joined end to end, the second with another channel count and rate.
    const auto joined = [&](const QString &name, const QString &first, const QString &second) {
        QFile out(path(name));
        if (!out.open(QIODevice::WriteOnly))
            return false;
        for (const QString &part : {first, second}) {
            QFile in(part);
            if (!in.open(QIODevice::ReadOnly))
                return false;
            // MP3 and MPEG-TS can be joined byte by byte because their frames or packets follow
            // one another without an index for the whole file, which an MP4 needs.
            out.write(in.readAll());
        }
        return true;
    };
    ASSERT_TRUE(MediaFiles::sine(path("stereo.mp3"), 1.0, 48000, 2));
    ASSERT_TRUE(MediaFiles::sine(path("mono.mp3"), 1.0, 44100, 1));
    ASSERT_TRUE(MediaFiles::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1", "-ac", "2",
                                    "-c:a", "aac", "-f", "mpegts", path("stereo.ts")}));
    ASSERT_TRUE(MediaFiles::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=1", "-ac", "1",
                                    "-c:a", "aac", "-f", "mpegts", path("mono.ts")}));
    ASSERT_TRUE(joined("joined.mp3", path("stereo.mp3"), path("mono.mp3")));
    ASSERT_TRUE(joined("joined.ts", path("stereo.ts"), path("mono.ts")));
    for (const QString name : {"joined.mp3", "joined.ts"}) {
        SCOPED_TRACE(name.toStdString());
        const QString output = path(name + ".m4a");
        const TranscodeResult result = test::await(AudioTranscoder::toM4a(path(name), output));
        // Reading the 22050 Hz part as 48000 Hz would shrink its second to 0.46 s and the total to
        // about 1.46 s, well outside the allowance. The allowance leaves room for padding: one
        // 1024-sample frame at 22050 Hz is 46 ms.
        EXPECT_NEAR(result.durationSeconds, 2.0, 0.15);
        const QJsonObject audio = MediaFiles::firstAudioStream(MediaFiles::probe(output));
        EXPECT_EQ(audio.value("channels").toInt(), 1);
        EXPECT_EQ(audio.value("sample_rate").toString(), "44100");
    }
}

TEST_F(AudioTranscoderTest, RefusesASampleRateNoAudioUses)
{
    // A WAV header claiming 400 MHz in front of ordinary samples.
    ASSERT_TRUE(MediaFiles::sine(path("tone.wav"), 0.5, 44100, 1));
    QFile wav(path("tone.wav"));
    ASSERT_TRUE(wav.open(QIODevice::ReadWrite));
    QByteArray bytes = wav.readAll();
    // Despite its name, riff holds the position of the "fmt " chunk. Its id and size take 8 bytes,
    // the format tag and channel count 4 more, so the sample rate sits at +12 and the byte rate at
    // +16.
    const int riff = bytes.indexOf("fmt ");
    ASSERT_GT(riff, 0);
    // WAV numbers are little-endian, so the lowest byte goes first.
    const auto put32 = [&](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xff);
    };
    put32(riff + 12, 400000000u);     // sample rate
    // One channel of two-byte samples, so the byte rate agrees with the claimed sample rate.
    put32(riff + 16, 400000000u * 2); // bytes per second
    // readAll() left the position at the end; without the seek the changed bytes would be appended
    // after the old header.
    wav.seek(0);
    wav.write(bytes);
    wav.close();
    try {
        test::await(AudioTranscoder::toM4a(path("tone.wav"), path("out.m4a")));
        ADD_FAILURE() << "expected a failure";
    } catch (const TranscodeError &e) {
        // The kind is Failed, not CannotOpen: the header is well formed and only the rate it
        // claims is refused.
        EXPECT_EQ(e.kind(), TranscodeError::Kind::Failed);
        EXPECT_TRUE(e.description().contains("400000000")) << e.description().toStdString();
    }
    EXPECT_FALSE(QFile::exists(path("out.m4a")));
}

// The media libraries' own lines ("[wav] no 'data' tag found", "[aac] 2 frames left in the queue on
// closing") stay off the log on the roads the program handles and tells in its own words: an import
// refused or cut short, and a recording's finish that the disk refuses.
TEST_F(AudioTranscoderTest, TheMediaLibrariesOwnLinesStayOffTheLog)
{
    ASSERT_TRUE(MediaFiles::sine(path("tone.wav"), 0.5, 44100, 1));
    QFile tone(path("tone.wav"));
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    const QByteArray wav = tone.readAll();
    const qsizetype data = wav.indexOf("data");
    ASSERT_GT(data, 0);
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // A header without its samples, and one that promises a thousand times more than follows.
    ASSERT_TRUE(write("no-data.wav", wav.left(data)));
    // Keeps the chunk's 8 bytes of id and size and 400 bytes of samples; the size is then
    // overwritten with 400000.
    QByteArray lying = wav.left(data + 8 + 400);
    const quint32 claimed = 400000;
    for (int i = 0; i < 4; ++i)
        lying[data + 4 + i] = char((claimed >> (8 * i)) & 0xff);
    ASSERT_TRUE(write("lying.wav", lying));
    ASSERT_TRUE(MediaFiles::notMedia(path("notes.mp3")));
    for (const QString name : {"no-data.wav", "lying.wav", "notes.mp3"}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray log = test::standardError([&] {
            AudioFileProbe::probe(path(name));
            AudioFileProbe::decodesAudio(path(name));
            // Whether the conversion succeeds or throws does not matter here, only what reaches
            // standard error meanwhile.
            try {
                test::await(AudioTranscoder::toM4a(path(name), path("out.m4a")));
            } catch (const TranscodeError &) {
            }
        });
        // FFmpeg's default log lines begin with the component and its address, as in "[wav @
        // 0x...]", so this text gives them away.
        EXPECT_FALSE(log.contains(" @ 0x")) << log.toStdString();
    }

    // A disk that takes the header and a little more.
    const QByteArray log = test::standardError([&] {
        // Declared before the writer, so the limit still holds during finish() and the writer's
        // destruction.
        const test::FileSizeLimit fullDisk(6000);
        ASSERT_TRUE(fullDisk.isSet());
        AacWriter writer;
        ASSERT_TRUE(writer.open(path("recording_2.m4a"), {44100, 1, 64000}));
        const QList<qint16> second(44100, 1000);
        bool refused = false;
        // At 64 kbit/s a second takes about 8000 bytes, so five aim at some 40000 against a limit
        // of 6000. The refusal may come some writes late, as encoded audio can wait in memory
        // before it reaches the disk.
        for (int i = 0; i < 5 && !refused; ++i)
            refused = !writer.write(second.constData(), second.size());
        EXPECT_TRUE(refused) << "the disk took it all";
        EXPECT_FALSE(writer.finish());
    });
    EXPECT_FALSE(log.contains(" @ 0x")) << log.toStdString();
}
