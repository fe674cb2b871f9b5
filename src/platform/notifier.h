#pragma once

#include <QDBusConnection>
#include <QFlags>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace ombrin {

// One local notification as the program builds it.
struct LocalNotification
{
    QString identifier;
    QString title;
    QString body;
    bool sound = true;

    bool operator==(const LocalNotification &) const = default;
};

// How a notification that arrives while the program is in the foreground is shown.
enum class PresentationOption { Banner = 0x1, Sound = 0x2, List = 0x4, Badge = 0x8 };
Q_DECLARE_FLAGS(PresentationOptions, PresentationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(PresentationOptions)

// Decides how a foreground notification is presented. Asked once per notification.
class NotificationDelegate
{
public:
    virtual ~NotificationDelegate() = default;
    virtual PresentationOptions willPresent(const LocalNotification &notification) = 0;
};

// Local notifications over the desktop's org.freedesktop.Notifications service. Posting never
// fails visibly: without a notification server the notification is dropped with one log line.
class Notifier : public QObject
{
    Q_OBJECT
public:
    explicit Notifier(QDBusConnection connection, QObject *parent = nullptr);

    // The notifier on the session bus, connected at its first notification rather than at start-up.
    static Notifier &shared();

    // Desktop notification servers need no permission; the request is always granted.
    bool requestAuthorization();

    // Not owned; the delegate must outlive its use. Null means every notification shows as a banner with sound.
    void setDelegate(NotificationDelegate *delegate) { m_delegate = delegate; }
    NotificationDelegate *delegate() const { return m_delegate; }

    // Whether the program is in the foreground; by default the GUI application's state.
    void setForegroundCheck(std::function<bool()> check) { m_foreground = std::move(check); }

    static constexpr const char *standardService = "org.freedesktop.Notifications";
    // The bus name of the notification server; tests point it at their own fake.
    void setServiceName(const QString &name) { m_service = name; }
    QString serviceName() const { return m_service; }

    // Sends the notification at once. The outcome arrives as one of the signals below.
    void add(const LocalNotification &notification);

    // Servers may read the body as markup; this keeps user text literal.
    static QString escapeBody(const QString &body);

Q_SIGNALS:
    void delivered(const QString &identifier, uint serverId);
    void deliveryFailed(const QString &identifier, const QString &error);
    // The delegate chose not to present the notification.
    void suppressed(const QString &identifier);

private:
    Notifier();
    bool isForeground() const;
    QDBusConnection &connection();

    std::optional<QDBusConnection> m_connection; // none until the shared notifier's first use
    QString m_service = QString::fromLatin1(standardService);
    NotificationDelegate *m_delegate = nullptr;
    std::function<bool()> m_foreground;
};

} // namespace ombrin
