#pragma once

#include "backend/account_replies.h"
#include "backend/api_error.h"
#include "backend/chat_replies.h"
#include "backend/import_replies.h"
#include "backend/meeting_replies.h"
#include "backend/sync_wire.h"
#include "backend/transcription_replies.h"
#include "platform/http_exchange.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace ombrin {

class RegistrationInFlight;
class RequestInFlight;

// The program's one client of its backend. Lives on the GUI thread; every operation is a
// coroutine that suspends only while a registration or an HTTP exchange is awaited, and a RequestInFlight
// from its first step to its last (ending the requests in flight ends it there).
//
// Everything but the registration in flight is read afresh at each use: the base address
// preference "api_base_url", the token (secure store "auth_token"), "user_id" and "device_id".
//
// Failures are thrown: APIError for failed replies and unformable addresses, TransportError for
// connection failures and time-outs, DecodingError for replies of the wrong shape.
class APIClient : public QObject
{
    Q_OBJECT
public:
    static APIClient &shared();

    static constexpr const char *defaultBaseURL = "https://api.tessarine.app";
    // A request ends after this long without a byte moving either way, and in any case after the cap.
    static constexpr std::chrono::milliseconds requestTimeout{120'000};
    static constexpr std::chrono::milliseconds requestOverallTimeout{30 * 60'000};

    // One prepared HTTP exchange.
    struct Request
    {
        QNetworkRequest request;
        QByteArray method;
        QByteArray body;
        std::optional<HttpFileBody> fileBody; // sent in place of body when set
    };

    // --- Core -----------------------------------------------------------------------------

    // The stored override or the built-in default, as text.
    static QString baseURL();
    // Base text + path, unchanged. Only https, or http to a loopback host, is accepted, so a
    // bearer token never travels in the clear; anything else throws APIError::invalidURL.
    // Carries "Authorization: Bearer <token>" when a token is stored.
    Request makeRequest(const QString &path, const QByteArray &method) const;

    // Registers this device (never with a token, never retried) and stores token and user id. A
    // registration is always a guest's: an account still named in the preferences is signed out first.
    QCoro::Task<AuthResponse> registerDevice();
    // Returns once a token is stored (or, forced, once a fresh registration succeeded). All
    // callers share the one registration in flight.
    QCoro::Task<> ensureRegistered(bool force = false);
    QCoro::Task<QString> ensureUserID();

    // The registering senders: registration awaited first; after a 401 (or a 403 saying
    // exactly "Not authenticated") one forced registration and one resend with the new token.
    QCoro::Task<QByteArray> getData(QString path);
    // A cancelled request is aborted on the wire and never sent again.
    QCoro::Task<QByteArray> postData(QString path, QByteArray body, std::shared_ptr<HttpCancellation> cancellation = {});
    QCoro::Task<QByteArray> postExportData(QByteArray body);
    // The same requests sent once with the stored token (if any): no registration, no resend. For an
    // account's own data, where registering a guest after a 401 would hand that data to a new user.
    QCoro::Task<QByteArray> getDataOnce(QString path);
    QCoro::Task<QByteArray> postDataOnce(QString path, QByteArray body);
    QCoro::Task<QByteArray> sendTranscription(QString boundary, HttpFileBody body,
                                              std::shared_ptr<HttpCancellation> cancellation = {});
    // No registration and no retry; the reply body is discarded.
    QCoro::Task<> deleteRequest(QString path);

    // --- Replies and errors -----------------------------------------------------------------

    // Success for 200-299; otherwise the APIError of the status. No status means the reply was
    // not an HTTP reply. A 401 removes the stored token and, while an account is signed in, ends its
    // session: nothing of the account may later go out under a guest registration.
    static void validateResponse(std::optional<int> httpStatus, const QByteArray &body);
    // The readable message of an error body (never absent).
    static QString errorMessage(const QByteArray &body);
    static std::optional<QString> errorCode(const QByteArray &body);
    static QStringList availableLanguages(const QByteArray &body);
    // "M:SS", rounded half away from zero; safe for any input.
    static QString formatMinutesSeconds(double seconds);

    // --- Account session and device identity -----------------------------------------------

    // Created and stored on first use: upper-case UUID, "-", whole seconds since 1970.
    static QString deviceID();
    static void saveAccountAuth(const AccountAuthResponse &reply);
    // Forgets the account and the token, makes a new device id and registers anew.
    QCoro::Task<QString> signOut();
    // The account's session is over (signed out, or its token refused): the account keys, the token
    // and the user id go and the device gets a new id, so the next registration is a guest of its own.
    // The sync marks stay for the next sign-in.
    static void endAccountSession();
    static bool accountSignedIn();
    // Moves a token that older versions kept in the preferences into the secure store.
    static void migrateLegacyToken();

    // --- Generic JSON operations -------------------------------------------------------------

    // authenticated: registering (postData); otherwise direct: token if stored, sent once.
    QCoro::Task<QByteArray> postJson(QString path, QJsonObject body, bool authenticated);
    // A JSON object of texts, sent once. authenticated false removes the token.
    QCoro::Task<QByteArray> postPlainJson(QString path, QMap<QString, QString> body, bool authenticated);

    template<typename Reply>
    QCoro::Task<Reply> post(QString path, QJsonObject body, bool authenticated)
    {
        const QByteArray bytes = co_await postJson(std::move(path), std::move(body), authenticated);
        co_return Reply::fromJson(bytes);
    }
    template<typename Reply>
    QCoro::Task<Reply> postPlain(QString path, QMap<QString, QString> body, bool authenticated)
    {
        const QByteArray bytes = co_await postPlainJson(std::move(path), std::move(body), authenticated);
        co_return Reply::fromJson(bytes);
    }
    template<typename Reply>
    QCoro::Task<Reply> get(QString path)
    {
        const QByteArray bytes = co_await getData(std::move(path));
        co_return Reply::fromJson(bytes);
    }

    // --- Named operations --------------------------------------------------------------------

    // Identifiers go into paths as one percent-encoded segment.
    QCoro::Task<MeetingJoinResponse> joinMeeting(QString meetingURL);
    QCoro::Task<MeetingStatusResponse> meetingStatus(QString botID);
    // Plain with token: sent once, never re-registers.
    QCoro::Task<MeetingJoinResponse> leaveMeeting(QString botID);
    QCoro::Task<PodcastSubmitResponse> submitPodcastImport(QString podcastURL);
    QCoro::Task<PodcastStatusResponse> podcastImportStatus(QString jobID);
    // "lang" is sent only when a code is given (an empty code included).
    QCoro::Task<YouTubeImportResponse> submitYouTubeImport(QString videoURL,
                                                           std::optional<QString> languageCode = std::nullopt,
                                                           std::shared_ptr<HttpCancellation> cancellation = {});
    // The summary request (POST /api/v1/ai/action), body built by the caller.
    QCoro::Task<AISummaryResponse> aiAction(QJsonObject body);

    QCoro::Task<EmailCheckResponse> checkEmail(QString email);
    QCoro::Task<> signUpWithEmail(QString email, QString firstName, QString password);
    QCoro::Task<AccountAuthResponse> verifyEmailCode(QString email, QString code);
    QCoro::Task<AccountAuthResponse> logInWithEmail(QString email, QString password);
    QCoro::Task<> resendEmailCode(QString email);
    QCoro::Task<AccountAuthResponse> signInWithGoogle(QString idToken);
    QCoro::Task<> sendBugReport(QString category, QString message);
    // Chat turn (POST /api/v1/chat/), body built by the caller.
    QCoro::Task<ChatResponseModel> chat(QJsonObject body);
    // DELETE /api/v1/user.
    QCoro::Task<> deleteAccount();
    // Sync push and one page of changes since the cursor.
    QCoro::Task<SyncPushResponse> pushSyncChanges(SyncPushBody body);
    QCoro::Task<SyncChangesResponse> fetchSyncChanges(qint64 since);

    // --- Transcription upload ----------------------------------------------------------------

    // Uploads the file as multipart form data with an optional language. The file is streamed: read off the
    // GUI thread as the connection takes it, never held whole. A file that cannot be opened fails with
    // FileReadError before anything is sent; one that fails to read, or changes while it is sent or before a
    // resend, fails with FileReadError as well, and the server never gets its whole request. A cancelled upload
    // is aborted on the wire, or never sent. FileReadError's text names the file shownName, the name the person
    // knows it by (an import's copy by the file picked), or its own name when that is empty.
    QCoro::Task<TranscribeResponse> uploadForTranscription(QString filePath,
                                                           std::optional<QString> language = std::nullopt,
                                                           std::shared_ptr<HttpCancellation> cancellation = {},
                                                           QString shownName = {});
    Request makeTranscriptionRequest(const QString &boundary, const HttpFileBody &body) const;
    // The body byte for byte, around the file's bytes: the "audio" part (always audio/m4a, named after the file)
    // and, when a language is given, the "language" part. In the file name '"', CR and LF are written as %22,
    // %0D and %0A.
    static HttpFileBody multipartBody(const QString &boundary, const QString &filePath, FileStamp stamp,
                                      const std::optional<QString> &language);

    // --- Live-stream address and document export --------------------------------------------

    // wss:// (or ws:// to a loopback host) + "/api/v1/transcribe/stream?token=...[&languages=a,b]";
    // nothing without a stored token or for a base that gives no such address. Never log it:
    // it carries the token.
    static std::optional<QUrl> streamURL(const QStringList &languageCodes);
    // The Word document's bytes, whatever the 2xx body holds. Segments go without speakers.
    QCoro::Task<QByteArray> exportDocx(QString title, QString transcript,
                                       std::optional<QList<TranscriptSegment>> segments = std::nullopt);

    // An identifier as one percent-encoded path segment; empty, "." and ".." are refused
    // with APIError::invalidURL.
    static QString pathSegment(const QString &identifier);

    // True for https, or http to 127.0.0.0/8, ::1 or localhost (ws/wss likewise).
    static bool isAllowedAddress(const QUrl &url);

protected:
    explicit APIClient(QObject *parent = nullptr);

private:
    static constexpr const char *transcriptionPath = "/api/v1/transcribe/";

    struct Outcome
    {
        std::optional<int> status;
        QByteArray body;
    };

    Request makeGetRequest(const QString &path) const;
    Request makePostRequest(const QString &path, const QByteArray &body) const;
    // One exchange with the time-outs on the program's clock.
    QCoro::Task<Outcome> transfer(Request request, std::shared_ptr<HttpCancellation> cancellation);
    // One exchange, validated.
    QCoro::Task<QByteArray> sendOnce(Request request, std::shared_ptr<HttpCancellation> cancellation = {});
    // Registration first, then one exchange and at most one resend after an authorisation failure. what names
    // it among the requests in flight (its method and path).
    QCoro::Task<QByteArray> sendRegistering(QString what, std::function<Request()> build,
                                            std::shared_ptr<HttpCancellation> cancellation = {});
    // Between the steps of a request: one cancelled, or ended while in flight, goes no further.
    static void throwIfCancelled(const RequestInFlight &request);
    QCoro::Task<> runRegistration(std::shared_ptr<RegistrationInFlight> registration);

    QNetworkAccessManager *m_network;
    std::shared_ptr<RegistrationInFlight> m_registration;
};

} // namespace ombrin
