#include "platform/url_router.h"

#include "platform/paths.h"
#include "platform/store_container.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrin {

namespace {

// Only a process of the same user may hand a link over, or take one: a sign-in redirect carries a code.
bool peerIsSameUser(const QLocalSocket &socket)
{
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}

// $XDG_RUNTIME_DIR when it is this user's own folder that nobody else can write to.
QString runtimeFolder()
{
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st {};
    if (!QDir::isAbsolutePath(dir) || ::stat(QFile::encodeName(dir).constData(), &st) != 0)
        return {};
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {};
    return dir;
}

UrlRouter::Holder holderSeen(InstanceLock::End end)
{
    switch (end) {
    case InstanceLock::End::Closing:
        return UrlRouter::Holder::Closing;
    case InstanceLock::End::FinishingRecording:
        return UrlRouter::Holder::FinishingRecording;
    case InstanceLock::End::NotSaid:
        break;
    }
    return UrlRouter::Holder::Silent;
}

} // namespace

UrlRouter::UrlRouter(const QString &serverName, const QString &lockPath, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName)
    , m_lock(lockPath)
{
}

UrlRouter::~UrlRouter()
{
    if (m_server)
        m_server->close();
}

UrlRouter &UrlRouter::shared()
{
    static UrlRouter *router = new UrlRouter;
    return *router;
}

QString UrlRouter::defaultServerName()
{
    const QString runtime = runtimeFolder();
    if (runtime.isEmpty())
        return {};
    // One instance per home: tests and demos with their own OMBRIN_HOME run beside the user's program.
    return runtime + QStringLiteral("/ombrin-") + Paths::homeTag() + QStringLiteral(".socket");
}

QString UrlRouter::defaultLockPath() { return StoreContainer::defaultStorePath() + QStringLiteral(".lock"); }

UrlRouter::Claim UrlRouter::claim(const QUrl &link, int waitMs, const Waiting &waiting)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        switch (m_lock.tryClaim()) {
        case InstanceLock::State::Ours:
            // Only the holder listens, so a socket file here was left by an instance that ended.
            if (!m_server && !m_serverName.isEmpty()) {
                QLocalServer::removeServer(m_serverName);
                if (!listen())
                    qWarning("UrlRouter: running without the link hand-over");
            }
            deliver(link);
            return Claim::Primary;
        case InstanceLock::State::Unavailable:
            deliver(link);
            return Claim::Failed;
        case InstanceLock::State::HeldElsewhere:
            break;
        }
        if (m_serverName.isEmpty()) {
            qWarning("UrlRouter: another instance runs in this home; without a runtime folder it cannot be reached");
            return Claim::Busy;
        }
        switch (handOver(link, deadline.remainingTime(), waiting)) {
        case HandOver::Taken:
            return Claim::HandedOver;
        case HandOver::Refused:
            return Claim::Busy;
        case HandOver::Stopped:
            qWarning("UrlRouter: stopped waiting for the instance that holds this home");
            return Claim::Busy;
        case HandOver::NoServer:
        case HandOver::NoAnswer:
            break;
        }
        // No socket here is no sign of an end: the holder may listen in a moment, may have failed to listen, or
        // listens in another runtime folder. Only its own word says it is ending.
        const Holder holder = holderSeen(m_lock.holderEnd());
        if (deadline.hasExpired()) {
            // Said as the holder was last seen: one that said it is ending did not fail to answer.
            switch (holder) {
            case Holder::Closing:
                qWarning("UrlRouter: another instance runs in this home and was still closing when the wait ran out");
                break;
            case Holder::FinishingRecording:
                qWarning("UrlRouter: another instance runs in this home and was still finishing a recording on the disk "
                         "when the wait ran out");
                break;
            case Holder::Silent:
                qWarning("UrlRouter: another instance runs in this home but did not answer");
                break;
            }
            return Claim::Busy;
        }
        if (waiting && !waiting(holder)) {
            qWarning("UrlRouter: stopped waiting for the instance that holds this home");
            return Claim::Busy;
        }
        // The holder is still starting (not listening yet), does not answer, or is ending (its lock frees, or goes
        // stale, when it has).
        QThread::msleep(100);
    }
}

UrlRouter::HandOver UrlRouter::handOver(const QUrl &link, qint64 remainingMs, const Waiting &waiting)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(int(std::clamp<qint64>(remainingMs, 0, 1000))))
        return socket.error() == QLocalSocket::ServerNotFoundError || socket.error() == QLocalSocket::ConnectionRefusedError
            ? HandOver::NoServer
            : HandOver::NoAnswer;
    if (!peerIsSameUser(socket)) {
        qWarning("UrlRouter: the socket %s belongs to another user; nothing is handed over", qPrintable(m_serverName));
        return HandOver::Refused;
    }
    QByteArray line = link.isEmpty() ? QByteArray() : link.toEncoded();
    if (line.size() > maximumLinkBytes || line.contains('\n'))
        line.clear();
    socket.write(line + '\n');
    socket.flush();
    // The running instance answers once it has taken the link, which may be after it has finished starting.
    // Waited for on this one connection, in short steps to tell the waiting between: a new connection would
    // hand the link over again.
    const QDeadlineTimer deadline(qMax<qint64>(remainingMs, 0));
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));
        if (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState && waiting && !waiting(Holder::Silent))
            return HandOver::Stopped;
    }
    if (socket.canReadLine() && socket.readLine().trimmed() == "ok") {
        socket.disconnectFromServer();
        return HandOver::Taken;
    }
    return HandOver::NoAnswer;
}

void UrlRouter::stopListening()
{
    // Said first, so that a start that finds the socket gone finds the word too; said also by a holder that
    // never listened.
    m_ending = true;
    m_lock.sayEnding(InstanceLock::End::Closing);
    if (!m_server)
        return;
    // The server's connections go with it: a start still waiting on one sees it closed and tries again.
    m_server->close();
    delete m_server;
}

void UrlRouter::sayFinishingRecording(bool finishing)
{
    if (m_ending)
        m_lock.sayEnding(finishing ? InstanceLock::End::FinishingRecording : InstanceLock::End::Closing);
}

bool UrlRouter::listen()
{
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_serverName)) {
        qWarning("UrlRouter: cannot listen on %s: %s", qPrintable(m_serverName), qPrintable(server->errorString()));
        delete server;
        return false;
    }
    m_server = server;
    connect(server, &QLocalServer::newConnection, this, &UrlRouter::onNewConnection);
    return true;
}

void UrlRouter::onNewConnection()
{
    while (QLocalSocket *socket = m_server ? m_server->nextPendingConnection() : nullptr) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(*socket)) {
            qWarning("UrlRouter: refused a connection from another user");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One line of at most maximumLinkBytes and its newline. A longer one is refused whole: a link cut
            // short would open something else than the sender asked for.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > maximumLinkBytes + 1)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(maximumLinkBytes + 2);
            if (!line.endsWith('\n')) {
                socket->abort();
                return;
            }
            // Kept until the window takes it, so the answer can be given now.
            Arrival arrival{true, {}};
            if (const QByteArray encoded = line.trimmed(); !encoded.isEmpty()) {
                const QUrl link = QUrl::fromEncoded(encoded, QUrl::StrictMode);
                if (link.isValid())
                    arrival.link = link;
            }
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            arrive(arrival);
        });
    }
}

void UrlRouter::deliver(const QUrl &link)
{
    if (link.isValid() && !link.isEmpty())
        arrive({false, link});
}

void UrlRouter::startDelivering()
{
    m_delivering = true;
    // A receiver may run an event loop that lets more arrive: those queue behind the ones taken here.
    while (!m_kept.isEmpty())
        emitArrival(m_kept.takeFirst());
}

void UrlRouter::arrive(const Arrival &arrival)
{
    if (m_delivering && m_kept.isEmpty())
        emitArrival(arrival);
    else
        m_kept.append(arrival);
}

void UrlRouter::emitArrival(const Arrival &arrival)
{
    if (arrival.activation)
        Q_EMIT activationRequested();
    if (!arrival.link.isEmpty())
        Q_EMIT urlReceived(arrival.link);
}

} // namespace ombrin
