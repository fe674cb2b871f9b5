#include "support/refused_reads.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Refusal
{
    std::atomic<bool> armed{false};
    // Set while it is not armed.
    dev_t device = 0;
    ino_t inode = 0;
    off_t from = 0;
    // Reads wait for answer() instead of failing.
    std::atomic<bool> stalls{false};
    std::atomic<int> refused{0}; // reads failed or held since it was armed
    std::mutex mutex;
    std::condition_variable answered;
};

// Never destroyed: a read may come as the program ends.
Refusal &refusal()
{
    static auto *reads = new Refusal;
    return *reads;
}

} // namespace

extern "C" ssize_t read(int fd, void *buffer, size_t size)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const auto next = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
    Refusal &reads = refusal();
    struct stat status {};
    if (reads.armed.load(std::memory_order_acquire) && ::fstat(fd, &status) == 0 && status.st_dev == reads.device
        && status.st_ino == reads.inode) {
        if (reads.stalls) {
            reads.refused.fetch_add(1);
            std::unique_lock lock(reads.mutex);
            reads.answered.wait(lock, [&] { return !reads.armed.load(std::memory_order_acquire); });
            return next(fd, buffer, size);
        }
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

namespace ombrin::test {

namespace {

bool arm(const QString &path, qint64 from, bool stalls)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    Refusal &reads = refusal();
    reads.armed.store(false, std::memory_order_release);
    reads.device = status.st_dev;
    reads.inode = status.st_ino;
    reads.from = off_t(from);
    reads.stalls = stalls;
    reads.refused = 0;
    reads.armed.store(true, std::memory_order_release);
    return true;
}

} // namespace

bool RefusedReads::refuse(const QString &path, qint64 from) { return arm(path, from, false); }

bool RefusedReads::stall(const QString &path) { return arm(path, 0, true); }

int RefusedReads::answer()
{
    Refusal &reads = refusal();
    {
        std::lock_guard lock(reads.mutex);
        reads.armed.store(false, std::memory_order_release);
    }
    reads.answered.notify_all();
    return reads.refused.load();
}

} // namespace ombrin::test
