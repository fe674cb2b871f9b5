#pragma once

#include <QSize>

class QDialog;
class QWidget;

namespace ombrin {

// Shows a sheet's content in a window-modal dialog over the parent; the dialog closes when the content
// asks to be dismissed (its dismissRequested() signal) and deletes itself and the content.
class SheetHost
{
public:
    static QDialog *present(QWidget *parent, QWidget *content, const QSize &size);
};

} // namespace ombrin
