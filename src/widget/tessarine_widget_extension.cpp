/*
 * Passes the bundle's widgets to the host, built anew on each call.
 */
#include "widget/tessarine_widget_extension.h"

#include "widget/tessarine_widget.h"

namespace ombrin {

QList<std::shared_ptr<const widgetkit::WidgetConfiguration>> TessarineWidgetExtension::widgets() const
{
    return TessarineWidgetBundle::body();
}

} // namespace ombrin
