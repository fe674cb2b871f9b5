// Ending the requests in flight, as the end of a test case does, stops a request of the client at whichever step it
// waits: it sends nothing more, reads no address again, ends as cancelled, and is listed no longer.
#include "backend_test.h"

#include "backend/client_error.h"
#include "platform/request_in_flight.h"

#include <QDir>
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

TEST_F(BackendTest, ARequestEndedInFlightSendsNothingMoreAndEndsCancelled)
{
    struct Row
    {
        const char *name;
        bool registered;
        // Readies the stand-in for the request.
        std::function<void(FakeBackend &)> script;
        std::function<QCoro::Task<>(const QString &file)> start;
        // The step it waits at when it is ended (nothing: it is ended at once).
        std::function<bool(FakeBackend &)> waiting;
        QString path;
        // How often the request and the registration reached the stand-in, before it was ended.
        int sent;
        int registrations;
        // Whether the token stored before is there after (a refused one is removed).
        bool tokenKept;
    };
    const auto summary = [](const QString &) -> QCoro::Task<> { co_await APIClient::shared().aiAction(summaryBody()); };
    const QList<Row> rows = {
        {"waiting for the device's registration", false,
         [](FakeBackend &fake) { fake.on(POST, registerPath, ScriptedReply::stalled()); }, summary,
         [](FakeBackend &fake) { return fake.count(POST, registerPath) == 1; }, summaryPath, 0, 1, false},
        {"waiting for its reply", true, [](FakeBackend &fake) { fake.on(POST, summaryPath, ScriptedReply::stalled()); },
         summary, [](FakeBackend &fake) { return fake.count(POST, summaryPath) == 1; }, summaryPath, 1, 0, true},
        {"waiting for its file to be looked at", true, [](FakeBackend &) {},
         [](const QString &file) -> QCoro::Task<> { co_await APIClient::shared().uploadForTranscription(file); }, {},
         transcribePath, 0, 0, true},
        {"waiting for a registration after its token was refused", true,
         [](FakeBackend &fake) {
             fake.on(POST, summaryPath, ScriptedReply::detail(401, QStringLiteral("expired")));
             fake.on(POST, registerPath, ScriptedReply::stalled());
         },
         summary, [](FakeBackend &fake) { return fake.count(POST, registerPath) == 1; }, summaryPath, 1, 1, false},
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
            storeToken(QStringLiteral("token-before"));
        QCoro::Task<> request = row.start(file);
        if (row.waiting) {
            ASSERT_TRUE(waitUntil([&] { return row.waiting(fake); }));
        }
        EXPECT_THAT(RequestInFlight::all(), Contains(QStringLiteral("POST ") + row.path));

        RequestInFlight::endAll();
        EXPECT_EQ(endOf(std::move(request)), "cancelled");
        EXPECT_THAT(RequestInFlight::all(), IsEmpty());
        // Whatever the stand-in still had to say has arrived; nothing more of the request reached it.
        fake.releaseStalls();
        fake.on(QStringLiteral("GET"), QStringLiteral("/settled"), ScriptedReply::json({}));
        await(APIClient::shared().getDataOnce(QStringLiteral("/settled")));
        EXPECT_EQ(fake.count(POST, row.path), row.sent);
        EXPECT_EQ(fake.count(POST, registerPath), row.registrations);
        EXPECT_EQ(storedToken(), row.tokenKept ? std::optional(QStringLiteral("token-before")) : std::nullopt);
    }
}

} // namespace
