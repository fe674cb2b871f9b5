/*
 * Ties a content widget's dismissal signal, looked up by name at run time, to its sheet through a
 * small helper object.
 */
#include "library/sheet_host.h"

#include "ui/presentation.h"

namespace ombrin {

PresentedOverlay *SheetHost::present(QWidget *host, QWidget *content, const QSize &size)
{
    SheetOptions options;
    options.height = SheetHeight::points(size.height());
    options.width = size.width();
    Sheet *sheet = presentSheet(host, content, options);
    // The sheets share no base class, only the signal's name.
    if (content->metaObject()->indexOfSignal("dismissRequested()") >= 0)
        QObject::connect(content, SIGNAL(dismissRequested()), new SheetHost(sheet), SLOT(dismissSheet()));
    return sheet;
}

void SheetHost::dismissSheet()
{
    // The parent is the sheet passed in present(), so the helper is deleted along with it.
    if (auto *sheet = qobject_cast<PresentedOverlay *>(parent()))
        sheet->dismiss();
}

} // namespace ombrin
