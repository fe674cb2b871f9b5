#include "pipeline/startup_recovery.h"

#include "pipeline/notes_pipeline.h"
#include "platform/audio_transcoder.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/recording_file.h"
#include "store/notes_view_model.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>

namespace ombrin {

namespace {

const QString statusProcessing = QStringLiteral("processing");
const QString statusFailed = QStringLiteral("failed");
const QString statusSuccess = QStringLiteral("success");
// The name a live meeting's local copy starts with.
const QString liveMeetingPrefix = QStringLiteral("live-");

// When the recording began: the time in its name, else the file's own time.
QDateTime recordingStart(const QFileInfo &file)
{
    static const QString prefix = QStringLiteral("recording_");
    const QString name = file.completeBaseName();
    if (name.startsWith(prefix)) {
        bool ok = false;
        const double seconds = name.mid(prefix.size()).toDouble(&ok);
        if (ok && seconds > 0)
            return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000.0), Qt::UTC);
    }
    const QDateTime born = file.birthTime();
    return born.isValid() ? born : file.lastModified();
}

// What the repair of a cut file found.
struct Repair
{
    bool holdsAudio = false;
    // The length of what it holds.
    double seconds = 0;
    // Why it holds no audio.
    QString error;
};

// Rewrites a cut file as an ordinary seekable one, on a thread of its own, and measures it:
// nothing when it could not be done (the next start tries again). The file holds no audio only
// when it holds nothing past its header but zeros or a last fragment a kill cut, with every call
// for the file answered; damage before a fragment costs only that fragment. A call the system
// refused anywhere (an I/O error in the file's header, in a fragment's header or in the audio; a
// refused seek or look at the file; a refused permission; too many open files), or data past the
// header from which no audio could be made whole, fails the rewrite whatever the media library
// made of it, since the file may still hold all its audio: it is left as it is, with its marker,
// and its note as it was.
QCoro::Task<std::optional<Repair>> repaired(QString path)
{
    Repair repair;
    try {
        const TranscodeResult result = co_await AudioTranscoder::remuxInPlace(path);
        repair.holdsAudio = true;
        repair.seconds = result.durationSeconds;
    } catch (const TranscodeError &error) {
        if (error.kind() == TranscodeError::Kind::Failed) {
            qWarning().noquote() << "StartupRecovery: could not repair" << QFileInfo(path).fileName()
                                 << "and left it as it is for the next start:" << error.description();
            co_return std::nullopt;
        }
        repair.error = error.description();
    }
    co_return repair;
}

// Nothing stands at path: the disk never made the file. Anything else, also a path the system
// would not look at, is for the repair to read.
bool nothingAt(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENOENT;
}

// How much shorter than its note a file may be found and still hold all the note said: a length
// measured anew differs by a frame, or by its rounding. A file shorter by more lost audio.
constexpr double measuringSlack = 0.5;

// The note of a file that was never finished: as long as what the file holds; without audio, it
// keeps none and says the audio was lost. A note that failed and whose file holds clearly less than
// it said says the recording was cut short, as a recording found without a note does, and not that
// all its audio is there. A transcribed note stays transcribed, with its transcript and summary; the
// text of its loss is what tells its screen why there is nothing to play.
void measureNote(NotesViewModel &notes, const QUuid &id, std::optional<double> seconds)
{
    std::optional<LegacyNote> stored = notes.note(id);
    if (!stored)
        return;
    LegacyNote &note = *stored;
    if (seconds) {
        if (note.duration == *seconds)
            return;
        if (note.duration - *seconds > measuringSlack && note.transcriptionStatus == statusFailed)
            note.lastTranscriptionError = StartupRecovery::cutRecordingText();
        note.duration = *seconds;
    } else {
        note.audioFilePath.reset();
        note.duration = 0;
        if (note.transcriptionStatus != statusSuccess)
            note.transcriptionStatus = statusFailed;
        note.lastTranscriptionError = StartupRecovery::lostAudioText();
    }
    notes.updateNote(note);
}

} // namespace

QString StartupRecovery::interruptedText()
{
    return QStringLiteral(QT_TRID_NOOP("Processing stopped when Ombrin closed. Click Try Again to transcribe it."));
}

QString StartupRecovery::cutRecordingText()
{
    return QStringLiteral(QT_TRID_NOOP("This recording was cut short when Ombrin closed. Click Try Again to transcribe it."));
}

QString StartupRecovery::lostAudioText()
{
    return QStringLiteral(QT_TRID_NOOP("The audio of this recording was lost: it had not reached the disk when Ombrin closed."));
}

QString StartupRecovery::cutMeetingText()
{
    return QStringLiteral(QT_TRID_NOOP("Ombrin was closed before the meeting was transcribed."));
}

int StartupRecovery::failInterruptedNotes(NotesViewModel &notes)
{
    int failed = 0;
    // The light rows name the candidates, so a start reads no note's texts unless it was processing.
    QList<QUuid> processing;
    for (const NoteRow &row : notes.listModel()->rows())
        if (row.transcriptionStatus == statusProcessing)
            processing.append(row.id);
    for (const QUuid &id : std::as_const(processing)) {
        std::optional<LegacyNote> stored = notes.note(id);
        if (!stored || stored->transcriptionStatus != statusProcessing || stored->podcastJobID)
            continue;
        LegacyNote &note = *stored;
        note.transcriptionStatus = statusFailed;
        note.lastTranscriptionError = interruptedText();
        notes.updateNote(note);
        ++failed;
    }
    return failed;
}

QCoro::Task<int> StartupRecovery::recoverCutRecordings(NotesViewModel &notes)
{
    QPointer<NotesViewModel> model(&notes);
    const QDir recordings(Paths::recordingsDir());
    const QStringList discarded = RecordingFile::pendingRemovals(recordings.path());
    const QStringList unfinishedPaths = RecordingFile::unfinishedFiles(recordings.path());
    const QFileInfoList files = recordings.entryInfoList({QStringLiteral("recording_*.m4a"), liveMeetingPrefix + QStringLiteral("*.m4a")},
                                                         QDir::Files, QDir::Name);
    if (files.isEmpty() && discarded.isEmpty() && unfinishedPaths.isEmpty())
        co_return 0;
    // A store that cannot be read says nothing about which files are orphans: none is touched.
    const std::optional<QHash<QString, QUuid>> owners = notes.audioFileOwners();
    if (!owners)
        co_return 0;
    // A recording the person discarded while its file was still being written: removed, never
    // brought back as a note. One a note points to is kept all the same.
    QSet<QString> removed;
    for (const QString &path : discarded) {
        const QString name = QFileInfo(path).fileName();
        if (owners->contains(name)) {
            qWarning().noquote() << "StartupRecovery: kept a recording marked as discarded that a note points to:" << name;
            QFile::remove(RecordingFile::discardMarker(path));
            continue;
        }
        RecordingFile::completeRemoval(path);
        removed.insert(name);
    }
    QStringList unfinished;
    for (const QString &path : unfinishedPaths) {
        const QString name = QFileInfo(path).fileName();
        if (removed.contains(name))
            continue;
        if (!nothingAt(path)) {
            unfinished.append(name);
            continue;
        }
        // The disk never made the file: a note made for it has no audio.
        if (owners->contains(name))
            measureNote(notes, owners->value(name), std::nullopt);
        RecordingFile::forgetUnfinished(path);
    }
    // Files that notes point to but that were never finished (the disk held them at an exit, a kill
    // cut them, a write failed): each is made whole and its note gets the length it holds. One that
    // holds no audio goes, and its note says the audio was lost.
    for (const QString &name : std::as_const(unfinished)) {
        if (!owners->contains(name))
            continue;
        const QString path = recordings.filePath(name);
        const std::optional<Repair> repair = co_await repaired(path);
        if (!model)
            co_return 0;
        if (!repair)
            continue;
        if (!repair->holdsAudio) {
            QFile::remove(path);
            qWarning().noquote() << "StartupRecovery: removed a recording that the disk never took any audio of, and its"
                                    " note says the audio was lost:" << name << repair->error;
        }
        RecordingFile::forgetUnfinished(path);
        measureNote(*model, owners->value(name), repair->holdsAudio ? std::optional(repair->seconds) : std::nullopt);
    }
    int added = 0;
    for (const QFileInfo &file : files) {
        if (owners->contains(file.fileName()) || removed.contains(file.fileName()))
            continue;
        const QDateTime started = recordingStart(file);
        const bool wasUnfinished = unfinished.contains(file.fileName());
        const std::optional<Repair> repair = co_await repaired(file.absoluteFilePath());
        if (!model)
            co_return added;
        if (!repair)
            continue;
        if (!repair->holdsAudio) {
            // One of ours that never took any audio is of no use to anyone; another is not ours to remove.
            if (wasUnfinished) {
                QFile::remove(file.absoluteFilePath());
                RecordingFile::forgetUnfinished(file.absoluteFilePath());
                qWarning().noquote() << "StartupRecovery: removed a recording that the disk never took any audio of:" << file.fileName()
                                     << repair->error;
            } else {
                qWarning().noquote() << "StartupRecovery: left a recording it could not read:" << file.fileName() << repair->error;
            }
            continue;
        }
        if (wasUnfinished)
            RecordingFile::forgetUnfinished(file.absoluteFilePath());
        LegacyNote note;
        if (file.fileName().startsWith(liveMeetingPrefix)) {
            note = NotesPipeline::failedLiveNote(file.absoluteFilePath(), repair->seconds, cutMeetingText());
        } else {
            note.id = QUuid::createUuid();
            note.audioFilePath = file.absoluteFilePath();
            note.duration = repair->seconds;
            note.transcriptionStatus = statusFailed;
            note.lastTranscriptionError = cutRecordingText();
        }
        note.createdAt = started;
        note.updatedAt = Clock::shared().now();
        model->addNote(note);
        ++added;
    }
    co_return added;
}

} // namespace ombrin
