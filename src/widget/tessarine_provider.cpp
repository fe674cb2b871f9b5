#include "widget/tessarine_provider.h"

#include "platform/paths.h"
#include "platform/preferences.h"

namespace ombrin {

TessarineEntry TessarineProvider::placeholder(const Context &) const
{
    return {QDateTime::currentDateTime(), 0, std::nullopt};
}

void TessarineProvider::getSnapshot(const Context &, const std::function<void(const TessarineEntry &)> &completion) const
{
    completion({QDateTime::currentDateTime(), snapshotNoteCount, QString::fromUtf8(snapshotTitle)});
}

QString TessarineProvider::suiteFilePath()
{
    // The file the platform preferences keep an app-group suite in (Preferences::suite).
    return Paths::appGroupDir() + QLatin1Char('/') + QLatin1String(suiteName) + QStringLiteral(".preferences.json");
}

void TessarineProvider::getTimeline(const Context &,
                                    const std::function<void(const widgetkit::Timeline<TessarineEntry> &)> &completion) const
{
    // A fresh handle each time, so a value written by the application since the last call is seen.
    // An unreadable or missing suite reads as empty: count 0, no title.
    const Preferences suite(suiteFilePath(), Preferences::Access::ReadOnly);
    TessarineEntry entry;
    entry.noteCount = suite.integerFor(QStringLiteral("noteCount"));
    entry.lastNoteTitle = suite.string(QStringLiteral("lastNoteTitle"));
    entry.date = QDateTime::currentDateTime();

    const QDateTime reload = QDateTime::currentDateTime().addSecs(qint64(reloadAfterMinutes) * 60);
    completion({{entry}, widgetkit::TimelineReloadPolicy::after(reload)});
}

} // namespace ombrin
