/*
 * Runs a browser sign-in from opening the consent address to calling the owner's completion.
 * start() records the expected redirect and state and enters the session in a process-wide list;
 * the answer then comes through deliverRedirect() or the session's own loopback server, and both
 * paths meet in handleRedirect(). A callback, a cancel and a browser failure all end in
 * complete(), which takes down the list entry, server and dialog before it calls the owner. For a
 * loopback redirect listenOnLoopback() has to run first, since its port is part of the address
 * given to start().
 */
#include "platform/web_auth_session.h"

#include "platform/oauth_pkce.h"
#include "platform/shown_text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace ombrin {

namespace {

// A request that reaches this size without the blank line ending its head is answered with 400
// instead of being buffered further.
constexpr qsizetype maxRequestHead = 16 * 1024;

WebAuthSession::BrowserOpener &browserOpener()
{
    static WebAuthSession::BrowserOpener opener;
    return opener;
}

QList<QPointer<WebAuthSession>> &runningSessions()
{
    static QList<QPointer<WebAuthSession>> sessions;
    return sessions;
}

void logLine(const QString &line)
{
    std::fprintf(stderr, "WebAuthSession: %s\n", qPrintable(line));
}

QByteArray httpReply(int status, const QByteArray &reason, const QString &message)
{
    const QByteArray body = "<!doctype html><meta charset=\"utf-8\"><title>Ombrin</title><p>"
        + message.toHtmlEscaped().toUtf8() + "</p>\n";
    // Content-Length counts the UTF-8 bytes of the finished body, not the characters of the
    // message, so translated text with accents is not cut short.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
        + "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

WebAuthSession::WebAuthSession(QObject *parent)
    : QObject(parent)
{
}

WebAuthSession::~WebAuthSession()
{
    runningSessions().removeAll(this);
    // The dialog's parent is a window or nothing, not this session, so the QObject tree would not
    // delete it along with the session.
    if (m_dialog)
        delete m_dialog;
}

QUrl WebAuthSession::listenOnLoopback(const QString &path)
{
    // A second call before the sign-in ends reuses the server and so keeps the port; only the path
    // can differ. complete() drops the server, so the next sign-in listens on a new one.
    if (!m_loopback) {
        m_loopback = new QTcpServer(this);
        if (!m_loopback->listen(QHostAddress::LocalHost, 0)) {
            logLine(QStringLiteral("no loopback port for the redirect: ") + m_loopback->errorString());
            delete m_loopback;
            m_loopback = nullptr;
            return {};
        }
        connect(m_loopback, &QTcpServer::newConnection, this, &WebAuthSession::readLoopbackRequest);
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_loopback->serverPort());
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    return url;
}

bool WebAuthSession::start(const QUrl &consentURL, const QUrl &redirectURI, const QString &expectedState,
                           Completion completion)
{
    if (m_running)
        return false;
    m_redirect = redirectURI;
    m_expectedState = expectedState;
    m_completion = std::move(completion);
    // Set, with the expected values, before the browser opens: a redirect delivered from inside
    // the opener would otherwise be refused by handleRedirect() as not running.
    m_running = true;
    runningSessions().append(this);

    logLine(QStringLiteral("opening the browser on ") + redactedAddress(consentURL));
    // The opener may end the sign-in before it returns, and the session may be gone by then, so
    // this pointer is tested before any member is read.
    QPointer<WebAuthSession> self(this);
    const bool opened = browserOpener() ? browserOpener()(consentURL) : QDesktopServices::openUrl(consentURL);
    if (!self || !m_running) // the "browser" may already have come back (tests, a fast loopback)
        return true;
    if (!opened) {
        complete({WebAuthResult::Outcome::Failed, {}, QStringLiteral(QT_TRID_NOOP("Couldn't open the web browser."))});
        return true;
    }
    if (m_showsDialog) {
        QWidget *parent = m_dialogParent ? m_dialogParent.data() : QApplication::activeWindow();
        m_dialog = makeWaitingDialog(parent);
        // The Cancel button, Escape and closing the window all reject the dialog, so they all
        // arrive in cancel().
        connect(m_dialog, &QDialog::rejected, this, &WebAuthSession::cancel);
        m_dialog->open();
    }
    return true;
}

QDialog *WebAuthSession::makeWaitingDialog(QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("webAuthWaiting"));
    dialog->setWindowTitle(shownText(QT_TRID_NOOP("Sign in")));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    auto *label = new QLabel(shownText(QT_TRID_NOOP("Waiting for the browser…")), dialog);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *cancel = new QPushButton(shownText(QT_TRID_NOOP("Cancel")), dialog);
    cancel->setObjectName(QStringLiteral("cancel"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(cancel);
    layout->addLayout(row);
    return dialog;
}

void WebAuthSession::cancel()
{
    if (m_running)
        complete({WebAuthResult::Outcome::Cancelled, {}, {}});
}

bool WebAuthSession::matchesRedirect(const QUrl &url) const
{
    return url.isValid() && url.scheme().compare(m_redirect.scheme(), Qt::CaseInsensitive) == 0
        && url.host().compare(m_redirect.host(), Qt::CaseInsensitive) == 0 && url.port() == m_redirect.port()
        && url.path() == m_redirect.path();
}

bool WebAuthSession::handleRedirect(const QUrl &url)
{
    if (!m_running || !matchesRedirect(url))
        return false;
    // An empty expected state matches nothing, even a redirect without a state. A refusal leaves
    // the session running, so the right redirect can still arrive.
    if (firstQueryValue(url, QStringLiteral("state")) != m_expectedState || m_expectedState.isEmpty()) {
        logLine(QStringLiteral("refused a redirect to ") + redactedAddress(url) + QStringLiteral(" whose state does not match"));
        return false;
    }
    complete({WebAuthResult::Outcome::Callback, url, {}});
    return true;
}

bool WebAuthSession::deliverRedirect(const QUrl &url)
{
    const auto sessions = runningSessions(); // a completion may start or end sessions
    for (const QPointer<WebAuthSession> &session : sessions) {
        if (session && session->handleRedirect(url))
            return true;
    }
    return false;
}

void WebAuthSession::complete(WebAuthResult result)
{
    m_running = false;
    runningSessions().removeAll(this);
    if (m_loopback) {
        // This stops new connections only. Sockets already accepted belong to the application by
        // now, so the reply page can still be written after the server is gone.
        m_loopback->close();
        m_loopback->deleteLater();
        m_loopback = nullptr;
    }
    if (m_dialog) {
        QWidget *window = m_dialog->parentWidget() ? m_dialog->parentWidget()->window() : nullptr;
        // Closing an open dialog rejects it, which would call back into cancel() in the middle of
        // this teardown.
        m_dialog->disconnect(this);
        m_dialog->close();
        m_dialog = nullptr;
        if (window && result.outcome == WebAuthResult::Outcome::Callback) {
            window->raise();
            window->activateWindow();
        }
    }
    // Moved out before the call, so that a start() made from inside the completion stores its own
    // without overwriting the one being run.
    Completion completion = std::move(m_completion);
    m_completion = nullptr;
    if (completion)
        completion(result);
    Q_EMIT finished();
}

void WebAuthSession::readLoopbackRequest()
{
    while (m_loopback && m_loopback->hasPendingConnections()) {
        QTcpSocket *socket = m_loopback->nextPendingConnection();
        // The socket outlives the session's server so the browser still gets its page.
        socket->setParent(QCoreApplication::instance());
        // The head may arrive in several pieces, so the bytes are shared between the readyRead
        // calls of this socket.
        auto buffer = std::make_shared<QByteArray>();
        QPointer<WebAuthSession> self(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The socket, not the session, is the context here, so the handler still answers the
        // browser once the session is gone; self then reads as null.
        connect(socket, &QTcpSocket::readyRead, socket, [self, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
            if (headEnd < 0 && buffer->size() < maxRequestHead)
                return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            bool taken = false;
            if (self && headEnd >= 0 && requestLine.size() == 3 && requestLine[0] == "GET"
                && requestLine[1].startsWith('/')) {
                // The browser sends only path and query. The scheme, host and port come from the
                // awaited redirect, which leaves path and state for handleRedirect() to judge.
                // "GET /cb?state=x HTTP/1.1" becomes the awaited address with path /cb and query
                // state=x.
                QUrl url = self->m_redirect;
                const QUrl target = QUrl::fromEncoded("http://127.0.0.1" + requestLine[1]);
                url.setPath(target.path());
                url.setQuery(target.query(QUrl::FullyEncoded), QUrl::StrictMode);
                taken = self->handleRedirect(url);
            }
            // A request for something else, such as /favicon.ico, gets the 400 page and the
            // session goes on waiting.
            socket->write(taken ? httpReply(200, "OK", shownText(QT_TRID_NOOP("You're signed in. You can close this tab and return to Ombrin.")))
                                : httpReply(400, "Bad Request", shownText(QT_TRID_NOOP("This sign-in link doesn't belong to a running sign-in."))));
            socket->disconnectFromHost();
            buffer->clear();
        });
    }
}

void WebAuthSession::setBrowserOpener(BrowserOpener opener)
{
    browserOpener() = std::move(opener);
}

} // namespace ombrin
