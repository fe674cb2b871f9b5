/*
 * Broadcasts a reload request as a D-Bus signal when the session bus is connected, then emits the
 * in-process signal in either case, without awaiting a reply.
 */
#include "platform/widget_center.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace ombrin {

WidgetCenter &WidgetCenter::shared()
{
    static WidgetCenter *center = new WidgetCenter();
    return *center;
}

void WidgetCenter::reloadAllTimelines()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        bus.send(QDBusMessage::createSignal(QLatin1String(objectPath), QLatin1String(interfaceName), QLatin1String(signalName)));
    Q_EMIT reloadRequested();
}

} // namespace ombrin
