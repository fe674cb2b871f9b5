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
#include <QHash>

#include <algorithm>
#include <array>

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

// Which three-character pieces a note's folded text holds, as bits of a small filter: a search text
// with a piece the note lacks cannot be in it, so most notes are ruled out without reading their text.
struct NotesViewModel::SearchEntry
{
    static constexpr int bits = 16384;
    bool ready = false;
    bool ascii = false; // every searchable field is ASCII: folding is plain lower-casing
    std::array<quint64, bits / 64> filter{};

    static quint32 slot(char16_t a, char16_t b, char16_t c)
    {
        const quint32 h = (quint32(a) * 0x9E3779B1u) ^ (quint32(b) * 0x85EBCA6Bu) ^ (quint32(c) * 0xC2B2AE35u);
        return (h ^ (h >> 15)) % bits;
    }
    void add(QStringView folded)
    {
        for (qsizetype i = 2; i < folded.size(); ++i) {
            const quint32 s = slot(folded[i - 2].unicode(), folded[i - 1].unicode(), folded[i].unicode());
            filter[s / 64] |= quint64(1) << (s % 64);
        }
    }
    bool mayContain(const QList<quint32> &slots) const
    {
        for (quint32 s : slots)
            if (!(filter[s / 64] & (quint64(1) << (s % 64))))
                return false;
        return true;
    }
};

struct NotesViewModel::SearchNeedle
{
    QString folded;
    bool ascii = false;
    QList<quint32> slots;
};

namespace {

// ASCII apart from field separators.
bool isAscii(QStringView text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii &= c.unicode() < 0x80 || c == fieldSeparator;
    return ascii;
}

char16_t lowerAsciiChar(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

QString lowerAscii(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = QChar(lowerAsciiChar(text[i].unicode()));
    return out;
}

// Whether text holds the lower-case ASCII needle, ignoring ASCII case.
bool containsIgnoringAsciiCase(QStringView text, QStringView needle)
{
    const qsizetype n = needle.size();
    if (n == 0)
        return true;
    const char16_t first = needle[0].unicode();
    const char16_t firstUpper = first >= u'a' && first <= u'z' ? char16_t(first - 32) : first;
    const QChar *data = text.data();
    for (qsizetype i = 0, last = text.size() - n; i <= last; ++i) {
        const char16_t c = data[i].unicode();
        if (c != first && c != firstUpper)
            continue;
        qsizetype k = 1;
        while (k < n && lowerAsciiChar(data[i + k].unicode()) == needle[k].unicode())
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

// The note's searchable fields joined, so that no hit spans two of them.
QString joinedFields(const LegacyNote &note)
{
    QString joined = note.displayTitle();
    for (const std::optional<QString> &field : {std::optional<QString>(note.transcript), note.summary, note.translation}) {
        joined += fieldSeparator;
        if (field)
            joined += *field;
    }
    for (const QString &tag : note.tags)
        joined += fieldSeparator + tag;
    return joined;
}

bool sameSearchText(const LegacyNote &a, const LegacyNote &b)
{
    return a.title == b.title && (!a.title.isEmpty() || a.createdAt == b.createdAt) && a.transcript == b.transcript
        && a.summary == b.summary && a.translation == b.translation && a.tags == b.tags;
}

} // namespace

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
    // Search summaries of notes whose text is unchanged move to their new rows.
    std::vector<SearchEntry> entries;
    if (!m_searchEntries.empty() && m_searchEntries.size() == size_t(m_notes.size())) {
        QHash<QUuid, qsizetype> oldRows;
        oldRows.reserve(m_notes.size());
        for (qsizetype i = 0; i < m_notes.size(); ++i)
            if (m_searchEntries[size_t(i)].ready)
                oldRows.insert(m_notes[i].id, i);
        entries.resize(size_t(notes.size()));
        for (qsizetype i = 0; i < notes.size(); ++i) {
            const auto it = oldRows.constFind(notes[i].id);
            if (it != oldRows.cend() && sameSearchText(m_notes[*it], notes[i]))
                entries[size_t(i)] = m_searchEntries[size_t(*it)];
        }
    }
    m_notes = std::move(notes);
    m_searchEntries = std::move(entries);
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
    copyRecordFields(*note, record);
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
    // A conversation is part of the note: its change must reach other devices.
    note->setUpdatedAt(now());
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
        const QString joined = joinedFields(m_notes[index]);
        entry.ascii = isAscii(joined);
        entry.add(entry.ascii ? lowerAscii(joined) : TextSnippet::foldForSearch(joined));
        entry.ready = true;
    }
    return entry;
}

bool NotesViewModel::noteMatchesSearch(qsizetype index, const SearchNeedle &needle) const
{
    const SearchEntry &entry = searchEntry(index);
    if (!entry.mayContain(needle.slots))
        return false;
    const LegacyNote &note = m_notes[index];
    if (entry.ascii && needle.ascii) {
        // Plain ASCII on both sides: a case-insensitive search of the stored fields is exact.
        auto has = [&](const QString &field) { return containsIgnoringAsciiCase(field, needle.folded); };
        if (has(note.displayTitle()) || has(note.transcript) || (note.summary && has(*note.summary))
            || (note.translation && has(*note.translation)))
            return true;
        return std::any_of(note.tags.cbegin(), note.tags.cend(), has);
    }
    return TextSnippet::foldForSearch(joinedFields(note)).contains(needle.folded);
}

QList<LegacyNote> NotesViewModel::filteredNotes() const
{
    if (!m_selectedFolderID && m_searchText.isEmpty())
        return m_notes;
    SearchNeedle needle;
    if (!m_searchText.isEmpty()) {
        needle.ascii = isAscii(m_searchText);
        needle.folded = needle.ascii ? lowerAscii(m_searchText) : TextSnippet::foldForSearch(m_searchText);
        if (needle.folded.contains(fieldSeparator))
            return {};
        for (qsizetype i = 2; i < needle.folded.size(); ++i)
            needle.slots.append(SearchEntry::slot(needle.folded[i - 2].unicode(), needle.folded[i - 1].unicode(),
                                                  needle.folded[i].unicode()));
    }
    QList<LegacyNote> result;
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        const LegacyNote &note = m_notes[i];
        if (m_selectedFolderID && note.folderID != m_selectedFolderID)
            continue;
        if (!m_searchText.isEmpty() && !noteMatchesSearch(i, needle))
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
