#pragma once

#include <QObject>
#include <QString>

#include <csignal>

class QSocketNotifier;

namespace ombrin {

// SIGTERM, SIGINT and SIGHUP ask the program to end (a log-out without a session manager, a service
// stop, Ctrl+C in a terminal). Left to their default they end it where it stands, mid-write; while
// an object of this class lives they reach the event loop instead, as received(), so the program
// can end its work first. The handler only writes the signal's number into a pipe: nothing else is
// safe inside it. One object at a time; the handlers that were there come back when it goes.
class TerminationSignals final : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // False when the pipe could not be made: the signals keep their default.
    bool isListening() const { return m_notifier != nullptr; }
    // "SIGTERM", "SIGINT" or "SIGHUP", for the log.
    static QString name(int signalNumber);
    // A write to a pipe whose reader has gone (the standard error piped to `tee`, which the same
    // Ctrl+C ended) fails instead of ending the program with SIGPIPE: no log line cuts short the
    // exit's wait for the disk. For the whole process and for good: called first in main, before
    // any thread starts.
    static void ignoreBrokenPipes();

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPending();

    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previous[3] = {};
};

} // namespace ombrin
