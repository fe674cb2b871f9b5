#include "notedetail/summary_request.h"
#include "notedetail/summary_text.h"

#include "backend/api_error.h"

#include "notedetail_fixture.h"

#include <QSignalSpy>

using namespace ombrin;
using namespace std::chrono_literals;
using test::ScriptedReply;

namespace {

TEST(SummaryText, LinesSplitAtEveryLineBreakAndDropBlankOnes)
{
    struct Row
    {
        QString summary;
        QStringList lines;
    };
    const Row rows[] = {
        {"One line only", {"One line only"}},
        {"First\n   \n\t\n", {"First"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {QString("a") + QChar(0x2028) + "b" + QChar(0x2029) + "c", {"a", "b", "c"}},
        {QString("a") + QChar(0x0085) + "b\vc\fd\re", {"a", "b", "c", "d", "e"}},
        {"  - one \n\t* two\t", {"- one", "* two"}},
        {"", {}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(SummaryText::lines(row.summary), row.lines) << row.summary.toStdString();
}

TEST(SummaryText, OneLeadingListMarkerIsStripped)
{
    const std::pair<QString, QString> rows[] = {
        {"- **Bold** start", "**Bold** start"}, {"•Direct", "Direct"},  {"* star", "star"},
        {"· dot", "dot"},                       {"1. numbered", "1. numbered"}, {"-- double", "- double"},
        {"plain", "plain"},
    };
    for (const auto &[line, expected] : rows)
        EXPECT_EQ(SummaryText::withoutListMarker(line), expected) << line.toStdString();
}

TEST(SummaryText, PercentageFollowsElapsedTimeAndNeverReachesAHundred)
{
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    const std::pair<double, int> rows[] = {{0, 0}, {-3, 0}, {1, 16}, {5, 50}, {15, 75}, {45, 90}, {120, 96}, {10000, 96}};
    for (const auto &[seconds, percent] : rows)
        EXPECT_EQ(SummaryText::generatingPercent(start, start.addMSecs(qint64(seconds * 1000))), percent) << seconds;
    EXPECT_EQ(SummaryText::generatingPercent(std::nullopt, start), 0);
}

TEST(SummaryText, LengthStepRoundsHalvesAwayAndClamps)
{
    const std::pair<double, int> rows[] = {{0, 0}, {1.49, 1}, {1.5, 2}, {2.5, 3}, {4, 4}, {7, 4}, {-2, 0}};
    for (const auto &[value, step] : rows)
        EXPECT_EQ(SummaryText::lengthStep(value), step) << value;
}

class SummaryRequestTest : public test::NoteDetailTest
{
};

TEST_F(SummaryRequestTest, BodyCarriesStyleLengthLimitAndLanguage)
{
    struct Row
    {
        SummaryStyle style;
        double length;
        bool count;
        const char *language; // stored summary_language_pref, "" for none
        QString action;
        QString lengthWord;
        std::optional<QString> promptLanguage;
    };
    const Row rows[] = {
        {SummaryStyle::Bullets, 2, true, "", "bullet_points", "medium", std::nullopt},
        {SummaryStyle::Paragraph, 0, false, "", "summarize", "shortest", std::nullopt},
        {SummaryStyle::Paragraph, 4, true, "chineseSimplified", "summarize", "longest", QString("Simplified Chinese")},
    };
    for (const Row &row : rows) {
        if (*row.language)
            Preferences::standard().setString("summary_language_pref", row.language);
        else
            Preferences::standard().remove("summary_language_pref");
        const QJsonObject body = SummaryRequest::requestBody("Hello", row.style, row.length, row.count);
        EXPECT_EQ(body["text"].toString(), "Hello");
        EXPECT_EQ(body["action"].toString(), row.action);
        EXPECT_EQ(body["length"].toString(), row.lengthWord);
        EXPECT_EQ(body["count_against_limit"].toBool(), row.count);
        EXPECT_TRUE(body["count_against_limit"].isBool());
        if (row.promptLanguage) {
            EXPECT_EQ(body["summary_language"].toString(), *row.promptLanguage);
        } else {
            EXPECT_EQ(body.keys(), QStringList({"action", "count_against_limit", "length", "text"}));
        }
    }
}

TEST_F(SummaryRequestTest, TranscriptIsCutAtWholeCharacters)
{
    const QString thumbs = QString::fromUtf8("👍🏽"); // two code points, four UTF-16 units, one character
    struct Row
    {
        QString transcript;
        QString sent;
    };
    const QString exact(115000, u'a');
    const Row rows[] = {
        {exact, exact},
        {exact + "b", exact},
        {thumbs.repeated(115001), thumbs.repeated(115000)},
    };
    for (const Row &row : rows)
        EXPECT_EQ(SummaryRequest::requestBody(row.transcript, SummaryStyle::Paragraph, 1, true)["text"].toString(), row.sent);
}

TEST_F(SummaryRequestTest, RepliesAndFailuresEndInTheSummaryOrAnErrorText)
{
    struct Row
    {
        ScriptedReply reply;
        std::optional<QString> stored;
        std::optional<QString> error;
    };
    const QList<Row> rows = {
        {ScriptedReply::json(summaryReply("\nKey points")), QString("\nKey points"), std::nullopt},
        {ScriptedReply::json(summaryReply(" \n ")), std::nullopt, QString("The summary came back empty. Please try again.")},
        {ScriptedReply::detail(429, "Too many requests today"), std::nullopt, QString("Too many requests today")},
        {ScriptedReply::detail(503, "down"), std::nullopt,
         QString("Service temporarily unavailable. Please try again later.")},
        {ScriptedReply::text(200, "not json"), std::nullopt,
         QString("Couldn't generate a summary. Check your connection and try again.")},
    };
    for (const Row &row : rows)
        backend->on("POST", summaryPath, row.reply);
    for (const Row &row : rows) {
        const LegacyNote note = addNote("Transcript", "success", QString("Old"));
        SummaryRequest &request = SummaryRequest::forNote(*notes, note.id);
        test::await(request.generate(note.transcript, SummaryStyle::Paragraph, 1, true));
        EXPECT_FALSE(request.isSummarizing());
        EXPECT_FALSE(request.startedAt());
        EXPECT_EQ(request.error(), row.error);
        EXPECT_EQ(stored(note.id)->summary, row.stored.value_or("Old"));
    }
}

TEST_F(SummaryRequestTest, NoConnectionGivesTheConnectionText)
{
    const LegacyNote note = addNote("Transcript");
    backend.reset(); // nothing listens any more
    SummaryRequest &request = SummaryRequest::forNote(*notes, note.id);
    test::await(request.generate(note.transcript, SummaryStyle::Paragraph, 1, true));
    EXPECT_EQ(request.error(), "Couldn't generate a summary. Check your connection and try again.");
    backend = std::make_unique<test::FakeBackend>();
}

TEST_F(SummaryRequestTest, SecondCallWhileRunningDoesNothingAndTheResultKeepsOtherChanges)
{
    const LegacyNote note = addNote("Transcript");
    ScriptedReply reply = ScriptedReply::json(summaryReply("Done"));
    reply.stall = true;
    backend->on("POST", summaryPath, reply);
    SummaryRequest &request = SummaryRequest::forNote(*notes, note.id);
    EXPECT_EQ(&SummaryRequest::forNote(*notes, note.id), &request);
    auto first = request.generate(note.transcript, SummaryStyle::Paragraph, 1, true);
    ASSERT_TRUE(runUntil([&] { return backend->requests("POST", summaryPath).size() == 1; }));
    EXPECT_TRUE(request.isSummarizing());
    EXPECT_EQ(request.startedAt(), clock().now());
    test::await(request.generate(note.transcript, SummaryStyle::Bullets, 1, true)); // returns at once
    // Renamed and moved elsewhere while the request ran.
    const QUuid folder = QUuid::createUuid();
    storeChange(note.id, [&](LegacyNote &n) {
        n.title = "Renamed";
        n.folderID = folder;
    });
    backend->releaseStalls();
    test::await(std::move(first));
    EXPECT_EQ(backend->requests("POST", summaryPath).size(), 1u);
    const LegacyNote after = *stored(note.id);
    EXPECT_EQ(after.summary, "Done");
    EXPECT_EQ(after.title, "Renamed");
    EXPECT_EQ(after.folderID, folder);
}

} // namespace
