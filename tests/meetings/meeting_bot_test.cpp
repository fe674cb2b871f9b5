/*
 * Drives the bot screen's model through a scripted backend and checks what it shows, which
 * requests it sends and what it hands to its save and open callbacks. A test scripts the replies,
 * joins, then moves virtual time forward to make the model poll. The fixture collects saved notes,
 * opened ids and dismissals for the checks. Status words and speaker labels are checked from
 * tables, without a request.
 */
#include "meetings/meeting_bot_view_model.h"
#include "meetings/meeting_speakers.h"

#include "backend/api_client.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/temp_home.h"

#include <QJsonArray>

#include <limits>

using namespace ombrin;
using namespace std::chrono_literals;
using Dot = MeetingBotViewModel::Dot;

namespace {

struct Saved
{
    QString transcript;
    QList<TranscriptSegment> segments;
    double duration;
};

// Without a speaker the key is left out altogether, so a test can tell a missing speaker from an
// empty name.
QJsonObject seg(double start, double end, const char *text, std::optional<const char *> speaker = std::nullopt)
{
    QJsonObject s{{"start", start}, {"end", end}, {"text", text}};
    if (speaker)
        s.insert(QStringLiteral("speaker"), *speaker);
    return s;
}

// Passing no segments omits the key, while an empty array keeps it: the model holds on to its list
// in the first case and clears it in the second. Transcript and duration stay empty and 0, so a
// saved note's text and length must come from the segments.
QJsonObject statusReply(const char *status, std::optional<QJsonArray> segments = std::nullopt)
{
    QJsonObject o{{"bot_id", "b1"}, {"status", status}, {"transcript", ""}, {"duration", 0}};
    if (segments)
        o.insert(QStringLiteral("segments"), *segments);
    return o;
}

// The bot screen's model against the fake backend through the program's client.
class MeetingBotTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        backend.useAsBackend();
        backend.acceptRegistrations();
    }

    // Replaces the model, so a test can call it once per table row. The counters and lists carry
    // over from one model to the next, and a looping test has to reset what it checks.
    MeetingBotViewModel &make()
    {
        vm = std::make_unique<MeetingBotViewModel>(
            link, MeetingBotViewModel::apiBackend(),
            [this](QString t, QList<TranscriptSegment> s, double d) {
                saved.append({t, s, d});
                return noteID;
            },
            [this](QUuid id) { opened << id; });
        QObject::connect(vm.get(), &MeetingBotViewModel::dismissRequested, [this] { ++dismissals; });
        return *vm;
    }
    void joinReply(const test::ScriptedReply &reply)
    {
        backend.handle("POST", "/api/v1/meeting/join", [reply](const test::RecordedRequest &) { return reply; });
    }
    void statusReplies(const QList<test::ScriptedReply> &replies) { backend.on("GET", "/api/v1/meeting/b1", replies); }
    int statusRequests() const { return backend.count("GET", "/api/v1/meeting/b1"); }
    int leaveRequests() const { return backend.count("POST", "/api/v1/meeting/b1/leave"); }
    // Joined as bot b1 with the given status.
    MeetingBotViewModel &joined(const char *status = "joining")
    {
        joinReply(test::ScriptedReply::json({{"bot_id", "b1"}, {"status", status}}));
        make().startJoin();
        // An expectation, not an assertion, because a failed gtest assertion returns void and this
        // function returns a reference.
        EXPECT_TRUE(test::waitUntil([&] { return vm->botId().has_value(); }));
        return *vm;
    }
    // One poll tick, waited for until its reply was applied (or, for a failed poll, a while).
    void tick(bool answered = true)
    {
        // Both the request count and the change handler are set up before the clock moves, so an
        // earlier request is not mistaken for this one and a quick change is not missed.
        const int before = statusRequests();
        int changes = 0;
        QMetaObject::Connection counting = QObject::connect(vm.get(), &MeetingBotViewModel::changed, [&] { ++changes; });
        clock().advance(3000ms);
        EXPECT_TRUE(backend.waitForRequests("GET", "/api/v1/meeting/b1", before + 1));
        if (answered) {
            EXPECT_TRUE(test::waitUntil([&] { return changes > 0; }));
        } else {
            // A failed poll gives no change to wait for, so the full 300 ms run out before the
            // caller checks that nothing moved.
            test::waitUntil([] { return false; }, 300ms);
        }
        // The handler refers to a local variable and must not outlive this call.
        QObject::disconnect(counting);
    }

    test::FakeBackend backend;
    std::unique_ptr<MeetingBotViewModel> vm;
    QList<Saved> saved;
    QList<QUuid> opened;
    int dismissals = 0;
    const QString link = QStringLiteral("https://zoom.us/j/1");
    const QUuid noteID = QUuid::createUuid();
};

TEST_F(MeetingBotTest, StatusWordsTextsDotsAndTerminalSet)
{
    struct Row
    {
        const char *status;
        const char *text;
        Dot dot;
        bool terminal;
    };
    // Words are matched exactly, case included: IN_CALL is not in_call, so like other unknown
    // words it is shown as it stands, with a grey dot, and is not terminal. Of the three terminal
    // words, error alone has its own text and dot.
    const Row rows[] = {
        {"joining", "Joining the meeting…", Dot::Grey, false},
        {"in_waiting_room", "Waiting to be let in…", Dot::Grey, false},
        {"in_call", "In the meeting — taking notes", Dot::Red, false},
        {"done", "Meeting ended", Dot::Grey, true},
        {"left", "Meeting ended", Dot::Grey, true},
        {"error", "Couldn't join", Dot::Orange, true},
        {"IN_CALL", "IN_CALL", Dot::Grey, false},
        {"recording_paused", "recording_paused", Dot::Grey, false},
    };
    for (const Row &row : rows) {
        const QString status = QString::fromUtf8(row.status);
        EXPECT_EQ(MeetingBotViewModel::statusText(status), QString::fromUtf8(row.text)) << row.status;
        EXPECT_EQ(MeetingBotViewModel::statusDot(status), row.dot) << row.status;
        EXPECT_EQ(MeetingBotViewModel::isTerminalStatus(status), row.terminal) << row.status;
    }
}

TEST_F(MeetingBotTest, JoinFailureShowsTheBackendTextOrAskToCheckTheLink)
{
    struct Row
    {
        test::ScriptedReply reply;
        const char *text;
    };
    // A 403 shows its detail alone and a 500 puts the status code in front. A successful reply
    // without a bot_id is a failure too and gets the general text.
    const Row rows[] = {
        {test::ScriptedReply::detail(403, QStringLiteral("Meeting links from this host aren't allowed")), "Meeting links from this host aren't allowed"},
        {test::ScriptedReply::detail(500, QStringLiteral("boom")), "Server error (500): boom"},
        {test::ScriptedReply::json({{"status", "joining"}}), "Please check the link and try again."},
    };
    for (const Row &row : rows) {
        backend.clearRequests();
        joinReply(row.reply);
        make().startJoin();
        ASSERT_TRUE(test::waitUntil([&] { return vm->errorText().has_value(); })) << row.text;
        EXPECT_EQ(vm->errorText(), QString::fromUtf8(row.text));
        EXPECT_EQ(vm->status(), QStringLiteral("joining"));
        EXPECT_EQ(vm->botId(), std::nullopt);
        EXPECT_TRUE(vm->canDismissInteractively());
        EXPECT_EQ(backend.requests("POST", "/api/v1/meeting/join")[0].json().value("meeting_url").toString(), link);
        // Leave & save after a failed join: closes, sends nothing, saves nothing.
        vm->leaveOrClose();
        EXPECT_EQ(dismissals, 1);
        // Ten seconds would cover three polls at the step tick() uses, so a poll timer left
        // running would show.
        clock().advance(10s);
        EXPECT_EQ(statusRequests(), 0);
        EXPECT_EQ(leaveRequests(), 0);
        EXPECT_TRUE(saved.isEmpty());
        dismissals = 0;
    }
}

TEST_F(MeetingBotTest, PollsFollowTheStatusAndIgnoreFailures)
{
    joined();
    // Each tick() takes the next reply. The order matters: segments must have arrived before the
    // last two replies can show the difference between keeping and clearing them.
    statusReplies({test::ScriptedReply::json(statusReply("in_waiting_room")),
                   test::ScriptedReply::detail(500, QStringLiteral("down")),
                   test::ScriptedReply::json(statusReply("in_call", QJsonArray{seg(0, 2, "Hello", "1"), seg(2, 3, "there", "1")})),
                   test::ScriptedReply::json(statusReply("in_call")),
                   test::ScriptedReply::json(statusReply("in_call", QJsonArray{}))});
    tick();
    EXPECT_EQ(vm->status(), QStringLiteral("in_waiting_room"));
    tick(false);
    EXPECT_EQ(vm->status(), QStringLiteral("in_waiting_room")) << "a failed poll changes nothing";
    tick();
    EXPECT_EQ(vm->segments().size(), 2);
    tick();
    EXPECT_EQ(vm->segments().size(), 2) << "a reply without segments keeps them";
    tick();
    EXPECT_TRUE(vm->segments().isEmpty()) << "an empty list clears them";
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(vm->bottomTitle(), QStringLiteral("Leave & save"));
}

TEST_F(MeetingBotTest, TerminalStatusSavesTheTranscriptWithTheLastEndAsDuration)
{
    joined("done");
    EXPECT_EQ(vm->bottomTitle(), QStringLiteral("Save & close"));
    // Joining the raw texts with single spaces and trimming the ends gives the expected text: its
    // two inner spaces are the one after "late" plus the separator. Segments stay in arrival
    // order, so the duration is 6, the end of the third, although the first ends at 9. The blank
    // segment is saved as well.
    statusReplies({test::ScriptedReply::json(statusReply("done", QJsonArray{seg(5, 9, " late "), seg(0, 4, "early\n"), seg(4, 6, "  ")}))});
    tick();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].transcript, QStringLiteral("late  early"));
    EXPECT_DOUBLE_EQ(saved[0].duration, 6.0) << "the last segment's end, not the largest";
    EXPECT_EQ(saved[0].segments.size(), 3);
    EXPECT_EQ(leaveRequests(), 0) << "a terminal status saves without a leave request";
    EXPECT_EQ(dismissals, 1);
    // The note opens 350 ms after the save, so 349 ms must still show nothing.
    clock().advance(349ms);
    EXPECT_TRUE(opened.isEmpty());
    clock().advance(1ms);
    EXPECT_EQ(opened, QList<QUuid>{noteID});

    // Later ticks ask nothing; the buttons only close.
    const int requests = statusRequests();
    clock().advance(9s);
    test::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(statusRequests(), requests);
    vm->leaveOrClose();
    EXPECT_EQ(leaveRequests(), 0);
    EXPECT_EQ(saved.size(), 1);
}

TEST_F(MeetingBotTest, LeaveAndSaveOnceEvenWhenCloseIsPressedAgain)
{
    joined("in_call");
    statusReplies({test::ScriptedReply::json(statusReply("in_call", QJsonArray{seg(0, 3, "Notes", "2")}))});
    tick();
    // Holding the reply back keeps the model in its saving state while the test checks it and
    // presses again.
    backend.on("POST", "/api/v1/meeting/b1/leave", test::ScriptedReply::stalled());
    vm->leaveOrClose();
    EXPECT_TRUE(vm->saving());
    EXPECT_EQ(vm->bottomTitle(), QStringLiteral("Saving…"));
    ASSERT_TRUE(backend.waitForRequests("POST", "/api/v1/meeting/b1/leave", 1));
    vm->leaveOrClose(); // "Close" while saving: a second leave request
    ASSERT_TRUE(backend.waitForRequests("POST", "/api/v1/meeting/b1/leave", 2));
    backend.releaseStalls();
    ASSERT_TRUE(test::waitUntil([&] { return !saved.isEmpty(); }));
    // The wait above ends at the first save; this pause gives a second one time to appear.
    test::waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].transcript, QStringLiteral("Notes"));
    EXPECT_EQ(dismissals, 1);
}

TEST_F(MeetingBotTest, ClosingBeforeTheJoinReplySendsNothing)
{
    // With the join reply held back there is no bot id, hence nothing to leave. The dismissal must
    // come without waiting for that reply.
    joinReply(test::ScriptedReply::stalled());
    make().startJoin();
    ASSERT_TRUE(backend.waitForRequests("POST", "/api/v1/meeting/join", 1));
    vm->leaveOrClose();
    ASSERT_TRUE(test::waitUntil([&] { return dismissals == 1; }));
    EXPECT_EQ(leaveRequests(), 0);
    EXPECT_TRUE(saved.isEmpty());
    backend.releaseStalls();
}

TEST_F(MeetingBotTest, SpeakerLabelsColoursAndHeaders)
{
    struct Row
    {
        std::optional<QString> speaker;
        QString label;
        std::optional<int> color;
    };
    // A number picks its colour by absolute value modulo 6, with a sign accepted: -3 gives 3 and
    // +7 gives 1. The smallest qint64 has no positive counterpart in that type, so its size has to
    // be taken as unsigned; modulo 6 it gives 2. A missing and an empty speaker have no colour.
    const Row rows[] = {
        {std::nullopt, QStringLiteral("Speaker"), std::nullopt},
        {QString(), QStringLiteral("Speaker"), std::nullopt},
        {QStringLiteral("0"), QStringLiteral("0"), 0},
        {QStringLiteral("2"), QStringLiteral("2"), 2},
        {QStringLiteral("3"), QStringLiteral("3"), 3},
        {QStringLiteral("-3"), QStringLiteral("-3"), 3},
        {QStringLiteral("7"), QStringLiteral("7"), 1},
        {QStringLiteral("+7"), QStringLiteral("+7"), 1},
        {QString::number(std::numeric_limits<qint64>::min()), QString::number(std::numeric_limits<qint64>::min()), int(9223372036854775808ull % 6)},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(BotSpeakers::label(row.speaker), row.label);
        EXPECT_EQ(BotSpeakers::colorIndex(row.speaker), row.color) << row.label.toStdString();
    }
    const auto named = BotSpeakers::colorIndex(QStringLiteral("Alice"));
    ASSERT_TRUE(named.has_value());
    EXPECT_GE(*named, 0);
    EXPECT_LT(*named, 6);
    EXPECT_EQ(BotSpeakers::colorIndex(QStringLiteral("Alice")), named) << "one name keeps one colour";

    joined("in_call");
    // A header marks the first segment and each change of speaker. Speaker 1 gets a new one at d,
    // after c interrupted. A missing speaker differs from "1", so e has a header, but f matches e
    // and has none.
    statusReplies({test::ScriptedReply::json(statusReply("in_call", QJsonArray{seg(0, 1, "a", "1"), seg(1, 2, "b", "1"), seg(2, 3, "c", "2"), seg(3, 4, "d", "1"), seg(4, 5, "e"), seg(5, 6, "f")}))});
    tick();
    QList<bool> headers;
    for (qsizetype i = 0; i < vm->segments().size(); ++i)
        headers << vm->showsHeader(i);
    EXPECT_EQ(headers, (QList<bool>{true, false, true, true, true, false}));
}

} // namespace
