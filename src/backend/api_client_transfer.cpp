// The two exchanges that are not JSON in, JSON out: the multipart transcription upload and the
// Word export; and the live-stream address.
#include "backend/api_client.h"

#include "backend/keychain_store.h"
#include "backend/wire_json.h"
#include "platform/shown_text.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrlQuery>
#include <QUuid>

namespace ombrin {

namespace {

// Quotes and line breaks would end the header value early; nothing else is changed.
QByteArray quotedFileName(const QString &fileName)
{
    QByteArray name = fileName.toUtf8();
    name.replace('"', "%22");
    name.replace('\r', "%0D");
    name.replace('\n', "%0A");
    return name;
}

QByteArray readWholeFile(const QString &filePath)
{
    QFile file(filePath);
    if (filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw FileReadError(QString::fromUtf8(message::fileNotOpened)
                                .arg(QFileInfo(filePath).fileName(), file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileReadError(QString::fromUtf8(message::fileNotRead)
                                .arg(QFileInfo(filePath).fileName(), file.errorString()));
    return bytes;
}

QJsonObject exportBody(const QString &title, const QString &transcript,
                       const std::optional<QList<TranscriptSegment>> &segments)
{
    QJsonObject body{{QStringLiteral("title"), title}, {QStringLiteral("transcript"), transcript}};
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

QByteArray APIClient::multipartBody(const QString &boundary, const QString &fileName, const QByteArray &fileBytes,
                                    const std::optional<QString> &language)
{
    const QByteArray b = boundary.toUtf8();
    QByteArray body;
    body.reserve(fileBytes.size() + 256);
    body += "--" + b + "\r\n";
    body += "Content-Disposition: form-data; name=\"audio\"; filename=\"" + quotedFileName(fileName) + "\"\r\n";
    body += "Content-Type: audio/m4a\r\n\r\n";
    body += fileBytes;
    body += "\r\n";
    if (language) {
        body += "--" + b + "\r\n";
        body += "Content-Disposition: form-data; name=\"language\"\r\n\r\n";
        body += language->toUtf8();
        body += "\r\n";
    }
    body += "--" + b + "--\r\n";
    return body;
}

APIClient::Request APIClient::makeTranscriptionRequest(const QString &boundary, const QByteArray &body) const
{
    Request r = makeRequest(QStringLiteral("/api/v1/transcribe/"), "POST");
    r.request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary.toUtf8());
    r.body = body;
    return r;
}

QCoro::Task<TranscribeResponse> APIClient::uploadForTranscription(QString filePath, std::optional<QString> language,
                                                                  std::shared_ptr<HttpCancellation> cancellation)
{
    const QByteArray fileBytes = readWholeFile(filePath);
    const QString boundary = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QByteArray body = multipartBody(boundary, QFileInfo(filePath).fileName(), fileBytes, language);
    const QByteArray reply = co_await sendTranscription(boundary, body, std::move(cancellation));
    co_return TranscribeResponse::fromJson(reply);
}

std::optional<QUrl> APIClient::streamURL(const QStringList &languageCodes)
{
    const auto token = KeychainStore::load(QLatin1String(KeychainStore::authTokenAccount));
    if (!token)
        return std::nullopt;
    QString base = baseURL();
    if (base.startsWith(QLatin1String("https://")))
        base = QStringLiteral("wss://") + base.mid(8);
    else if (base.startsWith(QLatin1String("http://")))
        base = QStringLiteral("ws://") + base.mid(7);
    QUrl url(base + QStringLiteral("/api/v1/transcribe/stream"), QUrl::StrictMode);
    // wss, or ws to this machine only: the address carries the token.
    if (!isAllowedAddress(url) || !(url.scheme() == QLatin1String("wss") || url.scheme() == QLatin1String("ws")))
        return std::nullopt;
    QString query = QStringLiteral("token=") + QString::fromLatin1(QUrl::toPercentEncoding(*token));
    if (!languageCodes.isEmpty())
        query += QStringLiteral("&languages=")
            + QString::fromLatin1(QUrl::toPercentEncoding(languageCodes.join(QLatin1Char(',')), ","));
    url.setQuery(query, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QCoro::Task<QByteArray> APIClient::exportDocx(QString title, QString transcript,
                                              std::optional<QList<TranscriptSegment>> segments)
{
    const QByteArray body = wire::encode(exportBody(title, transcript, segments));
    co_return co_await postExportData(body);
}

} // namespace ombrin
