#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace ombrin {

class NotesViewModel;

// The list's field writes: each takes the note as the view model holds it now and changes only its
// title or its folder (and the change time), never a copy taken when a dialog opened, so a
// transcript, summary or status that arrived meanwhile is kept. False when the note is gone.
class NoteEdits
{
public:
    static bool rename(NotesViewModel &notes, const QUuid &id, const QString &title);
    static bool move(NotesViewModel &notes, const QUuid &id, const std::optional<QUuid> &folderID);
    // The rename alert's text: spaces and tabs around it go; blank means no change.
    static QString trimmedTitle(const QString &text);
};

} // namespace ombrin
