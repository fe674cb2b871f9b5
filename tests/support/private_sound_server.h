#pragma once

#include <QJsonArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ombrin::test {

// A PulseAudio of one test's own, which the test may stop, freeze, kill and start again without
// touching the sound server every other test shares: a null sink "speakers" as the default output
// and, when asked for, a sine-wave source "microphone" as the default input. It ends with the object,
// or with the test program, whatever ends that.
class PrivateSoundServer
{
public:
    struct Options
    {
        bool microphone = true;
    };

    PrivateSoundServer() : PrivateSoundServer(Options{}) {}
    explicit PrivateSoundServer(Options options);
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // pulseaudio and pactl are installed.
    static bool available();

    // Starts the server (again, after stop() or kill(), on the same socket) and waits until it
    // answers; false with why when it does not.
    bool start(QString *why = nullptr);
    // Ends it politely, or at once.
    void stop();
    void kill();
    // Stops it from answering anything, and lets it go on.
    void freeze();
    void thaw();
    bool isRunning() const { return m_server.state() != QProcess::NotRunning; }

    // "unix:" and its socket, as PULSE_SERVER takes it.
    QString address() const;
    // The environment of a program that talks to this server (and to no other).
    QProcessEnvironment environment() const { return m_environment; }

    // pactl on this server: what it printed, or nothing when it failed.
    std::optional<QString> pactl(const QStringList &arguments) const;
    // The entries of one of pactl's lists that belong to the process (see soundServerListOf).
    std::optional<QJsonArray> listOf(const QString &what, qint64 pid) const;

private:
    Options m_options;
    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment;
    QProcess m_server;
};

// Makes this test program's own connections to a sound server go to a private one while it lives:
// libpulse reads the server's address whenever a connection is made, and the program makes a new
// one once the server it had went away.
class TalkingTo
{
public:
    explicit TalkingTo(const PrivateSoundServer &server);
    ~TalkingTo();
    TalkingTo(const TalkingTo &) = delete;
    TalkingTo &operator=(const TalkingTo &) = delete;

private:
    std::optional<QByteArray> m_previous;
};

// What a source of a private server records (its sink's monitor, say), 44.1 kHz mono 16-bit, taken
// by parec on a thread of its own from the moment it is made, so a test may hold its own thread
// without losing any of it. Knows when each piece arrived, so a sample's time can be told.
class SourceRecording
{
public:
    static constexpr int rate = 44100;
    // Close: read every 10 ms, so a sample's time is known to a few milliseconds; a sink's monitor read
    // so makes the sink itself hold no more than that. Loose: read at the server's pace, leaving a sink
    // the pace its playback streams ask for, as speakers nobody records have; the times are rough.
    enum class Pace { Close, Loose };

    SourceRecording(const PrivateSoundServer &server, const QString &source, Pace pace = Pace::Close);
    ~SourceRecording();
    SourceRecording(const SourceRecording &) = delete;
    SourceRecording &operator=(const SourceRecording &) = delete;

    // parec runs and has handed over its first audio.
    bool waitUntilRecording(std::chrono::milliseconds wait);
    // Ends the recording; what came until now stays.
    void stop();
    std::vector<qint16> samples() const;
    // When (steady clock) the server made the sample at `index`, within the few milliseconds parec
    // takes to hand it over: the earliest arrival of any piece, less the audio recorded up to its end.
    std::chrono::steady_clock::time_point timeOf(qsizetype index) const;

private:
    void run(QProcessEnvironment environment, QStringList arguments);

    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
    QByteArray m_partial;
    std::optional<std::chrono::steady_clock::time_point> m_origin;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_started{false};
    std::thread m_thread;
};

} // namespace ombrin::test
