#include "backend/account_replies.h"

#include "backend/wire_json.h"

namespace ombrin {

AuthResponse AuthResponse::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

AuthResponse AuthResponse::fromJsonObject(const QJsonObject &object)
{
    return {json::requiredString(object, "token"), json::requiredString(object, "user_id")};
}

AccountAuthResponse AccountAuthResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

AccountAuthResponse AccountAuthResponse::fromJsonObject(const QJsonObject &object)
{
    return {json::requiredString(object, "token"), json::requiredString(object, "user_id"),
            json::optionalString(object, "email"), json::optionalString(object, "first_name")};
}

EmailCheckResponse EmailCheckResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

EmailCheckResponse EmailCheckResponse::fromJsonObject(const QJsonObject &object)
{
    return {json::requiredBool(object, "exists"), json::optionalString(object, "first_name")};
}

CodeSentResponse CodeSentResponse::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

CodeSentResponse CodeSentResponse::fromJsonObject(const QJsonObject &object)
{
    return {json::requiredString(object, "status"), json::requiredString(object, "email")};
}

} // namespace ombrin
