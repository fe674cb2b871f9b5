#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QTcpServer;

namespace ombrin {

// What a browser consent ended with.
struct WebAuthResult
{
    enum class Outcome {
        Callback,  // the provider redirected back: callbackURL holds the whole redirect address
        Cancelled, // the user pressed Cancel (or the owner cancelled): report nothing to the user
        Failed,    // the browser could not be opened; error says so (never holds any parameter)
    };

    Outcome outcome = Outcome::Failed;
    QUrl callbackURL;
    QString error;
};

// The browser sign-in sheet of an installed application (OAuth 2.0 for native apps, RFC 8252):
// opens the system browser on a consent address, shows a small "Waiting for the browser…" dialog
// with Cancel, and waits for the provider's redirect. Two kinds of redirect address are served:
//
//  - a private-use scheme such as "com.example.app:/oauth2redirect": the desktop file registers the
//    scheme, the browser starts a second instance of the program, and the single-instance channel
//    hands the address to the running one, which calls WebAuthSession::deliverRedirect();
//  - a loopback address "http://127.0.0.1:<port>/<path>" from listenOnLoopback(): the session answers
//    the browser's request itself.
//
// A redirect is taken only when its scheme, host, port and path are the expected ones and its
// `state` query item equals the state the caller put into the consent address; anything else is
// refused (it may be forged or belong to an older consent) and the session keeps waiting.
// The completion is called exactly once, on the GUI thread. Consent and callback addresses are
// never logged with their query (they carry codes, challenges and states).
//
// Typical use (see the calendar connection and the Google sign-in):
//     auto *session = new WebAuthSession(this);
//     const QString state = makeOAuthState(), verifier = makeCodeVerifier(64);
//     QUrl consent = ...authorize URL with client_id, redirect_uri, scope, code_challenge, state...;
//     session->start(consent, redirect, state, [](const WebAuthResult &r) { ... });
class WebAuthSession : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(const WebAuthResult &)>;
    using BrowserOpener = std::function<bool(const QUrl &)>;

    explicit WebAuthSession(QObject *parent = nullptr);
    // A running session is cancelled silently (its completion is not called).
    ~WebAuthSession() override;

    // Listens on 127.0.0.1 on a free port and returns the redirect address to put into the consent
    // address ("http://127.0.0.1:<port><path>"); an empty address when no port could be opened.
    // Call before start().
    QUrl listenOnLoopback(const QString &path = QStringLiteral("/oauth2redirect"));

    // Opens the browser on consentURL and waits for a redirect to redirectURI carrying
    // expectedState. False (and no completion) when a consent is already running in this session.
    // A browser that cannot be opened completes at once with Failed.
    bool start(const QUrl &consentURL, const QUrl &redirectURI, const QString &expectedState, Completion completion);

    // Ends the wait with Cancelled, as the dialog's Cancel button does.
    void cancel();

    // Offers a redirect address to this session; true when it was the awaited redirect (the
    // session then completes with it).
    bool handleRedirect(const QUrl &url);

    // Offers a redirect address handed over by the single-instance channel to every running
    // session; true when one took it.
    static bool deliverRedirect(const QUrl &url);

    bool isRunning() const { return m_running; }
    QUrl redirectURI() const { return m_redirect; }
    // The waiting dialog while it shows (for tests and pictures).
    QDialog *waitingDialog() const { return m_dialog; }

    // Window over which the waiting dialog shows; the active window when none is set.
    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }
    void setShowsDialog(bool shows) { m_showsDialog = shows; }

    // How the browser is opened (QDesktopServices::openUrl); tests install their own "browser".
    // An empty function restores the default.
    static void setBrowserOpener(BrowserOpener opener);

    // The dialog the session shows while it waits; public so screens can picture it.
    static QDialog *makeWaitingDialog(QWidget *parent);

Q_SIGNALS:
    // After the completion ran.
    void finished();

private:
    void complete(WebAuthResult result);
    void readLoopbackRequest();
    bool matchesRedirect(const QUrl &url) const;

    QUrl m_redirect;
    QString m_expectedState;
    Completion m_completion;
    bool m_running = false;
    bool m_showsDialog = true;
    QPointer<QWidget> m_dialogParent;
    QPointer<QDialog> m_dialog;
    QTcpServer *m_loopback = nullptr;
};

} // namespace ombrin
