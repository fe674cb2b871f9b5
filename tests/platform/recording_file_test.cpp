#include "platform/recording_file.h"

#include "support/async.h"
#include "support/failing_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

// A recording's file that cannot be made, on a disk that really refuses it: its thread ends without
// a finish being asked for (so an exit does not wait for it), its owner hears of it, and nothing
// is left where it was to be.
TEST(RecordingFileTest, AFileThatCannotBeMadeEndsItsThreadAndLeavesNothingBehind)
{
    enum class Disk { folderAtPath, full };
    const struct
    {
        const char *name;
        Disk disk;
    } rows[] = {
        {"a folder stands at its path", Disk::folderAtPath},
        {"the disk takes not a byte", Disk::full},
    };
    QSignalSpy failed(RecordingFile::events(), &RecordingFileEvents::fileFailed);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        failed.clear();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recording_1.m4a"));
        if (row.disk == Disk::folderAtPath) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("recording_1.m4a")));
        }
        std::shared_ptr<RecordingFile> file;
        {
            std::optional<test::FileSizeLimit> limit;
            if (row.disk == Disk::full) {
                limit.emplace(0);
                ASSERT_TRUE(limit->isSet());
            }
            file = RecordingFile::open(path, {44100, 1, 64000});
            ASSERT_EQ(file->waitForOpen(std::chrono::seconds(20)), RecordingFile::Opening::failed);
        }
        EXPECT_FALSE(file->errorString().isEmpty());
        const qint16 samples[441] = {};
        EXPECT_FALSE(file->write(samples, 441)) << "a file that was never made takes nothing";

        // Nobody asks for a finish: the thread is done all the same.
        EXPECT_TRUE(RecordingFile::waitForAll(QDeadlineTimer(20000))) << "the exit would wait for the failed file";
        EXPECT_FALSE(RecordingFile::isBeingWritten(path));
        EXPECT_TRUE(test::waitUntil([&] { return failed.size() == 1; })) << "the owner never heard of the failure";
        ASSERT_EQ(failed.size(), 1);
        EXPECT_EQ(failed.first().first().toString(), path);
        EXPECT_EQ(file->keptFrames(), 0);
        if (row.disk == Disk::folderAtPath) {
            EXPECT_TRUE(QFileInfo(path).isDir()) << "what stood there is not the file's to remove";
        } else {
            EXPECT_FALSE(QFileInfo::exists(path)) << "an empty file was left behind";
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        // An owner that still finishes it is answered at once.
        EXPECT_TRUE(file->finishWithin(std::chrono::milliseconds(0)));
    }
}

} // namespace
