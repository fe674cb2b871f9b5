#include "platform/url_router.h"

#include "platform/paths.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace ombrin {

namespace {

// Only a process of the same user may hand a link over.
bool peerIsSameUser(QLocalSocket *socket)
{
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace

UrlRouter::UrlRouter(const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName)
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
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    // One instance per home: tests and demos with their own OMBRIN_HOME run beside the user's program.
    return runtime + QStringLiteral("/ombrin-") + Paths::homeTag() + QStringLiteral(".socket");
}

UrlRouter::Claim UrlRouter::claim(const QUrl &link, int timeoutMs)
{
    if (m_server)
        return Claim::Primary;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (socket.waitForConnected(timeoutMs)) {
        QByteArray line = link.isEmpty() ? QByteArray() : link.toEncoded();
        if (line.size() > maximumLinkBytes || line.contains('\n'))
            line.clear();
        socket.write(line + '\n');
        socket.flush();
        // The running instance answers once it has taken the link.
        if (socket.waitForReadyRead(timeoutMs) && socket.readLine().trimmed() == "ok") {
            socket.disconnectFromServer();
            return Claim::HandedOver;
        }
        qWarning("UrlRouter: the running instance did not answer");
        return Claim::Failed;
    }
    // Nobody answers: a socket file left by a program that ended is removed first.
    QLocalServer::removeServer(m_serverName);
    return listen() ? Claim::Primary : Claim::Failed;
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
        if (!peerIsSameUser(socket)) {
            qWarning("UrlRouter: refused a connection from another user");
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > maximumLinkBytes + 1)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(maximumLinkBytes + 2).trimmed();
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            Q_EMIT activationRequested();
            if (!line.isEmpty()) {
                const QUrl link = QUrl::fromEncoded(line, QUrl::StrictMode);
                if (link.isValid())
                    deliver(link);
            }
        });
    }
}

void UrlRouter::deliver(const QUrl &link)
{
    Q_EMIT urlReceived(link);
}

} // namespace ombrin
