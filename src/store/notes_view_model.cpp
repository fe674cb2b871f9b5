#include "store/notes_view_model.h"

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/store_context.h"
#include "platform/widget_center.h"
#include "store/audio_files.h"
#include "store/sync_service.h"
#include "store/text_snippet.h"

#include <QDebug>

namespace ombrin {

namespace {

const QString createdAtKey = QStringLiteral("createdAt");
// Joins a note's searchable fields; a character no typed text holds, so no hit spans two fields.
const QChar fieldSeparator(0xFFFF);

QDateTime now()
{
    return Clock::shared().now();
}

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
    if (stored)
        return stored;
    if (record.transcriptionStartedAt)
        return record.transcriptionStartedAt;
    return now();
}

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

struct NotesViewModel::SearchEntry
{
    bool ready = false;
    QString folded;
};

NotesViewModel::NotesViewModel(StoreContext &context, QObject *parent)
    : QObject(parent), m_context(context)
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
    m_selectedFolderID = id;
    Q_EMIT selectedFolderIDChanged();
}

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

void NotesViewModel::publishNotes(QList<LegacyNote> notes)
{
    m_notes = std::move(notes);
    m_searchEntries.clear();
    Q_EMIT notesChanged();
}

void NotesViewModel::loadNotes()
{
    const QString documents = Paths::documentsDir();
    QList<LegacyNote> records;
    if (const auto fetched = m_context.fetch<Note>(StoreFetchDescriptor::sorted(createdAtKey, false))) {
        records.reserve(fetched->size());
        for (const auto &note : *fetched)
            records.append(note->legacySnapshot(documents));
    }
    publishNotes(std::move(records));
}

void NotesViewModel::loadFolders()
{
    if (const auto fetched = m_context.fetch<Folder>(StoreFetchDescriptor::sorted(createdAtKey, true))) {
        QList<LegacyFolder> records;
        records.reserve(fetched->size());
        for (const auto &folder : *fetched)
            records.append(folder->legacyRecord());
        m_folders = std::move(records);
    }
    Q_EMIT foldersChanged();
}

// The list after one note changed without its creation time moving: the same as a full reload, at
// the cost of one record.
void NotesViewModel::replaceNoteRecord(const Note &note)
{
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        if (m_notes[i].id != note.id())
            continue;
        m_notes[i] = note.legacySnapshot(Paths::documentsDir());
        if (i < qsizetype(m_searchEntries.size()))
            m_searchEntries[size_t(i)] = SearchEntry();
        Q_EMIT notesChanged();
        return;
    }
    loadNotes();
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
    note->setFolderID(record.folderID);
    note->setSegments(record.segments);
    note->setSpeakerNames(record.speakerNames);
    note->setTranscriptionStatus(record.transcriptionStatus);
    note->setLastTranscriptionError(record.lastTranscriptionError);
    note->setPodcastJobID(record.podcastJobID);
    note->setTranscriptionStartedAt(startTimeFor(record, std::nullopt));
    m_context.insert(note);
    m_context.save();
    loadNotes();
    updateWidgetSnapshot();
    SyncService::shared().markNoteDirty(record.id);
}

void NotesViewModel::updateNote(const LegacyNote &record)
{
    // With nothing else pending, the context after this save holds exactly the published list plus
    // this one note, so only its record needs rebuilding.
    const bool onlyThisNoteChanges = !m_context.hasChanges();
    auto note = lookUp(record.id);
    if (!note)
        return;
    copyRecordFields(*note, record);
    note->setUpdatedAt(now());
    note->setTranscriptionStartedAt(startTimeFor(record, note->transcriptionStartedAt()));
    const bool saved = m_context.save();
    if (onlyThisNoteChanges && saved)
        replaceNoteRecord(*note);
    else
        loadNotes();
    SyncService::shared().markNoteDirty(record.id);
}

void NotesViewModel::saveChatMessages(const QUuid &id, const QString &json)
{
    auto note = lookUp(id);
    if (!note)
        return;
    note->setChatMessagesJSON(json);
    m_context.save();
    SyncService::shared().markNoteDirty(id);
}

QString NotesViewModel::chatMessages(const QUuid &id)
{
    auto note = lookUp(id);
    return note ? note->chatMessagesJSON() : QStringLiteral("[]");
}

void NotesViewModel::deleteNote(const QUuid &id)
{
    if (auto note = lookUp(id)) {
        if (const auto name = note->audioFileName(); name && !name->isEmpty())
            AudioFiles::remove(Paths::documentsDir(), *name);
        m_context.deleteObject(note);
        m_context.save();
    }
    loadNotes();
    updateWidgetSnapshot();
    SyncService::shared().markNoteDeleted(id);
}

void NotesViewModel::deleteAllLocalData()
{
    qInfo().noquote() << "NotesViewModel.deleteAllLocalData: starting full local wipe";
    const QString documents = Paths::documentsDir();
    if (const auto notes = m_context.fetch<Note>()) {
        for (const auto &note : *notes) {
            if (const auto name = note->audioFileName(); name && !name->isEmpty())
                AudioFiles::remove(documents, *name);
            m_context.deleteObject(note);
        }
    }
    if (const auto folders = m_context.fetch<Folder>())
        for (const auto &folder : *folders)
            m_context.deleteObject(folder);
    m_context.save();
    Preferences::standard().remove(QStringLiteral("savedFolders"));
    m_folders.clear();
    Q_EMIT foldersChanged();
    loadNotes();
    updateWidgetSnapshot();
    qInfo().noquote() << "NotesViewModel.deleteAllLocalData: complete";
}

// ---- folder operations

void NotesViewModel::createFolder(const LegacyFolder &record)
{
    m_context.insert(Folder::create(record.id, record.name, record.icon, record.color, record.createdAt));
    m_context.save();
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

void NotesViewModel::deleteFolder(const QUuid &id)
{
    if (const auto notes = m_context.fetch<Note>(StoreFetchDescriptor::matching(QStringLiteral("folderID"), id))) {
        for (const auto &note : *notes) {
            note->setFolderID(std::nullopt);
            note->setUpdatedAt(now());
            SyncService::shared().markNoteDirty(note->id());
        }
    }
    if (auto folder = m_context.fetchByID<Folder>(id))
        m_context.deleteObject(folder);
    m_context.save();
    if (m_selectedFolderID == id)
        setSelectedFolderID(std::nullopt);
    loadFolders();
    loadNotes();
    SyncService::shared().markFolderDeleted(id);
}

// ---- widget

void NotesViewModel::updateWidgetSnapshot()
{
    Preferences &shared = Preferences::suite(QLatin1String(Preferences::appGroupSuite));
    shared.setInteger(QStringLiteral("noteCount"), m_notes.size());
    if (!m_notes.isEmpty())
        shared.setString(QStringLiteral("lastNoteTitle"), m_notes.first().displayTitle());
    WidgetCenter::shared().reloadAllTimelines();
}

// ---- filter and search

const NotesViewModel::SearchEntry &NotesViewModel::searchEntry(qsizetype index) const
{
    if (m_searchEntries.size() != size_t(m_notes.size()))
        m_searchEntries.assign(size_t(m_notes.size()), SearchEntry());
    SearchEntry &entry = m_searchEntries[size_t(index)];
    if (!entry.ready) {
        const LegacyNote &note = m_notes[index];
        QString joined = note.displayTitle();
        for (const QString *field : {&note.transcript, note.summary ? &*note.summary : nullptr,
                                     note.translation ? &*note.translation : nullptr}) {
            joined += fieldSeparator;
            if (field)
                joined += *field;
        }
        for (const QString &tag : note.tags)
            joined += fieldSeparator + tag;
        entry.folded = TextSnippet::foldForSearch(joined);
        entry.ready = true;
    }
    return entry;
}

bool NotesViewModel::noteMatchesSearch(qsizetype index, const QString &foldedNeedle) const
{
    return searchEntry(index).folded.contains(foldedNeedle);
}

QList<LegacyNote> NotesViewModel::filteredNotes() const
{
    const QString needle = m_searchText.isEmpty() ? QString() : TextSnippet::foldForSearch(m_searchText);
    if (!m_selectedFolderID && m_searchText.isEmpty())
        return m_notes;
    QList<LegacyNote> result;
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        const LegacyNote &note = m_notes[i];
        if (m_selectedFolderID && note.folderID != m_selectedFolderID)
            continue;
        if (!m_searchText.isEmpty() && (needle.contains(fieldSeparator) || !noteMatchesSearch(i, needle)))
            continue;
        result.append(note);
    }
    return result;
}

std::optional<QString> NotesViewModel::searchSnippet(const LegacyNote &note) const
{
    return TextSnippet::excerpt(note.transcript, note.summary, m_searchText);
}

} // namespace ombrin
