/*
 * Runs a note's chat session against a scripted backend and a clock that moves when the test says
 * so. A sent message becomes a stored row, then a request, then a reply revealed step by step, and
 * the tests look at each stage through the session's rows, the recorded requests and the
 * conversation stored with the note. Sessions come from a registry shared by the whole process, so
 * each test has to drain its timers and reset that registry on the way out. A test scripts the
 * reply and saves any earlier history before it asks for the session, then sends and settles.
 */
#include "chat/chat_session.h"

#include "pipeline/review_coordinator.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/store_container.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "support/backend_notes.h"
#include "support/temp_home.h"
#include "support/virtual_time_loop.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

using namespace std::chrono_literals;
using test::FakeBackend;
using test::ScriptedReply;

// Gives each test one stored note and reaches its session through the shared registry. Stored rows
// are already loaded when session() first returns, so a history that a test needs must be saved
// before that call.
class ChatSessionTest : public test::BackendNotesTest
{
protected:
    void SetUp() override
    {
        // Comes first: the clock and the notes model used below belong to the base class.
        BackendNotesTest::SetUp();
        LegacyNote n;
        n.id = QUuid::createUuid();
        n.title = "Stand-up";
        n.transcript = "We agreed to ship on Friday.";
        n.createdAt = n.updatedAt = clock().now();
        n.transcriptionStatus = "success";
        notes->addNote(n);
        noteID = n.id;
    }
    void TearDown() override
    {
        // The order matters. Held replies are let go so that their exchanges can end, virtual time
        // runs until no timer is left, and then the sessions are dropped. They were handed the
        // notes model by reference, so they must go before the base class tears down.
        backend->releaseStalls();
        EXPECT_TRUE(test::runWithVirtualTime(clock(), [&] { return clock().activeTimerCount() == 0; }));
        ChatSessions::shared().reset();
        BackendNotesTest::TearDown();
    }

    ChatSession &session() { return ChatSessions::shared().session(noteID, *notes); }
    // Loading covers more than the request: it lasts through the reveal and the pause that follows
    // it, so after this returns true the answer is complete and saved.
    bool settle(ChatSession &s)
    {
        return test::runWithVirtualTime(clock(), [&] { return !s.isLoading(); });
    }
    // Reads what the notes model holds, not the session's rows, so it shows what was really saved.
    // Text that isn't a JSON array reads as zero rows.
    QJsonArray stored() { return QJsonDocument::fromJson(notes->chatMessages(noteID).toUtf8()).array(); }
    void replyWith(const QString &text)
    {
        backend->on("POST", "/api/v1/chat/", ScriptedReply::json({{"reply", text}}));
    }

    QUuid noteID;
};

TEST_F(ChatSessionTest, FirstTypedMessageSendsAnEmptyHistoryAndRevealsTheReply)
{
    replyWith("Friday  it is");
    ChatSession &chat = session();
    QStringList shown;
    // Takes a copy of the row's text at each change, since later steps overwrite it. The lambda
    // writes to a local, so the exchange has to settle before the test returns.
    QObject::connect(&chat, &ChatSession::rowChanged, [&](int index) { shown.append(chat.messages().at(index).content); });

    chat.sendMessage("  When do we ship? \t", SummaryLength::Medium, "We agreed to ship on Friday.");
    // The question's row is added within the call itself, while the reply needs virtual time to
    // run, so there is exactly one row here.
    ASSERT_EQ(chat.messages().size(), 1);
    EXPECT_TRUE(chat.isLoading());
    // The user row is stored before the request goes out.
    EXPECT_EQ(stored().size(), 1);
    ASSERT_TRUE(settle(chat));

    const auto requests = backend->requests("POST", "/api/v1/chat/");
    ASSERT_EQ(requests.size(), 1u);
    const QJsonObject body = requests[0].json();
    EXPECT_EQ(body["message"].toString(), "When do we ship?");
    // The new question travels as "message" and is not repeated in the history.
    EXPECT_EQ(body["history"].toArray(), QJsonArray());
    EXPECT_EQ(body["response_length"].toString(), "medium");
    EXPECT_EQ(body["template"].toString(), "custom");
    EXPECT_EQ(body["transcript"].toString(), "We agreed to ship on Friday.");

    // Two spaces make an empty word: the reply grows exactly as it was written.
    EXPECT_EQ(shown, (QStringList{"Friday", "Friday ", "Friday  it", "Friday  it is", "Friday  it is"}));
    // Split at single spaces, the reply has four parts, "Friday", an empty one, "it" and "is",
    // which give four growing texts. The fifth recorded change repeats the full text.
    ASSERT_EQ(chat.messages().size(), 2);
    EXPECT_EQ(chat.messages().at(1).apiContent, "Friday  it is");
    const QJsonArray saved = stored();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[1]["role"].toString(), "assistant");
    EXPECT_EQ(saved[1]["apiContent"].toString(), "Friday  it is");
}

TEST_F(ChatSessionTest, SeedSendsItsOwnMessageTemplateAndLengthWithoutItsRows)
{
    // Saved before session() is called, because the rows are read when the session is made.
    notes->saveChatMessages(noteID, R"([{"role":"user","content":"Earlier","apiContent":"Earlier"},{"role":"assistant","content":"Yes","apiContent":"Yes"}])");
    replyWith("Done.");
    ChatSession &chat = session();
    ASSERT_EQ(chat.messages().size(), 2);

    chat.applySeed({"Write a detailed summary.", "detailed_summary", "Detailed", QString("Detailed"), "long"}, "text");
    // The two stored rows are followed by a divider and the question. The divider is in place
    // before the request, and the answer makes it five.
    ASSERT_EQ(chat.messages().size(), 4);
    EXPECT_EQ(chat.messages().at(2).role, "divider");
    EXPECT_EQ(chat.messages().at(3).content, "Detailed");
    EXPECT_EQ(chat.messages().at(3).apiContent, "Write a detailed summary.");
    ASSERT_TRUE(settle(chat));

    const QJsonObject body = backend->requests("POST", "/api/v1/chat/")[0].json();
    EXPECT_EQ(body["message"].toString(), "Write a detailed summary.");
    EXPECT_EQ(body["template"].toString(), "detailed_summary");
    EXPECT_EQ(body["response_length"].toString(), "long");
    // Neither of the seed's own rows is here: dividers are not sent, and the question is already
    // in "message".
    EXPECT_EQ(QJsonDocument(body["history"].toArray()).toJson(QJsonDocument::Compact),
              R"([{"content":"Earlier","role":"user"},{"content":"Yes","role":"assistant"}])");
    EXPECT_EQ(stored().size(), 5);
}

TEST_F(ChatSessionTest, FailureKeepsTheQuestionAndSavesNothingMore)
{
    backend->on("POST", "/api/v1/chat/", ScriptedReply::detail(429, "Slow down"));
    ChatSession &chat = session();
    QString failure;
    QObject::connect(&chat, &ChatSession::exchangeFailed, [&](const QString &text) { failure = text; });
    const QDateTime before = clock().now();
    // The note was dated when it was added, so without this minute the save could carry the same
    // time and the strict comparison below would fail.
    clock().advance(1min);

    chat.sendMessage("Was I mentioned?", SummaryLength::Short, "text");
    ASSERT_TRUE(settle(chat));
    // The wording is left open; the test asks just that a failed exchange reports some text.
    EXPECT_FALSE(failure.isEmpty());
    ASSERT_EQ(chat.messages().size(), 1);
    EXPECT_EQ(stored().size(), 1);
    // Saving the conversation dates the note, so sync carries it.
    EXPECT_GT(store->mainContext().fetchByID<Note>(noteID)->updatedAt(), before);

    // Blank text never makes a row or a request.
    chat.sendMessage(" \t ", SummaryLength::Short, "text");
    EXPECT_EQ(chat.messages().size(), 1);
    // The one request counted is the failed one above, so the blank message added none.
    EXPECT_EQ(backend->count("POST", "/api/v1/chat/"), 1);
}

TEST_F(ChatSessionTest, ThirdPositiveMomentRaisesTheReviewPromptAfterAPause)
{
    // Starts the count at two, so that this one exchange brings it to three.
    Preferences::standard().setInteger(ReviewCoordinator::positiveMomentCountKey, 2);
    replyWith("Sure.");
    ChatSession &chat = session();
    chat.sendMessage("Thanks", SummaryLength::Medium, "text");
    // Stops as soon as the whole answer is in place. The row appears before its text is complete,
    // so its presence alone would stop too early; testing the size first also keeps the index in
    // range.
    ASSERT_TRUE(test::runWithVirtualTime(clock(), [&] { return chat.messages().size() == 2 && chat.messages()[1].apiContent == "Sure."; }));
    EXPECT_FALSE(ReviewCoordinator::shared().isPresented());
    // The session still counts as loading during the pause, so settling carries the clock past the
    // moment the prompt is raised.
    ASSERT_TRUE(settle(chat));
    EXPECT_TRUE(ReviewCoordinator::shared().isPresented());
    EXPECT_EQ(Preferences::standard().integerFor(ReviewCoordinator::positiveMomentCountKey), 3);
}

TEST_F(ChatSessionTest, ClearingDuringARevealStoresAnEmptyConversation)
{
    // Several words keep the reveal going after the answer's row appears, which leaves time to
    // clear in the middle of it.
    replyWith("one two three four five six");
    ChatSession &chat = session();
    chat.sendMessage("Go", SummaryLength::Medium, "text");
    ASSERT_TRUE(test::runWithVirtualTime(clock(), [&] { return chat.messages().size() == 2; }));
    chat.clearConversation();
    EXPECT_EQ(notes->chatMessages(noteID), "[]");
    ASSERT_TRUE(settle(chat));
    EXPECT_TRUE(chat.messages().isEmpty());
    // Checked a second time after the exchange has ended, because a late reveal step or a final
    // save could bring the answer back.
    EXPECT_EQ(notes->chatMessages(noteID), "[]");
}

TEST_F(ChatSessionTest, UnreadableStoredHistoryIsKeptAsideBeforeItIsReplaced)
{
    // Valid JSON, but not an array, so it can't be decoded into rows.
    notes->saveChatMessages(noteID, R"({"not":"a list"})");
    ChatSession &chat = session();
    EXPECT_TRUE(chat.messages().isEmpty());
    const QStringList kept = QDir(Paths::applicationSupportDir()).entryList({"chat-*.json"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile file(QDir(Paths::applicationSupportDir()).filePath(kept.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), R"({"not":"a list"})");
    // Opening the session copies the unreadable text to a file and leaves the stored value as it
    // was. Nothing has been sent yet, so nothing has replaced it.
    EXPECT_EQ(notes->chatMessages(noteID), R"({"not":"a list"})");
}

// A conversation in German, Japanese, Arabic and emoji, stored as the app stores it and read back
// after the store was closed and opened again: every row shows as written, and the next message
// adds to it instead of starting over.
TEST_F(ChatSessionTest, NonAsciiConversationSurvivesTheStoreAndGrows)
{
    QFile fixture(QStringLiteral(QT_TESTCASE_SOURCEDIR "/fixtures/chat_non_ascii.json"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // Drops a line break at the end of the file, so the text saved below is the bare JSON.
    const QString json = QString::fromUtf8(fixture.readAll()).trimmed();
    const QJsonArray rows = QJsonDocument::fromJson(json.toUtf8()).array();
    ASSERT_EQ(rows.size(), 2);
    // Guards the fixture itself: if the file were read in the wrong encoding, the comparisons
    // below could still agree with each other.
    ASSERT_TRUE(rows[1]["content"].toString().contains(QString::fromUtf8("会議")));

    const QString path = QDir(home()).filePath("notes-on-disk.sqlite");
    // A copy, taken while the model is alive; the model is reset below and the note is still
    // needed after that.
    const LegacyNote note = *notes->note(noteID);
    {
        // The block closes the store before it is opened again. The view model is declared second
        // and so is destroyed first, while the context it was built on still exists.
        std::unique_ptr<StoreContainer> disk = NotesSchema::open(path);
        NotesViewModel written(disk->mainContext());
        written.addNote(note);
        written.saveChatMessages(noteID, json);
    }
    // The model goes before the store it was built on is replaced. No session has been asked for
    // yet, so none refers to the old model.
    notes.reset();
    store = NotesSchema::open(path);
    notes = std::make_unique<NotesViewModel>(store->mainContext());

    ChatSession &chat = session();
    ASSERT_EQ(chat.messages().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(chat.messages().at(i).role, rows[i]["role"].toString());
        EXPECT_EQ(chat.messages().at(i).content, rows[i]["content"].toString());
    }

    replyWith(QString::fromUtf8("Danach: Überprüfung 🎯"));
    chat.sendMessage(QString::fromUtf8("Und was kommt danach?"), SummaryLength::Medium, note.transcript);
    ASSERT_TRUE(settle(chat));
    const QJsonArray saved = stored();
    // Two rows from the fixture plus the question and its answer. Had the session started over,
    // there would be two.
    ASSERT_EQ(saved.size(), 4) << "the stored conversation was replaced";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(saved[i]["content"].toString(), rows[i]["content"].toString());
    EXPECT_EQ(saved[3]["content"].toString(), QString::fromUtf8("Danach: Überprüfung 🎯"));
    const QJsonArray history = backend->requests("POST", "/api/v1/chat/")[0].json()["history"].toArray();
    ASSERT_EQ(history.size(), 2);
    // Earlier rows are sent by their apiContent, not by the text shown.
    EXPECT_EQ(history[1]["content"].toString(), rows[1]["apiContent"].toString());
}

TEST_F(ChatSessionTest, LongTranscriptIsCutAtWholeCharacters)
{
    replyWith("ok");
    const QString emoji = QString::fromUtf8("👍🏽"); // one character, four code units
    QString transcript;
    // One character over the limit, so the cut has to happen.
    for (int i = 0; i < ChatSession::transcriptCharacterLimit + 1; ++i)
        transcript += emoji;
    ChatSession &chat = session();
    chat.sendMessage("Summarize decisions", SummaryLength::Medium, transcript);
    ASSERT_TRUE(settle(chat));
    const QString sent = backend->requests("POST", "/api/v1/chat/")[0].json()["transcript"].toString();
    // The limit counts whole characters, each four code units here. A cut by code units would send
    // a quarter of this length and could split a character.
    EXPECT_EQ(sent.size(), qsizetype(ChatSession::transcriptCharacterLimit) * emoji.size());
}

TEST_F(ChatSessionTest, OneSessionPerNoteOutlivesItsViews)
{
    ChatSession &a = session();
    ChatSession &b = session();
    EXPECT_EQ(&a, &b);
    // A lookup that doesn't create: an id without a session gives null.
    EXPECT_EQ(ChatSessions::shared().existing(noteID), &a);
    EXPECT_EQ(ChatSessions::shared().existing(QUuid::createUuid()), nullptr);
}

} // namespace
} // namespace ombrin
