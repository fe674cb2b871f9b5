#include "platform/http_exchange.h"

#include "platform/clock.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QPointer>

#include <QCoro/QCoroNetworkReply>

#include <memory>

namespace ombrin {

QCoro::Task<HttpOutcome> exchangeHttp(QNetworkAccessManager &network, QNetworkRequest request, QByteArray method,
                                      QByteArray body, std::chrono::milliseconds timeout)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        network.sendCustomRequest(request, method, body), [](QNetworkReply *r) { r->deleteLater(); });
    auto timedOut = std::make_shared<bool>(false);
    ClockTimer *timer = Clock::shared().createTimer(reply.get());
    timer->setSingleShot(true);
    QPointer<QNetworkReply> watched = reply.get();
    QObject::connect(timer, &ClockTimer::timeout, reply.get(), [watched, timedOut] {
        *timedOut = true;
        if (watched)
            watched->abort();
    });
    timer->start(timeout);
    co_await reply.get();
    timer->stop();

    HttpOutcome outcome;
    outcome.timedOut = *timedOut;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !outcome.timedOut)
        outcome.status = status.toInt();
    outcome.body = reply->readAll();
    outcome.error = reply->error();
    outcome.errorString = reply->errorString();
    co_return outcome;
}

bool isSecureOrLoopbackAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(url.host()) && address.isLoopback();
}

} // namespace ombrin
