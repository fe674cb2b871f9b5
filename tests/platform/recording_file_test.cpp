#include "platform/recording_file.h"

#include "support/async.h"
#include "support/failing_disk.h"
#include "support/ffprobe.h"
#include "support/peer_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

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

// The next line the program writes that holds `text`; the last one it wrote, or why none came, when
// none does.
QString lineWith(test::PeerProgram &program, const QString &text)
{
    QString line;
    do
        line = program.nextLine();
    while (!line.contains(text) && !line.startsWith(u'('));
    return line;
}

// A recording kept (as Done keeps it) while the disk has stopped answering, and a quit: the program's
// exit waits for the disk as long as it takes, says once what it waits for, and no termination signal
// ends it meanwhile; once the disk answers, the file holds every second recorded and the program ends
// by itself. A discarded recording the disk never takes holds the exit up only a few seconds, its
// removal left to the next start. In a program of its own, which ends as the real one does.
TEST(RecordingFileExitTest, TheExitWaitsForEveryRecordingKeptWhateverSignalsComeAndGivesUpOnlyADiscardedOne)
{
    const struct
    {
        const char *name;
        QList<int> signalsMeanwhile;
        bool discarded;
    } rows[] = {
        {"SIGTERM, SIGINT and SIGHUP while it waits", {SIGTERM, SIGINT, SIGHUP}, false},
        {"a discarded recording the disk never takes", {}, true},
    };
    constexpr double seconds = 3.0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recording_1700000000.5.m4a"));
        const QString discarded = dir.filePath(QStringLiteral("recording_1700000100.5.m4a"));
        test::StalledPipe disk(path);
        ASSERT_TRUE(disk.isSet());
        QStringList arguments{QStringLiteral("exit"), path, QString::number(seconds)};
        if (row.discarded) {
            // Nobody reads it: its open never returns.
            ASSERT_EQ(::mkfifo(QFile::encodeName(discarded).constData(), 0600), 0);
            arguments.append(discarded);
        }
        test::PeerProgram program(QStringLiteral(OMBRIN_WRITER_PEER), arguments);
        ASSERT_EQ(program.nextLine().toStdString(), "recorded");

        // Asked to end, as a quit asks the real program.
        program.signal(SIGTERM);
        // Told before the log says what the exit waits for, and over before the discarded ones' wait is.
        EXPECT_FALSE(lineWith(program, QStringLiteral("kept wait begins")).startsWith(u'('));
        EXPECT_TRUE(lineWith(program, QStringLiteral("waits for:")).endsWith(QStringLiteral("the disk has finished the recordings kept; it waits for:")));
        const QString waitingFor = program.nextLine();
        EXPECT_TRUE(waitingFor.contains(QStringLiteral("recording_1700000000.5.m4a: the disk holds ")) && waitingFor.endsWith(QStringLiteral(" s for certain of the 3.0 s recorded")))
            << waitingFor.toStdString();
        for (const int number : row.signalsMeanwhile) {
            program.signal(number);
            const QString heard = lineWith(program, QStringLiteral(" received"));
            EXPECT_TRUE(heard.contains(QStringLiteral("received; the program still waits for the disk"))) << number << ": " << heard.toStdString();
        }
        if (!row.signalsMeanwhile.isEmpty()) {
            // Well past the little an exit once gave the disk.
            EXPECT_FALSE(program.endsWithin(RecordingFile::exitWait + std::chrono::seconds(2))) << "the exit gave up the recording kept";
        }

        // The disk answers.
        ASSERT_TRUE(disk.drain()) << "the file was never finished";
        EXPECT_FALSE(lineWith(program, QStringLiteral("finished every recording kept")).startsWith(u'('));
        EXPECT_FALSE(lineWith(program, QStringLiteral("kept wait over")).startsWith(u'('));
        if (row.discarded) {
            EXPECT_FALSE(lineWith(program, QStringLiteral("the next start removes what is left")).startsWith(u'('));
        }
        EXPECT_TRUE(program.endsCleanly());
        QFile whole(dir.filePath(QStringLiteral("whole.m4a")));
        ASSERT_TRUE(whole.open(QIODevice::WriteOnly));
        whole.write(disk.data());
        whole.close();
        EXPECT_NEAR(test::ffprobeAudio(whole.fileName()).value(QStringLiteral("duration")).toDouble(), seconds, 0.06)
            << "not every second recorded reached the file";
        EXPECT_NEAR(test::ffmpegRmsDb(whole.fileName()), -12.0, 1.0);
        if (row.discarded) {
            EXPECT_TRUE(QFile::exists(RecordingFile::discardMarker(discarded))) << "the next start would not know to remove it";
        }
    }
}

} // namespace
