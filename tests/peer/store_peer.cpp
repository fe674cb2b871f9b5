// A second program that holds a notes store open, for the test that cuts the file under it: a read that dies
// of the cut (a bus error from a memory map of the file) ends this program, not the test's. Reads commands on
// stdin, one a line, and answers each on stdout with one line:
//   store_peer <file>
//     add <count> <characters>   adds that many notes, each with a transcript that long: "saved", or
//                                "not saved: " and the store's error
//     read                       reads every note: "<count> notes", or "error: " and the store's error
#include "platform/qt_thread_ends.h"
#include "store/note.h"
#include "store/notes_schema.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QUuid>

using namespace ombrin;

int main(int argc, char **argv)
{
    QtThreadEnds::awaitAtExit();
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    const std::unique_ptr<StoreContainer> store = NotesSchema::open(app.arguments().at(1));
    StoreContext &context = store->mainContext();
    const QDateTime created(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC);
    QTextStream in(stdin), out(stdout);
    for (QString line; in.readLineInto(&line);) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() == 3 && words.at(0) == QLatin1String("add")) {
            const int count = words.at(1).toInt();
            const QString transcript(words.at(2).toInt(), QLatin1Char('w'));
            for (int i = 0; i < count; ++i)
                context.insert(Note::create(QUuid::createUuid(), QString::number(i), transcript, std::nullopt, std::nullopt,
                                            std::nullopt, std::nullopt, 1.5, created, created));
            if (context.save())
                out << "saved" << Qt::endl;
            else
                out << "not saved: " << context.lastError() << Qt::endl;
        } else if (line == QLatin1String("read")) {
            const auto notes = context.fetch<Note>();
            if (notes)
                out << notes->size() << " notes" << Qt::endl;
            else
                out << "error: " << context.lastError() << Qt::endl;
        } else {
            return 3;
        }
    }
    return 0;
}
