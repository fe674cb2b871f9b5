/*
 * Checks that a request to reload all timelines goes out on two paths: as a Qt signal inside the
 * process and as a signal on the session D-Bus. The first test spies on the shared object, the
 * second subscribes a small receiver to the bus, which needs a running session bus.
 */
#include "platform/widget_center.h"

#include "support/async.h"
#include "support/requirements.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

class Listener : public QObject
{
    Q_OBJECT
public:
    int received = 0;
public Q_SLOTS:
    // Connected by name through SLOT(), so it has to stay a slot that moc knows.
    void onReload() { ++received; }
};

TEST(WidgetCenterTest, EveryRequestIsAnnouncedInProcess)
{
    QSignalSpy spy(&WidgetCenter::shared(), &WidgetCenter::reloadRequested);
    WidgetCenter::shared().reloadAllTimelines();
    WidgetCenter::shared().reloadAllTimelines();
    EXPECT_EQ(spy.size(), 2);
}

TEST(RealWidgetCenterTest, TheHostHearsTheRequestOnTheSessionBus)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    OMBRIN_REQUIRE(bus.isConnected(), "a session bus");
    Listener listener;
    // Other test programs share this bus and send the same signal: listen to this process only.
    ASSERT_TRUE(bus.connect(bus.baseService(), QLatin1String(WidgetCenter::objectPath), QLatin1String(WidgetCenter::interfaceName),
                            QLatin1String(WidgetCenter::signalName), &listener, SLOT(onReload())));
    WidgetCenter::shared().reloadAllTimelines();
    // The bus delivers through the event loop, so the count is polled rather than read right after
    // the call.
    EXPECT_TRUE(test::waitUntil([&] { return listener.received == 1; }));
}

} // namespace

#include "widget_center_test.moc"
