#pragma once

#include "platform/streamed_file_body.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace ombrin {

// The end of one HTTP exchange, whatever happened.
struct HttpOutcome
{
    std::optional<int> status;      // none when no whole reply arrived (see error)
    QByteArray body;                 // the reply body (also of failing statuses)
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    bool timedOut = false;
    bool cancelled = false;
    // Why a body sent from a file could not be sent whole (its file failed or changed); the exchange was ended.
    std::optional<QString> bodyFailure;

    bool hasReply() const { return status.has_value(); }
};

// How long an exchange may take: it ends when nothing was sent or received for `idle`, and in any
// case after `overall`, so a large upload on a slow line runs on while it moves.
struct HttpTimeouts
{
    std::chrono::milliseconds idle;
    std::chrono::milliseconds overall;
};

// A body sent from a file as it is read (see StreamedFileBody): the bytes before the file, the file with its stamp
// taken before the first try, the bytes after it. A failure of the file names it shownName when that is given.
struct HttpFileBody
{
    QByteArray head;
    QString filePath;
    FileStamp stamp;
    QByteArray tail;
    QString shownName;
};

// Lets whoever started exchanges end them early. It stays cancelled: an exchange started with it
// afterwards is never sent.
class HttpCancellation : public QObject
{
    Q_OBJECT
public:
    void cancel();
    bool isCancelled() const { return m_cancelled; }

Q_SIGNALS:
    void cancelled();

private:
    bool m_cancelled = false;
};

// A network manager that lives as long as the application, for exchanges that may outlast the
// object that started them (token requests of a consent whose screen has closed).
QNetworkAccessManager &applicationNetwork();

// Sends one request and waits for it, with its time-outs on the program's Clock (so tests drive them
// on virtual time). Never throws; the caller decides what a status means. A status is given only for
// a whole reply: a reply cut short by the connection is a transport error whatever its status said.
// A request of a method that is not idempotent (POST, PATCH, ...) goes on the wire at most once: when
// the connection drops before a reply, it fails with ContentReSendError instead of being sent again.
// While it runs it is a RequestInFlight: ending the requests in flight ends it as a cancellation does.
QCoro::Task<HttpOutcome> exchangeHttp(QNetworkAccessManager &network, QNetworkRequest request, QByteArray method,
                                      QByteArray body, HttpTimeouts timeouts,
                                      std::shared_ptr<HttpCancellation> cancellation = {});
// The same with a body sent from a file: whatever the method, it goes on the wire at most once.
QCoro::Task<HttpOutcome> exchangeHttp(QNetworkAccessManager &network, QNetworkRequest request, QByteArray method,
                                      HttpFileBody body, HttpTimeouts timeouts,
                                      std::shared_ptr<HttpCancellation> cancellation = {});
// One limit for the idle time and the whole exchange alike.
QCoro::Task<HttpOutcome> exchangeHttp(QNetworkAccessManager &network, QNetworkRequest request, QByteArray method,
                                      QByteArray body, std::chrono::milliseconds timeout);

// The program's own words for the common ways a connection fails (the server not found, the connection refused,
// timed out, no secure connection, offline), written in English like every message below the screens and shown
// translated; "" for any other failure, which keeps Qt's own text.
QString transportFailureText(QNetworkReply::NetworkError error, const QUrl &url);

// True for localhost and any loopback address (127.0.0.0/8, ::1).
bool isLoopbackHost(const QString &host);
// True for https, or http to a loopback host: where a secret may be sent. With webSockets, wss and
// ws to a loopback host are accepted as well. While requests are kept on this machine, only
// loopback hosts pass.
bool isSecureOrLoopbackAddress(const QUrl &url, bool webSockets = false);

// Keeps every service request on this machine (the screen pictures run so): each service address
// passes isSecureOrLoopbackAddress before it is used, so one to another host is refused before any
// name lookup or connection, while the local servers the pictures start still answer.
void keepRequestsOnThisMachine(bool on);

} // namespace ombrin
