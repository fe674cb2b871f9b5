#pragma once

#include "pipeline/transcriber.h"
#include "store/legacy_note.h"
#include "store/notes_view_model.h"
#include "store/transcript_segment.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

namespace ombrin {

struct PodcastStatusResponse;

// The processing operations of the notes view model: what turns a recording, an imported file, a
// podcast or video link, or a live transcript into a finished note, and the retry of a failed one.
// Every road works on a copy of the note and writes back through the view model. Main thread only.
class NotesPipeline : public QObject
{
    Q_OBJECT
public:
    // Lives as long as the view model at most (it becomes its child).
    explicit NotesPipeline(NotesViewModel &notes);

    NotesViewModel &notesViewModel() const { return *m_notes; }

    // A live-meeting or meeting-bot transcript becomes a finished note at once; the summary follows
    // in the background. Returns the new note's id.
    QUuid saveLiveTranscriptNote(const QString &transcript, const QList<TranscriptSegment> &segments,
                                 const QMap<QString, QString> &speakerNames, const std::optional<QString> &audioPath,
                                 double duration);
    // A recorded note (already stored as "processing") is transcribed, summarised and announced.
    QCoro::Task<> processRecording(LegacyNote note, Transcriber &transcriber);
    // A picked audio or video file becomes a note while the processing screen shows the steps.
    QCoro::Task<> importAudioFile(QString path);
    // Submits a podcast link as a backend job and polls it. Throws the submit request's error.
    QCoro::Task<> importPodcast(QString link);
    // An online-video link becomes a finished note, or fails after 45 s. Throws the request's error
    // or APIError::timedOut().
    QCoro::Task<> importYouTube(QString link, std::optional<QString> languageCode);

    void startPolling(const QString &jobID, const QUuid &noteID);
    QCoro::Task<> pollImportJob(QString jobID, QUuid noteID);
    void completeImportJob(const PodcastStatusResponse &reply, const QUuid &noteID);
    QCoro::Task<> summarizeImportedNote(QUuid noteID, QString transcript, QString title);
    void failImportJob(const PodcastStatusResponse &reply, const QUuid &noteID);
    // False when the note is gone.
    bool markTranscriptionFailed(const QUuid &noteID, const QString &message);
    void resumePendingImports();

    // Transcribes a failed note again from its audio file; the note after the attempt, or nothing
    // when no attempt could be made.
    QCoro::Task<std::optional<LegacyNote>> retryTranscription(LegacyNote note);

    // The pipeline's one summary request: a summary, or nothing on any failure or a blank reply.
    static QCoro::Task<std::optional<QString>> summarizeNote(QString transcript);
    // The request body of summarizeNote (the transcript cut to 115,000 characters).
    static QJsonObject summaryRequestBody(const QString &transcript);

    // The text a failed note keeps for an error thrown by an upload or a preparation.
    static QString transcriptionFailureMessage(std::exception_ptr error);
    // The live note's title: the first seven words of the first line, at most 60 characters.
    static QString liveNoteTitle(const QString &trimmedTranscript);
    // A live meeting's audio kept without a transcript (the stream failed, or the program ended
    // first), as a failed note made now that Try Again transcribes; titled as a meeting that heard
    // nothing.
    static LegacyNote failedLiveNote(const QString &audioFile, double duration, const QString &error);

    static constexpr int summaryCharacterLimit = 115000;
    static constexpr double youTubeTimeoutSeconds = 45.0;

Q_SIGNALS:
    // A person started new work here: an import, a podcast or video link, a transcription again.
    void workStarted();

private:
    // The note as currently listed, if it still exists.
    std::optional<LegacyNote> currentNote(const QUuid &id) const;
    enum Field : unsigned {
        Transcript = 1 << 0,
        Segments = 1 << 1,
        Duration = 1 << 2,
        Summary = 1 << 3,
        Status = 1 << 4,
        LastError = 1 << 5,
        AudioFile = 1 << 6,
        Outcome = Transcript | Segments | Duration | Summary | Status | LastError | AudioFile,
    };
    // Writes only this road's fields of its copy onto the note as stored now, so edits made
    // elsewhere meanwhile survive; a note deleted meanwhile is not brought back. False when gone.
    bool writeRoadFields(const LegacyNote &copy, unsigned fields);
    // The fields a finished road writes; the summary only when one came back (then set on the copy).
    static unsigned outcomeFields(LegacyNote &copy, const std::optional<QString> &summary);
    static void removeFiles(const QStringList &paths);
    // The length of the audio a note holds: the count made as it was written when there is one,
    // else the file's own length (read on a worker), else the service's figure.
    static QCoro::Task<double> heldAudioLength(QString path, double counted, double serviceFigure);
    QCoro::Task<> showPodcastScreen(QUuid noteID);
    QCoro::Task<> summarizeLiveNote(QString transcript, LegacyNote saved);
    // Gives up on a job whose note has been processing for longer than the backstop. True when it did.
    bool giveUpIfStuck(const QUuid &noteID);

    QPointer<NotesViewModel> m_notes;
};

} // namespace ombrin
