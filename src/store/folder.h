/*
 * Wraps the numbered values of a store object in typed getters and setters for a folder. Property
 * gives the numbers, and legacyRecord copies the values out into a plain record.
 */
#pragma once

#include "platform/store_object.h"
#include "store/legacy_folder.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>

namespace ombrin {

// The stored folder. Its notes are the notes whose folderID holds its id.
class Folder final : public StoreObject
{
public:
    // Counts from 0 in the order of makeEntity's property list; add or move an entry in both
    // places.
    enum Property { Id, Name, Icon, Color, CreatedAt };

    static const StoreEntity &entity();

    Folder();
    static std::shared_ptr<Folder> create(const QUuid &id, const QString &name, const QString &icon,
                                          const QString &color, const QDateTime &createdAt);

    // Has no setter of its own: create writes the id through setValue.
    QUuid id() const { return value(Id).toUuid(); }
    QString name() const { return value(Name).toString(); }
    void setName(const QString &v) { setValue(Name, v); }
    QString icon() const { return value(Icon).toString(); }
    void setIcon(const QString &v) { setValue(Icon, v); }
    QString color() const { return value(Color).toString(); }
    void setColor(const QString &v) { setValue(Color, v); }
    QDateTime createdAt() const { return value(CreatedAt).toDateTime(); }
    void setCreatedAt(const QDateTime &v) { setValue(CreatedAt, v); }

    // Fills LegacyFolder by position. Name, icon and color are all strings, so a swapped order
    // would still compile.
    LegacyFolder legacyRecord() const { return {id(), name(), icon(), color(), createdAt()}; }
};

} // namespace ombrin
