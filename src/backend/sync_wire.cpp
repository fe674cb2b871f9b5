#include "backend/sync_wire.h"

#include "backend/wire_json.h"

#include <QJsonArray>

namespace ombrin {

namespace {

void putOptional(QJsonObject &object, const char *key, const std::optional<QString> &value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}

} // namespace

QJsonObject SyncNotePayload::toJsonObject() const
{
    QJsonObject o{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("transcript"), transcript},
        {QStringLiteral("duration_seconds"), duration_seconds},
        {QStringLiteral("created_at_ms"), created_at_ms},
        {QStringLiteral("updated_at_ms"), updated_at_ms},
        {QStringLiteral("deleted"), deleted},
    };
    putOptional(o, "segments_json", segments_json);
    putOptional(o, "summary", summary);
    putOptional(o, "translation", translation);
    putOptional(o, "translation_language", translation_language);
    putOptional(o, "folder_id", folder_id);
    putOptional(o, "chat_json", chat_json);
    return o;
}

SyncNotePayload SyncNotePayload::fromJsonObject(const QJsonObject &object)
{
    const wire::Reader r(object, QStringLiteral("note"));
    SyncNotePayload p;
    p.id = r.text(QStringLiteral("id"));
    p.title = r.text(QStringLiteral("title"));
    p.transcript = r.text(QStringLiteral("transcript"));
    p.segments_json = r.optionalText(QStringLiteral("segments_json"));
    p.summary = r.optionalText(QStringLiteral("summary"));
    p.translation = r.optionalText(QStringLiteral("translation"));
    p.translation_language = r.optionalText(QStringLiteral("translation_language"));
    p.duration_seconds = r.number(QStringLiteral("duration_seconds"));
    p.folder_id = r.optionalText(QStringLiteral("folder_id"));
    p.chat_json = r.optionalText(QStringLiteral("chat_json"));
    p.created_at_ms = r.integer(QStringLiteral("created_at_ms"));
    p.updated_at_ms = r.integer(QStringLiteral("updated_at_ms"));
    p.deleted = r.boolean(QStringLiteral("deleted"));
    return p;
}

QJsonObject SyncFolderPayload::toJsonObject() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("icon"), icon},
        {QStringLiteral("color"), color},
        {QStringLiteral("created_at_ms"), created_at_ms},
        {QStringLiteral("updated_at_ms"), updated_at_ms},
        {QStringLiteral("deleted"), deleted},
    };
}

SyncFolderPayload SyncFolderPayload::fromJsonObject(const QJsonObject &object)
{
    const wire::Reader r(object, QStringLiteral("folder"));
    return {r.text(QStringLiteral("id")),
            r.text(QStringLiteral("name")),
            r.text(QStringLiteral("icon")),
            r.text(QStringLiteral("color")),
            r.integer(QStringLiteral("created_at_ms")),
            r.integer(QStringLiteral("updated_at_ms")),
            r.boolean(QStringLiteral("deleted"))};
}

QJsonObject SyncPushBody::toJsonObject() const
{
    QJsonArray noteArray;
    for (const SyncNotePayload &n : notes)
        noteArray.append(n.toJsonObject());
    QJsonArray folderArray;
    for (const SyncFolderPayload &f : folders)
        folderArray.append(f.toJsonObject());
    return {{QStringLiteral("notes"), noteArray}, {QStringLiteral("folders"), folderArray}};
}

QByteArray SyncPushBody::toJson() const { return wire::encode(toJsonObject()); }

SyncPushResponse SyncPushResponse::fromJson(const QByteArray &bytes) { return fromJsonObject(wire::parseObject(bytes)); }

SyncPushResponse SyncPushResponse::fromJsonObject(const QJsonObject &object)
{
    const wire::Reader r(object);
    return {r.integer(QStringLiteral("accepted_notes")), r.integer(QStringLiteral("accepted_folders")),
            r.integer(QStringLiteral("server_time_ms"))};
}

SyncChangesResponse SyncChangesResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

SyncChangesResponse SyncChangesResponse::fromJsonObject(const QJsonObject &object)
{
    const wire::Reader r(object);
    SyncChangesResponse page;
    page.notes = r.objectList<SyncNotePayload>(QStringLiteral("notes"), &SyncNotePayload::fromJsonObject);
    page.folders = r.objectList<SyncFolderPayload>(QStringLiteral("folders"), &SyncFolderPayload::fromJsonObject);
    page.cursor = r.integer(QStringLiteral("cursor"));
    page.has_more = r.boolean(QStringLiteral("has_more"));
    return page;
}

} // namespace ombrin
