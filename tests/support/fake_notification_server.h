#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ombrin::test {

// A stand-in for the desktop's notification daemon: serves the org.freedesktop.Notifications
// interface on the given bus under a name of this test process (so test programs running at the
// same time on one bus do not meet), and records every Notify call. Point the Notifier at
// serviceName().
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received
    {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
    };

    explicit FakeNotificationServer(QDBusConnection connection = QDBusConnection::sessionBus());
    // A bus name of this process that no server owns unless a FakeNotificationServer does.
    static QString processServiceName();
    QString serviceName() const { return processServiceName(); }
    ~FakeNotificationServer() override;

    // False when the bus is missing or the name is already owned.
    bool isRegistered() const { return m_registered; }
    const QList<Received> &received() const { return m_received; }

public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);
    QStringList GetCapabilities();
    void CloseNotification(uint id);
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);

Q_SIGNALS:
    void notified();

private:
    QDBusConnection m_connection;
    QList<Received> m_received;
    uint m_nextId = 1;
    bool m_registered = false;
};

} // namespace ombrin::test
