#include "support/started_programs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ombrin::test {

namespace {

struct Child
{
    pid_t pid = 0;
    bool ended = false; // a zombie, waiting to be reaped
};

// This program's children, read from /proc: those it started and those it adopted.
std::vector<Child> children()
{
    std::vector<Child> found;
    const pid_t self = ::getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses of its own.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() < 2 || rest.at(1).toInt() != self)
            continue;
        found.push_back({pid, rest.at(0) == "Z" || rest.at(0) == "X"});
    }
    return found;
}

std::string commandLine(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (text.endsWith('\0'))
        text.chop(1);
    text.replace('\0', ' ');
    return text.isEmpty() ? "process " + std::to_string(pid) : text.toStdString();
}

// Reaps the children that have ended and returns those still running.
std::vector<pid_t> reapAndList()
{
    std::vector<pid_t> running;
    for (const Child &child : children()) {
        if (child.ended)
            ::waitpid(child.pid, nullptr, WNOHANG);
        else
            running.push_back(child.pid);
    }
    return running;
}

// Waits until none of this program's children runs, or the deadline passes; returns those still running.
std::vector<pid_t> waitForChildren(QDeadlineTimer deadline)
{
    std::vector<pid_t> running = reapAndList();
    while (!running.empty() && !deadline.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        running = reapAndList();
    }
    return running;
}

class LeftoverCheck : public ::testing::EmptyTestEventListener
{
    // Called before the result is printed, while failures still count against the case.
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        for (const std::string &program : endLeftoverPrograms())
            ADD_FAILURE() << "a program started by this test was still running after it ended, and was ended now: "
                          << program;
    }
};

} // namespace

std::vector<std::string> endLeftoverPrograms()
{
    // A program on its way out (a second start that handed its link over) has a moment to end by itself.
    std::vector<pid_t> running = waitForChildren(QDeadlineTimer(std::chrono::seconds(3)));
    std::vector<std::string> left;
    // Ending one may leave its own children to this program: they are ended in the next round.
    for (int round = 0; round < 5 && !running.empty(); ++round) {
        for (const pid_t pid : running) {
            left.push_back(commandLine(pid));
            ::kill(pid, SIGTERM);
        }
        running = waitForChildren(QDeadlineTimer(std::chrono::seconds(5)));
        for (const pid_t pid : running)
            ::kill(pid, SIGKILL);
        running = waitForChildren(QDeadlineTimer(std::chrono::seconds(5)));
    }
    return left;
}

void endLeftoverProgramsAfterEachTest()
{
    // Orphans of the programs a test starts become this program's children rather than init's, so they
    // can be found and ended.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverCheck);
}

} // namespace ombrin::test
