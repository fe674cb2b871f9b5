#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <stdexcept>

namespace ombrin {

// A JSON value that does not have the shape a record needs: a required key missing or null, or a
// value of the wrong JSON type. Decoding a list or reply fails as a whole on the first one.
class DecodingError : public std::runtime_error
{
public:
    explicit DecodingError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString description() const { return m_message; }

private:
    QString m_message;
};

// Strict readers of one key of a JSON object. Optional readers give nothing for a missing or null
// key and throw for any other type; required readers throw for missing, null or another type.
namespace json {

QJsonObject object(const QJsonValue &value, const char *what);
QJsonArray array(const QJsonValue &value, const char *what);
QString requiredString(const QJsonObject &object, const char *key);
std::optional<QString> optionalString(const QJsonObject &object, const char *key);
double requiredDouble(const QJsonObject &object, const char *key);
std::optional<double> optionalDouble(const QJsonObject &object, const char *key);
bool requiredBool(const QJsonObject &object, const char *key);
QUuid requiredUuid(const QJsonObject &object, const char *key);
std::optional<QUuid> optionalUuid(const QJsonObject &object, const char *key);
QStringList requiredStringArray(const QJsonObject &object, const char *key);
// The elements of a JSON document that must be an array; throws on bad JSON or a non-array.
QJsonArray documentArray(const QByteArray &data, const char *what);

// Decodes every element of a JSON array document with decode; one failing element fails the whole list.
template<typename T, typename Decode>
QList<T> decodeList(const QByteArray &data, const char *what, Decode decode)
{
    QList<T> list;
    for (const QJsonValue &item : documentArray(data, what))
        list.append(decode(item));
    return list;
}

} // namespace json

} // namespace ombrin
