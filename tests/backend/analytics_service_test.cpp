#include "backend/analytics_service.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/leftover_work.h"
#include "support/temp_home.h"

#include "platform/app_info.h"
#include "platform/preferences.h"
#include "platform/request_in_flight.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace ombrin;
using namespace ombrin::test;

namespace {

const QString POST = QStringLiteral("POST");
const QString batchPath = QStringLiteral("/batch/");
const QString key = QStringLiteral("phc_0123456789abcdefghijABCDEFGHIJ0123456789abcd");

class AnalyticsServiceTest : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        prefs().setString(QStringLiteral("analytics_host"), ingestion.baseUrl());
        prefs().setString(QStringLiteral("analytics_project_key"), key);
    }
    static Preferences &prefs() { return Preferences::standard(); }
    static QJsonArray queue()
    {
        return QJsonDocument::fromJson(prefs().data(QStringLiteral("analytics_queue")).value_or(QByteArray())).array();
    }
    static QStringList events(const QJsonArray &records, const QString &property = QStringLiteral("n"))
    {
        QStringList names;
        for (const QJsonValue &r : records) {
            const QJsonObject o = r.toObject();
            const QJsonValue n = o.value(QStringLiteral("properties")).toObject().value(property);
            names.append(o.value(QStringLiteral("event")).toString() + (n.isUndefined() ? QString() : QString::number(n.toInt())));
        }
        return names;
    }
    QJsonArray batch(size_t i) const { return ingestion.requests(POST, batchPath).at(i).json().value(QStringLiteral("batch")).toArray(); }
    static bool waitForUploads(const QSignalSpy &spy, int n) { return waitUntil([&] { return spy.count() >= n; }); }

    FakeBackend ingestion;
};

TEST_F(AnalyticsServiceTest, AcceptedUploadSendsTheBatchAndEmptiesTheQueue)
{
    ingestion.on(POST, batchPath, ScriptedReply::text(204, QByteArray()));
    AnalyticsService analytics;
    QSignalSpy uploads(&analytics, &AnalyticsService::uploadFinished);
    analytics.track(QStringLiteral("transcription_completed"),
                    {{QStringLiteral("source"), QStringLiteral("record")}, {QStringLiteral("duration_seconds"), 12.5},
                     {QStringLiteral("app_version"), QStringLiteral("caller's")}});
    ASSERT_TRUE(waitForUploads(uploads, 1));
    EXPECT_TRUE(uploads.at(0).at(0).toBool());
    EXPECT_TRUE(queue().isEmpty());

    const auto sent = ingestion.requests(POST, batchPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header(QStringLiteral("Content-Type")), "application/json");
    const QJsonObject body = sent[0].json();
    EXPECT_EQ(body.value(QStringLiteral("api_key")).toString(), key);
    const QJsonArray records = body.value(QStringLiteral("batch")).toArray();
    ASSERT_EQ(records.size(), 1);
    const QJsonObject record = records.at(0).toObject();
    EXPECT_EQ(record.value(QStringLiteral("event")).toString(), QStringLiteral("transcription_completed"));
    const QString distinct = record.value(QStringLiteral("distinct_id")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")).match(distinct).hasMatch());
    EXPECT_EQ(distinct, AnalyticsService::distinctID());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(record.value(QStringLiteral("timestamp")).toString()).hasMatch());
    EXPECT_EQ(record.value(QStringLiteral("properties")).toObject(),
              (QJsonObject{{QStringLiteral("source"), QStringLiteral("record")}, {QStringLiteral("duration_seconds"), 12.5},
                           {QStringLiteral("app_version"), AppInfo::shortVersion()}}));
}

TEST_F(AnalyticsServiceTest, RejectedUploadKeepsTheEventsForTheNextOne)
{
    ingestion.on(POST, batchPath, {ScriptedReply::detail(500, QStringLiteral("x")), ScriptedReply::text(400, "bad"),
                                   ScriptedReply::json({{QStringLiteral("status"), 1}})});
    AnalyticsService analytics;
    QSignalSpy uploads(&analytics, &AnalyticsService::uploadFinished);
    for (int n = 1; n <= 3; ++n) {
        analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), n}});
        ASSERT_TRUE(waitForUploads(uploads, n));
    }
    EXPECT_FALSE(uploads.at(0).at(0).toBool());
    EXPECT_FALSE(uploads.at(1).at(0).toBool());
    EXPECT_TRUE(uploads.at(2).at(0).toBool());
    EXPECT_EQ(events(batch(0)), QStringList{QStringLiteral("e1")});
    EXPECT_EQ(events(batch(1)), (QStringList{QStringLiteral("e1"), QStringLiteral("e2")}));
    EXPECT_EQ(events(batch(2)), (QStringList{QStringLiteral("e1"), QStringLiteral("e2"), QStringLiteral("e3")}));
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(AnalyticsServiceTest, OneUploadInFlightAndExactlyItsEventsRemoved)
{
    ingestion.on(POST, batchPath, {ScriptedReply::stalled(), ScriptedReply::text(200, "{}")});
    AnalyticsService analytics;
    QSignalSpy uploads(&analytics, &AnalyticsService::uploadFinished);
    analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), 1}});
    ASSERT_TRUE(ingestion.waitForRequests(POST, batchPath, 1));
    analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), 2}});
    analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), 3}});
    ASSERT_TRUE(waitUntil([] { return queue().size() == 3; }));
    QTest::qWait(200);
    EXPECT_EQ(ingestion.count(POST, batchPath), 1); // the others wait for the one in flight

    ingestion.releaseStalls();
    ASSERT_TRUE(waitForUploads(uploads, 2));
    ASSERT_EQ(ingestion.count(POST, batchPath), 2);
    EXPECT_EQ(events(batch(0)), QStringList{QStringLiteral("e1")});
    EXPECT_EQ(events(batch(1)), (QStringList{QStringLiteral("e2"), QStringLiteral("e3")}));
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(AnalyticsServiceTest, EventsDroppedByTheCapDuringAnUploadAreNotRemovedTwice)
{
    ingestion.on(POST, batchPath, {ScriptedReply::stalled(), ScriptedReply::text(200, "{}")});
    AnalyticsService analytics(3);
    QSignalSpy uploads(&analytics, &AnalyticsService::uploadFinished);
    analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), 1}}); // uploads e1, stalled
    ASSERT_TRUE(ingestion.waitForRequests(POST, batchPath, 1));
    for (int n = 2; n <= 5; ++n)
        analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), n}}); // the cap drops e1 and e2
    ASSERT_TRUE(waitUntil([] { return events(queue()).contains(QStringLiteral("e5")); }));
    EXPECT_EQ(events(queue()), (QStringList{QStringLiteral("e3"), QStringLiteral("e4"), QStringLiteral("e5")}));

    ingestion.releaseStalls();
    ASSERT_TRUE(waitForUploads(uploads, 2));
    EXPECT_EQ(events(batch(0)), QStringList{QStringLiteral("e1")});
    // e1 already left the queue, so the accepted upload removes nothing else: e3 is not lost.
    EXPECT_EQ(events(batch(1)), (QStringList{QStringLiteral("e3"), QStringLiteral("e4"), QStringLiteral("e5")}));
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(AnalyticsServiceTest, The501stEventDropsTheOldest)
{
    QJsonArray stored;
    for (int n = 1; n <= 500; ++n)
        stored.append(QJsonObject{{QStringLiteral("event"), QStringLiteral("e")},
                                  {QStringLiteral("properties"), QJsonObject{{QStringLiteral("n"), n}}}});
    prefs().setData(QStringLiteral("analytics_queue"), QJsonDocument(stored).toJson(QJsonDocument::Compact));
    ingestion.on(POST, batchPath, ScriptedReply::detail(500, QStringLiteral("down")));
    AnalyticsService analytics;
    QSignalSpy uploads(&analytics, &AnalyticsService::uploadFinished);
    analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), 501}});
    ASSERT_TRUE(waitForUploads(uploads, 1));
    const QStringList queued = events(queue());
    ASSERT_EQ(queued.size(), 500);
    EXPECT_EQ(queued.first(), QStringLiteral("e2"));
    EXPECT_EQ(queued.last(), QStringLiteral("e501"));
    EXPECT_EQ(batch(0).size(), 500); // the whole queue goes in one batch
}

TEST_F(AnalyticsServiceTest, FirstOpenIsReportedOnce)
{
    prefs().setString(QStringLiteral("analytics_project_key"), QString());
    AnalyticsService analytics;
    analytics.trackAppOpened();
    analytics.trackAppOpened();
    ASSERT_TRUE(waitUntil([] { return queue().size() == 2; }));
    const QJsonArray records = queue();
    for (int i = 0; i < 2; ++i) {
        const QJsonObject r = records.at(i).toObject();
        EXPECT_EQ(r.value(QStringLiteral("event")).toString(), QStringLiteral("app_opened"));
        EXPECT_EQ(r.value(QStringLiteral("properties")).toObject().value(QStringLiteral("is_first_open")), QJsonValue(i == 0));
    }
    EXPECT_EQ(prefs().boolValue(QStringLiteral("analytics_first_open_done")), true);
}

TEST_F(AnalyticsServiceTest, UnreadableStoredQueueCountsAsEmptyAndHostsMustBeSafe)
{
    prefs().setData(QStringLiteral("analytics_queue"), "[1, 2]");
    // A plain-HTTP host other than this machine would carry the key in clear: nothing is sent.
    prefs().setString(QStringLiteral("analytics_host"), QStringLiteral("http://example.com"));
    AnalyticsService analytics;
    analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), 1}});
    ASSERT_TRUE(waitUntil([] { return queue().size() == 1; }));
    EXPECT_EQ(events(queue()), QStringList{QStringLiteral("e1")});
    EXPECT_TRUE(ingestion.requests().empty());
}

// An upload is listed among the program's requests in flight while it runs, so the end of a case can end it: it is
// aborted, its events stay queued for the next upload, and nothing is left in flight. Without a key nothing is.
TEST_F(AnalyticsServiceTest, AnUploadIsInFlightUntilItEndsAndAnEndedOneKeepsItsEvents)
{
    ingestion.on(POST, batchPath, {ScriptedReply::stalled(), ScriptedReply::text(200, "{}")});
    AnalyticsService analytics;
    QSignalSpy uploads(&analytics, &AnalyticsService::uploadFinished);
    analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), 1}});
    ASSERT_TRUE(ingestion.waitForRequests(POST, batchPath, 1));
    const QStringList upload{POST + QLatin1Char(' ') + ingestion.baseUrl() + batchPath};
    EXPECT_EQ(RequestInFlight::all(), upload);

    EXPECT_EQ(endRequestsInFlight(), upload);
    EXPECT_TRUE(RequestInFlight::all().isEmpty());
    ASSERT_EQ(uploads.count(), 1);
    EXPECT_FALSE(uploads.at(0).at(0).toBool()) << "the ended upload was not taken";
    EXPECT_EQ(events(queue()), QStringList{QStringLiteral("e1")});

    ingestion.releaseStalls();
    analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), 2}});
    ASSERT_TRUE(waitForUploads(uploads, 2));
    EXPECT_TRUE(uploads.at(1).at(0).toBool());
    EXPECT_EQ(events(batch(1)), (QStringList{QStringLiteral("e1"), QStringLiteral("e2")}));
    EXPECT_TRUE(waitUntil([] { return RequestInFlight::all().isEmpty(); }));

    prefs().setString(QStringLiteral("analytics_project_key"), QString());
    analytics.track(QStringLiteral("e"), {{QStringLiteral("n"), 3}});
    EXPECT_TRUE(RequestInFlight::all().isEmpty()) << "nothing is asked without a key";
    EXPECT_TRUE(waitUntil([] { return events(queue()) == QStringList{QStringLiteral("e3")}; }));
}

} // namespace
