/*
 * Builds and posts the notification for a finished note, and decides through the delegate whether
 * it may appear while the processing screen is up.
 */
#include "pipeline/ready_notification.h"

#include "pipeline/processing_coordinator.h"
#include "platform/shown_text.h"

#include <QUuid>

namespace ombrin {

QString readyNotificationBody(const QString &title)
{
    // A title of only spaces counts as missing and gets the general sentence instead of empty
    // quotes.
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return shownText(QT_TRID_NOOP("Your note is ready."));
    // The title goes in after the translation lookup, since the text with its %1 is the id.
    return shownText(QT_TRID_NOOP("“%1” is ready.")).arg(trimmed);
}

LocalNotification makeReadyNotification(const QString &title)
{
    LocalNotification n;
    n.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    n.title = shownText(QT_TRID_NOOP("Transcript ready"));
    n.body = readyNotificationBody(title);
    n.sound = true;
    return n;
}

void postReadyNotification(const QString &title) { Notifier::shared().add(makeReadyNotification(title)); }

ProcessingNotificationDelegate &ProcessingNotificationDelegate::shared()
{
    static ProcessingNotificationDelegate delegate;
    return delegate;
}

PresentationOptions ProcessingNotificationDelegate::willPresent(const LocalNotification &)
{
    // Empty options mean neither banner nor sound.
    if (processingScreenVisible())
        return {};
    return PresentationOption::Banner | PresentationOption::Sound;
}

} // namespace ombrin
