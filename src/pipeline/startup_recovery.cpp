#include "pipeline/startup_recovery.h"

#include "platform/audio_transcoder.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "store/audio_files.h"
#include "store/notes_view_model.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

namespace ombrin {

namespace {

const QString statusProcessing = QStringLiteral("processing");
const QString statusFailed = QStringLiteral("failed");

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
    return QStringLiteral("Processing stopped when Ombrin closed. Tap Try Again to transcribe it.");
}

QString StartupRecovery::cutRecordingText()
{
    return QStringLiteral("This recording was cut short when Ombrin closed. Tap Try Again to transcribe it.");
}

int StartupRecovery::failInterruptedNotes(NotesViewModel &notes)
{
    int failed = 0;
    const QList<LegacyNote> all = notes.notes();
    for (LegacyNote note : all) {
        if (note.transcriptionStatus != statusProcessing || note.podcastJobID)
            continue;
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
    QSet<QString> referenced;
    for (const LegacyNote &note : notes.notes())
        if (note.audioFilePath)
            referenced.insert(AudioFiles::lastPathComponent(*note.audioFilePath));

    const QDir recordings(Paths::recordingsDir());
    const QFileInfoList files = recordings.entryInfoList({QStringLiteral("recording_*.m4a"), QStringLiteral("live-*.m4a")},
                                                         QDir::Files, QDir::Name);
    int added = 0;
    for (const QFileInfo &file : files) {
        if (referenced.contains(file.fileName()))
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
        note.id = QUuid::createUuid();
        note.createdAt = started;
        note.updatedAt = Clock::shared().now();
        note.audioFilePath = file.absoluteFilePath();
        note.duration = result.durationSeconds;
        note.transcriptionStatus = statusFailed;
        note.lastTranscriptionError = cutRecordingText();
        model->addNote(note);
        ++added;
    }
    co_return added;
}

} // namespace ombrin
