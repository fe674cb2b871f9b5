#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace ombrin {

class NotesViewModel;

// What a quit or a crash left half-done, put right once at start-up, after the notes have loaded
// and before anything records or imports. Main thread only.
class StartupRecovery
{
public:
    // The text a note gets when a quit ended its processing; Try Again transcribes it.
    static QString interruptedText();
    // The text of a note made for a recording that was cut short.
    static QString cutRecordingText();

    // Notes left "processing" by a quit, other than podcast jobs (whose polling resumes), become
    // failed with interruptedText(). Returns how many.
    static int failInterruptedNotes(NotesViewModel &notes);

    // Recordings ("recording_*.m4a", "live-*.m4a" in the Recordings folder) that no note points to
    // were cut short before a note could be made: each is rewritten as an ordinary seekable file
    // (a stream copy) and gets a failed note with cutRecordingText(), so Try Again transcribes it.
    // A file that holds no readable audio is left alone. A file whose removal was decided before the
    // program ended (RecordingFile::removeWhenFinished) is removed instead. Returns how many notes
    // were added.
    static QCoro::Task<int> recoverCutRecordings(NotesViewModel &notes);
};

} // namespace ombrin
