/*
 * Sends notifications to the desktop's notification service over D-Bus and tells by signal what
 * became of them. While the program is in front, add() lets the delegate decide first; then it
 * checks the bus and sends the call without waiting. Suppression and a missing bus are signalled
 * before add() returns, the service's answer later from the event loop.
 */
#include "platform/notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

#include <cstdio>

namespace ombrin {

namespace {
const char *const path = "/org/freedesktop/Notifications";
const char *const interface = "org.freedesktop.Notifications";
} // namespace

Notifier::Notifier(QDBusConnection connection, QObject *parent)
    : QObject(parent)
    , m_connection(std::move(connection))
{
}

Notifier::Notifier() = default;

Notifier &Notifier::shared()
{
    static Notifier *notifier = new Notifier();
    return *notifier;
}

QDBusConnection &Notifier::connection()
{
    // The session bus is looked up at first use unless a connection was given, and the same one is
    // kept afterwards.
    if (!m_connection)
        m_connection = QDBusConnection::sessionBus();
    return *m_connection;
}

bool Notifier::requestAuthorization() { return true; }

QString Notifier::escapeBody(const QString &body)
{
    QString out;
    out.reserve(body.size());
    // Each character is read once, so the ampersand of an entity just written is not escaped
    // again.
    for (const QChar c : body) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

bool Notifier::isForeground() const
{
    if (m_foreground)
        return m_foreground();
    // Without a QGuiApplication the cast gives null, so the program counts as in the background
    // and add() does not ask the delegate.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void Notifier::add(const LocalNotification &notification)
{
    bool sound = notification.sound;
    if (isForeground() && m_delegate) {
        const PresentationOptions options = m_delegate->willPresent(notification);
        // Either Banner or List is enough to send it; Sound alone is not.
        if (!(options & (PresentationOption::Banner | PresentationOption::List))) {
            Q_EMIT suppressed(notification.identifier);
            return;
        }
        // The delegate can silence a notification but not add a sound to a silent one.
        sound = sound && options.testFlag(PresentationOption::Sound);
    }

    if (!connection().isConnected()) {
        std::fprintf(stderr, "Notifier: notification not shown — no session bus\n");
        Q_EMIT deliveryFailed(notification.identifier, QStringLiteral("no session bus"));
        return;
    }

    QVariantMap hints;
    if (sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);

    QDBusMessage call = QDBusMessage::createMethodCall(m_service, QLatin1String(path),
                                                       QLatin1String(interface), QStringLiteral("Notify"));
    // Zero replaces no earlier notification, and -1 leaves the display time to the service; the
    // casts fix the D-Bus argument types.
    call << QCoreApplication::applicationName() << uint(0) << QString() << notification.title
         << escapeBody(notification.body) << QStringList() << hints << int(-1);

    auto *watcher = new QDBusPendingCallWatcher(connection().asyncCall(call), this);
    // Copied because the caller's notification may be gone when the reply arrives.
    const QString identifier = notification.identifier;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, identifier](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            const QString error = reply.error().message();
            std::fprintf(stderr, "Notifier: notification not shown — %s\n", qPrintable(error));
            Q_EMIT deliveryFailed(identifier, error);
            return;
        }
        Q_EMIT delivered(identifier, reply.value());
    });
}

} // namespace ombrin
