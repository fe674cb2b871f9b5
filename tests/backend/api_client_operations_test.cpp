#include "backend_test.h"

#include "platform/app_info.h"

#include <QJsonDocument>
#include <QRegularExpression>

using namespace ombrin;
using namespace ombrin::test;

namespace {

const QString POST = QStringLiteral("POST");
const QString GET = QStringLiteral("GET");

enum class Variant { Registering, Direct, PlainWithToken, PlainWithoutToken };

struct OperationRow
{
    const char *name;
    QString method;
    QString path;
    Variant variant;
    ScriptedReply reply;
    std::function<QCoro::Task<>(APIClient &)> call;
    QJsonObject expectedBody; // compared when not empty
};

template<typename T>
QCoro::Task<> dropResult(QCoro::Task<T> task)
{
    co_await std::move(task);
}

ScriptedReply joinReply()
{
    return ScriptedReply::json({{QStringLiteral("bot_id"), QStringLiteral("b1")}, {QStringLiteral("status"), QStringLiteral("joining")}});
}
ScriptedReply accountReply()
{
    return ScriptedReply::json({{QStringLiteral("token"), QStringLiteral("acct")}, {QStringLiteral("user_id"), QStringLiteral("u9")}});
}
ScriptedReply codeSent()
{
    return ScriptedReply::json({{QStringLiteral("status"), QStringLiteral("sent")}, {QStringLiteral("email"), QStringLiteral("a@b.c")}});
}

QList<OperationRow> operationRows()
{
    const QString email = QStringLiteral("a@b.c");
    return {
        {"joinMeeting", POST, QStringLiteral("/api/v1/meeting/join"), Variant::Registering, joinReply(),
         [](APIClient &c) { return dropResult(c.joinMeeting(QStringLiteral("https://meet.example/x"))); },
         {{QStringLiteral("meeting_url"), QStringLiteral("https://meet.example/x")}}},
        {"meetingStatus", GET, QStringLiteral("/api/v1/meeting/b1"), Variant::Registering,
         ScriptedReply::json({{QStringLiteral("bot_id"), QStringLiteral("b1")}, {QStringLiteral("status"), QStringLiteral("in_call")},
                              {QStringLiteral("transcript"), QString()}, {QStringLiteral("duration"), 75}}),
         [](APIClient &c) { return dropResult(c.meetingStatus(QStringLiteral("b1"))); }, {}},
        {"leaveMeeting", POST, QStringLiteral("/api/v1/meeting/b1/leave"), Variant::PlainWithToken, joinReply(),
         [](APIClient &c) { return dropResult(c.leaveMeeting(QStringLiteral("b1"))); }, {}},
        {"submitPodcastImport", POST, QStringLiteral("/api/v1/import/podcast"), Variant::Registering,
         ScriptedReply::json({{QStringLiteral("job_id"), QStringLiteral("j1")}, {QStringLiteral("status"), QStringLiteral("queued")}}),
         [](APIClient &c) { return dropResult(c.submitPodcastImport(QStringLiteral("https://pod.example/e1"))); },
         {{QStringLiteral("url"), QStringLiteral("https://pod.example/e1")}}},
        {"podcastImportStatus", GET, QStringLiteral("/api/v1/import/podcast/j1"), Variant::Registering,
         ScriptedReply::json({{QStringLiteral("job_id"), QStringLiteral("j1")}, {QStringLiteral("status"), QStringLiteral("running")}}),
         [](APIClient &c) { return dropResult(c.podcastImportStatus(QStringLiteral("j1"))); }, {}},
        {"submitYouTubeImport", POST, QStringLiteral("/api/v1/import/youtube"), Variant::Registering,
         ScriptedReply::json({{QStringLiteral("video_id"), QStringLiteral("v")}, {QStringLiteral("transcript"), QStringLiteral("t")},
                              {QStringLiteral("available_languages"), QJsonArray()}}),
         [](APIClient &c) { return dropResult(c.submitYouTubeImport(QStringLiteral("https://yt.example/v"))); },
         {{QStringLiteral("url"), QStringLiteral("https://yt.example/v")}}},
        {"checkEmail", POST, QStringLiteral("/api/v1/auth/email/check"), Variant::PlainWithToken,
         ScriptedReply::json({{QStringLiteral("exists"), false}}),
         [email](APIClient &c) { return dropResult(c.checkEmail(email)); }, {{QStringLiteral("email"), email}}},
        {"signUpWithEmail", POST, QStringLiteral("/api/v1/auth/email/signup"), Variant::PlainWithToken, codeSent(),
         [email](APIClient &c) { return c.signUpWithEmail(email, QStringLiteral("Ada"), QStringLiteral("pw")); },
         {{QStringLiteral("email"), email}, {QStringLiteral("first_name"), QStringLiteral("Ada")}, {QStringLiteral("password"), QStringLiteral("pw")}}},
        {"verifyEmailCode", POST, QStringLiteral("/api/v1/auth/email/verify"), Variant::PlainWithoutToken, accountReply(),
         [email](APIClient &c) { return dropResult(c.verifyEmailCode(email, QStringLiteral("123456"))); },
         {{QStringLiteral("email"), email}, {QStringLiteral("code"), QStringLiteral("123456")}}},
        {"logInWithEmail", POST, QStringLiteral("/api/v1/auth/email/login"), Variant::PlainWithoutToken, accountReply(),
         [email](APIClient &c) { return dropResult(c.logInWithEmail(email, QStringLiteral("pw"))); },
         {{QStringLiteral("email"), email}, {QStringLiteral("password"), QStringLiteral("pw")}}},
        {"resendEmailCode", POST, QStringLiteral("/api/v1/auth/email/resend"), Variant::PlainWithoutToken, codeSent(),
         [email](APIClient &c) { return c.resendEmailCode(email); }, {{QStringLiteral("email"), email}}},
        {"signInWithGoogle", POST, QStringLiteral("/api/v1/auth/google"), Variant::PlainWithToken, accountReply(),
         [](APIClient &c) { return dropResult(c.signInWithGoogle(QStringLiteral("idt"))); }, {{QStringLiteral("id_token"), QStringLiteral("idt")}}},
        {"sendBugReport", POST, QStringLiteral("/api/v1/feedback/bug"), Variant::Direct,
         ScriptedReply::json({{QStringLiteral("ok"), false}}),
         [](APIClient &c) { return c.sendBugReport(QStringLiteral("bug"), QStringLiteral("It broke")); }, {}},
        {"aiAction", POST, QStringLiteral("/api/v1/ai/action"), Variant::Registering,
         ScriptedReply::json({{QStringLiteral("result"), QString()}, {QStringLiteral("action"), QStringLiteral("summarize")}}),
         [](APIClient &c) {
             return dropResult(c.aiAction({{QStringLiteral("text"), QStringLiteral("hello")},
                                           {QStringLiteral("action"), QStringLiteral("summarize")},
                                           {QStringLiteral("count_against_limit"), false}}));
         },
         {{QStringLiteral("text"), QStringLiteral("hello")}, {QStringLiteral("action"), QStringLiteral("summarize")},
          {QStringLiteral("count_against_limit"), false}}},
        {"chat", POST, QStringLiteral("/api/v1/chat/"), Variant::Registering, ScriptedReply::json({{QStringLiteral("reply"), QString()}}),
         [](APIClient &c) { return dropResult(c.chat({{QStringLiteral("message"), QStringLiteral("hi")}})); },
         {{QStringLiteral("message"), QStringLiteral("hi")}}},
        {"pushSyncChanges", POST, QStringLiteral("/api/v1/sync/push"), Variant::Registering,
         ScriptedReply::json({{QStringLiteral("accepted_notes"), 0}, {QStringLiteral("accepted_folders"), 0}, {QStringLiteral("server_time_ms"), 5}}),
         [](APIClient &c) { return dropResult(c.pushSyncChanges(SyncPushBody{})); },
         {{QStringLiteral("notes"), QJsonArray()}, {QStringLiteral("folders"), QJsonArray()}}},
        {"exportDocx", POST, QStringLiteral("/api/v1/export/docx"), Variant::Registering, ScriptedReply::text(200, "PK\x03\x04"),
         [](APIClient &c) { return dropResult(c.exportDocx(QStringLiteral("T"), QStringLiteral("words"))); },
         {{QStringLiteral("title"), QStringLiteral("T")}, {QStringLiteral("transcript"), QStringLiteral("words")}}},
    };
}

class APIClientOperationsTest : public BackendTest
{
};

TEST_F(APIClientOperationsTest, EachOperationUsesItsSendVariantBodyAndReply)
{
    for (const OperationRow &row : operationRows()) {
        SCOPED_TRACE(row.name);
        const bool registers = row.variant == Variant::Registering;
        // 1. With a token stored: the header as the variant says, the body, no registration.
        {
            FakeBackend fake;
            fake.useAsBackend();
            fake.acceptRegistrations();
            fake.on(row.method, row.path, row.reply);
            secrets().items.clear();
            storeToken(QStringLiteral("tok"));
            await(row.call(client));
            const auto sent = fake.requests(row.method, row.path);
            ASSERT_EQ(sent.size(), 1u);
            const QByteArray expectedAuthorization = row.variant == Variant::PlainWithoutToken ? QByteArray() : "Bearer tok";
            EXPECT_EQ(sent[0].header(QStringLiteral("Authorization")), expectedAuthorization);
            const QString expectedHeader = row.method == POST ? QStringLiteral("Content-Type") : QStringLiteral("Accept");
            EXPECT_EQ(sent[0].header(expectedHeader), "application/json");
            if (!row.expectedBody.isEmpty()) {
                EXPECT_EQ(sent[0].json(), row.expectedBody);
            }
            EXPECT_EQ(fake.count(POST, QStringLiteral("/api/v1/auth/register")), 0);
        }
        // 2. Without a token: only the registering variant registers first.
        {
            FakeBackend fake;
            fake.useAsBackend();
            fake.acceptRegistrations();
            fake.on(row.method, row.path, row.reply);
            secrets().items.clear();
            await(row.call(client));
            EXPECT_EQ(fake.count(POST, QStringLiteral("/api/v1/auth/register")), registers ? 1 : 0);
            const auto sent = fake.requests(row.method, row.path);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].hasHeader(QStringLiteral("Authorization")), registers);
        }
        // 3. A 401: only the registering variant re-registers and resends.
        {
            FakeBackend fake;
            fake.useAsBackend();
            fake.acceptRegistrations();
            fake.on(row.method, row.path, {ScriptedReply::detail(401, QStringLiteral("expired")), row.reply});
            secrets().items.clear();
            storeToken(QStringLiteral("tok"));
            try {
                await(row.call(client));
                EXPECT_TRUE(registers) << "succeeded after a 401 without resending";
            } catch (const APIError &e) {
                EXPECT_FALSE(registers);
                EXPECT_EQ(e.kind(), APIError::Kind::Unauthorized);
            }
            EXPECT_EQ(fake.count(row.method, row.path), registers ? 2 : 1);
            EXPECT_EQ(fake.count(POST, QStringLiteral("/api/v1/auth/register")), registers ? 1 : 0);
        }
    }
}

TEST_F(APIClientOperationsTest, LeaveMeetingSendsTheEmptyObject)
{
    storeToken(QStringLiteral("tok"));
    backend.on(POST, QStringLiteral("/api/v1/meeting/b1/leave"), joinReply());
    const auto reply = await(client.leaveMeeting(QStringLiteral("b1")));
    EXPECT_EQ(reply, (MeetingJoinResponse{QStringLiteral("b1"), QStringLiteral("joining")}));
    EXPECT_EQ(backend.requests(POST, QStringLiteral("/api/v1/meeting/b1/leave"))[0].body, "{}");
}

TEST_F(APIClientOperationsTest, IdentifiersAreOnePercentEncodedPathSegment)
{
    storeToken(QStringLiteral("tok"));
    backend.on(GET, QStringLiteral("/api/v1/import/podcast/a%2F..%2Fb%3Fx%3D1%20y"),
               ScriptedReply::json({{QStringLiteral("job_id"), QStringLiteral("j")}, {QStringLiteral("status"), QStringLiteral("completed")}}));
    const auto status = await(client.podcastImportStatus(QStringLiteral("a/../b?x=1 y")));
    EXPECT_TRUE(status.isCompleted());

    for (const QString &bad : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        EXPECT_EQ(apiErrorOf(client.meetingStatus(bad))->kind(), APIError::Kind::InvalidURL);
        EXPECT_EQ(apiErrorOf(client.leaveMeeting(bad))->kind(), APIError::Kind::InvalidURL);
        EXPECT_EQ(apiErrorOf(client.podcastImportStatus(bad))->kind(), APIError::Kind::InvalidURL);
    }
    EXPECT_EQ(backend.requests().size(), 1u);
}

TEST_F(APIClientOperationsTest, YouTubeImportSendsLangOnlyWhenGiven)
{
    storeToken(QStringLiteral("tok"));
    const QString path = QStringLiteral("/api/v1/import/youtube");
    backend.on(POST, path,
               ScriptedReply::json({{QStringLiteral("video_id"), QStringLiteral("v")}, {QStringLiteral("transcript"), QStringLiteral("t")},
                                    {QStringLiteral("available_languages"), QJsonArray{QStringLiteral("en")}}}));
    await(client.submitYouTubeImport(QStringLiteral("u")));
    await(client.submitYouTubeImport(QStringLiteral("u"), QString()));
    await(client.submitYouTubeImport(QStringLiteral("u"), QStringLiteral("de")));
    const auto sent = backend.requests(POST, path);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].json(), (QJsonObject{{QStringLiteral("url"), QStringLiteral("u")}}));
    EXPECT_EQ(sent[1].json(), (QJsonObject{{QStringLiteral("url"), QStringLiteral("u")}, {QStringLiteral("lang"), QString()}}));
    EXPECT_EQ(sent[2].json(), (QJsonObject{{QStringLiteral("url"), QStringLiteral("u")}, {QStringLiteral("lang"), QStringLiteral("de")}}));
}

TEST_F(APIClientOperationsTest, LanguageUnavailableCarriesTheOfferedLanguages)
{
    storeToken(QStringLiteral("tok"));
    backend.on(POST, QStringLiteral("/api/v1/import/youtube"),
               ScriptedReply::json(409, {{QStringLiteral("detail"),
                                          QJsonObject{{QStringLiteral("error"), QStringLiteral("language_unavailable")},
                                                      {QStringLiteral("available_languages"), QJsonArray{QStringLiteral("fr"), QStringLiteral("es")}}}}}));
    const auto error = apiErrorOf(client.submitYouTubeImport(QStringLiteral("u"), QStringLiteral("de")));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), APIError::Kind::LanguageUnavailable);
    EXPECT_EQ(error->availableLanguages(), (QStringList{QStringLiteral("fr"), QStringLiteral("es")}));
}

TEST_F(APIClientOperationsTest, BugReportBody)
{
    storeToken(QStringLiteral("tok"));
    const QString path = QStringLiteral("/api/v1/feedback/bug");
    backend.on(POST, path, ScriptedReply::json({{QStringLiteral("ok"), true}}));
    await(client.sendBugReport(QStringLiteral("crash"), QStringLiteral("It broke")));
    prefs().setString(QStringLiteral("account_email"), QStringLiteral("me@example.org"));
    await(client.sendBugReport(QStringLiteral("crash"), QStringLiteral("Again")));
    const auto sent = backend.requests(POST, path);
    ASSERT_EQ(sent.size(), 2u);
    const QJsonObject body = sent[0].json();
    EXPECT_EQ(body.keys().size(), 6);
    EXPECT_EQ(body.value(QStringLiteral("category")).toString(), QStringLiteral("crash"));
    EXPECT_EQ(body.value(QStringLiteral("message")).toString(), QStringLiteral("It broke"));
    EXPECT_EQ(body.value(QStringLiteral("app_version")).toString(), AppInfo::shortVersion() + QStringLiteral(" (") + AppInfo::buildNumber() + QLatin1Char(')'));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(body.value(QStringLiteral("ios_version")).toString()).hasMatch());
    EXPECT_EQ(body.value(QStringLiteral("device_id")).toString(), APIClient::deviceID());
    EXPECT_EQ(body.value(QStringLiteral("email")).toString(), QString());
    EXPECT_EQ(sent[1].json().value(QStringLiteral("email")).toString(), QStringLiteral("me@example.org"));
}

TEST_F(APIClientOperationsTest, FeedbackReplyOfTheWrongShapeCountsAsNotSent)
{
    backend.on(POST, QStringLiteral("/api/v1/feedback/bug"), ScriptedReply::json({{QStringLiteral("ok"), QStringLiteral("yes")}}));
    EXPECT_THROW(await(client.sendBugReport(QStringLiteral("c"), QStringLiteral("m"))), DecodingError);
}

TEST_F(APIClientOperationsTest, SignInStoresTheAccountSession)
{
    storeToken(QStringLiteral("anon"));
    prefs().setString(QStringLiteral("account_first_name"), QStringLiteral("Earlier"));
    backend.on(POST, QStringLiteral("/api/v1/auth/email/login"),
               ScriptedReply::json({{QStringLiteral("token"), QStringLiteral("acct")}, {QStringLiteral("user_id"), QStringLiteral("u9")},
                                    {QStringLiteral("email"), QStringLiteral("a@b.c")}, {QStringLiteral("first_name"), QJsonValue()}}));
    const auto reply = await(client.logInWithEmail(QStringLiteral("a@b.c"), QStringLiteral("pw")));
    EXPECT_EQ(reply.email, QStringLiteral("a@b.c"));
    EXPECT_FALSE(reply.first_name);
    EXPECT_EQ(storedToken(), QStringLiteral("acct"));
    EXPECT_EQ(prefs().string(QStringLiteral("user_id")), QStringLiteral("u9"));
    EXPECT_EQ(prefs().string(QStringLiteral("account_email")), QStringLiteral("a@b.c"));
    EXPECT_EQ(prefs().string(QStringLiteral("account_first_name")), QStringLiteral("Earlier"));

    // A reply that does not decode stores nothing.
    backend.on(POST, QStringLiteral("/api/v1/auth/google"), ScriptedReply::json({{QStringLiteral("token"), QStringLiteral("x")}}));
    EXPECT_THROW(await(client.signInWithGoogle(QStringLiteral("idt"))), DecodingError);
    EXPECT_EQ(storedToken(), QStringLiteral("acct"));
}

TEST_F(APIClientOperationsTest, SyncChangesPageIsFetchedWithTheCursor)
{
    storeToken(QStringLiteral("tok"));
    backend.on(GET, QStringLiteral("/api/v1/sync/changes"),
               ScriptedReply::json({{QStringLiteral("notes"), QJsonArray()}, {QStringLiteral("folders"), QJsonArray()},
                                    {QStringLiteral("cursor"), 42}, {QStringLiteral("has_more"), true}}));
    const auto page = await(client.fetchSyncChanges(17));
    EXPECT_EQ(page.cursor, 42);
    EXPECT_TRUE(page.has_more);
    const auto sent = backend.requests(GET, QStringLiteral("/api/v1/sync/changes"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].query, QStringLiteral("since=17"));
}

} // namespace
