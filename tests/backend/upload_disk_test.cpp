// A transcription upload reads its file as the connection takes it, on a thread of its own: a disk that holds a
// read never holds the window, and a read that fails, or a file that changes while it is sent, ends the upload
// with a text that names the file.
//
// The disk is played by this program's own read(), which the C library's gives way to for every caller in the
// program: the reads of the one file a case names may wait at an offset until the case lets them go, or fail
// there, and reads of it by the GUI thread are counted (and let through: holding them would hang the case).
// Every other read goes straight through. The thread that reads the file is watched as well: how far it has read,
// and when it waits on a condition (pthread_cond_wait, which std::condition_variable's wait gives way to), as
// the reader does once it is as far ahead as it may go.
#include "backend_test.h"

#include "platform/streamed_file_body.h"
#include "support/caught_warnings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <climits>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct WatchedReads
{
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<bool> armed = false;
    std::string path;          // the file whose reads are watched (its canonical path)
    std::thread::id guiThread; // where the case runs
    qint64 holdAt = -1;        // a read that reaches this offset waits until released
    qint64 failAt = -1;        // a read that reaches this offset fails with EIO
    int onGuiThread = 0;       // reads of the file the GUI thread made
    int waiting = 0;           // reads of it held now
    bool released = false;
    qint64 readEnd = 0;        // the furthest offset a read of the file reached

    // The thread that read the file last (0 before any read), and how often it has begun to wait on a condition
    // variable since; whether it waits now.
    std::atomic<pthread_t> reader = 0;
    std::atomic<int> conditionWaits = 0;
    std::atomic<bool> waitsOnACondition = false;

    // Bounds a hold whose release never comes.
    static constexpr auto bound = 20s;
};

// Never destroyed: a read may come as the program ends.
WatchedReads &watchedReads()
{
    static auto *reads = new WatchedReads;
    return *reads;
}

bool readsWatchedFile(int fd, const std::string &path)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target);
    return n > 0 && std::string_view(target, size_t(n)) == path;
}

} // namespace

extern "C" ssize_t read(int fd, void *buffer, size_t count)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const auto next = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
    WatchedReads &w = watchedReads();
    bool fails = false;
    qint64 from = -1;
    if (w.armed.load(std::memory_order_acquire)) {
        std::unique_lock lock(w.mutex);
        if (!w.path.empty() && readsWatchedFile(fd, w.path)) {
            if (std::this_thread::get_id() == w.guiThread) {
                ++w.onGuiThread;
            } else {
                w.reader = ::pthread_self();
                from = ::lseek(fd, 0, SEEK_CUR);
                const auto reaches = [&](qint64 offset) { return offset >= from && offset < from + qint64(count); };
                fails = reaches(w.failAt);
                if (!fails && reaches(w.holdAt) && !w.released) {
                    ++w.waiting;
                    w.changed.notify_all();
                    w.changed.wait_for(lock, WatchedReads::bound, [&w] { return w.released; });
                    --w.waiting;
                }
            }
        }
    }
    if (fails) {
        errno = EIO;
        return -1;
    }
    const ssize_t got = next(fd, buffer, count);
    if (from >= 0 && got > 0) {
        const int error = errno;
        std::lock_guard lock(w.mutex);
        w.readEnd = std::max(w.readEnd, from + qint64(got));
        errno = error;
    }
    return got;
}

namespace {
using ConditionWait = int (*)(pthread_cond_t *, pthread_mutex_t *);
// Found on the first call, which may come before any constructor of this program has run.
constinit std::atomic<ConditionWait> nextConditionWait = nullptr;
} // namespace

extern "C" int pthread_cond_wait(pthread_cond_t *condition, pthread_mutex_t *mutex)
{
    ConditionWait next = nextConditionWait.load(std::memory_order_acquire);
    if (!next) {
        next = reinterpret_cast<ConditionWait>(::dlvsym(RTLD_NEXT, "pthread_cond_wait", "GLIBC_2.3.2"));
        nextConditionWait.store(next, std::memory_order_release);
    }
    WatchedReads &w = watchedReads();
    const bool reader = w.armed.load(std::memory_order_acquire) && ::pthread_equal(w.reader.load(), ::pthread_self());
    if (!reader)
        return next(condition, mutex);
    w.waitsOnACondition = true;
    ++w.conditionWaits;
    const int result = next(condition, mutex);
    w.waitsOnACondition = false;
    return result;
}

using namespace ombrin;
using namespace ombrin::test;

namespace {

const QString POST = QStringLiteral("POST");
const QString transcribePath = QStringLiteral("/api/v1/transcribe/");
constexpr qint64 MiB = 1024 * 1024;

class UploadDiskTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        storeToken(QStringLiteral("tok"));
        backend.on(POST, transcribePath,
                   ScriptedReply::json({{QStringLiteral("transcript"), QStringLiteral("hello")},
                                        {QStringLiteral("duration_seconds"), 1}}));
    }
    void TearDown() override
    {
        unwatch();
        BackendTest::TearDown();
    }

    int wholeRequests() const
    {
        const auto sent = backend.requests(POST, transcribePath);
        return int(std::count_if(sent.begin(), sent.end(), [](const RecordedRequest &r) { return r.whole; }));
    }
    // An import's copy of "Réunion Q3.m4a", of the given content (or size bytes of it).
    QString writeFile(qint64 size, QByteArray content = {})
    {
        const QString path = QDir(home()).filePath(QStringLiteral("import_1797370343.329_Réunion Q3.m4a"));
        if (content.isEmpty())
            content = QByteArray(size, 'a');
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(content), content.size());
        // Made a while ago, as a recording is: a change now gives it another time.
        EXPECT_TRUE(file.setFileTime(QDateTime(QDate(2024, 5, 1), QTime(9, 0)), QFileDevice::FileModificationTime));
        return path;
    }

    // From now on the reads of the file at path are watched.
    static void watch(const QString &path, qint64 holdAt, qint64 failAt)
    {
        WatchedReads &w = watchedReads();
        std::lock_guard lock(w.mutex);
        w.path = QFile::encodeName(QFileInfo(path).canonicalFilePath()).toStdString();
        w.guiThread = std::this_thread::get_id();
        w.holdAt = holdAt;
        w.failAt = failAt;
        w.onGuiThread = w.waiting = 0;
        w.released = false;
        w.readEnd = 0;
        w.reader = 0;
        w.conditionWaits = 0;
        w.waitsOnACondition = false;
        w.armed = true;
    }
    static void release()
    {
        WatchedReads &w = watchedReads();
        std::lock_guard lock(w.mutex);
        w.released = true;
        w.changed.notify_all();
    }
    static void unwatch()
    {
        release();
        WatchedReads &w = watchedReads();
        std::lock_guard lock(w.mutex);
        w.path.clear();
        w.armed = false;
    }
    template<typename Check>
    static auto watched(Check check)
    {
        WatchedReads &w = watchedReads();
        std::lock_guard lock(w.mutex);
        return check(w);
    }
    static bool aReadIsHeld()
    {
        return waitUntil([] { return watched([](const WatchedReads &w) { return w.waiting == 1; }); });
    }
    static qint64 readEnd()
    {
        return watched([](const WatchedReads &w) { return w.readEnd; });
    }
};

TEST_F(UploadDiskTest, WhileTheDiskHoldsTheFileTheWindowAnswersAndCancelEndsTheUpload)
{
    const QString path = writeFile(4 * MiB);
    watch(path, MiB, -1);
    auto cancellation = std::make_shared<HttpCancellation>();
    auto upload = client.uploadForTranscription(path, std::nullopt, cancellation);
    ASSERT_TRUE(aReadIsHeld()) << "no read of the file waits for the disk";

    // The window's events run meanwhile: the person's Cancel ends the upload at once.
    cancellation->cancel();
    try {
        await(std::move(upload));
        ADD_FAILURE() << "the upload succeeded";
    } catch (const TransportError &e) {
        EXPECT_EQ(e.code(), QNetworkReply::OperationCanceledError);
    }
    EXPECT_EQ(watched([](const WatchedReads &w) { return w.onGuiThread; }), 0) << "the GUI thread read the file";
    EXPECT_EQ(wholeRequests(), 0);
}

// The text names the file the person picked, not the program's copy of it that was sent; the exchange ends once,
// without a warning from Qt.
TEST_F(UploadDiskTest, AFileThatFailsOrChangesWhileSentEndsTheUploadWithItsName)
{
    const qint64 offset = MiB + 5;
    enum class Fault { ReadFails, CutShort, Rewritten };
    const char *const changed = "The file “Réunion Q3.m4a” changed while it was being sent.";
    const struct
    {
        const char *name;
        Fault fault;
        const char *description;
    } rows[] = {
        {"an I/O error", Fault::ReadFails, "The file “Réunion Q3.m4a” couldn’t be read: Input/output error"},
        {"cut short", Fault::CutShort, changed},
        // The same size, bytes already sent changed.
        {"rewritten", Fault::Rewritten, changed},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        backend.clearRequests();
        const QString path = writeFile(3 * MiB);
        const bool fails = row.fault == Fault::ReadFails;
        watch(path, fails ? -1 : offset, fails ? offset : -1);
        const CaughtWarnings warnings;
        auto upload = client.uploadForTranscription(path, QStringLiteral("fr"), {}, QStringLiteral("Réunion Q3.m4a"));
        if (!fails) {
            ASSERT_TRUE(aReadIsHeld());
            if (row.fault == Fault::CutShort) {
                ASSERT_TRUE(QFile::resize(path, offset));
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_EQ(file.write("b"), 1);
            }
            release();
        }
        try {
            await(std::move(upload));
            ADD_FAILURE() << "the upload succeeded";
        } catch (const FileReadError &e) {
            EXPECT_EQ(e.description().toStdString(), row.description);
        }
        EXPECT_EQ(wholeRequests(), 0) << "the server got a whole request";
        EXPECT_EQ(watched([](const WatchedReads &w) { return w.onGuiThread; }), 0) << "the GUI thread read the file";
        settleNetwork();
        EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join(QLatin1Char('\n')).toStdString();
        unwatch();
    }
}

// Once its file failed, a body gives nothing more and no error: whoever sends it ends the exchange on failed(),
// once. A read that gave an error (-1) would have the network layer end the exchange a second time, for a
// premature end of the body, and Qt warn that the reply's error was set twice.
TEST_F(UploadDiskTest, AFailedBodyGivesItsReaderNoErrorOfItsOwn)
{
    const QString path = writeFile(2 * MiB);
    const auto stamp = StreamedFileBody::stampOf(path, QStringLiteral("Réunion Q3.m4a"));
    ASSERT_TRUE(std::holds_alternative<FileStamp>(stamp));
    watch(path, -1, MiB + 5);
    StreamedFileBody body("head", path, std::get<FileStamp>(stamp), "tail", QStringLiteral("Réunion Q3.m4a"));
    QSignalSpy failed(&body, &StreamedFileBody::failed);
    qint64 taken = 0;
    char piece[64 * 1024];
    ASSERT_TRUE(waitUntil([&] {
        taken += std::max<qint64>(body.read(piece, sizeof piece), 0);
        return failed.count() > 0;
    }));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(body.read(piece, sizeof piece), 0) << "a read after the failure gave an error";
    EXPECT_LT(taken, 2 * MiB) << "the body gave the whole file";
    EXPECT_FALSE(body.atEnd());
    EXPECT_EQ(body.failure(), QStringLiteral("The file “Réunion Q3.m4a” couldn’t be read: Input/output error"));
}

// The file is read on a thread of its own at most 1 MiB + 256 KiB ahead of what the connection took (a chunk of
// 256 KiB is read whenever less than 1 MiB waits), so memory stays flat however large the file is and however
// slowly the connection takes it. Here the test is the connection: it takes the body in pieces of 100 KiB, and
// before each one waits for the reader to go as far as it may (to wait for room, once the last piece taken
// left less than 1 MiB waiting, a chunk later) or to read the whole file, and measures how far ahead it read.
TEST_F(UploadDiskTest, TheFileIsReadAtMostAMebibyteAndAChunkAheadOfWhatTheConnectionTook)
{
    constexpr qint64 chunk = 256 * 1024;
    constexpr qint64 bound = MiB + chunk;
    QByteArray content(3 * MiB + 1000, Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char((i * 7919 + i / 4093) % 251);
    const QString path = writeFile(0, content);
    const auto stamp = StreamedFileBody::stampOf(path);
    ASSERT_TRUE(std::holds_alternative<FileStamp>(stamp));
    watch(path, -1, -1);
    const QByteArray head = "--form head\r\n";
    const QByteArray tail = "\r\n--form end--\r\n";
    StreamedFileBody body(head, path, std::get<FileStamp>(stamp), tail);
    const auto waits = [] { return watchedReads().conditionWaits.load(); };
    const auto waitsNow = [] { return watchedReads().waitsOnACondition.load(); };

    QByteArray taken;
    int waitsBefore = 0;
    bool roomMade = true;
    qint64 furthest = 0;
    while (!body.atEnd()) {
        const qint64 fileTaken = std::clamp<qint64>(taken.size() - head.size(), 0, content.size());
        ASSERT_TRUE(waitUntil([&] {
            return readEnd() == content.size() || (waitsNow() && (!roomMade || waits() > waitsBefore));
        })) << "the reader neither waits for room nor has read the file, " << readEnd() - fileTaken << " bytes ahead";
        const qint64 ahead = readEnd() - fileTaken;
        furthest = std::max(furthest, ahead);
        ASSERT_LE(ahead, bound) << "read " << ahead << " bytes ahead of the " << fileTaken << " taken";
        ASSERT_TRUE(waitUntil([&] { return body.bytesAvailable() > 0; }));
        waitsBefore = waits();
        const QByteArray piece = body.read(100 * 1024);
        ASSERT_FALSE(piece.isEmpty()) << body.errorString().toStdString();
        taken += piece;
        const qint64 nowTaken = std::clamp<qint64>(taken.size() - head.size(), 0, content.size());
        roomMade = readEnd() < content.size() && readEnd() - nowTaken < MiB;
    }
    EXPECT_TRUE(taken == head + content + tail) << "the body differs from the file";
    EXPECT_GT(furthest, MiB) << "the reader never went past 1 MiB ahead";
}

} // namespace
