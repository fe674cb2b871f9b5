#pragma once

#include "chat/seed_turn.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>
#include <variant>

namespace ombrin {

// One summary or rewrite option of the AI hub.
struct HubOption
{
    QString id;
    QString title;
    QString subtitle;
    QString icon;
    QString prompt;
    std::optional<QString> templateOverride;
    std::optional<QString> labelOverride;
    bool operator==(const HubOption &) const = default;
};

// One translate tile: the English language name (shown and sent), its badge text and its tint name.
struct TranslateLang
{
    QString name;
    QString badge;
    QString color; // a system colour name: "blue", "red", "teal", ...
    bool operator==(const TranslateLang &) const = default;
};

// What the hub asks the chat to do: send a prepared first turn, or open the stored conversation.
struct OpenConversation
{
    bool operator==(const OpenConversation &) const = default;
};
using ConversationRoute = std::variant<SeedTurn, OpenConversation>;

namespace HubActions {

const QList<HubOption> &summaryOptions();
const QList<HubOption> &rewriteOptions();
const QList<TranslateLang> &translateLangs();

// Seeds of each kind of action; length is the wire word of the current answer-length step.
SeedTurn optionSeed(const HubOption &option, const QString &length);
SeedTurn translationSeed(const QString &languageName, const QString &length);
// Nothing when the question is blank after removing spaces and tabs.
std::optional<SeedTurn> questionSeed(const QString &input, const QString &length);
SeedTurn toolSeed(const QString &toolName, const QString &message, const QString &length);

// Favourite keys: "summary:<id>", "rewrite:<id>", "translate:<name>", "custom:<UPPER-CASE UUID>".
QString optionKey(const QString &kind, const HubOption &option);
QString translateKey(const QString &languageName);
QString toolKey(const QUuid &toolID);

// The name the language picker's automatic row hands back.
inline constexpr const char *autoDetectTranslation = "auto-detect the language and translate";

} // namespace HubActions

} // namespace ombrin
