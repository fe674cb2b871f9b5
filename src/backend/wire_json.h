#pragma once

#include "backend/client_error.h"
#include "store/decoding_error.h"
#include "store/transcript_segment.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <optional>

namespace ombrin::wire {

// What the backend's replies add to the store's strict JSON readers (json::requiredString and
// friends, which every record uses for its text, number and boolean keys):
// - a reply body must be one JSON object;
// - an "integer" is a whole JSON number that fits 64 bits (12.5 and "12" fail);
// - lists of objects fail as a whole on their first bad element.
// Missing or null required keys and values of another JSON type throw DecodingError; unknown
// keys are ignored.

QJsonObject parseObject(const QByteArray &bytes);
// The bytes as a JSON document, or nothing when they are not valid JSON (why says what is wrong). A raw
// NUL is refused: Qt's reader lets it through inside a string.
std::optional<QJsonDocument> parseDocument(const QByteArray &bytes, QString *why = nullptr);

qint64 requiredInteger(const QJsonObject &object, const char *key);
std::optional<qint64> optionalInteger(const QJsonObject &object, const char *key);
// Present and not null: an array (of anything).
std::optional<QJsonArray> optionalArray(const QJsonObject &object, const char *key);

template<typename T, typename F>
QList<T> objects(const QJsonArray &values, const char *what, F element)
{
    QList<T> result;
    result.reserve(values.size());
    for (const QJsonValue &value : values)
        result.append(element(json::object(value, what)));
    return result;
}

template<typename T, typename F>
QList<T> requiredObjects(const QJsonObject &object, const char *key, F element)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        throw DecodingError(QStringLiteral("\"%1\": missing").arg(QLatin1String(key)));
    return objects<T>(json::array(value, key), key, element);
}

// A list of transcript segments; missing or null gives nothing, [] an empty list.
std::optional<QList<TranscriptSegment>> optionalSegments(const QJsonObject &object, const char *key);

// Writes a request body as compact JSON. A non-finite number anywhere throws EncodingError
// (JSON cannot hold it), so nothing is sent.
QByteArray encode(const QJsonObject &object);

} // namespace ombrin::wire
