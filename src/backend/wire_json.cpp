/*
 * Shared JSON layer of the backend records. Incoming bytes pass through parseDocument and
 * parseObject, which turn a parse failure into a DecodingError, and the field readers then add
 * integer and optional handling. Outgoing objects leave through encode, which checks their numbers
 * first. The readers treat a null value like a missing key, but a value of the wrong type is an
 * error even for an optional key.
 */
#include "backend/wire_json.h"

#include "platform/shown_text.h"

#include <QJsonParseError>

#include <cmath>

namespace ombrin::wire {

namespace {

// Walks arrays and objects recursively, so a bad number is found at any depth, such as a duration
// inside a note of a push.
void checkFinite(const QJsonValue &value)
{
    if (value.isDouble() && !std::isfinite(value.toDouble()))
        throw EncodingError(QStringLiteral(QT_TRID_NOOP("The request could not be written: a number is not finite.")));
    if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            checkFinite(v);
    } else if (value.isObject()) {
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            checkFinite(it.value());
    }
}

qint64 asInteger(const QJsonValue &value, const char *key)
{
    const double d = value.toDouble();
    // 2^63 is the first double beyond qint64.
    if (!value.isDouble() || !std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0
        || d >= 9223372036854775808.0)
        throw DecodingError(QStringLiteral("\"%1\": expected an integer").arg(QLatin1String(key)));
    // Asks for the integer itself because d is rounded above 2^53: 9007199254740993 would come
    // back from it as 9007199254740992.
    return value.toInteger(static_cast<qint64>(d));
}

} // namespace

std::optional<QJsonDocument> parseDocument(const QByteArray &bytes, QString *why)
{
    // Runs before the parser, so a NUL anywhere in the bytes is reported with this reason; why may
    // be null when the caller needs no reason.
    if (bytes.contains('\0')) {
        if (why)
            *why = QStringLiteral("a raw NUL character");
        return std::nullopt;
    }
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        if (why)
            *why = error.errorString();
        return std::nullopt;
    }
    return doc;
}

QJsonObject parseObject(const QByteArray &bytes)
{
    QString why;
    const auto doc = parseDocument(bytes, &why);
    if (!doc)
        throw DecodingError(QString::fromUtf8(message::replyNotJSON).arg(why));
    // An array such as [1] is a valid document, so it gets past parseDocument and has to be
    // refused here.
    if (!doc->isObject())
        throw DecodingError(QStringLiteral(QT_TRID_NOOP("The server's reply is not a JSON object.")));
    return doc->object();
}

qint64 requiredInteger(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        throw DecodingError(QStringLiteral("\"%1\": missing").arg(QLatin1String(key)));
    return asInteger(value, key);
}

std::optional<qint64> optionalInteger(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return asInteger(value, key);
}

std::optional<QJsonArray> optionalArray(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return json::array(value, key);
}

std::optional<QList<TranscriptSegment>> optionalSegments(const QJsonObject &object, const char *key)
{
    const auto values = optionalArray(object, key);
    if (!values)
        return std::nullopt;
    return TranscriptSegment::listFromJson(*values);
}

QByteArray encode(const QJsonObject &object)
{
    // Must come before toJson(), which writes a non-finite number as null without reporting an
    // error.
    checkFinite(object);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace ombrin::wire
