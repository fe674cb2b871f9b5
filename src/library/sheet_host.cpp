#include "library/sheet_host.h"

#include "ui/presentation.h"

namespace ombrin {

PresentedOverlay *SheetHost::present(QWidget *host, QWidget *content, const QSize &size)
{
    SheetOptions options;
    options.height = SheetHeight::points(size.height());
    options.width = size.width();
    Sheet *sheet = presentSheet(host, content, options);
    if (content->metaObject()->indexOfSignal("dismissRequested()") >= 0)
        QObject::connect(content, SIGNAL(dismissRequested()), sheet, SLOT(dismiss()));
    return sheet;
}

} // namespace ombrin
