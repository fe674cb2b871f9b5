#include "platform/audio_transcoder.h"

#include "support/async.h"
#include "support/media_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ombrin;
using test::MediaFiles;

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
        ASSERT_TRUE(row.video ? MediaFiles::video(input, 3.0, true) : MediaFiles::sine(input, 3.0));
        const QString output = path(row.name + ".out.m4a");
        QFile::remove(output);
        const TranscodeResult result = test::await(AudioTranscoder::toM4a(input, output));
        // AAC frames are 1024 samples, so the written length may run one frame long.
        EXPECT_NEAR(result.durationSeconds, 3.0, 0.05);
        EXPECT_EQ(result.bytesWritten, QFile(output).size());

        const QJsonObject probe = MediaFiles::probe(output);
        const QJsonObject audio = MediaFiles::firstAudioStream(probe);
        EXPECT_EQ(audio.value("codec_name").toString(), "aac");
        EXPECT_EQ(audio.value("profile").toString(), "LC");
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
    test::await(AudioTranscoder::toM4a(path("a.wav"), path("a.m4a")));
    EXPECT_EQ(MediaFiles::firstAudioStream(MediaFiles::probe(path("a.m4a"))).value("codec_name").toString(), "aac");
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
            ADD_FAILURE() << "expected a failure";
        } catch (const TranscodeError &e) {
            EXPECT_EQ(e.kind(), row.kind) << e.description().toStdString();
            EXPECT_FALSE(e.description().isEmpty());
        }
        EXPECT_FALSE(QFile::exists(output)) << "no partial output is left";
    }
}
