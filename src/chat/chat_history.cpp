/*
 * Converts conversation rows to and from their stored JSON text and builds the shorter list that
 * goes with a request. Storage keeps both the shown and the sent text of each row, while a request
 * carries only the sent one. Row ids are not written, so they do not survive a round trip.
 */
#include "chat/chat_history.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ombrin::ChatHistory {

std::optional<QList<ChatBubble>> decode(const QString &stored)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<ChatBubble> rows;
    for (const QJsonValue &element : document.array()) {
        // An element that is not an object turns into an empty one here, so it fails the string
        // check below and is skipped rather than failing the whole list.
        const QJsonObject object = element.toObject();
        const QJsonValue role = object.value(QLatin1String("role"));
        const QJsonValue content = object.value(QLatin1String("content"));
        if (!role.isString() || !content.isString())
            continue;
        const QJsonValue apiContent = object.value(QLatin1String("apiContent"));
        ChatBubble row;
        row.role = role.toString();
        row.content = content.toString();
        // An empty string still counts as text and is kept; only a missing, null or non-string
        // value falls back to the content.
        row.apiContent = apiContent.isString() ? apiContent.toString() : row.content;
        rows.append(row);
    }
    return rows;
}

QString encode(const QList<ChatBubble> &rows)
{
    QJsonArray array;
    for (const ChatBubble &row : rows) {
        QJsonObject object;
        object.insert(QLatin1String("role"), row.role);
        object.insert(QLatin1String("content"), row.content);
        object.insert(QLatin1String("apiContent"), row.apiContent);
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QJsonArray requestHistory(const QList<ChatBubble> &rows)
{
    QJsonArray history;
    for (const ChatBubble &row : rows) {
        // Dividers are stored for display but are not turns of the conversation, so the request
        // leaves them out.
        if (row.isDivider())
            continue;
        QJsonObject object;
        object.insert(QLatin1String("role"), row.role);
        object.insert(QLatin1String("content"), row.apiContent);
        history.append(object);
    }
    return history;
}

} // namespace ombrin::ChatHistory
