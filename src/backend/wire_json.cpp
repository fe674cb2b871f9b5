#include "backend/wire_json.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace ombrin::wire {

namespace {

[[noreturn]] void fail(const QString &what, const QString &problem)
{
    throw DecodingError(QStringLiteral("The server's reply could not be read: \"%1\" %2.").arg(what, problem));
}

QString typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: return QStringLiteral("missing");
    }
    return QString();
}

[[noreturn]] void wrongType(const QJsonValue &value, const QString &what, const char *expected)
{
    fail(what, QStringLiteral("is %1, not %2").arg(typeName(value), QLatin1String(expected)));
}

void checkFinite(const QJsonValue &value)
{
    if (value.isDouble() && !std::isfinite(value.toDouble()))
        throw EncodingError(QStringLiteral("The request could not be written: a number is not finite."));
    if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            checkFinite(v);
    } else if (value.isObject()) {
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            checkFinite(it.value());
    }
}

} // namespace

QJsonObject parseObject(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw DecodingError(QStringLiteral("The server's reply could not be read: it is not valid JSON (%1).")
                                .arg(error.errorString()));
    if (!doc.isObject())
        throw DecodingError(QStringLiteral("The server's reply could not be read: it is not a JSON object."));
    return doc.object();
}

QString asText(const QJsonValue &value, const QString &what)
{
    if (!value.isString())
        wrongType(value, what, "a string");
    return value.toString();
}

double asNumber(const QJsonValue &value, const QString &what)
{
    if (!value.isDouble())
        wrongType(value, what, "a number");
    return value.toDouble();
}

qint64 asInteger(const QJsonValue &value, const QString &what)
{
    if (!value.isDouble())
        wrongType(value, what, "an integer");
    const double d = value.toDouble();
    // 2^63 is the first double beyond qint64.
    if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        fail(what, QStringLiteral("is not a whole number"));
    return value.toInteger(static_cast<qint64>(d));
}

bool asBoolean(const QJsonValue &value, const QString &what)
{
    if (!value.isBool())
        wrongType(value, what, "a boolean");
    return value.toBool();
}

QJsonObject asObject(const QJsonValue &value, const QString &what)
{
    if (!value.isObject())
        wrongType(value, what, "an object");
    return value.toObject();
}

QJsonArray asArray(const QJsonValue &value, const QString &what)
{
    if (!value.isArray())
        wrongType(value, what, "an array");
    return value.toArray();
}

Reader::Reader(const QJsonObject &object, const QString &context)
    : m_object(object)
    , m_context(context)
{
}

QString Reader::name(const QString &key) const
{
    return m_context.isEmpty() ? key : m_context + QLatin1Char('.') + key;
}

QJsonValue Reader::required(const QString &key) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined())
        fail(name(key), QStringLiteral("is missing"));
    if (value.isNull())
        fail(name(key), QStringLiteral("is null"));
    return value;
}

std::optional<QJsonValue> Reader::present(const QString &key) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return value;
}

QString Reader::text(const QString &key) const { return asText(required(key), name(key)); }
double Reader::number(const QString &key) const { return asNumber(required(key), name(key)); }
qint64 Reader::integer(const QString &key) const { return asInteger(required(key), name(key)); }
bool Reader::boolean(const QString &key) const { return asBoolean(required(key), name(key)); }
QJsonArray Reader::array(const QString &key) const { return asArray(required(key), name(key)); }

std::optional<QString> Reader::optionalText(const QString &key) const
{
    const auto value = present(key);
    return value ? std::optional(asText(*value, name(key))) : std::nullopt;
}

std::optional<double> Reader::optionalNumber(const QString &key) const
{
    const auto value = present(key);
    return value ? std::optional(asNumber(*value, name(key))) : std::nullopt;
}

std::optional<qint64> Reader::optionalInteger(const QString &key) const
{
    const auto value = present(key);
    return value ? std::optional(asInteger(*value, name(key))) : std::nullopt;
}

std::optional<bool> Reader::optionalBoolean(const QString &key) const
{
    const auto value = present(key);
    return value ? std::optional(asBoolean(*value, name(key))) : std::nullopt;
}

std::optional<QJsonArray> Reader::optionalArray(const QString &key) const
{
    const auto value = present(key);
    return value ? std::optional(asArray(*value, name(key))) : std::nullopt;
}

QStringList Reader::textList(const QString &key) const
{
    const QJsonArray values = array(key);
    QStringList result;
    result.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        result.append(asText(values.at(i), name(key) + QStringLiteral("[%1]").arg(i)));
    return result;
}

QByteArray encode(const QJsonObject &object)
{
    checkFinite(object);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace ombrin::wire
