#include "support/time_limit.h"

#include "support/started_programs.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <execinfo.h>
#include <pthread.h>
#include <time.h>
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

// How long ago this process began. CTest's clock runs from its start, not from main(): a busy machine takes
// seconds to load a sanitized test program and Qt before main() runs, and those seconds count against the limit.
std::chrono::milliseconds sinceProcessStart()
{
    std::ifstream file("/proc/self/stat");
    std::string line;
    std::getline(file, line);
    // "pid (name) state ...": the start time is the 22nd field, the 20th after the name's closing parenthesis.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return {};
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    for (int i = 0; i < 20 && rest >> field; ++i) {
    }
    const long ticks = ::sysconf(_SC_CLK_TCK);
    timespec now {};
    if (!rest || ticks <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return {};
    // Both count from boot.
    const auto started = std::chrono::milliseconds(std::stoull(field) * 1000 / static_cast<unsigned long long>(ticks));
    const auto elapsed = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec) - started;
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed), std::chrono::milliseconds(0));
}

// Where the program is when no case runs: before its first case, between two, or after its last.
enum class Stage { starting, running, ending };
std::atomic<Stage> stage = Stage::starting;

class StageListener final : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        Stage starting = Stage::starting;
        stage.compare_exchange_strong(starting, Stage::running);
    }
    void OnTestProgramEnd(const ::testing::UnitTest &) override { stage = Stage::ending; }
};

// What the test's thread was doing: the case it ran, or the program's own start or end, where no case runs.
std::string whatWasRunning()
{
    if (const ::testing::TestInfo *running = ::testing::UnitTest::GetInstance()->current_test_info())
        return std::string(running->test_suite_name()) + '.' + running->name() + " was still running";
    switch (stage.load()) {
    case Stage::starting:
        return "the program was still starting, no case begun,";
    case Stage::ending:
        return "the program was still ending, after its last case,";
    case Stage::running:
        break;
    }
    return "the program was between two cases";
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
    const auto killedAt = std::chrono::steady_clock::now() + std::chrono::seconds(limit) - sinceProcessStart();
    const auto deadline = killedAt - room;
    const pthread_t testThread = ::pthread_self();
    ::testing::UnitTest::GetInstance()->listeners().Append(new StageListener);
    struct sigaction action {};
    action.sa_handler = &printStack;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGUSR2, &action, nullptr);

    std::thread([deadline, killedAt, limit, room, testThread] {
        std::this_thread::sleep_until(deadline);
        const std::string name = whatWasRunning();
        std::fprintf(stderr,
                     "\n[  TIMEOUT ] %s %d s before this program's %d s under CTest run out; "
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
