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
    // The text of a live meeting's note when the program ended before it was transcribed, whether
    // the meeting was saved at the end or its file is found at the next start.
    static QString cutMeetingText();
    // The text of a note whose recording's file holds no audio at the next start.
    static QString lostAudioText();

    // Notes left "processing" by a quit, other than podcast jobs (whose polling resumes), become
    // failed with interruptedText(). Returns how many.
    static int failInterruptedNotes(NotesViewModel &notes);

    // Recordings ("recording_*.m4a", "live-*.m4a" in the Recordings folder) that no note points to
    // were cut short before a note could be made: each is rewritten as an ordinary seekable file
    // (a stream copy) and gets a failed note, so Try Again transcribes it: a meeting's ("live-")
    // as the meeting would have been saved at the end, with cutMeetingText(), a recording's with
    // cutRecordingText().
    // A file that holds no readable audio is left alone, unless it is one of ours that was never
    // finished. A file whose removal was decided before the program ended
    // (RecordingFile::removeWhenFinished) is removed instead. A file a note points to that was never
    // finished (RecordingFile::unfinishedFiles) is rewritten the same way and its note gets the
    // length it holds; when it holds no audio (nothing past its header), or was never made, it is
    // removed and its note says so with lostAudioText(). One that could not be read, or holds data
    // from which no audio could be made whole, is left as it is, with its marker and its note, for a
    // later start. Returns how many notes were added.
    static QCoro::Task<int> recoverCutRecordings(NotesViewModel &notes);
};

} // namespace ombrin
