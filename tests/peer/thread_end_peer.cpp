// A program whose thread-pool worker is still on its way out while the program exits: does the worker's
// bookkeeping go with it? With --await the program waits for Qt's ending threads at exit. Prints "freed" or
// "kept" at the very end of the exit, after every exit-time destructor has run.
#include "platform/qt_thread_ends.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <sanitizer/asan_interface.h>

// The sanitizer runtime's; GCC ships no header for it.
extern "C" int __sanitizer_get_ownership(const volatile void *p);

namespace {

constexpr pthread_key_t keysLooked = 128;

// What the worker keeps per key and the allocator owns, Qt's bookkeeping among it. Held here, so the leak
// checker never counts it lost: whether it was freed is asked at the end. Plain arrays: they outlast every
// exit-time destructor.
const void *workerValues[keysLooked];
std::atomic<bool> keyDeleted[keysLooked];
std::atomic<bool> exiting{false};

struct SlowEnd
{
    // Runs as the worker's thread ends, once the application object has seen it finish: it holds the end
    // until the exit has begun and then until Qt lets go of a key the worker holds something under, or at
    // most 200 ms when nothing does (the exit waits for this thread).
    ~SlowEnd()
    {
        using namespace std::chrono;
        for (const auto start = steady_clock::now(); !exiting && steady_clock::now() - start < seconds(30);)
            std::this_thread::sleep_for(milliseconds(1));
        for (const auto start = steady_clock::now(); steady_clock::now() - start < milliseconds(200);) {
            for (pthread_key_t key = 0; key < keysLooked; ++key)
                if (workerValues[key] && keyDeleted[key])
                    return;
            std::this_thread::sleep_for(milliseconds(1));
        }
    }
};

__attribute__((destructor)) void report()
{
    bool seen = false, kept = false;
    for (const void *value : workerValues) {
        seen = seen || value;
        kept = kept || (value && !__asan_address_is_poisoned(value));
    }
    if (!seen) {
        std::puts("no bookkeeping seen");
        std::fflush(stdout);
        ::_exit(3);
    }
    std::puts(kept ? "kept" : "freed");
    std::fflush(stdout);
}

} // namespace

// Qt Core's exit-time destructor lets go of its key through here.
extern "C" int pthread_key_delete(pthread_key_t key)
{
    using Delete = int (*)(pthread_key_t);
    static const auto next = reinterpret_cast<Delete>(::dlsym(RTLD_NEXT, "pthread_key_delete"));
    const int result = next(key);
    if (key < keysLooked)
        keyDeleted[key] = true;
    return result;
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--await") == 0)
        ombrin::QtThreadEnds::awaitAtExit();
    // Registered later, so it runs before the wait.
    std::atexit([] { exiting = true; });
    QCoreApplication app(argc, argv);
    QThreadPool::globalInstance()->start([] {
        thread_local SlowEnd slow;
        (void)&slow;
        for (pthread_key_t key = 0; key < keysLooked; ++key)
            if (const void *value = pthread_getspecific(key); value && __sanitizer_get_ownership(value))
                workerValues[key] = value;
    });
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
