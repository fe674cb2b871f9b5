#pragma once

// The module's connection to the sound server: one PulseAudio context on a threaded main loop of
// its own. The module talks to PulseAudio itself rather than through Qt Multimedia's audio classes:
// Qt 6.4 disconnects its context at exit without holding its main loop's lock, and aborts the
// program whenever the server has something to say at that moment (a source going idle after the
// last recording closed it is enough).
#include <pulse/pulseaudio.h>

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace ombrin::media {

class PulseConnection
{
public:
    // Holds the main loop's lock: every call on the context or one of its streams is made under it.
    // Callbacks run on the loop's thread with the lock already held, and take no other.
    class Lock
    {
    public:
        explicit Lock(const PulseConnection &connection) : m_loop(connection.m_loop) { pa_threaded_mainloop_lock(m_loop); }
        ~Lock() { pa_threaded_mainloop_unlock(m_loop); }
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *m_loop;
    };

    // How long a call waits for the server's answer before it gives up.
    static constexpr std::chrono::milliseconds answerWait{5000};

    // The connection, made on first use and again after the server went away; null when the server
    // cannot be reached, or has not answered the connection yet (that is waited for once: the calls
    // after it take the connection once the server answers). Streams keep the connection they were
    // made on.
    static std::shared_ptr<PulseConnection> shared();

    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // The program's name, which the server shows for the connection and for each of its streams.
    static const char *clientName();

    pa_context *context() const { return m_context; }
    bool isReady() const; // lock held

    // Wakes whoever waits in waitUntil(); for callbacks.
    void wake() const { pa_threaded_mainloop_signal(m_loop, 0); }
    // With the lock held: waits until done() holds, the context fails or answerWait passes; false
    // unless done() held. A server that let a wait pass is not waited for again until it answers
    // something: a server that hangs costs one wait, not one every call.
    bool waitUntil(const std::function<bool()> &done) const;

    // The input to record from: the server's default source unless that is the monitor of an
    // output, else the first source that is no monitor. Nothing when there is none. Lock not held.
    std::optional<QByteArray> inputSource();

    // With the lock held: ends a stream of this connection; none of its callbacks runs after this.
    // One the server has not made yet is ended as soon as it has.
    static void closeStream(pa_stream *&stream);

private:
    PulseConnection() = default;
    bool connect();
    bool isConnecting() const; // lock held
    // Lock held: a wait passed without an answer; waits give up at once until the server answers.
    void awaitAnswer() const;
    // Lock held: asks the server something small, until it answers.
    void askForAnswer() const;

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    mutable bool m_unanswered = false;
};

} // namespace ombrin::media
