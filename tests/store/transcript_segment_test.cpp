#include "store/decoding_error.h"
#include "store/transcript_segment.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

QJsonValue parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().first();
}

TEST(TranscriptSegmentTest, ReadsAndWritesTheFourKeys)
{
    struct Row
    {
        const char *json;
        double start, end;
        const char *text;
        std::optional<QString> speaker;
        QStringList writtenKeys;
    };
    const Row rows[] = {
        {R"({"start":1.5,"end":3,"text":"hi"})", 1.5, 3.0, "hi", std::nullopt, {"end", "start", "text"}},
        {R"({"start":0,"end":1,"text":"","speaker":null,"extra":7})", 0, 1, "", std::nullopt, {"end", "start", "text"}},
        {R"({"start":2,"end":1,"text":"x","speaker":"A"})", 2, 1, "x", QStringLiteral("A"), {"end", "speaker", "start", "text"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.json);
        const TranscriptSegment segment = TranscriptSegment::fromJson(parse(row.json));
        EXPECT_EQ(segment.start, row.start);
        EXPECT_EQ(segment.end, row.end);
        EXPECT_EQ(segment.text, QString::fromUtf8(row.text));
        EXPECT_EQ(segment.speaker, row.speaker);
        const QJsonObject written = segment.toJson();
        EXPECT_EQ(written.keys(), row.writtenKeys);
        EXPECT_EQ(TranscriptSegment::fromJson(written).speaker, row.speaker);
    }
}

TEST(TranscriptSegmentTest, RejectsMissingOrWronglyTypedKeys)
{
    for (const char *json : {R"({"start":1,"end":2})", R"({"start":"1","end":2,"text":"a"})",
                             R"({"start":1,"end":2,"text":"a","speaker":3})", R"({"start":1,"end":null,"text":"a"})",
                             R"("not an object")"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(TranscriptSegment::fromJson(parse(json)), DecodingError);
    }
    // One bad element fails the whole list.
    EXPECT_THROW(TranscriptSegment::listFromJson(parse(R"([{"start":1,"end":2,"text":"a"},{"start":1}])")), DecodingError);
}

TEST(TranscriptSegmentTest, EveryDecodeHasItsOwnIdentity)
{
    const QJsonValue json = parse(R"({"start":1,"end":2,"text":"a","speaker":"B"})");
    const TranscriptSegment first = TranscriptSegment::fromJson(json);
    const TranscriptSegment second = TranscriptSegment::fromJson(json);
    EXPECT_NE(first, second);
    EXPECT_NE(first.id, second.id);
    const TranscriptSegment copy = first;
    EXPECT_EQ(copy, first);
    EXPECT_EQ(qHash(copy), qHash(first));
    EXPECT_FALSE(first.toJson().contains(QStringLiteral("id")));
}

} // namespace
