#include "library/note_edits.h"

#include "platform/text_trim.h"
#include "platform/clock.h"
#include "store/notes_view_model.h"

namespace ombrin {

namespace {

template<typename Change>
bool editNote(NotesViewModel &notes, const QUuid &id, Change &&change)
{
    for (const LegacyNote &stored : notes.notes()) {
        if (stored.id != id)
            continue;
        LegacyNote copy = stored;
        change(copy);
        copy.updatedAt = Clock::shared().now();
        notes.updateNote(copy);
        return true;
    }
    return false;
}

} // namespace

bool NoteEdits::rename(NotesViewModel &notes, const QUuid &id, const QString &title)
{
    return editNote(notes, id, [&](LegacyNote &note) { note.title = title; });
}

bool NoteEdits::move(NotesViewModel &notes, const QUuid &id, const std::optional<QUuid> &folderID)
{
    return editNote(notes, id, [&](LegacyNote &note) { note.folderID = folderID; });
}

QString NoteEdits::trimmedTitle(const QString &text) { return trimSpacesAndTabs(text); }

} // namespace ombrin
