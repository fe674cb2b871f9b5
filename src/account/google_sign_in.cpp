/*
 * Runs the Google sign-in from a button press to an ID token. A press calls signIn, which opens a
 * browser wait; its result goes to exchangeCode, which picks out the authorisation code, and
 * requestIDToken trades that code for the token. The data of one press travels along in an Attempt
 * passed by value, so overlapping presses do not mix. The coordinator may be destroyed during
 * either wait, so both continuations check a QPointer before going on.
 */
#include "account/google_sign_in.h"

#include "account/brand_art.h"
#include "platform/google_oauth_settings.h"
#include "platform/http_exchange.h"
#include "platform/oauth_pkce.h"
#include "platform/web_auth_session.h"
#include "ui/language_manager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace ombrin {

GoogleOAuthCoordinator::GoogleOAuthCoordinator(QObject *parent)
    : QObject(parent)
{
}

QUrl GoogleOAuthCoordinator::authorizationURL(const QUrl &endpoint, const QString &clientId, const QString &redirectURI,
                                               const QString &challenge, const QString &state)
{
    const FormFields items{{QStringLiteral("client_id"), clientId},
                           {QStringLiteral("redirect_uri"), redirectURI},
                           {QStringLiteral("response_type"), QStringLiteral("code")},
                           {QStringLiteral("scope"), QString::fromLatin1(scope)},
                           {QStringLiteral("code_challenge"), challenge},
                           {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
                           {QStringLiteral("state"), state}};
    // Every reserved character of a value is percent-encoded, so a value can never end an item.
    QStringList pairs;
    // Names are fixed literals and need no encoding; a value such as "openid email profile"
    // becomes "openid%20email%20profile".
    for (const auto &[name, value] : items)
        pairs.append(name + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    QUrl url = endpoint;
    // This replaces any query the endpoint already had. Strict mode takes the text as already
    // encoded, so the escapes made above stay as they are.
    url.setQuery(pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

std::optional<QString> GoogleOAuthCoordinator::idTokenFrom(const std::optional<QByteArray> &body)
{
    if (!body)
        return std::nullopt;
    // Malformed JSON yields a null document, which the object check below turns into no token.
    const QJsonDocument document = QJsonDocument::fromJson(*body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonValue token = document.object().value(QLatin1String("id_token"));
    if (!token.isString())
        return std::nullopt;
    return token.toString();
}

void GoogleOAuthCoordinator::signIn(IDTokenHandler onIDToken, ErrorHandler onError)
{
    const GoogleOAuthSettings settings = GoogleOAuthSettings::current();
    const QUrl endpoint = settings.authorizationEndpoint();
    // The initialisers must follow the field order of Attempt. The callbacks are moved in here, so
    // from this point on they are reachable only through the attempt, including on the early error
    // path.
    Attempt attempt{settings.tokenEndpoint(), settings.clientId, settings.redirectURI(), makeCodeVerifier(verifierLength),
                    std::move(onIDToken), std::move(onError)};
    if (attempt.clientId.isEmpty() || !endpoint.isValid() || !attempt.tokenEndpoint.isValid()) {
        attempt.onError();
        return;
    }
    // State and verifier are new for each attempt. Only the verifier's challenge goes through the
    // browser; the verifier itself is first sent with the token request, which ties the code to
    // this attempt.
    const QString state = makeOAuthState();
    const QUrl consent =
        authorizationURL(endpoint, attempt.clientId, attempt.redirectURI, codeChallenge(attempt.verifier), state);

    // An earlier attempt's wait is left running: it reports through its own callbacks.
    auto *session = new WebAuthSession(this);
    // The session disposes of itself once finished, and m_session, being a QPointer, then becomes
    // null by itself.
    connect(session, &WebAuthSession::finished, session, &QObject::deleteLater);
    session->setDialogParent(m_anchor ? m_anchor->window() : nullptr);
    m_session = session;
    QPointer<GoogleOAuthCoordinator> self(this);
    // The attempt is copied into the callback because the local one is gone when signIn returns,
    // long before the browser answers.
    session->start(consent, QUrl(attempt.redirectURI), state, [self, attempt](const WebAuthResult &result) {
        if (self)
            self->exchangeCode(result, attempt);
    });
}

void GoogleOAuthCoordinator::exchangeCode(const WebAuthResult &result, const Attempt &attempt)
{
    // Cancelling is the user's own choice and so not reported as an error; every other outcome
    // without a code is.
    if (result.outcome == WebAuthResult::Outcome::Cancelled)
        return;
    const std::optional<QString> code = result.outcome == WebAuthResult::Outcome::Callback
        ? firstQueryValue(result.callbackURL, QStringLiteral("code"))
        : std::nullopt;
    // An "error" item in the callback is not read: without a code it simply ends here.
    if (!code || code->isEmpty()) {
        attempt.onError();
        return;
    }
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
    // being awaited.
    requestIDToken(attempt, *code);
}

// Both parameters are taken by value because the coroutine outlives its caller; references would
// dangle after the first suspension.
QCoro::Task<> GoogleOAuthCoordinator::requestIDToken(Attempt attempt, QString code)
{
    QNetworkRequest request(attempt.tokenEndpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    FormFields fields;
    fields.append({QStringLiteral("client_id"), attempt.clientId});
    fields.append({QStringLiteral("code"), code});
    fields.append({QStringLiteral("code_verifier"), attempt.verifier});
    fields.append({QStringLiteral("grant_type"), QStringLiteral("authorization_code")});
    // OAuth requires the same redirect address here as in the consent request, so both read it
    // from the attempt.
    fields.append({QStringLiteral("redirect_uri"), attempt.redirectURI});
    QPointer<GoogleOAuthCoordinator> self(this);
    const HttpOutcome outcome =
        co_await exchangeHttp(applicationNetwork(), request, QByteArray("POST"), formURLEncodedData(fields), tokenRequestTimeout);
    if (!self)
        co_return; // the button and its screen are gone: nobody is left to tell
    // An error reply takes the same path: a body like {"error": "invalid_grant"} has no "id_token"
    // and ends in onError. After the wait only the attempt's copies are used, no members.
    if (const std::optional<QString> token = idTokenFrom(outcome.hasReply() ? std::optional(outcome.body) : std::nullopt))
        attempt.onIDToken(*token);
    else
        attempt.onError();
}

// The coordinator is a child of the button, so destroying the button also ends its pending
// attempts without a callback.
GoogleSignInButton::GoogleSignInButton(GoogleOAuthCoordinator::IDTokenHandler onIDToken,
                                       GoogleOAuthCoordinator::ErrorHandler onError, QWidget *parent)
    : CapsuleButton(parent),
      m_onIDToken(std::move(onIDToken)),
      m_onError(std::move(onError)),
      m_coordinator(new GoogleOAuthCoordinator(this))
{
    m_coordinator->setAnchor(this);
    // The mark is painted for the pixel ratio known at construction.
    setOutlinedFace(BrandArt::googleMark(18, devicePixelRatioF()), localized("Continue with Google"));
    // The handlers are copied for each press, so the stored ones stay usable for the next.
    connect(this, &QAbstractButton::clicked, this, [this] { m_coordinator->signIn(m_onIDToken, m_onError); });
}

bool GoogleSignInButton::isConfigured()
{
    // Looks at the client identifier alone; signIn also checks both endpoints and reports a bad
    // one through onError.
    return !GoogleOAuthSettings::current().clientId.isEmpty();
}

} // namespace ombrin
