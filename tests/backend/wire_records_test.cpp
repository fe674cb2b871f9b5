/*
 * Pins which JSON the backend records accept and produce. A table of reply bodies is run through
 * the decoder named in each row, where the only outcome that counts is whether DecodingError is
 * thrown; a second test then looks at the decoded values. The sync tests go the other way as well:
 * they build notes and folders, encode them, and decode the result to compare it with what went
 * in. Throughout, a key that is absent, null or present but empty can mean different things, and
 * the cases keep those apart.
 */
#include "backend/account_replies.h"
#include "backend/chat_replies.h"
#include "backend/import_replies.h"
#include "backend/meeting_replies.h"
#include "backend/sync_wire.h"
#include "backend/transcription_replies.h"
#include "backend/wire_json.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace ombrin;

namespace {

// One reply body and whether its record accepts it.
struct DecodeRow
{
    // Key into decoders below; it must match an entry there exactly.
    const char *record;
    // A byte array and not a C string, so that a body can hold a NUL byte.
    QByteArray body;
    bool accepted;
};

// The decoders return different types, so each is wrapped in a function that drops the record and
// leaves only the throw to observe. A new record needs an entry here before rows can name it.
const std::map<std::string, std::function<void(const QByteArray &)>> decoders = {
    {"TranscribeResponse", [](const QByteArray &b) { TranscribeResponse::fromJson(b); }},
    {"AISummaryResponse", [](const QByteArray &b) { AISummaryResponse::fromJson(b); }},
    {"AuthResponse", [](const QByteArray &b) { AuthResponse::fromJson(b); }},
    {"AccountAuthResponse", [](const QByteArray &b) { AccountAuthResponse::fromJson(b); }},
    {"EmailCheckResponse", [](const QByteArray &b) { EmailCheckResponse::fromJson(b); }},
    {"CodeSentResponse", [](const QByteArray &b) { CodeSentResponse::fromJson(b); }},
    {"ChatResponseModel", [](const QByteArray &b) { ChatResponseModel::fromJson(b); }},
    {"FeedbackAck", [](const QByteArray &b) { FeedbackAck::fromJson(b); }},
    {"PodcastSubmitResponse", [](const QByteArray &b) { PodcastSubmitResponse::fromJson(b); }},
    {"PodcastStatusResponse", [](const QByteArray &b) { PodcastStatusResponse::fromJson(b); }},
    {"YouTubeImportResponse", [](const QByteArray &b) { YouTubeImportResponse::fromJson(b); }},
    {"MeetingJoinResponse", [](const QByteArray &b) { MeetingJoinResponse::fromJson(b); }},
    {"MeetingStatusResponse", [](const QByteArray &b) { MeetingStatusResponse::fromJson(b); }},
    {"SyncPushResponse", [](const QByteArray &b) { SyncPushResponse::fromJson(b); }},
    {"SyncChangesResponse", [](const QByteArray &b) { SyncChangesResponse::fromJson(b); }},
};

// A missing or mistyped required key rejects the whole body, and so does a bad element inside a
// list; unknown keys are ignored. Optional keys may be absent or null, but a wrong type in one is
// still an error.
TEST(WireRecordsTest, RequiredKeysTypesAndIntegersDecideAcceptance)
{
    const QList<DecodeRow> rows = {
        {"TranscribeResponse", R"({"transcript":"t","duration_seconds":12})", true},
        {"TranscribeResponse", R"({"transcript":"t","duration_seconds":12,"segments":null,"extra":{"x":1}})", true},
        {"TranscribeResponse", R"({"transcript":"t","duration_seconds":"12"})", false},
        {"TranscribeResponse", R"({"duration_seconds":12})", false},
        {"TranscribeResponse", R"({"transcript":"t","duration_seconds":1,"segments":[{"end":1,"text":"x"}]})", false},
        {"TranscribeResponse", R"({"transcript":"t","duration_seconds":1,"segments":[{"start":0,"end":1,"text":"x","speaker":3}]})", false},
        {"TranscribeResponse", R"({"transcript":"t","duration_seconds":1,"segments":{}})", false},
        {"TranscribeResponse", "not json", false},
        // A raw NUL is never valid JSON, inside a string or out.
        {"TranscribeResponse", QByteArray("{\"transcript\":\"a\0b\",\"duration_seconds\":1}", 41), false},
        {"TranscribeResponse", QByteArray("{\"transcript\":\"a\\u0000b\",\"duration_seconds\":1}"), true},
        {"TranscribeResponse", "[]", false},
        {"AISummaryResponse", R"({"result":"","action":"summarize"})", true},
        {"AISummaryResponse", R"({"result":"r"})", false},
        {"AuthResponse", R"({"token":"t","user_id":"u"})", true},
        {"AuthResponse", R"({"token":"t","user_id":5})", false},
        {"AuthResponse", R"({"token":null,"user_id":"u"})", false},
        {"AccountAuthResponse", R"({"token":"t","user_id":"u","email":null})", true},
        {"AccountAuthResponse", R"({"token":"t","user_id":"u","first_name":1})", false},
        {"EmailCheckResponse", R"({"exists":false})", true},
        {"EmailCheckResponse", R"({"exists":"false"})", false},
        {"EmailCheckResponse", R"({"exists":0})", false},
        {"CodeSentResponse", R"({"status":"sent","email":"e"})", true},
        {"CodeSentResponse", R"({"status":"sent"})", false},
        {"ChatResponseModel", R"({"reply":""})", true},
        {"ChatResponseModel", R"({"reply":null})", false},
        {"FeedbackAck", R"({"ok":false})", true},
        {"FeedbackAck", R"({"ok":1})", false},
        {"FeedbackAck", R"({"ok":"true"})", false},
        {"PodcastSubmitResponse", R"({"job_id":"j","status":"queued"})", true},
        {"PodcastSubmitResponse", R"({"job_id":"j","status":"queued","duration_seconds":12.0})", true},
        {"PodcastSubmitResponse", R"({"job_id":"j","status":"queued","duration_seconds":12.5})", false},
        {"PodcastStatusResponse", R"({"job_id":"j","status":"completed","segments":[]})", true},
        {"PodcastStatusResponse", R"({"job_id":"j","status":"running","duration_seconds":12.5})", false},
        {"PodcastStatusResponse", R"({"job_id":"j","status":"running","duration_seconds":1e300})", false},
        {"PodcastStatusResponse", R"({"status":"running"})", false},
        {"YouTubeImportResponse", R"({"video_id":"v","transcript":"t","available_languages":[]})", true},
        {"YouTubeImportResponse", R"({"video_id":"v","transcript":"t"})", false},
        {"YouTubeImportResponse", R"({"video_id":"v","transcript":"t","available_languages":["en",2]})", false},
        {"MeetingJoinResponse", R"({"bot_id":"b","status":"joining","extra":1})", true},
        {"MeetingJoinResponse", R"({"status":"joining"})", false},
        {"MeetingStatusResponse", R"({"bot_id":"b","status":"done","segments":null,"transcript":"","duration":0})", true},
        {"MeetingStatusResponse", R"({"bot_id":"b","status":"done","transcript":""})", false},
        {"MeetingStatusResponse", R"({"bot_id":"b","status":"done","duration":3})", false},
        {"SyncPushResponse", R"({"accepted_notes":1,"accepted_folders":0,"server_time_ms":1714560000000})", true},
        {"SyncPushResponse", R"({"accepted_notes":1.5,"accepted_folders":0,"server_time_ms":1})", false},
        {"SyncChangesResponse", R"({"notes":[],"folders":[],"cursor":3,"has_more":false})", true},
        {"SyncChangesResponse", R"({"notes":[],"folders":[{"id":"f","name":"n","color":"c","created_at_ms":1,"updated_at_ms":1,"deleted":false}],"cursor":3,"has_more":false})", false},
        {"SyncChangesResponse", R"({"notes":[{"id":"n","title":"t","transcript":"x","duration_seconds":1,"created_at_ms":"1","updated_at_ms":1,"deleted":false}],"folders":[],"cursor":3,"has_more":false})", false},
        {"SyncChangesResponse", R"({"notes":[],"folders":[],"cursor":3})", false},
    };
    for (const DecodeRow &row : rows) {
        // Names the record and body in a failure message, since all rows share the same two
        // expectations.
        SCOPED_TRACE(testing::Message() << row.record << " " << row.body.toStdString());
        // at() throws on a name with no decoder, so a misspelt row fails the test and is not
        // skipped.
        const auto &decode = decoders.at(row.record);
        if (row.accepted) {
            EXPECT_NO_THROW(decode(row.body));
        } else {
            // Any other exception type fails the row too: callers are to see malformed JSON and
            // wrong fields as the same error.
            EXPECT_THROW(decode(row.body), DecodingError);
        }
    }
}

TEST(WireRecordsTest, DecodedValues)
{
    const auto transcription = TranscribeResponse::fromJson(
        R"({"transcript":"hi","duration_seconds":12,"segments":[{"start":1.5,"end":3,"text":"hi"}]})");
    // The body says 12 without a fraction; a floating-point field takes a JSON integer as well.
    EXPECT_EQ(transcription.duration_seconds, 12.0);
    ASSERT_TRUE(transcription.segments);
    EXPECT_EQ(transcription.segments->at(0).end, 3.0);
    EXPECT_FALSE(transcription.segments->at(0).speaker);
    // Absent segments stay unset, while an empty array gives a list that is set and empty. The two
    // must remain distinguishable.
    EXPECT_FALSE(TranscribeResponse::fromJson(R"({"transcript":"","duration_seconds":0})").segments);
    EXPECT_EQ(TranscribeResponse::fromJson(R"({"transcript":"","duration_seconds":0,"segments":[]})").segments,
              QList<TranscriptSegment>());

    // The capital C is deliberate: the status text matches neither the completed nor the failed
    // state, yet the rest of the reply still decodes.
    const auto status = PodcastStatusResponse::fromJson(R"({"job_id":"j","status":"Completed","duration_seconds":61})");
    EXPECT_FALSE(status.isCompleted()); // exact case only
    EXPECT_FALSE(status.isFailed());
    EXPECT_EQ(status.duration_seconds, 61);
    EXPECT_FALSE(status.transcript);

    const auto meeting = MeetingStatusResponse::fromJson(R"({"bot_id":"b","status":"in_call","transcript":"","duration":75})");
    EXPECT_EQ(meeting.duration, 75.0);
    EXPECT_FALSE(meeting.segments);

    const auto video = YouTubeImportResponse::fromJson(R"({"video_id":"v","transcript":"t","available_languages":["en","de"]})");
    // The order of the languages is kept as sent.
    EXPECT_EQ(video.available_languages, (QStringList{QStringLiteral("en"), QStringLiteral("de")}));
    EXPECT_FALSE(video.title);

    // 9007199254740993 is 2^53 + 1, which a double cannot hold: passing through one would give
    // 9007199254740992. The field therefore has to be read as a 64-bit integer.
    EXPECT_EQ(SyncPushResponse::fromJson(R"({"accepted_notes":2,"accepted_folders":1,"server_time_ms":9007199254740993})").server_time_ms,
              Q_INT64_C(9007199254740993));
}

TEST(SyncWireTest, NotePayloadLeavesEmptyOptionalsOut)
{
    // Only the required fields are filled in here; the optional ones stay unset until the second
    // half of the test.
    SyncNotePayload note;
    note.id = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    note.title = QStringLiteral("T");
    note.transcript = QStringLiteral("words");
    note.duration_seconds = 30.5;
    note.created_at_ms = 1714560000123;
    note.updated_at_ms = 1714560000456;
    const QJsonObject bare = note.toJsonObject();
    // Compares the whole object, so an optional written as null or as an empty string would fail
    // as an extra key. The qint64 casts are needed where a plain literal of this size is a long,
    // which makes the choice of QJsonValue constructor ambiguous.
    EXPECT_EQ(bare, (QJsonObject{{QStringLiteral("id"), note.id}, {QStringLiteral("title"), QStringLiteral("T")},
                                 {QStringLiteral("transcript"), QStringLiteral("words")}, {QStringLiteral("duration_seconds"), 30.5},
                                 {QStringLiteral("created_at_ms"), qint64(1714560000123)}, {QStringLiteral("updated_at_ms"), qint64(1714560000456)},
                                 {QStringLiteral("deleted"), false}}));

    note.segments_json = QStringLiteral("[]");
    // A null QString assigned to the optional still makes it set, so the key must be written, with
    // an empty string as its value.
    note.summary = QString();
    note.folder_id = QStringLiteral("F");
    note.chat_json = QStringLiteral("[]");
    note.translation = QStringLiteral("Wörter");
    note.translation_language = QStringLiteral("German");
    const QJsonObject full = note.toJsonObject();
    // The 7 keys of the bare note plus the 6 optionals set above.
    EXPECT_EQ(full.size(), 13);
    EXPECT_EQ(full.value(QStringLiteral("summary")), QJsonValue(QString()));
    // Round trip through a changes page.
    const QJsonObject page{{QStringLiteral("notes"), QJsonArray{full, bare}}, {QStringLiteral("folders"), QJsonArray()},
                           {QStringLiteral("cursor"), 7}, {QStringLiteral("has_more"), false}};
    // Goes through JSON text and not just objects, so number formatting and the non-ASCII
    // translation are covered too.
    const auto decoded = SyncChangesResponse::fromJson(QJsonDocument(page).toJson());
    ASSERT_EQ(decoded.notes.size(), 2);
    // Full equality: a field that is encoded but not decoded, or the reverse, shows up here.
    EXPECT_EQ(decoded.notes[0], note);
    EXPECT_FALSE(decoded.notes[1].folder_id);
}

// An empty push still sends both keys with empty arrays. The text can be compared literally
// because QJsonObject keeps its keys sorted, which puts folders before notes.
TEST(SyncWireTest, PushBodyAlwaysHoldsBothArrays)
{
    EXPECT_EQ(SyncPushBody{}.toJson(), "{\"folders\":[],\"notes\":[]}");
    SyncPushBody body;
    body.folders.append({QStringLiteral("F"), QStringLiteral("Work"), QStringLiteral("folder"), QStringLiteral("blue"), 1, 2, true});
    // Takes the folder back out of the encoded body. This has to come before the broken note is
    // added, as toJson() throws from then on.
    const QJsonObject folder = QJsonDocument::fromJson(body.toJson()).object().value(QStringLiteral("folders")).toArray().at(0).toObject();
    EXPECT_EQ(SyncFolderPayload::fromJsonObject(folder), body.folders.at(0));

    SyncNotePayload broken;
    // JSON has no infinity, and Qt's writer would turn it into null. Encoding must throw instead,
    // and one such note fails the whole body, valid folder included.
    broken.duration_seconds = std::numeric_limits<double>::infinity();
    body.notes.append(broken);
    EXPECT_THROW(body.toJson(), EncodingError);
}

// An explicit null reads the same as the absent key in the round trip above: the note is in no
// folder. The note is also marked deleted, and still arrives as a full record with its other
// fields decoded.
TEST(SyncWireTest, NullFolderIdMeansNoFolder)
{
    const auto page = SyncChangesResponse::fromJson(
        R"({"notes":[{"id":"n","title":"t","transcript":"x","duration_seconds":30,"folder_id":null,"created_at_ms":1,"updated_at_ms":2,"deleted":true}],"folders":[],"cursor":3,"has_more":true})");
    ASSERT_EQ(page.notes.size(), 1);
    EXPECT_FALSE(page.notes[0].folder_id);
    EXPECT_EQ(page.notes[0].duration_seconds, 30.0);
    EXPECT_TRUE(page.notes[0].deleted);
}

} // namespace
