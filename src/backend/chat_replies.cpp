#include "backend/chat_replies.h"

#include "backend/wire_json.h"

namespace ombrin {

ChatResponseModel ChatResponseModel::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

ChatResponseModel ChatResponseModel::fromJsonObject(const QJsonObject &object)
{
    return {wire::Reader(object).text(QStringLiteral("reply"))};
}

FeedbackAck FeedbackAck::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

FeedbackAck FeedbackAck::fromJsonObject(const QJsonObject &object)
{
    return {wire::Reader(object).boolean(QStringLiteral("ok"))};
}

} // namespace ombrin
