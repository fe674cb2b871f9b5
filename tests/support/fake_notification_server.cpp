#include "support/fake_notification_server.h"

#include <QCoreApplication>

namespace ombrin::test {

namespace {
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

QString FakeNotificationServer::processServiceName()
{
    return QStringLiteral("org.freedesktop.Notifications.TestProcess%1").arg(QCoreApplication::applicationPid());
}

FakeNotificationServer::FakeNotificationServer(QDBusConnection connection)
    : m_connection(std::move(connection))
{
    if (!m_connection.isConnected())
        return;
    m_registered = m_connection.registerObject(objectPath, this, QDBusConnection::ExportAllSlots)
        && m_connection.registerService(processServiceName());
}

FakeNotificationServer::~FakeNotificationServer()
{
    if (m_connection.isConnected()) {
        m_connection.unregisterService(processServiceName());
        m_connection.unregisterObject(objectPath);
    }
}

uint FakeNotificationServer::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                    const QString &summary, const QString &body, const QStringList &actions,
                                    const QVariantMap &hints, int expireTimeout)
{
    m_received.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
    Q_EMIT notified();
    return m_nextId++;
}

QStringList FakeNotificationServer::GetCapabilities()
{
    return {QStringLiteral("body"), QStringLiteral("body-markup"), QStringLiteral("sound")};
}

void FakeNotificationServer::CloseNotification(uint) {}

QString FakeNotificationServer::GetServerInformation(QString &vendor, QString &version, QString &specVersion)
{
    vendor = QStringLiteral("Ombrin tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake-notifications");
}

} // namespace ombrin::test
