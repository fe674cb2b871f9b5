// Another user's end of the single-instance socket, for the tests that run as root and start this as nobody,
// and a running instance that never takes a later start's link, for the tests of such a start.
//   socket_peer listen <socket> <lock>   holds the lock and answers every line with "ok", as an impostor would
//   socket_peer route <socket> <lock>    runs the program's own single-instance router
//   socket_peer hold <socket> <lock>     holds the lock and does not listen there: an instance whose listen failed,
//                                        or one that listens in another runtime folder
//   socket_peer mute <socket> <lock>     holds the lock and listens, but never answers: an instance that is stuck
//   socket_peer end <socket> <lock> [recording|recorded]
//                                        runs the program's router and stops it as the program's end does, then
//                                        stays: an instance slow to end. With "recording" it then says it waits for
//                                        the disk to finish a recording kept, as the end does on a stuck disk; with
//                                        "recorded" it says so and then that the wait is over
//   socket_peer reborn <socket> <lock>   holds the lock through the program's own lock and does not listen, after
//                                        the word of an ending holder that named this same process was left beside
//                                        it: a holder that got the number of one that was ending as the machine
//                                        stopped
// Each prints one line on stdout per event: "ready", "got <line>", "link <url>".
#include "platform/qt_thread_ends.h"
#include "platform/url_router.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTextStream>

using namespace ombrin;

namespace {

void say(const QString &line) { QTextStream(stdout) << line << Qt::endl; }

} // namespace

int main(int argc, char **argv)
{
    QtThreadEnds::awaitAtExit();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && !(args.size() == 5 && args.at(1) == QLatin1String("end")))
        return 2;
    const QString socketPath = args.at(2), lockPath = args.at(3);

    if (args.at(1) == QLatin1String("listen")) {
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            return 3;
        QLocalServer server;
        server.setSocketOptions(QLocalServer::WorldAccessOption);
        QLocalServer::removeServer(socketPath);
        if (!server.listen(socketPath))
            return 4;
        QObject::connect(&server, &QLocalServer::newConnection, [&server] {
            while (QLocalSocket *socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                    if (!socket->canReadLine())
                        return;
                    say(QStringLiteral("got ") + QString::fromUtf8(socket->readLine().trimmed()));
                    socket->write("ok\n");
                    socket->flush();
                });
            }
        });
        say(QStringLiteral("ready"));
        return app.exec();
    }
    if (args.at(1) == QLatin1String("hold") || args.at(1) == QLatin1String("mute")) {
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            return 3;
        // Connections are taken (the system's queue would fill) and left unanswered.
        QLocalServer server;
        if (args.at(1) == QLatin1String("mute")) {
            QLocalServer::removeServer(socketPath);
            if (!server.listen(socketPath))
                return 4;
        }
        say(QStringLiteral("ready"));
        return app.exec();
    }
    if (args.at(1) == QLatin1String("end")) {
        UrlRouter router(socketPath, lockPath);
        if (router.claim() != UrlRouter::Claim::Primary || !router.isListening())
            return 5;
        router.stopListening();
        const QString recording = args.value(4);
        if (!recording.isEmpty())
            router.sayFinishingRecording(true);
        if (recording == QLatin1String("recorded"))
            router.sayFinishingRecording(false);
        say(QStringLiteral("ready"));
        return app.exec();
    }
    if (args.at(1) == QLatin1String("reborn")) {
        // The word an ending holder of this number leaves, made by the lock itself, and left when it lets go.
        const QString word = lockPath + QStringLiteral(".ending");
        QByteArray left;
        {
            InstanceLock earlier(lockPath);
            if (earlier.tryClaim() != InstanceLock::State::Ours)
                return 3;
            earlier.sayEnding(InstanceLock::End::Closing);
            QFile said(word);
            if (!said.open(QIODevice::ReadOnly))
                return 6;
            left = said.readAll();
        }
        QFile leftBehind(word);
        if (!leftBehind.open(QIODevice::WriteOnly) || leftBehind.write(left) != left.size())
            return 6;
        leftBehind.close();
        InstanceLock lock(lockPath);
        if (lock.tryClaim() != InstanceLock::State::Ours)
            return 3;
        say(QStringLiteral("ready"));
        return app.exec();
    }
    if (args.at(1) == QLatin1String("route")) {
        UrlRouter router(socketPath, lockPath);
        QObject::connect(&router, &UrlRouter::urlReceived, [](const QUrl &url) { say(QStringLiteral("link ") + url.toString()); });
        QObject::connect(&router, &UrlRouter::activationRequested, [] { say(QStringLiteral("activation")); });
        if (router.claim() != UrlRouter::Claim::Primary || !router.isListening())
            return 5;
        router.startDelivering();
        say(QStringLiteral("ready"));
        return app.exec();
    }
    return 2;
}
