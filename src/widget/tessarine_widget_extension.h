#pragma once

#include "widget/widget_kit.h"

#include <QObject>

namespace ombrin {

// The plug-in's entry point: the host loads the library and asks this object for the bundle.
class TessarineWidgetExtension : public QObject, public widgetkit::WidgetBundleInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OmbrinWidgetBundleInterface_iid)
    Q_INTERFACES(ombrin::widgetkit::WidgetBundleInterface)
public:
    QList<std::shared_ptr<const widgetkit::WidgetConfiguration>> widgets() const override;
};

} // namespace ombrin
