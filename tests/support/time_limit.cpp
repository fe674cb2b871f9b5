#include "support/time_limit.h"

#include "support/started_programs.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace ombrin::test {

namespace {

std::atomic<bool> stackPrinted = false;

// Runs on the test's own thread, wherever it waits: shows that place.
void printStack(int)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_print_stack_trace();
#else
    void *frames[64];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), STDERR_FILENO);
#endif
    stackPrinted = true;
}

} // namespace

void failBeforeCTestTimeOut()
{
    const int limit = qEnvironmentVariableIntValue(timeLimitVariable);
    if (limit <= 0)
        return;
    // Room to print the stack and to end the started programs. The sanitizer's symbolizer takes seconds for a
    // test program's stack, and over 5 s on a busy machine.
    const auto room = std::chrono::seconds(std::clamp(limit / 5, 10, 30));
    const auto killedAt = std::chrono::steady_clock::now() + std::chrono::seconds(limit);
    const auto deadline = killedAt - room;
    const pthread_t testThread = ::pthread_self();
    struct sigaction action {};
    action.sa_handler = &printStack;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGUSR2, &action, nullptr);

    std::thread([deadline, killedAt, limit, room, testThread] {
        std::this_thread::sleep_until(deadline);
        const ::testing::TestInfo *running = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = running ? std::string(running->test_suite_name()) + '.' + running->name()
                                         : std::string("no case (the program's own start or end)");
        std::fprintf(stderr,
                     "\n[  TIMEOUT ] %s was still running %d s before this program's %d s under CTest run out; "
                     "some wait in it has no deadline. Where the test's thread is:\n",
                     name.c_str(), int(room.count()), limit);
        std::fflush(stderr);
        ::pthread_kill(testThread, SIGUSR2);
        // A stack still being printed at the end of the room is cut short: CTest's kill would say nothing at all.
        const auto stackBy = killedAt - std::chrono::seconds(2);
        while (!stackPrinted && std::chrono::steady_clock::now() < stackBy)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!stackPrinted)
            std::fprintf(stderr, "\n[  TIMEOUT ] (the stack was cut short to end the program before CTest's time-out)\n");
        for (const std::string &program : endLeftoverPrograms())
            std::fprintf(stderr, "[  TIMEOUT ] ended a program the test started: %s\n", program.c_str());
        std::fflush(stderr);
        ::_exit(1);
    }).detach();
}

} // namespace ombrin::test
