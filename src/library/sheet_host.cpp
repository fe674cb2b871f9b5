#include "library/sheet_host.h"

#include <QDialog>
#include <QVBoxLayout>

namespace ombrin {

QDialog *SheetHost::present(QWidget *parent, QWidget *content, const QSize &size)
{
    auto *dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    content->setParent(dialog);
    column->addWidget(content);
    dialog->resize(size);
    if (content->metaObject()->indexOfSignal("dismissRequested()") >= 0)
        QObject::connect(content, SIGNAL(dismissRequested()), dialog, SLOT(close()));
    dialog->open();
    return dialog;
}

} // namespace ombrin
