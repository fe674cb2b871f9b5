#pragma once

#include "store/legacy_note.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace ombrin {

class NotesViewModel;

// The note screen's saves: each writes only the fields its action changed onto the note as stored
// now, so a rename, a move or a synced change made meanwhile is kept. Nothing happens for a note
// that is no longer stored.
class NoteWrites
{
public:
    static std::optional<LegacyNote> stored(const NotesViewModel &notes, const QUuid &id);
    static void writeSummary(NotesViewModel &notes, const QUuid &id, const QString &summary);
    // The transcript; the stored segments stay unless they are dropped.
    static void writeTranscript(NotesViewModel &notes, const QUuid &id, const QString &transcript, bool dropSegments);
    static void writeStatus(NotesViewModel &notes, const QUuid &id, const QString &status,
                            const std::optional<QString> &error);
};

} // namespace ombrin
