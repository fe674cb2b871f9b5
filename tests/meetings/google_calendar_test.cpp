/*
 * Drives the Google sign-in and the calendar service against a scripted local Google and checks
 * both what they send and what they make of the answers. The fixtures script a reply first, then
 * start a consent, a renewal or a refresh, wait for it, and read the recorded requests. Sign-in
 * tests set comeBack, which turns the state of a consent into the query that the browser brings
 * back. Service tests work through the keychain entries that hold the tokens and their expiry, so
 * those must be in place before a service is created or refreshed. Expected times come from the
 * shared clock, which has to stand still during a test for the exact comparisons to hold.
 */
#include "meetings/google_calendar_oauth.h"
#include "meetings/google_calendar_service.h"

#include "backend/keychain_store.h"
#include "platform/google_oauth_settings.h"
#include "platform/preferences.h"

#include "support/async.h"
#include "support/fake_google.h"
#include "support/temp_home.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrlQuery>

using namespace ombrin;
using namespace std::chrono_literals;

namespace {

class GoogleTest : public test::FakeGoogleTest
{
protected:
    void eventsReply(const test::ScriptedReply &reply)
    {
        // The reply is captured by copy because the handler runs later, when the caller's object
        // may be gone. Calling this again replaces the answer, which the failure table relies on.
        google.handle(QStringLiteral("GET"), QStringLiteral("/calendar/v3/calendars/primary/events"),
                      [reply](const test::RecordedRequest &) { return reply; });
    }
    // Read from the same clock as the expected times, so an expiry written as now() + 61 is
    // exactly 61 s ahead.
    double now() const { return Clock::shared().secondsSince1970(); }
};

using Result = GoogleCalendarOAuth::OAuthResult;

class CalendarOAuthTest : public GoogleTest
{
protected:
    // Runs one consent to its end (or to silence).
    std::optional<Result> consent(const QString &scope = QStringLiteral("s"))
    {
        // Declared before oauth, so it is destroyed after it: the callback holds a reference to
        // this variable.
        std::optional<Result> result;
        GoogleCalendarOAuth oauth;
        oauth.authorize(scope, [&](const Result &r) { result = r; });
        // The outcome of the wait is dropped on purpose. A consent that reports nothing uses up
        // the 2 s and returns nullopt, which callers treat as a result of its own.
        test::waitUntil([&] { return result.has_value(); }, 2s);
        return result;
    }
};

TEST_F(CalendarOAuthTest, ConsentAddressCarriesTheItemsInOrderWithChallengeAndState)
{
    // The result doesn't matter here; the test reads the address that was opened.
    consent(QStringLiteral("openid email profile https://www.googleapis.com/auth/calendar.events.readonly"));
    ASSERT_EQ(consents.size(), 1);
    const QUrl url = consents[0];
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), google.baseUrl() + QStringLiteral("/o/oauth2/v2/auth"));
    // queryItems keeps the order of the address, so comparing the names as a list below checks
    // their order as well as their presence.
    const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QStringList names;
    for (const auto &item : items)
        names << item.first;
    EXPECT_EQ(names, QStringList({"client_id", "redirect_uri", "response_type", "scope", "access_type", "prompt",
                                  "code_challenge", "code_challenge_method", "state"}));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("client_id"), clientId);
    EXPECT_EQ(query.queryItemValue("redirect_uri"), redirect);
    EXPECT_EQ(query.queryItemValue("response_type"), QStringLiteral("code"));
    EXPECT_EQ(query.queryItemValue("access_type"), QStringLiteral("offline"));
    EXPECT_EQ(query.queryItemValue("prompt"), QStringLiteral("consent"));
    // A SHA-256 digest has 32 bytes, which base64url without padding writes as 43 characters.
    EXPECT_EQ(query.queryItemValue("code_challenge").size(), 43);
    EXPECT_EQ(query.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    EXPECT_EQ(query.queryItemValue("state").size(), 32);
    // Checked on the encoded bytes, because decoding hides how the text was escaped: spaces must
    // travel as %20, while the colon and slashes of the scope stay as they are.
    EXPECT_TRUE(url.toEncoded().contains("scope=openid%20email%20profile%20https://")) << url.toEncoded().toStdString();
}

TEST_F(CalendarOAuthTest, EmptyClientIdFailsBeforeAnyBrowserOpens)
{
    Preferences::standard().setString(QLatin1String(GoogleOAuthSettings::clientIdKey), QString());
    std::optional<Result> result;
    GoogleCalendarOAuth oauth;
    oauth.authorize(QStringLiteral("s"), [&](const Result &r) { result = r; });
    // There is no wait before this: the callback must already have run. The assertion also guards
    // the dereferences that follow.
    ASSERT_TRUE(result.has_value()) << "reported before authorize returns";
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->message, QStringLiteral("Google isn't configured."));
    EXPECT_TRUE(consents.isEmpty());
}

TEST_F(CalendarOAuthTest, CallbackTable)
{
    struct Row
    {
        const char *name;
        // Receives the state sent with the consent and returns the query of the redirect. A row
        // has to echo that state for its answer to be accepted.
        std::function<QString(const QString &)> back;
        // An empty string differs from none: "code=" still leads to a token request, while a bare
        // "code" without the equals sign counts as a failed sign-in.
        std::optional<QString> sentCode; // none: no token request
        std::optional<QString> failure;  // none with no sent code: silence
    };
    const QString failed = QStringLiteral("Sign-in was cancelled or failed.");
    const QList<Row> rows = {
        {"first code wins", [](const QString &s) { return "code=first&code=second&state=" + s; }, QStringLiteral("first"), {}},
        {"empty code is sent", [](const QString &s) { return "state=" + s + "&code="; }, QString(), {}},
        {"code without value", [](const QString &s) { return "code&state=" + s; }, std::nullopt, failed},
        {"error instead of a code", [](const QString &s) { return "error=access_denied&state=" + s; }, std::nullopt, failed},
        {"forged state is refused", [](const QString &) { return QStringLiteral("code=evil&state=forged"); }, std::nullopt, {}},
    };
    // Every row gets the same good token reply, so differences in the outcome come from the
    // redirect alone.
    tokenReply(test::ScriptedReply::json({{"access_token", "at"}}));
    for (const Row &row : rows) {
        // The request log outlives a row; without clearing it, tokenRequests() would also count
        // the exchanges of earlier rows.
        google.clearRequests();
        comeBack = row.back;
        const std::optional<Result> result = consent();
        if (row.sentCode) {
            ASSERT_TRUE(result.has_value()) << row.name;
            EXPECT_TRUE(result->success) << row.name;
            // Must stop the test on failure, since the next line takes element 0 of the request
            // list.
            ASSERT_EQ(tokenRequests(), 1) << row.name;
            const auto fields = formFields(google.requests(QStringLiteral("POST"), QStringLiteral("/token"))[0]);
            EXPECT_EQ(fields.value(QStringLiteral("code")), *row.sentCode) << row.name;
        } else {
            EXPECT_EQ(tokenRequests(), 0) << row.name;
            // For the forged state both sides are false: neither success nor failure may be
            // reported, so that row waits out the whole limit in consent().
            EXPECT_EQ(result.has_value(), row.failure.has_value()) << row.name;
            if (result && row.failure) {
                EXPECT_EQ(result->message, *row.failure) << row.name;
            }
        }
    }
}

TEST_F(CalendarOAuthTest, CancelledConsentReportsNothing)
{
    std::optional<Result> result;
    GoogleCalendarOAuth oauth;
    oauth.authorize(QStringLiteral("s"), [&](const Result &r) { result = r; });
    // The session must exist as soon as authorize returns, with no turn of the event loop in
    // between.
    ASSERT_NE(oauth.session(), nullptr);
    ASSERT_TRUE(oauth.session()->isRunning());
    oauth.session()->cancel();
    // The condition never holds, so this is a plain 100 ms wait that gives an unwanted callback or
    // token request time to show up.
    test::waitUntil([] { return false; }, 100ms);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(tokenRequests(), 0);
}

TEST_F(CalendarOAuthTest, CodeExchangeSendsTheFiveFieldsFormEncoded)
{
    // The code arrives escaped. It has to be decoded to 4/0AbC and escaped once more for the form
    // body; passing it on undecoded would send 4%252F0AbC and fail the check below.
    comeBack = [](const QString &s) { return "code=4%2F0AbC&state=" + s; };
    tokenReply(test::ScriptedReply::json({{"access_token", "at"}, {"refresh_token", "rt"}, {"expires_in", 3599}}));
    const std::optional<Result> result = consent();
    ASSERT_TRUE(result && result->success);
    const auto request = google.requests(QStringLiteral("POST"), QStringLiteral("/token"))[0];
    EXPECT_EQ(request.header(QStringLiteral("content-type")), QByteArray("application/x-www-form-urlencoded"));
    // Looks at the raw body, because formFields would undo the escaping. Dots and hyphens are
    // escaped too, although URL rules would let them stand.
    EXPECT_TRUE(request.body.contains("redirect_uri=com%2Egoogleusercontent%2Eapps%2E123456789012%2Dabc%3A%2Foauth2redirect"))
        << request.body.toStdString();
    EXPECT_TRUE(request.body.contains("code=4%2F0AbC"));
    const auto fields = formFields(request);
    // The keys of a QMap come out sorted, so this list is alphabetical whatever the order in the
    // body. It is also complete: an additional field would fail the test.
    EXPECT_EQ(fields.keys(), QStringList({"client_id", "code", "code_verifier", "grant_type", "redirect_uri"}));
    EXPECT_EQ(fields.value("grant_type"), QStringLiteral("authorization_code"));
    EXPECT_EQ(fields.value("client_id"), clientId);
    // PKCE allows a verifier of 43 to 128 characters.
    EXPECT_EQ(fields.value("code_verifier").size(), 64);
    const QString challenge = QUrlQuery(consents[0]).queryItemValue(QStringLiteral("code_challenge"));
    // Hashes the verifier from the token request again and compares it with the challenge in the
    // consent address, as the real server does before it hands out tokens.
    EXPECT_EQ(codeChallenge(fields.value("code_verifier")), challenge) << "the verifier belongs to this consent";
    EXPECT_EQ(result->tokens.accessToken, QStringLiteral("at"));
    EXPECT_EQ(result->tokens.refreshToken, QStringLiteral("rt"));
    EXPECT_EQ(result->tokens.expiry, Clock::shared().now().addSecs(3599));
}

// Calls the parser directly with raw bodies, so no server or consent is involved. A reply succeeds
// when its access_token is text; the other fields have fallbacks.
TEST_F(CalendarOAuthTest, TokenReplyTable)
{
    struct Row
    {
        const char *name;
        std::optional<QByteArray> body;
        bool success;
        std::optional<QString> refresh;
        // The lifetime expected after the fallbacks, in seconds: 3600 when expires_in is missing
        // or not a number, otherwise the value held between 0 and 86400.
        double expiresIn;
    };
    // The 9.3e15 row guards the order of the arithmetic: in milliseconds it is 9.3e18, above the
    // qint64 maximum of about 9.22e18, so the value must be limited before it becomes an integer.
    const Row rows[] = {
        {"no body", std::nullopt, false, {}, 0},
        {"not JSON", QByteArray("<html>"), false, {}, 0},
        {"array", QByteArray("[]"), false, {}, 0},
        {"token not text", QByteArray(R"({"access_token": 5})"), false, {}, 0},
        {"no expiry", QByteArray(R"({"access_token": "a"})"), true, {}, 3600},
        {"expiry as text", QByteArray(R"({"access_token": "a", "expires_in": "20"})"), true, {}, 3600},
        {"fractional expiry", QByteArray(R"({"access_token": "a", "expires_in": 3599.5, "refresh_token": "r"})"), true, QStringLiteral("r"), 3599.5},
        {"refresh not text", QByteArray(R"({"access_token": "a", "refresh_token": 1})"), true, {}, 3600},
        {"huge expiry, held to a day", QByteArray(R"({"access_token": "a", "expires_in": 1e300})"), true, {}, 86400},
        {"expiry past a year of milliseconds", QByteArray(R"({"access_token": "a", "expires_in": 9.3e15})"), true, {}, 86400},
        {"negative expiry, due now", QByteArray(R"({"access_token": "a", "expires_in": -30})"), true, {}, 0},
    };
    for (const Row &row : rows) {
        const Result result = GoogleCalendarOAuth::parseTokens(row.body);
        EXPECT_EQ(result.success, row.success) << row.name;
        if (!row.success) {
            EXPECT_EQ(result.message, QStringLiteral("Couldn't get calendar access.")) << row.name;
            // A failed parse has no tokens worth comparing.
            continue;
        }
        EXPECT_EQ(result.tokens.refreshToken, row.refresh) << row.name;
        // Compared in milliseconds so that fractions count: 3599.5 s must become 3599500 ms, not
        // 3599 s.
        EXPECT_EQ(result.tokens.expiry, Clock::shared().now().addMSecs(qint64(row.expiresIn * 1000))) << row.name;
    }
}

TEST_F(CalendarOAuthTest, RefreshCountsOnlyTheBodyNotTheStatus)
{
    // Status 400 with a usable token in the body still counts as a renewal. The second half sends
    // the same status with an error body, so the body alone makes the difference.
    tokenReply(test::ScriptedReply::json(400, {{"access_token", "fresh"}}));
    const auto renewed = test::await(GoogleCalendarOAuth::refresh(QStringLiteral("rt")));
    ASSERT_TRUE(renewed.has_value());
    EXPECT_EQ(renewed->accessToken, QStringLiteral("fresh"));
    const auto fields = formFields(google.requests(QStringLiteral("POST"), QStringLiteral("/token"))[0]);
    // Comparing the whole map also proves that nothing else is sent, such as a scope or a redirect
    // address.
    EXPECT_EQ(fields, (QMap<QString, QString>{{"client_id", clientId}, {"refresh_token", "rt"}, {"grant_type", "refresh_token"}}));
    tokenReply(test::ScriptedReply::json(400, {{"error", "invalid_grant"}}));
    EXPECT_FALSE(test::await(GoogleCalendarOAuth::refresh(QStringLiteral("rt"))).has_value());
}

// --- the calendar service ---------------------------------------------------------------------

QJsonObject event(const QString &id, const QJsonObject &extra)
{
    // The id is inserted last, so it replaces any id already in extra.
    QJsonObject e = extra;
    e.insert(QStringLiteral("id"), id);
    return e;
}

class CalendarServiceTest : public GoogleTest
{
protected:
    void store(const char *account, const QString &value) { KeychainStore::save(value, QString::fromLatin1(account)); }
    std::optional<QString> stored(const char *account) { return KeychainStore::load(QString::fromLatin1(account)); }
    // Gives a service a token that needs no renewal: 3600 s ahead is well beyond the 60 s margin,
    // so a refresh goes straight to the events request. Call it before creating the service, which
    // reads its connected state from the store at creation.
    void connectedWithValidToken()
    {
        store(GoogleCalendarService::refreshTokenAccount, QStringLiteral("rt"));
        store(GoogleCalendarService::accessTokenAccount, QStringLiteral("at"));
        // Fixed notation with one decimal matches what expiryText writes. The default format keeps
        // six significant digits and would turn the time into something like 1.76726e+09.
        store(GoogleCalendarService::accessExpiryAccount, QString::number(now() + 3600, 'f', 1));
    }
};

TEST_F(CalendarServiceTest, AccessTokenIsRenewedInsideTheMargin)
{
    struct Row
    {
        const char *name;
        // The stored text itself, so that rows can hold values that don't parse; none removes the
        // entry.
        std::optional<QString> expiry;
        bool renews;
    };
    const QString base = QString::number(qint64(now()));
    // The margin includes its edge: at 60 s left the token is renewed, at 61 s it is still used.
    // The row with a leading blank lies 999 s ahead, so it is renewed purely because its text is
    // not accepted as a number.
    const Row rows[] = {
        {"61 s ahead", QString::number(qint64(now()) + 61) + ".0", false},
        {"exactly 60 s ahead", QString::number(qint64(now()) + 60) + ".0", true},
        {"missing", std::nullopt, true},
        {"leading blank", " " + QString::number(qint64(now()) + 999), true},
        {"not a number", QStringLiteral("soon"), true},
    };
    // The reply offers a new refresh token on purpose: the checks below expect the stored "rt" to
    // survive the renewal.
    tokenReply(test::ScriptedReply::json({{"access_token", "renewed"}, {"refresh_token", "new-rt"}, {"expires_in", 100}}));
    for (const Row &row : rows) {
        google.clearRequests();
        // Restored for each row, because a renewal in the row before has overwritten the access
        // token and its expiry.
        store(GoogleCalendarService::refreshTokenAccount, QStringLiteral("rt"));
        store(GoogleCalendarService::accessTokenAccount, QStringLiteral("old"));
        if (row.expiry)
            store(GoogleCalendarService::accessExpiryAccount, *row.expiry);
        else
            KeychainStore::remove(QString::fromLatin1(GoogleCalendarService::accessExpiryAccount));
        GoogleCalendarService service;
        const auto token = test::await(service.validAccessToken());
        EXPECT_EQ(token, row.renews ? QStringLiteral("renewed") : QStringLiteral("old")) << row.name;
        EXPECT_EQ(tokenRequests(), row.renews ? 1 : 0) << row.name;
        if (row.renews) {
            EXPECT_EQ(stored(GoogleCalendarService::refreshTokenAccount), QStringLiteral("rt")) << row.name;
            EXPECT_EQ(stored(GoogleCalendarService::accessExpiryAccount),
                      GoogleCalendarService::expiryText(Clock::shared().now().addSecs(100))) << row.name;
        }
    }
    // Whole seconds keep their ".0" and half a second is written as ".5", so the stored text
    // always has a decimal part in these cases.
    EXPECT_EQ(GoogleCalendarService::expiryText(QDateTime::fromSecsSinceEpoch(1767258000)), QStringLiteral("1767258000.0"));
    EXPECT_EQ(GoogleCalendarService::expiryText(QDateTime::fromMSecsSinceEpoch(1767258000500)), QStringLiteral("1767258000.5"));
}

TEST_F(CalendarServiceTest, FailuresKeepTheListAndSayWhatToDo)
{
    connectedWithValidToken();
    GoogleCalendarService service;
    // Loads one meeting first, so that each failure below has a list it could wrongly empty.
    eventsReply(test::ScriptedReply::json({{"items", QJsonArray{event("e1", {{"hangoutLink", "https://meet.google.com/abc"}})}}}));
    test::await(service.refresh());
    ASSERT_EQ(service.meetings().size(), 1);

    struct Row
    {
        const char *name;
        test::ScriptedReply reply;
    };
    // The first two rows carry a valid empty list under a status other than 200. If the status
    // were ignored, the list would drop to zero meetings and the size check would fail; 201 shows
    // that not every 2xx status will do.
    const Row rows[] = {
        {"status 500", test::ScriptedReply::json(500, {{"items", QJsonArray{}}})},
        {"status 201", test::ScriptedReply::json(201, {{"items", QJsonArray{}}})},
        {"no items", test::ScriptedReply::json({{"kind", "x"}})},
        {"items not objects", test::ScriptedReply::text(200, "{\"items\": [1]}")},
        {"not JSON", test::ScriptedReply::text(200, "oops")},
    };
    for (const Row &row : rows) {
        eventsReply(row.reply);
        test::await(service.refresh());
        EXPECT_EQ(service.errorMessage(), QStringLiteral("Couldn't load your calendar.")) << row.name;
        EXPECT_EQ(service.meetings().size(), 1) << row.name;
        EXPECT_FALSE(service.isLoading());
    }

    // Renewal fails: reconnect message, still connected while the refresh token is stored.
    store(GoogleCalendarService::accessExpiryAccount, QStringLiteral("0.0"));
    // The expiry of 0.0 lies in 1970 and forces a renewal, which this reply refuses. The message
    // now asks for a reconnect instead of blaming the calendar, and the meeting loaded at the
    // start is still listed.
    tokenReply(test::ScriptedReply::json(400, {{"error", "invalid_grant"}}));
    test::await(service.refresh());
    EXPECT_EQ(service.errorMessage(), QStringLiteral("Please reconnect your calendar."));
    EXPECT_TRUE(service.isConnected());
    EXPECT_EQ(service.meetings().size(), 1);
}

// Disconnecting while a renewal (or the events request after it) is under way: what comes back
// afterwards is neither stored nor shown.
TEST_F(CalendarServiceTest, DisconnectDuringARefreshStoresAndListsNothing)
{
    for (const bool duringEvents : {false, true}) {
        SCOPED_TRACE(duringEvents ? "during the events request" : "during the token renewal");
        store(GoogleCalendarService::refreshTokenAccount, QStringLiteral("rt"));
        store(GoogleCalendarService::accessTokenAccount, QStringLiteral("old"));
        // Long expired, so each pass goes through the renewal before it can ask for events.
        store(GoogleCalendarService::accessExpiryAccount, QStringLiteral("0.0"));
        test::ScriptedReply token = test::ScriptedReply::json({{"access_token", "renewed"}, {"expires_in", 3600}});
        test::ScriptedReply events =
            test::ScriptedReply::json({{"items", QJsonArray{event("e1", {{"hangoutLink", "https://meet.google.com/abc"}})}}});
        (duringEvents ? events : token).delay = std::chrono::milliseconds(300);
        // The delay has to be set before this point, because the scripted replies are handed over
        // here. One reply is held back 300 ms and the disconnect comes at 100 ms, so it falls
        // inside the delayed request: before the renewal is answered in the first pass, after it
        // in the second.
        tokenReply(token);
        eventsReply(events);
        GoogleCalendarService service;
        ASSERT_TRUE(service.isConnected());
        // With the service as context object, the timer is dropped if the service is destroyed
        // first.
        QTimer::singleShot(100, &service, [&service] { service.disconnect(); });
        // The refresh must still complete after the disconnect; otherwise this wait would not end
        // normally and isLoading() would stay true.
        test::await(service.refresh());
        EXPECT_FALSE(service.isConnected());
        EXPECT_TRUE(service.meetings().isEmpty());
        EXPECT_FALSE(service.isLoading());
        // A disconnect is the user's choice, so the abandoned refresh must not leave an error
        // message behind.
        EXPECT_EQ(service.errorMessage(), std::nullopt);
        EXPECT_EQ(stored(GoogleCalendarService::refreshTokenAccount), std::nullopt);
        EXPECT_EQ(stored(GoogleCalendarService::accessTokenAccount), std::nullopt);
        EXPECT_EQ(stored(GoogleCalendarService::accessExpiryAccount), std::nullopt);
    }
}

TEST_F(CalendarServiceTest, EventsRequestAsksForTheNextSevenDays)
{
    connectedWithValidToken();
    eventsReply(test::ScriptedReply::json({{"items", QJsonArray{}}}));
    GoogleCalendarService service;
    test::await(service.refresh());
    const auto requests = google.requests(QStringLiteral("GET"), QStringLiteral("/calendar/v3/calendars/primary/events"));
    ASSERT_EQ(requests.size(), 1);
    // Compares the whole query text, so order and spelling count as well. The test clock stands at
    // 2026-01-01 09:00 UTC, and the end is exactly seven days later.
    EXPECT_EQ(requests[0].query, QStringLiteral("timeMin=2026-01-01T09:00:00Z&timeMax=2026-01-08T09:00:00Z&singleEvents=true"
                                                "&orderBy=startTime&maxResults=25&conferenceDataVersion=1"));
    EXPECT_EQ(requests[0].header(QStringLiteral("authorization")), QByteArray("Bearer at"));
    // An empty items array is a valid answer with no meetings and no error, unlike a reply that
    // lacks items altogether.
    EXPECT_TRUE(service.meetings().isEmpty());
    EXPECT_EQ(service.errorMessage(), std::nullopt);
}

TEST_F(CalendarServiceTest, EventsBecomeMeetingsByTheirLinks)
{
    struct Row
    {
        const char *name;
        QJsonObject event;
        std::optional<QString> url; // none: skipped
        QString platform;
    };
    const QJsonObject phoneOnly{{"entryPoints", QJsonArray{QJsonObject{{"entryPointType", "phone"}, {"uri", "tel:+1"}}}}};
    const QList<Row> rows = {
        {"video entry point", {{"conferenceData", QJsonObject{{"entryPoints", QJsonArray{QJsonObject{{"entryPointType", "video"}, {"uri", "https://meet.google.com/x"}}}}}}}, QStringLiteral("https://meet.google.com/x"), "Google Meet"},
        {"empty video uri", {{"conferenceData", QJsonObject{{"entryPoints", QJsonArray{QJsonObject{{"entryPointType", "video"}, {"uri", ""}}}}}}, {"hangoutLink", "https://meet.google.com/y"}}, QString(), "Meeting"},
        {"video without uri falls through", {{"conferenceData", QJsonObject{{"entryPoints", QJsonArray{QJsonObject{{"entryPointType", "video"}}, QJsonObject{{"entryPointType", "video"}, {"uri", "https://zoom.us/j/2"}}}}}}, {"hangoutLink", "https://meet.google.com/h"}}, QStringLiteral("https://meet.google.com/h"), "Google Meet"},
        {"phone entry and Zoom in description", {{"conferenceData", phoneOnly}, {"description", "Dial in or join https://us02web.zoom.us/j/123?pwd=A."}}, QStringLiteral("https://us02web.zoom.us/j/123?pwd=A"), "Zoom"},
        {"web page then Teams", {{"description", "Agenda: https://example.com/doc and https://teams.microsoft.com/l/meetup-join/1"}}, QStringLiteral("https://teams.microsoft.com/l/meetup-join/1"), "Teams"},
        {"location before description", {{"location", "https://acme.webex.com/meet/x"}, {"description", "https://zoom.us/j/9"}}, QStringLiteral("https://acme.webex.com/meet/x"), "Webex"},
        {"bare host in location", {{"location", "Room 4 / zoom.us/j/77"}}, QStringLiteral("http://zoom.us/j/77"), "Zoom"},
        {"Teams live host", {{"location", "https://teams.live.com/meet/9"}}, QStringLiteral("https://teams.live.com/meet/9"), "Teams"},
        {"case kept", {{"location", "HTTPS://ZOOM.US/J/5"}}, QStringLiteral("HTTPS://ZOOM.US/J/5"), "Zoom"},
        {"plain web page only", {{"description", "https://example.com"}}, std::nullopt, ""},
        {"no link", {{"summary", "Lunch"}}, std::nullopt, ""},
    };
    QJsonArray items;
    // The ids carry the row number, so skipped rows show up as gaps: the last two rows, e9 and
    // e10, must be missing from the result.
    for (int i = 0; i < rows.size(); ++i)
        items.append(event(QStringLiteral("e%1").arg(i), rows[i].event));
    // Has a usable link but no id, so it must be left out; nothing is added to the expected list
    // for it.
    items.append(QJsonObject{{"hangoutLink", "https://meet.google.com/no-id"}});
    connectedWithValidToken();
    eventsReply(test::ScriptedReply::json({{"items", items}}));
    GoogleCalendarService service;
    test::await(service.refresh());
    QList<CalendarMeeting> expected;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].url)
            expected.append({QStringLiteral("e%1").arg(i), QStringLiteral("Meeting"), Clock::shared().now(), *rows[i].url, rows[i].platform});
    }
    EXPECT_EQ(service.meetings().size(), expected.size());
    // Bounded by the shorter list, so a wrong count is reported above without reading past the end
    // here. Titles and start times have a test of their own.
    for (int i = 0; i < std::min(service.meetings().size(), expected.size()); ++i) {
        EXPECT_EQ(service.meetings()[i].id, expected[i].id);
        EXPECT_EQ(service.meetings()[i].url, expected[i].url) << expected[i].id.toStdString();
        EXPECT_EQ(service.meetings()[i].platform, expected[i].platform) << expected[i].id.toStdString();
    }
}

TEST_F(CalendarServiceTest, TitlesAndStartTimes)
{
    const QString link = QStringLiteral("https://meet.google.com/a");
    // Covers a time with an offset, one with milliseconds, a date without a time and a time
    // without a zone. Each event has a link, since one without would be skipped and shift the
    // indexes below.
    QJsonArray items{
        event("timed", {{"summary", "Standup"}, {"hangoutLink", link}, {"start", QJsonObject{{"dateTime", "2026-01-02T10:30:00+01:00"}}}}),
        event("fraction", {{"summary", ""}, {"hangoutLink", link}, {"start", QJsonObject{{"dateTime", "2026-01-02T10:30:00.250Z"}}}}),
        event("all day", {{"hangoutLink", link}, {"start", QJsonObject{{"date", "2026-01-03"}}}}),
        event("no zone", {{"hangoutLink", link}, {"start", QJsonObject{{"dateTime", "2026-01-02T10:30:00"}}}}),
    };
    connectedWithValidToken();
    eventsReply(test::ScriptedReply::json({{"items", items}}));
    GoogleCalendarService service;
    test::await(service.refresh());
    ASSERT_EQ(service.meetings().size(), 4);
    const QDateTime now = Clock::shared().now();
    EXPECT_EQ(service.meetings()[0].title, QStringLiteral("Standup"));
    // 10:30 at +01:00 is 09:30 in UTC.
    EXPECT_EQ(service.meetings()[0].start, QDateTime(QDate(2026, 1, 2), QTime(9, 30), Qt::UTC));
    // A summary that is present but empty stays empty; the fallback "Meeting" in the next event is
    // for a missing summary.
    EXPECT_EQ(service.meetings()[1].title, QString());
    EXPECT_EQ(service.meetings()[1].start, QDateTime(QDate(2026, 1, 2), QTime(10, 30, 0, 250), Qt::UTC));
    EXPECT_EQ(service.meetings()[2].title, QStringLiteral("Meeting"));
    // Neither a bare date nor a time without a zone yields a start time, so both events fall back
    // to the current time.
    EXPECT_EQ(service.meetings()[2].start, now);
    EXPECT_EQ(service.meetings()[3].start, now);
}

TEST_F(CalendarServiceTest, ConsentConnectsAndLoadsAndDisconnectForgetsEverything)
{
    comeBack = [](const QString &s) { return "code=c1&state=" + s; };
    // Leaves out refresh_token, so the service is connected by its access token alone. The second
    // half of the test depends on that.
    tokenReply(test::ScriptedReply::json({{"access_token", "at"}, {"expires_in", 3600}}));
    eventsReply(test::ScriptedReply::json({{"items", QJsonArray{event("e", {{"hangoutLink", "https://meet.google.com/q"}})}}}));
    GoogleCalendarService service;
    EXPECT_FALSE(service.isConnected());
    service.connect();
    // Waits for both conditions, because the list being loaded and the coordinator being released
    // are separate steps of the same connect.
    ASSERT_TRUE(test::waitUntil([&] { return service.meetings().size() == 1 && service.coordinator() == nullptr; }));
    EXPECT_TRUE(service.isConnected());
    EXPECT_EQ(stored(GoogleCalendarService::accessTokenAccount), QStringLiteral("at"));
    EXPECT_EQ(stored(GoogleCalendarService::refreshTokenAccount), std::nullopt) << "the reply had none";
    EXPECT_TRUE(QUrlQuery(consents[0]).queryItemValue(QStringLiteral("scope"))
                    .startsWith(QStringLiteral("openid email profile https://www.googleapis.com/auth/calendar")));

    // Without a refresh token the first failed renewal ends the connection.
    store(GoogleCalendarService::accessExpiryAccount, QStringLiteral("1.0"));
    // The stored expiry lies in 1970, so the token has to be renewed, and there is no refresh
    // token to do it with. With a refresh token stored, a failed renewal leaves the service
    // connected.
    test::await(service.refresh());
    EXPECT_FALSE(service.isConnected());
    EXPECT_EQ(service.errorMessage(), QStringLiteral("Please reconnect your calendar."));

    connectedWithValidToken();
    // Must be created after the entries are stored; the service from the first half stays
    // disconnected in memory and can't stand in for a restart.
    GoogleCalendarService restarted;
    EXPECT_TRUE(restarted.isConnected()) << "read from the store at creation";
    restarted.disconnect();
    EXPECT_FALSE(restarted.isConnected());
    // All three entries have to go, since a leftover token could make the next service start as
    // connected.
    for (const char *account : {GoogleCalendarService::refreshTokenAccount, GoogleCalendarService::accessTokenAccount,
                                GoogleCalendarService::accessExpiryAccount})
        EXPECT_EQ(stored(account), std::nullopt) << account;
}

TEST_F(CalendarServiceTest, FailedConsentShowsItsTextAndDropsTheCoordinator)
{
    comeBack = [](const QString &s) { return "error=access_denied&state=" + s; };
    GoogleCalendarService service;
    service.connect();
    ASSERT_TRUE(test::waitUntil([&] { return service.errorMessage().has_value(); }));
    EXPECT_EQ(service.errorMessage(), QStringLiteral("Sign-in was cancelled or failed."));
    // A wait of its own, because the coordinator may be released slightly after the message
    // appears.
    EXPECT_TRUE(test::waitUntil([&] { return service.coordinator() == nullptr; }));
    EXPECT_FALSE(service.isConnected());
}

} // namespace
