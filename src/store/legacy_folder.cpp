/*
 * Converts folder records to and from JSON and hashes them. Reading and writing use the same five
 * keys, and the caller must pass the same DateCoding both ways.
 */
#include "store/legacy_folder.h"

#include "platform/uuid_text.h"
#include "store/decoding_error.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>

namespace ombrin {

// All five keys are required; the first one missing or of the wrong type throws, and no partly
// filled folder is returned.
LegacyFolder LegacyFolder::fromJson(const QJsonValue &value, DateCoding dates)
{
    const QJsonObject object = json::object(value, "folder");
    LegacyFolder folder;
    folder.id = json::requiredUuid(object, "id");
    folder.name = json::requiredString(object, "name");
    folder.icon = json::requiredString(object, "icon");
    folder.color = json::requiredString(object, "color");
    folder.createdAt = json::requiredDate(object, "createdAt", dates);
    return folder;
}

QList<LegacyFolder> LegacyFolder::listFromJson(const QByteArray &data, DateCoding dates)
{
    return json::decodeList<LegacyFolder>(data, "folders", [dates](const QJsonValue &item) { return fromJson(item, dates); });
}

QJsonObject LegacyFolder::toJson(DateCoding dates) const
{
    // With ISO dates createdAt loses its fraction of a second, so a folder read back may not equal
    // the one written.
    return QJsonObject{
        {QStringLiteral("id"), uuidText(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("icon"), icon},
        {QStringLiteral("color"), color},
        {QStringLiteral("createdAt"), json::dateValue(createdAt, dates)},
    };
}

size_t qHash(const LegacyFolder &folder, size_t seed)
{
    // Mixes the same five fields that the defaulted == compares, so equal folders get equal
    // hashes.
    return qHashMulti(seed, folder.id, folder.name, folder.icon, folder.color, folder.createdAt);
}

} // namespace ombrin
