// A conversion reads its file through the system, and a disk may refuse a read anywhere in it
// (RefusedReads).
#include "platform/audio_transcoder.h"

#include "support/async.h"
#include "support/media_files.h"
#include "support/refused_reads.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ombrin;
using test::MediaFiles;

namespace {

class TranscodeDiskTest : public ::testing::Test
{
protected:
    void TearDown() override { test::RefusedReads::answer(); }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

// A read the disk refuses fails the conversion, told as a read that failed, wherever it comes: in the header,
// where the media library alone calls the file one it cannot open, and in the audio, where it takes the refusal
// for the file's end and would give a shorter file as if it were whole. No file is left.
TEST_F(TranscodeDiskTest, AReadTheDiskRefusesFailsTheConversionAsARead)
{
    for (const QString name : {"Talk.mkv", "Talk.mp4"}) {
        const QString input = path(name);
        ASSERT_TRUE(MediaFiles::video(input, 4.0, true)) << name.toStdString();
        const qint64 size = QFileInfo(input).size();
        const struct
        {
            const char *where;
            qint64 from;
        } rows[] = {{"in the header", 16}, {"in the audio", size / 2}};
        for (const auto &row : rows) {
            SCOPED_TRACE(name.toStdString() + " " + row.where);
            const QString output = path(QStringLiteral("import_Talk.m4a"));
            ASSERT_TRUE(test::RefusedReads::refuse(input, row.from));
            try {
                const TranscodeResult result = test::await(AudioTranscoder::toM4a(input, output));
                ADD_FAILURE() << "converted " << result.durationSeconds << " s of the 4 s";
            } catch (const TranscodeError &e) {
                EXPECT_EQ(e.kind(), TranscodeError::Kind::Failed) << e.description().toStdString();
                EXPECT_EQ(e.description(), QStringLiteral("Reading the file failed (Input/output error)"));
            }
            EXPECT_GT(test::RefusedReads::answer(), 0) << "no read was refused";
            EXPECT_FALSE(QFile::exists(output)) << "a file was left";
        }
        // With the disk answering again, the same file converts whole.
        EXPECT_NEAR(test::await(AudioTranscoder::toM4a(input, path(QStringLiteral("import_Talk.m4a")))).durationSeconds, 4.0, 0.05);
    }
}

} // namespace
