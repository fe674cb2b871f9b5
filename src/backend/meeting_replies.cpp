/*
 * Decodes the notetaker bot's replies. Bytes go through wire::parseObject, which throws unless
 * they hold a JSON object, and then to the record's fromJsonObject.
 */
#include "backend/meeting_replies.h"

#include "backend/wire_json.h"

namespace ombrin {

MeetingJoinResponse MeetingJoinResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

MeetingJoinResponse MeetingJoinResponse::fromJsonObject(const QJsonObject &object)
{
    return {json::requiredString(object, "bot_id"), json::requiredString(object, "status")};
}

MeetingStatusResponse MeetingStatusResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

MeetingStatusResponse MeetingStatusResponse::fromJsonObject(const QJsonObject &object)
{
    MeetingStatusResponse r;
    r.bot_id = json::requiredString(object, "bot_id");
    r.status = json::requiredString(object, "status");
    r.segments = wire::optionalSegments(object, "segments");
    r.transcript = json::requiredString(object, "transcript");
    // Read as a double, so a fraction such as 12.5 is kept; the imports' duration_seconds goes
    // through wire::optionalInteger, which would refuse it.
    r.duration = json::requiredDouble(object, "duration");
    return r;
}

} // namespace ombrin
