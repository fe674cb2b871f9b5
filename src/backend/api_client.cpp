#include "backend/api_client.h"

#include "backend/keychain_store.h"
#include "backend/registration_in_flight.h"
#include "backend/wire_json.h"
#include "platform/clock.h"
#include "platform/preferences.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>

namespace ombrin {

namespace {

const QString authTokenAccount = QLatin1String(KeychainStore::authTokenAccount);

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

struct ReplyDeleter
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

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
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        return true;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
        return isLoopbackHost(url.host());
    return false;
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

QCoro::Task<APIClient::Outcome> APIClient::transfer(Request request)
{
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(
        m_network->sendCustomRequest(request.request, request.method, request.body));
    // The time-out runs on the program's clock so that tests can drive it.
    auto timedOut = std::make_shared<bool>(false);
    ClockTimer *timer = Clock::shared().createTimer(reply.get());
    timer->setSingleShot(true);
    QPointer<QNetworkReply> watched = reply.get();
    connect(timer, &ClockTimer::timeout, reply.get(), [watched, timedOut] {
        *timedOut = true;
        if (watched)
            watched->abort();
    });
    timer->start(requestTimeout);

    co_await reply.get();
    timer->stop();

    if (*timedOut)
        throw TransportError(QNetworkReply::TimeoutError, QStringLiteral("The request timed out."));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        co_return Outcome{status.toInt(), reply->readAll()};
    if (reply->error() != QNetworkReply::NoError)
        throw TransportError(reply->error(), reply->errorString());
    co_return Outcome{std::nullopt, reply->readAll()};
}

QCoro::Task<QByteArray> APIClient::sendOnce(Request request)
{
    const Outcome outcome = co_await transfer(std::move(request));
    validateResponse(outcome.status, outcome.body);
    co_return outcome.body;
}

QCoro::Task<QByteArray> APIClient::sendRegistering(std::function<Request()> build)
{
    co_await ensureRegistered(false);
    try {
        co_return co_await sendOnce(build());
    } catch (const APIError &error) {
        if (!error.isAuthorisationFailure())
            throw;
    }
    // Once only: a second failure reaches the caller as it is.
    co_await ensureRegistered(true);
    co_return co_await sendOnce(build());
}

QCoro::Task<AuthResponse> APIClient::registerDevice()
{
    // (Bodies are built before co_await: GCC 12 cannot keep an initializer list across it.)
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
    co_await ensureRegistered(false);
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
    return sendRegistering([this, path] { return makeGetRequest(path); });
}

QCoro::Task<QByteArray> APIClient::postData(QString path, QByteArray body)
{
    return sendRegistering([this, path, body] { return makePostRequest(path, body); });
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

QCoro::Task<QByteArray> APIClient::sendTranscription(QString boundary, QByteArray body)
{
    // The same boundary and the same body buffer on both attempts.
    return sendRegistering([this, boundary, body] { return makeTranscriptionRequest(boundary, body); });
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
