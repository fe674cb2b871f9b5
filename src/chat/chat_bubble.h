#pragma once

#include <QString>
#include <QUuid>

namespace ombrin {

// One row of a conversation: what the person sees and what stands for it in later requests.
// The id only tells rows apart on screen; it is never stored or sent.
struct ChatBubble
{
    QUuid id = QUuid::createUuid();
    QString role;
    QString content;
    QString apiContent;

    static constexpr const char *userRole = "user";
    static constexpr const char *assistantRole = "assistant";
    static constexpr const char *dividerRole = "divider";

    bool isDivider() const { return role == QLatin1String(dividerRole); }
    bool operator==(const ChatBubble &) const = default;
};

} // namespace ombrin
