#include "pipeline/ready_notification.h"

#include "pipeline/processing_coordinator.h"

#include <QUuid>

namespace ombrin {

QString readyNotificationBody(const QString &title)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Your note is ready.");
    return QChar(0x201C) + trimmed + QChar(0x201D) + QStringLiteral(" is ready.");
}

LocalNotification makeReadyNotification(const QString &title)
{
    LocalNotification n;
    n.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    n.title = QStringLiteral("Transcript ready");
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
    if (processingScreenVisible())
        return {};
    return PresentationOption::Banner | PresentationOption::Sound;
}

} // namespace ombrin
