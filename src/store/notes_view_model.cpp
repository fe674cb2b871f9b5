/*
 * Stands between the store context and the screens: it loads notes and folders, applies edits, and
 * answers the folder filter and the text search. An edit of a note changes the stored object,
 * saves, and then refreshes that note's row and search entry; if the save fails, or earlier
 * changes were still pending, loadNotes reads the whole list again. The rows in m_list, the search
 * index and the cached records in m_fullNotes all mirror the store, so a change to notes has to
 * end in notesEdited. Edits of single notes and folders also leave a mark with the sync service.
 */
#include "store/notes_view_model.h"

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/store_context.h"
#include "platform/widget_center.h"
#include "store/audio_files.h"
#include "store/note_search_index.h"
#include "store/sync_service.h"
#include "store/text_snippet.h"

#include <QDebug>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace ombrin {

namespace {

const QString createdAtKey = QStringLiteral("createdAt");
QDateTime now()
{
    return Clock::shared().now();
}

// The stored note keeps the file name without its directory, so it does not depend on where the
// documents directory lies; legacySnapshot is handed that directory when a note is read back.
std::optional<QString> fileNameOf(const std::optional<QString> &path)
{
    if (!path)
        return std::nullopt;
    return AudioFiles::lastPathComponent(*path);
}

// The start time a note keeps: only while processing, and then the first one it was given.
std::optional<QDateTime> startTimeFor(const LegacyNote &record, const std::optional<QDateTime> &stored)
{
    if (record.transcriptionStatus != QLatin1String("processing"))
        return std::nullopt;
    // The stored time wins over the record's, so repeated updates during one processing run do not
    // restart it: stored 10:00 and record 10:05 give 10:00.
    if (stored)
        return stored;
    if (record.transcriptionStartedAt)
        return record.transcriptionStartedAt;
    return now();
}

// Leaves out the id, both dates, the start time and the chat messages. addNote passes the id and
// dates to Note::create, changeNote stamps updatedAt, and both callers work out the start time
// with startTimeFor. An update therefore keeps the creation date and the stored conversation as
// they were.
void copyRecordFields(Note &note, const LegacyNote &record)
{
    note.setTitle(record.title);
    note.setTranscript(record.transcript);
    note.setSummary(record.summary);
    note.setTranslation(record.translation);
    note.setTranslationLanguage(record.translationLanguage);
    note.setAudioFileName(fileNameOf(record.audioFilePath));
    note.setDuration(record.duration);
    note.setFolderID(record.folderID);
    note.setSegments(record.segments);
    note.setSpeakerNames(record.speakerNames);
    note.setTranscriptionStatus(record.transcriptionStatus);
    note.setLastTranscriptionError(record.lastTranscriptionError);
    note.setPodcastJobID(record.podcastJobID);
}

} // namespace

namespace {

// The list row of a stored note.
NoteRow rowOf(const Note &note)
{
    NoteRow row;
    row.id = note.id();
    row.title = note.title();
    row.createdAt = note.createdAt();
    row.updatedAt = note.updatedAt();
    row.duration = note.duration();
    row.transcriptionStatus = note.transcriptionStatus();
    row.folderID = note.folderID();
    row.preview = note.preview();
    return row;
}

// A stored status as one of the few shared status strings (no string made per row); an unknown
// one as stored, none as "success".
QString statusText(const StoreRowReader &r, int column)
{
    static const QString known[] = {QStringLiteral("success"), QStringLiteral("processing"), QStringLiteral("failed")};
    if (r.isNull(column))
        return known[0];
    const QByteArrayView stored = r.bytes(column);
    // The known words are plain ASCII, so comparing the raw bytes as Latin-1 is exact for them,
    // and text is decoded only when none of the three fits.
    for (const QString &status : known)
        if (QLatin1StringView(stored.data(), stored.size()) == status)
            return status;
    return r.text(column);
}

} // namespace

// The list and the index must exist before loadNotes, which fills both. The index keeps a callback
// into this object and runs it later from the event loop, so it is made a child of the view model.
// The sync service gets the pointer after both loads have run.
NotesViewModel::NotesViewModel(StoreContext &context, QObject *parent)
    : QObject(parent), m_context(context), m_list(new NotesListModel(this)),
      m_search(new NoteSearchIndex([this](const QUuid &id) { return searchableText(id); }, this))
{
    loadNotes();
    loadFolders();
    SyncService &sync = SyncService::shared();
    sync.setNotesVM(this);
    if (SyncService::syncEnabled() && SyncService::signedIn())
        sync.scheduleSync(2.0);
}

NotesViewModel::~NotesViewModel() = default;

void NotesViewModel::setSelectedFolderID(const std::optional<QUuid> &id)
{
    // A folder that is not there (deleted meanwhile, here or on another device) would hide every note
    // behind an empty list with no "All" card left to go back: it means all notes.
    m_selectedFolderID = id && hasFolder(*id) ? id : std::nullopt;
    Q_EMIT selectedFolderIDChanged();
}

bool NotesViewModel::hasFolder(const QUuid &id) const
{
    return std::any_of(m_folders.cbegin(), m_folders.cend(), [&](const LegacyFolder &f) { return f.id == id; });
}

// This setter and the four below signal on each call, even when the value stays the same, so a
// directly connected listener that sets the value again would recurse without end.
void NotesViewModel::setIsProcessing(bool v)
{
    m_isProcessing = v;
    Q_EMIT isProcessingChanged();
}

void NotesViewModel::setProcessingAction(const std::optional<QString> &v)
{
    m_processingAction = v;
    Q_EMIT processingActionChanged();
}

void NotesViewModel::setErrorMessage(const std::optional<QString> &v)
{
    m_errorMessage = v;
    Q_EMIT errorMessageChanged();
}

void NotesViewModel::setShowError(bool v)
{
    m_showError = v;
    Q_EMIT showErrorChanged();
}

void NotesViewModel::setSearchText(const QString &v)
{
    m_searchText = v;
    Q_EMIT searchTextChanged();
}

// ---- loading

// After any change to the notes: full records and search summaries are rebuilt when next asked for.
void NotesViewModel::notesEdited()
{
    m_fullNotes.reset();
    Q_EMIT notesChanged();
}

// Works in a fixed order: m_list is reset first, then rebuildSearch takes its ids from it, and
// notesEdited comes last, so listeners find both already renewed. The usual route reads just the
// columns a row shows and builds no Note objects; with unsaved changes in the context it fetches
// objects instead.
void NotesViewModel::loadNotes()
{
    // These values are positions in the columns list below, so the two must keep the same order.
    // searchableText and filteredRows use the same pairing.
    enum { Id, Title, CreatedAt, UpdatedAt, Duration, Status, FolderID, Preview };
    static const QList<StoreColumn> columns = {
        {QStringLiteral("id")}, {QStringLiteral("title")}, {createdAtKey}, {QStringLiteral("updatedAt")},
        {QStringLiteral("duration")}, {QStringLiteral("transcriptionStatus")}, {QStringLiteral("folderID")},
        {QStringLiteral("preview")},
    };
    QList<NoteRow> rows;
    if (m_context.hasChanges()) {
        // Changes left by a failed save: only a fetch shows them with the saved rows.
        if (const auto fetched = m_context.fetch<Note>(StoreFetchDescriptor::sorted(createdAtKey, false))) {
            rows.reserve(fetched->size());
            for (const auto &note : *fetched)
                rows.append(rowOf(*note));
        }
        m_list->reset(std::move(rows));
        rebuildSearch();
        notesEdited();
        return;
    }
    // Pairs of creation time in milliseconds and position in rows, so that the sort moves small
    // pairs and not whole rows. Rows A, B and C read with times 5, 9 and 9 give (5,0), (9,1),
    // (9,2), which sort to (9,1), (9,2), (5,0), so the list becomes B, C, A.
    std::vector<std::pair<qint64, qsizetype>> order;
    const bool read = m_context.readColumns(Note::entity(), columns, {}, [&](const StoreRowReader &r) {
        const auto id = r.uuid(Id);
        const auto created = r.date(CreatedAt);
        const auto updated = r.date(UpdatedAt);
        // Without an id a row could not be found again, and without its dates it could not be
        // placed or shown, so it stays out of the list.
        if (!id || !created || !updated)
            return;
        NoteRow row;
        row.id = *id;
        row.title = r.text(Title);
        row.createdAt = *created;
        row.updatedAt = *updated;
        row.duration = r.number(Duration);
        row.transcriptionStatus = statusText(r, Status);
        row.folderID = r.uuid(FolderID);
        row.preview = r.text(Preview);
        // rows.size() is the position the row is about to take, so this has to run before the
        // append.
        order.emplace_back(created->toMSecsSinceEpoch(), rows.size());
        rows.append(std::move(row));
    });
    // A read may fail after some rows were already handed over. Those are dropped, and the same
    // test below keeps the positions in order from being used on the emptied list.
    if (!read)
        rows.clear();
    // Stable, so notes with equal creation times stay in the order the store gave them.
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<NoteRow> sorted;
    if (read) {
        sorted.reserve(rows.size());
        for (const auto &o : order)
            sorted.append(std::move(rows[o.second]));
    }
    m_list->reset(std::move(sorted));
    rebuildSearch();
    notesEdited();
}

// Builds the full records on the first call after a change and keeps them until notesEdited drops
// them. The returned reference, and any id taken from it by reference, ends with the next edit;
// callers that go on to edit need a copy.
const QList<LegacyNote> &NotesViewModel::notes() const
{
    if (!m_fullNotes) {
        const QString documents = Paths::documentsDir();
        QList<LegacyNote> records;
        if (const auto fetched = m_context.fetch<Note>(StoreFetchDescriptor::sorted(createdAtKey, false))) {
            records.reserve(fetched->size());
            for (const auto &note : *fetched)
                records.append(note->legacySnapshot(documents));
        }
        m_fullNotes = std::move(records);
    }
    return *m_fullNotes;
}

// Maps audio file names to the notes that use them. No value means the store could not be read,
// which a caller must keep apart from an empty map, where no note names a file. Names that are not
// bare file names are left out, and when two notes share a name the one read last is kept.
std::optional<QHash<QString, QUuid>> NotesViewModel::audioFileOwners() const
{
    QHash<QString, QUuid> names;
    const auto add = [&names](const std::optional<QString> &name, const QUuid &id) {
        if (name && AudioFiles::isBareFileName(*name))
            names.insert(*name, id);
    };
    if (m_context.hasChanges()) {
        // Changes left by a failed save: only a fetch shows them with the saved rows.
        const auto fetched = m_context.fetch<Note>(StoreFetchDescriptor{});
        if (!fetched)
            return std::nullopt;
        for (const auto &note : *fetched)
            add(note->audioFileName(), note->id());
        return names;
    }
    static const QList<StoreColumn> columns = {{QStringLiteral("audioFileName")}, {QStringLiteral("id")}};
    const bool read = m_context.readColumns(Note::entity(), columns, {}, [&](const StoreRowReader &r) {
        // A row without a readable id is entered under a null id, so its file still counts as
        // owned.
        if (!r.isNull(0))
            add(r.text(0), r.uuid(1).value_or(QUuid()));
    });
    if (!read)
        return std::nullopt;
    return names;
}

std::optional<LegacyNote> NotesViewModel::note(const QUuid &id) const
{
    if (const auto stored = m_context.fetchByID<Note>(id))
        return stored->legacySnapshot(Paths::documentsDir());
    return std::nullopt;
}

// When the fetch fails, the folders already in memory stay, and the selection is then checked
// against those.
void NotesViewModel::loadFolders()
{
    if (const auto fetched = m_context.fetch<Folder>(StoreFetchDescriptor::sorted(createdAtKey, true))) {
        QList<LegacyFolder> records;
        records.reserve(fetched->size());
        for (const auto &folder : *fetched)
            records.append(folder->legacyRecord());
        m_folders = std::move(records);
    }
    foldersLoaded();
}

// Whichever road took the selected folder away, the list goes back to all notes.
void NotesViewModel::foldersLoaded()
{
    // Decided and cleared before either signal goes out, so a listener to foldersChanged already
    // sees a selection that fits the new folders.
    const bool selectionGone = m_selectedFolderID && !hasFolder(*m_selectedFolderID);
    if (selectionGone)
        m_selectedFolderID.reset();
    Q_EMIT foldersChanged();
    if (selectionGone)
        Q_EMIT selectedFolderIDChanged();
}

// Serves new and known notes alike, because insertNote replaces a row whose id is already there.
// It belongs after a successful save: row and index entry are taken from the object in memory, not
// read back from the store.
void NotesViewModel::replaceRow(const Note &note)
{
    m_list->insertNote(rowOf(note));
    m_search->update(note.id(), joinedText(note));
    notesEdited();
}

// Relies on m_list having been reset already. Until the index has worked through these ids,
// filteredRows reads the notes still missing from the store.
void NotesViewModel::rebuildSearch()
{
    QList<QUuid> ids;
    ids.reserve(m_list->rowCount());
    for (const NoteRow &row : m_list->rows())
        ids.append(row.id);
    m_search->rebuild(ids);
}

std::shared_ptr<Note> NotesViewModel::lookUp(const QUuid &id, bool *failed)
{
    return m_context.fetchByID<Note>(id, failed);
}

// ---- note operations

void NotesViewModel::addNote(const LegacyNote &record)
{
    auto note = Note::create(record.id, record.title, record.transcript, record.summary, record.translation,
                             record.translationLanguage, fileNameOf(record.audioFilePath), record.duration,
                             record.createdAt, record.updatedAt);
    copyRecordFields(*note, record);
    note->setTranscriptionStartedAt(startTimeFor(record, std::nullopt));
    // Has to be asked before the insert, which is a pending change itself. If an earlier save
    // failed, this save can write those older changes too; refreshing one row would then leave the
    // others out of date, so the list is loaded again.
    const bool othersPending = m_context.hasChanges();
    m_context.insert(note);
    if (m_context.save() && !othersPending)
        replaceRow(*note);
    else
        loadNotes();
    updateWidgetSnapshot();
    SyncService::shared().markNoteDirty(record.id);
}

void NotesViewModel::updateNote(const LegacyNote &record)
{
    changeNote(record.id, [&](Note &note) {
        copyRecordFields(note, record);
        note.setTranscriptionStartedAt(startTimeFor(record, note.transcriptionStartedAt()));
    });
}

// Reads the stored note, applies change, stamps the change time, saves, and updates its row. With
// other changes pending (a failed earlier save) the whole list is read again instead.
template<typename Change>
void NotesViewModel::changeNote(const QUuid &noteID, Change &&change)
{
    // A copy: the caller's id may live in the cached list that this change clears.
    const QUuid id = noteID;
    const bool othersPending = m_context.hasChanges();
    auto note = lookUp(id);
    // An unknown id ends here, with nothing saved and nothing marked for sync.
    if (!note)
        return;
    change(*note);
    note->setUpdatedAt(now());
    if (m_context.save() && !othersPending)
        replaceRow(*note);
    else
        loadNotes();
    SyncService::shared().markNoteDirty(id);
}

void NotesViewModel::updateTitle(const QUuid &id, const QString &title)
{
    changeNote(id, [&](Note &note) { note.setTitle(title); });
}

void NotesViewModel::moveNote(const QUuid &id, const std::optional<QUuid> &folderID)
{
    changeNote(id, [&](Note &note) { note.setFolderID(folderID); });
}

void NotesViewModel::updateSummary(const QUuid &id, const std::optional<QString> &summary)
{
    changeNote(id, [&](Note &note) { note.setSummary(summary); });
}

void NotesViewModel::updateTranscript(const QUuid &id, const QString &transcript,
                                      const std::optional<QList<TranscriptSegment>> &segments)
{
    // Text and segments change under one save, so the store does not end up with a new transcript
    // beside the segments of the old one.
    changeNote(id, [&](Note &note) {
        note.setTranscript(transcript);
        note.setSegments(segments);
    });
}

void NotesViewModel::updateStatus(const QUuid &id, const QString &status, const std::optional<QString> &error)
{
    changeNote(id, [&](Note &note) {
        // startTimeFor wants a record, so a blank one carries the status to it. A note that enters
        // processing with no stored start gets the current time, a second processing update keeps
        // that time, and a later success or failed clears it.
        LegacyNote statusOnly;
        statusOnly.transcriptionStatus = status;
        note.setTranscriptionStatus(status);
        note.setLastTranscriptionError(error);
        note.setTranscriptionStartedAt(startTimeFor(statusOnly, note.transcriptionStartedAt()));
    });
}

void NotesViewModel::updateSpeakerNames(const QUuid &id, const std::optional<QMap<QString, QString>> &names)
{
    changeNote(id, [&](Note &note) { note.setSpeakerNames(names); });
}

void NotesViewModel::saveChatMessages(const QUuid &id, const QString &json)
{
    // A conversation is part of the note: its change must reach other devices.
    changeNote(id, [&](Note &note) { note.setChatMessagesJSON(json); });
}

QString NotesViewModel::chatMessages(const QUuid &id)
{
    auto note = lookUp(id);
    // A missing note reads as an empty JSON array, so the caller can parse the result either way.
    return note ? note->chatMessagesJSON() : QStringLiteral("[]");
}

void NotesViewModel::deleteNote(const QUuid &noteID)
{
    // A copy: the caller's id may live in the cached list that this deletion clears.
    const QUuid id = noteID;
    const bool othersPending = m_context.hasChanges();
    std::optional<QString> audio;
    // Stays true when the store has no such note, so the branch below still drops a row and a
    // search entry left over for it.
    bool saved = true;
    if (auto note = lookUp(id)) {
        // Read before the deletion, as the name is needed after the save, when the note is gone.
        audio = note->audioFileName();
        m_context.deleteObject(note);
        saved = m_context.save();
        // A failed save keeps the note and its audio, with nothing half-done left to save later.
        if (!saved)
            m_context.rollback();
    }
    // The audio goes only once the note is gone from the store.
    if (saved && audio && !audio->isEmpty())
        AudioFiles::remove(Paths::documentsDir(), *audio);
    if (saved && !othersPending) {
        m_list->removeNote(id);
        m_search->remove(id);
        notesEdited();
    } else {
        // More than this note may differ from the list here: a rollback also discards changes left
        // from earlier, and a save that went through may have written them.
        loadNotes();
    }
    updateWidgetSnapshot();
    SyncService::shared().markNoteDeleted(id);
}

// Deletes all notes and folders under one save and reports whether that worked. Unlike deleteNote,
// it leaves no deletion marks with the sync service. On failure the context is rolled back and the
// audio files stay, so the notes that remain keep their recordings.
bool NotesViewModel::deleteAllLocalData()
{
    qInfo().noquote() << "NotesViewModel.deleteAllLocalData: starting full local wipe";
    QStringList audioNames;
    const auto notes = m_context.fetch<Note>();
    const auto folders = m_context.fetch<Folder>();
    // Both fetches must succeed before a single object is deleted. If the notes can be read but
    // the folders cannot, nothing is touched and the result is false.
    if (notes && folders) {
        for (const auto &note : *notes) {
            if (const auto name = note->audioFileName(); name && !name->isEmpty())
                audioNames.append(*name);
            m_context.deleteObject(note);
        }
        for (const auto &folder : *folders)
            m_context.deleteObject(folder);
    }
    // Audio files go only after the store has let go of their notes.
    const bool wiped = notes && folders && m_context.save();
    if (wiped) {
        const QString documents = Paths::documentsDir();
        for (const QString &name : std::as_const(audioNames))
            AudioFiles::remove(documents, name);
        Preferences::standard().remove(QStringLiteral("savedFolders"));
        m_folders.clear();
        // With m_folders empty, this finds a selected folder gone and turns the filter back to all
        // notes.
        foldersLoaded();
    } else {
        m_context.rollback();
        qWarning().noquote() << "NotesViewModel.deleteAllLocalData: the store kept its notes:" << m_context.lastError();
        loadFolders();
    }
    loadNotes();
    updateWidgetSnapshot();
    if (wiped)
        qInfo().noquote() << "NotesViewModel.deleteAllLocalData: complete";
    return wiped;
}

// ---- folder operations

void NotesViewModel::createFolder(const LegacyFolder &record)
{
    m_context.insert(Folder::create(record.id, record.name, record.icon, record.color, record.createdAt));
    m_context.save();
    // Reading the list again, sorted by creation time, puts the new folder in its place without a
    // separate insertion rule.
    loadFolders();
    SyncService::shared().markFolderDirty(record.id);
}

void NotesViewModel::updateFolder(const LegacyFolder &record)
{
    auto folder = m_context.fetchByID<Folder>(record.id);
    if (!folder)
        return;
    folder->setName(record.name);
    folder->setIcon(record.icon);
    folder->setColor(record.color);
    m_context.save();
    loadFolders();
    SyncService::shared().markFolderDirty(record.id);
}

// The folder's notes survive it: each loses its folder and gets a new change time, and the folder
// goes in the same save. A folder with three notes leaves three notes marked as changed and one
// folder marked as deleted.
void NotesViewModel::deleteFolder(const QUuid &id)
{
    const bool othersPending = m_context.hasChanges();
    QList<std::shared_ptr<Note>> members;
    QList<QUuid> detached;
    if (const auto notes = m_context.fetch<Note>(StoreFetchDescriptor::matching(QStringLiteral("folderID"), id))) {
        members = *notes;
        for (const auto &note : std::as_const(members)) {
            note->setFolderID(std::nullopt);
            note->setUpdatedAt(now());
            detached.append(note->id());
        }
    }
    {
        // Both marks in one preferences write, made before the store's: a mark never goes missing.
        const Preferences::Batch marks(Preferences::standard());
        SyncService::shared().markNotesDirty(detached);
        SyncService::shared().markFolderDeleted(id);
    }
    if (auto folder = m_context.fetchByID<Folder>(id))
        m_context.deleteObject(folder);
    const bool saved = m_context.save();
    // Runs before loadFolders, so foldersLoaded finds no lost selection and
    // selectedFolderIDChanged goes out once, not twice.
    if (m_selectedFolderID == id)
        setSelectedFolderID(std::nullopt);
    loadFolders();
    if (saved && !othersPending) {
        // The folder is not part of the searchable text, so the rows are replaced without touching
        // the index. One notesEdited after the loop then covers them all.
        for (const auto &note : std::as_const(members))
            m_list->replaceNote(rowOf(*note));
        notesEdited();
    } else {
        loadNotes();
    }
}

// ---- widget

void NotesViewModel::updateWidgetSnapshot()
{
    {
        Preferences &shared = Preferences::suite(QLatin1String(Preferences::appGroupSuite));
        // The batch ends with the inner block, ahead of the reload below, so the count and the
        // title are both set before the widget is told to refresh.
        const Preferences::Batch batch(shared);
        shared.setInteger(QStringLiteral("noteCount"), m_list->rowCount());
        // With no notes left the widget shows its empty state, not a deleted note's title.
        if (m_list->rowCount() > 0)
            shared.setString(QStringLiteral("lastNoteTitle"), m_list->row(0).displayTitle());
        else
            shared.remove(QStringLiteral("lastNoteTitle"));
    }
    WidgetCenter::shared().reloadAllTimelines();
}

// ---- filter and search

std::optional<QString> NotesViewModel::searchableText(const QUuid &id) const
{
    enum { Title, CreatedAt, Transcript, Summary, Translation };
    static const QList<StoreColumn> columns = {{QStringLiteral("title")}, {createdAtKey}, {QStringLiteral("transcript")},
                                               {QStringLiteral("summary")}, {QStringLiteral("translation")}};
    // Stays without a value when no row has this id or the read fails; the index takes that to
    // mean the note is gone.
    std::optional<QString> joined;
    m_context.readColumns(Note::entity(), columns, StoreFetchDescriptor::matching(QStringLiteral("id"), id),
                          [&](const StoreRowReader &r) { joined = joinedText(r, Title, CreatedAt, Transcript, Summary, Translation); });
    return joined;
}

QString NotesViewModel::joinedText(const StoreRowReader &r, int title, int createdAt, int transcript, int summary,
                                   int translation)
{
    // Filled with just the title and date to borrow displayTitle, so an untitled note is found by
    // the date its row shows. The overload for Note must join the same fields in the same way:
    // index entries built in slices come from here, those of edited notes from there.
    NoteRow shown;
    shown.title = r.text(title);
    shown.createdAt = r.date(createdAt).value_or(QDateTime());
    auto optionalText = [&](int column) { return r.isNull(column) ? std::nullopt : std::optional<QString>(r.text(column)); };
    return NoteSearchIndex::joinFields(shown.displayTitle(), r.text(transcript), optionalText(summary),
                                       optionalText(translation));
}

QString NotesViewModel::joinedText(const Note &note)
{
    NoteRow shown;
    shown.title = note.title();
    shown.createdAt = note.createdAt();
    return NoteSearchIndex::joinFields(shown.displayTitle(), note.transcript(), note.summary(), note.translation());
}

// Returns the rows that pass both the folder and the search text, in list order. Take 100 rows, no
// folder chosen, 60 of them indexed with 5 hits: the other 40 are read from the store in one pass,
// since 40 is above the sliceSize of 32, and if 3 of them hold the text the result has 8 rows.
QList<NoteRow> NotesViewModel::filteredRows() const
{
    const QList<NoteRow> &rows = m_list->rows();
    auto inFolder = [this](const NoteRow &row) { return !m_selectedFolderID || row.folderID == m_selectedFolderID; };
    QList<NoteRow> result;
    if (m_searchText.isEmpty()) {
        // Every row: the list itself, shared rather than copied.
        if (!m_selectedFolderID)
            return rows;
        for (const NoteRow &row : rows)
            if (inFolder(row))
                result.append(row);
        return result;
    }
    // Indexed notes are decided from their folded texts in memory; the rest (not indexed yet) are read
    // and searched. Many are read in one pass over the store, whose long columns are only read for them.
    const SearchNeedle needle(m_searchText);
    const QSet<QUuid> indexedMatches = m_search->matching(needle);
    const bool complete = m_search->isComplete();
    // Once all entries are built, no hit in the index is the final answer, and the rows need not
    // be walked.
    if (complete && indexedMatches.isEmpty())
        return result;
    std::vector<qsizetype> kept;
    QSet<QUuid> unindexed;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const NoteRow &row = rows[i];
        if (!inFolder(row))
            continue;
        if (indexedMatches.contains(row.id)) {
            kept.push_back(i);
        } else if (!complete && !m_search->hasEntry(row.id) && !needle.impossible()) {
            // Kept for now, since its text is not known yet; the last loop drops it again unless
            // the store read finds the search text. A needle that no note can hold spares that
            // read.
            kept.push_back(i);
            unindexed.insert(row.id);
        }
    }
    QSet<QUuid> unindexedMatches;
    // 32 notes or fewer are looked up one by one by id, 33 or more in a single pass over the
    // store. With none missing, the loop does nothing.
    if (unindexed.size() <= NoteSearchIndex::sliceSize) {
        for (const QUuid &id : std::as_const(unindexed))
            if (NoteSearchIndex::contains(searchableText(id).value_or(QString()), needle))
                unindexedMatches.insert(id);
    } else {
        enum { Id, Title, CreatedAt, Transcript, Summary, Translation };
        static const QList<StoreColumn> columns = {{QStringLiteral("id")}, {QStringLiteral("title")}, {createdAtKey},
                                                   {QStringLiteral("transcript")}, {QStringLiteral("summary")},
                                                   {QStringLiteral("translation")}};
        m_context.readColumns(Note::entity(), columns, {}, [&](const StoreRowReader &r) {
            const auto id = r.uuid(Id);
            if (id && unindexed.contains(*id)
                && NoteSearchIndex::contains(joinedText(r, Title, CreatedAt, Transcript, Summary, Translation), needle))
                unindexedMatches.insert(*id);
        });
    }
    result.reserve(qsizetype(kept.size()));
    // kept holds rising positions, so the result stays newest first. Rows decided by the index
    // pass at once; those in unindexed must also have matched in the store.
    for (qsizetype i : kept)
        if (unindexed.isEmpty() || !unindexed.contains(rows[i].id) || unindexedMatches.contains(rows[i].id))
            result.append(rows[i]);
    return result;
}

QList<LegacyNote> NotesViewModel::filteredNotes() const
{
    const QList<NoteRow> rows = filteredRows();
    // The filtered rows are a part of the list, so an equal count means that nothing was filtered
    // out and the cached full records can be returned. Otherwise each remaining note is fetched by
    // id, and one that cannot be read is left out.
    if (rows.size() == m_list->rowCount())
        return notes();
    QList<LegacyNote> result;
    result.reserve(rows.size());
    for (const NoteRow &row : rows)
        if (auto record = note(row.id))
            result.append(std::move(*record));
    return result;
}

std::optional<QString> NotesViewModel::searchSnippet(const LegacyNote &note) const
{
    return TextSnippet::excerpt(note.transcript, note.summary, m_searchText);
}

std::optional<QString> NotesViewModel::searchSnippet(const QUuid &id) const
{
    // With no search text there is nothing to build an excerpt around, so the store is not read.
    if (m_searchText.isEmpty())
        return std::nullopt;
    std::optional<QString> snippet;
    // Reads just the two columns the excerpt needs, where the overload above expects a full
    // record. If no row has this id, the callback does not run and the snippet stays without a
    // value.
    m_context.readColumns(Note::entity(), {{QStringLiteral("transcript")}, {QStringLiteral("summary")}},
                          StoreFetchDescriptor::matching(QStringLiteral("id"), id), [&](const StoreRowReader &r) {
                              snippet = TextSnippet::excerpt(r.text(0), r.isNull(1) ? std::nullopt : std::optional<QString>(r.text(1)),
                                                             m_searchText);
                          });
    return snippet;
}

} // namespace ombrin
