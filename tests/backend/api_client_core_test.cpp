#include "backend_test.h"

#include "backend/analytics_service.h"
#include "backend/registration_in_flight.h"

#include "platform/google_oauth_settings.h"
#include "platform/http_exchange.h"
#include "support/paint_warnings.h"

#include <QScopeGuard>

using namespace ombrin;
using namespace ombrin::test;

namespace {

const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");
const QString registerPath = QStringLiteral("/api/v1/auth/register");
const QString itemPath = QStringLiteral("/api/v1/item");

ScriptedReply ok() { return ScriptedReply::json({{QStringLiteral("ok"), true}}); }

class APIClientCoreTest : public BackendTest
{
};

TEST_F(APIClientCoreTest, RegistrationSendsTheDeviceIdWithoutTokenAndStoresTheReply)
{
    backend.acceptRegistrations();
    storeToken(QStringLiteral("stale"));
    const AuthResponse reply = await(client.registerDevice());
    EXPECT_EQ(reply, (AuthResponse{QStringLiteral("token-1"), QStringLiteral("user-1")}));
    EXPECT_EQ(storedToken(), QStringLiteral("token-1"));
    EXPECT_EQ(prefs().string(QStringLiteral("user_id")), QStringLiteral("user-1"));

    const auto sent = backend.requests(POST, registerPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].hasHeader(QStringLiteral("Authorization")));
    EXPECT_EQ(sent[0].header(QStringLiteral("Content-Type")), "application/json");
    EXPECT_EQ(sent[0].json(), (QJsonObject{{QStringLiteral("device_id"), APIClient::deviceID()}}));
}

TEST_F(APIClientCoreTest, RegistrationReplyWithoutTokenStoresNothing)
{
    backend.on(POST, registerPath, ScriptedReply::json({{QStringLiteral("user_id"), QStringLiteral("u")}}));
    EXPECT_THROW(await(client.registerDevice()), DecodingError);
    EXPECT_FALSE(storedToken());
    EXPECT_FALSE(prefs().contains(QStringLiteral("user_id")));
}

TEST_F(APIClientCoreTest, ConcurrentCallersShareOneRegistration)
{
    backend.handle(POST, registerPath, [](const RecordedRequest &) {
        ScriptedReply r = ScriptedReply::json({{QStringLiteral("token"), QStringLiteral("shared-token")},
                                               {QStringLiteral("user_id"), QStringLiteral("u1")}});
        r.delay = std::chrono::milliseconds(300);
        return r;
    });
    backend.on(GET, itemPath, ok());
    auto first = client.getData(itemPath);
    auto second = client.getData(itemPath);
    auto forced = client.ensureRegistered(true); // joins the one in flight
    await(std::move(forced));
    await(std::move(first));
    await(std::move(second));
    EXPECT_EQ(registrations(), 1);
    const auto gets = backend.requests(GET, itemPath);
    ASSERT_EQ(gets.size(), 2u);
    for (const auto &r : gets) {
        EXPECT_EQ(r.header(QStringLiteral("Authorization")), "Bearer shared-token");
        EXPECT_EQ(r.header(QStringLiteral("Accept")), "application/json");
    }
}

TEST_F(APIClientCoreTest, FailedRegistrationReachesEveryWaiterAndIsNotRemembered)
{
    backend.on(POST, registerPath,
               {ScriptedReply::detail(500, QStringLiteral("down")),
                ScriptedReply::json({{QStringLiteral("token"), QStringLiteral("t2")}, {QStringLiteral("user_id"), QStringLiteral("u2")}})});
    backend.on(GET, itemPath, ok());
    auto first = client.getData(itemPath);
    auto second = client.getData(itemPath);
    for (auto *task : {&first, &second}) {
        const auto error = apiErrorOf(std::move(*task));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), APIError::Kind::ServerError);
        EXPECT_EQ(error->description(), QStringLiteral("Server error (500): down"));
    }
    EXPECT_EQ(registrations(), 1);
    EXPECT_EQ(backend.count(GET, itemPath), 0);

    await(client.getData(itemPath));
    EXPECT_EQ(registrations(), 2);
    EXPECT_EQ(storedToken(), QStringLiteral("t2"));
}

TEST_F(APIClientCoreTest, AuthorisationFailureReRegistersAndResendsOnceWithTheNewToken)
{
    struct Row
    {
        const char *name;
        ScriptedReply failure;
    };
    const QList<Row> rows = {
        {"401", ScriptedReply::detail(401, QStringLiteral("expired"))},
        {"403 Not authenticated", ScriptedReply::detail(403, QStringLiteral("Not authenticated"))},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FakeBackend fake;
        fake.useAsBackend();
        fake.acceptRegistrations();
        fake.on(GET, itemPath, {row.failure, ScriptedReply::json({{QStringLiteral("n"), 2}})});
        storeToken(QStringLiteral("old"));
        const QByteArray body = await(client.getData(itemPath));
        EXPECT_EQ(QJsonDocument::fromJson(body).object().value(QStringLiteral("n")).toInt(), 2);
        const auto gets = fake.requests(GET, itemPath);
        ASSERT_EQ(gets.size(), 2u);
        EXPECT_EQ(gets[0].header(QStringLiteral("Authorization")), "Bearer old");
        EXPECT_EQ(gets[1].header(QStringLiteral("Authorization")), "Bearer token-1");
        EXPECT_EQ(fake.count(POST, registerPath), 1);
    }
}

TEST_F(APIClientCoreTest, SecondAuthorisationFailureIsThrownWithoutAThirdAttempt)
{
    backend.acceptRegistrations();
    backend.on(GET, itemPath, ScriptedReply::detail(401, QStringLiteral("no")));
    storeToken(QStringLiteral("old"));
    const auto error = apiErrorOf(client.getData(itemPath));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), APIError::Kind::Unauthorized);
    EXPECT_EQ(backend.count(GET, itemPath), 2);
    EXPECT_EQ(registrations(), 1);
    EXPECT_FALSE(storedToken()); // removed again by the second 401

    // The next request registers before sending.
    backend.on(GET, QStringLiteral("/api/v1/other"), ok());
    await(client.getData(QStringLiteral("/api/v1/other")));
    EXPECT_EQ(registrations(), 2);
}

TEST_F(APIClientCoreTest, OtherFailuresAreNeverRetried)
{
    const QList<ScriptedReply> failures = {
        ScriptedReply::detail(403, QStringLiteral("not authenticated")),
        ScriptedReply::detail(403, QStringLiteral("Forbidden")),
        ScriptedReply::text(500, QByteArray()),
        ScriptedReply::detail(503, QStringLiteral("later")),
    };
    for (const ScriptedReply &failure : failures) {
        SCOPED_TRACE(failure.status);
        FakeBackend fake;
        fake.useAsBackend();
        fake.acceptRegistrations();
        fake.on(POST, itemPath, failure);
        storeToken(QStringLiteral("kept"));
        EXPECT_TRUE(apiErrorOf(client.postData(itemPath, "{}")));
        EXPECT_EQ(fake.count(POST, itemPath), 1);
        EXPECT_EQ(fake.count(POST, registerPath), 0);
        EXPECT_EQ(storedToken(), QStringLiteral("kept"));
    }
}

TEST_F(APIClientCoreTest, PostDataSendsTheBodyAsJson)
{
    storeToken(QStringLiteral("tok"));
    backend.on(POST, itemPath, ok());
    await(client.postData(itemPath, "{\"a\":1}"));
    const auto sent = backend.requests(POST, itemPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, "{\"a\":1}");
    EXPECT_EQ(sent[0].header(QStringLiteral("Content-Type")), "application/json");
    EXPECT_EQ(sent[0].header(QStringLiteral("Authorization")), "Bearer tok");
    EXPECT_EQ(registrations(), 0);
}

TEST_F(APIClientCoreTest, DeleteNeitherRegistersNorRetries)
{
    backend.acceptRegistrations();
    backend.on(QStringLiteral("DELETE"), QStringLiteral("/api/v1/user"), ScriptedReply::detail(401, QStringLiteral("x")));
    const auto error = apiErrorOf(client.deleteAccount());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), APIError::Kind::Unauthorized);
    const auto sent = backend.requests(QStringLiteral("DELETE"), QStringLiteral("/api/v1/user"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].hasHeader(QStringLiteral("Authorization")));
    EXPECT_EQ(sent[0].header(QStringLiteral("Accept")), "application/json");
    EXPECT_EQ(registrations(), 0);

    storeToken(QStringLiteral("tok"));
    backend.on(QStringLiteral("DELETE"), QStringLiteral("/api/v1/user"), ScriptedReply::text(204, QByteArray()));
    backend.clearRequests();
    // The queue's last reply repeats, so script a fresh route.
    FakeBackend fresh;
    fresh.useAsBackend();
    fresh.on(QStringLiteral("DELETE"), QStringLiteral("/api/v1/user"), ScriptedReply::text(204, QByteArray()));
    await(client.deleteAccount());
    EXPECT_EQ(fresh.requests(QStringLiteral("DELETE"), QStringLiteral("/api/v1/user"))[0].header(QStringLiteral("Authorization")),
              "Bearer tok");
}

TEST_F(APIClientCoreTest, BaseAddressIsUsedExactlyAsStored)
{
    // Nothing is added or removed where base and path meet (Qt's HTTP layer may still tidy the
    // request line, so this looks at the request the client builds).
    prefs().setString(QStringLiteral("api_base_url"), QStringLiteral("https://api.example.org/prefix/"));
    EXPECT_EQ(client.makeRequest(itemPath, "GET").request.url().toString(),
              QStringLiteral("https://api.example.org/prefix//api/v1/item"));
    prefs().setString(QStringLiteral("api_base_url"), QStringLiteral("https://api.example.org"));
    EXPECT_EQ(client.makeRequest(QStringLiteral("/api/v1/sync/changes?since=12"), "GET").request.url().toString(),
              QStringLiteral("https://api.example.org/api/v1/sync/changes?since=12"));
}

TEST_F(APIClientCoreTest, BaseAddressesThatWouldExposeTheTokenAreRefusedBeforeSending)
{
    storeToken(QStringLiteral("tok"));
    const QStringList refused = {
        QStringLiteral("http://example.com"),       QStringLiteral("http://10.0.0.1:8000"),
        QStringLiteral("ftp://127.0.0.1"),          QStringLiteral("file:///tmp"),
        QStringLiteral("not an address"),           QStringLiteral("https://"),
        QStringLiteral("http://127.0.0.1.evil.com"), QString(),
    };
    for (const QString &base : refused) {
        SCOPED_TRACE(base.toStdString());
        prefs().setString(QStringLiteral("api_base_url"), base);
        const auto error = apiErrorOf(client.getData(itemPath));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), APIError::Kind::InvalidURL);
        EXPECT_EQ(error->description(), QStringLiteral("Invalid server URL"));
    }
    // Without a token the registration itself fails the same way.
    secrets().items.clear();
    prefs().setString(QStringLiteral("api_base_url"), QStringLiteral("http://example.com"));
    EXPECT_EQ(apiErrorOf(client.getData(itemPath))->kind(), APIError::Kind::InvalidURL);
    EXPECT_TRUE(backend.requests().empty());
}

TEST(APIClientAddressTest, OnlyHttpsOrLoopbackHttp)
{
    const QList<std::pair<const char *, bool>> rows = {
        {"https://api.tessarine.app/api/v1/x", true}, {"https://10.1.2.3:8443/x", true},
        {"http://127.0.0.1:5000/x", true},            {"http://127.9.9.9/x", true},
        {"http://[::1]:5000/x", true},                {"http://localhost:5000/x", true},
        {"http://LOCALHOST/x", true},                 {"wss://api.tessarine.app/x", true},
        {"ws://127.0.0.1:9/x", true},                 {"ws://example.com/x", false},
        {"http://example.com/x", false},              {"http://128.0.0.1/x", false},
        {"http://[::2]/x", false},                    {"gopher://127.0.0.1/x", false},
    };
    for (const auto &[text, allowed] : rows)
        EXPECT_EQ(APIClient::isAllowedAddress(QUrl(QString::fromLatin1(text), QUrl::StrictMode)), allowed) << text;
}

// The screen pictures keep every request on this machine: the service's own addresses (the default,
// another https host) are refused before any lookup, for requests, the registration and the live
// stream alike, as are the Google and analytics hosts; the fake backend on loopback still answers.
TEST_F(APIClientCoreTest, RequestsKeptOnThisMachineNeverLeaveItButLocalServersStillAnswer)
{
    keepRequestsOnThisMachine(true);
    struct Restore
    {
        ~Restore() { keepRequestsOnThisMachine(false); }
    } restore;
    backend.acceptRegistrations();
    backend.on(GET, itemPath, ok());

    for (const std::optional<QString> &base : {std::optional<QString>(), std::optional(QStringLiteral("https://api.example.org"))}) {
        SCOPED_TRACE(base.value_or(QStringLiteral("the default address")).toStdString());
        if (base)
            prefs().setString(QStringLiteral("api_base_url"), *base);
        else
            prefs().remove(QStringLiteral("api_base_url"));
        secrets().items.clear();
        EXPECT_EQ(apiErrorOf(client.getData(itemPath))->kind(), APIError::Kind::InvalidURL) << "registration";
        EXPECT_FALSE(storedToken());
        storeToken(QStringLiteral("tok"));
        EXPECT_EQ(apiErrorOf(client.getData(itemPath))->kind(), APIError::Kind::InvalidURL);
        EXPECT_FALSE(APIClient::streamURL({})) << "the live stream";
    }
    const GoogleOAuthSettings google = GoogleOAuthSettings::current();
    EXPECT_TRUE(google.tokenEndpoint().isEmpty());
    EXPECT_TRUE(google.calendarEventsEndpoint().isEmpty());
    EXPECT_FALSE(APIClient::isAllowedAddress(QUrl(AnalyticsService::ingestionHost() + QStringLiteral("/batch/"))));
    EXPECT_TRUE(backend.requests().empty());

    secrets().items.clear();
    backend.useAsBackend();
    await(client.getData(itemPath));
    EXPECT_EQ(registrations(), 1);
    EXPECT_EQ(backend.count(GET, itemPath), 1);
    EXPECT_TRUE(APIClient::streamURL({}));

    keepRequestsOnThisMachine(false);
    prefs().remove(QStringLiteral("api_base_url"));
    EXPECT_TRUE(APIClient::streamURL({})) << "the service's address is used again once the pictures are done";
}

TEST_F(APIClientCoreTest, DefaultBaseAddress)
{
    prefs().remove(QStringLiteral("api_base_url"));
    EXPECT_EQ(APIClient::baseURL(), QStringLiteral("https://api.tessarine.app"));
    const auto request = client.makeRequest(itemPath, "GET");
    EXPECT_EQ(request.request.url(), QUrl(QStringLiteral("https://api.tessarine.app/api/v1/item")));
    EXPECT_FALSE(request.request.hasRawHeader("Authorization"));
}

TEST_F(APIClientCoreTest, EnsureUserIDRegistersWhenOnlyTheTokenIsStored)
{
    backend.acceptRegistrations();
    storeToken(QStringLiteral("tok"));
    EXPECT_EQ(await(client.ensureUserID()), QStringLiteral("user-1"));
    EXPECT_EQ(registrations(), 1);
    EXPECT_EQ(await(client.ensureUserID()), QStringLiteral("user-1"));
    EXPECT_EQ(registrations(), 1);
}

TEST_F(APIClientCoreTest, ConnectionFailureIsATransportErrorAndNotRetried)
{
    storeToken(QStringLiteral("tok"));
    int closedPort = 0;
    {
        FakeBackend gone;
        closedPort = gone.port();
    }
    prefs().setString(QStringLiteral("api_base_url"), QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    EXPECT_THROW(await(client.getData(itemPath)), TransportError);
}

class APIClientTimeoutTest : public BackendVirtualTimeTest
{
};

// Qt's warnings while the exchange ends: a time-out is no reason for one ("QIODevice::read (QNetworkReplyHttpImpl):
// device not open", a read of the aborted reply).
QStringList warnings;

TEST_F(APIClientTimeoutTest, RequestsTimeOutAfter120SecondsOnTheProgramClock)
{
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        failOnPaintWarning(type, text);
        if (type == QtWarningMsg)
            warnings << text;
    });
    const auto restore = qScopeGuard([before] { qInstallMessageHandler(before); });
    storeToken(QStringLiteral("tok"));
    backend.on(GET, itemPath, ScriptedReply::stalled());
    auto task = client.getData(itemPath);
    ASSERT_TRUE(backend.waitForRequests(GET, itemPath, 1));
    clock().advance(std::chrono::milliseconds(119'999));
    QCoreApplication::processEvents();
    EXPECT_FALSE(task.isReady()) << "ended before the limit";
    EXPECT_EQ(backend.count(GET, itemPath), 1);
    clock().advance(std::chrono::milliseconds(1));
    try {
        await(std::move(task));
        FAIL() << "no time-out";
    } catch (const TransportError &e) {
        EXPECT_TRUE(e.isTimeout());
    }
    EXPECT_EQ(backend.count(GET, itemPath), 1);
    backend.releaseStalls();
    EXPECT_TRUE(warnings.filter(QStringLiteral("QIODevice")).isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

} // namespace
