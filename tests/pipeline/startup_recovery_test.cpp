#include "pipeline/startup_recovery.h"

#include "platform/aac_writer.h"
#include "platform/generated_audio_input.h"
#include "platform/paths.h"
#include "platform/recording_file.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"

#include "support/async.h"
#include "support/failing_disk.h"
#include "support/media_files.h"
#include "support/peer_program.h"
#include "support/standard_error.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ombrin;
using test::MediaFiles;

namespace {

// A disk that gives an I/O error over one region of one file: this program's own read() and
// pread(), which the C library's give way to for every caller in the program, the media module's
// among them. A read that starts in the region fails with EIO; one that would run into it stops at
// its start, as the kernel's read stops before a page it cannot read. Every other read goes
// straight through. The same disk may refuse (with EIO) a seek to a position from a given one on,
// or a look at the file (fstat) after a given number of them was answered.
struct UnreadableRegion
{
    std::atomic<bool> armed{false};
    // Set while it is not armed.
    dev_t device = 0;
    ino_t inode = 0;
    off_t begin = 0;
    off_t end = 0;
    off_t seeksFrom = -1; // -1: every seek is answered
    int looksAnswered = -1; // -1: every look is answered
    std::atomic<int> looks{0};
    std::atomic<int> refused{0}; // calls failed since it was armed
};

// Never destroyed: a read may come as the program ends.
UnreadableRegion &unreadableRegion()
{
    static auto *region = new UnreadableRegion;
    return *region;
}

// The C library's own calls, which the ones below pass on to.
int realFstat(int fd, struct stat *status)
{
    using Fstat = int (*)(int, struct stat *);
    static const auto next = reinterpret_cast<Fstat>(::dlsym(RTLD_NEXT, "fstat64"));
    return next(fd, status);
}

off_t realLseek(int fd, off_t offset, int whence)
{
    using Lseek = off_t (*)(int, off_t, int);
    static const auto next = reinterpret_cast<Lseek>(::dlsym(RTLD_NEXT, "lseek64"));
    return next(fd, offset, whence);
}

// Whether fd is the file the region is armed on.
bool onFailingFile(int fd, struct stat *status = nullptr)
{
    UnreadableRegion &region = unreadableRegion();
    struct stat own {};
    struct stat &found = status ? *status : own;
    return region.armed.load(std::memory_order_acquire) && realFstat(fd, &found) == 0 && found.st_dev == region.device
        && found.st_ino == region.inode;
}

// How much of a read of size bytes at `at` the disk gives: -1 when it refuses it.
ssize_t readable(off_t at, size_t size)
{
    UnreadableRegion &region = unreadableRegion();
    if (at >= region.begin && at < region.end) {
        region.refused.fetch_add(1);
        errno = EIO;
        return -1;
    }
    if (at >= 0 && at < region.begin && at + off_t(size) > region.begin)
        return ssize_t(region.begin - at);
    return ssize_t(size);
}

ssize_t failingRead(int fd, void *buffer, size_t size)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const auto next = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
    if (onFailingFile(fd)) {
        const ssize_t allowed = readable(realLseek(fd, 0, SEEK_CUR), size);
        if (allowed < 0)
            return -1;
        size = size_t(allowed);
    }
    return next(fd, buffer, size);
}

ssize_t failingPread(int fd, void *buffer, size_t size, off_t offset)
{
    using Pread = ssize_t (*)(int, void *, size_t, off_t);
    static const auto next = reinterpret_cast<Pread>(::dlsym(RTLD_NEXT, "pread64"));
    if (onFailingFile(fd)) {
        const ssize_t allowed = readable(offset, size);
        if (allowed < 0)
            return -1;
        size = size_t(allowed);
    }
    return next(fd, buffer, size, offset);
}

off_t failingLseek(int fd, off_t offset, int whence)
{
    UnreadableRegion &region = unreadableRegion();
    struct stat status {};
    if (region.seeksFrom >= 0 && onFailingFile(fd, &status)) {
        const off_t from = whence == SEEK_CUR ? realLseek(fd, 0, SEEK_CUR) : whence == SEEK_END ? status.st_size : 0;
        if ((whence == SEEK_SET || whence == SEEK_CUR || whence == SEEK_END) && from + offset >= region.seeksFrom) {
            region.refused.fetch_add(1);
            errno = EIO;
            return -1;
        }
    }
    return realLseek(fd, offset, whence);
}

int failingFstat(int fd, struct stat *status)
{
    UnreadableRegion &region = unreadableRegion();
    if (region.looksAnswered >= 0 && onFailingFile(fd) && region.looks.fetch_add(1) >= region.looksAnswered) {
        region.refused.fetch_add(1);
        errno = EIO;
        return -1;
    }
    return realFstat(fd, status);
}

} // namespace

// Each under both of its names, since the media module's callers may use either; named by their
// symbols, whichever of them the headers here would map a name to.
extern "C" ssize_t interposedRead(int fd, void *buffer, size_t size) __asm__("read");
extern "C" ssize_t interposedRead(int fd, void *buffer, size_t size) { return failingRead(fd, buffer, size); }
extern "C" ssize_t interposedPread(int fd, void *buffer, size_t size, off_t offset) __asm__("pread");
extern "C" ssize_t interposedPread(int fd, void *buffer, size_t size, off_t offset) { return failingPread(fd, buffer, size, offset); }
extern "C" ssize_t interposedPread64(int fd, void *buffer, size_t size, off_t offset) __asm__("pread64");
extern "C" ssize_t interposedPread64(int fd, void *buffer, size_t size, off_t offset) { return failingPread(fd, buffer, size, offset); }
extern "C" off_t interposedLseek(int fd, off_t offset, int whence) __asm__("lseek");
extern "C" off_t interposedLseek(int fd, off_t offset, int whence) { return failingLseek(fd, offset, whence); }
extern "C" off_t interposedLseek64(int fd, off_t offset, int whence) __asm__("lseek64");
extern "C" off_t interposedLseek64(int fd, off_t offset, int whence) { return failingLseek(fd, offset, whence); }
extern "C" int interposedFstat(int fd, struct stat *status) __asm__("fstat");
extern "C" int interposedFstat(int fd, struct stat *status) { return failingFstat(fd, status); }
extern "C" int interposedFstat64(int fd, struct stat *status) __asm__("fstat64");
extern "C" int interposedFstat64(int fd, struct stat *status) { return failingFstat(fd, status); }

namespace {

class StartupRecoveryTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        QDir().mkpath(Paths::recordingsDir());
        store = NotesSchema::openInMemory();
        notes = std::make_unique<NotesViewModel>(store->mainContext());
    }
    void TearDown() override
    {
        notes.reset();
        store.reset();
        VirtualTimeTest::TearDown();
    }
    QString recording(const QString &name) const { return QDir(Paths::recordingsDir()).filePath(name); }
    LegacyNote addNote(const QString &status, const std::optional<QString> &audio = std::nullopt,
                       const std::optional<QString> &job = std::nullopt, double seconds = 0.0)
    {
        LegacyNote note;
        note.duration = seconds;
        note.id = QUuid::createUuid();
        note.createdAt = note.updatedAt = clock().now();
        note.transcriptionStatus = status;
        note.audioFilePath = audio;
        note.podcastJobID = job;
        notes->addNote(note);
        return note;
    }
    std::optional<LegacyNote> note(const QUuid &id) const
    {
        for (const LegacyNote &n : notes->notes())
            if (n.id == id)
                return n;
        return std::nullopt;
    }
    // What a kill leaves of a file with seconds of tone written and no end: its bytes on the disk
    // while the writer is still open, taken as a copy, with no process of its own to kill. Paused, the
    // recording had what it was given written out first.
    static bool writeCutRecording(const QString &path, double seconds, bool paused = false)
    {
        const QString scratch = path + QStringLiteral(".writing");
        bool copied = false;
        {
            AacWriter writer;
            if (!writer.open(scratch, {}))
                return false;
            const QList<qint16> tone = GeneratedAudioInput::tone(44100, 1, 440, -12, seconds);
            for (qsizetype i = 0; i < tone.size(); i += 2205)
                writer.write(tone.constData() + i, qMin<qsizetype>(2205, tone.size() - i));
            if (paused && !writer.writeOut())
                return false;
            copied = QFile::copy(scratch, path);
        }
        QFile::remove(scratch);
        return copied;
    }
    // A recording written through RecordingFile by a process that ends before the file is finished,
    // once some of it is on the disk: the disk held the rest up at an exit, or a kill came. The process is a
    // program of its own: a fork of this threaded one can stop for ever on a lock another thread held.
    static ::testing::AssertionResult recordThenKill(const QString &path, double seconds)
    {
        test::PeerProgram writer(QStringLiteral(OMBRIN_WRITER_PEER), {QStringLiteral("recording"), path, QString::number(seconds)});
        return writer.killsItself();
    }
    // What a stalled disk leaves when it took nothing but the file's name: an empty file, still
    // marked as being written.
    static bool emptyUnfinished(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && Paths::writePrivateFile(RecordingFile::unfinishedMarker(path), {});
    }
    // A recording discarded while its file is still being written, by a process that is killed
    // before the file's end (once the discard is on the disk).
    static ::testing::AssertionResult discardWhileWriting(const QString &path)
    {
        test::PeerProgram writer(QStringLiteral(OMBRIN_WRITER_PEER), {QStringLiteral("discarded"), path, QStringLiteral("3")});
        return writer.killsItself();
    }
    static std::string text(const std::optional<QString> &value) { return value ? value->toStdString() : "(none)"; }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What the disk refuses of one file: the reads over [begin, end), the seeks to seeksFrom or
    // past it, the looks at it after looksAnswered of them (-1: none of either).
    struct Refusal
    {
        qint64 begin = 0;
        qint64 end = 0;
        qint64 seeksFrom = -1;
        int looksAnswered = -1;
    };
    // From now on the disk refuses that of the file at path with EIO, until clearRegion().
    static bool makeUnreadable(const QString &path, const Refusal &refusal)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return false;
        UnreadableRegion &region = unreadableRegion();
        region.device = status.st_dev;
        region.inode = status.st_ino;
        region.begin = off_t(refusal.begin);
        region.end = off_t(refusal.end);
        region.seeksFrom = off_t(refusal.seeksFrom);
        region.looksAnswered = refusal.looksAnswered;
        region.looks = 0;
        region.refused = 0;
        region.armed.store(true, std::memory_order_release);
        return true;
    }
    // The disk answers every call for the file again; how many it refused meanwhile.
    static int clearRegion()
    {
        unreadableRegion().armed.store(false, std::memory_order_release);
        return unreadableRegion().refused.load();
    }
    // The boxes at the top of an MP4 file: its type and where it begins and ends.
    struct Box
    {
        QByteArray type;
        qint64 begin = 0;
        qint64 end = 0;
    };
    static QList<Box> topLevelBoxes(const QByteArray &bytes)
    {
        QList<Box> boxes;
        for (qint64 at = 0; at + 8 <= bytes.size();) {
            qint64 size = qFromBigEndian<quint32>(bytes.constData() + at);
            if (size == 1 && at + 16 <= bytes.size())
                size = qint64(qFromBigEndian<quint64>(bytes.constData() + at + 8));
            else if (size == 0)
                size = bytes.size() - at;
            if (size < 8)
                break;
            boxes.append({bytes.mid(at + 4, 4), at, qMin(at + size, qint64(bytes.size()))});
            at += size;
        }
        return boxes;
    }
    // The bytes of each audio packet of a file, in order, where ffprobe finds them.
    static QList<QByteArray> packetBytes(const QString &path)
    {
        const QByteArray bytes = contents(path);
        QList<QByteArray> packets;
        for (const MediaFiles::Packet &packet : MediaFiles::audioPackets(path))
            packets.append(bytes.mid(packet.position, packet.size));
        return packets;
    }
    // Whether each of the packets is, in the same order, one of those of the audio: a copy holds no byte that
    // was not the audio it names.
    static bool onlyPacketsOf(const QList<QByteArray> &packets, const QList<QByteArray> &audio)
    {
        qsizetype next = 0;
        for (const QByteArray &packet : packets) {
            while (next < audio.size() && audio.at(next) != packet)
                ++next;
            if (next == audio.size())
                return false;
            ++next;
        }
        return true;
    }

    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> notes;
};

TEST_F(StartupRecoveryTest, NotesLeftProcessingByAQuitFailSoTheyCanBeRetried)
{
    const LegacyNote interrupted = addNote("processing", recording("recording_5.0.m4a"));
    const LegacyNote podcast = addNote("processing", std::nullopt, QStringLiteral("job-1"));
    const LegacyNote done = addNote("success");
    EXPECT_EQ(StartupRecovery::failInterruptedNotes(*notes), 1);
    EXPECT_EQ(note(interrupted.id)->transcriptionStatus, "failed");
    EXPECT_EQ(note(interrupted.id)->lastTranscriptionError, StartupRecovery::interruptedText());
    EXPECT_EQ(note(podcast.id)->transcriptionStatus, "processing") << "its polling resumes instead";
    EXPECT_EQ(note(done.id)->transcriptionStatus, "success");
}

TEST_F(StartupRecoveryTest, RecordingsNoNoteOwnsBecomeSeekableFailedNotes)
{
    const QString cut = recording("recording_1767258000.5.m4a");
    ASSERT_TRUE(writeCutRecording(cut, 3.0));
    ASSERT_TRUE(contents(cut).contains("moof")) << "a cut recording is a fragmented file";
    // A live meeting's copy, cut by a kill as a recording's is.
    const QString live = recording("live-0A1B.m4a");
    ASSERT_TRUE(writeCutRecording(live, 2.0));
    const QString owned = recording("recording_1.0.m4a");
    ASSERT_TRUE(writeCutRecording(owned, 1.0));
    const QByteArray ownedBefore = contents(owned);
    addNote("success", owned);
    const QString unreadable = recording("recording_2.0.m4a");
    ASSERT_TRUE(MediaFiles::notMedia(unreadable));
    const QString other = recording("notes.m4a");
    ASSERT_TRUE(MediaFiles::sine(other, 0.5, 44100, 1));

    const QByteArray log = test::standardError([&] { EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 2); });
    EXPECT_FALSE(log.contains("extension is not")) << "the repair's temporary file is named as the muxer expects";

    ASSERT_EQ(notes->notes().size(), 3);
    QMap<QString, LegacyNote> added;
    for (const LegacyNote &n : notes->notes())
        if (n.transcriptionStatus == "failed")
            added.insert(QFileInfo(*n.audioFilePath).fileName(), n);
    ASSERT_EQ(added.keys(), QStringList({"live-0A1B.m4a", "recording_1767258000.5.m4a"}));
    const LegacyNote fromCut = added.value("recording_1767258000.5.m4a");
    EXPECT_EQ(fromCut.lastTranscriptionError, StartupRecovery::cutRecordingText());
    EXPECT_EQ(fromCut.title, QString()) << "a recording is named by its date";
    EXPECT_EQ(fromCut.createdAt, QDateTime::fromMSecsSinceEpoch(1767258000500, Qt::UTC));
    // Up to the last whole fragment survives the kill.
    EXPECT_GE(fromCut.duration, 2.0);
    EXPECT_LE(fromCut.duration, 3.1);
    const QByteArray rewritten = contents(cut);
    EXPECT_FALSE(rewritten.contains("moof")) << "an ordinary file, with one index to seek by";
    const QJsonObject probe = MediaFiles::probe(cut);
    EXPECT_NEAR(probe.value("format").toObject().value("duration").toString().toDouble(), fromCut.duration, 0.05);
    EXPECT_EQ(MediaFiles::firstAudioStream(probe).value("codec_name").toString(), "aac");
    // A meeting comes back as a meeting, as the program's end would have saved it.
    const LegacyNote fromMeeting = added.value("live-0A1B.m4a");
    EXPECT_EQ(fromMeeting.title.toStdString(), "Live meeting");
    EXPECT_EQ(fromMeeting.lastTranscriptionError.value_or(QString()), StartupRecovery::cutMeetingText());
    EXPECT_GE(fromMeeting.duration, 1.0);
    EXPECT_LE(fromMeeting.duration, 2.1);

    EXPECT_EQ(contents(owned), ownedBefore) << "a file a note points to is not touched";
    EXPECT_TRUE(QFile::exists(unreadable));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden).size(), 5) << "no temporary file is left";

    EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 0) << "a second start finds nothing new";
}

// Notes made while the disk held their files (an exit before the disk answered, a kill): at the next
// start each is as long as what its file holds, and one whose file holds nothing says its audio was
// lost instead of offering to transcribe it. Notes of finished files are not read again.
TEST_F(StartupRecoveryTest, ANoteOfAnUnfinishedFileIsAsLongAsItHoldsOrSaysItsAudioWasLost)
{
    const QString cut = recording("recording_1767258200.m4a");
    ASSERT_TRUE(recordThenKill(cut, 3.0));
    ASSERT_TRUE(QFile::exists(RecordingFile::unfinishedMarker(cut))) << "the file's thread marks it before it makes it";
    const LegacyNote fromCut = addNote("processing", cut, std::nullopt, 8.3);
    const QString empty = recording("recording_1767258300.m4a");
    ASSERT_TRUE(emptyUnfinished(empty));
    const LegacyNote fromEmpty = addNote("processing", empty, std::nullopt, 7.5);
    // A file whose name the disk never took either.
    const QString neverMade = recording("recording_1767258350.m4a");
    ASSERT_TRUE(Paths::writePrivateFile(RecordingFile::unfinishedMarker(neverMade), {}));
    const LegacyNote fromNeverMade = addNote("processing", neverMade, std::nullopt, 8.3);
    // A meeting transcribed live whose copy the disk never took.
    const QString meeting = recording("live-0C0D.m4a");
    ASSERT_TRUE(emptyUnfinished(meeting));
    LegacyNote fromMeeting = addNote("success", meeting, std::nullopt, 8.3);
    fromMeeting.transcript = QStringLiteral("Hello team");
    fromMeeting.summary = QStringLiteral("A greeting.");
    notes->updateNote(fromMeeting);
    const QString finished = recording("recording_1767258400.m4a");
    ASSERT_TRUE(MediaFiles::sine(finished, 1.0, 44100, 1));
    const LegacyNote fromFinished = addNote("success", finished, std::nullopt, 9.9);
    const QByteArray finishedBefore = contents(finished);
    const QString orphan = recording("recording_1767258500.m4a");
    ASSERT_TRUE(emptyUnfinished(orphan));
    // Unfinished files of two seconds: one note says a little more than that, as a length rounded or measured
    // a frame apart does; another says clearly more, which the disk never kept.
    const QString roundedPath = recording("recording_1767258600.m4a");
    const QString shorterPath = recording("recording_1767258700.m4a");
    for (const QString &path : {roundedPath, shorterPath}) {
        ASSERT_TRUE(MediaFiles::sine(path, 2.0, 44100, 1));
        ASSERT_TRUE(Paths::writePrivateFile(RecordingFile::unfinishedMarker(path), {}));
    }
    const LegacyNote rounded = addNote("processing", roundedPath, std::nullopt, 2.4);
    const LegacyNote shorter = addNote("processing", shorterPath, std::nullopt, 3.0);

    // As the start does.
    StartupRecovery::failInterruptedNotes(*notes);
    EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 0) << "no note is made for a file without audio";

    const LegacyNote cutNow = *note(fromCut.id);
    EXPECT_EQ(cutNow.transcriptionStatus, "failed");
    EXPECT_EQ(text(cutNow.lastTranscriptionError), text(StartupRecovery::cutRecordingText()))
        << "it held 8.3 s, and the kill cut it to what had reached the disk";
    EXPECT_EQ(text(cutNow.audioFilePath), text(cut));
    EXPECT_GT(cutNow.duration, 0.0);
    EXPECT_LT(cutNow.duration, 3.05);
    EXPECT_NEAR(MediaFiles::probe(cut).value("format").toObject().value("duration").toString().toDouble(), cutNow.duration, 0.05);
    EXPECT_FALSE(contents(cut).contains("moof")) << "made whole, so it can be played and sought";

    const struct
    {
        QUuid id;
        QString error;
    } measured[] = {{rounded.id, StartupRecovery::interruptedText()}, {shorter.id, StartupRecovery::cutRecordingText()}};
    for (const auto &row : measured) {
        const LegacyNote now = *note(row.id);
        SCOPED_TRACE(text(now.audioFilePath));
        EXPECT_EQ(now.transcriptionStatus, "failed");
        EXPECT_EQ(text(now.lastTranscriptionError), text(row.error));
        EXPECT_NEAR(now.duration, 2.0, 0.1);
    }

    for (const QUuid &id : {fromEmpty.id, fromNeverMade.id}) {
        const LegacyNote lost = *note(id);
        SCOPED_TRACE(text(lost.audioFilePath));
        EXPECT_EQ(lost.transcriptionStatus, "failed");
        EXPECT_EQ(text(lost.lastTranscriptionError), text(StartupRecovery::lostAudioText()));
        EXPECT_EQ(text(lost.audioFilePath), "(none)");
        EXPECT_EQ(lost.duration, 0.0);
    }

    const LegacyNote meetingNow = *note(fromMeeting.id);
    EXPECT_EQ(meetingNow.transcriptionStatus, "success") << "its transcript is kept";
    EXPECT_EQ(meetingNow.transcript, "Hello team");
    EXPECT_EQ(text(meetingNow.summary), "A greeting.");
    EXPECT_EQ(text(meetingNow.audioFilePath), "(none)");
    EXPECT_EQ(meetingNow.duration, 0.0);
    EXPECT_EQ(text(meetingNow.lastTranscriptionError), text(StartupRecovery::lostAudioText())) << "its screen says why it plays nothing";
    EXPECT_TRUE(meetingNow.audioLost());
    EXPECT_FALSE(note(fromFinished.id)->audioLost());

    EXPECT_EQ(note(fromFinished.id)->duration, 9.9) << "a finished file is not measured again";
    EXPECT_EQ(contents(finished), finishedBefore);

    QStringList left = QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    const QStringList kept{QFileInfo(cut).fileName(), QFileInfo(finished).fileName(), QFileInfo(roundedPath).fileName(),
                           QFileInfo(shorterPath).fileName()};
    EXPECT_EQ(text(left.join(u' ')), text(kept.join(u' '))) << "the empty files and every marker are gone";
    EXPECT_EQ(notes->notes().size(), 7);
}

// A recording and a live meeting's copy that stood paused when a kill came: the pause put all they
// recorded on the disk but the encoder's last few tens of milliseconds, where a kill otherwise cost up
// to a second. The start makes each whole and measures that much: the recording's note keeps its
// length and is not said to be cut, and the meeting no note owned comes back as long as it was heard.
TEST_F(StartupRecoveryTest, ARecordingKilledWhileItStoodPausedIsMeasuredAsLongAsItWasRecorded)
{
    constexpr double recorded = 3.5;
    const QString paused = recording("recording_1767259000.m4a");
    const QString meeting = recording("live-0E0F.m4a");
    for (const QString &path : {paused, meeting}) {
        ASSERT_TRUE(writeCutRecording(path, recorded, true));
        ASSERT_TRUE(Paths::writePrivateFile(RecordingFile::unfinishedMarker(path), {}));
    }
    const LegacyNote fromPaused = addNote("processing", paused, std::nullopt, recorded);

    // As the start does.
    StartupRecovery::failInterruptedNotes(*notes);
    EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 1) << "the meeting came back as no note";

    const LegacyNote pausedNow = *note(fromPaused.id);
    EXPECT_NEAR(pausedNow.duration, recorded, 0.08);
    EXPECT_EQ(text(pausedNow.lastTranscriptionError), text(StartupRecovery::interruptedText()));
    std::optional<LegacyNote> meetingNow;
    for (const LegacyNote &n : notes->notes())
        if (n.audioFilePath == meeting)
            meetingNow = n;
    ASSERT_TRUE(meetingNow);
    EXPECT_NEAR(meetingNow->duration, recorded, 0.08);
    for (const QString &path : {paused, meeting}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(contents(path).contains("moof")) << "not made whole";
        EXPECT_NEAR(MediaFiles::probe(path).value("format").toObject().value("duration").toString().toDouble(), recorded, 0.08);
        EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(path)));
    }
}

// Discard removes a recording whatever ends the program: an exit waits for the removal as it waits for
// the file, and after a kill before the file's end the next start removes the file rather than
// bringing it back as a note. A recording that was not discarded is still adopted beside it.
TEST_F(StartupRecoveryTest, ADiscardedRecordingNeverComesBackHoweverTheProgramEnded)
{
    enum class Ending { exit, kill };
    for (const Ending ending : {Ending::exit, Ending::kill}) {
        SCOPED_TRACE(ending == Ending::exit ? "an exit while the file is being finished" : "a kill while the file is written");
        QDir(Paths::recordingsDir()).removeRecursively();
        QDir().mkpath(Paths::recordingsDir());
        for (const LegacyNote &n : notes->notes())
            notes->deleteNote(n.id);
        const QString discarded = recording("recording_1767258100.m4a");
        if (ending == Ending::exit) {
            const std::shared_ptr<RecordingFile> file = RecordingFile::open(discarded, {});
            const QList<qint16> tone = GeneratedAudioInput::tone(44100, 1, 440, -12, 2.0);
            file->write(tone.constData(), tone.size());
            file->finish();
            RecordingFile::removeWhenFinished(discarded);
            // As main() does once the event loop is gone.
            EXPECT_TRUE(RecordingFile::waitForAll(QDeadlineTimer(std::chrono::seconds(60))));
            EXPECT_FALSE(QFile::exists(discarded)) << "removed before the program ends";
        } else {
            ASSERT_TRUE(discardWhileWriting(discarded));
            ASSERT_TRUE(QFile::exists(discarded)) << "the kill came before the removal";
        }
        const QString kept = recording("recording_1767258000.5.m4a");
        ASSERT_TRUE(writeCutRecording(kept, 3.0));

        // Bounded well inside the program's own limit, so a start that never ends shows as this case.
        int added = -1;
        try {
            added = test::await(StartupRecovery::recoverCutRecordings(*notes), std::chrono::seconds(40));
        } catch (const std::runtime_error &) {
            FAIL() << "the start's recovery did not end within 40 s; " << notes->notes().size() << " note(s) had come back";
        }
        QStringList cameBack;
        for (const LegacyNote &n : notes->notes())
            cameBack << QFileInfo(n.audioFilePath.value_or(QString())).fileName();
        EXPECT_EQ(added, 1) << "notes came back for: " << cameBack.join(u' ').toStdString()
                            << (cameBack.contains(QFileInfo(discarded).fileName()) ? " (the discarded recording among them)" : "");

        ASSERT_EQ(notes->notes().size(), 1);
        EXPECT_EQ(QFileInfo(*notes->notes().first().audioFilePath).fileName(), QFileInfo(kept).fileName());
        EXPECT_EQ(QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(kept).fileName()})
            << "neither the discarded file nor its marker is left";
    }
}

// The threads this one starts from now on, and this one, cannot pass over a file's permissions as
// root otherwise does (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH): a file of mode 0 is one they cannot
// read, as on a disk that refuses it. Capabilities belong to a thread, and a new one inherits them;
// they stay permitted, so they come back at the end.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride()
    {
        if (::syscall(SYS_capget, &m_header, m_before) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_before[0], m_before[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~WithoutPermissionOverride()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_before);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride &) = delete;
    WithoutPermissionOverride &operator=(const WithoutPermissionOverride &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2] = {};
    bool m_lowered = false;
};

// A recording the system will not read at a start (a disk that gives I/O errors, a refused
// permission) may hold all its audio: it is left as it is, with its marker and its note, and the log
// says why; a later start that can read it repairs it. Only a file read and found to hold no audio
// goes. The media libraries' own lines stay out of the log; the program's say what happened.
TEST_F(StartupRecoveryTest, ARecordingTheSystemWillNotReadIsLeftForALaterStart)
{
    const QString owned = recording("recording_1767258700.m4a");
    const QString orphan = recording("recording_1767258800.m4a");
    for (const QString &path : {owned, orphan}) {
        ASSERT_TRUE(writeCutRecording(path, 3.0));
        ASSERT_TRUE(Paths::writePrivateFile(RecordingFile::unfinishedMarker(path), {}));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    }
    const QByteArray cutBytes = [&] {
        ::chmod(QFile::encodeName(owned).constData(), 0600);
        const QByteArray bytes = contents(owned);
        ::chmod(QFile::encodeName(owned).constData(), 0);
        return bytes;
    }();
    const LegacyNote fromOwned = addNote("processing", owned, std::nullopt, 8.3);
    // Beside them, one whose header alone reached the disk: read, and proven to hold no audio.
    const QString headerOnly = recording("recording_1767258900.m4a");
    ASSERT_TRUE(writeCutRecording(headerOnly, 0.0));
    ASSERT_TRUE(Paths::writePrivateFile(RecordingFile::unfinishedMarker(headerOnly), {}));
    const LegacyNote fromHeaderOnly = addNote("processing", headerOnly, std::nullopt, 8.3);

    StartupRecovery::failInterruptedNotes(*notes);
    QByteArray log;
    {
        const WithoutPermissionOverride unprivileged;
        ASSERT_LT(::open(QFile::encodeName(owned).constData(), O_RDONLY | O_CLOEXEC), 0) << "the file is still readable";
        ASSERT_EQ(errno, EACCES);
        log = test::standardError([&] { EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 0); });
    }
    for (const QString &path : {owned, orphan}) {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        EXPECT_TRUE(QFile::exists(path)) << "a file that could not be read is not removed";
        EXPECT_TRUE(QFile::exists(RecordingFile::unfinishedMarker(path))) << "its marker stays for the next start";
        EXPECT_TRUE(log.contains("could not repair " + QFileInfo(path).fileName().toUtf8())) << log.toStdString();
    }
    EXPECT_TRUE(log.contains("Permission denied")) << "the log says why";
    EXPECT_FALSE(log.contains("never took any audio of: " + QFileInfo(orphan).fileName().toUtf8()));
    const LegacyNote ownedNow = *note(fromOwned.id);
    EXPECT_EQ(text(ownedNow.audioFilePath), text(owned)) << "the note keeps its audio";
    EXPECT_EQ(ownedNow.duration, 8.3);
    EXPECT_EQ(text(ownedNow.lastTranscriptionError), text(StartupRecovery::interruptedText()));

    const LegacyNote headerOnlyNow = *note(fromHeaderOnly.id);
    EXPECT_EQ(text(headerOnlyNow.lastTranscriptionError), text(StartupRecovery::lostAudioText()));
    EXPECT_FALSE(QFile::exists(headerOnly));
    EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(headerOnly)));
    EXPECT_TRUE(log.contains("never took any audio of, and its note says the audio was lost: " + QFileInfo(headerOnly).fileName().toUtf8()))
        << log.toStdString();
    EXPECT_FALSE(log.contains(" @ 0x")) << "no line of the media libraries' own: " << log.toStdString();

    // A later start, when the disk reads again.
    for (const QString &path : {owned, orphan})
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(contents(owned), cutBytes) << "left whole until then";
    EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 1) << "the note no note owned comes back now";
    const LegacyNote repaired = *note(fromOwned.id);
    EXPECT_GT(repaired.duration, 0.0);
    EXPECT_LT(repaired.duration, 3.05);
    for (const QString &path : {owned, orphan}) {
        EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(path)));
        EXPECT_FALSE(contents(path).contains("moof")) << "made whole";
    }
}

// A start over a recording whose disk gives an I/O error over one region of its file, or refuses a
// seek in it or a look at it. The media library takes a read refused in the file's header or in a
// fragment's header for invalid data or for the file's end, a track it could not read for none, and
// a refused seek or look for a file without the part it sought; the file may still hold all its
// audio all the same. Wherever the refusal comes (as the repair reads the file's boxes, opens it,
// looks for its audio track, copies its audio, or after the copy's end), the file is left whole
// with its marker, its note keeps its audio, length and text, and the log says why; a later start,
// when the disk answers again, repairs it and measures all it holds.
TEST_F(StartupRecoveryTest, ARecordingWithARegionTheDiskCannotReadIsLeftWholeForALaterStart)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString written = scratch.filePath(QStringLiteral("cut.m4a"));
    ASSERT_TRUE(writeCutRecording(written, 19.0));
    const QByteArray cutBytes = contents(written);
    const double holds = test::playedSeconds(written);
    ASSERT_GT(holds, 15.0) << "ffmpeg decodes the cut file";
    // The header box (moov), then a fragment a second: its header (moof), then its audio (mdat).
    const QList<Box> boxes = topLevelBoxes(cutBytes);
    QList<Box> moofs;
    Box moov, mdat;
    for (const Box &box : boxes) {
        if (box.type == "moov")
            moov = box;
        else if (box.type == "moof")
            moofs.append(box);
    }
    ASSERT_GE(moofs.size(), 15);
    ASSERT_EQ(boxes.last().end, cutBytes.size());
    // A fragment part-way through, and its audio.
    const Box moof = moofs.at(moofs.size() / 2);
    for (const Box &box : boxes)
        if (box.type == "mdat" && box.begin == moof.end)
            mdat = box;
    ASSERT_GT(moov.end, moov.begin);
    ASSERT_GT(mdat.end - mdat.begin, 2048);
    const qint64 page = 4096;
    // In the header box: where its track begins, and its track's sample entry (the audio's format).
    const qint64 track = cutBytes.indexOf("trak", moov.begin) - 4;
    const qint64 sampleEntry = cutBytes.indexOf("mp4a", moov.begin) - 4;
    ASSERT_GT(track, moov.begin);
    ASSERT_GT(sampleEntry, track);
    ASSERT_LT(sampleEntry, moov.end);
    const struct
    {
        const char *where;
        Refusal refusal;
    } cases[] = {
        {"the file's header box", {moov.begin, moov.end}},
        {"the header box from its track on", {track, moov.end}},
        {"the track's sample entry", {sampleEntry, sampleEntry + 16}},
        {"just before and inside the first fragment's header", {moofs.first().begin - 8, moofs.first().begin + 16}},
        {"the page a fragment's header starts in", {moof.begin / page * page, moof.begin / page * page + page}},
        {"a fragment's header past its own length and type", {moof.begin + 8, moof.end}},
        {"the audio of a fragment", {mdat.begin + 1024, mdat.begin + 1536}},
        {"a fragment to the end of the file", {moof.begin, cutBytes.size()}},
        {"every seek to the first fragment's audio or past it", {0, 0, moofs.first().end}},
        {"every look at the file", {0, 0, -1, 0}},
        {"every look at the file after the one that opens it", {0, 0, -1, 1}},
    };

    const QString path = recording("recording_1767259100.m4a");
    const QString title = QStringLiteral("Réunion d'équipe — 会議");
    for (const auto &unreadable : cases) {
        SCOPED_TRACE(unreadable.where);
        QDir(Paths::recordingsDir()).removeRecursively();
        QDir().mkpath(Paths::recordingsDir());
        for (const LegacyNote &n : notes->notes())
            notes->deleteNote(n.id);
        ASSERT_TRUE(Paths::writePrivateFile(path, cutBytes));
        ASSERT_TRUE(Paths::writePrivateFile(RecordingFile::unfinishedMarker(path), {}));
        LegacyNote made = addNote("processing", path, std::nullopt, 19.4);
        made.title = title;
        notes->updateNote(made);
        StartupRecovery::failInterruptedNotes(*notes);

        ASSERT_TRUE(makeUnreadable(path, unreadable.refusal));
        const QByteArray log = test::standardError([&] { EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 0); });
        EXPECT_GT(clearRegion(), 0) << "the repair never met what the disk refuses";

        EXPECT_TRUE(contents(path) == cutBytes) << "the file is left whole";
        EXPECT_TRUE(QFile::exists(RecordingFile::unfinishedMarker(path))) << "its marker stays for the next start";
        EXPECT_EQ(QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";
        const LegacyNote kept = *note(made.id);
        EXPECT_EQ(text(kept.audioFilePath), text(path)) << "the note keeps its audio";
        EXPECT_EQ(kept.duration, 19.4);
        EXPECT_EQ(kept.title, title);
        EXPECT_EQ(text(kept.lastTranscriptionError), text(StartupRecovery::interruptedText()));
        EXPECT_TRUE(log.contains("could not repair " + QFileInfo(path).fileName().toUtf8())) << log.toStdString();
        EXPECT_TRUE(log.contains("Input/output error")) << "the log says why: " << log.toStdString();
        EXPECT_FALSE(log.contains("never took any audio")) << log.toStdString();

        // A later start, when the disk reads again.
        EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 0);
        const LegacyNote measured = *note(made.id);
        EXPECT_NEAR(measured.duration, holds, 0.05) << "all the file holds is kept";
        EXPECT_EQ(text(measured.audioFilePath), text(path));
        EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(path)));
        EXPECT_FALSE(contents(path).contains("moof")) << "made whole";
    }
}

// A start over a recording whose content was damaged (a crash of the machine, a disk that gave back
// the wrong blocks): the disk answers every read, but some of what it gives is not what was written.
// Damage before a fragment costs that fragment only: the repair goes on with the fragments after
// it, and the file plays and is measured as long as all its whole fragments are. A fragment's header
// whose length alone is wrong costs nothing (a kill cuts a file, it never makes a length longer),
// and a frame the file's end cut is left out, so every frame of the repaired file decodes. A file
// that holds data past its header that cannot be made whole, a whole media box among it, is left as
// it is, with its marker and its note, and the log says why; only a file with nothing past its
// header but zeros, or a last fragment a kill cut, holds no audio: it goes, and its note says the
// audio was lost.
TEST_F(StartupRecoveryTest, ADamagedRecordingKeepsEveryWholeFragmentOrIsLeftAsItIs)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString written = scratch.filePath(QStringLiteral("cut.m4a"));
    ASSERT_TRUE(writeCutRecording(written, 19.0));
    const QByteArray cutBytes = contents(written);
    // The header box (moov), then a fragment a second: its header (moof), then its audio (mdat).
    QList<Box> moofs;
    Box moov;
    for (const Box &box : topLevelBoxes(cutBytes)) {
        if (box.type == "moov")
            moov = box;
        else if (box.type == "moof")
            moofs.append(box);
    }
    ASSERT_GE(moofs.size(), 15);
    ASSERT_GT(moov.end, moov.begin);
    const auto zeroed = [&](qint64 begin, qint64 end) { return QByteArray(cutBytes).replace(begin, end - begin, QByteArray(end - begin, '\0')); };
    // The file without [begin, end): a well-formed file of the fragments left, for ffmpeg to measure.
    const auto without = [&](qint64 begin, qint64 end) { return cutBytes.left(begin) + cutBytes.mid(end); };
    const auto fragment = [&](qsizetype i) { return std::pair(moofs.at(i).begin, i + 1 < moofs.size() ? moofs.at(i + 1).begin : cutBytes.size()); };
    const qsizetype middle = moofs.size() / 2;
    // A fragment's header whose length field claims more than the file holds, though all it holds
    // and its audio lie whole behind it.
    const auto overlongHeader = [](QByteArray bytes, qint64 moof) {
        qToBigEndian<quint32>(0x7fffff00, bytes.data() + moof);
        return bytes;
    };
    // A fragment's header whose length field claims more than it holds, so that its end falls inside its own
    // audio: read as it stands, bytes there would be taken for a frame.
    const auto lengthenedHeader = [](QByteArray bytes, const Box &moof, quint32 more) {
        qToBigEndian<quint32>(quint32(moof.end - moof.begin) + more, bytes.data() + moof.begin);
        return bytes;
    };
    // A fragment's header that puts its audio past the file's end: its sample table's offset of the
    // audio, after the table's length, type, version and flags, and count.
    QByteArray misplaced = cutBytes;
    const qint64 sampleTable = cutBytes.indexOf("trun", moofs.at(4).begin) - 4;
    ASSERT_LT(sampleTable, moofs.at(4).end);
    qToBigEndian<quint32>(0x7fffff00, misplaced.data() + sampleTable + 16);
    // Every fragment's header zeroed: the audio is there, but nothing says where one packet ends.
    QByteArray headless = cutBytes;
    for (const Box &moof : std::as_const(moofs))
        headless.replace(moof.begin, moof.end - moof.begin, QByteArray(moof.end - moof.begin, '\0'));
    // The type of the header box's track zeroed: the media library finds no track.
    const qint64 trackType = cutBytes.indexOf("trak", moov.begin);
    ASSERT_GT(trackType, moov.begin);
    ASSERT_LT(trackType, moov.end);
    // The file cut part-way through the last fragment's audio, and the file cut where its last whole
    // frame ends, as ffprobe reads the frames of the whole file.
    const QString wholePath = scratch.filePath(QStringLiteral("whole.m4a"));
    const QList<MediaFiles::Packet> packets = MediaFiles::audioPackets(written);
    ASSERT_GT(packets.size(), 700) << "ffprobe reads every frame";
    const auto cutInAudio = [&](qint64 bytesCut) {
        const qint64 size = cutBytes.size() - bytesCut;
        qint64 wholeFrames = 0;
        for (const MediaFiles::Packet &packet : packets)
            if (packet.position + packet.size <= size)
                wholeFrames = std::max(wholeFrames, packet.position + packet.size);
        return std::pair(cutBytes.left(size), cutBytes.left(wholeFrames));
    };
    // What a kill leaves while the last fragment is written: half its audio, or half its header.
    const qint64 lastAudio = moofs.last().end;
    const auto [killedInAudio, wholeOfKilledInAudio] = cutInAudio((cutBytes.size() - lastAudio) / 2);
    const QByteArray killedInHeader = cutBytes.left(moofs.last().begin + (moofs.last().end - moofs.last().begin) / 2);
    // The end cut nearer the last frames.
    const auto [cut1500, wholeOfCut1500] = cutInAudio(1500);
    const auto [cut3000, wholeOfCut3000] = cutInAudio(3000);
    ASSERT_GT(cut3000.size(), lastAudio) << "both cut in the last fragment's audio";
    ASSERT_LT(wholeOfCut1500.size(), cut1500.size()) << "both cut in a frame";
    ASSERT_LT(wholeOfCut3000.size(), cut3000.size());
    // A recording of one fragment.
    const QString shortPath = scratch.filePath(QStringLiteral("short.m4a"));
    ASSERT_TRUE(writeCutRecording(shortPath, 1.4));
    const QByteArray shortBytes = contents(shortPath);
    QList<Box> shortMoofs;
    for (const Box &box : topLevelBoxes(shortBytes))
        if (box.type == "moof")
            shortMoofs.append(box);
    ASSERT_EQ(shortMoofs.size(), 1) << "a recording of one fragment";
    // That header's length and the type of its first box damaged: nothing says where it ends.
    QByteArray shortUnreadable = overlongHeader(shortBytes, shortMoofs.first().begin);
    shortUnreadable.replace(shortMoofs.first().begin + 12, 4, QByteArray(4, '\0'));

    enum class Outcome { repaired, left, lost };
    const struct
    {
        const char *what;
        QByteArray bytes;
        Outcome outcome;
        // For a repaired file: a file of the audio it holds that ffmpeg plays (its whole fragments,
        // and the whole frames of a last one cut in its audio), which it then plays as long as.
        QByteArray whole;
        // For a file left as it is: what the log says of it.
        const char *why = "";
        // For a repaired file: the least its whole audio plays, so a reference made wrong shows.
        double atLeast = 15.0;
        // For a repaired file: how near its length comes to the reference's: within half a frame,
        // so one frame too many or too few shows; within two where a part is cut out of the file,
        // as a frame at the seam may count or not.
        double within = 1024.0 / 44100 / 2;
    } cases[] = {
        {.what = "the first fragment's header zeroed", .bytes = zeroed(moofs.at(0).begin, moofs.at(0).end), .outcome = Outcome::repaired,
         .whole = without(fragment(0).first, fragment(0).second), .within = 0.05},
        {.what = "the third fragment's header zeroed", .bytes = zeroed(moofs.at(2).begin, moofs.at(2).end), .outcome = Outcome::repaired,
         .whole = without(fragment(2).first, fragment(2).second), .within = 0.05},
        {.what = "a fragment in the middle zeroed, its audio too", .bytes = zeroed(fragment(middle).first, fragment(middle).second),
         .outcome = Outcome::repaired, .whole = without(fragment(middle).first, fragment(middle).second), .within = 0.05},
        {"a fragment's header claiming a length past the file's end", overlongHeader(cutBytes, moofs.at(5).begin), Outcome::repaired, cutBytes},
        {"the last fragment's header claiming a length past the file's end", overlongHeader(cutBytes, moofs.last().begin),
         Outcome::repaired, cutBytes},
        {"the only fragment's header claiming a length past the file's end", overlongHeader(shortBytes, shortMoofs.first().begin),
         Outcome::repaired, shortBytes, "", 0.9},
        {"a fragment's header in the middle claiming a length that ends in its audio", lengthenedHeader(cutBytes, moofs.at(middle), 500),
         Outcome::repaired, cutBytes},
        {"the last fragment's header claiming a length that ends in its audio", lengthenedHeader(cutBytes, moofs.last(), 2000),
         Outcome::repaired, cutBytes},
        {"the only fragment's header claiming a length that ends in its audio", lengthenedHeader(shortBytes, shortMoofs.first(), 1000),
         Outcome::repaired, shortBytes, "", 0.9},
        {"the last fragment cut by a kill in its audio", killedInAudio, Outcome::repaired, wholeOfKilledInAudio},
        {"the file cut 1500 bytes before its end, in a frame", cut1500, Outcome::repaired, wholeOfCut1500},
        {"the file cut 3000 bytes before its end, in a frame", cut3000, Outcome::repaired, wholeOfCut3000},
        {"the last fragment cut by a kill in its header", killedInHeader, Outcome::repaired, cutBytes.left(moofs.last().begin)},
        {"the header box zeroed", zeroed(moov.begin, moov.end), Outcome::left, {}, "could not be opened as media"},
        {"the only fragment's header claiming a length past the file's end, its first box unreadable", shortUnreadable, Outcome::left, {},
         "The file holds data that may be audio"},
        {"the type of the header box's track zeroed", zeroed(trackType, trackType + 4), Outcome::left, {}, "The file holds data that may be audio"},
        {"every fragment's header zeroed", headless, Outcome::left, {}, "The file holds data that may be audio"},
        {"a fragment's header that puts its audio past the file's end", misplaced, Outcome::left, {},
         "The audio after a damaged part of the file could not be read"},
        {"the header alone", cutBytes.left(moov.end), Outcome::lost, {}},
        {"the header, then zeros", cutBytes.left(moov.end) + QByteArray(20000, '\0'), Outcome::lost, {}},
    };

    const QString path = recording("recording_1767259200.m4a");
    const QString name = QFileInfo(path).fileName();
    const QString title = QStringLiteral("Réunion d'équipe — 会議");
    for (const auto &damaged : cases) {
        SCOPED_TRACE(damaged.what);
        QDir(Paths::recordingsDir()).removeRecursively();
        QDir().mkpath(Paths::recordingsDir());
        for (const LegacyNote &n : notes->notes())
            notes->deleteNote(n.id);
        ASSERT_TRUE(Paths::writePrivateFile(path, damaged.bytes));
        ASSERT_TRUE(Paths::writePrivateFile(RecordingFile::unfinishedMarker(path), {}));
        // A repaired file keeps all its whole audio: its note says as much, a little more as a rounded length
        // does, so that the repair's own measure shows and the note says nothing was cut. Any other says more.
        double expected = 0;
        if (damaged.outcome == Outcome::repaired) {
            ASSERT_TRUE(Paths::writePrivateFile(wholePath, damaged.whole));
            ASSERT_EQ(MediaFiles::decodeErrors(wholePath).toStdString(), "") << "the reference holds whole frames only";
            expected = test::playedSeconds(wholePath);
            ASSERT_GT(expected, damaged.atLeast) << "ffmpeg decodes the whole fragments";
        }
        LegacyNote made = addNote("processing", path, std::nullopt, damaged.outcome == Outcome::repaired ? expected + 0.3 : 19.4);
        made.title = title;
        notes->updateNote(made);
        StartupRecovery::failInterruptedNotes(*notes);

        const QByteArray log = test::standardError([&] { EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 0); });

        const LegacyNote now = *note(made.id);
        EXPECT_EQ(now.title, title);
        EXPECT_EQ(QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden).size(), damaged.outcome == Outcome::left ? 2 : damaged.outcome == Outcome::repaired ? 1 : 0)
            << "no temporary file is left, and a marker only beside a file left as it is";
        switch (damaged.outcome) {
        case Outcome::repaired: {
            EXPECT_NEAR(now.duration, expected, damaged.within) << "the note is as long as all the whole frames";
            EXPECT_NEAR(test::playedSeconds(path), expected, damaged.within) << "the file plays all of them";
            EXPECT_EQ(MediaFiles::decodeErrors(path).toStdString(), "") << "and every frame of it decodes";
            const QList<QByteArray> packets = packetBytes(path);
            EXPECT_GT(packets.size(), 0);
            EXPECT_TRUE(onlyPacketsOf(packets, packetBytes(wholePath))) << "every frame of it is one of the audio's";
            EXPECT_NEAR(MediaFiles::probe(path).value("format").toObject().value("duration").toString().toDouble(), expected, damaged.within)
                << "and is as long as it plays";
            EXPECT_FALSE(contents(path).contains("moof")) << "made whole";
            EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(path)));
            EXPECT_EQ(text(now.audioFilePath), text(path));
            EXPECT_EQ(text(now.lastTranscriptionError), text(StartupRecovery::interruptedText()));
            EXPECT_FALSE(log.contains("could not repair")) << log.toStdString();
            break;
        }
        case Outcome::left:
            EXPECT_TRUE(contents(path) == damaged.bytes) << "the file is left as it is";
            EXPECT_TRUE(QFile::exists(RecordingFile::unfinishedMarker(path))) << "with its marker";
            EXPECT_EQ(text(now.audioFilePath), text(path)) << "the note keeps its audio";
            EXPECT_EQ(now.duration, 19.4);
            EXPECT_EQ(text(now.lastTranscriptionError), text(StartupRecovery::interruptedText()));
            EXPECT_TRUE(log.contains("could not repair " + name.toUtf8() + " and left it as it is")) << log.toStdString();
            EXPECT_TRUE(log.contains(damaged.why)) << "the log says why: " << log.toStdString();
            EXPECT_FALSE(log.contains("never took any audio")) << log.toStdString();
            break;
        case Outcome::lost:
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(path)));
            EXPECT_EQ(text(now.audioFilePath), "(none)");
            EXPECT_EQ(now.duration, 0.0);
            EXPECT_EQ(text(now.lastTranscriptionError), text(StartupRecovery::lostAudioText()));
            EXPECT_TRUE(log.contains("never took any audio of, and its note says the audio was lost: " + name.toUtf8())) << log.toStdString();
            break;
        }
        EXPECT_FALSE(log.contains(" @ 0x")) << "no line of the media libraries' own: " << log.toStdString();
    }
}

// A start over a disk that does not answer: the repair of a marked recording waits for it, and a quit
// then ends as any other does, without waiting for the disk; the repair is left for the next start.
// A FIFO at the file's path with no writer is a read that never returns. The program ends for real
// (in a peer), so the application object's own end is part of it.
TEST_F(StartupRecoveryTest, AQuitDoesNotWaitForARepairTheDiskHoldsUp)
{
#ifndef OMBRIN_RECOVERY_PEER
    GTEST_SKIP() << "the recovery peer is not built";
#else
    const QString stuck = recording("recording_1767259000.m4a");
    ASSERT_EQ(::mkfifo(QFile::encodeName(stuck).constData(), 0600), 0);
    ASSERT_TRUE(Paths::writePrivateFile(RecordingFile::unfinishedMarker(stuck), {}));
    QProcess peer;
    peer.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    peer.start(QStringLiteral(OMBRIN_RECOVERY_PEER), {stuck});
    const auto readLine = [&peer] {
        test::waitUntil([&] { return peer.canReadLine() || (!peer.waitForReadyRead(20) && peer.state() == QProcess::NotRunning); },
                        std::chrono::seconds(60));
        return QString::fromUtf8(peer.readLine()).trimmed().toStdString();
    };
    ASSERT_EQ(readLine(), "recovering");
    // The repair's read is under way once the FIFO has a reader; holding the other end open and
    // writing nothing keeps it waiting.
    int disk = -1;
    ASSERT_TRUE(test::waitUntil([&] { return (disk = ::open(QFile::encodeName(stuck).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; },
                                std::chrono::seconds(60)))
        << "the repair never opened the file";
    const auto closeDisk = qScopeGuard([disk] { ::close(disk); });
    peer.write("quit\n");
    EXPECT_EQ(readLine(), "8.5 " + stuck.toStdString()) << "the note is as it was";
    const bool ended = peer.waitForFinished(30000);
    if (!ended) {
        peer.kill();
        peer.waitForFinished();
    }
    const QByteArray log = peer.readAllStandardError();
    std::fwrite(log.constData(), 1, size_t(log.size()), stderr);
    ASSERT_TRUE(ended) << "the program's end waited for the repair stuck on the disk";
    EXPECT_EQ(peer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer.exitCode(), 0);
    EXPECT_TRUE(log.contains("the disk holds up the rewrite of " + QFileInfo(stuck).fileName().toUtf8())) << "the log says why";
    EXPECT_TRUE(QFileInfo(stuck).exists());
    EXPECT_TRUE(QFile::exists(RecordingFile::unfinishedMarker(stuck))) << "the repair is left for the next start";

    // The next start, on a disk that answers again.
    ASSERT_TRUE(QFile::remove(stuck));
    ASSERT_TRUE(writeCutRecording(stuck, 2.0));
    const LegacyNote fromStuck = addNote("processing", stuck, std::nullopt, 8.5);
    EXPECT_EQ(test::await(StartupRecovery::recoverCutRecordings(*notes)), 0);
    EXPECT_LT(note(fromStuck.id)->duration, 2.05);
    EXPECT_GT(note(fromStuck.id)->duration, 0.0);
    EXPECT_FALSE(QFile::exists(RecordingFile::unfinishedMarker(stuck)));
    EXPECT_EQ(QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(stuck).fileName()})
        << "no temporary of the stopped rewrite is left";
#endif
}

} // namespace
