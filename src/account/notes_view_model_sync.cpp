// The notes view model's sync operations (declared in store/notes_view_model.h): they speak the
// backend's wire records, so they live with the sync pass rather than in the store folder.

#include "backend/sync_wire.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/store_context.h"
#include "platform/uuid_text.h"
#include "store/audio_files.h"
#include "store/decoding_error.h"
#include "store/notes_list_model.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"

#include <QJsonDocument>

#include <cmath>

namespace ombrin {

namespace {

// Milliseconds as a time; nothing for values a date cannot hold.
std::optional<QDateTime> timeFromMs(qint64 ms)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QString> segmentsText(const std::optional<QList<TranscriptSegment>> &segments)
{
    if (!segments || segments->isEmpty())
        return std::nullopt;
    for (const TranscriptSegment &s : *segments)
        if (!std::isfinite(s.start) || !std::isfinite(s.end))
            return std::nullopt; // cannot be written as JSON
    return QString::fromUtf8(QJsonDocument(TranscriptSegment::listToJson(*segments)).toJson(QJsonDocument::Compact));
}

std::optional<QList<TranscriptSegment>> segmentsFrom(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    try {
        return TranscriptSegment::listFromJson(doc.array());
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

QSet<QUuid> parsedIds(const QSet<QString> &ids)
{
    QSet<QUuid> result;
    for (const QString &text : ids)
        if (const auto id = parseUuidText(text))
            result.insert(*id);
    return result;
}

// The local changes still waiting to be pushed, read once per page: a pulled record never overwrites
// one of them unless it is newer, so the local change goes with the next pass instead of being lost.
struct Unpushed
{
    QSet<QString> dirtyNotes = SyncService::readIdSet(QLatin1String(SyncService::dirtyNotesKey));
    QSet<QString> dirtyFolders = SyncService::readIdSet(QLatin1String(SyncService::dirtyFoldersKey));
    QHash<QString, qint64> deletedNotes = SyncService::readTombstones(QLatin1String(SyncService::deletedNotesKey));
    QHash<QString, qint64> deletedFolders = SyncService::readTombstones(QLatin1String(SyncService::deletedFoldersKey));

    // A local deletion at least as new as the pulled record.
    static bool deletedSince(const QHash<QString, qint64> &tombstones, const QUuid &id, qint64 updatedMs)
    {
        const auto it = tombstones.constFind(uuidText(id));
        return it != tombstones.cend() && *it >= updatedMs;
    }
    // A marked local change whose change time (as it goes on the wire) is at least the pulled one's.
    static bool markedSince(const QSet<QString> &marks, const QUuid &id, qint64 localMs, qint64 updatedMs)
    {
        return marks.contains(uuidText(id)) && localMs >= updatedMs;
    }
};

} // namespace

QList<SyncNotePayload> NotesViewModel::notePayloads(const QSet<QString> &ids)
{
    const QSet<QUuid> wanted = parsedIds(ids);
    QList<SyncNotePayload> records;
    for (const auto &row : listModel()->rows()) {
        if (!wanted.contains(row.id))
            continue;
        // The stored note, not the list row: the row need not carry every text.
        const auto note = m_context.fetchByID<Note>(row.id);
        if (!note)
            continue;
        SyncNotePayload p;
        p.id = uuidText(note->id());
        p.title = note->title();
        p.transcript = note->transcript();
        p.segments_json = segmentsText(note->segments());
        p.summary = note->summary();
        p.translation = note->translation();
        p.translation_language = note->translationLanguage();
        p.duration_seconds = note->duration();
        if (const auto folder = note->folderID())
            p.folder_id = uuidText(*folder);
        // No conversation is left out rather than sent as "[]": a newer edit from a device that never
        // had the chat must not wipe it on the others, which apply chat_json only when it is there.
        if (const QString chat = note->chatMessagesJSON(); !chat.isEmpty() && chat != QLatin1String("[]"))
            p.chat_json = chat;
        p.created_at_ms = note->createdAt().toMSecsSinceEpoch();
        p.updated_at_ms = note->updatedAt().toMSecsSinceEpoch();
        records.append(p);
    }
    return records;
}

QList<SyncFolderPayload> NotesViewModel::folderPayloads(const QSet<QString> &ids) const
{
    const QSet<QUuid> wanted = parsedIds(ids);
    QList<SyncFolderPayload> records;
    for (const LegacyFolder &folder : m_folders) {
        if (!wanted.contains(folder.id))
            continue;
        const qint64 created = folder.createdAt.toMSecsSinceEpoch();
        records.append({uuidText(folder.id), folder.name, folder.icon, folder.color, created, created, false});
    }
    return records;
}

bool NotesViewModel::applyRemoteChanges(const QList<SyncNotePayload> &notes, const QList<SyncFolderPayload> &folders)
{
    if (notes.isEmpty() && folders.isEmpty())
        return true;
    // Audio of pulled deletions, removed only once the deletions are saved.
    QStringList audioOfDeleted;
    const Unpushed unpushed;

    for (const SyncFolderPayload &record : folders) {
        const auto id = parseUuidText(record.id);
        if (!id)
            continue;
        auto folder = m_context.fetchByID<Folder>(*id);
        // A folder goes on the wire with its creation time: a marked one is replaced only by a record
        // newer than that, which in practice is a deletion made elsewhere.
        if (folder && unpushed.markedSince(unpushed.dirtyFolders, *id, folder->createdAt().toMSecsSinceEpoch(),
                                           record.updated_at_ms))
            continue;
        if (record.deleted) {
            if (folder)
                m_context.deleteObject(folder);
        } else if (unpushed.deletedSince(unpushed.deletedFolders, *id, record.updated_at_ms)) {
            continue;
        } else if (folder) {
            folder->setName(record.name);
            folder->setIcon(record.icon);
            folder->setColor(record.color);
        } else if (const auto created = timeFromMs(record.created_at_ms)) {
            m_context.insert(Folder::create(*id, record.name, record.icon, record.color, *created));
        }
    }

    for (const SyncNotePayload &record : notes) {
        const auto id = parseUuidText(record.id);
        if (!id)
            continue;
        auto note = m_context.fetchByID<Note>(*id);
        if (note && unpushed.markedSince(unpushed.dirtyNotes, *id, note->updatedAt().toMSecsSinceEpoch(),
                                         record.updated_at_ms))
            continue;
        if (!note && unpushed.deletedSince(unpushed.deletedNotes, *id, record.updated_at_ms))
            continue;
        if (record.deleted) {
            if (note) {
                if (const auto name = note->audioFileName(); name && !name->isEmpty())
                    audioOfDeleted.append(*name);
                m_context.deleteObject(note);
            }
            continue;
        }
        if (note && note->updatedAt().toMSecsSinceEpoch() >= record.updated_at_ms)
            continue;
        const auto updated = timeFromMs(record.updated_at_ms);
        const auto created = timeFromMs(record.created_at_ms);
        if (!updated || !created || !std::isfinite(record.duration_seconds))
            continue;
        if (!note) {
            note = Note::create(*id, QString(), QString(), std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0,
                                *created, Clock::shared().now());
            note->setChatMessagesJSON(QStringLiteral("[]"));
            note->setTranscriptionStatus(QStringLiteral("success"));
            m_context.insert(note);
        }
        note->setTitle(record.title);
        note->setTranscript(record.transcript);
        note->setSegments(segmentsFrom(record.segments_json));
        note->setSummary(record.summary);
        note->setTranslation(record.translation);
        note->setTranslationLanguage(record.translation_language);
        note->setDuration(record.duration_seconds);
        note->setFolderID(record.folder_id ? parseUuidText(*record.folder_id) : std::nullopt);
        note->setUpdatedAt(*updated);
        if (record.chat_json)
            note->setChatMessagesJSON(*record.chat_json);
    }

    const bool saved = m_context.save();
    if (saved) {
        // Only a bare name inside Recordings or Imports is ever removed.
        const QString documents = Paths::documentsDir();
        for (const QString &name : std::as_const(audioOfDeleted))
            AudioFiles::remove(documents, name);
    } else {
        // Nothing of the page stays half-applied in memory; the pass fetches it again.
        m_context.rollback();
    }
    loadFolders();
    loadNotes();
    updateWidgetSnapshot();
    return saved;
}

} // namespace ombrin
