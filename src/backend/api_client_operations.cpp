// The backend's JSON operations and the send variants that carry them.
#include "backend/api_client.h"

#include "backend/wire_json.h"
#include "platform/app_info.h"
#include "platform/preferences.h"

#include <QJsonObject>
#include <QSysInfo>
#include <QVersionNumber>

namespace ombrin {

namespace {

// Always yields three numbers: parts the system does not report count as 0, so "12" becomes
// "12.0.0" and a version without a leading number "0.0.0".
QString operatingSystemVersion()
{
    const QVersionNumber v = QVersionNumber::fromString(QSysInfo::productVersion());
    return QStringLiteral("%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

// A body of texts from key, value, key, value... (GCC 12 cannot keep an initializer list
// alive across co_await, so bodies are built in plain functions.)
QMap<QString, QString> texts(const QStringList &keysAndValues)
{
    QMap<QString, QString> body;
    // The i + 1 bound drops a last key that has no value. For a repeated key the later value wins.
    for (qsizetype i = 0; i + 1 < keysAndValues.size(); i += 2)
        body.insert(keysAndValues.at(i), keysAndValues.at(i + 1));
    return body;
}

// Sends the running system's version under "ios_version" whatever the platform. Reading the device
// ID creates and stores one if none exists yet, and without a stored account email the field is an
// empty string.
QJsonObject bugReportBody(const QString &category, const QString &message)
{
    return {
        {QStringLiteral("category"), category},
        {QStringLiteral("message"), message},
        {QStringLiteral("app_version"), AppInfo::shortVersion() + QStringLiteral(" (") + AppInfo::buildNumber() + QLatin1Char(')')},
        {QStringLiteral("ios_version"), operatingSystemVersion()},
        {QStringLiteral("device_id"), APIClient::deviceID()},
        {QStringLiteral("email"), Preferences::standard().string(QStringLiteral("account_email")).value_or(QString())},
    };
}

} // namespace

// The flag picks the route: authenticated bodies go through postData(), the others are built here
// and go straight to sendOnce(). The second route leaves the headers from makeRequest() in place
// and adds only the content type.
QCoro::Task<QByteArray> APIClient::postJson(QString path, QJsonObject body, bool authenticated)
{
    const QByteArray bytes = wire::encode(body);
    if (authenticated)
        co_return co_await postData(std::move(path), bytes);
    Request r = makeRequest(path, "POST");
    r.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    r.body = bytes;
    co_return co_await sendOnce(std::move(r));
}

// Unlike postJson(), this uses sendOnce() in both cases; the flag only decides whether the
// Authorization header stays on the request.
QCoro::Task<QByteArray> APIClient::postPlainJson(QString path, QMap<QString, QString> body, bool authenticated)
{
    Request r = makeRequest(path, "POST");
    r.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!authenticated)
        r.request.setRawHeader("Authorization", QByteArray()); // an empty value removes the header
    QJsonObject object;
    for (auto it = body.cbegin(); it != body.cend(); ++it)
        object.insert(it.key(), it.value());
    r.body = wire::encode(object);
    co_return co_await sendOnce(std::move(r));
}

// Like the other operations here, it takes its arguments by value: the coroutine's frame then owns
// them across the suspension, when a reference to a caller's temporary would dangle.
QCoro::Task<MeetingJoinResponse> APIClient::joinMeeting(QString meetingURL)
{
    const QJsonObject body{{QStringLiteral("meeting_url"), meetingURL}};
    co_return co_await post<MeetingJoinResponse>(QStringLiteral("/api/v1/meeting/join"), body, true);
}

QCoro::Task<MeetingStatusResponse> APIClient::meetingStatus(QString botID)
{
    const QString path = QStringLiteral("/api/v1/meeting/") + pathSegment(botID);
    co_return co_await get<MeetingStatusResponse>(path);
}

QCoro::Task<MeetingJoinResponse> APIClient::leaveMeeting(QString botID)
{
    const QString path = QStringLiteral("/api/v1/meeting/") + pathSegment(botID) + QStringLiteral("/leave");
    // The empty map still produces a body, an empty JSON object, since the operation has nothing
    // to say beyond its path.
    co_return co_await postPlain<MeetingJoinResponse>(path, QMap<QString, QString>(), true);
}

QCoro::Task<PodcastSubmitResponse> APIClient::submitPodcastImport(QString podcastURL)
{
    const QJsonObject body{{QStringLiteral("url"), podcastURL}};
    const QByteArray bytes = co_await postData(QStringLiteral("/api/v1/import/podcast"), wire::encode(body));
    co_return PodcastSubmitResponse::fromJson(bytes);
}

QCoro::Task<PodcastStatusResponse> APIClient::podcastImportStatus(QString jobID)
{
    const QString path = QStringLiteral("/api/v1/import/podcast/") + pathSegment(jobID);
    co_return co_await get<PodcastStatusResponse>(path);
}

QCoro::Task<YouTubeImportResponse> APIClient::submitYouTubeImport(QString videoURL, std::optional<QString> languageCode,
                                                                  std::shared_ptr<HttpCancellation> cancellation)
{
    // "lang" is left out entirely when no language is given. A present but empty string is still
    // sent.
    QJsonObject body{{QStringLiteral("url"), videoURL}};
    if (languageCode)
        body.insert(QStringLiteral("lang"), *languageCode);
    // The caller must keep its own shared pointer if it wants to cancel later, because this one is
    // moved into postData().
    const QByteArray bytes =
        co_await postData(QStringLiteral("/api/v1/import/youtube"), wire::encode(body), std::move(cancellation));
    co_return YouTubeImportResponse::fromJson(bytes);
}

// The caller supplies the complete body; nothing is added or checked here, and the same holds for
// chat().
QCoro::Task<AISummaryResponse> APIClient::aiAction(QJsonObject body)
{
    co_return co_await post<AISummaryResponse>(QStringLiteral("/api/v1/ai/action"), std::move(body), true);
}

// Passing true keeps the Authorization header, so the request still goes out under the current
// token.
QCoro::Task<EmailCheckResponse> APIClient::checkEmail(QString email)
{
    const auto body = texts({QStringLiteral("email"), email});
    co_return co_await postPlain<EmailCheckResponse>(QStringLiteral("/api/v1/auth/email/check"), body, true);
}

// Signing up stores no session: the reply is read as a CodeSentResponse and dropped. The account
// is saved only once verifyEmailCode() gets its token.
QCoro::Task<> APIClient::signUpWithEmail(QString email, QString firstName, QString password)
{
    const auto body = texts({QStringLiteral("email"), email, QStringLiteral("first_name"), firstName,
                             QStringLiteral("password"), password});
    co_await postPlain<CodeSentResponse>(QStringLiteral("/api/v1/auth/email/signup"), body, true);
}

QCoro::Task<AccountAuthResponse> APIClient::verifyEmailCode(QString email, QString code)
{
    const auto body = texts({QStringLiteral("email"), email, QStringLiteral("code"), code});
    // Sent without an Authorization header, since the reply itself brings the token to use from
    // now on. If the await throws, saveAccountAuth() is not reached and the earlier token and
    // preferences stay as they were.
    const auto reply = co_await postPlain<AccountAuthResponse>(QStringLiteral("/api/v1/auth/email/verify"), body, false);
    saveAccountAuth(reply);
    co_return reply;
}

// Follows the same order as verifyEmailCode(): the reply must arrive and parse before anything
// stored is replaced.
QCoro::Task<AccountAuthResponse> APIClient::logInWithEmail(QString email, QString password)
{
    const auto body = texts({QStringLiteral("email"), email, QStringLiteral("password"), password});
    const auto reply = co_await postPlain<AccountAuthResponse>(QStringLiteral("/api/v1/auth/email/login"), body, false);
    saveAccountAuth(reply);
    co_return reply;
}

QCoro::Task<> APIClient::resendEmailCode(QString email)
{
    const auto body = texts({QStringLiteral("email"), email});
    co_await postPlain<CodeSentResponse>(QStringLiteral("/api/v1/auth/email/resend"), body, false);
}

QCoro::Task<AccountAuthResponse> APIClient::signInWithGoogle(QString idToken)
{
    const auto body = texts({QStringLiteral("id_token"), idToken});
    // Unlike the email login, this keeps the current Authorization header on the request. The
    // token in the reply then replaces the stored one.
    const auto reply = co_await postPlain<AccountAuthResponse>(QStringLiteral("/api/v1/auth/google"), body, true);
    saveAccountAuth(reply);
    co_return reply;
}

QCoro::Task<> APIClient::sendBugReport(QString category, QString message)
{
    // Built in a plain function before the await, so no initializer list has to live across the
    // suspension.
    const QJsonObject body = bugReportBody(category, message);
    co_await post<FeedbackAck>(QStringLiteral("/api/v1/feedback/bug"), body, false);
}

QCoro::Task<ChatResponseModel> APIClient::chat(QJsonObject body)
{
    co_return co_await post<ChatResponseModel>(QStringLiteral("/api/v1/chat/"), std::move(body), true);
}

// Only asks the backend. The token, the account preferences and the device ID stay as they are
// here; clearing them is endAccountSession()'s work.
QCoro::Task<> APIClient::deleteAccount()
{
    co_await deleteRequest(QStringLiteral("/api/v1/user"));
}

QCoro::Task<SyncPushResponse> APIClient::pushSyncChanges(SyncPushBody body)
{
    // The body encodes itself to bytes, so this calls postData() directly and reads the reply in a
    // second step, as the podcast and video imports do.
    const QByteArray bytes = co_await postData(QStringLiteral("/api/v1/sync/push"), body.toJson());
    co_return SyncPushResponse::fromJson(bytes);
}

QCoro::Task<SyncChangesResponse> APIClient::fetchSyncChanges(qint64 since)
{
    // A decimal number needs no percent-encoding, so it joins the query directly: 1500 gives
    // "?since=1500".
    const QByteArray bytes = co_await getData(QStringLiteral("/api/v1/sync/changes?since=") + QString::number(since));
    co_return SyncChangesResponse::fromJson(bytes);
}

} // namespace ombrin
