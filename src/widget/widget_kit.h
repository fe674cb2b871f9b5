#pragma once

// A small widget framework shared by widget plug-ins and the desktop host that shows them: families and
// their sizes, timelines with a reload policy, a type-erased static configuration and link areas.
// Header-only, so the host can use it without linking any plug-in code.

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ombrin::widgetkit {

enum class WidgetFamily { systemSmall, systemMedium, systemLarge };

inline QString familyName(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall: return QStringLiteral("systemSmall");
    case WidgetFamily::systemMedium: return QStringLiteral("systemMedium");
    case WidgetFamily::systemLarge: return QStringLiteral("systemLarge");
    }
    return {};
}

inline std::optional<WidgetFamily> familyFromName(const QString &name)
{
    for (WidgetFamily f : {WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge})
        if (familyName(f) == name)
            return f;
    return std::nullopt;
}

// The desktop sizes the host gives each family, in device-independent pixels.
inline QSize displaySize(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall: return {170, 170};
    case WidgetFamily::systemMedium: return {364, 170};
    case WidgetFamily::systemLarge: return {364, 382};
    }
    return {170, 170};
}

// Radius of the host's rounded widget outline; views that fill their container follow it.
inline constexpr qreal containerCornerRadius = 22.0;

// What the host tells a provider about the widget it asks for.
struct TimelineProviderContext
{
    WidgetFamily family = WidgetFamily::systemSmall;
    QSize displaySize = widgetkit::displaySize(WidgetFamily::systemSmall);
    bool isPreview = false;
};

struct TimelineReloadPolicy
{
    enum class Kind { atEnd, after, never };
    Kind kind = Kind::atEnd;
    QDateTime date; // for `after`

    static TimelineReloadPolicy atEnd() { return {Kind::atEnd, {}}; }
    static TimelineReloadPolicy after(const QDateTime &date) { return {Kind::after, date}; }
    static TimelineReloadPolicy never() { return {Kind::never, {}}; }
    bool operator==(const TimelineReloadPolicy &) const = default;
};

template <class Entry>
struct Timeline
{
    QList<Entry> entries;
    TimelineReloadPolicy policy;
};

// An entry as the host sees it: its date and an opaque value only the plug-in reads.
struct AnyEntry
{
    QDateTime date;
    std::shared_ptr<const void> value;
};

struct AnyTimeline
{
    QList<AnyEntry> entries;
    TimelineReloadPolicy policy;
};

// ---- Links ------------------------------------------------------------------------------------

inline constexpr const char *linkProperty = "widgetkitLink";

// Makes the widget (and everything inside it) a link area opening url. Set on a view's top widget it is
// the widget-wide link, used where no inner link area is hit.
inline void setWidgetURL(QWidget *widget, const QUrl &url)
{
    widget->setProperty(linkProperty, url);
}

inline QUrl widgetURL(const QWidget *widget)
{
    return widget->property(linkProperty).toUrl();
}

// The link a click at pos (in view coordinates) opens: the innermost link area under it, else the view's
// widget-wide link; empty when neither exists.
inline QUrl linkAt(QWidget *view, const QPoint &pos)
{
    for (QWidget *w = view->childAt(pos); w && w != view; w = w->parentWidget()) {
        const QUrl url = widgetURL(w);
        if (url.isValid())
            return url;
    }
    return widgetURL(view);
}

struct LinkArea
{
    QRect rect; // in view coordinates
    QUrl url;
    bool operator==(const LinkArea &) const = default;
};

// Every link area of a view, the widget-wide link first.
inline QList<LinkArea> linkAreas(QWidget *view)
{
    QList<LinkArea> areas;
    if (widgetURL(view).isValid())
        areas.append({view->rect(), widgetURL(view)});
    for (QWidget *child : view->findChildren<QWidget *>()) {
        const QUrl url = widgetURL(child);
        if (url.isValid() && child->isVisibleTo(view))
            areas.append({QRect(child->mapTo(view, QPoint(0, 0)), child->size()), url});
    }
    return areas;
}

// ---- Configuration ----------------------------------------------------------------------------

// One widget as the host uses it: gallery texts, families, the provider's three operations and the
// content rule that turns an entry into a view.
class WidgetConfiguration
{
public:
    virtual ~WidgetConfiguration() = default;

    virtual QString kind() const = 0;
    virtual QString displayName() const = 0;
    virtual QString description() const = 0;
    virtual QList<WidgetFamily> supportedFamilies() const = 0;
    // The colour the host fills the widget's container with before the view draws.
    virtual QColor containerBackground() const = 0;

    virtual AnyEntry placeholder(const TimelineProviderContext &context) const = 0;
    virtual void getSnapshot(const TimelineProviderContext &context, const std::function<void(AnyEntry)> &completion) const = 0;
    virtual void getTimeline(const TimelineProviderContext &context,
                             const std::function<void(AnyTimeline)> &completion) const = 0;
    // A new view of the entry in the family's layout (the family is the view's environment).
    virtual QWidget *makeView(const AnyEntry &entry, WidgetFamily family, QWidget *parent = nullptr) const = 0;
};

// A provider has `using Entry = ...;` (with a `date` field) and placeholder(context),
// getSnapshot(context, completion(Entry)) and getTimeline(context, completion(Timeline<Entry>)).
// Content is callable as QWidget *(const Entry &, WidgetFamily, QWidget *parent).
template <class Provider, class Content>
class StaticConfiguration final : public WidgetConfiguration
{
public:
    using Entry = typename Provider::Entry;

    StaticConfiguration(QString kind, Provider provider, Content content)
        : m_kind(std::move(kind)), m_provider(std::move(provider)), m_content(std::move(content))
    {
    }

    StaticConfiguration &configurationDisplayName(const QString &name) { m_displayName = name; return *this; }
    StaticConfiguration &description(const QString &text) { m_description = text; return *this; }
    StaticConfiguration &supportedFamilies(const QList<WidgetFamily> &families) { m_families = families; return *this; }
    StaticConfiguration &containerBackground(const QColor &colour) { m_background = colour; return *this; }

    QString kind() const override { return m_kind; }
    QString displayName() const override { return m_displayName; }
    QString description() const override { return m_description; }
    QList<WidgetFamily> supportedFamilies() const override { return m_families; }
    QColor containerBackground() const override { return m_background; }

    AnyEntry placeholder(const TimelineProviderContext &context) const override
    {
        return erase(m_provider.placeholder(context));
    }

    void getSnapshot(const TimelineProviderContext &context, const std::function<void(AnyEntry)> &completion) const override
    {
        m_provider.getSnapshot(context, [&completion](const Entry &entry) { completion(erase(entry)); });
    }

    void getTimeline(const TimelineProviderContext &context, const std::function<void(AnyTimeline)> &completion) const override
    {
        m_provider.getTimeline(context, [&completion](const Timeline<Entry> &timeline) {
            AnyTimeline any{{}, timeline.policy};
            for (const Entry &entry : timeline.entries)
                any.entries.append(erase(entry));
            completion(any);
        });
    }

    QWidget *makeView(const AnyEntry &entry, WidgetFamily family, QWidget *parent) const override
    {
        return m_content(*static_cast<const Entry *>(entry.value.get()), family, parent);
    }

private:
    static AnyEntry erase(const Entry &entry) { return {entry.date, std::make_shared<const Entry>(entry)}; }

    QString m_kind;
    Provider m_provider;
    Content m_content;
    QString m_displayName;
    QString m_description;
    QList<WidgetFamily> m_families{WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge};
    QColor m_background{Qt::white};
};

// What a widget plug-in exports: its bundle of widgets.
class WidgetBundleInterface
{
public:
    virtual ~WidgetBundleInterface() = default;
    virtual QList<std::shared_ptr<const WidgetConfiguration>> widgets() const = 0;
};

} // namespace ombrin::widgetkit

#define OmbrinWidgetBundleInterface_iid "com.tessarine.widgetkit.WidgetBundle/1.0"
Q_DECLARE_INTERFACE(ombrin::widgetkit::WidgetBundleInterface, OmbrinWidgetBundleInterface_iid)
