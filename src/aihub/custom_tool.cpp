/*
 * Supplies the table of writing styles, builds the prompt text of a tool and converts the tool
 * list to and from JSON. A tool keeps only the id of its style, and the words are looked up in the
 * table each time the prompt is built. Decoding is all or nothing, while encoding leaves out an
 * unset style, which decoding accepts as absent.
 */
#include "aihub/custom_tool.h"

#include "platform/uuid_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ombrin {

// Each row gives id, label, icon, description and instruction. The label and description are
// marked for translation, while the instruction is plain English that goes into the prompt. Ids
// are stored inside saved tools, so changing one here makes those tools lose their style sentence.
const QList<WritingStyle> &WritingStyle::all()
{
    static const QList<WritingStyle> styles = {
        {"professional", QT_TRID_NOOP("Professional"), "briefcase", QT_TRID_NOOP("Polished and work-ready"), "polished, professional tone"},
        {"casual", QT_TRID_NOOP("Casual"), "cup.and.saucer", QT_TRID_NOOP("Relaxed and conversational"), "relaxed, conversational"},
        {"concise", QT_TRID_NOOP("Concise"), "scissors", QT_TRID_NOOP("Brief, no fluff"), "brief, no fluff, just the essentials"},
        {"descriptive", QT_TRID_NOOP("Descriptive"), "pencil.and.outline", QT_TRID_NOOP("Rich and detailed"), "rich, detailed, vivid"},
        {"technical", QT_TRID_NOOP("Technical"), "gearshape", QT_TRID_NOOP("Precise and domain-accurate"), "precise, technical, domain-accurate"},
        {"formal_email", QT_TRID_NOOP("Formal email"), "envelope", QT_TRID_NOOP("Email-ready and formal"), "formal email format and tone"},
        {"academic", QT_TRID_NOOP("Academic"), "graduationcap", QT_TRID_NOOP("Scholarly and structured"), "scholarly, formal, structured"},
        {"journal", QT_TRID_NOOP("Journal"), "book.closed", QT_TRID_NOOP("Reflective, first-person"), "reflective, first-person journal style"},
        {"social_post", QT_TRID_NOOP("Social post"), "megaphone", QT_TRID_NOOP("Punchy and shareable"), "punchy, engaging, social-media ready"},
        {"legal", QT_TRID_NOOP("Legal"), "building.columns", QT_TRID_NOOP("Formal and precise"), "formal legal tone and precision"},
        {"medical", QT_TRID_NOOP("Medical"), "stethoscope", QT_TRID_NOOP("Clinical and precise"), "clinical, precise medical tone"},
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

// With instructions "Write it up." and style "casual" this gives "Write it up. Write in a relaxed,
// conversational." An unset style, or an id the table does not know, gives the instructions alone.
QString CustomTool::prompt() const
{
    if (style) {
        if (const std::optional<WritingStyle> row = WritingStyle::find(*style))
            return instructions + QStringLiteral(" Write in a ") + row->instruction + QLatin1Char('.');
    }
    return instructions;
}

// An empty array decodes to an empty list, which differs from nothing: the store takes the first
// as having no tools and the second as unreadable data to set aside. One bad element rejects the
// whole list, so a later save cannot silently drop it.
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
        // A missing key yields an undefined value, which is not a string, so this one test catches
        // both absent and wrongly typed fields. Empty strings pass.
        if (!id.isString() || !name.isString() || !detail.isString() || !instructions.isString())
            return std::nullopt;
        // Style is optional: absent and null both mean no style. A string is accepted without
        // checking it against the table, so an unknown id survives being loaded and saved again.
        if (!style.isUndefined() && !style.isNull() && !style.isString())
            return std::nullopt;
        const std::optional<QUuid> uuid = parseUuidText(id.toString());
        if (!uuid)
            return std::nullopt;
        CustomTool tool;
        // Replaces the random id the new tool was constructed with; favourite keys refer to tools
        // by this id, so it must stay the same across loads.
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
        // An unset style writes no key at all, rather than null or an empty string.
        if (tool.style)
            object.insert(QLatin1String("style"), *tool.style);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace ombrin
