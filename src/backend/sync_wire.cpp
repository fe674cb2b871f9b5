/*
 * Converts the sync records to and from JSON. For a push, SyncPushBody::toJson collects the notes
 * and folders through their own toJsonObject and has wire::encode write the bytes. A changes page
 * runs the other way: wire::parseObject checks the bytes, then the array elements are decoded by
 * the payloads' fromJsonObject. Payload keys are spelled out separately for writing and reading,
 * so a renamed key must be changed in both methods.
 */
#include "backend/sync_wire.h"

#include "backend/wire_json.h"

#include <QJsonArray>

namespace ombrin {

namespace {

// Tests for presence, not content: an optional that holds an empty text is still written as "", so
// it stays distinct from an absent one.
void putOptional(QJsonObject &object, const char *key, const std::optional<QString> &value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}

} // namespace

QJsonObject SyncNotePayload::toJsonObject() const
{
    // A non-finite duration_seconds is accepted at this point; it is wire::encode that refuses it
    // when the whole body is written.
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
    SyncNotePayload p;
    p.id = json::requiredString(object, "id");
    p.title = json::requiredString(object, "title");
    p.transcript = json::requiredString(object, "transcript");
    p.segments_json = json::optionalString(object, "segments_json");
    p.summary = json::optionalString(object, "summary");
    p.translation = json::optionalString(object, "translation");
    p.translation_language = json::optionalString(object, "translation_language");
    // The member defaults do not stand in for missing keys: this, both times and the deleted flag
    // have to be in the reply, also for a deleted note.
    p.duration_seconds = json::requiredDouble(object, "duration_seconds");
    p.folder_id = json::optionalString(object, "folder_id");
    p.chat_json = json::optionalString(object, "chat_json");
    p.created_at_ms = wire::requiredInteger(object, "created_at_ms");
    p.updated_at_ms = wire::requiredInteger(object, "updated_at_ms");
    p.deleted = json::requiredBool(object, "deleted");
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
    // Filled by position: the first four members are all texts and the next two both integers, so
    // a swapped pair would compile and put values in the wrong fields.
    return {json::requiredString(object, "id"),
            json::requiredString(object, "name"),
            json::requiredString(object, "icon"),
            json::requiredString(object, "color"),
            wire::requiredInteger(object, "created_at_ms"),
            wire::requiredInteger(object, "updated_at_ms"),
            json::requiredBool(object, "deleted")};
}

QJsonObject SyncPushBody::toJsonObject() const
{
    // Starts as an empty array, so a push without notes still writes "notes":[]; the folders work
    // the same way.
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
    // Three integers filled by position; keep them in the order the struct declares them.
    return {wire::requiredInteger(object, "accepted_notes"), wire::requiredInteger(object, "accepted_folders"),
            wire::requiredInteger(object, "server_time_ms")};
}

SyncChangesResponse SyncChangesResponse::fromJson(const QByteArray &bytes)
{
    return fromJsonObject(wire::parseObject(bytes));
}

SyncChangesResponse SyncChangesResponse::fromJsonObject(const QJsonObject &object)
{
    SyncChangesResponse page;
    // A record that fails to decode throws out of this function before the cursor is returned, so
    // the caller cannot move past a page it has only partly read.
    page.notes = wire::requiredObjects<SyncNotePayload>(object, "notes", &SyncNotePayload::fromJsonObject);
    page.folders = wire::requiredObjects<SyncFolderPayload>(object, "folders", &SyncFolderPayload::fromJsonObject);
    page.cursor = wire::requiredInteger(object, "cursor");
    page.has_more = json::requiredBool(object, "has_more");
    return page;
}

} // namespace ombrin
