#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace ombrin {

class PresentedOverlay;

// Presents a sheet's content over the host's window with the shell's presentation helper; the
// sheet closes when the content asks to be dismissed (its dismissRequested() signal).
class SheetHost : public QObject
{
    Q_OBJECT
public:
    static PresentedOverlay *present(QWidget *host, QWidget *content, const QSize &size);

private Q_SLOTS:
    void dismissSheet();

private:
    using QObject::QObject;
};

} // namespace ombrin
