#include "platform/qt_thread_ends.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace ombrin::QtThreadEnds {

namespace {

// The names Qt gives the threads it starts by itself and ends during the exit: the D-Bus connection's at its
// exit-time destructor, the pool's workers with the application object.
constexpr const char *dbusThread = "QDBusConnection";
constexpr const char *poolThread = "Thread (pooled)";

// True while another thread of this process bears one of those names. Reads /proc directly: at this point
// of the exit, Qt's own classes may already be gone.
bool anyLeft(bool poolToo)
{
    DIR *tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return false;
    const pid_t self = ::gettid();
    bool left = false;
    while (const dirent *entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == self)
            continue;
        char path[300];
        std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", entry->d_name);
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue; // gone meanwhile
        char name[32] = {};
        const ssize_t count = ::read(fd, name, sizeof name - 1);
        ::close(fd);
        if (count <= 0)
            continue;
        name[std::strcspn(name, "\n")] = '\0';
        left = std::strcmp(name, dbusThread) == 0 || (poolToo && std::strcmp(name, poolThread) == 0);
        if (left)
            break;
    }
    ::closedir(tasks);
    return left;
}

void awaitNow(int timeoutMilliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    // An exit() from inside the event loop leaves the application object, and so the pool's idle workers,
    // in place: those are not ending and are not waited for.
    const bool poolToo = !QCoreApplication::instance();
    while (anyLeft(poolToo)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

void awaitAtExit()
{
    // Registered after Qt Core's own exit-time destructors and before the D-Bus connection's, so it runs
    // after the latter and before the former.
    std::atexit([] { awaitNow(1000); });
}

} // namespace ombrin::QtThreadEnds
