/*
 * Moves transcript segments between JSON and memory, and hashes them. Decoding leans on the json
 * helpers for type checks, and one bad item throws out of the loop, so a list decodes whole or not
 * at all. A round trip yields segments unequal to the originals, because equality includes the id
 * and decoding makes a new one.
 */
#include "store/transcript_segment.h"

#include "store/decoding_error.h"

#include <QHashFunctions>

namespace ombrin {

TranscriptSegment TranscriptSegment::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::object(value, "segment");
    TranscriptSegment segment;
    segment.start = json::requiredDouble(object, "start");
    segment.end = json::requiredDouble(object, "end");
    segment.text = json::requiredString(object, "text");
    segment.speaker = json::optionalString(object, "speaker");
    return segment;
}

QList<TranscriptSegment> TranscriptSegment::listFromJson(const QJsonValue &value)
{
    const QJsonArray array = json::array(value, "segments");
    QList<TranscriptSegment> segments;
    segments.reserve(array.size());
    for (const QJsonValue &item : array)
        segments.append(fromJson(item));
    return segments;
}

QJsonObject TranscriptSegment::toJson() const
{
    QJsonObject object{{QStringLiteral("start"), start}, {QStringLiteral("end"), end}, {QStringLiteral("text"), text}};
    if (speaker)
        object.insert(QStringLiteral("speaker"), *speaker);
    return object;
}

QJsonArray TranscriptSegment::listToJson(const QList<TranscriptSegment> &segments)
{
    QJsonArray array;
    for (const TranscriptSegment &segment : segments)
        array.append(segment.toJson());
    return array;
}

// Combines the same fields that the defaulted operator== compares, id included, so equal segments
// hash alike.
size_t qHash(const TranscriptSegment &segment, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, segment.id);
    seed = combine(seed, segment.start);
    seed = combine(seed, segment.end);
    seed = combine(seed, segment.text);
    // Hashed separately because value_or below turns a missing speaker into an empty string, the
    // same as a speaker that is present but empty.
    seed = combine(seed, segment.speaker.has_value());
    seed = combine(seed, segment.speaker.value_or(QString()));
    return seed;
}

} // namespace ombrin
