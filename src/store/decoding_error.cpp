#include "store/decoding_error.h"

#include "platform/uuid_text.h"

namespace ombrin::json {

namespace {

[[noreturn]] void wrongType(const char *key, const char *expected)
{
    throw DecodingError(QStringLiteral("\"%1\": expected %2").arg(QLatin1String(key), QLatin1String(expected)));
}

QJsonValue required(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        throw DecodingError(QStringLiteral("\"%1\": missing").arg(QLatin1String(key)));
    return value;
}

} // namespace

QJsonObject object(const QJsonValue &value, const char *what)
{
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

std::optional<QString> optionalString(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        wrongType(key, "a string");
    return value.toString();
}

double requiredDouble(const QJsonObject &object, const char *key)
{
    const QJsonValue value = required(object, key);
    if (!value.isDouble())
        wrongType(key, "a number");
    return value.toDouble();
}

std::optional<double> optionalDouble(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isDouble())
        wrongType(key, "a number");
    return value.toDouble();
}

bool requiredBool(const QJsonObject &object, const char *key)
{
    const QJsonValue value = required(object, key);
    if (!value.isBool())
        wrongType(key, "a boolean");
    return value.toBool();
}

QUuid requiredUuid(const QJsonObject &object, const char *key)
{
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
        if (!item.isString())
            wrongType(key, "an array of strings");
        result.append(item.toString());
    }
    return result;
}

} // namespace ombrin::json
