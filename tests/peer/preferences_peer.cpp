// A second program that opens a preferences file, for the tests that need it opened by a user its mode
// shuts out (they start this as nobody when they run as root). Reads commands on stdin, one a line,
// and answers each on stdout with one line:
//   preferences_peer <file>
//     flag <key>            "true" or "false", as the program reads a flag
//     set <key> <text>      "written" or "not written"
#include "platform/preferences.h"
#include "platform/qt_thread_ends.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace ombrin;

int main(int argc, char **argv)
{
    QtThreadEnds::awaitAtExit();
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    Preferences preferences(app.arguments().at(1));
    QTextStream in(stdin), out(stdout);
    for (QString line; in.readLineInto(&line);) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() == 2 && words.at(0) == QLatin1String("flag")) {
            out << (preferences.boolFor(words.at(1)) ? "true" : "false") << Qt::endl;
        } else if (words.size() >= 3 && words.at(0) == QLatin1String("set")) {
            preferences.setString(words.at(1), words.mid(2).join(QLatin1Char(' ')));
            out << (preferences.lastWriteSucceeded() ? "written" : "not written") << Qt::endl;
        } else {
            return 3;
        }
    }
    return 0;
}
