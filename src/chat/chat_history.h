#pragma once

#include "chat/chat_bubble.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

namespace ombrin {

// The stored form of a conversation (a compact JSON array of {"role","content","apiContent"}) and the
// history sent with a request.
namespace ChatHistory {

// Rows from stored text, each with a new id. A row whose "role" or "content" is missing or not text is
// skipped; a missing or non-text "apiContent" takes the content. Nothing when the text is not a JSON array.
std::optional<QList<ChatBubble>> decode(const QString &stored);
// Every row, dividers included, in order; "[]" for none.
QString encode(const QList<ChatBubble> &rows);
// {"role","content"} per non-divider row, the content being the row's apiContent.
QJsonArray requestHistory(const QList<ChatBubble> &rows);

} // namespace ChatHistory

} // namespace ombrin
