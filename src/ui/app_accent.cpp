#include "ui/app_accent.h"

#include "ui/app_theme.h"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace ombrin {

namespace {
constexpr const char *accentProperty = "ombrinAppAccent";
} // namespace

QColor AppAccent::defaultColor() { return BrandColors::blue(); }

QColor AppAccent::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(accentProperty);
        if (value.isValid())
            return value.value<QColor>();
    }
    return defaultColor();
}

void AppAccent::set(QWidget *widget, const QColor &accent)
{
    if (!widget)
        return;
    widget->setProperty(accentProperty, accent);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Highlight, accent);
    widget->setPalette(palette);

    // A widget that handles the event may rebuild its content and delete children gathered here
    // (a scroll area deletes its old widget at once); those are skipped. Widgets made by such a
    // rebuild are built with the new accent already.
    QList<QPointer<QWidget>> targets{widget};
    for (QWidget *child : widget->findChildren<QWidget *>())
        targets.append(child);
    for (const QPointer<QWidget> &target : std::as_const(targets)) {
        if (!target)
            continue;
        QEvent event(changeEventType());
        QCoreApplication::sendEvent(target, &event);
        target->update();
    }
}

QEvent::Type AppAccent::changeEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace ombrin
