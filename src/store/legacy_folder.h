#pragma once

#include "store/legacy_note.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

namespace ombrin {

// The in-memory record of a folder. Equal when all five fields are equal.
struct LegacyFolder
{
    QUuid id;
    QString name;
    QString icon;   // a symbol name
    QString color;  // a colour name
    QDateTime createdAt;

    static LegacyFolder fromJson(const QJsonValue &value, DateCoding dates);
    static QList<LegacyFolder> listFromJson(const QByteArray &json, DateCoding dates);
    QJsonObject toJson(DateCoding dates) const;

    bool operator==(const LegacyFolder &other) const = default;
};

size_t qHash(const LegacyFolder &folder, size_t seed = 0);

} // namespace ombrin
