#pragma once

#include "widget/tessarine_entry.h"
#include "widget/widget_kit.h"

#include <memory>

namespace ombrin {

// Chooses the layout for the family being drawn: medium for systemMedium, small for every other family.
// It adds nothing around the chosen layout, so it returns that layout itself.
struct TessarineWidgetEntryView
{
    static QWidget *make(const TessarineEntry &entry, widgetkit::WidgetFamily family, QWidget *parent = nullptr);
};

// The one widget of the program: kind, gallery texts, families, provider and content.
struct TessarineWidget
{
    static constexpr const char *kind = "TessarineWidget";
    static constexpr const char *displayName = QT_TRID_NOOP("Quick Record");
    static constexpr const char *description = QT_TRID_NOOP("Click to instantly start recording a voice note.");

    static std::shared_ptr<const widgetkit::WidgetConfiguration> body();
};

// The program's bundle: exactly one widget.
struct TessarineWidgetBundle
{
    static QList<std::shared_ptr<const widgetkit::WidgetConfiguration>> body();
};

} // namespace ombrin
