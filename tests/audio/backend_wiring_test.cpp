/*
 * Checks that recording uploads and live streaming reach the configured server with the stored
 * credentials. Each test first points the program at a local fake and scripts its answers, then
 * builds the object under test and drives it through its public calls. What the fake received, and
 * the outcome or error the caller sees, are then compared with what was scripted. The token in the
 * secret store is the state that separates the cases: absent, it is obtained by registering or the
 * live start is refused.
 */
#include "audio/live_transcribe_client.h"
#include "audio/recording_view_model.h"

#include "platform/domain_error.h"
#include "platform/preferences.h"

#include "audio_fixture.h"
#include "support/async.h"
#include "support/fake_backend.h"
#include "support/fake_live_server.h"

#include <QFile>
#include <QJsonArray>

using namespace ombrin;
using namespace std::chrono_literals;

namespace {

const QString transcribePath = QStringLiteral("/api/v1/transcribe/");

// The view model and the live client on the program's own backend client, against the fakes.
class BackendWiringTest : public test::GeneratedMicTest
{
protected:
    QString audioFile()
    {
        // The same path comes back on each call, and WriteOnly truncates, so a second call
        // replaces the first file's content. The bytes are flushed when `file` is destroyed at
        // return, before a caller can upload them.
        const QString path = home() + QStringLiteral("/take.m4a");
        QFile file(path);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not really audio, the fake does not care");
        return path;
    }
    template<typename T>
    T run(QCoro::Task<T> task)
    {
        return test::await(std::move(task));
    }

    test::FakeBackend backend;
};

TEST_F(BackendWiringTest, ViewModelRegistersWithoutATokenAndUploadsWithIt)
{
    // The fake and its routes must be in place before the model exists: nothing below asks for
    // registration, the test just waits for it.
    backend.useAsBackend();
    backend.acceptRegistrations();
    backend.on(QStringLiteral("POST"), transcribePath,
               test::ScriptedReply::json({{QStringLiteral("transcript"), QStringLiteral("hello there")},
                                          {QStringLiteral("duration_seconds"), 7.5}}));
    RecordingViewModel model;
    ASSERT_TRUE(test::waitUntil([&] { return model.isSetUp(); }));
    EXPECT_EQ(backend.count(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/register")), 1);

    const TranscriptionOutcome outcome = run(model.transcribe(audioFile()));
    ASSERT_TRUE(outcome.isSuccess()) << outcome.failureMessage().toStdString();
    EXPECT_EQ(outcome.value().transcript, QStringLiteral("hello there"));
    EXPECT_DOUBLE_EQ(outcome.value().duration, 7.5);
    EXPECT_FALSE(outcome.value().segments.has_value());
    const auto sent = backend.requests(QStringLiteral("POST"), transcribePath);
    // Fatal, since the next line indexes the first request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header(QStringLiteral("Authorization")), QByteArray("Bearer token-1"));
}

TEST_F(BackendWiringTest, ViewModelShowsBackendAndLocalFailures)
{
    backend.useAsBackend();
    // Saved before the model is built, so it starts out with a token.
    secrets().save(QStringLiteral("auth_token"), QStringLiteral("stored"));
    backend.on(QStringLiteral("POST"), transcribePath, test::ScriptedReply::detail(413, QStringLiteral("Too big")));
    RecordingViewModel model;
    const TranscriptionOutcome refused = run(model.transcribe(audioFile()));
    EXPECT_FALSE(refused.isSuccess());
    EXPECT_EQ(model.errorMessage(), refused.failureMessage());
    // A refusal by the backend carries the server's own detail without the generic prefix; the
    // local failure below, from an empty path, gets that prefix.
    EXPECT_FALSE(refused.failureMessage().startsWith(QStringLiteral("Transcription failed")));
    EXPECT_TRUE(refused.failureMessage().contains(QStringLiteral("Too big"))) << refused.failureMessage().toStdString();

    const TranscriptionOutcome missing = run(model.transcribe(QString()));
    EXPECT_FALSE(missing.isSuccess());
    EXPECT_TRUE(missing.failureMessage().startsWith(QStringLiteral("Transcription failed: "))) << missing.failureMessage().toStdString();
    EXPECT_EQ(model.state(), RecordingState::idle);
}

TEST_F(BackendWiringTest, LiveClientUsesTheStoredTokenInTheStreamAddress)
{
    test::FakeLiveServer live(QStringLiteral("secret-token"));
    Preferences::standard().setString(QStringLiteral("api_base_url"), QStringLiteral("http://127.0.0.1:%1").arg(live.port()));
    {
        // This client is destroyed before the token is saved, so the one that connects is a fresh
        // one.
        LiveTranscribeClient signedOut;
        EXPECT_THROW(signedOut.start({}), DomainError);
    }
    secrets().save(QStringLiteral("auth_token"), QStringLiteral("secret-token"));
    LiveTranscribeClient client;
    client.start({QStringLiteral("en"), QStringLiteral("de")});
    ASSERT_TRUE(test::waitUntil([&] { return live.isConnected(); }));
    EXPECT_TRUE(live.tokenAccepted());
    // The two codes travel as one comma-joined query item.
    EXPECT_EQ(live.lastQuery().queryItemValue(QStringLiteral("languages")), QStringLiteral("en,de"));
}

} // namespace
