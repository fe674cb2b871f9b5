#include "backend_test.h"

#include "support/caught_warnings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

using namespace ombrin;
using namespace ombrin::test;

namespace {

const QString POST = QStringLiteral("POST");
const QString transcribePath = QStringLiteral("/api/v1/transcribe/");

class APIClientUploadTest : public BackendTest
{
protected:
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(home()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static ScriptedReply transcribed()
    {
        return ScriptedReply::json({{QStringLiteral("transcript"), QStringLiteral("hello there")},
                                    {QStringLiteral("duration_seconds"), 12},
                                    {QStringLiteral("segments"),
                                     QJsonArray{QJsonObject{{QStringLiteral("start"), 0}, {QStringLiteral("end"), 1.5},
                                                            {QStringLiteral("text"), QStringLiteral("hello")},
                                                            {QStringLiteral("speaker"), QStringLiteral("A")}}}}});
    }
    int wholeRequests() const
    {
        const auto sent = backend.requests(POST, transcribePath);
        return int(std::count_if(sent.begin(), sent.end(), [](const RecordedRequest &r) { return r.whole; }));
    }
    static QByteArray boundaryOf(const RecordedRequest &r)
    {
        const QByteArray type = r.header(QStringLiteral("Content-Type"));
        EXPECT_TRUE(type.startsWith("multipart/form-data; boundary="));
        return type.mid(int(strlen("multipart/form-data; boundary=")));
    }

    const QByteArray audio = QByteArray("\x00\x01\x02RIFF\r\n--not-a-boundary\r\n\xff", 27);
};

TEST(MultipartBodyTest, IsByteExactWithAndWithoutLanguage)
{
    const QByteArray audio("\x00\x01RIFF\r\n--B\r\n\xff", 14);
    const QString boundary = QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    const QByteArray head = "--0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0\r\n"
                            "Content-Disposition: form-data; name=\"audio\"; filename=\"R\xc3\xa9union Q3.wav\"\r\n"
                            "Content-Type: audio/m4a\r\n"
                            "\r\n";
    const QByteArray close = "--0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0--\r\n";
    const QByteArray language = "--0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0\r\n"
                                "Content-Disposition: form-data; name=\"language\"\r\n"
                                "\r\n";
    const QString path = QStringLiteral("/home/a/Notes/Réunion Q3.wav");
    const FileStamp stamp{audio.size(), 1'700'000'000'123'456'789};
    // The bytes on the wire: the file's own between the form's head and tail.
    const auto sent = [&](const std::optional<QString> &lang, const QByteArray &file) {
        const HttpFileBody body = APIClient::multipartBody(boundary, path, stamp, lang);
        EXPECT_EQ(body.filePath, path);
        EXPECT_EQ(body.stamp, stamp);
        return body.head + file + body.tail;
    };
    EXPECT_EQ(sent(std::nullopt, audio), head + audio + "\r\n" + close);
    EXPECT_EQ(sent(QStringLiteral("de"), audio), head + audio + "\r\n" + language + "de\r\n" + close);
    EXPECT_EQ(sent(QString(), audio), head + audio + "\r\n" + language + "\r\n" + close);
    // An empty file: the blank header line is followed directly by CRLF.
    EXPECT_EQ(sent(std::nullopt, QByteArray()), head + "\r\n" + close);
    // Quotes and line breaks in the name cannot end the header value or add headers.
    EXPECT_TRUE(APIClient::multipartBody(boundary, QStringLiteral("/tmp/a\"b\r\nX-Evil: 1.m4a"), stamp, std::nullopt)
                    .head.endsWith("filename=\"a%22b%0D%0AX-Evil: 1.m4a\"\r\nContent-Type: audio/m4a\r\n\r\n"));
}

TEST_F(APIClientUploadTest, UploadSendsTheFileAndLanguageAsParts)
{
    storeToken(QStringLiteral("tok"));
    backend.on(POST, transcribePath, transcribed());
    const QString path = writeFile(QStringLiteral("Réunion \"Q3\".wav"), audio);

    const TranscribeResponse reply = await(client.uploadForTranscription(path));
    EXPECT_EQ(reply.transcript, QStringLiteral("hello there"));
    EXPECT_EQ(reply.duration_seconds, 12.0);
    ASSERT_TRUE(reply.segments);
    ASSERT_EQ(reply.segments->size(), 1);
    EXPECT_EQ(reply.segments->at(0).speaker, QStringLiteral("A"));

    await(client.uploadForTranscription(path, QStringLiteral("de")));
    await(client.uploadForTranscription(path, QString()));

    const auto sent = backend.requests(POST, transcribePath);
    ASSERT_EQ(sent.size(), 3u);
    const QList<std::optional<QByteArray>> languages = {std::nullopt, QByteArray("de"), QByteArray()};
    QSet<QByteArray> boundaries;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QByteArray b = boundaryOf(sent[i]);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                        .match(QString::fromLatin1(b)).hasMatch());
        boundaries.insert(b);
        const auto parts = sent[i].multipartParts;
        ASSERT_EQ(parts.size(), languages[i] ? 2 : 1);
        EXPECT_EQ(parts[0].name, QStringLiteral("audio"));
        EXPECT_EQ(parts[0].fileName, QStringLiteral("Réunion %22Q3%22.wav"));
        EXPECT_EQ(parts[0].contentType, "audio/m4a");
        EXPECT_EQ(parts[0].content, audio);
        if (languages[i]) {
            EXPECT_EQ(parts[1].name, QStringLiteral("language"));
            EXPECT_TRUE(parts[1].fileName.isEmpty());
            EXPECT_EQ(parts[1].content, *languages[i]);
        }
        EXPECT_EQ(sent[i].header(QStringLiteral("Authorization")), "Bearer tok");
    }
    EXPECT_EQ(boundaries.size(), 3); // a new boundary for every call
}

TEST_F(APIClientUploadTest, RetryAfterUnauthorizedResendsTheSameBoundaryAndParts)
{
    storeToken(QStringLiteral("old"));
    backend.acceptRegistrations();
    backend.on(POST, transcribePath, {ScriptedReply::detail(401, QStringLiteral("expired")), transcribed()});
    await(client.uploadForTranscription(writeFile(QStringLiteral("r.m4a"), audio), QStringLiteral("en")));
    const auto sent = backend.requests(POST, transcribePath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].header(QStringLiteral("Content-Type")), sent[1].header(QStringLiteral("Content-Type")));
    EXPECT_EQ(sent[0].header(QStringLiteral("Content-Length")), sent[1].header(QStringLiteral("Content-Length")));
    ASSERT_EQ(sent[1].multipartParts.size(), 2);
    EXPECT_EQ(sent[1].multipartParts[0].content, audio);
    EXPECT_EQ(sent[1].multipartParts[1].content, "en");
    EXPECT_EQ(sent[0].header(QStringLiteral("Authorization")), "Bearer old");
    EXPECT_EQ(sent[1].header(QStringLiteral("Authorization")), "Bearer token-1");
}

// The file goes out as it is read, in many pieces: all of them, in order.
TEST_F(APIClientUploadTest, ALargeFileArrivesWholeAndInOrder)
{
    storeToken(QStringLiteral("tok"));
    backend.on(POST, transcribePath, transcribed());
    QByteArray bytes(5 * 1024 * 1024 + 12344, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    await(client.uploadForTranscription(writeFile(QStringLiteral("Lecture.m4a"), bytes), QStringLiteral("ja")));
    const auto sent = backend.requests(POST, transcribePath);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].multipartParts.size(), 2);
    const QByteArray &received = sent[0].multipartParts[0].content;
    EXPECT_EQ(received.size(), bytes.size());
    EXPECT_TRUE(received == bytes) << "the bytes differ";
    EXPECT_EQ(sent[0].multipartParts[1].content, "ja");
}

// A resend after a refused token reads the file again. A file gone or changed since the first try fails with a
// text that names it as the person knows it (a copy the program made, by the file it was made from), and what it
// holds now never reaches the server as a request. The exchange ends once, without a warning from Qt.
TEST_F(APIClientUploadTest, AFileChangedBeforeTheResendFailsAndIsNotSent)
{
    backend.acceptRegistrations();
    const QString changed = QStringLiteral("The file “Réunion Q3.m4a” changed while it was being sent.");
    const struct
    {
        const char *name;
        std::function<void(QFile &)> change;
        QString description;
    } rows[] = {
        {"removed", [](QFile &f) { f.remove(); },
         QStringLiteral("The file “Réunion Q3.m4a” couldn’t be opened: No such file or directory")},
        {"rewritten in place", [](QFile &f) { ASSERT_TRUE(f.open(QIODevice::ReadWrite)); f.write("X"); }, changed},
        {"grown", [](QFile &f) { ASSERT_TRUE(f.open(QIODevice::Append)); f.write("more"); }, changed},
        {"emptied", [](QFile &f) { ASSERT_TRUE(f.resize(0)); }, changed},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        storeToken(QStringLiteral("old"));
        backend.clearRequests();
        const QString path = writeFile(QStringLiteral("import_1797370343.329_Réunion Q3.m4a"), audio);
        {
            // Made a while ago, as a recording is: a change now gives it another time.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 5, 1), QTime(9, 0)), QFileDevice::FileModificationTime));
        }
        // The first request arrives whole: the file changes, then the token is refused. A resend cut short on
        // the way (the server may see its start) is only told so.
        backend.handle(POST, transcribePath, [path, change = row.change](const RecordedRequest &r) {
            if (!r.whole)
                return ScriptedReply::detail(400, QStringLiteral("cut short"));
            QFile file(path);
            change(file);
            return ScriptedReply::detail(401, QStringLiteral("expired"));
        });
        const CaughtWarnings warnings;
        try {
            await(client.uploadForTranscription(path, std::nullopt, {}, QStringLiteral("Réunion Q3.m4a")));
            ADD_FAILURE() << "the upload succeeded";
        } catch (const FileReadError &e) {
            EXPECT_EQ(e.description(), row.description);
        }
        EXPECT_EQ(wholeRequests(), 1);
        settleNetwork();
        EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(APIClientUploadTest, UnreadableFileFailsBeforeAnythingIsSent)
{
    EXPECT_THROW(await(client.uploadForTranscription(QDir(home()).filePath(QStringLiteral("missing.m4a")))), FileReadError);
    EXPECT_THROW(await(client.uploadForTranscription(QString())), FileReadError);
    try {
        await(client.uploadForTranscription(QDir(home()).filePath(QStringLiteral("import_1797370343.329_会議.m4a")),
                                            std::nullopt, {}, QStringLiteral("会議.m4a")));
        ADD_FAILURE() << "the upload succeeded";
    } catch (const FileReadError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("The file “会議.m4a” couldn’t be opened: No such file or directory"));
    }
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(APIClientUploadTest, ServerRejectionsArriveAsAPIErrors)
{
    storeToken(QStringLiteral("tok"));
    backend.on(POST, transcribePath,
               ScriptedReply::json(413, {{QStringLiteral("detail"),
                                          QJsonObject{{QStringLiteral("error"), QStringLiteral("recording_too_long")},
                                                      {QStringLiteral("actual_seconds"), 1834.6},
                                                      {QStringLiteral("limit_seconds"), 1800}}}}));
    const auto error = apiErrorOf(client.uploadForTranscription(writeFile(QStringLiteral("r.m4a"), audio)));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), APIError::Kind::FileTooLarge);
    EXPECT_EQ(error->description(), QStringLiteral("Your recording was 30:35 \u2014 the limit is 30:00."));
}

TEST_F(APIClientUploadTest, ExportSendsSegmentsWithoutSpeakersAndReturnsTheBytes)
{
    storeToken(QStringLiteral("tok"));
    const QString path = QStringLiteral("/api/v1/export/docx");
    backend.on(POST, path, {ScriptedReply::text(200, QByteArray("PK\x03\x04\x00doc", 8)), ScriptedReply::text(200, QByteArray())});
    const QList<TranscriptSegment> segments = {TranscriptSegment(0.25, 1.5, QStringLiteral("one"), QStringLiteral("A")),
                                               TranscriptSegment(1.5, 3, QStringLiteral("two"))};
    EXPECT_EQ(await(client.exportDocx(QStringLiteral("T"), QStringLiteral("one two"), segments)), QByteArray("PK\x03\x04\x00doc", 8));
    EXPECT_EQ(await(client.exportDocx(QStringLiteral("T"), QStringLiteral("x"), QList<TranscriptSegment>())), QByteArray());
    const auto sent = backend.requests(POST, path);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].json(),
              (QJsonObject{{QStringLiteral("title"), QStringLiteral("T")},
                           {QStringLiteral("transcript"), QStringLiteral("one two")},
                           {QStringLiteral("segments"),
                            QJsonArray{QJsonObject{{QStringLiteral("start"), 0.25}, {QStringLiteral("end"), 1.5}, {QStringLiteral("text"), QStringLiteral("one")}},
                                       QJsonObject{{QStringLiteral("start"), 1.5}, {QStringLiteral("end"), 3}, {QStringLiteral("text"), QStringLiteral("two")}}}}}));
    EXPECT_EQ(sent[1].json().value(QStringLiteral("segments")), QJsonValue(QJsonArray()));

    // A time JSON cannot hold fails before sending.
    const QList<TranscriptSegment> broken = {TranscriptSegment(std::numeric_limits<double>::quiet_NaN(), 1, QStringLiteral("x"))};
    EXPECT_THROW(await(client.exportDocx(QStringLiteral("T"), QStringLiteral("x"), broken)), EncodingError);
    EXPECT_EQ(backend.count(POST, path), 2);
}

TEST_F(APIClientUploadTest, StreamAddressFollowsTheBase)
{
    EXPECT_FALSE(APIClient::streamURL({})) << "no token, no address";
    storeToken(QStringLiteral("t+k/=&"));
    struct Row
    {
        QString base;
        QStringList languages;
        std::optional<QString> expected;
    };
    const QList<Row> rows = {
        {QStringLiteral("https://api.example.org:8443/base"), {},
         QStringLiteral("wss://api.example.org:8443/base/api/v1/transcribe/stream?token=t%2Bk%2F%3D%26")},
        {QStringLiteral("http://127.0.0.1:9000"), {QStringLiteral("en"), QStringLiteral("de")},
         QStringLiteral("ws://127.0.0.1:9000/api/v1/transcribe/stream?token=t%2Bk%2F%3D%26&languages=en,de")},
        {QStringLiteral("https://api.example.org/"), {QStringLiteral("fr")},
         QStringLiteral("wss://api.example.org//api/v1/transcribe/stream?token=t%2Bk%2F%3D%26&languages=fr")},
        {QStringLiteral("http://example.org"), {}, std::nullopt}, // would send the token in clear
        {QStringLiteral("HTTPS://api.example.org"), {}, std::nullopt},
        {QStringLiteral("ftp://127.0.0.1"), {}, std::nullopt},
        {QStringLiteral("not an address"), {}, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.base.toStdString());
        prefs().setString(QStringLiteral("api_base_url"), row.base);
        const auto url = APIClient::streamURL(row.languages);
        ASSERT_EQ(url.has_value(), row.expected.has_value());
        if (url) {
            EXPECT_EQ(url->toString(QUrl::FullyEncoded), *row.expected);
        }
    }
    prefs().remove(QStringLiteral("api_base_url"));
    EXPECT_EQ(APIClient::streamURL({})->toString(QUrl::FullyEncoded),
              QStringLiteral("wss://api.tessarine.app/api/v1/transcribe/stream?token=t%2Bk%2F%3D%26"));
}

} // namespace
