/*
 * Runs one browser consent for Google calendar access and turns the outcome into tokens.
 * authorize() builds the address and opens a web session, whose callback goes through
 * handleCallback() to the code exchange; refresh() enters lower down, through refreshRequest().
 * Both paths meet in postTokenRequest() and parseTokens(), so a first consent and a renewal read
 * replies by the same rules. The steps after authorize() are static and carry their values along,
 * so the exchange needs nothing from the object. Failures travel as an OAuthResult message until
 * refresh() reduces them to an empty result.
 */
#include "meetings/google_calendar_oauth.h"

#include "platform/clock.h"
#include "platform/google_oauth_settings.h"
#include "platform/http_exchange.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <algorithm>

namespace ombrin {

namespace {

QString text(const char *message)
{
    return QString::fromUtf8(message);
}

// Runs a token exchange started from a plain callback and hands its result on.
QCoro::Task<> deliverTokens(FormFields fields, GoogleCalendarOAuth::Completion completion)
{
    // The form and the completion are value parameters, so they live in the coroutine's frame and
    // are still there when the reply arrives, after the starting callback has returned.
    const GoogleCalendarOAuth::OAuthResult result = co_await GoogleCalendarOAuth::postTokenRequest(std::move(fields));
    if (completion)
        completion(result);
}

} // namespace

GoogleCalendarOAuth::GoogleCalendarOAuth(QObject *parent)
    : QObject(parent)
{
}

QUrl GoogleCalendarOAuth::consentAddress(const QUrl &authorizationEndpoint, const QString &clientId,
                                         const QString &redirectURI, const QString &scope, const QString &challenge,
                                         const QString &state)
{
    QUrlQuery query;
    // Offline access with a forced consent screen makes Google issue a refresh token even to a
    // user who agreed before; without one, access could not be renewed once the access token runs
    // out.
    query.setQueryItems({
        {QStringLiteral("client_id"), clientId},
        {QStringLiteral("redirect_uri"), redirectURI},
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("scope"), scope},
        {QStringLiteral("access_type"), QStringLiteral("offline")},
        {QStringLiteral("prompt"), QStringLiteral("consent")},
        {QStringLiteral("code_challenge"), challenge},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
        {QStringLiteral("state"), state},
    });
    QUrl url = authorizationEndpoint;
    // Replaces any query the configured endpoint already had.
    url.setQuery(query);
    return url;
}

void GoogleCalendarOAuth::authorize(const QString &scope, Completion completion)
{
    const GoogleOAuthSettings settings = GoogleOAuthSettings::current();
    const QUrl endpoint = settings.authorizationEndpoint();
    // The token endpoint is checked before a browser opens, so the user is not led through a
    // consent whose code could not be exchanged.
    if (settings.clientId.isEmpty() || !endpoint.isValid() || !settings.tokenEndpoint().isValid()) {
        completion(OAuthResult::failed(text(notConfiguredMessage)));
        return;
    }
    const QString redirect = settings.redirectURI();
    // Only the challenge derived from the verifier goes to the browser; the verifier itself goes
    // out with the code exchange, where Google matches the two. A length of 64 lies within the 43
    // to 128 that PKCE allows.
    const QString verifier = makeCodeVerifier(verifierLength);
    const QString state = makeOAuthState();
    const QUrl consent = consentAddress(endpoint, settings.clientId, redirect, scope, codeChallenge(verifier), state);

    // A second call replaces the earlier session. deleteLater() keeps the old one alive until the
    // event loop runs, in case this call came from inside it.
    if (m_session)
        m_session->deleteLater();
    m_session = new WebAuthSession(this);
    // The lambda captures copies and not this, as handleCallback() is static. The exchange must
    // repeat the redirect address and client id of the consent, so they are carried along and not
    // read from the settings again.
    m_session->start(consent, QUrl(redirect), state,
                     [completion, clientId = settings.clientId, redirect, verifier](const WebAuthResult &result) {
                         handleCallback(result, completion, clientId, redirect, verifier);
                     });
}

void GoogleCalendarOAuth::handleCallback(const WebAuthResult &result, Completion completion, QString clientId,
                                         QString redirectURI, QString verifier)
{
    if (result.outcome == WebAuthResult::Outcome::Cancelled)
        return;
    // A callback without a code, such as one with error=access_denied after a refusal, ends the
    // same way as a failed session.
    const std::optional<QString> code = result.outcome == WebAuthResult::Outcome::Callback
        ? firstQueryValue(result.callbackURL, QStringLiteral("code"))
        : std::nullopt;
    if (!code) {
        completion(OAuthResult::failed(text(consentFailedMessage)));
        return;
    }
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is
    // dropped, so this returns at the first wait and the completion follows later.
    deliverTokens({{QStringLiteral("client_id"), clientId},
                   {QStringLiteral("code"), *code},
                   {QStringLiteral("code_verifier"), verifier},
                   {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                   {QStringLiteral("redirect_uri"), redirectURI}},
                  std::move(completion));
}

QCoro::Task<GoogleCalendarOAuth::OAuthResult> GoogleCalendarOAuth::postTokenRequest(FormFields fields)
{
    const QUrl endpoint = GoogleOAuthSettings::current().tokenEndpoint();
    if (!endpoint.isValid())
        co_return OAuthResult::failed(text(tokenFailedMessage));
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    const HttpOutcome outcome = co_await exchangeHttp(applicationNetwork(), request, QByteArray("POST"),
                                                      formURLEncodedData(fields), tokenRequestTimeout);
    // An error body such as {"error":"invalid_grant"} fails in parseTokens() for want of an
    // access_token; no reply at all gives the same message.
    co_return parseTokens(outcome.hasReply() ? std::optional<QByteArray>(outcome.body) : std::nullopt);
}

GoogleCalendarOAuth::OAuthResult GoogleCalendarOAuth::parseTokens(const std::optional<QByteArray> &body)
{
    if (body) {
        const QJsonDocument document = QJsonDocument::fromJson(*body);
        // Broken JSON or an array gives an empty object here, so it can be taken before isObject()
        // is tested.
        const QJsonObject object = document.object();
        if (document.isObject() && object.value(QLatin1String("access_token")).isString()) {
            GoogleTokens tokens;
            tokens.accessToken = object.value(QLatin1String("access_token")).toString();
            if (object.value(QLatin1String("refresh_token")).isString())
                tokens.refreshToken = object.value(QLatin1String("refresh_token")).toString();
            // A lifetime of 3599 puts the expiry 3,599,000 ms from now. A missing one, or one sent
            // as a string, counts as 3600; -5 becomes 0 and 1000000 becomes 86400.
            const QJsonValue expiresIn = object.value(QLatin1String("expires_in"));
            // Bounded: a huge or negative lifetime would overflow the expiry or make it pass at once.
            const double seconds = std::clamp(expiresIn.isDouble() ? expiresIn.toDouble() : 3600.0, 0.0, maxTokenLifetimeSeconds);
            tokens.expiry = Clock::shared().now().addMSecs(qRound64(seconds * 1000));
            return OAuthResult::succeeded(tokens);
        }
    }
    return OAuthResult::failed(text(tokenFailedMessage));
}

QCoro::Task<GoogleCalendarOAuth::OAuthResult> GoogleCalendarOAuth::refreshRequest(QString refreshToken)
{
    // (Built before co_await: GCC 12 cannot keep an initializer list across it.)
    FormFields fields;
    fields.append({QStringLiteral("client_id"), GoogleOAuthSettings::current().clientId});
    fields.append({QStringLiteral("refresh_token"), refreshToken});
    fields.append({QStringLiteral("grant_type"), QStringLiteral("refresh_token")});
    co_return co_await postTokenRequest(std::move(fields));
}

QCoro::Task<std::optional<GoogleTokens>> GoogleCalendarOAuth::refresh(QString refreshToken)
{
    const OAuthResult result = co_await refreshRequest(std::move(refreshToken));
    // The message is dropped: a caller can't tell a refused refresh token from a network failure.
    if (!result.success)
        co_return std::nullopt;
    co_return result.tokens;
}

} // namespace ombrin
