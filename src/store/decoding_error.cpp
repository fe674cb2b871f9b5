/*
 * Reads JSON strictly, so that a value of the wrong shape ends in a DecodingError instead of a
 * silent default. The required readers fetch through required and then test the type, while
 * optional text and numbers share optionalOf. The UUID readers build on the string readers and add
 * a parse. The type tests come before the conversions because QJsonValue's own conversions return
 * an empty string, 0 or false on a mismatch.
 */
#include "store/decoding_error.h"

#include "platform/uuid_text.h"

#include <QJsonDocument>

namespace ombrin::json {

namespace {

// Being noreturn, it lets callers convert the value right after their check without an else. Text
// under "duration" gives the message "duration": expected a number.
[[noreturn]] void wrongType(const char *key, const char *expected)
{
    throw DecodingError(QStringLiteral("\"%1\": expected %2").arg(QLatin1String(key), QLatin1String(expected)));
}

QJsonValue required(const QJsonObject &object, const char *key)
{
    // An absent key reads as undefined and an explicit null as null; both are reported as missing.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        throw DecodingError(QStringLiteral("\"%1\": missing").arg(QLatin1String(key)));
    return value;
}

} // namespace

QJsonObject object(const QJsonValue &value, const char *what)
{
    // what is only a label for the message, not a key that is looked up.
    if (!value.isObject())
        wrongType(what, "an object");
    return value.toObject();
}

QJsonArray array(const QJsonValue &value, const char *what)
{
    if (!value.isArray())
        wrongType(what, "an array");
    return value.toArray();
}

QString requiredString(const QJsonObject &object, const char *key)
{
    const QJsonValue value = required(object, key);
    if (!value.isString())
        wrongType(key, "a string");
    return value.toString();
}

// The value under key, nothing when missing or null, and a failure when it is not of the wanted type.
template<typename T>
std::optional<T> optionalOf(const QJsonObject &object, const char *key, bool (QJsonValue::*isType)() const,
                            T (*get)(const QJsonValue &), const char *expected)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // A present value of another type throws rather than counting as absent: a summary of 5 is an
    // error, a summary of null is nothing.
    if (!(value.*isType)())
        wrongType(key, expected);
    return get(value);
}

std::optional<QString> optionalString(const QJsonObject &object, const char *key)
{
    return optionalOf<QString>(object, key, &QJsonValue::isString, [](const QJsonValue &v) { return v.toString(); }, "a string");
}

double requiredDouble(const QJsonObject &object, const char *key)
{
    const QJsonValue value = required(object, key);
    // JSON has a single number type, so a whole number such as 90 passes too.
    if (!value.isDouble())
        wrongType(key, "a number");
    return value.toDouble();
}

std::optional<double> optionalDouble(const QJsonObject &object, const char *key)
{
    return optionalOf<double>(object, key, &QJsonValue::isDouble, [](const QJsonValue &v) { return v.toDouble(); }, "a number");
}

bool requiredBool(const QJsonObject &object, const char *key)
{
    const QJsonValue value = required(object, key);
    // Nothing is coerced: 0, 1 and "true" are all refused.
    if (!value.isBool())
        wrongType(key, "a boolean");
    return value.toBool();
}

QUuid requiredUuid(const QJsonObject &object, const char *key)
{
    // A missing or non-string value already throws in requiredString; text that does not parse
    // gets the UUID message below.
    const auto id = parseUuidText(requiredString(object, key));
    if (!id)
        wrongType(key, "a UUID");
    return *id;
}

std::optional<QUuid> optionalUuid(const QJsonObject &object, const char *key)
{
    const auto text = optionalString(object, key);
    if (!text)
        return std::nullopt;
    // Malformed text throws; it is not treated like an absent id.
    const auto id = parseUuidText(*text);
    if (!id)
        wrongType(key, "a UUID");
    return id;
}

QStringList requiredStringArray(const QJsonObject &object, const char *key)
{
    const QJsonValue value = required(object, key);
    if (!value.isArray())
        wrongType(key, "an array of strings");
    QStringList result;
    for (const QJsonValue &item : value.toArray()) {
        // One wrong item rejects the whole array, so ["a", 3] throws, while an empty array gives
        // an empty list.
        if (!item.isString())
            wrongType(key, "an array of strings");
        result.append(item.toString());
    }
    return result;
}

QJsonArray documentArray(const QByteArray &data, const char *what)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Checked first because a failed parse leaves a null document, which would otherwise be
    // reported as not being an array.
    if (error.error != QJsonParseError::NoError)
        throw DecodingError(error.errorString());
    if (!document.isArray())
        throw DecodingError(QStringLiteral("expected an array of %1").arg(QLatin1String(what)));
    return document.array();
}

} // namespace ombrin::json
