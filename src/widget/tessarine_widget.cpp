/*
 * Puts together what the host shows: a configuration that joins the provider, which supplies
 * entries, to a content function that builds a view for an entry and a family. Each call of body
 * makes a new configuration.
 */
#include "widget/tessarine_widget.h"

#include "widget/tessarine_provider.h"
#include "widget/tessarine_widget_medium_view.h"
#include "widget/tessarine_widget_small_view.h"
#include "widget/widget_style.h"

namespace ombrin {

using widgetkit::WidgetFamily;

QWidget *TessarineWidgetEntryView::make(const TessarineEntry &entry, WidgetFamily family, QWidget *parent)
{
    if (family == WidgetFamily::systemMedium)
        return new TessarineWidgetMediumView(entry, parent);
    // A family added to supportedFamilies in body gets this layout unless it is handled above.
    return new TessarineWidgetSmallView(entry, parent);
}

std::shared_ptr<const widgetkit::WidgetConfiguration> TessarineWidget::body()
{
    // Held in a variable because a lambda's type has no name; decltype needs the object to spell
    // the template argument.
    auto content = [](const TessarineEntry &entry, WidgetFamily family, QWidget *parent) {
        return TessarineWidgetEntryView::make(entry, family, parent);
    };
    auto configuration = std::make_shared<widgetkit::StaticConfiguration<TessarineProvider, decltype(content)>>(
        QString::fromLatin1(kind), TessarineProvider(), content);
    // Transparent, since each view paints its own gradient.
    configuration->containerBackground(Qt::transparent)
        .configurationDisplayName(widgetstyle::localized(displayName))
        .description(widgetstyle::localized(description))
        .supportedFamilies({WidgetFamily::systemSmall, WidgetFamily::systemMedium});
    return configuration;
}

QList<std::shared_ptr<const widgetkit::WidgetConfiguration>> TessarineWidgetBundle::body()
{
    return {TessarineWidget::body()};
}

} // namespace ombrin
