#pragma once

#include "account/capsule_button.h"
#include "platform/web_auth_session.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

namespace ombrin {

// Obtains a Google ID token: authorisation code with PKCE (S256) and a random state in the browser,
// then the code exchanged at Google's token endpoint. Only the ID token leaves; the access and
// refresh tokens are dropped and nothing is logged. Each attempt keeps its own verifier, state and
// callbacks, so a late answer of an earlier attempt reports through that attempt's callbacks. Both
// callbacks run on the GUI thread; a cancelled browser wait calls neither, and neither is called
// once the coordinator is gone.
class GoogleOAuthCoordinator : public QObject
{
    Q_OBJECT
public:
    using IDTokenHandler = std::function<void(const QString &)>;
    using ErrorHandler = std::function<void()>;

    static constexpr const char *scope = "openid email profile";
    static constexpr qsizetype verifierLength = 64;
    static constexpr std::chrono::milliseconds tokenRequestTimeout{60'000};

    explicit GoogleOAuthCoordinator(QObject *parent = nullptr);

    // Starts one attempt and returns at once. Without a configured client onError runs before this
    // returns.
    void signIn(IDTokenHandler onIDToken, ErrorHandler onError);

    // The browser wait of the latest attempt (none before the first).
    WebAuthSession *session() const { return m_session; }
    // The widget whose window the waiting dialog shows over; the active window when none.
    void setAnchor(QWidget *anchor) { m_anchor = anchor; }

    // The consent address: client, redirect, "code", the scope, the challenge, "S256" and the state,
    // in that order, each value percent-encoded as a query component.
    static QUrl authorizationURL(const QUrl &endpoint, const QString &clientId, const QString &redirectURI,
                                 const QString &challenge, const QString &state);
    // The ID token of a token reply: a JSON object whose "id_token" is a text. The HTTP status is
    // not looked at; no body (a transport failure) gives none.
    static std::optional<QString> idTokenFrom(const std::optional<QByteArray> &body);

private:
    struct Attempt
    {
        QUrl tokenEndpoint;
        QString clientId;
        QString redirectURI;
        QString verifier;
        IDTokenHandler onIDToken;
        ErrorHandler onError;
    };

    void exchangeCode(const WebAuthResult &result, const Attempt &attempt);
    QCoro::Task<> requestIDToken(Attempt attempt, QString code);

    QPointer<WebAuthSession> m_session;
    QPointer<QWidget> m_anchor;
};

// "Continue with Google": the outlined capsule with the Google mark. Each press starts an attempt
// on the button's coordinator; the button itself keeps no busy or error state.
class GoogleSignInButton : public CapsuleButton
{
    Q_OBJECT
public:
    GoogleSignInButton(GoogleOAuthCoordinator::IDTokenHandler onIDToken, GoogleOAuthCoordinator::ErrorHandler onError,
                       QWidget *parent = nullptr);

    GoogleOAuthCoordinator *coordinator() const { return m_coordinator; }
    // Whether a Google client identifier is set; the gate offers the button only then.
    static bool isConfigured();

private:
    GoogleOAuthCoordinator::IDTokenHandler m_onIDToken;
    GoogleOAuthCoordinator::ErrorHandler m_onError;
    GoogleOAuthCoordinator *m_coordinator;
};

} // namespace ombrin
