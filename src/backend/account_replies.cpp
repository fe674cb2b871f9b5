#include "backend/account_replies.h"

#include "backend/wire_json.h"

namespace ombrin {

AuthResponse AuthResponse::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

AuthResponse AuthResponse::fromJsonObject(const QJsonObject &object)
{
    const wire::Reader r(object);
    return {r.text(QStringLiteral("token")), r.text(QStringLiteral("user_id"))};
}

AccountAuthResponse AccountAuthResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

AccountAuthResponse AccountAuthResponse::fromJsonObject(const QJsonObject &object)
{
    const wire::Reader r(object);
    return {r.text(QStringLiteral("token")), r.text(QStringLiteral("user_id")),
            r.optionalText(QStringLiteral("email")), r.optionalText(QStringLiteral("first_name"))};
}

EmailCheckResponse EmailCheckResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

EmailCheckResponse EmailCheckResponse::fromJsonObject(const QJsonObject &object)
{
    const wire::Reader r(object);
    return {r.boolean(QStringLiteral("exists")), r.optionalText(QStringLiteral("first_name"))};
}

CodeSentResponse CodeSentResponse::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

CodeSentResponse CodeSentResponse::fromJsonObject(const QJsonObject &object)
{
    const wire::Reader r(object);
    return {r.text(QStringLiteral("status")), r.text(QStringLiteral("email"))};
}

} // namespace ombrin
