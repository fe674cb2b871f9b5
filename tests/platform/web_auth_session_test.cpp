/*
 * Exercises browser sign-in in three layers: the string helpers behind verifier, challenge, form
 * body and redirect scheme, the session that waits for consent, and the settings that give client
 * and endpoints. A session starts with a consent address, a redirect and a state, opens the
 * address through a replaceable opener, and hands its completion a callback, a cancellation or a
 * failure. The callback arrives through deliverRedirect or as a request to a loopback listener,
 * and on both ways a wrong state leaves the session waiting. The opener is set through a static
 * function, so the session fixture installs and clears it around each test.
 */
#include "platform/google_oauth_settings.h"
#include "platform/oauth_pkce.h"
#include "platform/preferences.h"
#include "platform/web_auth_session.h"

#include "support/async.h"
#include "support/temp_home.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

using namespace ombrin;

namespace {

TEST(Pkce, ChallengeMatchesTheRfc7636ExampleAndIsAlwaysBase64UrlWithoutPadding)
{
    EXPECT_EQ(codeChallenge(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    // One fixed example may happen to hold no character that plain base64 writes differently, so
    // many random verifiers are tried.
    for (int i = 0; i < 200; ++i) {
        const QString challenge = codeChallenge(makeCodeVerifier(64));
        // A SHA-256 digest is 32 bytes, which base64 writes as 43 characters and one '='; 43 means
        // the padding is gone.
        ASSERT_EQ(challenge.size(), 43);
        EXPECT_FALSE(challenge.contains(QLatin1Char('+')) || challenge.contains(QLatin1Char('/'))
                     || challenge.contains(QLatin1Char('=')))
            << challenge.toStdString();
    }
}

TEST(Pkce, VerifierHasTheAskedLengthOverTheUnreservedAlphabet)
{
    const QString alphabet = QString::fromLatin1(codeVerifierAlphabet);
    // 26 capitals, 26 small letters, 10 digits and the four marks - . _ ~ make 66.
    ASSERT_EQ(alphabet.size(), 66);
    for (const qsizetype length : {0, 1, 43, 64, 128}) {
        const QString verifier = makeCodeVerifier(length);
        EXPECT_EQ(verifier.size(), length);
        for (const QChar c : verifier)
            EXPECT_TRUE(alphabet.contains(c)) << int(c.unicode());
    }
    EXPECT_NE(makeCodeVerifier(64), makeCodeVerifier(64));
    EXPECT_EQ(makeOAuthState().size(), 32);
}

TEST(Pkce, EveryVerifierCharacterIsEquallyLikely)
{
    // A plain "byte % 66" would make the first 58 characters a third more likely than the rest.
    constexpr int draws = 264000;
    std::map<QChar, int> counts;
    const QString sample = makeCodeVerifier(draws);
    for (const QChar c : sample)
        ++counts[c];
    ASSERT_EQ(counts.size(), 66u);
    // Each character is expected 264000 / 66 = 4000 times, give or take 400. With "byte % 66" the
    // last 8 characters would come up about 264000 * 3 / 256 = 3094 times and fail, while chance
    // alone strays by about 63.
    const double expected = double(draws) / 66;
    for (const auto &[c, n] : counts)
        EXPECT_NEAR(n, expected, expected * 0.1) << "character " << QString(c).toStdString();
}

TEST(Pkce, FormBodyEncodesEverythingButLettersMarksAndNumbers)
{
    struct Row
    {
        QString name;
        QString value;
        QString pair;
    };
    // Letters, marks and numbers are meant in the Unicode sense: é and a combining accent stay as
    // they are, while an emoji, being a symbol, becomes its four UTF-8 bytes in percent form. Even
    // - . _ ~ are encoded, a space is %20 rather than '+', and an unpaired surrogate passes
    // through unchanged.
    const QList<Row> rows = {
        {QStringLiteral("redirect_uri"), QStringLiteral("x.y:/z"), QStringLiteral("redirect_uri=x%2Ey%3A%2Fz")},
        {QStringLiteral("code"), QStringLiteral("abcXYZ0189"), QStringLiteral("code=abcXYZ0189")},
        {QStringLiteral("name"), QStringLiteral("café"), QStringLiteral("name=café")},
        {QStringLiteral("punct"), QStringLiteral("-._~+=&"), QStringLiteral("punct=%2D%2E%5F%7E%2B%3D%26")},
        {QStringLiteral("scope"), QStringLiteral("openid email"), QStringLiteral("scope=openid%20email")},
        {QStringLiteral("mark"), QStringLiteral("e\u0301"), QStringLiteral("mark=e\u0301")},
        {QStringLiteral("emoji"), QStringLiteral("\U0001F600"), QStringLiteral("emoji=%F0%9F%98%80")},
        {QStringLiteral("grant_type"), QStringLiteral("a/b"), QStringLiteral("grant_type=a%2Fb")},
        {QStringLiteral("empty"), QString(), QStringLiteral("empty=")},
        {QStringLiteral("unpaired"), QString(QChar(0xD800)), QString(QStringLiteral("unpaired=")) + QChar(0xD800)},
    };
    for (const Row &row : rows)
        EXPECT_EQ(formURLEncodedBody({{row.name, row.value}}), QStringList{row.pair}) << row.name.toStdString();
    EXPECT_TRUE(formURLEncodedBody({}).isEmpty());
    EXPECT_EQ(formURLEncodedData({{QStringLiteral("a"), QStringLiteral("1 2")}, {QStringLiteral("b"), QStringLiteral("é")}}),
              QStringLiteral("a=1%202&b=é").toUtf8());
}

TEST(Pkce, ReversedClientIdAndCallbackQuery)
{
    EXPECT_EQ(reversedClientIdScheme(QStringLiteral("123-abc.apps.googleusercontent.com")),
              QStringLiteral("com.googleusercontent.apps.123-abc"));
    // Empty labels are dropped before the reversal: a, nothing, b, nothing gives b.a.
    EXPECT_EQ(reversedClientIdScheme(QStringLiteral("a..b.")), QStringLiteral("b.a"));

    // A present but empty value differs from an absent one: "code=" gives an empty string, while
    // "code" without '=' gives nullopt. Of duplicates the first wins, and the value comes back
    // percent-decoded.
    const std::map<QString, std::optional<QString>> rows = {
        {QStringLiteral("x:/r?code=first&code=second"), QStringLiteral("first")},
        {QStringLiteral("x:/r?state=s&code="), QString()},
        {QStringLiteral("x:/r?code"), std::nullopt},
        {QStringLiteral("x:/r?error=access_denied"), std::nullopt},
        {QStringLiteral("x:/r"), std::nullopt},
        {QStringLiteral("x:/r?code=4%2F0Ab-c"), QStringLiteral("4/0Ab-c")},
    };
    for (const auto &[address, code] : rows)
        EXPECT_EQ(firstQueryValue(QUrl(address), QStringLiteral("code")), code) << address.toStdString();
    EXPECT_EQ(redactedAddress(QUrl(QStringLiteral("https://h.example/o/auth?code_challenge=c&state=s#f"))),
              QStringLiteral("https://h.example/o/auth"));
}

class WebAuthSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stands in for the real browser: it notes the address, and its return value tells the
        // session whether opening worked.
        WebAuthSession::setBrowserOpener([this](const QUrl &url) {
            opened << url;
            if (browser)
                browser(url);
            return browserWorks;
        });
    }
    // The installed opener captures this fixture, so it must be replaced before the fixture is
    // destroyed, or a later session would call into a dead object.
    void TearDown() override { WebAuthSession::setBrowserOpener({}); }

    WebAuthSession::Completion record()
    {
        // Appends instead of overwriting, so a completion that ran twice shows as two results.
        return [this](const WebAuthResult &result) { results << result; };
    }

    QList<QUrl> opened;
    std::function<void(const QUrl &)> browser;
    bool browserWorks = true;
    QList<WebAuthResult> results;
    const QUrl consent{QStringLiteral("https://auth.example/o/auth?client_id=c&state=s1")};
    const QUrl redirect{QStringLiteral("com.example.app:/oauth2redirect")};
};

TEST_F(WebAuthSessionTest, TakesOnlyTheExpectedRedirectWithItsState)
{
    struct Row
    {
        const char *address;
        bool taken;
    };
    // The accepted address must stay last, because taking it ends the session and the rows after
    // it would be refused for that reason alone. It is accepted despite its capitals since QUrl
    // lower-cases the scheme. The final check of the test reaches it by its index, 6.
    const Row rows[] = {
        {"com.example.app:/oauth2redirect?code=a&state=wrong", false},
        {"com.example.app:/oauth2redirect?code=a", false},
        {"com.example.app:/oauth2redirect?code=a&state=", false},
        {"com.example.app:/other?code=a&state=s1", false},
        {"com.evil.app:/oauth2redirect?code=a&state=s1", false},
        {"tovra://record?state=s1", false},
        {"COM.Example.App:/oauth2redirect?code=a&state=s1", true},
    };
    WebAuthSession session;
    session.setShowsDialog(false);
    ASSERT_TRUE(session.start(consent, redirect, QStringLiteral("s1"), record()));
    EXPECT_EQ(opened, QList<QUrl>{consent});
    EXPECT_FALSE(session.start(consent, redirect, QStringLiteral("s1"), record())) << "one consent at a time";
    for (const Row &row : rows) {
        const QUrl url(QString::fromLatin1(row.address));
        EXPECT_EQ(WebAuthSession::deliverRedirect(url), row.taken) << row.address;
        EXPECT_EQ(results.size(), row.taken ? 1 : 0) << row.address;
    }
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].outcome, WebAuthResult::Outcome::Callback);
    EXPECT_EQ(firstQueryValue(results[0].callbackURL, QStringLiteral("code")), QStringLiteral("a"));
    EXPECT_FALSE(session.isRunning());
    // The very address just taken is refused now, since no session is waiting for it any more.
    EXPECT_FALSE(WebAuthSession::deliverRedirect(QUrl(QString::fromLatin1(rows[6].address))));
    EXPECT_EQ(results.size(), 1);
}

TEST_F(WebAuthSessionTest, CancelInTheWaitingDialogEndsTheWaitOnce)
{
    QWidget window;
    WebAuthSession session;
    session.setDialogParent(&window);
    session.start(consent, redirect, QStringLiteral("s1"), record());
    QDialog *dialog = session.waitingDialog();
    ASSERT_NE(dialog, nullptr);
    auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].outcome, WebAuthResult::Outcome::Cancelled);
    // Once cancelled, neither a late redirect with the right state nor a second cancel may add
    // another result.
    EXPECT_FALSE(WebAuthSession::deliverRedirect(QUrl(QStringLiteral("com.example.app:/oauth2redirect?code=a&state=s1"))));
    session.cancel();
    EXPECT_EQ(results.size(), 1);
    // The dialog may outlast the click that closed it, so its end is awaited through the event
    // loop.
    EXPECT_TRUE(test::waitUntil([&] { return session.waitingDialog() == nullptr; }));
}

TEST_F(WebAuthSessionTest, BrowserThatCannotOpenFailsAtOnce)
{
    browserWorks = false;
    WebAuthSession session;
    session.start(consent, redirect, QStringLiteral("s1"), record());
    // Checked without running the event loop: the completion must already have been called when
    // start() returns.
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].outcome, WebAuthResult::Outcome::Failed);
    EXPECT_EQ(session.waitingDialog(), nullptr);
}

TEST_F(WebAuthSessionTest, LoopbackRedirectIsAnsweredAndCheckedForItsState)
{
    WebAuthSession session;
    session.setShowsDialog(false);
    // Listening comes before start(), because the address it returns, port included, is the
    // redirect that start() is given.
    const QUrl loopback = session.listenOnLoopback(QStringLiteral("/cb"));
    ASSERT_TRUE(loopback.isValid());
    EXPECT_EQ(loopback.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(loopback.path(), QStringLiteral("/cb"));

    QNetworkAccessManager network;
    auto visit = [&](const QString &query) {
        QUrl url = loopback;
        url.setQuery(query);
        QNetworkReply *reply = network.get(QNetworkRequest(url));
        // The request needs a running event loop to make progress, so the wait must keep
        // processing events rather than block the thread.
        EXPECT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    };
    session.start(consent, loopback, QStringLiteral("s1"), record());
    // A forged state gets an error page status and no result, and the session keeps listening, so
    // the genuine request after it still succeeds.
    EXPECT_EQ(visit(QStringLiteral("code=a&state=forged")), 400);
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(visit(QStringLiteral("code=4%2Fxy&state=s1")), 200);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].outcome, WebAuthResult::Outcome::Callback);
    EXPECT_EQ(firstQueryValue(results[0].callbackURL, QStringLiteral("code")), QStringLiteral("4/xy"));
    EXPECT_EQ(results[0].callbackURL.port(), loopback.port());
}

} // namespace

namespace {

class GoogleOAuthSettingsTest : public test::TempHomeTest
{
};

TEST_F(GoogleOAuthSettingsTest, DefaultsStoredOverridesAndRefusedHosts)
{
    GoogleOAuthSettings defaults = GoogleOAuthSettings::current();
    EXPECT_TRUE(defaults.clientId.isEmpty());
    EXPECT_EQ(defaults.tokenEndpoint(), QUrl(QStringLiteral("https://oauth2.googleapis.com/token")));
    EXPECT_EQ(defaults.authorizationEndpoint(), QUrl(QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")));

    Preferences &prefs = Preferences::standard();
    prefs.setString(QLatin1String(GoogleOAuthSettings::clientIdKey), QStringLiteral("123-abc.apps.example.com"));
    // Plain http is accepted for the loopback hosts, any other host here needs https, and ftp is
    // refused even on loopback.
    const std::pair<const char *, bool> hosts[] = {
        {"http://127.0.0.1:8080/", true},
        {"http://localhost:9", true},
        {"https://calendar.example", true},
        {"http://calendar.example", false},
        {"ftp://127.0.0.1", false},
    };
    for (const auto &[host, allowed] : hosts) {
        prefs.setString(QLatin1String(GoogleOAuthSettings::calendarHostKey), QString::fromLatin1(host));
        // Settings are read afresh after each store, as an object fetched earlier need not show
        // the new host.
        const GoogleOAuthSettings s = GoogleOAuthSettings::current();
        EXPECT_EQ(s.calendarEventsEndpoint().isValid(), allowed) << host;
        if (allowed) {
            EXPECT_TRUE(s.calendarEventsEndpoint().toString().endsWith(QLatin1String("/calendar/v3/calendars/primary/events")));
        }
    }
    // The redirect's scheme is the stored client id with its labels reversed:
    // 123-abc.apps.example.com becomes com.example.apps.123-abc.
    EXPECT_EQ(GoogleOAuthSettings::current().redirectURI(), QStringLiteral("com.example.apps.123-abc:/oauth2redirect"));
}

} // namespace
