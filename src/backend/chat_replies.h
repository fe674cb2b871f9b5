#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace ombrin {

// POST /api/v1/chat/
struct ChatResponseModel
{
    QString reply;

    static ChatResponseModel fromJson(const QByteArray &bytes);
    static ChatResponseModel fromJsonObject(const QJsonObject &object);
    bool operator==(const ChatResponseModel &) const = default;
};

// POST /api/v1/feedback/bug. Decoded only to prove the reply is well formed; false counts as sent.
struct FeedbackAck
{
    bool ok = false;

    static FeedbackAck fromJson(const QByteArray &bytes);
    static FeedbackAck fromJsonObject(const QJsonObject &object);
    bool operator==(const FeedbackAck &) const = default;
};

} // namespace ombrin
