/*
 * Runs one table of strings through both overloads of parseUuidText, then a round trip through
 * uuidText.
 */
#include "platform/uuid_text.h"

#include <gtest/gtest.h>

using namespace ombrin;

// Both readers (text and UTF-8 bytes) accept the same texts and give the same UUID.
TEST(UuidTextTest, ReadsOnlyTheHyphenatedFormFromTextAndBytes)
{
    const QUuid id(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    const struct
    {
        const char *text;
        // The nil UUID is a value, not a refusal: its text must give an optional holding QUuid().
        std::optional<QUuid> expected;
    } cases[] = {
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", id},
        {"0f8fad5b-d9cb-469f-a165-70867728950e", id},
        {"0f8fAD5B-d9cb-469F-a165-70867728950E", id},
        {"00000000-0000-0000-0000-000000000000", QUuid()},
        {"{0F8FAD5B-D9CB-469F-A165-70867728950E}", std::nullopt},
        {"0F8FAD5B-D9CB-469F-A165-70867728950", std::nullopt},
        {"0F8FAD5BD9CB-469F-A165-70867728950E0", std::nullopt},
        {"0F8FAD5B-D9CB-469F-A165-70867728950G", std::nullopt},
        {"0F8FAD5B-D9CB-469F-A165+70867728950E", std::nullopt},
        {"0F8FAD5B-D9CB-469F-A165-70867728950\xC3\xA9", std::nullopt},
        {"", std::nullopt},
    };
    // Length alone cannot decide: the row with a hyphen missing still has 36 characters, and the
    // one ending in é has 36 as a QString but 37 as bytes.
    for (const auto &c : cases) {
        EXPECT_EQ(parseUuidText(QString::fromUtf8(c.text)), c.expected) << c.text;
        EXPECT_EQ(parseUuidText(QByteArrayView(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(parseUuidText(uuidText(id)), id);
}
