#include "notedetail/note_writes.h"

#include "store/notes_view_model.h"

namespace ombrin {

std::optional<LegacyNote> NoteWrites::stored(const NotesViewModel &notes, const QUuid &id)
{
    for (const LegacyNote &note : notes.notes())
        if (note.id == id)
            return note;
    return std::nullopt;
}

void NoteWrites::writeSummary(NotesViewModel &notes, const QUuid &id, const QString &summary)
{
    std::optional<LegacyNote> note = stored(notes, id);
    if (!note)
        return;
    note->summary = summary;
    notes.updateNote(*note);
}

void NoteWrites::writeTranscript(NotesViewModel &notes, const QUuid &id, const QString &transcript,
                                 bool dropSegments)
{
    std::optional<LegacyNote> note = stored(notes, id);
    if (!note)
        return;
    note->transcript = transcript;
    if (dropSegments)
        note->segments.reset();
    notes.updateNote(*note);
}

void NoteWrites::writeStatus(NotesViewModel &notes, const QUuid &id, const QString &status,
                             const std::optional<QString> &error)
{
    std::optional<LegacyNote> note = stored(notes, id);
    if (!note)
        return;
    note->transcriptionStatus = status;
    note->lastTranscriptionError = error;
    notes.updateNote(*note);
}

} // namespace ombrin
