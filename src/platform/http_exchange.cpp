#include "platform/http_exchange.h"

#include "platform/clock.h"
#include "platform/request_in_flight.h"
#include "platform/shown_text.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QPointer>

#include <QCoro/QCoroNetworkReply>

#include <atomic>
#include <cstring>
#include <memory>
#include <variant>

namespace ombrin {

namespace {

// A body that can be read once only. Qt resends a request whose connection dropped before any
// reply by rewinding its body; once any of this one has gone out it cannot be rewound, so such a
// request fails instead. A body never read yet (a connection found closed before sending) may start
// again.
class OnePassBody final : public QIODevice
{
public:
    explicit OnePassBody(QByteArray bytes, QObject *parent)
        : QIODevice(parent)
        , m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_read >= m_bytes.size() && QIODevice::bytesAvailable() == 0; }
    bool reset() override { return m_read == 0 && !m_bytes.isEmpty(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_bytes.size() - m_read);
        std::memcpy(data, m_bytes.constData() + m_read, static_cast<size_t>(n));
        m_read += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

bool isIdempotent(const QByteArray &method)
{
    for (const char *m : {"GET", "HEAD", "OPTIONS", "PUT", "DELETE"}) {
        if (method == m)
            return true;
    }
    return false;
}

// Qt reports a failing status (400 and up) as an error of its own; any other error beside a
// status means the exchange broke before the reply was whole.
bool isStatusError(int status, QNetworkReply::NetworkError error)
{
    if (status < 400)
        return false;
    switch (error) {
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

} // namespace

QNetworkAccessManager &applicationNetwork()
{
    static QPointer<QNetworkAccessManager> network;
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

void HttpCancellation::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    Q_EMIT cancelled();
}

namespace {

QCoro::Task<HttpOutcome> exchange(QNetworkAccessManager &network, QNetworkRequest request, QByteArray method,
                                  std::variant<QByteArray, HttpFileBody> body, HttpTimeouts timeouts,
                                  std::shared_ptr<HttpCancellation> cancellation)
{
    // Listed while it runs, by its address without the query; ending the requests in flight aborts it.
    const RequestInFlight inFlight(QString::fromLatin1(method) + QLatin1Char(' ')
                                       + request.url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment),
                                   cancellation);
    cancellation = inFlight.cancellation();
    HttpOutcome outcome;
    if (cancellation->isCancelled()) {
        outcome.cancelled = true;
        outcome.error = QNetworkReply::OperationCanceledError;
        outcome.errorString = QStringLiteral(QT_TRID_NOOP("The request was cancelled."));
        co_return outcome;
    }

    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *sent = nullptr;
    StreamedFileBody *fileBody = nullptr;
    QByteArray *bytes = std::get_if<QByteArray>(&body);
    if (bytes && isIdempotent(method)) {
        sent = network.sendCustomRequest(request, method, *bytes);
    } else {
        QIODevice *device = nullptr;
        if (bytes) {
            request.setHeader(QNetworkRequest::ContentLengthHeader, bytes->size());
            device = new OnePassBody(std::move(*bytes), nullptr);
        } else {
            HttpFileBody &file = std::get<HttpFileBody>(body);
            fileBody = new StreamedFileBody(std::move(file.head), file.filePath, file.stamp, std::move(file.tail),
                                            file.shownName);
            device = fileBody;
            request.setHeader(QNetworkRequest::ContentLengthHeader, fileBody->totalSize());
        }
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        sent = network.sendCustomRequest(request, method, device);
        device->setParent(sent);
    }
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(sent, [](QNetworkReply *r) { r->deleteLater(); });

    auto timedOut = std::make_shared<bool>(false);
    QPointer<QNetworkReply> watched = reply.get();
    const auto expire = [watched, timedOut] {
        *timedOut = true;
        if (watched)
            watched->abort();
    };
    ClockTimer *idle = Clock::shared().createTimer(reply.get());
    idle->setSingleShot(true);
    QObject::connect(idle, &ClockTimer::timeout, reply.get(), expire);
    ClockTimer *overall = Clock::shared().createTimer(reply.get());
    overall->setSingleShot(true);
    QObject::connect(overall, &ClockTimer::timeout, reply.get(), expire);
    // Every byte that moves either way starts the idle count again.
    const auto moved = [idle, timeouts] { idle->start(timeouts.idle); };
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, idle, moved);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, idle, moved);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, idle, moved);
    QObject::connect(cancellation.get(), &HttpCancellation::cancelled, reply.get(), [watched] {
        if (watched)
            watched->abort();
    });
    // A file that fails or changes ends the exchange at once, here and only here (the body's reads give no error
    // the network layer would end it for as well): the server never gets the whole body, and the reply one error.
    if (fileBody) {
        QObject::connect(fileBody, &StreamedFileBody::failed, reply.get(), [watched] {
            if (watched)
                watched->abort();
        }, Qt::QueuedConnection);
    }
    idle->start(timeouts.idle);
    overall->start(timeouts.overall);

    co_await reply.get();
    idle->stop();
    overall->stop();

    outcome.timedOut = *timedOut;
    outcome.cancelled = !outcome.timedOut && cancellation->isCancelled()
        && reply->error() == QNetworkReply::OperationCanceledError;
    // An aborted reply (timed out, cancelled) is closed: there is nothing to read, and reading it only warns.
    if (reply->isOpen())
        outcome.body = reply->readAll();
    if (fileBody)
        outcome.bodyFailure = fileBody->failure();
    outcome.error = reply->error();
    outcome.errorString = reply->errorString();
    if (outcome.error == QNetworkReply::ContentReSendError)
        outcome.errorString = QStringLiteral(QT_TRID_NOOP("The connection closed before the server replied."));
    // Qt's own words would reach the person in English ("Host … not found") whatever language is chosen.
    if (const QString own = transportFailureText(outcome.error, request.url()); !own.isEmpty())
        outcome.errorString = own;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !outcome.timedOut && !outcome.cancelled
        && (outcome.error == QNetworkReply::NoError || isStatusError(status.toInt(), outcome.error)))
        outcome.status = status.toInt();
    co_return outcome;
}

} // namespace

QCoro::Task<HttpOutcome> exchangeHttp(QNetworkAccessManager &network, QNetworkRequest request, QByteArray method,
                                      QByteArray body, HttpTimeouts timeouts,
                                      std::shared_ptr<HttpCancellation> cancellation)
{
    return exchange(network, std::move(request), std::move(method), std::move(body), timeouts, std::move(cancellation));
}

QCoro::Task<HttpOutcome> exchangeHttp(QNetworkAccessManager &network, QNetworkRequest request, QByteArray method,
                                      HttpFileBody body, HttpTimeouts timeouts,
                                      std::shared_ptr<HttpCancellation> cancellation)
{
    return exchange(network, std::move(request), std::move(method), std::move(body), timeouts, std::move(cancellation));
}

QCoro::Task<HttpOutcome> exchangeHttp(QNetworkAccessManager &network, QNetworkRequest request, QByteArray method,
                                      QByteArray body, std::chrono::milliseconds timeout)
{
    return exchangeHttp(network, std::move(request), std::move(method), std::move(body), HttpTimeouts{timeout, timeout});
}

QString transportFailureText(QNetworkReply::NetworkError error, const QUrl &url)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return QString::fromUtf8(message::serverNotFound).arg(url.host());
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral(QT_TRID_NOOP("The server refused the connection."));
    case QNetworkReply::TimeoutError:
        return QStringLiteral(QT_TRID_NOOP("The request timed out."));
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral(QT_TRID_NOOP("A secure connection to the server could not be made."));
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return QStringLiteral(QT_TRID_NOOP("The internet connection appears to be offline."));
    default:
        return QString();
    }
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

namespace {
std::atomic<bool> requestsKeptOnThisMachine = false;
} // namespace

void keepRequestsOnThisMachine(bool on) { requestsKeptOnThisMachine = on; }

bool isSecureOrLoopbackAddress(const QUrl &url, bool webSockets)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (requestsKeptOnThisMachine && !isLoopbackHost(url.host()))
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") || (webSockets && scheme == QLatin1String("wss")))
        return true;
    if (scheme == QLatin1String("http") || (webSockets && scheme == QLatin1String("ws")))
        return isLoopbackHost(url.host());
    return false;
}

} // namespace ombrin
