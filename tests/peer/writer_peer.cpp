// A writer killed in the middle of its work, as a program of its own: the tests that look at what such a kill
// leaves on the disk start this rather than fork their own program, whose other threads may hold a lock at the
// fork that the child then waits on for ever.
//   writer_peer aac <file> <seconds>        writes that much tone through an encoder, never the file's end,
//                                           then kills itself
//   writer_peer recording <file> <seconds>  writes that much tone through a recording's file thread and kills
//                                           itself once some of it is on the disk
//   writer_peer discarded <file> <seconds>  the same with the recording's removal decided: kills itself once the
//                                           decision and some audio are on the disk
//   writer_peer exit <file> <seconds> [<discarded file>]
//                                           records that much tone into a recording's file and keeps it (and,
//                                           given a second file, records into it and discards it), prints
//                                           "recorded", then ends as the program does: a termination signal ends
//                                           its event loop, its exit waits for the files, and the atexit hook
//                                           the program has too runs after main returns. It logs every line to
//                                           its standard error, as the program does, and writes it to its
//                                           standard output too, with "kept wait begins" and "kept wait over"
//                                           as the exit tells them; it exits with code 0. Each thread of a
//                                           file or a removal is held at its end, after its work is done, until
//                                           Qt lets go of a key the thread keeps its bookkeeping under (at most
//                                           2 s), as a busy machine may hold it: a key let go of meanwhile prints
//                                           "a thread of the disk was still ending as its bookkeeping's key went"
//   writer_peer exit-in-loop <file> <seconds> [<discarded file>]
//                                           the same, but the termination signal calls exit() from inside the
//                                           event loop (as the display's lost connection does the program's):
//                                           the exit comes through the atexit hook alone
//   writer_peer preferences <file>          writes batches to a preferences file until it is killed: "payload"
//                                           (20000 x), "recentSearches" (the batch's number, then a large value
//                                           of l) and "counter" (the batch's number); prints "written" once the
//                                           first batch is on the disk
// Before it kills itself it prints "killing itself". A state it does not reach within 20 s ends it with exit
// code 4 and a line on standard error naming what it waited for.
#include "platform/aac_writer.h"
#include "platform/generated_audio_input.h"
#include "platform/preferences.h"
#include "platform/qt_thread_ends.h"
#include "platform/recording_file.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

using namespace ombrin;

namespace {

// Waits for what the kill is to come after; false when it never came.
bool waitFor(const char *what, const std::function<bool()> &reached)
{
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    while (!reached()) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "writer_peer: %s did not happen within 20 s\n", what);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

[[noreturn]] void killItself()
{
    std::printf("killing itself\n");
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
    ::_exit(5);
}

bool someAudioOnTheDisk(const QString &path)
{
    return QFileInfo(path).size() >= 4096;
}

constexpr pthread_key_t keysLooked = 128;
// How many threads of the disk, held at their end, keep something under each key; and how often each key was let
// go of. Plain arrays: they outlast every exit-time destructor.
std::atomic<int> heldUnder[keysLooked];
std::atomic<int> lettingsGo[keysLooked];

// Holds a thread of the disk at its end until a key it keeps something under is let go of, or for 2 s.
void holdEnd()
{
    std::vector<std::pair<pthread_key_t, int>> keys;
    for (pthread_key_t key = 0; key < keysLooked; ++key) {
        if (pthread_getspecific(key)) {
            ++heldUnder[key];
            keys.emplace_back(key, lettingsGo[key].load());
        }
    }
    const QDeadlineTimer deadline(std::chrono::seconds(2));
    while (!deadline.hasExpired()
           && std::none_of(keys.begin(), keys.end(), [](const auto &key) { return lettingsGo[key.first] != key.second; }))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const auto &key : keys)
        --heldUnder[key.first];
}

} // namespace

// Qt Core's exit-time destructor lets go of the key it keeps each thread's bookkeeping under through here. Said
// on the exit's own thread, before the exit goes on: a thread still held at its end never gives back what it
// keeps under the key.
extern "C" int pthread_key_delete(pthread_key_t key)
{
    using Delete = int (*)(pthread_key_t);
    static const auto next = reinterpret_cast<Delete>(::dlsym(RTLD_NEXT, "pthread_key_delete"));
    if (key < keysLooked) {
        if (heldUnder[key] > 0) {
            std::printf("a thread of the disk was still ending as its bookkeeping's key went\n");
            std::fflush(stdout);
        }
        ++lettingsGo[key];
    }
    return next(key);
}

int main(int argc, char **argv)
{
    TerminationSignals::ignoreBrokenPipes();
    QtThreadEnds::awaitAtExit();
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    const QString what = arguments.at(1);
    const QString path = arguments.at(2);
    const double seconds = arguments.value(3).toDouble();
    const QList<qint16> tone = GeneratedAudioInput::tone(44100, 1, 440, -12, seconds);

    if (what == QLatin1String("aac")) {
        AacWriter writer;
        if (!writer.open(path, {}))
            return 3;
        // In buffers of 50 ms, as the capture hands them over.
        for (qsizetype i = 0; i < tone.size(); i += 2205)
            writer.write(tone.constData() + i, qMin<qsizetype>(2205, tone.size() - i));
        killItself();
    }
    if (what == QLatin1String("recording") || what == QLatin1String("discarded")) {
        const std::shared_ptr<RecordingFile> file = RecordingFile::open(path, {});
        file->write(tone.constData(), tone.size());
        if (what == QLatin1String("discarded")) {
            RecordingFile::removeWhenFinished(path);
            if (!waitFor("the discard's marker", [&] { return QFile::exists(RecordingFile::discardMarker(path)); }))
                return 4;
        }
        if (!waitFor("some audio on the disk", [&] { return someAudioOnTheDisk(path); }))
            return 4;
        killItself();
    }
    if (what == QLatin1String("exit") || what == QLatin1String("exit-in-loop")) {
        static QtMessageHandler logged = nullptr;
        // What is logged goes where the program logs it, and to the lines the test reads.
        logged = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            logged(type, context, message);
            std::printf("%s\n", message.toLocal8Bit().constData());
            std::fflush(stdout);
        });
        RecordingFile::setThreadEnding(&holdEnd);
        RecordingFile::setKeptWaitTold([](bool waiting) {
            std::printf(waiting ? "kept wait begins\n" : "kept wait over\n");
            std::fflush(stdout);
        });
        const bool exitInLoop = what == QLatin1String("exit-in-loop");
        {
            TerminationSignals termination;
            QObject::connect(&termination, &TerminationSignals::received, &app, [exitInLoop] {
                if (exitInLoop)
                    std::exit(0);
                QCoreApplication::exit(0);
            });
            const std::shared_ptr<RecordingFile> kept = RecordingFile::open(path, {});
            kept->write(tone.constData(), tone.size());
            kept->finish();
            if (arguments.size() > 4) {
                const QString discarded = arguments.at(4);
                RecordingFile::open(discarded, {})->write(tone.constData(), tone.size());
                RecordingFile::removeWhenFinished(discarded);
            }
            // As the program's, once its window is made.
            std::atexit([] { RecordingFile::finishAllAtExit(); });
            std::printf("recorded\n");
            std::fflush(stdout);
            app.exec();
        }
        // As the program's scope guard, once the window is gone.
        RecordingFile::finishAllAtExit();
        return 0;
    }
    if (what == QLatin1String("preferences")) {
        Preferences preferences(path);
        const QString payload(20000, QLatin1Char('x'));
        const QString large(Preferences::largeValueBytes, QLatin1Char('l'));
        for (qint64 i = 0;; ++i) {
            {
                Preferences::Batch batch(preferences);
                preferences.setString(QStringLiteral("payload"), payload);
                preferences.setStringList(QStringLiteral("recentSearches"), {QString::number(i), large});
                preferences.setInteger(QStringLiteral("counter"), i);
            }
            if (i == 0) {
                std::printf("written\n");
                std::fflush(stdout);
            }
        }
    }
    return 2;
}
