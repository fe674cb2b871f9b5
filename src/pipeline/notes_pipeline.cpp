/*
 * Takes recordings, live transcripts, picked files, podcast links and video links to a stored
 * note, and runs failed transcriptions again. The longer roads are coroutines that work on a
 * private copy of the note while they wait for the backend, then write back chosen fields, so
 * edits made meanwhile in the store are kept. Podcasts differ: the backend does the work, and a
 * polling loop per job, registered in the view model, waits for the result. After a wait the code
 * tests that the pipeline and the view model still exist before it touches them. A missing summary
 * does not fail a note, whereas a failed transcription is recorded on the note for a later retry.
 */
#include "pipeline/notes_pipeline.h"

#include "backend/analytics_service.h"
#include "backend/api_client.h"
#include "backend/api_error.h"
#include "backend/summary_options.h"
#include "pipeline/file_import_service.h"
#include "pipeline/processing_coordinator.h"
#include "pipeline/ready_notification.h"
#include "pipeline/review_coordinator.h"
#include "pipeline/with_timeout.h"
#include "platform/audio_file_probe.h"
#include "platform/clock.h"
#include "platform/grapheme_text.h"
#include "platform/shown_text.h"
#include "store/notes_view_model.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <chrono>
#include <cmath>

namespace ombrin {

using namespace std::chrono_literals;

namespace {

// "processing" is more than a label: together with a podcast job id it makes resumePendingImports
// poll the note again, and pollImportJob stops as soon as the note has any other status.
const QString statusProcessing = QStringLiteral("processing");
const QString statusSuccess = QStringLiteral("success");
const QString statusFailed = QStringLiteral("failed");

// The duration property is left out when none is given, as for the started events. A known
// duration of 0 is still sent, because the test is for presence and not for the value.
void track(const QString &event, const QString &source, std::optional<double> duration = std::nullopt)
{
    QVariantMap properties{{QStringLiteral("source"), source}};
    if (duration)
        properties.insert(QStringLiteral("duration_seconds"), *duration);
    AnalyticsService::shared().track(event, properties);
}

// A new note record made now, with the given status and folder.
LegacyNote freshNote(const QString &status, std::optional<QUuid> folderID)
{
    // One clock reading serves both dates, so a new note starts with createdAt equal to updatedAt.
    const QDateTime now = Clock::shared().now();
    LegacyNote note;
    note.id = QUuid::createUuid();
    note.createdAt = now;
    note.updatedAt = now;
    note.folderID = folderID;
    note.transcriptionStatus = status;
    return note;
}

// A title that is present but empty counts as missing. One made of spaces is kept as it is.
QString titleOr(const std::optional<QString> &title, const QString &fallback)
{
    return title && !title->isEmpty() ? *title : fallback;
}

// Dropping empty pieces makes runs of separators count as one: "a  b" split at the space gives "a"
// and "b", with no blank entry between them.
QStringList nonEmptyPieces(const QString &text, QChar separator)
{
    QStringList pieces;
    for (const QString &piece : text.split(separator))
        if (!piece.isEmpty())
            pieces.append(piece);
    return pieces;
}

} // namespace

// The view model is the QObject parent, so destroying it destroys the pipeline too, possibly while
// a coroutine is waiting. That is why the coroutines hold a QPointer to this object and test it
// when they resume.
NotesPipeline::NotesPipeline(NotesViewModel &notes)
    : QObject(&notes)
    , m_notes(&notes)
{
}

// Hands out a copy of the stored note, so changes to it have no effect until updateNote is called.
// Empty when the view model is gone or has no such note, which callers read as "deleted".
std::optional<LegacyNote> NotesPipeline::currentNote(const QUuid &id) const
{
    if (!m_notes)
        return std::nullopt;
    return m_notes->note(id);
}

// Reads the note afresh, overwrites the fields whose bits are set and stores it again. A title
// changed during a long transcription survives, because no bit covers the title. Returns false
// when the note no longer exists, which the callers use to clean up files they made.
bool NotesPipeline::writeRoadFields(const LegacyNote &copy, unsigned fields)
{
    std::optional<LegacyNote> note = currentNote(copy.id);
    if (!note)
        return false;
    if (fields & Transcript)
        note->transcript = copy.transcript;
    if (fields & Segments)
        note->segments = copy.segments;
    if (fields & Duration)
        note->duration = copy.duration;
    if (fields & Summary)
        note->summary = copy.summary;
    if (fields & Status)
        note->transcriptionStatus = copy.transcriptionStatus;
    if (fields & LastError)
        note->lastTranscriptionError = copy.lastTranscriptionError;
    if (fields & AudioFile)
        note->audioFilePath = copy.audioFilePath;
    // Reading m_notes without a test is sound here: currentNote has just returned a note, which it
    // cannot do without a view model. No wait lies between the read and this write.
    m_notes->updateNote(*note);
    return true;
}

// Also sets the summary in the copy when there is one. Callers may therefore pass the same copy to
// writeRoadFields in one expression: that function takes it by reference, and its body starts
// after this call has returned.
unsigned NotesPipeline::outcomeFields(LegacyNote &copy, const std::optional<QString> &summary)
{
    // Without a summary the note keeps whatever summary it has.
    if (!summary)
        return Outcome & ~Summary;
    copy.summary = summary;
    return Outcome;
}

// Empty paths are skipped because a preparation that threw leaves its path empty. The same path
// may appear twice, as it does for a pass-through file; the second removal then finds nothing.
void NotesPipeline::removeFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        if (!path.isEmpty())
            QFile::remove(path);
}

// Picks the first usable length in the order counted, measured, reported. With counted 0, a file
// that plays 61.4 s and a service figure of 61, the result is 61.4; if the file cannot be probed
// it is 61.
QCoro::Task<double> NotesPipeline::heldAudioLength(QString path, double counted, double serviceFigure)
{
    if (counted > 0)
        co_return counted;
    // The service may round, or measure what it received differently; the note's length is what
    // its own file plays.
    QFuture<double> probing = QtConcurrent::run([path] {
        // Zero stands for "not measured". An infinite or NaN duration is turned into it as well,
        // so such a value cannot reach the note and the service's figure is used instead.
        const std::optional<AudioFileInfo> info = AudioFileProbe::probe(path);
        return info && std::isfinite(info->duration) ? info->duration : 0.0;
    });
    // Probing reads the file, so it runs on a worker and the coroutine waits here without blocking
    // its thread.
    const double measured = co_await probing;
    co_return measured > 0 ? measured : serviceFigure;
}

// Rethrows the stored exception so that the handlers can sort it by type. They are tried in order:
// an APIError shows its own description, while other standard exceptions have their text wrapped
// in the general message. The pointer must not be null, so callers come here only after a catch
// has filled it.
QString NotesPipeline::transcriptionFailureMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const APIError &e) {
        const QString description = e.description();
        return description.isEmpty() ? QStringLiteral(QT_TRID_NOOP("Transcription failed.")) : description;
    } catch (const std::exception &e) {
        return QString::fromUtf8(message::transcriptionFailed).arg(QString::fromUtf8(e.what()));
    } catch (...) {
        return QStringLiteral(QT_TRID_NOOP("Transcription failed: an unknown error occurred."));
    }
}

// ---- Summary ------------------------------------------------------------------------------------

QJsonObject NotesPipeline::summaryRequestBody(const QString &transcript)
{
    // The transcript is cut to summaryCharacterLimit, so the summary of a very long one covers its
    // beginning. The stored transcript is not shortened by this.
    QJsonObject body{
        {QStringLiteral("text"), leadingCharacters(transcript, summaryCharacterLimit)},
        {QStringLiteral("action"), currentSummaryStyle() == SummaryStyle::Bullets ? QStringLiteral("bullet_points")
                                                                                  : QStringLiteral("summarize")},
        {QStringLiteral("count_against_limit"), false},
    };
    // Without a prompt name the key is absent from the request, rather than sent empty.
    if (const std::optional<QString> language = promptName(currentSummaryLanguage()))
        body.insert(QStringLiteral("summary_language"), *language);
    return body;
}

// Gives nothing both for a failed request and for a blank reply, so callers have a single "no
// summary" case to handle and need no try block of their own.
QCoro::Task<std::optional<QString>> NotesPipeline::summarizeNote(QString transcript)
{
    const QJsonObject body = summaryRequestBody(transcript);
    try {
        const AISummaryResponse reply =
            co_await APIClient::shared().aiAction(body);
        // Trimming is just for this test; a reply with text in it is returned with its outer white
        // space intact.
        if (reply.result.trimmed().isEmpty())
            co_return std::nullopt;
        co_return reply.result;
    } catch (...) {
        // A summary never decides a note's fate.
        co_return std::nullopt;
    }
}

// ---- Live transcript notes ------------------------------------------------------------------------

QString NotesPipeline::liveNoteTitle(const QString &trimmedTranscript)
{
    // "\r\n" is one character that is not a line feed, so it does not split lines.
    QStringList lines;
    {
        QString current;
        for (qsizetype i = 0; i < trimmedTranscript.size(); ++i) {
            const QChar c = trimmedTranscript.at(i);
            // The test of i keeps the look-back inside the string. "a\r\nb\nc" gives two lines,
            // "a\r\nb" and "c": the first line feed follows a carriage return and is appended like
            // any other character.
            if (c == u'\n' && !(i > 0 && trimmedTranscript.at(i - 1) == u'\r')) {
                if (!current.isEmpty())
                    lines.append(current);
                current.clear();
            } else {
                current.append(c);
            }
        }
        // The last line has no line feed after it, so it is added here.
        if (!current.isEmpty())
            lines.append(current);
    }
    const QString firstLine = lines.isEmpty() ? trimmedTranscript : lines.first();
    // Up to seven words are kept, split at spaces alone, so a tab or a "\r\n" stays inside its
    // word. Joining them again reduces repeated spaces to one.
    const QStringList words = nonEmptyPieces(firstLine, QLatin1Char(' ')).mid(0, 7);
    const QString joined = words.join(QLatin1Char(' '));
    // An empty transcript ends up here, which is how failedLiveNote gets its title.
    if (joined.isEmpty())
        return QStringLiteral("Live meeting");
    // The limit of 60 comes after the limit of seven words, so a title of long words can end in
    // the middle of one.
    return leadingCharacters(joined, 60);
}

// Builds the note without storing it; adding it is left to the caller. The audio path and the
// duration are what a retry needs: it transcribes that file and keeps a duration above 0.
LegacyNote NotesPipeline::failedLiveNote(const QString &audioFile, double duration, const QString &error)
{
    LegacyNote note = freshNote(statusFailed, std::nullopt);
    note.title = liveNoteTitle({});
    note.audioFilePath = audioFile;
    note.duration = duration;
    note.lastTranscriptionError = error;
    return note;
}

// The note is stored at once without a summary, and its id is returned while the summary may still
// be on its way. The summary is written to the note later, if one comes.
QUuid NotesPipeline::saveLiveTranscriptNote(const QString &transcript, const QList<TranscriptSegment> &segments,
                                            const QMap<QString, QString> &speakerNames,
                                            const std::optional<QString> &audioPath, double duration)
{
    const QString trimmed = transcript.trimmed();
    LegacyNote note = freshNote(statusSuccess, std::nullopt);
    note.title = liveNoteTitle(trimmed);
    note.transcript = trimmed;
    note.audioFilePath = audioPath;
    note.duration = duration;
    note.segments = segments;
    // With no names given the field stays unset, rather than holding an empty map.
    if (!speakerNames.isEmpty())
        note.speakerNames = speakerNames;

    m_notes->addNote(note);
    m_notes->updateWidgetSnapshot();
    track(QStringLiteral("transcription_completed"), QStringLiteral("live"), duration);
    // Not awaited: a QCoro task starts when called and goes on after its task object is dropped. A
    // failed summary leaves the note as it was stored above.
    summarizeLiveNote(trimmed, note);
    return note.id;
}

// Both parameters are taken by value because the caller returns, and its locals die, while the
// request is still running.
QCoro::Task<> NotesPipeline::summarizeLiveNote(QString transcript, LegacyNote saved)
{
    QPointer<NotesPipeline> self(this);
    const std::optional<QString> summary = co_await summarizeNote(transcript);
    // The order of the tests matters: m_notes is a member, so it may be read only after self has
    // shown that the pipeline still exists.
    if (!self || !m_notes || !summary)
        co_return;
    // From here the old copy serves to carry the id and the summary. The mask keeps its other,
    // possibly outdated, fields out of the store.
    saved.summary = summary;
    writeRoadFields(saved, Summary);
}

// ---- Recording ------------------------------------------------------------------------------------

QCoro::Task<> NotesPipeline::processRecording(LegacyNote note, Transcriber &transcriber)
{
    QPointer<NotesPipeline> self(this);
    LegacyNote copy = note;
    // The transcriber is held by reference and has to live until this wait ends. It is not used
    // afterwards.
    const TranscriptionOutcome outcome = co_await transcriber.transcribe(copy.audioFilePath.value_or(QString()));
    if (!self || !m_notes)
        co_return;
    // A failure writes just the status and the error, so the audio path stays on the note and the
    // recording can be tried again.
    if (!outcome.isSuccess()) {
        copy.transcriptionStatus = statusFailed;
        copy.lastTranscriptionError = outcome.failureMessage();
        writeRoadFields(copy, Status | LastError);
        co_return;
    }
    // A reference into outcome, which stays in the coroutine's frame, so it remains valid across
    // the waits below.
    const TranscriptionOutcome::Success &result = outcome.value();
    copy.transcript = result.transcript;
    copy.segments = result.segments;
    // The recorder counted the samples it wrote, as its screen showed them.
    copy.duration = co_await heldAudioLength(copy.audioFilePath.value_or(QString()), copy.duration, result.duration);
    if (!self || !m_notes)
        co_return;
    copy.lastTranscriptionError.reset();

    // Nothing has been written to the store yet at this point. The transcript waits for the
    // summary request to end, successful or not, and both go in with one write.
    const std::optional<QString> summary = co_await summarizeNote(result.transcript);
    if (!self || !m_notes)
        co_return;
    copy.transcriptionStatus = statusSuccess;
    if (!writeRoadFields(copy, outcomeFields(copy, summary)))
        co_return; // deleted while it was being transcribed
    m_notes->updateWidgetSnapshot();
    // The title is read from the store again, since the note may have been renamed during the
    // transcription.
    postReadyNotification(currentNote(copy.id).value_or(copy).title);
    track(QStringLiteral("transcription_completed"), QStringLiteral("record"), result.duration);
    ReviewCoordinator::recordPositiveMoment();
    ReviewCoordinator::shared().recordTranscriptionSuccess(result.transcript);
}

// ---- Audio and video files --------------------------------------------------------------------------

QCoro::Task<> NotesPipeline::importAudioFile(QString path)
{
    // Used for the source label of the usage events alone. Whether a file is converted is decided
    // by prepareForTranscription from its own list.
    static const QStringList videoExtensions{"mov", "mp4", "m4v", "avi", "mkv"};
    QPointer<NotesPipeline> self(this);
    Q_EMIT workStarted();
    ProcessingCoordinator &coordinator = ProcessingCoordinator::shared();
    // The number identifies this showing of the screen. dismissIfCurrent takes it back, so an
    // import that ends late does not close the screen of a newer one.
    const int presentation =
        coordinator.presentForImport(QStringLiteral(QT_TRID_NOOP("Aprox < 1 min")), QStringLiteral(QT_TRID_NOOP("Enjoy Summary")), std::nullopt);
    ProcessingState &state = coordinator.state();
    state.advance(ProcessingStep::uploading);

    const QString source = videoExtensions.contains(QFileInfo(path).suffix().toLower()) ? QStringLiteral("video")
                                                                                         : QStringLiteral("audio");
    // Sent before the file is copied or checked, so an import refused below has a started event
    // and no completed one.
    track(QStringLiteral("transcription_started"), source);

    QString copyPath;
    try {
        copyPath = co_await FileImportService::shared().importFile(path);
    } catch (const std::exception &e) {
        // The screen belongs to the shared coordinator, not to this object, so it is closed before
        // the test for a vanished pipeline. Otherwise it would stay open in that case.
        coordinator.dismissIfCurrent(presentation);
        if (!self || !m_notes)
            co_return;
        m_notes->setErrorMessage(QString::fromUtf8(e.what()));
        m_notes->setShowError(true);
        co_return;
    }
    // No note refers to the copy yet, so it is removed here; otherwise nothing would lead to it
    // any more.
    if (!self || !m_notes) {
        coordinator.dismissIfCurrent(presentation);
        QFile::remove(copyPath);
        co_return;
    }
    // A file with no audio at all (empty, only a header, a header that claims gigabytes it does not hold, a
    // text or a document whatever its name, a silent video) is refused before any note is made, as a copy
    // that failed: there is nothing to keep or to try again.
    std::optional<QString> inaudible;
    try {
        co_await FileImportService::checkAudible(copyPath);
    } catch (const AudioPrepError &e) {
        inaudible = e.description();
    }
    // Both reasons to stop need the same cleanup. The message is shown just when the file was
    // refused and there is still a view model to show it.
    if (inaudible || !self || !m_notes) {
        coordinator.dismissIfCurrent(presentation);
        QFile::remove(copyPath);
        if (inaudible && self && m_notes) {
            m_notes->setErrorMessage(*inaudible);
            m_notes->setShowError(true);
        }
        co_return;
    }

    // The folder is the one selected now, after the copy and the check, which may differ from the
    // one selected when the import began.
    LegacyNote copy = freshNote(statusProcessing, m_notes->selectedFolderID());
    copy.audioFilePath = copyPath;
    // Stored before the conversion and the upload, so a failure in either leaves a note with its
    // audio to try again.
    m_notes->addNote(copy);
    state.advance(ProcessingStep::transcribing);

    std::exception_ptr failure;
    // Declared outside the try block because its value tells later what happened: empty means the
    // preparation threw, equal to copyPath means the file is uploaded as it is, and any other path
    // is a converted file that replaces the copy.
    QString preparedPath;
    // What the service says it transcribed, for the usage report.
    double transcribedSeconds = 0;
    try {
        preparedPath = co_await FileImportService::shared().prepareForTranscription(copyPath);
        if (!self || !m_notes)
            co_return;
        // A failure of the file names the one the person picked, not the copy made of it.
        const TranscribeResponse reply
            = co_await APIClient::shared().uploadForTranscription(preparedPath, std::nullopt, {}, QFileInfo(path).fileName());
        if (!self || !m_notes)
            co_return;
        copy.transcript = reply.transcript;
        copy.segments = reply.segments;
        transcribedSeconds = reply.duration_seconds;
        // Nothing has counted this file's length, hence the 0: the prepared file is measured, with
        // the service's figure as the fallback.
        copy.duration = co_await heldAudioLength(preparedPath, 0, reply.duration_seconds);
        if (!self || !m_notes)
            co_return;
        copy.lastTranscriptionError.reset();
    } catch (...) {
        // The exception is kept for later because a handler may not contain co_await, and the
        // failure branch below has to wait for the audio's length.
        failure = std::current_exception();
    }
    if (!self || !m_notes)
        co_return;
    // A note deleted meanwhile ends the road quietly: only its own screen closes, and the files
    // it made, which nothing points to any more, are removed.
    const auto abandon = [&] {
        coordinator.dismissIfCurrent(presentation);
        removeFiles({copyPath, preparedPath});
    };
    // Runs after a failed upload too. If "import_5_Talk.mkv" was converted and the upload then
    // failed, the note moves to "import_5_Talk.m4a", an extension that passes through, so Try
    // Again does not convert it again.
    if (!preparedPath.isEmpty() && preparedPath != copyPath) {
        // The note points at the prepared file before the copy goes, so no moment leaves it
        // pointing at nothing.
        copy.audioFilePath = preparedPath;
        if (!writeRoadFields(copy, AudioFile)) {
            abandon();
            co_return;
        }
        QFile::remove(copyPath);
    }
    if (failure) {
        // Another import may have taken the screen over meanwhile; only close it if it is still ours.
        coordinator.dismissIfCurrent(presentation);
        copy.transcriptionStatus = statusFailed;
        copy.lastTranscriptionError = transcriptionFailureMessage(failure);
        // The note keeps its audio for Try Again, and says how long it plays before Play is pressed.
        copy.duration = co_await heldAudioLength(copy.audioFilePath.value_or(QString()), copy.duration, 0);
        if (!self || !m_notes)
            co_return;
        if (!writeRoadFields(copy, Status | LastError | Duration))
            abandon();
        co_return;
    }

    // The transcript is still in the private copy alone during these steps. The waits move the
    // screen along; the store is not written until the summary request has ended.
    state.advance(ProcessingStep::identifyingSpeakers);
    co_await Clock::shared().sleep(400ms);
    if (!self || !m_notes)
        co_return;
    co_await state.animateStep(ProcessingStep::choosingTemplate, 0.9, ProcessingStep::summarizing);
    if (!self || !m_notes)
        co_return;

    const std::optional<QString> summary = co_await summarizeNote(copy.transcript);
    if (!self || !m_notes)
        co_return;
    copy.transcriptionStatus = statusSuccess;
    if (!writeRoadFields(copy, outcomeFields(copy, summary))) {
        abandon();
        co_return;
    }

    // The result is already stored, so if the pipeline goes away during this last wait, what is
    // lost is the done mark, the notification and the usage reports, not the transcript.
    state.advance(ProcessingStep::finishing);
    co_await Clock::shared().sleep(350ms);
    if (!self || !m_notes)
        co_return;
    state.markDone();
    postReadyNotification(QString());
    ReviewCoordinator::recordPositiveMoment();
    track(QStringLiteral("transcription_completed"), source, transcribedSeconds);
    ReviewCoordinator::shared().recordTranscriptionSuccess(copy.transcript);
}

// ---- Podcasts ---------------------------------------------------------------------------------------

QCoro::Task<> NotesPipeline::importPodcast(QString link)
{
    QPointer<NotesPipeline> self(this);
    Q_EMIT workStarted();
    track(QStringLiteral("transcription_started"), QStringLiteral("podcast"));
    // An error here is not caught: it goes to whoever awaits the task, and no note has been made
    // by then.
    const PodcastSubmitResponse reply = co_await APIClient::shared().submitPodcastImport(link);
    if (!self || !m_notes)
        co_return;

    LegacyNote note = freshNote(statusProcessing, m_notes->selectedFolderID());
    note.title = titleOr(reply.title, QStringLiteral("Podcast import"));
    note.duration = reply.duration_seconds ? static_cast<double>(*reply.duration_seconds) : 0.0;
    // The job id is what allows resumePendingImports to find the note and take up polling again.
    note.podcastJobID = reply.job_id;
    m_notes->addNote(note);
    // Neither this loop nor the screen below is awaited, so the import's task ends while the
    // backend is still working.
    startPolling(reply.job_id, note.id);
    showPodcastScreen(note.id);
}

QCoro::Task<> NotesPipeline::showPodcastScreen(QUuid noteID)
{
    QPointer<NotesPipeline> self(this);
    co_await Clock::shared().sleep(450ms);
    if (!self)
        co_return;
    ProcessingCoordinator &coordinator = ProcessingCoordinator::shared();
    // Passing the note's id lets isShowing recognise this screen later, when the job completes,
    // fails or is given up.
    coordinator.presentForImport(QStringLiteral(QT_TRID_NOOP("a few minutes")), QStringLiteral(QT_TRID_NOOP("View Note")), noteID);
    coordinator.state().advance(ProcessingStep::uploading);
    coordinator.state().advance(ProcessingStep::transcribing);
}

// Keeps one polling loop per job. The id goes into the set before the loop starts and comes out
// when the loop ends, so calling resumePendingImports twice in a row does not poll a job twice.
void NotesPipeline::startPolling(const QString &jobID, const QUuid &noteID)
{
    if (!m_notes || m_notes->pollingJobIDs().contains(jobID))
        return;
    m_notes->pollingJobIDs().insert(jobID);
    pollImportJob(jobID, noteID);
}

void NotesPipeline::resumePendingImports()
{
    if (!m_notes)
        return;
    // The loop walks its own copy of the list, so a change to the stored notes cannot disturb it.
    const QList<LegacyNote> notes = m_notes->notes();
    for (const LegacyNote &note : notes)
        if (note.transcriptionStatus == statusProcessing && note.podcastJobID)
            startPolling(*note.podcastJobID, note.id);
}

// Returns true when it has marked the note as failed, which tells the polling loop to stop. The
// age is in seconds, so 90500 ms counts as 90.5. A note without a start time is not given up here,
// and an age exactly at the limit still passes.
bool NotesPipeline::giveUpIfStuck(const QUuid &noteID)
{
    const std::optional<LegacyNote> note = currentNote(noteID);
    if (!note || !note->transcriptionStartedAt)
        return false;
    const double age = note->transcriptionStartedAt->msecsTo(Clock::shared().now()) / 1000.0;
    if (age <= NotesViewModel::podcastStuckBackstop)
        return false;
    markTranscriptionFailed(noteID, QStringLiteral(QT_TRID_NOOP("This import took too long. Click to try again.")));
    ProcessingCoordinator &coordinator = ProcessingCoordinator::shared();
    if (coordinator.isShowing(noteID))
        coordinator.dismiss();
    return true;
}

// Waits first and asks afterwards, doubling the wait up to the maximum: a start of 2 s would give
// 2, 4, 8 and so on. The loop ends when the note is gone or no longer processing, or when the job
// completes, fails or takes too long.
QCoro::Task<> NotesPipeline::pollImportJob(QString jobID, QUuid noteID)
{
    QPointer<NotesPipeline> self(this);
    std::chrono::milliseconds interval = NotesViewModel::podcastPollStartInterval;
    const auto backOff = [&interval] {
        interval = std::min<std::chrono::milliseconds>(interval * 2, NotesViewModel::podcastPollMaxInterval);
    };
    for (;;) {
        const std::optional<LegacyNote> note = currentNote(noteID);
        if (!note || note->transcriptionStatus != statusProcessing)
            break;
        co_await Clock::shared().sleep(interval);
        if (!self || !m_notes)
            co_return;

        // Stays empty when the request throws. A network error thus costs one round and a longer
        // wait, and does not fail the note.
        std::optional<PodcastStatusResponse> reply;
        try {
            reply = co_await APIClient::shared().podcastImportStatus(jobID);
        } catch (...) {
        }
        if (!self || !m_notes)
            co_return;
        if (!reply) {
            // A job the backend no longer knows must not be polled forever.
            if (giveUpIfStuck(noteID))
                break;
            backOff();
            continue;
        }
        // The final answers are looked at before the age, so a job that finishes late is still
        // accepted.
        if (reply->status == QLatin1String("completed")) {
            completeImportJob(*reply, noteID);
            break;
        }
        if (reply->status == QLatin1String("failed")) {
            failImportJob(*reply, noteID);
            break;
        }
        if (giveUpIfStuck(noteID))
            break;
        backOff();
    }
    // The endings above use break rather than co_return so that they reach this line. Without the
    // removal startPolling would refuse this job from then on.
    if (m_notes)
        m_notes->pollingJobIDs().remove(jobID);
}

void NotesPipeline::completeImportJob(const PodcastStatusResponse &reply, const QUuid &noteID)
{
    std::optional<LegacyNote> note = currentNote(noteID);
    if (!note)
        return;
    note->transcript = reply.transcript.value_or(QString());
    // An empty list is stored as no segments, so the note has one form for "none".
    note->segments = reply.segments && !reply.segments->isEmpty() ? reply.segments : std::nullopt;
    // Without a figure in the reply the note keeps its earlier length cut to whole seconds: 754.6
    // becomes 754.
    note->duration = reply.duration_seconds ? static_cast<double>(*reply.duration_seconds) : std::trunc(note->duration);
    note->transcriptionStatus = statusSuccess;
    note->lastTranscriptionError.reset();
    // The transcript is stored before the summary is asked for, so it can be read meanwhile and
    // does not depend on the summary.
    m_notes->updateNote(*note);
    ReviewCoordinator::recordPositiveMoment();
    track(QStringLiteral("transcription_completed"), QStringLiteral("podcast"), note->duration);
    ReviewCoordinator::shared().recordTranscriptionSuccess(note->transcript);
    summarizeImportedNote(noteID, note->transcript, note->title);
}

QCoro::Task<> NotesPipeline::summarizeImportedNote(QUuid noteID, QString transcript, QString title)
{
    QPointer<NotesPipeline> self(this);
    ProcessingCoordinator &coordinator = ProcessingCoordinator::shared();
    const bool showing = coordinator.isShowing(noteID);
    if (showing) {
        coordinator.state().advance(ProcessingStep::identifyingSpeakers);
        co_await Clock::shared().sleep(300ms);
        if (!self)
            co_return;
        co_await coordinator.state().animateStep(ProcessingStep::choosingTemplate, 0.8, ProcessingStep::summarizing);
        if (!self)
            co_return;
    }
    // A blank transcript skips the request, but the steps below still run, so the screen finishes
    // and the notification is posted.
    if (!transcript.trimmed().isEmpty()) {
        const std::optional<QString> summary = co_await summarizeNote(transcript);
        if (!self || !m_notes)
            co_return;
        if (summary) {
            // The note is read again after the wait, so changes made to it meanwhile are kept and
            // a deleted note is not written back.
            if (std::optional<LegacyNote> note = currentNote(noteID)) {
                note->summary = summary;
                m_notes->updateNote(*note);
            }
        }
    }
    if (showing) {
        coordinator.state().advance(ProcessingStep::finishing);
        co_await Clock::shared().sleep(300ms);
        if (!self)
            co_return;
        coordinator.state().markDone();
    }
    postReadyNotification(title);
}

void NotesPipeline::failImportJob(const PodcastStatusResponse &reply, const QUuid &noteID)
{
    // False means the note was deleted, and then the screen is left alone too.
    if (!markTranscriptionFailed(noteID, reply.error.value_or(QStringLiteral(QT_TRID_NOOP("Podcast transcription failed.")))))
        return;
    ProcessingCoordinator &coordinator = ProcessingCoordinator::shared();
    if (coordinator.isShowing(noteID))
        coordinator.dismiss();
}

bool NotesPipeline::markTranscriptionFailed(const QUuid &noteID, const QString &message)
{
    std::optional<LegacyNote> note = currentNote(noteID);
    if (!note)
        return false;
    note->transcriptionStatus = statusFailed;
    note->lastTranscriptionError = message;
    m_notes->updateNote(*note);
    return true;
}

// ---- Online video -------------------------------------------------------------------------------------

QCoro::Task<> NotesPipeline::importYouTube(QString link, std::optional<QString> languageCode)
{
    QPointer<NotesPipeline> self(this);
    Q_EMIT workStarted();
    track(QStringLiteral("transcription_started"), QStringLiteral("youtube"));
    // Past the limit the request is aborted, so it can neither finish nor be sent again after the
    // person was told it timed out.
    // (Started before co_await: GCC 12 destroys temporaries of a co_await expression twice.)
    auto cancellation = std::make_shared<HttpCancellation>();
    // The request and the timeout callback share the cancellation object through the shared_ptr,
    // so it exists for as long as either may use it.
    QCoro::Task<YouTubeImportResponse> limited = withTimeout<YouTubeImportResponse>(
        youTubeTimeoutSeconds, APIClient::shared().submitYouTubeImport(link, languageCode, cancellation),
        [] { return APIError::timedOut(); }, [cancellation] { cancellation->cancel(); });
    // A timeout or a backend error is thrown on to the caller before any note exists. The reply
    // carries the finished transcript, so the note below starts as a success and needs no polling.
    const YouTubeImportResponse reply = co_await std::move(limited);
    if (!self || !m_notes)
        co_return;

    LegacyNote note = freshNote(statusSuccess, m_notes->selectedFolderID());
    note.title = titleOr(reply.title, QStringLiteral("Video import"));
    note.transcript = reply.transcript;
    note.duration = reply.duration_seconds ? static_cast<double>(*reply.duration_seconds) : 0.0;
    m_notes->addNote(note);
    track(QStringLiteral("transcription_completed"), QStringLiteral("youtube"), note.duration);
    ReviewCoordinator::shared().recordTranscriptionSuccess(reply.transcript);
    // Nothing of this object is used after the wait, so no test follows it.
    co_await ReviewCoordinator::shared().maybePrompt();
}

// ---- Retry --------------------------------------------------------------------------------------------

QCoro::Task<std::optional<LegacyNote>> NotesPipeline::retryTranscription(LegacyNote note)
{
    // The result is the note as stored after the attempt, whether it succeeded or failed. It is
    // empty when the audio is missing, the note was deleted or the pipeline is gone.
    QPointer<NotesPipeline> self(this);
    Q_EMIT workStarted();
    if (!note.audioFilePath || !QFileInfo(*note.audioFilePath).isFile()) {
        const QString missing =
            QStringLiteral(QT_TRID_NOOP("The audio file for this recording is missing, so it can't be transcribed again."));
        m_notes->setErrorMessage(missing);
        m_notes->setShowError(true);
        // A note left "processing" here would spin forever; it fails with the same text instead.
        LegacyNote failed = note;
        failed.transcriptionStatus = statusFailed;
        failed.lastTranscriptionError = missing;
        writeRoadFields(failed, Status | LastError);
        co_return std::nullopt;
    }

    LegacyNote copy = note;
    copy.transcriptionStatus = statusProcessing;
    copy.lastTranscriptionError.reset();
    writeRoadFields(copy, Status | LastError);
    track(QStringLiteral("transcription_started"), QStringLiteral("retry"));

    // Kept apart from the note because the success branch points copy.audioFilePath at the new
    // file, and the old path is still needed to remove the old file.
    const QString originalPath = *note.audioFilePath;
    std::exception_ptr failure;
    QString preparedPath;
    std::optional<TranscribeResponse> reply;
    try {
        preparedPath = co_await FileImportService::shared().prepareForTranscription(originalPath);
        if (!self || !m_notes)
            co_return std::nullopt;
        reply = co_await APIClient::shared().uploadForTranscription(preparedPath, std::nullopt, {},
                                                                    FileImportService::pickedName(originalPath));
        if (!self || !m_notes)
            co_return std::nullopt;
        // A note that knows its length keeps it; one that never learned it measures its file.
        copy.duration = co_await heldAudioLength(preparedPath, note.duration, reply->duration_seconds);
    } catch (...) {
        // Kept for after the handler, since the failure branch waits for the audio's length and a
        // handler may not contain co_await.
        failure = std::current_exception();
    }
    if (!self || !m_notes)
        co_return std::nullopt;
    if (!currentNote(copy.id)) {
        // Deleted meanwhile: what this attempt made has no note to belong to.
        if (!preparedPath.isEmpty() && preparedPath != originalPath)
            removeFiles({preparedPath});
        co_return std::nullopt;
    }
    if (failure) {
        copy.transcriptionStatus = statusFailed;
        copy.lastTranscriptionError = transcriptionFailureMessage(failure);
        // A note that never learned its length (an import that failed before) measures its file.
        copy.duration = co_await heldAudioLength(originalPath, note.duration, 0);
        if (!self || !m_notes)
            co_return std::nullopt;
        // The transcript and the segments are not in the mask, so a failed retry leaves what the
        // note already had. The audio path stays as well, which is why the original file was the
        // one measured.
        writeRoadFields(copy, Status | LastError | Duration);
        co_return currentNote(copy.id).value_or(copy);
    }

    // Without a failure both the preparation and the upload have finished, so reply holds a value
    // here.
    copy.transcript = reply->transcript;
    copy.segments = reply->segments;
    copy.transcriptionStatus = statusSuccess;
    copy.lastTranscriptionError.reset();
    // False for a pass-through file, where the two paths are the same. Removing the "old" file
    // would then delete the note's own audio.
    const bool replacesAudio = preparedPath != originalPath;
    if (replacesAudio)
        copy.audioFilePath = preparedPath;
    // The old file goes only once the note points at the new one.
    if (!writeRoadFields(copy, Transcript | Segments | Duration | Status | LastError | AudioFile)) {
        if (replacesAudio)
            removeFiles({preparedPath});
        co_return std::nullopt;
    }
    if (replacesAudio)
        QFile::remove(originalPath);
    track(QStringLiteral("transcription_completed"), QStringLiteral("retry"), reply->duration_seconds);
    ReviewCoordinator::shared().recordTranscriptionSuccess(reply->transcript);
    // Read from the store so that the caller also gets edits made during the retry; the copy is
    // the fallback if the note cannot be found.
    co_return currentNote(copy.id).value_or(copy);
}

} // namespace ombrin
