// A conversion reads its file through the system, and a disk may refuse a read anywhere in it. The disk is played
// by this program's own read(), which the C library's gives way to for every caller in the program, the media
// module's among them: the reads of one file fail with EIO from an offset on, and a read that would run past the
// offset stops there, as the kernel's read stops before a page it cannot read. Every other read goes straight
// through.
#include "platform/audio_transcoder.h"

#include "support/async.h"
#include "support/media_files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct RefusedReads
{
    std::atomic<bool> armed{false};
    // Set while it is not armed.
    dev_t device = 0;
    ino_t inode = 0;
    off_t from = 0;
    std::atomic<int> refused{0}; // reads failed since it was armed
};

// Never destroyed: a read may come as the program ends.
RefusedReads &refusedReads()
{
    static auto *reads = new RefusedReads;
    return *reads;
}

} // namespace

extern "C" ssize_t read(int fd, void *buffer, size_t size)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const auto next = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
    RefusedReads &reads = refusedReads();
    struct stat status {};
    if (reads.armed.load(std::memory_order_acquire) && ::fstat(fd, &status) == 0 && status.st_dev == reads.device
        && status.st_ino == reads.inode) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (at >= reads.from) {
            reads.refused.fetch_add(1);
            errno = EIO;
            return -1;
        }
        if (at >= 0 && at + off_t(size) > reads.from)
            size = size_t(reads.from - at);
    }
    return next(fd, buffer, size);
}

using namespace ombrin;
using test::MediaFiles;

namespace {

class TranscodeDiskTest : public ::testing::Test
{
protected:
    void TearDown() override { refusedReads().armed.store(false, std::memory_order_release); }
    QString path(const QString &name) const { return dir.filePath(name); }

    // From now on every read of the file at path from the offset on fails with EIO.
    static bool refuseReads(const QString &path, qint64 from)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return false;
        RefusedReads &reads = refusedReads();
        reads.device = status.st_dev;
        reads.inode = status.st_ino;
        reads.from = off_t(from);
        reads.refused = 0;
        reads.armed.store(true, std::memory_order_release);
        return true;
    }
    // The disk reads the whole file again; how many reads it refused meanwhile.
    static int answerReads()
    {
        refusedReads().armed.store(false, std::memory_order_release);
        return refusedReads().refused.load();
    }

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
            ASSERT_TRUE(refuseReads(input, row.from));
            try {
                const TranscodeResult result = test::await(AudioTranscoder::toM4a(input, output));
                ADD_FAILURE() << "converted " << result.durationSeconds << " s of the 4 s";
            } catch (const TranscodeError &e) {
                EXPECT_EQ(e.kind(), TranscodeError::Kind::Failed) << e.description().toStdString();
                EXPECT_EQ(e.description(), QStringLiteral("Reading the file failed (Input/output error)"));
            }
            EXPECT_GT(answerReads(), 0) << "no read was refused";
            EXPECT_FALSE(QFile::exists(output)) << "a file was left";
        }
        // With the disk answering again, the same file converts whole.
        EXPECT_NEAR(test::await(AudioTranscoder::toM4a(input, path(QStringLiteral("import_Talk.m4a")))).durationSeconds, 4.0, 0.05);
    }
}

} // namespace
