#include "support/loopback_only.h"

#include "platform/http_exchange.h"

#include <QNetworkProxyFactory>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace ombrin::test {

namespace {

// A TCP socket on 127.0.0.1 with a port of its own (chosen by the system); -1 when none could be made.
int loopbackSocket(quint16 &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), size) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// What a proxy client asks for first: "CONNECT host:443 HTTP/1.1" or "GET http://host/path HTTP/1.1".
std::string firstLine(int connection)
{
    std::string line;
    char c = 0;
    pollfd wait{connection, POLLIN, 0};
    while (line.size() < 512 && ::poll(&wait, 1, 5000) == 1 && ::recv(connection, &c, 1, 0) == 1 && c != '\n')
        if (c != '\r')
            line += c;
    return line;
}

// Where the connections of the programs a test starts arrive when they would leave the machine.
// Its own thread answers at once, whatever the test's thread is waiting for.
class ProgramGuard
{
public:
    ProgramGuard()
    {
        m_fd = loopbackSocket(m_port);
        if (m_fd < 0 || ::listen(m_fd, 16) != 0) {
            ADD_FAILURE() << "no listener for the connections of started programs could be opened on 127.0.0.1";
            return;
        }
        // Lives to the end of the test program, as the programs it started may.
        std::thread([this] {
            for (;;) {
                const int connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection < 0) {
                    // Out of descriptors, say: tried again a little later rather than in a busy loop.
                    if (errno != EINTR && errno != ECONNABORTED)
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    continue;
                }
                const std::string asked = firstLine(connection);
                ::close(connection);
                ADD_FAILURE() << "a program this test started tried to leave this machine (\"" << asked
                              << "\"): point it at a stand-in on 127.0.0.1";
                // Counted once the test has its failure.
                ++m_turnedAway;
            }
        }).detach();
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    int turnedAway() const { return m_turnedAway; }

private:
    std::atomic<int> m_turnedAway = 0;
    int m_fd = -1;
    quint16 m_port = 0;
};

ProgramGuard &programGuard()
{
    static ProgramGuard *const guard = new ProgramGuard;
    return *guard;
}

// Every connection of Qt's network classes (requests, web sockets, TCP sockets) asks the
// application's proxy factory first, before any name is looked up.
class LoopbackOnlyProxyFactory : public QNetworkProxyFactory
{
public:
    LoopbackOnlyProxyFactory()
    {
        // Bound and never listening: no other program can take the port, and every connection to
        // it is refused at once.
        m_refusing = loopbackSocket(m_refusingPort);
        if (m_refusing < 0)
            ADD_FAILURE() << "no refusing port could be held on 127.0.0.1";
    }

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName();
        if (host.isEmpty() || isLoopbackHost(host))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        ADD_FAILURE() << "a connection to " << host.toStdString() << " would leave this machine ("
                      << query.url().toString().toStdString() << "): point the code at a stand-in on 127.0.0.1";
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_refusingPort)};
    }

private:
    int m_refusing = -1;
    quint16 m_refusingPort = 0;
};

} // namespace

void allowOnlyLoopbackConnections()
{
    QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnlyProxyFactory);
    // Inherited by the programs a test starts (and by theirs).
    const QProcessEnvironment guard = offMachineGuardEnvironment();
    for (const QString &name : guard.keys())
        qputenv(name.toLatin1().constData(), guard.value(name).toUtf8());
}

int turnedAwayProgramConnections() { return programGuard().turnedAway(); }

QProcessEnvironment offMachineGuardEnvironment()
{
    // Read by the network classes of every Qt program: everything but a loopback host goes to the guard.
    QProcessEnvironment environment;
    const QString guard = programGuard().address();
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        environment.insert(QString::fromLatin1(name), guard);
    for (const char *name : {"no_proxy", "NO_PROXY"})
        environment.insert(QString::fromLatin1(name), QStringLiteral("localhost,127.0.0.1,::1"));
    return environment;
}

} // namespace ombrin::test
