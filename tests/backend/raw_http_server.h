#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace ombrin::test {

// An HTTP/1.1 server on 127.0.0.1 that runs on the test's own thread, for what the fake backend cannot
// do: drop a connection, cut a reply short, read an upload slowly.
class RawHttpServer
{
public:
    RawHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // Called with each whole request (numbered from 0) and its connection, to answer and/or close it.
    std::function<void(int index, QTcpSocket *connection)> onRequest;
    // When set, connections keep at most this many received bytes and read no more until readMore().
    qint64 throttle = 0;

    int requestCount() const { return m_requests; }
    int connectionCount() const { return m_connections.size(); }
    // Reads (and drops) what throttled connections hold, so their senders can go on; the bytes read.
    qint64 readMore()
    {
        qint64 total = 0;
        for (const auto &connection : std::as_const(m_connections)) {
            if (connection)
                total += connection->readAll().size();
        }
        return total;
    }

    static QByteArray replyText(int status, const QByteArray &body, qint64 contentLength = -1)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: "
            + QByteArray::number(contentLength < 0 ? body.size() : contentLength) + "\r\n\r\n" + body;
    }

private:
    void accept()
    {
        while (QTcpSocket *connection = m_server.nextPendingConnection()) {
            m_connections.append(connection);
            if (throttle > 0) {
                connection->setReadBufferSize(throttle);
                continue;
            }
            auto received = std::make_shared<QByteArray>();
            QObject::connect(connection, &QTcpSocket::readyRead, connection, [this, connection, received] {
                received->append(connection->readAll());
                const qsizetype headerEnd = received->indexOf("\r\n\r\n");
                if (headerEnd < 0)
                    return;
                qint64 length = 0;
                const QByteArray header = received->left(headerEnd).toLower();
                if (const qsizetype at = header.indexOf("content-length:"); at >= 0) {
                    const qsizetype end = header.indexOf("\r\n", at);
                    length = header.mid(at + 15, end < 0 ? -1 : end - at - 15).trimmed().toLongLong();
                }
                if (received->size() < headerEnd + 4 + length)
                    return;
                received->remove(0, headerEnd + 4 + length);
                const int index = m_requests++;
                if (onRequest)
                    onRequest(index, connection);
            });
        }
    }

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_connections;
    int m_requests = 0;
};

} // namespace ombrin::test
