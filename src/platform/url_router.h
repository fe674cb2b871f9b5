#pragma once

#include "platform/instance_lock.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QLocalServer>

#include <atomic>
#include <functional>

namespace ombrin {

// The program's single instance and its link hand-over. The instance is a lock file beside the store, taken
// before anything else; its holder listens on a local socket (user-only access, one per home, only in the
// runtime folder $XDG_RUNTIME_DIR), and a later start hands its command-line link (tovra:… or a sign-in
// redirect) to it and exits, waiting while the holder is still starting, or while it ends (then taking its
// place once the lock is free; the caller can tell the person meanwhile). Both ends make sure the other is
// the same user. Every link that reaches the running instance, from its own command line or from a later
// start, comes out of urlReceived. Links are passed on as they are: each listener checks the scheme and host
// it answers. Nothing comes out before startDelivering(): a later start is answered as soon as the socket
// listens, which is long before the window connects, and a nested event loop in between must not lose its link.
//
// A browser sign-in waiting for its redirect connects to urlReceived of UrlRouter::shared().
class UrlRouter : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        Primary,    // this process is the running instance now
        HandedOver, // another instance runs and took the link; this process should exit 0
        Busy,       // another instance holds the home but took no link in time, or the waiting was stopped;
                    // this process must not run
        Failed,     // no lock could be made (the program runs on alone)
    };

    // What a start sees of the instance that holds the home while it waits for it.
    enum class Holder {
        Closing,            // it said it is ending
        FinishingRecording, // it said it is ending and waits for the disk to finish a recording kept
        Silent,             // it has not answered: still starting, stuck, or listening where this start cannot reach it
    };
    // Told between attempts while another instance holds the home and has not taken the link, at least every
    // tenth of a second; returns false to stop waiting (the claim then gives Busy).
    using Waiting = std::function<bool(Holder)>;

    // Longest link accepted over the socket.
    static constexpr int maximumLinkBytes = 8192;

    explicit UrlRouter(const QString &serverName = defaultServerName(), const QString &lockPath = defaultLockPath(),
                       QObject *parent = nullptr);
    ~UrlRouter() override;

    // The router of the program.
    static UrlRouter &shared();

    // The socket path for the current home: $XDG_RUNTIME_DIR/ombrin-<tag>.socket; empty without a runtime
    // folder of this user's own (the shared temp folder is never used: its names can be taken by others).
    static QString defaultServerName();
    // The instance lock beside the store of the current home.
    static QString defaultLockPath();

    // Becomes the running instance (keeping link as the first to deliver), or hands link (possibly empty) to
    // the one that runs, waiting up to waitMs for it to answer or to end, and telling waiting meanwhile.
    // Without a lock the link is kept all the same.
    Claim claim(const QUrl &link = {}, int waitMs = 60000, const Waiting &waiting = {});
    bool isPrimary() const { return m_lock.isOurs(); }
    bool isListening() const { return m_server != nullptr; }
    // Takes no more links, keeping the lock, and says beside the lock that this instance is ending: called as
    // the program ends, so that a later start sees it ending and waits for the lock, instead of waiting for an
    // answer that will never come. A start whose connection was not answered yet is let go, to see the same.
    void stopListening();
    // Said while the end waits for the disk to finish a recording kept (true), and once that wait is over
    // (false): a later start tells the person which of the two holds it up. Only while ending.
    void sayFinishingRecording(bool finishing);
    QString serverName() const { return m_serverName; }

    // Delivers a link inside this instance: kept until startDelivering(), like one that was handed over.
    void deliver(const QUrl &link);
    // Emits what arrived so far, in the order it came, and from now on each arrival at once. Called once the
    // receivers are connected.
    void startDelivering();

Q_SIGNALS:
    // A link to handle.
    void urlReceived(const QUrl &link);
    // Another start asked this instance to come forward (with or without a link).
    void activationRequested();

private:
    enum class HandOver { Taken, NoServer, NoAnswer, Refused, Stopped };
    // One arrival: a later start's request to come forward with its link (possibly empty), or a link alone.
    struct Arrival
    {
        bool activation = false;
        QUrl link;
    };

    HandOver handOver(const QUrl &link, qint64 remainingMs, const Waiting &waiting);
    bool listen();
    void onNewConnection();
    void arrive(const Arrival &arrival);
    void emitArrival(const Arrival &arrival);

    QString m_serverName;
    InstanceLock m_lock;
    QPointer<QLocalServer> m_server;
    bool m_delivering = false;
    // Set on the thread that ends the program, read on the one that waits for the disk at its end.
    std::atomic<bool> m_ending = false;
    QList<Arrival> m_kept;
};

} // namespace ombrin
