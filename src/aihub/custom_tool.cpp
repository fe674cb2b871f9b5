#include "aihub/custom_tool.h"

#include "platform/uuid_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ombrin {

const QList<WritingStyle> &WritingStyle::all()
{
    static const QList<WritingStyle> styles = {
        {"professional", "Professional", "briefcase", "Polished and work-ready", "polished, professional tone"},
        {"casual", "Casual", "cup.and.saucer", "Relaxed and conversational", "relaxed, conversational"},
        {"concise", "Concise", "scissors", "Brief, no fluff", "brief, no fluff, just the essentials"},
        {"descriptive", "Descriptive", "pencil.and.outline", "Rich and detailed", "rich, detailed, vivid"},
        {"technical", "Technical", "gearshape", "Precise and domain-accurate", "precise, technical, domain-accurate"},
        {"formal_email", "Formal email", "envelope", "Email-ready and formal", "formal email format and tone"},
        {"academic", "Academic", "graduationcap", "Scholarly and structured", "scholarly, formal, structured"},
        {"journal", "Journal", "book.closed", "Reflective, first-person", "reflective, first-person journal style"},
        {"social_post", "Social post", "megaphone", "Punchy and shareable", "punchy, engaging, social-media ready"},
        {"legal", "Legal", "building.columns", "Formal and precise", "formal legal tone and precision"},
        {"medical", "Medical", "stethoscope", "Clinical and precise", "clinical, precise medical tone"},
    };
    return styles;
}

std::optional<WritingStyle> WritingStyle::find(const QString &id)
{
    for (const WritingStyle &style : all()) {
        if (style.id == id)
            return style;
    }
    return std::nullopt;
}

QString CustomTool::prompt() const
{
    if (style) {
        if (const std::optional<WritingStyle> row = WritingStyle::find(*style))
            return instructions + QStringLiteral(" Write in a ") + row->instruction + QLatin1Char('.');
    }
    return instructions;
}

std::optional<QList<CustomTool>> CustomTool::decodeList(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<CustomTool> tools;
    for (const QJsonValue &element : document.array()) {
        if (!element.isObject())
            return std::nullopt;
        const QJsonObject object = element.toObject();
        const QJsonValue id = object.value(QLatin1String("id"));
        const QJsonValue name = object.value(QLatin1String("name"));
        const QJsonValue detail = object.value(QLatin1String("detail"));
        const QJsonValue instructions = object.value(QLatin1String("instructions"));
        const QJsonValue style = object.value(QLatin1String("style"));
        if (!id.isString() || !name.isString() || !detail.isString() || !instructions.isString())
            return std::nullopt;
        if (!style.isUndefined() && !style.isNull() && !style.isString())
            return std::nullopt;
        const std::optional<QUuid> uuid = parseUuidText(id.toString());
        if (!uuid)
            return std::nullopt;
        CustomTool tool;
        tool.id = *uuid;
        tool.name = name.toString();
        tool.detail = detail.toString();
        tool.instructions = instructions.toString();
        if (style.isString())
            tool.style = style.toString();
        tools.append(tool);
    }
    return tools;
}

QByteArray CustomTool::encodeList(const QList<CustomTool> &tools)
{
    QJsonArray array;
    for (const CustomTool &tool : tools) {
        QJsonObject object;
        object.insert(QLatin1String("id"), uuidText(tool.id));
        object.insert(QLatin1String("name"), tool.name);
        object.insert(QLatin1String("detail"), tool.detail);
        object.insert(QLatin1String("instructions"), tool.instructions);
        if (tool.style)
            object.insert(QLatin1String("style"), *tool.style);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace ombrin
