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

namespace ombrin {

namespace {

const QString statusProcessing = QStringLiteral("processing");
const QString statusFailed = QStringLiteral("failed");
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

} // namespace

QString StartupRecovery::interruptedText()
{
    return QStringLiteral(QT_TRID_NOOP("Processing stopped when Ombrin closed. Click Try Again to transcribe it."));
}

QString StartupRecovery::cutRecordingText()
{
    return QStringLiteral(QT_TRID_NOOP("This recording was cut short when Ombrin closed. Click Try Again to transcribe it."));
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
    const QFileInfoList files = recordings.entryInfoList({QStringLiteral("recording_*.m4a"), liveMeetingPrefix + QStringLiteral("*.m4a")},
                                                         QDir::Files, QDir::Name);
    if (files.isEmpty() && discarded.isEmpty())
        co_return 0;
    // A store that cannot be read says nothing about which files are orphans: none is touched.
    const std::optional<QSet<QString>> names = notes.audioFileNames();
    if (!names)
        co_return 0;
    const QSet<QString> &referenced = *names;
    // A recording the person discarded while its file was still being written: removed, never
    // brought back as a note. One a note points to is kept all the same.
    QSet<QString> removed;
    for (const QString &path : discarded) {
        const QString name = QFileInfo(path).fileName();
        if (referenced.contains(name)) {
            qWarning().noquote() << "StartupRecovery: kept a recording marked as discarded that a note points to:" << name;
            QFile::remove(RecordingFile::discardMarker(path));
            continue;
        }
        RecordingFile::completeRemoval(path);
        removed.insert(name);
    }
    int added = 0;
    for (const QFileInfo &file : files) {
        if (referenced.contains(file.fileName()) || removed.contains(file.fileName()))
            continue;
        const QDateTime started = recordingStart(file);
        TranscodeResult result;
        try {
            result = co_await AudioTranscoder::remuxInPlace(file.absoluteFilePath());
        } catch (const TranscodeError &error) {
            qWarning().noquote() << "StartupRecovery: left a recording it could not read:" << file.fileName()
                                 << error.description();
            continue;
        }
        if (!model)
            co_return added;
        LegacyNote note;
        if (file.fileName().startsWith(liveMeetingPrefix)) {
            note = NotesPipeline::failedLiveNote(file.absoluteFilePath(), result.durationSeconds, cutMeetingText());
        } else {
            note.id = QUuid::createUuid();
            note.audioFilePath = file.absoluteFilePath();
            note.duration = result.durationSeconds;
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
