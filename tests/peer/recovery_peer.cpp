// The start's recovery of cut recordings in a program of its own, so that a test can end the program
// while a repair waits for a disk that does not answer: the end is then a program's whole end, the
// application object's included. Each argument is a recording in $OMBRIN_HOME that a note points to.
// Writes "recovering" once the recovery is under way; at a line on stdin (or its end) writes each
// note's length and audio file, one note a line, and ends.
#include "pipeline/startup_recovery.h"
#include "platform/qt_thread_ends.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace ombrin;

int main(int argc, char **argv)
{
    QtThreadEnds::awaitAtExit();
    QCoreApplication app(argc, argv);
    const std::unique_ptr<StoreContainer> store = NotesSchema::openInMemory();
    NotesViewModel notes(store->mainContext());
    QList<QUuid> ids;
    for (const QString &path : QCoreApplication::arguments().mid(1)) {
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.createdAt = note.updatedAt = QDateTime::currentDateTimeUtc();
        note.transcriptionStatus = QStringLiteral("processing");
        note.audioFilePath = path;
        note.duration = 8.5;
        notes.addNote(note);
        ids.append(note.id);
    }
    // Not awaited: the program's end does not wait for it either.
    QCoro::Task<int> recovery = StartupRecovery::recoverCutRecordings(notes);
    QTextStream out(stdout);
    out << "recovering" << Qt::endl;
    QTextStream(stdin).readLine();
    for (const QUuid &id : std::as_const(ids)) {
        const std::optional<LegacyNote> note = notes.note(id);
        out << (note ? QString::number(note->duration) + u' ' + note->audioFilePath.value_or(QStringLiteral("(none)"))
                     : QStringLiteral("(gone)"))
            << Qt::endl;
    }
    return 0;
}
