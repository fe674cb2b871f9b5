// The two exchanges that are not JSON in, JSON out: the multipart transcription upload and the
// Word export; and the live-stream address.
#include "backend/api_client.h"

#include "backend/keychain_store.h"
#include "backend/wire_json.h"
#include "platform/request_in_flight.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QUrlQuery>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <variant>

namespace ombrin {

namespace {

// Quotes and line breaks would end the header value early; nothing else is changed.
QByteArray quotedFileName(const QString &fileName)
{
    // A name such as a"b.m4a becomes a%22b.m4a. Percent signs are left alone, so a name that
    // already holds %22 looks the same as an escaped one.
    QByteArray name = fileName.toUtf8();
    name.replace('"', "%22");
    name.replace('\r', "%0D");
    name.replace('\n', "%0A");
    return name;
}

QJsonObject exportBody(const QString &title, const QString &transcript,
                       const std::optional<QList<TranscriptSegment>> &segments)
{
    QJsonObject body{{QStringLiteral("title"), title}, {QStringLiteral("transcript"), transcript}};
    // No segments leaves the key out of the body; an empty list is sent as an empty array.
    if (segments) {
        QJsonArray list;
        for (const TranscriptSegment &s : *segments) {
            // Speakers are not part of the document request.
            list.append(QJsonObject{{QStringLiteral("start"), s.start},
                                    {QStringLiteral("end"), s.end},
                                    {QStringLiteral("text"), s.text}});
        }
        body.insert(QStringLiteral("segments"), list);
    }
    return body;
}

} // namespace

// Builds only the text around the file. The audio is named by its path and stamp and belongs
// between head and tail, so it is never loaded here.
HttpFileBody APIClient::multipartBody(const QString &boundary, const QString &filePath, FileStamp stamp,
                                     const std::optional<QString> &language)
{
    const QByteArray b = boundary.toUtf8();
    HttpFileBody body;
    body.head = "--" + b + "\r\n";
    body.head += "Content-Disposition: form-data; name=\"audio\"; filename=\""
        + quotedFileName(QFileInfo(filePath).fileName()) + "\"\r\n";
    // The blank line ends the part's headers. The file's first byte must follow directly, so
    // nothing may be appended to head after this.
    body.head += "Content-Type: audio/m4a\r\n\r\n";
    body.filePath = filePath;
    body.stamp = stamp;
    // This line break belongs to the next delimiter, not to the audio; without it the boundary
    // would run on from the file's last byte.
    body.tail = "\r\n";
    if (language) {
        body.tail += "--" + b + "\r\n";
        body.tail += "Content-Disposition: form-data; name=\"language\"\r\n\r\n";
        body.tail += language->toUtf8();
        body.tail += "\r\n";
    }
    // The two dashes after the boundary mark the end of the whole body, so this must stay the last
    // piece.
    body.tail += "--" + b + "--\r\n";
    return body;
}

// The boundary must be the very string given to multipartBody(), or the receiver cannot find the
// parts.
APIClient::Request APIClient::makeTranscriptionRequest(const QString &boundary, const HttpFileBody &body) const
{
    Request r = makeRequest(QLatin1String(transcriptionPath), "POST");
    r.request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary.toUtf8());
    r.fileBody = body;
    return r;
}

QCoro::Task<TranscribeResponse> APIClient::uploadForTranscription(QString filePath, std::optional<QString> language,
                                                                  std::shared_ptr<HttpCancellation> cancellation,
                                                                  QString shownName)
{
    // In flight already while its file is looked at.
    const RequestInFlight upload(QStringLiteral("POST ") + QLatin1String(transcriptionPath), cancellation);
    // Even opening a file can wait on its disk: the screens never do.
    QFuture<std::variant<FileStamp, QString>> stamping = QtConcurrent::run(&StreamedFileBody::stampOf, filePath, shownName);
    const std::variant<FileStamp, QString> stamp = co_await stamping;
    // The worker hands a failure back as text in the variant, and it becomes an exception only
    // here, in the coroutine.
    if (const QString *failure = std::get_if<QString>(&stamp))
        throw FileReadError(*failure);
    // The caller may have cancelled while the file was being looked at; checking here stops before
    // a body is built or sent.
    throwIfCancelled(upload);
    const QString boundary = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    HttpFileBody body = multipartBody(boundary, filePath, std::get<FileStamp>(stamp), language);
    // Kept apart from the upload's own file name, which multipartBody() takes from the path.
    body.shownName = shownName;
    const QByteArray reply = co_await sendTranscription(boundary, std::move(body), upload.cancellation());
    co_return TranscribeResponse::fromJson(reply);
}

// Gives nullopt when no token is stored, when the address is not allowed, or when the finished URL
// is invalid.
std::optional<QUrl> APIClient::streamURL(const QStringList &languageCodes)
{
    const auto token = KeychainStore::load(QLatin1String(KeychainStore::authTokenAccount));
    if (!token)
        return std::nullopt;
    QString base = baseURL();
    // Swaps only the scheme: 8 and 7 are the lengths of the two prefixes. Any other scheme passes
    // unchanged and is turned away by the check below.
    if (base.startsWith(QLatin1String("https://")))
        base = QStringLiteral("wss://") + base.mid(8);
    else if (base.startsWith(QLatin1String("http://")))
        base = QStringLiteral("ws://") + base.mid(7);
    QUrl url(base + QStringLiteral("/api/v1/transcribe/stream"), QUrl::StrictMode);
    // wss, or ws to this machine only: the address carries the token.
    if (!isAllowedAddress(url) || !(url.scheme() == QLatin1String("wss") || url.scheme() == QLatin1String("ws")))
        return std::nullopt;
    // Encoding keeps characters such as & or + in the token from being read as query syntax; +
    // becomes %2B.
    QString query = QStringLiteral("token=") + QString::fromLatin1(QUrl::toPercentEncoding(*token));
    if (!languageCodes.isEmpty())
        query += QStringLiteral("&languages=")
            + QString::fromLatin1(QUrl::toPercentEncoding(languageCodes.join(QLatin1Char(',')), ","));
    url.setQuery(query, QUrl::StrictMode);
    // Checked again because strict parsing of the query can make a URL invalid that was valid
    // before.
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QCoro::Task<QByteArray> APIClient::exportDocx(QString title, QString transcript,
                                              std::optional<QList<TranscriptSegment>> segments)
{
    const QByteArray body = wire::encode(exportBody(title, transcript, segments));
    // The reply is handed back as raw bytes, since it is a document and not JSON.
    co_return co_await postExportData(body);
}

} // namespace ombrin
