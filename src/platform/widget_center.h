#pragma once

#include <QObject>

namespace ombrin {

// Asks the desktop widget to redraw from the shared preferences. The host listens for a D-Bus signal
// on the session bus; without a bus the request is silently dropped (the host also watches the file).
class WidgetCenter : public QObject
{
    Q_OBJECT
public:
    static WidgetCenter &shared();

    static constexpr const char *objectPath = "/com/tessarine/WidgetCenter";
    static constexpr const char *interfaceName = "com.tessarine.WidgetCenter";
    static constexpr const char *signalName = "ReloadAllTimelines";

    void reloadAllTimelines();

Q_SIGNALS:
    // Emitted in-process for every request, sent or not.
    void reloadRequested();

private:
    using QObject::QObject;
};

} // namespace ombrin
