/*
 * Checks both directions of the conversion behind a sync: local notes, folders and deletions into
 * records to send, and received records into the local store. The tests call the payload and
 * tombstone functions and applyRemoteChanges() directly, without a pass, then look at stored rows,
 * lists, files and signals. A received note has to be newer than the local one to replace it,
 * while folders and deletions apply whatever their times. Rows changed directly in the store are
 * saved before the view model works on them.
 */
#include "sync_test.h"

#include "platform/paths.h"
#include "store/audio_files.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace ombrin;
using namespace ombrin::test;

namespace {

class SyncRecordsTest : public SyncFixture
{
protected:
    // Hides the fixture's function of the same name, which reads marks by key; tests that want
    // those write SyncFixture::stored. The result is null when no row has the id, which the
    // deletion tests rely on.
    std::shared_ptr<Note> stored(const QUuid &id) { return context().fetchByID<Note>(id); }
    QSet<QString> keys(const QJsonObject &o)
    {
        const QStringList names = o.keys();
        return QSet<QString>(names.cbegin(), names.cend());
    }
    static QSet<QString> set(std::initializer_list<const char *> names)
    {
        QSet<QString> s;
        for (const char *n : names)
            s.insert(QLatin1String(n));
        return s;
    }
    // The optional fields stay unset, so applying this record as it is clears a summary,
    // translation or folder of the local note. Tests set the fields they need.
    SyncNotePayload remote(const QUuid &id, qint64 updatedMs)
    {
        SyncNotePayload p;
        p.id = uuidText(id);
        p.title = QStringLiteral("Remote");
        p.transcript = QStringLiteral("remote words");
        p.duration_seconds = 9;
        p.created_at_ms = 1000;
        p.updated_at_ms = updatedMs;
        return p;
    }
    static QDateTime ms(qint64 v) { return QDateTime::fromMSecsSinceEpoch(v, Qt::UTC); }
};

TEST_F(SyncRecordsTest, NotePayloadsCarryExactlyTheKeysOfWhatTheNoteHolds)
{
    const QUuid bare = addStoredNote(1, QStringLiteral("Bare"));
    const QUuid full = addStoredNote(2, QStringLiteral("Full"));
    // Exists but is not asked for below, so a result of two records shows that the ids select and
    // the whole list is not sent.
    const QUuid unmarked = addStoredNote(3);
    auto note = stored(full);
    note->setSummary(QStringLiteral("sum"));
    note->setTranslation(QStringLiteral("traduction"));
    note->setTranslationLanguage(QStringLiteral("fr"));
    note->setFolderID(QUuid::createUuid());
    note->setSegments(QList<TranscriptSegment>{TranscriptSegment(0, 1.5, QStringLiteral("hi"), QStringLiteral("A"))});
    note->setChatMessagesJSON(QStringLiteral("[{\"role\":\"user\"}]"));
    // Differs from the creation time and has odd milliseconds, so mixing up the two times or
    // cutting them to seconds would show.
    note->setUpdatedAt(ms(1700000005123));
    context().save();
    viewModel->loadNotes();

    // Lower-case ids are read as the same ids; a marked id without a note gives nothing.
    const QList<SyncNotePayload> records = viewModel->notePayloads(
        {uuidText(bare).toLower(), uuidText(full), uuidText(QUuid::createUuid())});
    ASSERT_EQ(records.size(), 2);
    // Newest first, as the list shows them.
    const QJsonObject fullJson = records[0].toJsonObject();
    const QJsonObject bareJson = records[1].toJsonObject();
    // No conversation ("[]") is left out, so it cannot wipe a chat on another device.
    EXPECT_EQ(keys(bareJson), set({"id", "title", "transcript", "duration_seconds", "created_at_ms", "updated_at_ms",
                                   "deleted"}));
    // The seven keys of the bare note plus summary, translation, its language, folder, segments
    // and chat make 13.
    EXPECT_EQ(keys(fullJson).size(), 13);
    EXPECT_EQ(records[0].id, uuidText(full));
    EXPECT_EQ(records[0].updated_at_ms, 1700000005123);
    EXPECT_EQ(records[0].created_at_ms, 1700000002000);
    EXPECT_FALSE(records[0].deleted);
    // Segments travel as JSON text inside the record, so they are parsed once more here.
    const auto segments = QJsonDocument::fromJson(records[0].segments_json->toUtf8()).array();
    ASSERT_EQ(segments.size(), 1);
    EXPECT_EQ(segments[0].toObject().value(QStringLiteral("speaker")).toString(), QStringLiteral("A"));
    EXPECT_EQ(records[0].chat_json, QStringLiteral("[{\"role\":\"user\"}]"));
    Q_UNUSED(unmarked);
}

TEST_F(SyncRecordsTest, FoldersAndTombstones)
{
    const QUuid folder = QUuid::createUuid();
    viewModel->createFolder({folder, QStringLiteral("Work"), QStringLiteral("briefcase"), QStringLiteral("red"), ms(1700000000500)});
    const QList<SyncFolderPayload> folders = viewModel->folderPayloads({uuidText(folder), uuidText(QUuid::createUuid())});
    ASSERT_EQ(folders.size(), 1);
    // The folder's creation time goes out as both created_at_ms and updated_at_ms, hence the same
    // value twice.
    EXPECT_EQ(folders[0], (SyncFolderPayload{uuidText(folder), QStringLiteral("Work"), QStringLiteral("briefcase"),
                                             QStringLiteral("red"), 1700000000500, 1700000000500, false}));

    const QString gone = uuidText(QUuid::createUuid());
    // The value 77 is the deletion time and becomes updated_at_ms. All seven keys are still sent,
    // the other fields with their default values.
    const auto noteStones = SyncPass::noteTombstones({{gone, 77}});
    ASSERT_EQ(noteStones.size(), 1);
    EXPECT_EQ(keys(noteStones[0].toJsonObject()),
              set({"id", "title", "transcript", "duration_seconds", "created_at_ms", "updated_at_ms", "deleted"}));
    SyncNotePayload expected;
    expected.id = gone;
    expected.updated_at_ms = 77;
    expected.deleted = true;
    EXPECT_EQ(noteStones[0], expected);
    // A folder tombstone has an empty name and creation time 0, but its icon and colour are filled
    // with fixed names instead of being left empty.
    EXPECT_EQ(SyncPass::folderTombstones({{gone, 78}}),
              (QList<SyncFolderPayload>{{gone, QString(), QStringLiteral("folder.fill"), QStringLiteral("indigo"), 0, 78, true}}));
}

TEST_F(SyncRecordsTest, OnlyAStrictlyNewerRemoteNoteReplacesTheLocalOne)
{
    struct Case
    {
        qint64 remoteMs;
        bool replaced;
    };
    // The local note was updated at 1700000001000. The same time keeps it, 1 ms less keeps it, 1
    // ms more replaces it. At a tie the local note stays, so a page that is read twice does no
    // harm to it.
    for (const Case c : {Case{1700000001000, false}, Case{1700000000999, false}, Case{1700000001001, true}}) {
        const QUuid id = addStoredNote(1, QStringLiteral("Local"));
        context().save();
        viewModel->applyRemoteChanges({remote(id, c.remoteMs)}, {});
        EXPECT_EQ(stored(id)->title(), c.replaced ? QStringLiteral("Remote") : QStringLiteral("Local")) << c.remoteMs;
    }
}

TEST_F(SyncRecordsTest, ApplyingReplacesOptionalTextsButKeepsAChatThatIsNotSent)
{
    const QUuid id = addStoredNote(1);
    auto note = stored(id);
    note->setSummary(QStringLiteral("old summary"));
    note->setTranslation(QStringLiteral("old translation"));
    note->setChatMessagesJSON(QStringLiteral("[{\"keep\":1}]"));
    note->setAudioFileName(QStringLiteral("recording_1.m4a"));
    note->setSegments(QList<TranscriptSegment>{TranscriptSegment(0, 1, QStringLiteral("x"))});
    context().save();

    // The time is far later than the local one, so this record wins. Its folder id and segments
    // cannot be read; each then counts as no value, and the rest of the record is still applied.
    SyncNotePayload update = remote(id, 1800000000000);
    update.folder_id = QStringLiteral("not-a-uuid");
    update.segments_json = QStringLiteral("{broken");
    const QUuid folder = QUuid::createUuid();
    SyncNotePayload fresh = remote(QUuid::createUuid(), 1800000000000);
    // Received ids may be in lower case and must still lead to the same folder.
    fresh.folder_id = uuidText(folder).toLower();
    fresh.segments_json = QStringLiteral("[{\"start\":1,\"end\":2,\"text\":\"t\"}]");
    fresh.summary = QStringLiteral("new summary");
    SyncNotePayload chatted = remote(QUuid::createUuid(), 1800000000000);
    chatted.chat_json = QStringLiteral("[{\"a\":2}]");
    SyncNotePayload badId = remote(QUuid::createUuid(), 1800000000000);
    // QUuid itself would read an id in braces, but records take the plain form only, so this one
    // has to be skipped.
    badId.id = QLatin1Char('{') + badId.id + QLatin1Char('}');

    // Applying must leave the marks alone, otherwise each pulled note would be pushed back by the
    // next pass.
    const QStringList marksBefore = SyncFixture::stored(SyncService::dirtyNotesKey);
    viewModel->applyRemoteChanges({update, fresh, chatted, badId}, {});

    note = stored(id);
    EXPECT_EQ(note->title(), QStringLiteral("Remote"));
    // A summary or translation that is not in the record is removed here. A missing chat only
    // means that it was not sent, so the local one stays, and the record has no field for the
    // audio name, so the recording stays attached.
    EXPECT_FALSE(note->summary().has_value());
    EXPECT_FALSE(note->translation().has_value());
    EXPECT_FALSE(note->segments().has_value());
    EXPECT_FALSE(note->folderID().has_value());
    EXPECT_EQ(note->chatMessagesJSON(), QStringLiteral("[{\"keep\":1}]"));
    EXPECT_EQ(note->audioFileName(), QStringLiteral("recording_1.m4a"));
    EXPECT_EQ(note->updatedAt(), ms(1800000000000));

    const auto inserted = stored(*parseUuidText(fresh.id));
    ASSERT_TRUE(inserted);
    // A note new to this device arrives with its text finished and without a recording, so it must
    // not look as if a transcription were still due.
    EXPECT_EQ(inserted->transcriptionStatus(), QStringLiteral("success"));
    EXPECT_EQ(inserted->chatMessagesJSON(), QStringLiteral("[]"));
    EXPECT_FALSE(inserted->audioFileName().has_value());
    EXPECT_EQ(inserted->folderID(), folder);
    EXPECT_EQ(inserted->createdAt(), ms(1000));
    EXPECT_EQ(inserted->summary(), QStringLiteral("new summary"));
    ASSERT_TRUE(inserted->segments().has_value());
    EXPECT_EQ(inserted->segments()->size(), 1);
    EXPECT_EQ(stored(*parseUuidText(chatted.id))->chatMessagesJSON(), QStringLiteral("[{\"a\":2}]"));
    EXPECT_EQ(viewModel->notes().size(), 3); // the braced id was skipped
    EXPECT_EQ(SyncFixture::stored(SyncService::dirtyNotesKey), marksBefore);
    EXPECT_TRUE(SyncService::readTombstones(QLatin1String(SyncService::deletedNotesKey)).isEmpty());
}

TEST_F(SyncRecordsTest, APulledDeletionRemovesTheAudioFromItsOwnFolderOnly)
{
    struct Case
    {
        QString audio;
        QString directory; // where the file lies
        bool removed;
    };
    const QList<Case> cases{
        {QStringLiteral("import_talk.m4a"), QStringLiteral("Imports"), true},
        {QStringLiteral("recording_1.m4a"), QStringLiteral("Recordings"), true},
        // A name that is not bare is never followed out of its folder.
        {QStringLiteral("../outside.m4a"), QStringLiteral("Recordings"), false},
        // The file is missing: the note goes anyway.
        {QStringLiteral("recording_missing.m4a"), QString(), false},
    };
    // Opening a QFile for writing does not create missing directories, so both have to exist
    // first.
    QDir().mkpath(Paths::recordingsDir());
    QDir().mkpath(Paths::importsDir());
    // From the recordings folder "../outside.m4a" would lead to this file. It must still be there
    // after the loop.
    QFile outside(QDir(Paths::documentsDir()).filePath(QStringLiteral("outside.m4a")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.audio.toStdString());
        const QUuid id = addStoredNote(1);
        stored(id)->setAudioFileName(c.audio);
        context().save();
        QString path;
        // The path stays empty for the name with "..", whose file was made above, and for the
        // missing file; the check of the file is then left out.
        if (!c.directory.isEmpty() && AudioFiles::isBareFileName(c.audio)) {
            path = QDir(Paths::documentsDir()).filePath(c.directory + QLatin1Char('/') + c.audio);
            // Closed by its destructor at the end of this block, before the deletion is applied.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // The time 5 is far older than the note's 1700000001000, yet the note goes: a deletion is
        // not weighed against the local time.
        SyncNotePayload deletion = SyncPass::noteTombstones({{uuidText(id), 5}}).first();
        viewModel->applyRemoteChanges({deletion}, {});
        EXPECT_FALSE(stored(id));
        if (!path.isEmpty()) {
            EXPECT_EQ(QFile::exists(path), !c.removed);
        }
    }
    EXPECT_TRUE(outside.exists());
}

TEST_F(SyncRecordsTest, FoldersAreReplacedWithoutTimesAndTheirDeletionLeavesNotesAlone)
{
    const QUuid kept = QUuid::createUuid();
    const QUuid removed = QUuid::createUuid();
    viewModel->createFolder({kept, QStringLiteral("Old"), QStringLiteral("folder"), QStringLiteral("blue"), ms(1700000009000)});
    viewModel->createFolder({removed, QStringLiteral("Gone"), QStringLiteral("folder"), QStringLiteral("blue"), ms(1700000009000)});
    const QUuid note = addStoredNote(1);
    stored(note)->setFolderID(removed);
    context().save();
    setIds(SyncService::dirtyFoldersKey, {}); // pushed already: nothing local waits
    const QUuid added = QUuid::createUuid();

    QSignalSpy notesReloaded(viewModel.get(), &NotesViewModel::notesChanged);
    // An empty page must not reload the notes, hence no signal; the page of folders below gives
    // exactly one.
    viewModel->applyRemoteChanges({}, {});
    EXPECT_EQ(notesReloaded.count(), 0);

    // The four records replace a folder, delete one, add one and delete one that is unknown here,
    // which is ignored. The time 1 is far older than the local 1700000009000, but folders are not
    // compared by time.
    viewModel->applyRemoteChanges(
        {}, {{uuidText(kept), QStringLiteral("New"), QStringLiteral("star"), QStringLiteral("red"), 1, 1, false},
             {uuidText(removed), QString(), QStringLiteral("folder.fill"), QStringLiteral("indigo"), 0, 2, true},
             {uuidText(added), QStringLiteral("Added"), QStringLiteral("tray"), QStringLiteral("green"), 1700000001000, 0, false},
             {uuidText(QUuid::createUuid()), QString(), QStringLiteral("folder.fill"), QStringLiteral("indigo"), 0, 2, true}});
    ASSERT_EQ(viewModel->folders().size(), 2);
    EXPECT_EQ(viewModel->folders()[0].id, added); // oldest first
    EXPECT_EQ(viewModel->folders()[1].name, QStringLiteral("New"));
    EXPECT_EQ(viewModel->folders()[1].icon, QStringLiteral("star"));
    // Name and icon were taken over, while the creation time stays the local one, which keeps the
    // folder's place in the list.
    EXPECT_EQ(viewModel->folders()[1].createdAt, ms(1700000009000));
    // The note still names the deleted folder; only its own record may change that.
    EXPECT_EQ(stored(note)->folderID(), removed);
    EXPECT_EQ(notesReloaded.count(), 1);
}

// A folder chosen here and deleted on another device: the pull must not leave the list showing a
// folder that is gone (no "All" card is left to go back when it was the last one).
TEST_F(SyncRecordsTest, APulledFolderDeletionNeverLeavesTheListInAFolderThatIsGone)
{
    struct Case
    {
        const char *name;
        bool deleteSelected; // the pull deletes the chosen folder, else the other one
        bool notesFollow;    // the notes' own updates (out of the folder) come in the same page
        bool selectionKept;
    } cases[] = {
        {"the chosen folder, its notes still naming it", true, false, false},
        {"the chosen folder with its notes moved out", true, true, false},
        {"another folder", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both loops run over copies, as each deletion changes the list that the view model holds.
        // They clear what the previous case left.
        for (const LegacyFolder &f : QList<LegacyFolder>(viewModel->folders()))
            viewModel->deleteFolder(f.id);
        for (const NoteRow &row : QList<NoteRow>(viewModel->listModel()->rows()))
            viewModel->deleteNote(row.id);
        const QUuid work = QUuid::createUuid(), home = QUuid::createUuid();
        viewModel->createFolder({work, QStringLiteral("Work"), QStringLiteral("folder"), QStringLiteral("blue"), ms(1700000001000)});
        viewModel->createFolder({home, QStringLiteral("Home"), QStringLiteral("folder"), QStringLiteral("red"), ms(1700000002000)});
        const QUuid inWork = addStoredNote(1, QStringLiteral("Plan"));
        const QUuid loose = addStoredNote(2, QStringLiteral("Loose"));
        stored(inWork)->setFolderID(work);
        context().save();
        viewModel->loadNotes();
        // Setting up the case may have left marks of its own; they are emptied so that nothing
        // local waits when the deletion comes in.
        setIds(SyncService::dirtyFoldersKey, {});
        setIds(SyncService::dirtyNotesKey, {});
        viewModel->setSelectedFolderID(work);
        // Makes sure the choice really narrows the list to "Plan"; otherwise the check for all
        // notes at the end would prove nothing.
        ASSERT_EQ(viewModel->filteredRows().size(), 1);

        QSignalSpy selectionChanged(viewModel.get(), &NotesViewModel::selectedFolderIDChanged);
        const QUuid gone = c.deleteSelected ? work : home;
        QList<SyncNotePayload> notes;
        if (c.notesFollow) {
            // remote() sets no folder, so this record takes the note out of it. Its time is later
            // than the local 1700000001000, so it is applied.
            SyncNotePayload moved = remote(inWork, 1700000090000);
            moved.title = QStringLiteral("Plan");
            notes << moved;
        }
        ASSERT_TRUE(viewModel->applyRemoteChanges(
            notes, {{uuidText(gone), QString(), QStringLiteral("folder.fill"), QStringLiteral("indigo"), 0, 1700000090000, true}}));

        EXPECT_EQ(viewModel->folders().size(), 1);
        // Deleting a folder that is not chosen must neither change the choice nor signal a change.
        if (c.selectionKept) {
            EXPECT_EQ(viewModel->selectedFolderID(), work);
            EXPECT_EQ(viewModel->filteredRows().size(), 1);
            EXPECT_EQ(selectionChanged.count(), 0);
            continue;
        }
        // Without a chosen folder the list shows all notes. In the first case "Plan" still names
        // the deleted folder, so it could not be reached through any folder card.
        EXPECT_EQ(viewModel->selectedFolderID(), std::nullopt);
        EXPECT_EQ(selectionChanged.count(), 1) << "the list hears that it shows all notes again";
        QList<QUuid> shown;
        for (const NoteRow &row : viewModel->filteredRows())
            shown << row.id;
        // Newest first: "Loose" was created one second after "Plan".
        EXPECT_EQ(shown, (QList<QUuid>{loose, inWork})) << "every note is in view";
    }
}

} // namespace
