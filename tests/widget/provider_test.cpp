#include "widget/tessarine_provider.h"
#include "widget/tessarine_widget.h"

#include "support/temp_home.h"

#include "platform/preferences.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ombrin;
using widgetkit::WidgetFamily;

namespace {

struct SuiteCase
{
    const char *name;
    bool writeSuite;                   // false: no suite file at all
    std::optional<qint64> storedCount; // nothing: key absent
    std::optional<QString> storedTitle;
    qint64 expectedCount;
    std::optional<QString> expectedTitle;
};

class ProviderTimelineTest : public test::TempHomeTest, public ::testing::WithParamInterface<SuiteCase>
{
};

widgetkit::Timeline<TessarineEntry> timelineNow(const TessarineProvider &provider, int *calls)
{
    widgetkit::Timeline<TessarineEntry> result;
    provider.getTimeline({}, [&](const widgetkit::Timeline<TessarineEntry> &t) {
        result = t;
        ++*calls;
    });
    return result;
}

TEST_P(ProviderTimelineTest, BuildsOneEntryFromTheSharedSuite)
{
    const SuiteCase &c = GetParam();
    if (c.writeSuite) {
        // Written by a separate handle, as the application's process would.
        Preferences &app = Preferences::suite(QString::fromLatin1(Preferences::appGroupSuite));
        app.setString(QStringLiteral("unrelated"), QStringLiteral("x"));
        if (c.storedCount)
            app.setInteger(QStringLiteral("noteCount"), *c.storedCount);
        if (c.storedTitle)
            app.setString(QStringLiteral("lastNoteTitle"), *c.storedTitle);
    }
    ASSERT_EQ(QFile::exists(TessarineProvider::suiteFilePath()), c.writeSuite);

    int calls = 0;
    const QDateTime before = QDateTime::currentDateTime();
    const auto timeline = timelineNow(TessarineProvider(), &calls);
    const QDateTime after = QDateTime::currentDateTime();

    EXPECT_EQ(calls, 1);
    ASSERT_EQ(timeline.entries.size(), 1);
    const TessarineEntry &entry = timeline.entries.first();
    EXPECT_EQ(entry.noteCount, c.expectedCount);
    EXPECT_EQ(entry.lastNoteTitle, c.expectedTitle);
    EXPECT_GE(entry.date, before);
    EXPECT_LE(entry.date, after);
    // Reload 30 minutes after a second reading of the clock, which comes after the entry's date.
    EXPECT_EQ(timeline.policy.kind, widgetkit::TimelineReloadPolicy::Kind::after);
    EXPECT_GE(timeline.policy.date, entry.date.addSecs(30 * 60));
    EXPECT_LE(timeline.policy.date, after.addSecs(30 * 60));
}

INSTANTIATE_TEST_SUITE_P(
    Suites, ProviderTimelineTest,
    ::testing::Values(SuiteCase{"absentSuite", false, {}, {}, 0, {}},
                      SuiteCase{"emptySuite", true, {}, {}, 0, {}},
                      SuiteCase{"countOnly", true, 5, {}, 5, {}},
                      SuiteCase{"titleOnly", true, {}, QStringLiteral("Standup"), 0, QStringLiteral("Standup")},
                      SuiteCase{"zeroCountWithTitle", true, 0, QStringLiteral("Old title"), 0, QStringLiteral("Old title")},
                      SuiteCase{"emptyTitleKept", true, 2, QString(""), 2, QString("")},
                      SuiteCase{"negativeCountPassedOn", true, -4, QStringLiteral("%d notes"), -4,
                                QStringLiteral("%d notes")}),
    [](const ::testing::TestParamInfo<SuiteCase> &info) { return std::string(info.param.name); });

class ProviderTest : public test::TempHomeTest
{
};

TEST_F(ProviderTest, EveryTimelineReadsTheSuiteAfresh)
{
    Preferences app(TessarineProvider::suiteFilePath());
    app.setInteger(QStringLiteral("noteCount"), 1);
    int calls = 0;
    const TessarineProvider provider;
    EXPECT_EQ(timelineNow(provider, &calls).entries.first().noteCount, 1);
    app.setInteger(QStringLiteral("noteCount"), 2);
    app.setString(QStringLiteral("lastNoteTitle"), QStringLiteral("Second"));
    const auto second = timelineNow(provider, &calls).entries.first();
    EXPECT_EQ(second.noteCount, 2);
    EXPECT_EQ(second.lastNoteTitle, QStringLiteral("Second"));
    app.remove(QStringLiteral("lastNoteTitle"));
    EXPECT_EQ(timelineNow(provider, &calls).entries.first().lastNoteTitle, std::nullopt);
}

TEST_F(ProviderTest, PlaceholderAndSnapshotIgnoreTheSuite)
{
    Preferences app(TessarineProvider::suiteFilePath());
    app.setInteger(QStringLiteral("noteCount"), 42);
    app.setString(QStringLiteral("lastNoteTitle"), QStringLiteral("Stored"));
    const TessarineProvider provider;
    const widgetkit::TimelineProviderContext contexts[] = {
        {WidgetFamily::systemSmall, widgetkit::displaySize(WidgetFamily::systemSmall), false},
        {WidgetFamily::systemMedium, widgetkit::displaySize(WidgetFamily::systemMedium), true},
    };
    for (const auto &context : contexts) {
        const QDateTime before = QDateTime::currentDateTime();
        const TessarineEntry placeholder = provider.placeholder(context);
        EXPECT_EQ(placeholder.noteCount, 0);
        EXPECT_EQ(placeholder.lastNoteTitle, std::nullopt);
        EXPECT_GE(placeholder.date, before);

        int calls = 0;
        TessarineEntry snapshot;
        provider.getSnapshot(context, [&](const TessarineEntry &e) {
            snapshot = e;
            ++calls;
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(snapshot.noteCount, 3);
        EXPECT_EQ(snapshot.lastNoteTitle, QStringLiteral("Meeting notes"));
        EXPECT_GE(snapshot.date, before);
    }
}

TEST(WidgetConfigurationTest, OffersOneWidgetInTwoSizesWithTheGalleryTexts)
{
    const auto bundle = TessarineWidgetBundle::body();
    ASSERT_EQ(bundle.size(), 1);
    const auto &config = *bundle.first();
    EXPECT_EQ(config.kind(), QStringLiteral("TessarineWidget"));
    EXPECT_EQ(config.displayName(), QStringLiteral("Quick Record"));
    EXPECT_EQ(config.description(), QStringLiteral("Click to instantly start recording a voice note."));
    EXPECT_EQ(config.supportedFamilies(), (QList<WidgetFamily>{WidgetFamily::systemSmall, WidgetFamily::systemMedium}));
    EXPECT_EQ(config.containerBackground().alpha(), 0);
}

TEST(WidgetConfigurationTest, ErasedOperationsCarryTheProvidersEntries)
{
    const auto config = TessarineWidget::body();
    int calls = 0;
    widgetkit::AnyEntry snapshot;
    config->getSnapshot({}, [&](const widgetkit::AnyEntry &e) {
        snapshot = e;
        ++calls;
    });
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(snapshot.value);
    const auto *entry = static_cast<const TessarineEntry *>(snapshot.value.get());
    EXPECT_EQ(entry->noteCount, 3);
    EXPECT_EQ(snapshot.date, entry->date);

    widgetkit::AnyTimeline timeline;
    config->getTimeline({}, [&](const widgetkit::AnyTimeline &t) {
        timeline = t;
        ++calls;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(timeline.entries.size(), 1);
    EXPECT_EQ(timeline.policy.kind, widgetkit::TimelineReloadPolicy::Kind::after);
}

} // namespace
