#pragma once

#include "widget/tessarine_entry.h"
#include "widget/widget_kit.h"

#include <functional>

namespace ombrin {

// Builds the widget's entries from the two values the application keeps in the shared suite
// ("noteCount", "lastNoteTitle"). Stateless; every timeline reads the suite afresh.
class TessarineProvider
{
public:
    using Entry = TessarineEntry;
    using Context = widgetkit::TimelineProviderContext;

    static constexpr const char *suiteName = "group.com.tessarine.app";
    static constexpr qint64 snapshotNoteCount = 3;
    static constexpr const char *snapshotTitle = "Meeting notes";
    static constexpr int reloadAfterMinutes = 30;

    TessarineEntry placeholder(const Context &context) const;
    void getSnapshot(const Context &context, const std::function<void(const TessarineEntry &)> &completion) const;
    void getTimeline(const Context &context,
                     const std::function<void(const widgetkit::Timeline<TessarineEntry> &)> &completion) const;

    // The shared suite's file (the application writes it, the host watches it).
    static QString suiteFilePath();
};

} // namespace ombrin
