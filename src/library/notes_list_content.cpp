#include "library/notes_list_content.h"

#include "share/date_texts.h"

namespace ombrin {

std::optional<QString> NotesListContent::folderName(const std::optional<QUuid> &folderID, const QList<LegacyFolder> &folders)
{
    if (!folderID)
        return std::nullopt;
    for (const LegacyFolder &folder : folders)
        if (folder.id == *folderID)
            return folder.name;
    return std::nullopt;
}

QList<NotesListEntry> NotesListContent::build(const QList<NoteRow> &notes, const QList<LegacyFolder> &folders,
                                              const QDateTime &now,
                                              const std::function<std::optional<LegacyNote>(const QUuid &)> &fullNote)
{
    QList<QDateTime> created;
    created.reserve(notes.size());
    for (const NoteRow &note : notes)
        created.append(note.createdAt);
    const QList<DaySection> sections = DaySections::group(created, now);
    QHash<QUuid, QString> names;
    for (const LegacyFolder &folder : folders)
        if (!names.contains(folder.id))
            names.insert(folder.id, folder.name);

    QList<NotesListEntry> entries;
    entries.reserve(notes.size() + sections.size());
    for (const DaySection &section : sections) {
        NotesListEntry &heading = entries.emplace_back();
        heading.kind = NotesListEntry::Kind::Header;
        heading.label = section.label;
        for (int row = section.firstRow; row < section.firstRow + section.rowCount; ++row) {
            const NoteRow &note = notes.at(row);
            // Made in place: ten thousand lines are built before the first paint.
            NotesListEntry &line = entries.emplace_back();
            line.facts.id = note.id;
            line.facts.displayTitle = note.displayTitle();
            line.facts.createdAt = note.createdAt;
            line.facts.duration = note.duration;
            line.facts.status = note.transcriptionStatus;
            if (fullNote && NoteRowTexts::isProcessing(note.transcriptionStatus)) {
                if (const std::optional<LegacyNote> whole = fullNote(note.id)) {
                    line.facts.hasPodcastJob = whole->podcastJobID.has_value();
                    line.facts.transcriptionStartedAt = whole->transcriptionStartedAt;
                }
            }
            line.folderID = note.folderID;
            if (note.folderID) {
                const auto found = names.constFind(*note.folderID);
                if (found != names.constEnd())
                    line.folderName = *found;
            }
            line.sourceIndex = row;
        }
    }
    return entries;
}

void NotesListLines::invalidate()
{
    m_valid = false;
    m_all.clear();
    m_at.clear();
}

QList<NotesListEntry> NotesListLines::lines(const QList<NoteRow> &shown, const QList<NoteRow> &all,
                                            const QList<LegacyFolder> &folders, const QDateTime &now,
                                            const std::function<std::optional<LegacyNote>(const QUuid &)> &fullNote)
{
    // "Today" and "Yesterday" move at midnight.
    const QDate today = DateTexts::localDate(now);
    if (!m_valid || today != m_today) {
        invalidate();
        m_all = NotesListContent::build(all, folders, now, fullNote);
        m_today = today;
        m_valid = true;
    }
    // A sub-list in the same order with as many rows is the whole list.
    if (shown.size() == all.size())
        return m_all;
    if (m_at.isEmpty())
        index();
    QList<NotesListEntry> picked;
    picked.reserve(shown.size() + 1);
    qsizetype heading = -1;
    for (qsizetype row = 0; row < shown.size(); ++row) {
        const auto at = m_at.constFind(shown[row].id);
        // A row the lines do not know: they are out of step, so build the shown ones afresh.
        if (at == m_at.cend())
            return NotesListContent::build(shown, folders, now, fullNote);
        // Adjacent notes under headings of the same label share one heading, as when built afresh.
        const NotesListEntry &label = m_all[at->second];
        if (heading < 0 || picked[heading].label != label.label) {
            heading = picked.size();
            picked.append(label);
        }
        picked.append(m_all[at->first]);
        picked.last().sourceIndex = int(row);
    }
    return picked;
}

void NotesListLines::index()
{
    m_at.reserve(m_all.size());
    qsizetype heading = -1;
    for (qsizetype line = 0; line < m_all.size(); ++line) {
        if (m_all[line].kind == NotesListEntry::Kind::Header)
            heading = line;
        else
            m_at.insert(m_all[line].facts.id, {line, heading});
    }
}

void NotesListContent::setEntries(QList<NotesListEntry> entries)
{
    Q_EMIT layoutAboutToBeChanged();
    m_entries = std::move(entries);
    m_rowOfNote.clear();
    m_rowOfNote.reserve(m_entries.size());
    m_noteCount = 0;
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).kind == NotesListEntry::Kind::Note) {
            m_rowOfNote.insert(m_entries.at(row).facts.id, row);
            ++m_noteCount;
        }
    }
    // No persistent indexes are kept across a rebuild: rows are found again by note id.
    const QModelIndexList persistent = persistentIndexList();
    changePersistentIndexList(persistent, QModelIndexList(persistent.size()));
    Q_EMIT layoutChanged();
}

int NotesListContent::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_entries.size()); }

QVariant NotesListContent::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const NotesListEntry &e = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return e.kind == NotesListEntry::Kind::Header ? e.label : e.facts.displayTitle;
    case EntryKindRole:
        return int(e.kind);
    case NoteIdRole:
        return e.kind == NotesListEntry::Kind::Note ? QVariant::fromValue(e.facts.id) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags NotesListContent::flags(const QModelIndex &index) const
{
    if (!index.isValid() || m_entries.at(index.row()).kind == NotesListEntry::Kind::Header)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace ombrin
