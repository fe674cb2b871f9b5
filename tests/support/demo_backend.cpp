#include "support/demo_backend.h"

#include "platform/preferences.h"

#include <QJsonArray>
#include <QJsonObject>

namespace ombrin::test {

namespace {

const QString transcript = QStringLiteral(
    "Welcome to the demo. This transcript comes from the local stand-in of the backend. "
    "We agreed to ship the new release on Friday, and Sam will write the release notes.");

QJsonObject transcription()
{
    return {{QStringLiteral("transcript"), transcript},
            {QStringLiteral("duration_seconds"), 12.0},
            {QStringLiteral("segments"),
             QJsonArray{QJsonObject{{QStringLiteral("start"), 0.0}, {QStringLiteral("end"), 5.0},
                                    {QStringLiteral("text"), transcript.section(QLatin1Char('.'), 0, 1) + QLatin1Char('.')},
                                    {QStringLiteral("speaker"), QStringLiteral("A")}},
                        QJsonObject{{QStringLiteral("start"), 5.0}, {QStringLiteral("end"), 12.0},
                                    {QStringLiteral("text"), transcript.section(QLatin1Char('.'), 2).trimmed()},
                                    {QStringLiteral("speaker"), QStringLiteral("B")}}}}};
}

// The e-mail steps of the sign-in gate: every address is new, any code verifies, any password logs in.
void acceptEmailSignIn(FakeBackend &backend)
{
    const auto account = [](const RecordedRequest &request) {
        const QJsonObject body = request.json();
        const QString email = body.value(QStringLiteral("email")).toString(QStringLiteral("demo@example.com"));
        return ScriptedReply::json({{QStringLiteral("token"), QStringLiteral("demo-account-token")},
                                    {QStringLiteral("user_id"), QStringLiteral("demo-account")},
                                    {QStringLiteral("email"), email},
                                    {QStringLiteral("first_name"), QStringLiteral("Demo")}});
    };
    const auto codeSent = [](const RecordedRequest &request) {
        return ScriptedReply::json({{QStringLiteral("status"), QStringLiteral("sent")},
                                    {QStringLiteral("email"), request.json().value(QStringLiteral("email"))}});
    };
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/check"),
                   [](const RecordedRequest &) { return ScriptedReply::json({{QStringLiteral("exists"), false}}); });
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/signup"), codeSent);
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/resend"), codeSent);
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/verify"), account);
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/email/login"), account);
    backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/google"), account);
}

} // namespace


DemoBackend::DemoBackend(std::chrono::milliseconds pace)
    : m_live(m_backend.port(), DemoLiveStream::demoMeeting(), pace)
{
    m_backend.acceptRegistrations();
    m_backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/transcribe/"), [delay = m_transcriptionDelayMs](const RecordedRequest &) {
        ScriptedReply reply = ScriptedReply::json(transcription());
        reply.delay = std::chrono::milliseconds(delay->load());
        return reply;
    });
    m_backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/ai/action"), [](const RecordedRequest &request) {
        const QString action = request.json().value(QStringLiteral("action")).toString();
        const QString result = action == QStringLiteral("summarize")
            ? QStringLiteral("## Summary\n- The release ships on Friday.\n- Sam writes the release notes.")
            : QStringLiteral("Demo result for \"%1\": the release ships on Friday.").arg(action);
        return ScriptedReply::json({{QStringLiteral("result"), result}, {QStringLiteral("action"), action}});
    });
    m_backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/chat/"), [](const RecordedRequest &) {
        return ScriptedReply::json({{QStringLiteral("reply"),
                                     QStringLiteral("In the demo note, the team agreed to ship on Friday.")}});
    });
    // Feedback and bug reports are taken, so the forms' thanks panels can be seen.
    m_backend.handle(QStringLiteral("POST"), QStringLiteral("/api/v1/feedback/bug"),
                     [](const RecordedRequest &) { return ScriptedReply::json({{QStringLiteral("ok"), true}}); });
    acceptEmailSignIn(m_backend);
    m_sync.install(m_backend);
}

QString DemoBackend::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_live.port()); }

void DemoBackend::useAsBackend() const { Preferences::standard().setString(QStringLiteral("api_base_url"), baseUrl()); }

void DemoBackend::setTranscriptionDelay(std::chrono::milliseconds delay) { m_transcriptionDelayMs->store(delay.count()); }

void DemoBackend::refuseLiveStream()
{
    m_backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/transcribe/stream"),
                 ScriptedReply::detail(503, QStringLiteral("Live transcription is not available.")));
    m_live.setStreaming(false);
}

} // namespace ombrin::test
