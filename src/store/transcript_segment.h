#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace ombrin {

// One timed piece of a transcript. The id is for lists and views only: every segment made or
// decoded gets a fresh one, and it is never written to JSON. No check is made on the values.
struct TranscriptSegment
{
    QUuid id = QUuid::createUuid();
    double start = 0;
    double end = 0;
    QString text;
    std::optional<QString> speaker;

    TranscriptSegment() = default;
    TranscriptSegment(double start, double end, const QString &text, std::optional<QString> speaker = std::nullopt)
        : start(start), end(end), text(text), speaker(std::move(speaker))
    {
    }

    // JSON keys "start", "end", "text" (required) and "speaker" (optional, null = none); others are
    // ignored. Throws DecodingError on a missing key or a value of another JSON type.
    static TranscriptSegment fromJson(const QJsonValue &value);
    static QList<TranscriptSegment> listFromJson(const QJsonValue &value);
    // Writes "speaker" only when there is one, never as null.
    QJsonObject toJson() const;
    static QJsonArray listToJson(const QList<TranscriptSegment> &segments);

    bool operator==(const TranscriptSegment &other) const = default;
};

size_t qHash(const TranscriptSegment &segment, size_t seed = 0);

} // namespace ombrin
