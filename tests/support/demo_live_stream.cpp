#include "support/demo_live_stream.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <stdexcept>

namespace ombrin::test {

namespace {

const QByteArray streamPath = "/api/v1/transcribe/stream";

// A request head that opens the live stream's WebSocket.
bool opensStream(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() < 2 || requestLine[0] != "GET")
        return false;
    const QByteArray target = requestLine[1];
    if (target != streamPath && !target.startsWith(streamPath + '?'))
        return false;
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "upgrade")
            return line.mid(colon + 1).trimmed().toLower() == "websocket";
    }
    return false;
}

// One meeting on one connection.
class Meeting : public QObject
{
public:
    Meeting(QWebSocket *socket, QList<DemoLiveStream::Line> lines, std::chrono::milliseconds pace,
            std::shared_ptr<std::atomic<int>> finished)
        : QObject(socket)
        , m_socket(socket)
        , m_lines(std::move(lines))
        , m_finished(std::move(finished))
    {
        m_clock.start();
        connect(&m_pace, &QTimer::timeout, this, &Meeting::speak);
        m_pace.start(pace);
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &frame) {
            m_silent = !frame.isEmpty() && std::all_of(frame.begin(), frame.end(), [](char c) { return c == 0; });
        });
        connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
            if (QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("type")).toString() == QLatin1String("stop"))
                end();
        });
    }

private:
    // One step of the meeting: the next word of the line being spoken, or the line finished.
    void speak()
    {
        if (m_silent || m_line >= m_lines.size())
            return;
        if (m_rest > 0) {
            --m_rest;
            return;
        }
        const DemoLiveStream::Line &line = m_lines[m_line];
        const QStringList words = line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (m_word == 0)
            m_lineStart = seconds();
        if (m_word < words.size()) {
            ++m_word;
            send(QStringLiteral("partial"), words.mid(0, m_word).join(QLatin1Char(' ')), line.speaker);
            return;
        }
        finishLine(line.text);
        m_rest = 2;
        send(QStringLiteral("partial"), {}, {});
    }

    void finishLine(const QString &text)
    {
        m_segments.append(QJsonObject{{QStringLiteral("start"), m_lineStart},
                                      {QStringLiteral("end"), seconds()},
                                      {QStringLiteral("text"), text},
                                      {QStringLiteral("speaker"), m_lines[m_line].speaker}});
        m_transcript << text;
        ++m_line;
        m_word = 0;
    }

    void end()
    {
        m_pace.stop();
        if (!m_socket)
            return;
        // What was being said when the meeting stopped is finished as it stands.
        if (m_word > 0)
            finishLine(m_lines[m_line].text.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, m_word).join(QLatin1Char(' ')));
        QJsonObject final{{QStringLiteral("type"), QStringLiteral("final")},
                          {QStringLiteral("segments"), m_segments},
                          {QStringLiteral("interim"), QString()},
                          {QStringLiteral("transcript"), m_transcript.join(QLatin1Char(' '))}};
        m_socket->sendTextMessage(QString::fromUtf8(QJsonDocument(final).toJson(QJsonDocument::Compact)));
        m_finished->fetch_add(1);
        m_socket->close(QWebSocketProtocol::CloseCodeNormal);
    }

    void send(const QString &type, const QString &interim, const QString &speaker)
    {
        QJsonObject message{{QStringLiteral("type"), type}, {QStringLiteral("segments"), m_segments},
                            {QStringLiteral("interim"), interim}};
        if (!speaker.isEmpty())
            message.insert(QStringLiteral("interim_speaker"), speaker);
        m_socket->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }

    double seconds() const { return m_clock.elapsed() / 1000.0; }

    QPointer<QWebSocket> m_socket;
    QList<DemoLiveStream::Line> m_lines;
    std::shared_ptr<std::atomic<int>> m_finished;
    QTimer m_pace;
    QElapsedTimer m_clock;
    QJsonArray m_segments;
    QStringList m_transcript;
    qsizetype m_line = 0;
    qsizetype m_word = 0;
    int m_rest = 0; // steps of quiet between two lines
    double m_lineStart = 0;
    bool m_silent = false;
};

} // namespace

// Lives on the stream's thread, with everything it makes.
class DemoLiveStream::Front : public QObject
{
public:
    Front(int backendPort, QList<Line> meeting, std::chrono::milliseconds pace,
          std::shared_ptr<std::atomic<bool>> streaming, std::shared_ptr<std::atomic<int>> finished)
        : m_backendPort(backendPort)
        , m_meeting(std::move(meeting))
        , m_pace(pace)
        , m_streaming(std::move(streaming))
        , m_finished(std::move(finished))
    {
    }

    int listen()
    {
        m_server = new QTcpServer(this);
        m_sockets = new QWebSocketServer(QStringLiteral("demo-live"), QWebSocketServer::NonSecureMode, this);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server->nextPendingConnection())
                connect(client, &QTcpSocket::readyRead, this, [this, client] { route(client); });
        });
        connect(m_sockets, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket *socket = m_sockets->nextPendingConnection())
                meet(socket);
        });
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return 0;
        return m_server->serverPort();
    }

private:
    // Decides once the request's head has arrived: the stream, or the fake.
    void route(QTcpSocket *client)
    {
        const QByteArray buffered = client->peek(client->bytesAvailable());
        const qsizetype end = buffered.indexOf("\r\n\r\n");
        if (end < 0 && buffered.size() < 65536)
            return;
        disconnect(client, &QTcpSocket::readyRead, this, nullptr);
        if (m_streaming->load() && opensStream(buffered.left(end))) {
            m_sockets->handleConnection(client);
            return;
        }
        passThrough(client);
    }

    // The bytes both ways, until either end closes.
    void passThrough(QTcpSocket *client)
    {
        auto *backend = new QTcpSocket(client);
        const auto pump = [](QTcpSocket *from, QTcpSocket *to) { to->write(from->readAll()); };
        connect(backend, &QTcpSocket::connected, client, [=] { pump(client, backend); });
        connect(client, &QTcpSocket::readyRead, backend, [=] {
            if (backend->state() == QAbstractSocket::ConnectedState)
                pump(client, backend);
        });
        connect(backend, &QTcpSocket::readyRead, client, [=] { pump(backend, client); });
        connect(backend, &QTcpSocket::disconnected, client, [=] {
            pump(backend, client);
            client->disconnectFromHost();
        });
        connect(backend, &QTcpSocket::errorOccurred, client, [=](QAbstractSocket::SocketError error) {
            if (error != QAbstractSocket::RemoteHostClosedError)
                client->abort();
        });
        connect(client, &QTcpSocket::disconnected, client, [=] {
            backend->disconnectFromHost();
            client->deleteLater();
        });
        backend->connectToHost(QHostAddress::LocalHost, quint16(m_backendPort));
    }

    void meet(QWebSocket *socket)
    {
        socket->setParent(this);
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        // Any token the stand-in handed out will do; none will not.
        if (QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("token")).isEmpty()) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Not authenticated"));
            return;
        }
        new Meeting(socket, m_meeting, m_pace, m_finished);
    }

    int m_backendPort;
    QList<Line> m_meeting;
    std::chrono::milliseconds m_pace;
    std::shared_ptr<std::atomic<bool>> m_streaming;
    std::shared_ptr<std::atomic<int>> m_finished;
    QTcpServer *m_server = nullptr;
    QWebSocketServer *m_sockets = nullptr;
};

QList<DemoLiveStream::Line> DemoLiveStream::demoMeeting()
{
    return {
        {QStringLiteral("A"), QStringLiteral("Thanks for joining. Let's go over the plan for Friday's release.")},
        {QStringLiteral("B"), QStringLiteral("The build is ready, and the release notes are almost done.")},
        {QStringLiteral("A"), QStringLiteral("Good. Can you send the notes to the team by Thursday?")},
        {QStringLiteral("B"), QStringLiteral("Yes, I'll share a draft tomorrow morning.")},
        {QStringLiteral("A"), QStringLiteral("Great, then we ship on Friday as planned.")},
    };
}

DemoLiveStream::DemoLiveStream(int backendPort, QList<Line> meeting, std::chrono::milliseconds wordPace)
    : m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("demo-live-stream"));
    m_thread->start();
    m_front = new Front(backendPort, std::move(meeting), wordPace, m_streaming, m_finished);
    m_front->moveToThread(m_thread.get());
    QMetaObject::invokeMethod(m_front, [this] { m_port = m_front->listen(); }, Qt::BlockingQueuedConnection);
    if (m_port <= 0)
        throw std::runtime_error("the demo's live stream could not bind a port");
}

DemoLiveStream::~DemoLiveStream()
{
    QMetaObject::invokeMethod(m_front, [front = m_front] { delete front; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

} // namespace ombrin::test
