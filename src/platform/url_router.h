#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QLocalServer>

namespace ombrin {

// The program's single instance and its link hand-over. The first instance listens on a per-user
// local socket (user-only access, under $XDG_RUNTIME_DIR, one per home); a later start hands its
// command-line link (tovra:… or a sign-in redirect) to the first and exits. Every link that reaches
// the running instance, from its own command line or from a later start, comes out of urlReceived.
// Links are passed on as they are: each listener checks the scheme and host it answers.
//
// A browser sign-in waiting for its redirect connects to urlReceived of UrlRouter::shared().
class UrlRouter : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        Primary,    // this process is the running instance now
        HandedOver, // another instance runs and took the link; this process should exit 0
        Failed,     // neither: no socket could be made (the program runs on alone)
    };

    // Longest link accepted over the socket.
    static constexpr int maximumLinkBytes = 8192;

    explicit UrlRouter(const QString &serverName = defaultServerName(), QObject *parent = nullptr);
    ~UrlRouter() override;

    // The router of the program.
    static UrlRouter &shared();

    // The socket path for the current home: $XDG_RUNTIME_DIR (or the temp dir)/ombrin-<hash>.socket.
    static QString defaultServerName();

    // Becomes the running instance, or hands link (possibly empty) to the one that runs.
    Claim claim(const QUrl &link = {}, int timeoutMs = 3000);
    bool isPrimary() const { return m_server != nullptr; }
    QString serverName() const { return m_serverName; }

    // Delivers a link inside this instance (its own command line, tests).
    void deliver(const QUrl &link);

Q_SIGNALS:
    // A link to handle.
    void urlReceived(const QUrl &link);
    // Another start asked this instance to come forward (with or without a link).
    void activationRequested();

private:
    bool listen();
    void onNewConnection();

    QString m_serverName;
    QPointer<QLocalServer> m_server;
};

} // namespace ombrin
