#pragma once

#include "backend/client_error.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ombrin::wire {

// The one strict reader of the backend's replies. QJsonValue does not tell integers from
// doubles, so every record reads its keys through these typed getters:
// - a required key that is missing, null or of another JSON type throws DecodingError;
// - an optional key that is missing or null gives nothing, but a present value of the wrong
//   type still throws;
// - "number" is any JSON number; "integer" is a whole JSON number that fits 64 bits (12.5 fails);
// - text must be a JSON string, a boolean JSON true/false;
// - keys a record does not ask for are ignored.

// Parses a reply body that must be one JSON object.
QJsonObject parseObject(const QByteArray &bytes);

// Single values, also for array elements. `what` names the value in the error text.
QString asText(const QJsonValue &value, const QString &what);
double asNumber(const QJsonValue &value, const QString &what);
qint64 asInteger(const QJsonValue &value, const QString &what);
bool asBoolean(const QJsonValue &value, const QString &what);
QJsonObject asObject(const QJsonValue &value, const QString &what);
QJsonArray asArray(const QJsonValue &value, const QString &what);

class Reader
{
public:
    explicit Reader(const QJsonObject &object, const QString &context = QString());

    QString text(const QString &key) const;
    std::optional<QString> optionalText(const QString &key) const;
    double number(const QString &key) const;
    std::optional<double> optionalNumber(const QString &key) const;
    qint64 integer(const QString &key) const;
    std::optional<qint64> optionalInteger(const QString &key) const;
    bool boolean(const QString &key) const;
    std::optional<bool> optionalBoolean(const QString &key) const;
    QJsonArray array(const QString &key) const;
    std::optional<QJsonArray> optionalArray(const QString &key) const;
    QStringList textList(const QString &key) const;

    // An array whose every element is an object read by `element`; one bad element fails all.
    template<typename T, typename F>
    QList<T> objectList(const QString &key, F element) const
    {
        return readObjects<T>(array(key), key, element);
    }
    template<typename T, typename F>
    std::optional<QList<T>> optionalObjectList(const QString &key, F element) const
    {
        const auto values = optionalArray(key);
        if (!values)
            return std::nullopt;
        return readObjects<T>(*values, key, element);
    }

    const QJsonObject &object() const { return m_object; }

private:
    template<typename T, typename F>
    QList<T> readObjects(const QJsonArray &values, const QString &key, F element) const
    {
        QList<T> result;
        result.reserve(values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            result.append(element(asObject(values.at(i), name(key) + QStringLiteral("[%1]").arg(i))));
        return result;
    }
    QString name(const QString &key) const;
    QJsonValue required(const QString &key) const;
    std::optional<QJsonValue> present(const QString &key) const;

    QJsonObject m_object;
    QString m_context;
};

// Writes a request body as compact JSON. A non-finite number anywhere throws EncodingError
// (JSON cannot hold it), so nothing is sent.
QByteArray encode(const QJsonObject &object);

} // namespace ombrin::wire
