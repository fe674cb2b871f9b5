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
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <execinfo.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace ombrin::test {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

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
milliseconds sinceProcessStart()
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
    const auto started = milliseconds(std::stoull(field) * 1000 / static_cast<unsigned long long>(ticks));
    const auto elapsed = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec) - started;
    return std::max(std::chrono::duration_cast<milliseconds>(elapsed), milliseconds(0));
}

// Where the program is when no case runs: before its first case, between two, or after its last.
enum class Stage { starting, running, ending };

struct EndedCase
{
    std::string name;
    milliseconds took;
};

// What the program has spent its time on so far, kept by the test's thread and read by the backstop's. Times are
// steady-clock ticks; zero is "not yet".
struct Progress
{
    std::atomic<Stage> stage = Stage::starting;
    std::atomic<Clock::rep> firstCaseBegan = 0;
    // When the case now running began, or the last one ended.
    std::atomic<Clock::rep> lastChange = 0;
    // Timed: the test's thread holds it only to add a line, but the backstop must not wait on a thread that hangs.
    std::timed_mutex endedLock;
    std::vector<EndedCase> ended;
};
Progress progress;

class ProgressListener final : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        const Clock::rep now = Clock::now().time_since_epoch().count();
        Clock::rep none = 0;
        progress.firstCaseBegan.compare_exchange_strong(none, now);
        progress.lastChange = now;
        Stage starting = Stage::starting;
        progress.stage.compare_exchange_strong(starting, Stage::running);
    }
    // GoogleTest's own figure, as its "[       OK ]" line shows it.
    void OnTestEnd(const ::testing::TestInfo &info) override
    {
        {
            const std::lock_guard lock(progress.endedLock);
            progress.ended.push_back({std::string(info.test_suite_name()) + '.' + info.name(),
                                      milliseconds(info.result()->elapsed_time())});
        }
        progress.lastChange = Clock::now().time_since_epoch().count();
    }
    void OnTestProgramEnd(const ::testing::UnitTest &) override { progress.stage = Stage::ending; }
};

// In tenths, rounded half up, from whole milliseconds: the figure a person sets beside GoogleTest's "(N ms)".
std::string seconds(milliseconds time)
{
    const long long tenths = (std::max<long long>(time.count(), 0) + 50) / 100;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) + " s";
}

milliseconds since(Clock::rep tick, Clock::time_point now)
{
    return std::chrono::duration_cast<milliseconds>(now - Clock::time_point(Clock::duration(tick)));
}

// The lines that say what the test's thread was doing and what took the program's time: one case that has
// itself run for most of the time since the first case began is likely waiting with no deadline; otherwise
// the time ran out across the cases, and the longest of those that ended are named.
std::vector<std::string> whereTheTimeWent(Clock::time_point processBegan, Clock::time_point now, int limit,
                                          std::chrono::seconds room)
{
    const ::testing::TestInfo *running = ::testing::UnitTest::GetInstance()->current_test_info();
    const Stage stage = progress.stage;
    const Clock::rep firstCase = progress.firstCaseBegan;
    const std::string runOut =
        std::to_string(room.count()) + " s before this program's " + std::to_string(limit) + " s under CTest run out.";
    // A case whose start GoogleTest has announced but this listener not yet heard of counts as not begun.
    if (firstCase == 0 || (!running && stage == Stage::starting))
        return {"the program was still starting, no case begun, " + runOut,
                "Its start has taken all of its " + seconds(std::chrono::duration_cast<milliseconds>(now - processBegan)) +
                    ": some wait in it may have no deadline, or the machine is too busy to load it."};

    std::string what;
    std::string subject;
    if (running) {
        what = std::string(running->test_suite_name()) + '.' + running->name() + " was still running";
        subject = "It has run for ";
    } else if (stage == Stage::ending) {
        what = "the program was still ending, after its last case,";
        subject = "Its end has run for ";
    } else {
        what = "the program was between two cases";
        subject = "The step between them (a suite's set-up or tear-down) has run for ";
    }
    const milliseconds current = since(progress.lastChange, now);
    const milliseconds cases = since(firstCase, now);
    std::vector<std::string> lines {what + ' ' + runOut};
    if (current * 2 > cases) {
        lines.push_back(subject + seconds(current) + ", most of the " + seconds(cases) +
                        " since the first case began: some wait in it may have no deadline.");
        return lines;
    }
    lines.push_back(subject + seconds(current) + " of the " + seconds(cases) +
                    " since the first case began: the program's time ran out across its cases, not in this one. "
                    "Register it as more parts (PARTS of ombrin_test) or make its cases shorter.");
    std::vector<EndedCase> ended;
    if (std::unique_lock lock(progress.endedLock, std::chrono::seconds(1)); lock.owns_lock())
        ended = progress.ended;
    milliseconds endedTook {};
    for (const EndedCase &c : ended)
        endedTook += c.took;
    const auto longest = ended.begin() + std::min<std::ptrdiff_t>(5, std::ssize(ended));
    std::partial_sort(ended.begin(), longest, ended.end(),
                      [](const EndedCase &a, const EndedCase &b) { return a.took > b.took; });
    lines.push_back("Its start took " +
                    seconds(std::chrono::duration_cast<milliseconds>(Clock::time_point(Clock::duration(firstCase)) -
                                                                     processBegan)) +
                    "; the " + std::to_string(ended.size()) + " cases that ended took " + seconds(endedTook) +
                    (ended.empty() ? "." : ", the longest of them:"));
    for (auto c = ended.begin(); c != longest; ++c)
        lines.push_back("  " + c->name + ' ' + seconds(c->took));
    return lines;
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
    const auto processBegan = Clock::now() - sinceProcessStart();
    const auto killedAt = processBegan + std::chrono::seconds(limit);
    const auto deadline = killedAt - room;
    const pthread_t testThread = ::pthread_self();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgressListener);
    struct sigaction action {};
    action.sa_handler = &printStack;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGUSR2, &action, nullptr);

    std::thread([processBegan, deadline, killedAt, limit, room, testThread] {
        std::this_thread::sleep_until(deadline);
        std::fprintf(stderr, "\n");
        for (const std::string &line : whereTheTimeWent(processBegan, Clock::now(), limit, room))
            std::fprintf(stderr, "[  TIMEOUT ] %s\n", line.c_str());
        std::fprintf(stderr, "[  TIMEOUT ] Where the test's thread is:\n");
        std::fflush(stderr);
        ::pthread_kill(testThread, SIGUSR2);
        // A stack still being printed at the end of the room is cut short: CTest's kill would say nothing at all.
        const auto stackBy = killedAt - std::chrono::seconds(2);
        while (!stackPrinted && Clock::now() < stackBy)
            std::this_thread::sleep_for(milliseconds(100));
        if (!stackPrinted)
            std::fprintf(stderr, "\n[  TIMEOUT ] (the stack was cut short to end the program before CTest's time-out)\n");
        for (const std::string &program : endLeftoverPrograms())
            std::fprintf(stderr, "[  TIMEOUT ] ended a program the test started: %s\n", program.c_str());
        std::fflush(stderr);
        ::_exit(1);
    }).detach();
}

} // namespace ombrin::test
