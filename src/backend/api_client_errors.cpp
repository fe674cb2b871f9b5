// Turning HTTP replies into success or an APIError, and reading the backend's error bodies.
#include "backend/api_client.h"

#include "backend/keychain_store.h"
#include "backend/wire_json.h"
#include "platform/shown_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cmath>

namespace ombrin {

namespace {

// The body's top-level object, when it is one.
std::optional<QJsonObject> bodyObject(const QByteArray &body)
{
    const auto doc = wire::parseDocument(body);
    if (!doc || !doc->isObject())
        return std::nullopt;
    return doc->object();
}

// However large an error body is, its message is a few kilobytes at most.
constexpr qsizetype maxMessageLength = 4096;

// Declared ahead because errorMessage() calls it before the second unnamed namespace defines it.
// Both blocks are the same namespace, so this is one function.
QString fullErrorMessage(const QByteArray &body);

// Counts UTF-16 units, not characters. A shortened message gains an ellipsis, so the result can be
// one unit longer than maxMessageLength.
QString capped(QString message)
{
    if (message.size() <= maxMessageLength)
        return message;
    qsizetype cut = maxMessageLength;
    // Never half a surrogate pair.
    if (message.at(cut - 1).isHighSurrogate())
        --cut;
    message.truncate(cut);
    return message + QChar(0x2026);
}

// Invalid JSON, a top-level array, and a missing or plain-text "detail" all end as nullopt, so
// errorCode() and availableLanguages() need not tell them apart.
std::optional<QJsonObject> detailObject(const QByteArray &body)
{
    const auto object = bodyObject(body);
    if (!object)
        return std::nullopt;
    const QJsonValue detail = object->value(QStringLiteral("detail"));
    if (!detail.isObject())
        return std::nullopt;
    return detail.toObject();
}

// The body's message, or the status's standard text when the body says nothing.
QString messageOr(const QByteArray &body, const QString &statusText)
{
    // Trimming only decides whether the message counts as empty; a message that is kept keeps its
    // spaces.
    const QString message = APIClient::errorMessage(body);
    return message.trimmed().isEmpty() ? statusText : message;
}

} // namespace

// Returns normally only for 200 to 299. Every other status throws, redirects such as 304 included,
// through the default case.
void APIClient::validateResponse(std::optional<int> httpStatus, const QByteArray &body)
{
    if (!httpStatus)
        throw APIError::invalidResponse();
    const int status = *httpStatus;
    if (status >= 200 && status <= 299)
        return;
    switch (status) {
    case 401:
        // The stored credentials change before the throw. A signed-in account loses its
        // preferences and token and the device gets a new ID; without an account only the token
        // goes and the device ID stays.
        if (accountSignedIn())
            endAccountSession();
        else
            KeychainStore::remove(QLatin1String(KeychainStore::authTokenAccount));
        throw APIError::unauthorized();
    case 403:
        throw APIError::forbidden(messageOr(body, QStringLiteral("Forbidden")));
    case 409:
        // errorCode() gives nullopt for a body without a string code, which never equals the
        // literal, so such a reply becomes an ordinary serverError.
        if (errorCode(body) == QLatin1String("language_unavailable"))
            throw APIError::languageUnavailable(availableLanguages(body));
        throw APIError::serverError(409, errorMessage(body));
    case 413:
        throw APIError::fileTooLarge(messageOr(body, QStringLiteral("Content Too Large")));
    case 422:
        if (errorCode(body) == QLatin1String("no_transcript"))
            throw APIError::noTranscript(errorMessage(body));
        throw APIError::serverError(422, errorMessage(body));
    case 429:
        throw APIError::rateLimited(messageOr(body, QStringLiteral("Too Many Requests")));
    case 503:
        throw APIError::serviceUnavailable();
    default:
        throw APIError::serverError(status, errorMessage(body));
    }
}

QString APIClient::errorMessage(const QByteArray &body)
{
    return capped(fullErrorMessage(body));
}

namespace {

// Tries the most specific text first: a string "detail", the too-long recording, the detail's own
// "message", then the raw body. A "detail" that is an array falls through to the raw body. An
// empty string "detail" is returned as it is, and messageOr() then replaces it.
QString fullErrorMessage(const QByteArray &body)
{
    if (const auto object = bodyObject(body)) {
        const QJsonValue detail = object->value(QStringLiteral("detail"));
        if (detail.isString())
            return detail.toString();
        if (detail.isObject()) {
            const QJsonObject d = detail.toObject();
            const QJsonValue actual = d.value(QStringLiteral("actual_seconds"));
            const QJsonValue limit = d.value(QStringLiteral("limit_seconds"));
            if (d.value(QStringLiteral("error")).toString() == QLatin1String("recording_too_long")
                && d.value(QStringLiteral("error")).isString() && actual.isDouble() && limit.isDouble()) {
                return QString::fromUtf8(message::recordingTooLong)
                    .arg(APIClient::formatMinutesSeconds(actual.toDouble()), APIClient::formatMinutesSeconds(limit.toDouble()));
            }
            const QJsonValue message = d.value(QStringLiteral("message"));
            if (message.isString())
                return message.toString();
        }
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Four bytes at most per character: more is never shown. A character cut at the end is dropped.
    const QString text = decoder.decode(QByteArrayView(body).first(std::min<qsizetype>(body.size(), 4 * maxMessageLength + 4)));
    // Malformed UTF-8 in the decoded part gives the fixed text. An empty body is no error and
    // gives an empty string.
    if (decoder.hasError())
        return QStringLiteral("Unknown error");
    return text;
}

} // namespace

std::optional<QString> APIClient::errorCode(const QByteArray &body)
{
    const auto detail = detailObject(body);
    if (!detail)
        return std::nullopt;
    const QJsonValue code = detail->value(QStringLiteral("error"));
    if (!code.isString())
        return std::nullopt;
    return code.toString();
}

// All or nothing: a list such as ["en", 5] gives an empty result, not just "en".
QStringList APIClient::availableLanguages(const QByteArray &body)
{
    const auto detail = detailObject(body);
    if (!detail)
        return {};
    const QJsonValue list = detail->value(QStringLiteral("available_languages"));
    if (!list.isArray())
        return {};
    QStringList languages;
    for (const QJsonValue &item : list.toArray()) {
        if (!item.isString())
            return {};
        languages.append(item.toString());
    }
    return languages;
}

QString APIClient::formatMinutesSeconds(double seconds)
{
    // Non-finite values have no minutes; huge ones are formatted in floating point so that no
    // conversion to an integer overflows. A negative time is its magnitude with one minus sign.
    if (!std::isfinite(seconds))
        return QStringLiteral("--:--");
    // Rounding comes before the split into minutes and seconds, so 59.6 becomes 1:00 and not 0:60.
    const double whole = std::round(seconds); // halves away from zero
    // The sign is taken after rounding: -0.4 rounds to negative zero, which is not below 0, and
    // shows as 0:00.
    const QString sign = whole < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(whole);
    if (magnitude < 4.0e18) {
        const qint64 total = static_cast<qint64>(magnitude);
        // Minutes are not folded into hours: 3725 gives 62:05.
        return sign + QString::asprintf("%lld:%02lld", static_cast<long long>(total / 60), static_cast<long long>(total % 60));
    }
    // The minutes are truncated first because %.0f rounds, which could add a minute that the
    // seconds already show.
    return sign + QString::asprintf("%.0f:%02.0f", std::trunc(magnitude / 60.0), std::fmod(magnitude, 60.0));
}

} // namespace ombrin
