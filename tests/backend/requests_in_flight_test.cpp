// Ending the requests in flight, as the end of a test case does, stops a request of the client at whichever step it
// waits: it sends nothing more, reads no address again, ends as cancelled, and is listed no longer.
#include "backend_test.h"

#include "backend/client_error.h"
#include "platform/request_in_flight.h"
#include "platform/secret_store.h"

#include <QDir>
#include <QJsonDocument>
#include <QFile>

#include <gmock/gmock.h>

#include <functional>
#include <string>

using namespace ombrin;
using namespace ombrin::test;

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

const QString POST = QStringLiteral("POST");
const QString registerPath = QStringLiteral("/api/v1/auth/register");
const QString summaryPath = QStringLiteral("/api/v1/ai/action");
const QString transcribePath = QStringLiteral("/api/v1/transcribe/");

// (Built outside the coroutines: GCC 12 cannot keep an initializer list across co_await.)
QJsonObject summaryBody() { return {{QStringLiteral("text"), QStringLiteral("Ship on Friday.")}}; }

// How a request ended: "cancelled", or what else it threw, or "done".
std::string endOf(QCoro::Task<> task)
{
    try {
        await(std::move(task));
    } catch (const TransportError &error) {
        return error.code() == QNetworkReply::OperationCanceledError ? "cancelled" : std::string("failed: ") + error.what();
    } catch (const std::exception &error) {
        return std::string("failed: ") + error.what();
    }
    return "done";
}

// The token store as the end of a case leaves it: whatever still reads it afterwards is counted.
class CountingSecretStore final : public SecretStore
{
public:
    explicit CountingSecretStore(SecretStore &inner) : m_inner(inner) {}
    bool save(const QString &account, const QString &secret) override { return m_inner.save(account, secret); }
    std::optional<QString> load(const QString &account) override
    {
        ++loads;
        return m_inner.load(account);
    }
    bool remove(const QString &account) override { return m_inner.remove(account); }

    int loads = 0;

private:
    SecretStore &m_inner;
};

// A registration the stand-in holds until it is released, then grants.
ScriptedReply grantedOnRelease()
{
    ScriptedReply reply = ScriptedReply::json(
        {{QStringLiteral("token"), QStringLiteral("token-after")}, {QStringLiteral("user_id"), QStringLiteral("user-after")}});
    reply.stall = true;
    return reply;
}

TEST_F(BackendTest, ARequestEndedInFlightSendsNothingMoreAndEndsCancelled)
{
    using Cancellation = std::shared_ptr<HttpCancellation>;
    struct Row
    {
        const char *name;
        bool registered;
        // Readies the stand-in for the request.
        std::function<void(FakeBackend &)> script;
        std::function<QCoro::Task<>(const QString &file, Cancellation)> start;
        // The step it waits at when it is ended (nothing: it is ended at once).
        std::function<bool(FakeBackend &)> waiting;
        // Ended by its caller alone, so the registration it waits for goes on and succeeds; else every request in
        // flight is ended, that registration too.
        bool byCaller;
        QString path;
        // How often the request and the registration reached the stand-in, before it was ended.
        int sent;
        int registrations;
        // The token stored afterwards: the one before, none (a refused one is removed), or the registration's.
        std::optional<QString> tokenAfter;
    };
    const auto summary = [](const QString &, Cancellation cancellation) -> QCoro::Task<> {
        co_await APIClient::shared().postData(summaryPath, QJsonDocument(summaryBody()).toJson(), cancellation);
    };
    const auto upload = [](const QString &file, Cancellation cancellation) -> QCoro::Task<> {
        co_await APIClient::shared().uploadForTranscription(file, std::nullopt, cancellation);
    };
    const auto registering = [](FakeBackend &fake) { return fake.count(POST, registerPath) == 1; };
    const QString before = QStringLiteral("token-before");
    const QString after = QStringLiteral("token-after");
    const QList<Row> rows = {
        {"waiting for the device's registration", false,
         [](FakeBackend &fake) { fake.on(POST, registerPath, ScriptedReply::stalled()); }, summary, registering, false,
         summaryPath, 0, 1, std::nullopt},
        {"waiting for the device's registration, which goes on", false,
         [](FakeBackend &fake) { fake.on(POST, registerPath, grantedOnRelease()); }, summary, registering, true, summaryPath,
         0, 1, after},
        {"waiting for its reply", true, [](FakeBackend &fake) { fake.on(POST, summaryPath, ScriptedReply::stalled()); },
         summary, [](FakeBackend &fake) { return fake.count(POST, summaryPath) == 1; }, false, summaryPath, 1, 0, before},
        {"waiting for its file to be looked at", true, [](FakeBackend &) {}, upload, {}, false, transcribePath, 0, 0, before},
        {"waiting for a registration after its token was refused", true,
         [](FakeBackend &fake) {
             fake.on(POST, summaryPath, ScriptedReply::detail(401, QStringLiteral("expired")));
             fake.on(POST, registerPath, ScriptedReply::stalled());
         },
         summary, registering, false, summaryPath, 1, 1, std::nullopt},
        {"waiting for a registration after its token was refused, which goes on", true,
         [](FakeBackend &fake) {
             fake.on(POST, summaryPath, ScriptedReply::detail(401, QStringLiteral("expired")));
             fake.on(POST, registerPath, grantedOnRelease());
         },
         summary, registering, true, summaryPath, 1, 1, after},
    };
    const QString file = QDir(home()).filePath(QStringLiteral("recording.m4a"));
    {
        QFile audio(file);
        ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
        audio.write(QByteArray(4096, 'a'));
    }
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FakeBackend fake;
        fake.useAsBackend();
        row.script(fake);
        secrets().items.clear();
        if (row.registered)
            storeToken(before);
        const auto cancellation = std::make_shared<HttpCancellation>();
        QCoro::Task<> request = row.start(file, cancellation);
        if (row.waiting) {
            ASSERT_TRUE(waitUntil([&] { return row.waiting(fake); }));
        }
        EXPECT_THAT(RequestInFlight::all(), Contains(QStringLiteral("POST ") + row.path));

        if (row.byCaller)
            cancellation->cancel();
        else
            RequestInFlight::endAll();
        // From here on the home is as the end of a case leaves it: its address is refused and its token store
        // counts who reads it. A step the request took now would fail it, or count.
        prefs().setString(QStringLiteral("api_base_url"), QStringLiteral("http://ended.invalid"));
        CountingSecretStore ended(secrets());
        SecretStore::setShared(&ended);
        fake.releaseStalls();
        EXPECT_EQ(endOf(std::move(request)), "cancelled");
        SecretStore::setShared(&secrets());
        EXPECT_EQ(ended.loads, 0) << "the token was read after the request ended";
        EXPECT_THAT(RequestInFlight::all(), IsEmpty());
        // Whatever the stand-in still had to say has arrived; nothing more of the request reached it.
        fake.useAsBackend();
        fake.on(QStringLiteral("GET"), QStringLiteral("/settled"), ScriptedReply::json({}));
        await(APIClient::shared().getDataOnce(QStringLiteral("/settled")));
        EXPECT_EQ(fake.count(POST, row.path), row.sent);
        EXPECT_EQ(fake.count(POST, registerPath), row.registrations);
        EXPECT_EQ(storedToken(), row.tokenAfter);
    }
}

} // namespace
