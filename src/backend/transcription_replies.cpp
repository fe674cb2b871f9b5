/*
 * Decodes the replies of the transcription upload and the AI action, throwing when the bytes are
 * not a JSON object.
 */
#include "backend/transcription_replies.h"

#include "backend/wire_json.h"

namespace ombrin {

TranscribeResponse TranscribeResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

TranscribeResponse TranscribeResponse::fromJsonObject(const QJsonObject &object)
{
    // Members are filled in declaration order, where segments comes last, after the duration,
    // though it is the optional one.
    return {json::requiredString(object, "transcript"), json::requiredDouble(object, "duration_seconds"),
            wire::optionalSegments(object, "segments")};
}

AISummaryResponse AISummaryResponse::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

AISummaryResponse AISummaryResponse::fromJsonObject(const QJsonObject &object)
{
    return {json::requiredString(object, "result"), json::requiredString(object, "action")};
}

} // namespace ombrin
