#include "support/loopback_only.h"

#include "platform/http_exchange.h"

#include <QNetworkProxyFactory>

#include <gtest/gtest.h>

namespace ombrin::test {

namespace {

// Every connection of Qt's network classes (requests, web sockets) asks the application's proxy
// factory first, before any name is looked up.
class LoopbackOnlyProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName();
        if (host.isEmpty() || isLoopbackHost(host))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        ADD_FAILURE() << "a connection to " << host.toStdString() << " would leave this machine ("
                      << query.url().toString().toStdString() << "): point the program at a stand-in on 127.0.0.1";
        // Port 9 (discard) is closed: the connection fails here, with the host never resolved.
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9)};
    }
};

} // namespace

void allowOnlyLoopbackConnections()
{
    QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnlyProxyFactory);
}

} // namespace ombrin::test
