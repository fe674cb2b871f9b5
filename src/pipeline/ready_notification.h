#pragma once

#include "platform/notifier.h"

#include <QString>

namespace ombrin {

// The body of the "Transcript ready" notification for a note title.
QString readyNotificationBody(const QString &title);
// The notification itself, with a fresh identifier each time.
LocalNotification makeReadyNotification(const QString &title);
// Posts "Transcript ready" for a finished note. Never fails visibly.
void postReadyNotification(const QString &title);

// Keeps the banner away while the processing screen shows (its done panel says the same thing);
// otherwise a banner with sound. Installed on Notifier::shared() at start-up.
class ProcessingNotificationDelegate final : public NotificationDelegate
{
public:
    static ProcessingNotificationDelegate &shared();
    PresentationOptions willPresent(const LocalNotification &notification) override;
};

} // namespace ombrin
