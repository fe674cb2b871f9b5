#include "platform/recording_file.h"
#include "platform/termination_signals.h"

#include "support/async.h"
#include "support/decoded_audio.h"
#include "support/failing_disk.h"
#include "support/ffprobe.h"
#include "support/held_opens.h"
#include "support/peer_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ombrin;

namespace {

// A recording's file that cannot be made, on a disk that really refuses it: its thread ends without
// a finish being asked for (so an exit does not wait for it), its owner hears of it, and nothing
// is left where it was to be. The refusal is known within the open's own bound (what Record waits)
// however long the media libraries take to load, as they do the first time on a busy machine: the
// bound is the disk's alone. (A load made slow for certain cannot be had from the real libraries;
// a preparation that outlasts the bound stands in for it.)
TEST(RecordingFileTest, AFileThatCannotBeMadeEndsItsThreadAndLeavesNothingBehind)
{
    enum class Disk { folderAtPath, full };
    const struct
    {
        const char *name;
        Disk disk;
        bool slowLibraries;
    } rows[] = {
        {"a folder stands at its path", Disk::folderAtPath, false},
        {"the disk takes not a byte", Disk::full, false},
        {"a folder stands at its path, the media libraries slow to load", Disk::folderAtPath, true},
        {"the disk takes not a byte, the media libraries slow to load", Disk::full, true},
    };
    const RecordingFile::Preparation slowLoad = [](AacWriter &writer, const AacWriter::Settings &settings) {
        std::this_thread::sleep_for(RecordingFile::openWait + std::chrono::milliseconds(500));
        return writer.prepare(settings);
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
            if (row.slowLibraries) {
                file = RecordingFile::open(path, {44100, 1, 64000}, slowLoad);
                ASSERT_EQ(file->waitForOpen(), RecordingFile::Opening::failed) << "a slow load was taken for a slow disk";
            } else {
                file = RecordingFile::open(path, {44100, 1, 64000});
                ASSERT_EQ(file->waitForOpen(std::chrono::seconds(20)), RecordingFile::Opening::failed);
            }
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

// A recording's file asked to write out (as a pause asks) right after its audio was handed over,
// without a wait: once the blocks before it are written, the disk holds all of them but the encoder's
// last few tens of milliseconds, with no finish, and that is the start of what the finished file
// holds. The audio handed over after it goes on in the same file, which at its end decodes to the
// very samples of the same audio written with no write-out.
TEST(RecordingFileTest, AWriteOutPutsWhatTheFileWasGivenOnTheDiskWithoutItsEnd)
{
    QTemporaryDir dir;
    const QList<qint16> audio = test::sweep(6.0);
    const QString referencePath = dir.filePath(QStringLiteral("reference.m4a"));
    {
        AacWriter reference;
        ASSERT_TRUE(reference.open(referencePath, {}));
        ASSERT_TRUE(reference.write(audio.constData(), audio.size()));
        ASSERT_TRUE(reference.finish());
    }
    const QByteArray whole = test::decodedPcm(referencePath);
    ASSERT_FALSE(whole.isEmpty());

    const QString path = dir.filePath(QStringLiteral("recording_1.m4a"));
    const std::shared_ptr<RecordingFile> file = RecordingFile::open(path, {44100, 1, 64000});
    ASSERT_EQ(file->waitForOpen(std::chrono::seconds(20)), RecordingFile::Opening::opened);
    constexpr double paused = 3.5;
    const qsizetype pausedAt = qsizetype(std::llround(paused * 44100));
    // In the capture's buffers of 50 ms.
    const auto hand = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; i += 2205)
            ASSERT_TRUE(file->write(audio.constData() + i, qMin<qsizetype>(2205, to - i)));
    };
    hand(0, pausedAt);
    ASSERT_TRUE(file->writeOut());
    QByteArray standing;
    EXPECT_TRUE(test::waitUntil([&] {
        standing = test::decodedCopy(path, dir.filePath(QStringLiteral("standing.m4a")));
        return test::pcmSeconds(standing) >= paused - 0.08;
    })) << "the file holds " << test::pcmSeconds(standing) << " s of the " << paused << " s it was given";
    EXPECT_LE(test::pcmSeconds(standing), paused);
    EXPECT_EQ(test::pcmDifference(standing, whole, true), "");

    hand(pausedAt, audio.size());
    ASSERT_TRUE(file->finishWithin(std::chrono::seconds(20)));
    EXPECT_FALSE(file->hasFailed());
    EXPECT_EQ(file->keptFrames(), audio.size());
    EXPECT_EQ(test::pcmDifference(test::decodedPcm(path), whole), "");
}

// A write-out the disk refuses fails the file as a refused write does: the owner hears of it, the
// file takes nothing more, and it holds what it says (here its header alone: the disk took nothing of
// the audio).
TEST(RecordingFileTest, AWriteOutTheDiskRefusesFailsTheFile)
{
    QTemporaryDir dir;
    // How much of the disk the header alone takes.
    qint64 header = 0;
    {
        AacWriter writer;
        ASSERT_TRUE(writer.open(dir.filePath(QStringLiteral("header.m4a")), {}));
        header = QFile(dir.filePath(QStringLiteral("header.m4a"))).size();
        ASSERT_TRUE(writer.finish());
    }
    ASSERT_GT(header, 0);
    QSignalSpy failed(RecordingFile::events(), &RecordingFileEvents::fileFailed);
    const QString path = dir.filePath(QStringLiteral("recording_1.m4a"));
    const QList<qint16> audio = test::sweep(0.3);
    std::shared_ptr<RecordingFile> file;
    {
        // The header fits; the audio of the write-out does not.
        test::FileSizeLimit limit(header + 256);
        ASSERT_TRUE(limit.isSet());
        file = RecordingFile::open(path, {44100, 1, 64000});
        ASSERT_EQ(file->waitForOpen(std::chrono::seconds(20)), RecordingFile::Opening::opened);
        ASSERT_TRUE(file->write(audio.constData(), audio.size()));
        ASSERT_TRUE(file->writeOut());
        EXPECT_TRUE(test::waitUntil([&] { return failed.size() == 1; })) << "the owner never heard of the refusal";
    }
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().first().toString(), path);
    EXPECT_TRUE(file->hasFailed());
    EXPECT_FALSE(file->errorString().isEmpty());
    EXPECT_EQ(file->keptFrames(), 0);
    EXPECT_FALSE(file->write(audio.constData(), audio.size()));
    EXPECT_FALSE(file->writeOut());
    EXPECT_TRUE(file->finishWithin(std::chrono::seconds(20)));
    EXPECT_EQ(QFile(path).size(), header) << "the file holds audio it does not say it holds";
}

// The lines a program writes, as they are read: a case can look back at all of them.
class ReadLines
{
public:
    explicit ReadLines(test::PeerProgram &program)
        : m_program(program)
    {
    }

    // The next line; once none comes, a text in parentheses saying why.
    QString next(std::chrono::milliseconds wait = std::chrono::seconds(60))
    {
        m_lines.append(m_program.nextLine(wait));
        return m_lines.last();
    }
    // The next line that holds `text`; the last one it wrote, or why none came, when none does.
    QString with(const QString &text)
    {
        QString line;
        do
            line = next();
        while (!line.contains(text) && !line.startsWith(u'('));
        return line;
    }
    // Once the program has ended: how many of all the lines it wrote hold `text` (the why of a missing
    // line left out: it quotes the error output).
    qsizetype countOnceEnded(const QString &text)
    {
        while (!next().startsWith(u'('))
            ;
        return std::count_if(m_lines.begin(), m_lines.end(),
                             [&text](const QString &line) { return !line.startsWith(u'(') && line.contains(text); });
    }

private:
    test::PeerProgram &m_program;
    QStringList m_lines;
};

// A recording kept (as Done keeps it) while the disk has stopped answering, and a quit: the program's
// exit waits for the disk as long as it takes, well past every bound it gives anything else, says once
// what it waits for, and no termination signal ends it meanwhile (each says what the exit still waits
// for as it comes); once the disk answers, the file holds
// every second recorded and the program ends by itself. The decision to discard a recording is waited
// for the same way until the disk holds it, so the next start removes the file instead of making a note
// of it; the discarded file itself, which the disk never takes, holds the exit up only a few seconds
// more, once. The same whichever road the program ends by: a return from main (then the atexit hook
// finds the wait done), or exit() from inside the event loop (the hook alone); and a log line written
// to a pipe whose reader has gone (`| tee`, which the same Ctrl+C ended) ends nothing. Every thread of a
// file or a removal that the disk let go of has ended before Qt lets go of what it keeps for each, however
// late the thread's end comes after its work (the program holds each at its end, as a busy machine may): a
// thread still ending then keeps it for good, which the sanitizer builds report as a leak. In a program of
// its own, which ends as the real one does.
TEST(RecordingFileExitTest, TheExitWaitsForEveryRecordingKeptAndEveryDiscardOnEveryRoadAndGivesUpOnlyADiscardedFile)
{
    using namespace std::chrono_literals;
    const struct
    {
        const char *name;
        const char *mode;
        int endSignal;
        // Termination signals sent while the exit waits for the recording kept (and, the folder held, for the
        // decision to discard), then for that decision alone, then for the discarded file's removal.
        QList<int> whileKept;
        QList<int> whileDeciding;
        QList<int> whileRemoving;
        // The recording kept is held well past the exit's bounds.
        bool keptHeldLong;
        // A second recording is discarded; its file's open never returns.
        bool discarded;
        // The folder holds every open but the kept file's, the decision's marker included, until well
        // after the kept file is done.
        bool folderHeld;
        // The standard error is a pipe whose reader goes before the signal.
        bool logReaderGone;
    } rows[] = {
        {"SIGTERM, SIGINT and SIGHUP while it waits", "exit", SIGTERM, {SIGTERM, SIGINT, SIGHUP}, {}, {}, true, false, false, false},
        {"a discarded recording the disk never takes", "exit", SIGTERM, {}, {}, {SIGTERM}, false, true, false, false},
        {"a discard the disk has not taken when the recording kept is done", "exit", SIGTERM, {SIGHUP}, {SIGTERM}, {}, false,
         true, true, false},
        {"SIGINT once the log's reader has gone", "exit", SIGINT, {}, {}, {}, false, false, false, true},
        {"exit() from inside the event loop", "exit-in-loop", SIGTERM, {}, {}, {}, false, true, false, false},
    };
    // What a termination signal logs while the exit waits: what the program still waits for the disk to do, and
    // what a kill would cost then.
    const auto heard = [](int number, const char *waitsFor) {
        return QStringLiteral("RecordingFile: %1 received; the program still waits for the disk %2")
            .arg(TerminationSignals::name(number), QString::fromLatin1(waitsFor));
    };
    const char *const kept = "to finish the recordings kept (SIGKILL ends it now, and loses what the disk has not taken)";
    const char *const keptAndDiscards = "to finish the recordings kept and take the discards (SIGKILL ends it now, loses "
                                        "what the disk has not taken, and the next start may bring back what was discarded)";
    const char *const discards = "to take the discards (SIGKILL ends it now, and the next start may bring back what was discarded)";
    const char *const removals = "to remove the discarded recordings, a few seconds at most (SIGKILL ends it now, and the next "
                                 "start finishes removing them)";
    constexpr double seconds = 3.0;
    QStringList unprivileged;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recording_1700000000.5.m4a"));
        const QString discarded = dir.filePath(QStringLiteral("recording_1700000100.5.m4a"));
        test::StalledPipe disk(path);
        ASSERT_TRUE(disk.isSet());
        QStringList arguments{QString::fromLatin1(row.mode), path, QString::number(seconds)};
        if (row.discarded) {
            // Nobody reads it: its open never returns.
            ASSERT_EQ(::mkfifo(QFile::encodeName(discarded).constData(), 0600), 0);
            arguments.append(discarded);
        }
        std::optional<test::HeldOpens> folder;
        if (row.folderHeld) {
            const QString kept = QFileInfo(path).fileName();
            const QString keptMarker = QFileInfo(RecordingFile::unfinishedMarker(path)).fileName();
            folder.emplace(dir.path(), [kept, keptMarker](const QString &name) { return name != kept && name != keptMarker; });
            if (!folder->isHolding()) {
                unprivileged.append(QString::fromLatin1(row.name));
                continue;
            }
        }
        QString logPipe;
        int logReader = -1;
        const auto closeReader = qScopeGuard([&logReader] {
            if (logReader >= 0)
                ::close(std::exchange(logReader, -1));
        });
        if (row.logReaderGone) {
            logPipe = dir.filePath(QStringLiteral("log"));
            ASSERT_EQ(::mkfifo(QFile::encodeName(logPipe).constData(), 0600), 0);
            logReader = ::open(QFile::encodeName(logPipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(logReader, 0);
        }
        test::PeerProgram program(QStringLiteral(OMBRIN_WRITER_PEER), arguments, logPipe);
        ReadLines log(program);
        ASSERT_EQ(log.next().toStdString(), "recorded");
        if (logReader >= 0)
            ::close(std::exchange(logReader, -1));

        // Asked to end, as a quit asks the real program.
        program.signal(row.endSignal);
        // A later start is told a recording is being finished before the log says what the exit waits for.
        EXPECT_FALSE(log.with(QStringLiteral("kept wait begins")).startsWith(u'('));
        EXPECT_TRUE(log.with(QStringLiteral("waits for:")).endsWith(QStringLiteral("the disk has finished the recordings kept and taken the discards; it waits for:")));
        const QString waitingFor = log.next();
        EXPECT_TRUE(waitingFor.contains(QStringLiteral("recording_1700000000.5.m4a: the disk holds ")) && waitingFor.endsWith(QStringLiteral(" s for certain of the 3.0 s recorded")))
            << waitingFor.toStdString();
        if (row.folderHeld) {
            EXPECT_TRUE(log.next().endsWith(QStringLiteral("recording_1700000100.5.m4a: discarded; the disk has not taken the decision yet")));
            EXPECT_TRUE(log.next().endsWith(QStringLiteral("1 discarded recording(s) still to remove")));
        }
        // Each signal, and the line it logs.
        const auto signalMeanwhile = [&](const QList<int> &numbers, const char *waitsFor) {
            for (const int number : numbers) {
                program.signal(number);
                EXPECT_EQ(log.with(QStringLiteral(" received")).toStdString(), heard(number, waitsFor).toStdString());
            }
        };
        signalMeanwhile(row.whileKept, row.folderHeld ? keptAndDiscards : kept);
        if (row.keptHeldLong) {
            // Well past the wait for the finish and the discarded files' wait after it, together.
            EXPECT_FALSE(program.endsWithin(RecordingFile::finishWait + 2 * RecordingFile::exitWait + 3s)) << "the exit gave up the recording kept: " << log.next().toStdString();
        }

        // The disk answers.
        ASSERT_TRUE(disk.drain()) << "the file was never finished";
        if (folder) {
            // The recording kept is done: a later start hears no more of one being finished, though the exit
            // still waits for the discard.
            EXPECT_FALSE(log.with(QStringLiteral("kept wait over")).startsWith(u'('));
            // Well past the bound of the discarded files' wait, the exit still waits for the decision, and has
            // said nothing since the recording kept was done: a discard given up is logged at once. (A program
            // that ends with a thread the disk holds may be held in its end too, by the kernel or the leak
            // check, so that it ends is not what tells.)
            EXPECT_FALSE(program.endsWithin(RecordingFile::exitWait + 3s)) << "the exit gave up a discard the disk had not taken: " << log.next().toStdString();
            const QString meanwhile = log.next(0ms);
            EXPECT_TRUE(meanwhile.startsWith(QStringLiteral("(no answer within"))) << "the exit went on before the disk took the discard: " << meanwhile.toStdString();
            signalMeanwhile(row.whileDeciding, discards);
            folder->release();
        }
        EXPECT_FALSE(log.with(QStringLiteral("finished every recording kept")).startsWith(u'('));
        if (!folder) {
            // Over before the discarded files' wait.
            EXPECT_FALSE(log.with(QStringLiteral("kept wait over")).startsWith(u'('));
        }
        signalMeanwhile(row.whileRemoving, removals);
        if (row.discarded) {
            EXPECT_FALSE(log.with(QStringLiteral("the next start removes what is left")).startsWith(u'('));
        }
        EXPECT_TRUE(program.endsCleanly());
        EXPECT_EQ(log.countOnceEnded(QStringLiteral("was still ending as its bookkeeping's key went")), 0)
            << "the exit went on while a thread of the disk was still ending";
        EXPECT_EQ(log.countOnceEnded(QStringLiteral("waits for:")), 1) << "the exit's wait was logged more than once";
        EXPECT_EQ(log.countOnceEnded(QStringLiteral("kept wait over")), 1);
        EXPECT_EQ(log.countOnceEnded(QStringLiteral("the next start removes what is left")), row.discarded ? 1 : 0)
            << "the discarded files were waited for more than once";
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
    if (!unprivileged.isEmpty())
        GTEST_SKIP() << "holding a folder's opens needs the system administrator's privilege; not tried: "
                     << unprivileged.join(QStringLiteral("; ")).toStdString();
}

} // namespace
