#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>

namespace ombrin::test {

// One of the tests' own programs (tests/peer) run beside the test, for what may crash or is to be killed in
// the middle of its work: a fork of the test program would do that work in a child whose other threads are
// gone, and the child waits for ever on any lock one of them held at the fork.
class PeerProgram
{
public:
    // Its standard error goes to errorFile when one is given (a FIFO there must be open for reading
    // already), else to errorOutput().
    PeerProgram(const QString &program, const QStringList &arguments, const QString &errorFile = {});
    // Kills it if it still runs, and reaps it.
    ~PeerProgram();
    PeerProgram(const PeerProgram &) = delete;
    PeerProgram &operator=(const PeerProgram &) = delete;

    // Sends one command line and returns the answer line; when none comes, a text in parentheses saying why.
    QString ask(const QString &command, std::chrono::milliseconds wait = std::chrono::seconds(60));
    // The next line it writes by itself, or a text in parentheses saying why none came.
    QString nextLine(std::chrono::milliseconds wait = std::chrono::seconds(60));
    // Kills it now (SIGKILL) and waits for its end.
    void kill();
    // Sends it a signal.
    void signal(int number);
    // Waits at most that long for its end: true when it ended (however).
    bool endsWithin(std::chrono::milliseconds wait);
    // Closes its input and waits for its end: success when it ended by itself with exit code 0.
    ::testing::AssertionResult endsCleanly(std::chrono::milliseconds wait = std::chrono::seconds(60));
    // Waits for its end: success when the SIGKILL it announced with "killing itself" ended it.
    ::testing::AssertionResult killsItself(std::chrono::milliseconds wait = std::chrono::seconds(60));
    // What it wrote to its standard error so far (none when it goes to a file).
    QByteArray errorOutput();

private:
    QString describeEnd();

    QProcess m_process;
    QByteArray m_error;
};

} // namespace ombrin::test
