#include "backend/api_client.h"

#include "backend/keychain_store.h"
#include "backend/registration_in_flight.h"
#include "backend/wire_json.h"
#include "platform/http_exchange.h"
#include "platform/preferences.h"
#include "platform/request_in_flight.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <QCoro/QCoroSignal>

namespace ombrin {

namespace {

const QString authTokenAccount = QLatin1String(KeychainStore::authTokenAccount);

} // namespace

APIClient &APIClient::shared()
{
    // Never released: the client lives as long as the program.
    static APIClient *instance = [] {
        auto *client = new APIClient();
        migrateLegacyToken();
        return client;
    }();
    return *instance;
}

APIClient::APIClient(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

QString APIClient::baseURL()
{
    return Preferences::standard().string(QStringLiteral("api_base_url")).value_or(QLatin1String(defaultBaseURL));
}

bool APIClient::isAllowedAddress(const QUrl &url)
{
    return isSecureOrLoopbackAddress(url, true);
}

APIClient::Request APIClient::makeRequest(const QString &path, const QByteArray &method) const
{
    const QUrl url(baseURL() + path, QUrl::StrictMode);
    if (!isAllowedAddress(url))
        throw APIError::invalidURL();
    Request r;
    r.request = QNetworkRequest(url);
    r.method = method;
    // Redirects are answered as failures rather than followed, and the client keeps no cookies.
    r.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    r.request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (const auto token = KeychainStore::load(authTokenAccount))
        r.request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    return r;
}

QCoro::Task<APIClient::Outcome> APIClient::transfer(Request request, std::shared_ptr<HttpCancellation> cancellation)
{
    // The time-outs run on the program's clock so that tests can drive them.
    const HttpTimeouts timeouts{requestTimeout, requestOverallTimeout};
    HttpOutcome outcome;
    if (request.fileBody)
        outcome = co_await exchangeHttp(*m_network, std::move(request.request), std::move(request.method),
                                        std::move(*request.fileBody), timeouts, std::move(cancellation));
    else
        outcome = co_await exchangeHttp(*m_network, std::move(request.request), std::move(request.method),
                                        std::move(request.body), timeouts, std::move(cancellation));
    if (outcome.timedOut)
        throw TransportError(QNetworkReply::TimeoutError, QStringLiteral(QT_TRID_NOOP("The request timed out.")));
    if (outcome.cancelled)
        throw TransportError::cancelled();
    if (outcome.bodyFailure)
        throw FileReadError(*outcome.bodyFailure);
    if (outcome.status)
        co_return Outcome{outcome.status, outcome.body};
    if (outcome.error != QNetworkReply::NoError)
        throw TransportError(outcome.error, outcome.errorString);
    co_return Outcome{std::nullopt, outcome.body};
}

QCoro::Task<QByteArray> APIClient::sendOnce(Request request, std::shared_ptr<HttpCancellation> cancellation)
{
    const Outcome outcome = co_await transfer(std::move(request), std::move(cancellation));
    validateResponse(outcome.status, outcome.body);
    co_return outcome.body;
}

void APIClient::throwIfCancelled(const RequestInFlight &request)
{
    if (request.isCancelled())
        throw TransportError::cancelled();
}

QCoro::Task<QByteArray> APIClient::sendRegistering(QString what, std::function<Request()> build,
                                                   std::shared_ptr<HttpCancellation> cancellation)
{
    // In flight from here to its last step: once ended, it neither sends again nor reads an address again.
    const RequestInFlight request(std::move(what), cancellation);
    co_await ensureRegistered(false);
    throwIfCancelled(request);
    try {
        co_return co_await sendOnce(build(), request.cancellation());
    } catch (const APIError &error) {
        if (!error.isAuthorisationFailure())
            throw;
    }
    // Once only: a second failure reaches the caller as it is. A cancelled request never registers anew.
    throwIfCancelled(request);
    co_await ensureRegistered(true);
    throwIfCancelled(request);
    co_return co_await sendOnce(build(), request.cancellation());
}

QCoro::Task<AuthResponse> APIClient::registerDevice()
{
    // (Bodies are built before co_await: GCC 12 cannot keep an initializer list across it.)
    // A device whose account lost its token (for instance before a 401 ended sessions) still names
    // the account: end that session first, so the guest's token never stands for the account.
    if (accountSignedIn())
        endAccountSession();
    QMap<QString, QString> body;
    body.insert(QStringLiteral("device_id"), deviceID());
    const QByteArray bytes = co_await postPlainJson(QStringLiteral("/api/v1/auth/register"), body, false);
    const AuthResponse reply = AuthResponse::fromJson(bytes);
    KeychainStore::save(reply.token, authTokenAccount);
    Preferences::standard().setString(QStringLiteral("user_id"), reply.user_id);
    co_return reply;
}

QCoro::Task<> APIClient::ensureRegistered(bool force)
{
    std::shared_ptr<RegistrationInFlight> registration = m_registration;
    if (!registration) {
        if (!force && KeychainStore::load(authTokenAccount))
            co_return;
        registration = std::make_shared<RegistrationInFlight>();
        m_registration = registration;
        runRegistration(registration); // detached; it may finish before it returns
    }
    if (!registration->done)
        co_await qCoro(registration.get(), &RegistrationInFlight::finished);
    if (registration->error)
        std::rethrow_exception(registration->error);
}

QCoro::Task<> APIClient::runRegistration(std::shared_ptr<RegistrationInFlight> registration)
{
    // Listed until its waiters have heard how it went.
    const RequestInFlight inFlight(QStringLiteral("the device's registration"));
    QPointer<APIClient> self(this);
    try {
        co_await registerDevice();
    } catch (...) {
        registration->error = std::current_exception();
    }
    registration->done = true;
    // Emptied after success and failure alike, so a failed registration is not remembered.
    if (self && self->m_registration == registration)
        self->m_registration.reset();
    Q_EMIT registration->finished();
}

QCoro::Task<QString> APIClient::ensureUserID()
{
    const RequestInFlight request(QStringLiteral("the user id"));
    co_await ensureRegistered(false);
    throwIfCancelled(request);
    if (const auto userID = Preferences::standard().string(QStringLiteral("user_id")))
        co_return *userID;
    const AuthResponse reply = co_await registerDevice();
    co_return reply.user_id;
}

APIClient::Request APIClient::makeGetRequest(const QString &path) const
{
    Request r = makeRequest(path, "GET");
    r.request.setRawHeader("Accept", "application/json");
    return r;
}

APIClient::Request APIClient::makePostRequest(const QString &path, const QByteArray &body) const
{
    Request r = makeRequest(path, "POST");
    r.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    r.body = body;
    return r;
}

QCoro::Task<QByteArray> APIClient::getData(QString path)
{
    return sendRegistering(QStringLiteral("GET ") + path, [this, path] { return makeGetRequest(path); });
}

QCoro::Task<QByteArray> APIClient::postData(QString path, QByteArray body, std::shared_ptr<HttpCancellation> cancellation)
{
    return sendRegistering(QStringLiteral("POST ") + path, [this, path, body] { return makePostRequest(path, body); },
                           std::move(cancellation));
}

QCoro::Task<QByteArray> APIClient::getDataOnce(QString path)
{
    co_return co_await sendOnce(makeGetRequest(path));
}

QCoro::Task<QByteArray> APIClient::postDataOnce(QString path, QByteArray body)
{
    co_return co_await sendOnce(makePostRequest(path, body));
}

QCoro::Task<QByteArray> APIClient::postExportData(QByteArray body)
{
    return postData(QStringLiteral("/api/v1/export/docx"), std::move(body));
}

QCoro::Task<QByteArray> APIClient::sendTranscription(QString boundary, HttpFileBody body,
                                                     std::shared_ptr<HttpCancellation> cancellation)
{
    // The same boundary and the same file on both attempts: a resend reads the file again, and sends it only
    // while it is as it was stamped.
    return sendRegistering(QStringLiteral("POST ") + QLatin1String(transcriptionPath),
                           [this, boundary, body] { return makeTranscriptionRequest(boundary, body); },
                           std::move(cancellation));
}

QCoro::Task<> APIClient::deleteRequest(QString path)
{
    Request r = makeRequest(path, "DELETE");
    r.request.setRawHeader("Accept", "application/json");
    co_await sendOnce(std::move(r));
}

QString APIClient::pathSegment(const QString &identifier)
{
    if (identifier.isEmpty() || identifier == QLatin1String(".") || identifier == QLatin1String(".."))
        throw APIError::invalidURL();
    return QString::fromLatin1(QUrl::toPercentEncoding(identifier));
}

} // namespace ombrin
