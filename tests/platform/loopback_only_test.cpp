// Every test program keeps its connections on this machine: one to another host fails the test
// before any name is looked up, one to a loopback host goes through untouched.
#include "support/async.h"
#include "support/loopback_only.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace ombrin;

namespace {

TEST(LoopbackOnly, AConnectionToAnotherHostFailsTheTestAndNeverLeavesTheMachine)
{
    QNetworkAccessManager network;
    for (const char *address : {"https://api.tessarine.app/v1/auth/register", "http://10.1.2.3/upload"}) {
        SCOPED_TRACE(address);
        QNetworkReply *reply = nullptr;
        EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
            {
                reply = network.get(QNetworkRequest(QUrl(QString::fromLatin1(address))));
                EXPECT_TRUE(test::waitUntil([reply] { return reply->isFinished(); }, std::chrono::seconds(60)));
            },
            "would leave this machine");
        ASSERT_NE(reply, nullptr);
        // Refused on this machine: neither answered by the host nor "not found" by a resolver.
        EXPECT_NE(reply->error(), QNetworkReply::NoError);
        EXPECT_THAT(reply->errorString().toStdString(), ::testing::HasSubstr("onnection refused"));
        delete reply;
    }

    QWebSocket live;
    bool ended = false;
    QObject::connect(&live, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [&ended] { ended = true; });
    QObject::connect(&live, &QWebSocket::disconnected, [&ended] { ended = true; });
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
        {
            live.open(QUrl(QStringLiteral("wss://api.tessarine.app/v1/live")));
            EXPECT_TRUE(test::waitUntil([&ended] { return ended; }, std::chrono::seconds(60)));
        },
        "api.tessarine.app would leave this machine");
    EXPECT_NE(live.state(), QAbstractSocket::ConnectedState);
}

TEST(LoopbackOnly, ConnectionsToThisMachineGoThroughByAddressOrName)
{
    QTcpServer v4;
    ASSERT_TRUE(v4.listen(QHostAddress::LocalHost));
    QTcpServer v6;
    const bool hasV6 = v6.listen(QHostAddress::LocalHostIPv6);
    struct Row
    {
        const char *host;
        const QTcpServer *server;
    };
    QList<Row> rows{{"127.0.0.1", &v4}, {"localhost", &v4}, {"LOCALHOST", &v4}};
    if (hasV6)
        rows.append({"::1", &v6});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.host);
        QTcpSocket socket;
        socket.connectToHost(QString::fromLatin1(row.host), row.server->serverPort());
        EXPECT_TRUE(socket.waitForConnected(30000)) << socket.errorString().toStdString();
    }
}

} // namespace
