#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace ombrin {

// Records of the sync interface. Only texts travel; audio stays on the device. Times are whole
// milliseconds since 1970; ids are 36-character upper-case UUID texts. Fields carry their key's name.

// One note or the record of its deletion; encoded for a push, decoded from a changes page.
struct SyncNotePayload
{
    QString id;
    QString title;
    QString transcript;
    std::optional<QString> segments_json; // a JSON array of transcript segments, as text
    std::optional<QString> summary;
    std::optional<QString> translation;
    std::optional<QString> translation_language;
    double duration_seconds = 0;
    std::optional<QString> folder_id;
    std::optional<QString> chat_json;
    qint64 created_at_ms = 0;
    qint64 updated_at_ms = 0;
    bool deleted = false;

    // Absent optionals are left out, never written as null.
    QJsonObject toJsonObject() const;
    static SyncNotePayload fromJsonObject(const QJsonObject &object);
    bool operator==(const SyncNotePayload &) const = default;
};

// One folder or the record of its deletion; every field is required.
struct SyncFolderPayload
{
    QString id;
    QString name;
    QString icon;
    QString color;
    qint64 created_at_ms = 0;
    qint64 updated_at_ms = 0;
    bool deleted = false;

    QJsonObject toJsonObject() const;
    static SyncFolderPayload fromJsonObject(const QJsonObject &object);
    bool operator==(const SyncFolderPayload &) const = default;
};

// Body of POST /api/v1/sync/push; both arrays are always written.
struct SyncPushBody
{
    QList<SyncNotePayload> notes;
    QList<SyncFolderPayload> folders;

    QJsonObject toJsonObject() const;
    // Compact JSON; throws EncodingError for a non-finite duration.
    QByteArray toJson() const;
    bool operator==(const SyncPushBody &) const = default;
};

// Reply of the push.
struct SyncPushResponse
{
    qint64 accepted_notes = 0;
    qint64 accepted_folders = 0;
    qint64 server_time_ms = 0;

    static SyncPushResponse fromJson(const QByteArray &bytes);
    static SyncPushResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const SyncPushResponse &) const = default;
};

// One page of GET /api/v1/sync/changes?since=<cursor>; one bad record fails the page.
struct SyncChangesResponse
{
    QList<SyncNotePayload> notes;
    QList<SyncFolderPayload> folders;
    qint64 cursor = 0;
    bool has_more = false;

    static SyncChangesResponse fromJson(const QByteArray &bytes);
    static SyncChangesResponse fromJsonObject(const QJsonObject &object);
    bool operator==(const SyncChangesResponse &) const = default;
};

} // namespace ombrin
