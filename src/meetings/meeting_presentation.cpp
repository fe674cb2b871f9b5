/*
 * Ties the meeting screens to the shared sheet layer: one function presents content at a given
 * height, the other finds the sheet again from that content.
 */
#include "meetings/meeting_presentation.h"

#include "ui/presentation.h"

#include <QObject>

namespace ombrin {

void presentMeetingSheet(QWidget *host, QWidget *content, int heightPoints, std::function<void()> onClosed)
{
    SheetOptions options;
    options.height = SheetHeight::points(heightPoints);
    Sheet *sheet = presentSheet(host, content, options);
    // With the sheet as context, the callback is released along with it.
    QObject::connect(sheet, &PresentedOverlay::closed, sheet, [onClosed = std::move(onClosed)] {
        if (onClosed)
            onClosed();
    });
}

void closeMeetingSheet(QWidget *content)
{
    if (PresentedOverlay *overlay = PresentedOverlay::enclosing(content))
        overlay->dismiss();
}

} // namespace ombrin
