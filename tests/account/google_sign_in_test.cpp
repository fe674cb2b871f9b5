/*
 * Runs the Google sign-in from the consent address to the token exchange against a local fake. In
 * the fixture, comeBack builds the redirect query that answers a consent, and tokenReply sets what
 * the token endpoint returns; while comeBack is unset, a consent stays unanswered and its session
 * keeps waiting. The coordinator reports an ID token or an error through the callbacks given to
 * signIn. Opened consent addresses collect in consents and token requests in google, so a test can
 * match one against the other. The closing tests add the gate, whose button starts the same flow.
 */
#include "account/auth_gate_view.h"
#include "account/auth_step_view.h"
#include "account/google_sign_in.h"

#include "platform/google_oauth_settings.h"
#include "platform/oauth_pkce.h"
#include "platform/preferences.h"
#include "platform/web_auth_session.h"
#include "ui/presentation.h"

#include "support/async.h"
#include "support/fake_google.h"
#include "support/temp_home.h"

#include <QLabel>
#include <QUrlQuery>

using namespace ombrin;
using namespace std::chrono_literals;

namespace {

// Google on 127.0.0.1 also plays our backend.
class GoogleSignInTest : public test::FakeGoogleTest
{
protected:
    // Collects what the two callbacks deliver. Tokens and errors are kept apart, so a test can
    // tell a wrong kind of report from a missing one.
    struct Reports
    {
        QStringList tokens;
        int errors = 0;
        bool any() const { return count() > 0; }
        qsizetype count() const { return errors + tokens.size(); }
    };

    // Presses "the button" once and waits for a report (or for a quiet while when none comes).
    void signIn(GoogleOAuthCoordinator &coordinator, Reports &reports)
    {
        // Counting from here lets one Reports serve several presses: with one token already in,
        // the wait ends at two.
        const qsizetype before = reports.count();
        coordinator.signIn([&reports](const QString &token) { reports.tokens << token; }, [&reports] { ++reports.errors; });
        // The result is left unused on purpose: some tests expect silence, and each test judges
        // the reports itself.
        test::waitUntil([&] { return reports.count() > before; }, 1s);
    }
};

TEST_F(GoogleSignInTest, ConsentCarriesTheItemsInOrderAndEachAttemptItsOwnVerifier)
{
    // The redirect has to bring back the state of its own consent, or the attempt does not accept
    // it.
    comeBack = [](const QString &state) { return "code=c&state=" + state; };
    tokenReply(test::ScriptedReply::json({{"id_token", "idt"}}));
    GoogleOAuthCoordinator coordinator;
    Reports reports;
    signIn(coordinator, reports);
    // The same coordinator is pressed twice, so whatever it keeps between attempts would show up
    // in the comparisons below.
    signIn(coordinator, reports);
    EXPECT_EQ(reports.tokens, QStringList({"idt", "idt"}));
    ASSERT_EQ(consents.size(), 2);

    const QUrl url = consents[0];
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), google.baseUrl() + QStringLiteral("/o/oauth2/v2/auth"));
    QStringList names;
    // QUrlQuery keeps the items in the order of the address, so the list comparison checks their
    // sequence as well as their presence.
    for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        names << item.first;
    EXPECT_EQ(names, QStringList({"client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                                  "code_challenge_method", "state"}));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("client_id", QUrl::FullyDecoded), clientId);
    EXPECT_EQ(query.queryItemValue("redirect_uri", QUrl::FullyDecoded), redirect);
    EXPECT_EQ(query.queryItemValue("response_type"), QStringLiteral("code"));
    EXPECT_EQ(query.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    EXPECT_EQ(query.queryItemValue("state").size(), 32);
    // Looks at the encoded address, because decoded items would not show that the spaces between
    // the scopes went out as %20.
    EXPECT_TRUE(url.toEncoded().contains("&scope=openid%20email%20profile&")) << url.toEncoded().toStdString();

    const auto requests = google.requests(QStringLiteral("POST"), tokenPath);
    ASSERT_EQ(requests.size(), 2u);
    QStringList verifiers;
    for (int i = 0; i < 2; ++i) {
        // The first press had reported before the second began, so consent i and token request i
        // belong to the same attempt.
        const auto fields = formFields(requests[size_t(i)]);
        const QString challenge = QUrlQuery(consents[i]).queryItemValue(QStringLiteral("code_challenge"));
        // An S256 challenge is a SHA-256 digest of 32 bytes in unpadded base64url: 256 bits at 6
        // per character round up to 43.
        EXPECT_EQ(challenge.size(), 43);
        // Hashes the verifier that was sent with the code and compares it with the challenge in
        // the consent, which is the check that a PKCE server makes.
        EXPECT_EQ(codeChallenge(fields.value("code_verifier")), challenge) << "the verifier belongs to its consent";
        EXPECT_EQ(fields.value("code_verifier").size(), 64);
        verifiers << fields.value("code_verifier");
    }
    EXPECT_NE(verifiers[0], verifiers[1]);
    EXPECT_NE(QUrlQuery(consents[0]).queryItemValue("state"), QUrlQuery(consents[1]).queryItemValue("state"));
}

TEST_F(GoogleSignInTest, CodeExchangeSendsTheFiveFieldsFormEncoded)
{
    // The code comes back percent-encoded and has to be decoded before it is form-encoded for the
    // token request. Encoding it again without decoding would send %2F as %252F, and the field
    // would read "4%2F0AbC" instead of "4/0AbC".
    comeBack = [](const QString &state) { return "code=4%2F0AbC&state=" + state; };
    tokenReply(test::ScriptedReply::json({{"id_token", "idt"}, {"access_token", "dropped"}}));
    GoogleOAuthCoordinator coordinator;
    Reports reports;
    signIn(coordinator, reports);
    EXPECT_EQ(reports.tokens, QStringList({"idt"}));
    ASSERT_EQ(tokenRequests(), 1);
    const auto request = google.requests(QStringLiteral("POST"), tokenPath)[0];
    EXPECT_EQ(request.header(QStringLiteral("content-type")), QByteArray("application/x-www-form-urlencoded"));
    const auto fields = formFields(request);
    // Comparing the whole list of keys also rules out any sixth field, such as a client secret.
    EXPECT_EQ(fields.keys(), QStringList({"client_id", "code", "code_verifier", "grant_type", "redirect_uri"}));
    EXPECT_EQ(fields.value("client_id"), clientId);
    EXPECT_EQ(fields.value("code"), QStringLiteral("4/0AbC"));
    EXPECT_EQ(fields.value("grant_type"), QStringLiteral("authorization_code"));
    EXPECT_EQ(fields.value("redirect_uri"), redirect);
}

TEST_F(GoogleSignInTest, CallbackTable)
{
    // back builds the redirect query from the state of the attempt. errors is the number of error
    // reports expected, and 0 without a sentCode means no report at all.
    struct Row
    {
        const char *name;
        std::function<QString(const QString &)> back;
        std::optional<QString> sentCode; // none: no token request
        int errors;
    };
    // Of two codes the first counts. An empty or missing code ends the attempt with an error, but
    // a foreign state ends nothing, since that redirect does not belong to the attempt.
    const Row rows[] = {
        {"first of two codes", [](const QString &s) { return "code=first&code=second&state=" + s; }, QStringLiteral("first"), 0},
        {"empty code", [](const QString &s) { return "state=" + s + "&code="; }, std::nullopt, 1},
        {"code without value", [](const QString &s) { return "code&state=" + s; }, std::nullopt, 1},
        {"error and no code", [](const QString &s) { return "error=access_denied&state=" + s; }, std::nullopt, 1},
        {"forged state is refused and the wait goes on", [](const QString &) { return QStringLiteral("code=evil&state=forged"); },
         std::nullopt, 0},
    };
    tokenReply(test::ScriptedReply::json({{"id_token", "idt"}}));
    for (const Row &row : rows) {
        // The token requests are counted per row; otherwise the one sent by the first row would be
        // counted in those after it.
        google.clearRequests();
        comeBack = row.back;
        GoogleOAuthCoordinator coordinator;
        Reports reports;
        signIn(coordinator, reports);
        EXPECT_EQ(reports.errors, row.errors) << row.name;
        EXPECT_EQ(reports.tokens.size(), row.sentCode ? 1 : 0) << row.name;
        // Has to be an ASSERT, because the first request is read by index below.
        ASSERT_EQ(tokenRequests(), row.sentCode ? 1 : 0) << row.name;
        if (row.sentCode) {
            EXPECT_EQ(formFields(google.requests(QStringLiteral("POST"), tokenPath)[0]).value("code"), *row.sentCode)
                << row.name;
        } else if (row.errors == 0) {
            // Silence alone would not prove the point: the session must still be running, so that
            // the genuine redirect can yet arrive.
            EXPECT_TRUE(coordinator.session() && coordinator.session()->isRunning()) << row.name;
        }
    }
}

TEST_F(GoogleSignInTest, TokenReplyTable)
{
    struct Row
    {
        const char *name;
        test::ScriptedReply reply;
        std::optional<QString> token; // none: onError
    };
    // The body alone decides. It must be a JSON object whose id_token is a string: a 500 with such
    // a body succeeds, while a number, an array around the object or an access token by itself is
    // an error.
    const Row rows[] = {
        {"id token", test::ScriptedReply::json({{"id_token", "idt"}}), QStringLiteral("idt")},
        {"status is not looked at", test::ScriptedReply::json(500, {{"id_token", "idt"}}), QStringLiteral("idt")},
        {"Google's error reply", test::ScriptedReply::json(400, {{"error", "invalid_grant"}}), std::nullopt},
        {"access token only", test::ScriptedReply::json({{"access_token", "at"}}), std::nullopt},
        {"id token as a number", test::ScriptedReply::json({{"id_token", 7}}), std::nullopt},
        {"not JSON", test::ScriptedReply::text(200, "<html>"), std::nullopt},
        {"an array", test::ScriptedReply::text(200, "[{\"id_token\": \"idt\"}]"), std::nullopt},
        {"empty body", test::ScriptedReply::text(200, ""), std::nullopt},
    };
    comeBack = [](const QString &state) { return "code=c&state=" + state; };
    for (const Row &row : rows) {
        tokenReply(row.reply);
        GoogleOAuthCoordinator coordinator;
        Reports reports;
        signIn(coordinator, reports);
        EXPECT_EQ(reports.tokens, row.token ? QStringList{*row.token} : QStringList()) << row.name;
        EXPECT_EQ(reports.errors, row.token ? 0 : 1) << row.name;
    }
    // Asked directly, as a scripted reply cannot express having no body at all; that differs from
    // the empty body in the table.
    EXPECT_FALSE(GoogleOAuthCoordinator::idTokenFrom(std::nullopt).has_value()) << "a transport failure has no body";
}

TEST_F(GoogleSignInTest, UnreachableTokenHostReportsAnError)
{
    QString closedHost;
    {
        // This backend lives only to the end of the block. It lends the address of a port that
        // nobody listens on afterwards.
        test::FakeBackend gone;
        closedHost = gone.baseUrl();
    }
    // Only the token host is redirected, so the consent is still answered and the failure falls in
    // the exchange.
    Preferences::standard().setString(QLatin1String(GoogleOAuthSettings::tokenHostKey), closedHost);
    comeBack = [](const QString &state) { return "code=c&state=" + state; };
    GoogleOAuthCoordinator coordinator;
    Reports reports;
    // Calls the coordinator directly in order to wait with waitUntil's default limit and not the
    // helper's one second.
    coordinator.signIn([&reports](const QString &token) { reports.tokens << token; }, [&reports] { ++reports.errors; });
    ASSERT_TRUE(test::waitUntil([&] { return reports.any(); }));
    EXPECT_EQ(reports.errors, 1);
    EXPECT_TRUE(reports.tokens.isEmpty());
}

TEST_F(GoogleSignInTest, CancelReportsNothingAndTheNextPressStartsAFreshAttempt)
{
    GoogleOAuthCoordinator coordinator;
    Reports reports;
    // comeBack is still unset, so the helper runs out its second with the session waiting, which
    // is the state to cancel from.
    signIn(coordinator, reports);
    ASSERT_TRUE(coordinator.session() && coordinator.session()->isRunning());
    coordinator.session()->cancel();
    // The condition never holds; this just keeps events running for a while, so that a late report
    // would be seen.
    test::waitUntil([] { return false; }, 100ms);
    EXPECT_FALSE(reports.any());
    EXPECT_EQ(tokenRequests(), 0);

    comeBack = [](const QString &state) { return "code=c&state=" + state; };
    tokenReply(test::ScriptedReply::json({{"id_token", "idt"}}));
    signIn(coordinator, reports);
    EXPECT_EQ(reports.tokens, QStringList({"idt"}));
    ASSERT_EQ(consents.size(), 2);
    // A different challenge means a different verifier: nothing of the cancelled attempt is
    // reused.
    EXPECT_NE(QUrlQuery(consents[0]).queryItemValue("code_challenge"), QUrlQuery(consents[1]).queryItemValue("code_challenge"));
}

TEST_F(GoogleSignInTest, AnEarlierAttemptStillReportsThroughItsOwnCallbacks)
{
    GoogleOAuthCoordinator coordinator;
    Reports first, second;
    // Neither consent is answered, so both attempts are open when the redirect is delivered by
    // hand below.
    signIn(coordinator, first);
    signIn(coordinator, second);
    ASSERT_EQ(consents.size(), 2);
    tokenReply(test::ScriptedReply::json({{"id_token", "idt"}}));
    QUrl back(redirect);
    // Carries the state of the first consent. That alone decides which open attempt takes the
    // redirect, though a later one has been started since.
    back.setQuery("code=c&state=" + QUrlQuery(consents[0]).queryItemValue(QStringLiteral("state")));
    ASSERT_TRUE(WebAuthSession::deliverRedirect(back));
    ASSERT_TRUE(test::waitUntil([&] { return first.any(); }));
    EXPECT_EQ(first.tokens, QStringList({"idt"}));
    EXPECT_FALSE(second.any());
    // session() belongs to the latest attempt, which the earlier one must not end.
    EXPECT_TRUE(coordinator.session()->isRunning()) << "the later wait goes on";
}

TEST_F(GoogleSignInTest, NothingIsReportedOnceTheCoordinatorIsGone)
{
    comeBack = [](const QString &state) { return "code=c&state=" + state; };
    // The held reply keeps the exchange open while the coordinator is destroyed.
    tokenReply(test::ScriptedReply::stalled());
    // Declared outside the block, so that a callback arriving after the coordinator's end could
    // still be counted.
    Reports reports;
    {
        GoogleOAuthCoordinator coordinator;
        coordinator.signIn([&reports](const QString &token) { reports.tokens << token; }, [&reports] { ++reports.errors; });
        // Ensures that the exchange is really under way before the block ends, not merely the
        // consent.
        ASSERT_TRUE(google.waitForRequests(QStringLiteral("POST"), tokenPath, 1));
    }
    // The reply arrives only now, with no coordinator left to take it, and the wait below gives a
    // stray callback time to show.
    google.releaseStalls();
    test::waitUntil([] { return false; }, 300ms);
    EXPECT_FALSE(reports.any());
}

TEST_F(GoogleSignInTest, WithoutAClientTheAttemptFailsAtOnceAndTheGateOffersNoButton)
{
    Preferences::standard().setString(QLatin1String(GoogleOAuthSettings::clientIdKey), QString());
    GoogleOAuthCoordinator coordinator;
    Reports reports;
    coordinator.signIn([&reports](const QString &token) { reports.tokens << token; }, [&reports] { ++reports.errors; });
    // Read with no wait in between: the error callback runs inside signIn(), and no consent is
    // opened.
    EXPECT_EQ(reports.errors, 1) << "reported before signIn returns";
    EXPECT_TRUE(consents.isEmpty());
    // Built after the preference was changed; without a client the button is absent, not just
    // disabled.
    AuthGateView gate([] {});
    EXPECT_EQ(gate.googleButton(), nullptr);
}

// The gate's button, end to end: the token goes to our backend, and a failure shows the gate's text.
TEST_F(GoogleSignInTest, TheGateButtonSignsInOrShowsTheFailureText)
{
    // One fake answers both the token exchange and the backend's own sign-in path, so the token
    // can be followed across the two.
    google.useAsBackend();
    google.on(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/google"),
              test::ScriptedReply::json({{"token", "t"}, {"user_id", "u"}, {"email", "ada@example.com"}, {"first_name", "Ada"}}));
    int done = 0;
    AuthGateView gate([&done] { ++done; });
    gate.resize(900, 640);
    gate.show();
    // Gives null both for a missing button and for one of another class, so the ASSERT covers the
    // two cases.
    auto *button = qobject_cast<GoogleSignInButton *>(gate.googleButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Continue with Google"));

    comeBack = [](const QString &state) { return "error=access_denied&state=" + state; };
    button->click();
    // The refused consent comes back within click(), so the text is already there.
    EXPECT_EQ(gate.errorLabel()->text(), AuthGateView::googleFailureText);

    comeBack = [](const QString &state) { return "code=c&state=" + state; };
    // A distinctive value, so that finding it in the body sent to the backend proves it is
    // Google's token that was passed on.
    tokenReply(test::ScriptedReply::json({{"id_token", "google-id-token"}}));
    button->click();
    ASSERT_TRUE(test::waitUntil([&] { return gate.model().step() == AuthFlowModel::Step::success; }));
    const auto sent = google.requests(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/google"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].body.contains("google-id-token")) << sent[0].body.toStdString();
    // The model reaches success before the sheet's view need exist, so the view is awaited
    // separately.
    ASSERT_TRUE(test::waitUntil([&] { return gate.stepView() != nullptr; }));
    EXPECT_EQ(gate.stepView()->shownStep(), AuthFlowModel::Step::success);
    // Signing in does not leave the gate by itself; the callback waits for the button on the
    // success screen.
    EXPECT_EQ(done, 0);
}

} // namespace
