#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace ombrin {

class StoreObject;

// How a property's value is kept in its QVariant slot and in its column.
enum class StoreType {
    Uuid,   // QUuid; column text in upper case with hyphens
    Text,   // QString
    Double, // double
    Date,   // QDateTime; column integer milliseconds since 1970
    Bool,   // bool; column integer 0/1
    Coded,  // any value the property's codec turns into bytes and back; column text
};

// Turns a Coded property's value into bytes and back. decode gives nothing for bytes it cannot read;
// such a row is skipped with one log line rather than loaded half-decoded.
struct StoreCodec
{
    std::function<QByteArray(const QVariant &)> encode;
    std::function<std::optional<QVariant>(const QByteArray &)> decode;
};

struct StoreProperty
{
    QString name;
    StoreType type = StoreType::Text;
    bool optional = false;      // a null QVariant is "absent"
    QVariant defaultValue;      // the schema default; a null QVariant means none
    bool unique = false;        // one object per value (the id)
    bool indexed = false;       // fetched by or sorted on
    QString previousName;       // an older store's column name, renamed on open
    QString relationshipTo;     // holds the id of an object of that entity; deleting it nullifies this
    QString fillExpression;     // SQL over the row's columns that fills this column when an older store gains it
    StoreCodec codec;           // for Coded only
};

// An index over several columns, so that a read of only those columns never touches the table's
// pages (where long texts spill into overflow pages).
struct StoreIndex
{
    QString name;
    QStringList columns;
};

// One model: its persisted properties in declaration order and how to make an empty object.
// The property at idIndex is the unique id every fetch and save keys on.
struct StoreEntity
{
    QString name;
    QList<StoreProperty> properties;
    QList<StoreIndex> coveringIndexes;
    std::function<std::shared_ptr<StoreObject>()> make;
    int idIndex = 0;

    int indexOf(const QString &property) const
    {
        for (int i = 0; i < properties.size(); ++i)
            if (properties[i].name == property)
                return i;
        return -1;
    }
};

// The versioned set of models a store is opened with. The version "major.minor.patch" is kept in
// SQLite's user_version as major*10000 + minor*100 + patch.
struct StoreSchema
{
    QString version;
    QList<const StoreEntity *> entities;

    int userVersion() const;
    const StoreEntity *entity(const QString &name) const;
};

} // namespace ombrin
