#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

namespace ombrin {

// The end of one HTTP exchange, whatever happened.
struct HttpOutcome
{
    std::optional<int> status;      // none when no reply arrived
    QByteArray body;                 // the reply body (also of failing statuses)
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    bool timedOut = false;

    bool hasReply() const { return status.has_value(); }
};

// Sends one request and waits for it, with a time-out on the program's Clock (so tests drive it on
// virtual time). Never throws; the caller decides what a status means.
QCoro::Task<HttpOutcome> exchangeHttp(QNetworkAccessManager &network, QNetworkRequest request, QByteArray method,
                                      QByteArray body, std::chrono::milliseconds timeout);

// True for https, or http to a loopback host (127.0.0.0/8, ::1, localhost): where a secret may be sent.
bool isSecureOrLoopbackAddress(const QUrl &url);

} // namespace ombrin
