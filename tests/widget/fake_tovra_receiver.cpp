// Stands in for the application at the end of a tovra: link in the host tests. "--serve <name>" is the
// running program: it prints every link handed to it. "--send <name> <url>" is what the desktop starts
// for a link: it hands the link to the running program and exits.
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--send")) {
        QLocalSocket socket;
        socket.connectToServer(args[2]);
        if (!socket.waitForConnected(5000))
            return 1;
        socket.write(args[3].toUtf8() + '\n');
        socket.waitForBytesWritten(5000);
        socket.disconnectFromServer();
        return 0;
    }
    if (args.size() >= 3 && args[1] == QLatin1String("--serve")) {
        QLocalServer server;
        QLocalServer::removeServer(args[2]);
        if (!server.listen(args[2]))
            return 1;
        QObject::connect(&server, &QLocalServer::newConnection, [&server] {
            QLocalSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                while (socket->canReadLine()) {
                    std::fputs(("received " + socket->readLine()).constData(), stdout);
                    std::fflush(stdout);
                }
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        });
        std::puts("ready");
        std::fflush(stdout);
        return app.exec();
    }
    return 2;
}
