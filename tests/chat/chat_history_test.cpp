/*
 * Checks the chat code that needs no window, store or network: turning a stored JSON string into
 * rows and back, building the history a request carries, mapping slider positions to length words,
 * pacing the reveal and trimming typed text. Most cases are tables of input and expected output
 * run through one loop, with the input printed on a mismatch. Conversations are flattened into one
 * string first, so a single expectation covers every row, its order and both of its texts.
 */
#include "chat/answer_length.h"
#include "chat/chat_history.h"
#include "chat/chat_session.h"
#include "platform/text_trim.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

// Leaves the row's id out, because a decoded conversation can't be compared by id.
QString roles(const QList<ChatBubble> &rows)
{
    QStringList out;
    for (const ChatBubble &row : rows)
        out.append(row.role + "=" + row.content + "|" + row.apiContent);
    return out.join(", ");
}

TEST(ChatHistoryTest, DecodesStoredRows)
{
    // The second text falls back to the first when it is absent or not a string: apiContent 5
    // gives "a|a". An empty string that is present is kept, so "Hi" with an empty apiContent gives
    // "Hi|".
    struct Row
    {
        const char *stored;
        const char *expected; // role=content|apiContent, ...; "none" when not a conversation
    } rows[] = {
        {"[]", ""},
        {R"([{"role":"user","content":"Hi"}])", "user=Hi|Hi"},
        {R"([{"role":"user","content":"Hi","apiContent":""}])", "user=Hi|"},
        {R"([{"role":"divider","content":"Detailed","apiContent":"Detailed"},{"role":"user","content":"Detailed","apiContent":"Write"}])",
         "divider=Detailed|Detailed, user=Detailed|Write"},
        // Odd rows are skipped one by one; the conversation around them survives.
        {R"([{"role":"user","content":"a"},{"role":"user"},{"role":1,"content":"b"},{"role":"assistant","content":null},7,{"role":"assistant","content":"c"}])",
         "user=a|a, assistant=c|c"},
        {R"([{"role":"user","content":"a","apiContent":5,"extra":true}])", "user=a|a"},
        {R"([{"role":"narrator","content":"x","apiContent":"y"}])", "narrator=x|y"},
        {R"({"role":"user"})", "none"},
        {"not json", "none"},
        {"", "none"},
    };
    for (const Row &row : rows) {
        const std::optional<QList<ChatBubble>> decoded = ChatHistory::decode(QString::fromUtf8(row.stored));
        // No value and an empty list are different results: "[]" is a conversation without rows,
        // while an object, broken JSON or empty text is no conversation at all.
        EXPECT_EQ(decoded ? roles(*decoded) : QStringLiteral("none"), QString::fromUtf8(row.expected)) << row.stored;
    }
}

TEST(ChatHistoryTest, EncodesEveryRowAndSendsOnlyNonDividers)
{
    EXPECT_EQ(ChatHistory::encode({}), QStringLiteral("[]"));
    const QList<ChatBubble> rows = {
        {QUuid::createUuid(), "divider", "Translate: German", "Translate: German"},
        {QUuid::createUuid(), "user", "Translate to German", "German"},
        {QUuid::createUuid(), "assistant", "Hallo", "Hallo"},
        {QUuid::createUuid(), "narrator", "odd", "odd api"},
    };
    const QString stored = ChatHistory::encode(rows);
    EXPECT_FALSE(stored.contains(QLatin1Char('\n')));
    const std::optional<QList<ChatBubble>> again = ChatHistory::decode(stored);
    ASSERT_TRUE(again);
    EXPECT_EQ(roles(*again), roles(rows));
    // Ids are not carried through storage, so a row can't be matched by id across a save and a
    // load.
    EXPECT_NE(again->first().id, rows.first().id);

    const QJsonArray history = ChatHistory::requestHistory(rows);
    // The request carries apiContent under the name "content", so the row shown as "Translate to
    // German" goes out as "German". An unknown role is passed on. QJsonObject keeps its keys
    // sorted, which makes the compact text stable enough to compare.
    EXPECT_EQ(QJsonDocument(history).toJson(QJsonDocument::Compact),
              R"([{"content":"German","role":"user"},{"content":"Hallo","role":"assistant"},{"content":"odd api","role":"narrator"}])");
}

TEST(ChatHistoryTest, AnswerLengthSteps)
{
    // A position goes to the nearest step and a half goes up: 0.49 stays at 0, 0.5 becomes 1 and
    // 2.5 becomes 3.
    struct Row
    {
        double value;
        const char *word;
        const char *label;
    } rows[] = {{2, "medium", "Medium"}, {4, "longest", "Longest"}, {0, "shortest", "Shortest"},
                {2.5, "long", "Long"},   {3.5, "longest", "Longest"}, {0.49, "shortest", "Shortest"},
                {0.5, "short", "Short"}, {1.49, "short", "Short"},    {2.49, "medium", "Medium"}};
    for (const Row &row : rows) {
        EXPECT_EQ(toString(lengthStep(row.value)), QString::fromLatin1(row.word)) << row.value;
        EXPECT_EQ(lengthLabel(lengthStep(row.value)), QString::fromLatin1(row.label)) << row.value;
    }
    EXPECT_EQ(sliderValue("long"), 3.0);
    EXPECT_EQ(sliderValue("shortest"), 0.0);
    // Words match by exact case; one that isn't known lands on 2, the medium step.
    EXPECT_EQ(sliderValue("LONG"), 2.0);
}

TEST(ChatHistoryTest, RevealPauseIsBounded)
{
    // The pause shrinks as the argument grows but stays between two bounds: 0.045 for both 1 and
    // 10, 0.025 for 100, and 0.012 for 1000.
    EXPECT_DOUBLE_EQ(ChatSession::revealPause(1), 0.045);
    EXPECT_DOUBLE_EQ(ChatSession::revealPause(10), 0.045);
    EXPECT_DOUBLE_EQ(ChatSession::revealPause(100), 0.025);
    EXPECT_DOUBLE_EQ(ChatSession::revealPause(1000), 0.012);
}

TEST(ChatHistoryTest, TrimmingKeepsLineBreaks)
{
    // Both functions take Unicode spaces such as U+00A0 and U+3000 along with plain ones. They
    // part at line breaks: "ask\n" keeps its break in the first and loses it in the second.
    struct Row
    {
        const char *input;
        const char *spacesAndTabs;
        const char *all;
    } rows[] = {
        {"  word \t", "word", "word"},
        {"ask\n", "ask\n", "ask"},
        {"\n", "\n", ""},
        {"\u00a0\u2003hello\u3000", "hello", "hello"},
        {" \t ", "", ""},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(trimSpacesAndTabs(QString::fromUtf8(row.input)), QString::fromUtf8(row.spacesAndTabs)) << row.input;
        EXPECT_EQ(trimWhitespaceAndNewlines(QString::fromUtf8(row.input)), QString::fromUtf8(row.all)) << row.input;
    }
}

} // namespace
} // namespace ombrin
