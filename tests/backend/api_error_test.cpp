#include "backend/api_client.h"
#include "backend/keychain_store.h"

#include "support/temp_home.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <limits>

using namespace ombrin;

namespace {

class APIErrorTest : public test::TempHomeTest
{
};

QByteArray json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

QByteArray detailObject(const QJsonObject &detail) { return json({{QStringLiteral("detail"), detail}}); }

const QByteArray tooLong = detailObject({{QStringLiteral("error"), QStringLiteral("recording_too_long")},
                                         {QStringLiteral("actual_seconds"), 1834.6},
                                         {QStringLiteral("limit_seconds"), 1800},
                                         {QStringLiteral("message"), QStringLiteral("ignored")}});
const QString tooLongText = QStringLiteral("Your recording was 30:35 \u2014 the limit is 30:00.");

struct StatusRow
{
    int status;
    QByteArray body;
    APIError::Kind kind;
    QString description;
    QString message;
    int code;
    QStringList available;
};

TEST_F(APIErrorTest, StatusesMapToErrorsWithTheirTexts)
{
    const QByteArray langs = detailObject({{QStringLiteral("error"), QStringLiteral("language_unavailable")},
                                           {QStringLiteral("available_languages"),
                                            QJsonArray{QStringLiteral("en"), QStringLiteral("de")}}});
    const QByteArray noTranscript = detailObject({{QStringLiteral("error"), QStringLiteral("no_transcript")},
                                                  {QStringLiteral("message"), QStringLiteral("No captions")}});
    const QList<StatusRow> rows = {
        {401, "{\"detail\":\"x\"}", APIError::Kind::Unauthorized, QStringLiteral("Session expired. Please restart the app."), {}, 0, {}},
        {403, "{\"detail\":\"Not authenticated\"}", APIError::Kind::Forbidden, QStringLiteral("Not authenticated"), QStringLiteral("Not authenticated"), 0, {}},
        {409, langs, APIError::Kind::LanguageUnavailable, QStringLiteral("No transcript in your language for this video."), {}, 0, {QStringLiteral("en"), QStringLiteral("de")}},
        {409, "{\"detail\":\"Conflict\"}", APIError::Kind::ServerError, QStringLiteral("Server error (409): Conflict"), QStringLiteral("Conflict"), 409, {}},
        {413, "{\"detail\":\"Too big\"}", APIError::Kind::FileTooLarge, QStringLiteral("Too big"), QStringLiteral("Too big"), 0, {}},
        {413, tooLong, APIError::Kind::FileTooLarge, tooLongText, tooLongText, 0, {}},
        {422, tooLong, APIError::Kind::ServerError, QStringLiteral("Server error (422): ") + tooLongText, tooLongText, 422, {}},
        {422, noTranscript, APIError::Kind::NoTranscript, QStringLiteral("No captions"), QStringLiteral("No captions"), 0, {}},
        {429, "{\"detail\":{\"message\":\"Slow down\"}}", APIError::Kind::RateLimited, QStringLiteral("Slow down"), QStringLiteral("Slow down"), 0, {}},
        {503, "{\"detail\":\"x\"}", APIError::Kind::ServiceUnavailable, QStringLiteral("Service temporarily unavailable. Please try again later."), {}, 0, {}},
        {500, "", APIError::Kind::ServerError, QStringLiteral("Server error (500): "), QString(), 500, {}},
        {502, "<html>bad gateway</html>", APIError::Kind::ServerError, QStringLiteral("Server error (502): <html>bad gateway</html>"), QStringLiteral("<html>bad gateway</html>"), 502, {}},
        {404, "null", APIError::Kind::ServerError, QStringLiteral("Server error (404): null"), QStringLiteral("null"), 404, {}},
        {400, "[1,2]", APIError::Kind::ServerError, QStringLiteral("Server error (400): [1,2]"), QStringLiteral("[1,2]"), 400, {}},
        {302, "42", APIError::Kind::ServerError, QStringLiteral("Server error (302): 42"), QStringLiteral("42"), 302, {}},
        {100, "\xff\xfe", APIError::Kind::ServerError, QStringLiteral("Server error (100): Unknown error"), QStringLiteral("Unknown error"), 100, {}},
    };
    for (const StatusRow &row : rows) {
        SCOPED_TRACE(testing::Message() << row.status << " " << row.body.toStdString());
        try {
            APIClient::validateResponse(row.status, row.body);
            ADD_FAILURE() << "no error thrown";
        } catch (const APIError &e) {
            EXPECT_EQ(e.kind(), row.kind);
            EXPECT_EQ(e.description(), row.description);
            EXPECT_EQ(e.errorDescription(), row.description);
            EXPECT_EQ(QString::fromUtf8(e.what()), row.description);
            EXPECT_EQ(e.message(), row.message);
            EXPECT_EQ(e.statusCode(), row.code);
            EXPECT_EQ(e.availableLanguages(), row.available);
        }
    }
}

TEST_F(APIErrorTest, EmptyBodiesGiveTheStatusText)
{
    const struct
    {
        int status;
        QByteArray body;
        APIError::Kind kind;
        QString message;
    } rows[] = {
        {403, QByteArray(), APIError::Kind::Forbidden, QStringLiteral("Forbidden")},
        {413, QByteArray(), APIError::Kind::FileTooLarge, QStringLiteral("Content Too Large")},
        {429, "  ", APIError::Kind::RateLimited, QStringLiteral("Too Many Requests")},
        {429, "{\"detail\":\"\"}", APIError::Kind::RateLimited, QStringLiteral("Too Many Requests")},
        {429, "{\"detail\":\"Slow down\"}", APIError::Kind::RateLimited, QStringLiteral("Slow down")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.status);
        try {
            APIClient::validateResponse(row.status, row.body);
            ADD_FAILURE() << "no error thrown";
        } catch (const APIError &e) {
            EXPECT_EQ(e.kind(), row.kind);
            EXPECT_EQ(e.message(), row.message);
        }
    }
}

TEST_F(APIErrorTest, SuccessStatusesPassWithAnyBody)
{
    for (int status : {200, 201, 204, 299})
        EXPECT_NO_THROW(APIClient::validateResponse(status, QByteArray())) << status;
    EXPECT_NO_THROW(APIClient::validateResponse(200, "not json"));
}

TEST_F(APIErrorTest, NonHttpReplyIsInvalidResponse)
{
    try {
        APIClient::validateResponse(std::nullopt, "{}");
        FAIL();
    } catch (const APIError &e) {
        EXPECT_EQ(e.kind(), APIError::Kind::InvalidResponse);
        EXPECT_EQ(e.description(), QStringLiteral("Invalid server response"));
    }
}

TEST_F(APIErrorTest, FixedTextsOfTheCasesNotMadeFromReplies)
{
    EXPECT_EQ(APIError::invalidURL().description(), QStringLiteral("Invalid server URL"));
    EXPECT_EQ(APIError::timedOut().description(), QStringLiteral("The import took too long. Please try again."));
}

TEST_F(APIErrorTest, UnauthorizedRemovesTheStoredTokenOnly)
{
    secrets().items.insert(QStringLiteral("auth_token"), QStringLiteral("old"));
    secrets().items.insert(QStringLiteral("gcal_refresh_token"), QStringLiteral("keep"));
    EXPECT_THROW(APIClient::validateResponse(401, QByteArray()), APIError);
    EXPECT_FALSE(secrets().items.contains(QStringLiteral("auth_token")));
    EXPECT_TRUE(secrets().items.contains(QStringLiteral("gcal_refresh_token")));
    // Other failures leave it alone.
    secrets().items.insert(QStringLiteral("auth_token"), QStringLiteral("old"));
    EXPECT_THROW(APIClient::validateResponse(403, "{\"detail\":\"Not authenticated\"}"), APIError);
    EXPECT_TRUE(secrets().items.contains(QStringLiteral("auth_token")));
}

TEST_F(APIErrorTest, OnlyExactNotAuthenticatedCountsAsAuthorisationFailure)
{
    EXPECT_TRUE(APIError::unauthorized().isAuthorisationFailure());
    EXPECT_TRUE(APIError::forbidden(QStringLiteral("Not authenticated")).isAuthorisationFailure());
    EXPECT_FALSE(APIError::forbidden(QStringLiteral("not authenticated")).isAuthorisationFailure());
    EXPECT_FALSE(APIError::forbidden(QStringLiteral("Not authenticated.")).isAuthorisationFailure());
    EXPECT_FALSE(APIError::serverError(500, QStringLiteral("Not authenticated")).isAuthorisationFailure());
}

TEST_F(APIErrorTest, ErrorBodyFallbacks)
{
    // Too-long with a missing length falls back to the message, then to the body text.
    const QByteArray noLimit = detailObject({{QStringLiteral("error"), QStringLiteral("recording_too_long")},
                                             {QStringLiteral("actual_seconds"), 10},
                                             {QStringLiteral("message"), QStringLiteral("Too long")}});
    EXPECT_EQ(APIClient::errorMessage(noLimit), QStringLiteral("Too long"));
    const QByteArray textLimit = detailObject({{QStringLiteral("error"), QStringLiteral("recording_too_long")},
                                               {QStringLiteral("actual_seconds"), 10},
                                               {QStringLiteral("limit_seconds"), QStringLiteral("5")}});
    EXPECT_EQ(APIClient::errorMessage(textLimit), QString::fromUtf8(textLimit));
    EXPECT_EQ(APIClient::errorMessage("{\"detail\":5}"), QStringLiteral("{\"detail\":5}"));
    EXPECT_EQ(APIClient::errorMessage(QByteArray()), QString());

    // Language lists that are not all texts give an empty list.
    EXPECT_EQ(APIClient::availableLanguages(detailObject(
                  {{QStringLiteral("error"), QStringLiteral("language_unavailable")},
                   {QStringLiteral("available_languages"), QJsonArray{QStringLiteral("en"), 3}}})),
              QStringList());
    try {
        APIClient::validateResponse(409, detailObject({{QStringLiteral("error"), QStringLiteral("language_unavailable")}}));
        FAIL();
    } catch (const APIError &e) {
        EXPECT_EQ(e.kind(), APIError::Kind::LanguageUnavailable);
        EXPECT_TRUE(e.availableLanguages().isEmpty());
    }
    EXPECT_EQ(APIClient::errorCode("{\"detail\":\"no_transcript\"}"), std::nullopt);
    EXPECT_EQ(APIClient::errorCode("not json"), std::nullopt);
}

TEST_F(APIErrorTest, HugeErrorBodiesGiveAShortMessage)
{
    const QString big(1'000'000, QLatin1Char('e'));
    const QByteArray detail = detailObject({{QStringLiteral("message"), big}});
    for (const QByteArray &body : {big.toUtf8(), QJsonDocument(QJsonObject{{QStringLiteral("detail"), big}}).toJson(), detail}) {
        const QString message = APIClient::errorMessage(body);
        EXPECT_LE(message.size(), 4097);
        EXPECT_GE(message.size(), 1000);
        EXPECT_TRUE(message.startsWith(QStringLiteral("eeee")));
    }
    // A cut never leaves half a character.
    const QString wide = QString(4095, QLatin1Char('x')) + QString::fromUtf8("\U0001F600\U0001F600");
    const QString cut = APIClient::errorMessage(wide.toUtf8());
    EXPECT_FALSE(cut.at(cut.size() - 2).isHighSurrogate());
    EXPECT_TRUE(cut.startsWith(QString(4095, QLatin1Char('x'))));
}

TEST(FormatMinutesSecondsTest, RoundsHalfAwayFromZeroAndNeverOverflows)
{
    const QList<std::pair<double, QString>> rows = {
        {1834.6, QStringLiteral("30:35")}, {1800, QStringLiteral("30:00")}, {5, QStringLiteral("0:05")},
        {5999.5, QStringLiteral("100:00")}, {59.5, QStringLiteral("1:00")}, {59.49, QStringLiteral("0:59")},
        {0, QStringLiteral("0:00")}, {-0.4, QStringLiteral("0:00")}, {-90, QStringLiteral("-1:30")},
        {-5, QStringLiteral("-0:05")}, {-59.5, QStringLiteral("-1:00")}, {-1.2e19, QStringLiteral("-200000000000000000:00")},
    };
    for (const auto &[seconds, text] : rows)
        EXPECT_EQ(APIClient::formatMinutesSeconds(seconds), text) << seconds;
    // Huge values are still minutes and two-digit seconds, without undefined behaviour (UBSan watches).
    const QRegularExpression shape(QStringLiteral("^-?\\d+:\\d\\d$"));
    for (double huge : {1e300, -1e300, 9.3e18, 9.2233720368547758e18})
        EXPECT_TRUE(shape.match(APIClient::formatMinutesSeconds(huge)).hasMatch()) << APIClient::formatMinutesSeconds(huge).toStdString();
    EXPECT_EQ(APIClient::formatMinutesSeconds(1.2e19), QStringLiteral("200000000000000000:00"));
    EXPECT_EQ(APIClient::formatMinutesSeconds(std::numeric_limits<double>::infinity()), QStringLiteral("--:--"));
    EXPECT_EQ(APIClient::formatMinutesSeconds(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("--:--"));
}

} // namespace
