/*
 * Decodes the chat and feedback replies: fromJson lets wire::parseObject throw on bytes that hold
 * no JSON object, then fromJsonObject reads the one key its record needs.
 */
#include "backend/chat_replies.h"

#include "backend/wire_json.h"

namespace ombrin {

ChatResponseModel ChatResponseModel::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

ChatResponseModel ChatResponseModel::fromJsonObject(const QJsonObject &object)
{
    return {json::requiredString(object, "reply")};
}

FeedbackAck FeedbackAck::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

FeedbackAck FeedbackAck::fromJsonObject(const QJsonObject &object)
{
    return {json::requiredBool(object, "ok")};
}

} // namespace ombrin
