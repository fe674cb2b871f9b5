#pragma once

#include "platform/oauth_pkce.h"
#include "platform/web_auth_session.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace ombrin {

// Google's tokens for the calendar.
struct GoogleTokens
{
    QString accessToken;
    std::optional<QString> refreshToken;
    QDateTime expiry;

    bool operator==(const GoogleTokens &) const = default;
};

// Read-only calendar access through Google's OAuth 2.0 for installed applications: a browser
// consent with PKCE (S256) and a random state, the code exchange, and access-token renewal. The
// client, the hosts and the scope are GoogleOAuthSettings. Stores nothing: the calendar service
// keeps the tokens. One object per consent.
class GoogleCalendarOAuth : public QObject
{
    Q_OBJECT
public:
    struct OAuthResult
    {
        bool success = false;
        GoogleTokens tokens; // on success
        QString message;     // on failure, fit to show

        static OAuthResult succeeded(GoogleTokens tokens) { return {true, std::move(tokens), {}}; }
        static OAuthResult failed(QString message) { return {false, {}, std::move(message)}; }
    };
    using Completion = std::function<void(const OAuthResult &)>;

    static constexpr const char *notConfiguredMessage = QT_TRID_NOOP("Google isn't configured.");
    static constexpr const char *consentFailedMessage = QT_TRID_NOOP("Sign-in was cancelled or failed.");
    static constexpr const char *tokenFailedMessage = QT_TRID_NOOP("Couldn't get calendar access.");
    static constexpr std::chrono::milliseconds tokenRequestTimeout{60'000};
    static constexpr qsizetype verifierLength = 64;
    // The longest access-token lifetime taken from a reply (Google's are an hour).
    static constexpr double maxTokenLifetimeSeconds = 24 * 3600;

    explicit GoogleCalendarOAuth(QObject *parent = nullptr);

    // Starts the consent and returns. The completion runs at most once: never when the user
    // cancels; before this returns when no client is configured; otherwise on the GUI thread.
    void authorize(const QString &scope, Completion completion);

    // A new access token for a refresh token; none on any failure (never throws, never reports).
    static QCoro::Task<std::optional<GoogleTokens>> refresh(QString refreshToken);

    // The running consent's browser session (none before authorize()).
    WebAuthSession *session() const { return m_session; }

    // The consent's parts, public so each rule can be checked on its own.
    static QUrl consentAddress(const QUrl &authorizationEndpoint, const QString &clientId, const QString &redirectURI,
                               const QString &scope, const QString &challenge, const QString &state);
    static void handleCallback(const WebAuthResult &result, Completion completion, QString clientId,
                               QString redirectURI, QString verifier);
    // A form POST to the token endpoint; only the reply body counts (a failing status with
    // tokens in its body is still a success).
    static QCoro::Task<OAuthResult> postTokenRequest(FormFields fields);
    // Google's token reply at the program's current time.
    static OAuthResult parseTokens(const std::optional<QByteArray> &body);
    static QCoro::Task<OAuthResult> refreshRequest(QString refreshToken);

private:
    QPointer<WebAuthSession> m_session;
};

} // namespace ombrin
