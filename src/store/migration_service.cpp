/*
 * Moves notes, their folder membership and folders from JSON blobs in the preferences into the
 * store, in three steps of the same shape. A step returns if its done flag is set, decodes its
 * blob, changes objects in the StoreContext, saves, and then sets the flag; a missing blob counts
 * as done too. When a save fails the step rolls back and leaves the flag unset, which is what
 * makes the next launch try again. The notes step and the folder ID step read the same blob, so it
 * has to stay in the preferences after the first of them.
 */
#include "store/migration_service.h"

#include "platform/preferences.h"
#include "platform/store_context.h"
#include "store/audio_files.h"
#include "store/decoding_error.h"
#include "store/folder.h"
#include "store/legacy_folder.h"
#include "store/legacy_note.h"
#include "store/note.h"

#include <QDebug>
#include <QHash>
#include <QSet>

namespace ombrin {

namespace {

const QString notesKey = QStringLiteral("saved_notes");
const QString foldersKey = QStringLiteral("savedFolders");
const QString notesDoneKey = QStringLiteral("migration_v1_notes_complete");
const QString failCountKey = QStringLiteral("migration_v1_fail_count");
const QString corruptKey = QStringLiteral("migration_v1_corrupt");
const QString folderIDsDoneKey = QStringLiteral("migration_v1_folderids_complete");
const QString foldersDoneKey = QStringLiteral("migration_folders_to_swiftdata_complete");

Preferences &d()
{
    return Preferences::standard();
}

// A flag that was never written reads as not done.
bool done(const QString &key)
{
    return d().boolValue(key).value_or(false);
}

void warn(const QString &line)
{
    qWarning().noquote() << QStringLiteral("⚠️ ") + line;
}

} // namespace

void MigrationService::migrateNotes(StoreContext &context)
{
    // Stands before the done check, so the key is removed on every call, also long after the notes
    // have moved.
    d().remove(QStringLiteral("openai_api_key"));
    if (done(notesDoneKey))
        return;
    const auto blob = d().data(notesKey);
    if (!blob) {
        d().setBool(notesDoneKey, true);
        return;
    }
    QList<LegacyNote> old;
    try {
        old = LegacyNote::listFromJson(*blob, DateCoding::Iso8601);
    } catch (const DecodingError &) {
        // The counter lives in the preferences, so it adds up over launches: with nothing stored
        // the first failure gives 0 + 1 = 1, and the third also sets the corrupt flag. The done
        // flag stays unset in either case.
        const qint64 attempts = d().integerValue(failCountKey).value_or(0) + 1;
        d().setInteger(failCountKey, attempts);
        if (attempts >= 3)
            d().setBool(corruptKey, true);
        warn(QStringLiteral("MigrationService: LegacyNote decode failed (attempt %1)").arg(attempts));
        return;
    }
    for (const LegacyNote &legacy : std::as_const(old)) {
        std::optional<QString> fileName;
        if (legacy.audioFilePath) {
            const QString name = AudioFiles::lastPathComponent(*legacy.audioFilePath);
            // An empty name is stored as no audio at all, not as an empty string.
            if (!name.isEmpty())
                fileName = name;
        }
        // The folder ID is not among the creation values; migrateFolderIDs fills it in afterwards
        // from the same blob.
        context.insert(Note::create(legacy.id, legacy.title, legacy.transcript, legacy.summary, legacy.translation,
                                    legacy.translationLanguage, fileName, legacy.duration, legacy.createdAt,
                                    legacy.updatedAt));
    }
    if (!context.save()) {
        warn(QStringLiteral("MigrationService: SwiftData save failed: ") + context.lastError());
        // Drops the pending inserts, so that a later save on this context does not write them
        // while the flag still says the step is open.
        context.rollback();
        return;
    }
    d().setBool(notesDoneKey, true);
}

void MigrationService::migrateFolderIDs(StoreContext &context)
{
    if (done(folderIDsDoneKey) || !done(notesDoneKey))
        return;
    const auto blob = d().data(notesKey);
    if (!blob) {
        d().setBool(folderIDsDoneKey, true);
        return;
    }
    QList<LegacyNote> old;
    try {
        old = LegacyNote::listFromJson(*blob, DateCoding::Iso8601);
    } catch (const DecodingError &) {
        warn(QStringLiteral("MigrationService: folderID migration — LegacyNote decode failed; will retry"));
        return;
    }
    // A repeated old id keeps the folder of its first occurrence.
    QHash<QUuid, QUuid> folderOf;
    for (const LegacyNote &legacy : std::as_const(old))
        if (legacy.folderID && !folderOf.contains(legacy.id))
            folderOf.insert(legacy.id, *legacy.folderID);
    if (folderOf.isEmpty()) {
        d().setBool(folderIDsDoneKey, true);
        return;
    }
    const auto notes = context.fetch<Note>();
    if (!notes) {
        warn(QStringLiteral("MigrationService: folderID migration — SwiftData fetch failed; will retry"));
        return;
    }
    for (const auto &note : *notes) {
        // A folder the note already has wins over the old one, so a retry does not move back a
        // note filed in the meantime.
        if (note->folderID())
            continue;
        const auto it = folderOf.constFind(note->id());
        if (it != folderOf.cend())
            note->setFolderID(*it);
    }
    if (!context.save()) {
        warn(QStringLiteral("MigrationService: folderID migration — SwiftData save failed: ") + context.lastError()
             + QStringLiteral("; will retry"));
        context.rollback();
        return;
    }
    d().setBool(folderIDsDoneKey, true);
}

void MigrationService::migrateFolders(StoreContext &context)
{
    if (done(foldersDoneKey))
        return;
    const auto blob = d().data(foldersKey);
    if (!blob) {
        d().setBool(foldersDoneKey, true);
        return;
    }
    QList<LegacyFolder> old;
    try {
        // Dates in the folder blob are numbers counted from 2001, while the notes blob holds ISO
        // text; the two codings are not interchangeable.
        old = LegacyFolder::listFromJson(*blob, DateCoding::SecondsSince2001);
    } catch (const DecodingError &) {
        // An unreadable folder list is given up for good.
        d().setBool(foldersDoneKey, true);
        return;
    }
    if (old.isEmpty()) {
        d().setBool(foldersDoneKey, true);
        return;
    }
    QSet<QUuid> stored;
    if (const auto folders = context.fetch<Folder>())
        for (const auto &folder : *folders)
            stored.insert(folder->id());
    // A folder whose id was found in the store is not inserted again, so its stored name, icon and
    // colour stay as they are.
    for (const LegacyFolder &legacy : std::as_const(old))
        if (!stored.contains(legacy.id))
            context.insert(Folder::create(legacy.id, legacy.name, legacy.icon, legacy.color, legacy.createdAt));
    if (!context.save()) {
        warn(QStringLiteral("MigrationService: folder→SwiftData save failed: ") + context.lastError()
             + QStringLiteral("; will retry"));
        context.rollback();
        return;
    }
    d().setBool(foldersDoneKey, true);
}

} // namespace ombrin
