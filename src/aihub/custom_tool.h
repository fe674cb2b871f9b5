#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace ombrin {

// A writing style a custom tool may ask for.
struct WritingStyle
{
    QString id;
    QString label;
    QString icon;
    QString desc;
    QString instruction;
    bool operator==(const WritingStyle &) const = default;

    static const QList<WritingStyle> &all();
    static std::optional<WritingStyle> find(const QString &id);
};

// A user-defined AI tool.
struct CustomTool
{
    QUuid id = QUuid::createUuid();
    QString name;
    QString detail;
    QString instructions;
    std::optional<QString> style;
    bool operator==(const CustomTool &) const = default;

    // The message the tool sends: its instructions, plus " Write in a <instruction>." for a known style.
    QString prompt() const;

    // The stored list: a JSON array of {"id","name","detail","instructions"[,"style"]}. Decoding fails
    // (nothing) on bad JSON, a missing required key, an id that is not a UUID or a wrong type anywhere.
    static std::optional<QList<CustomTool>> decodeList(const QByteArray &json);
    static QByteArray encodeList(const QList<CustomTool> &tools);
};

} // namespace ombrin
