#include "platform/recording_file.h"

#include "platform/paths.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QScopeGuard>
#include <QStringList>

#include <QCoro/QCoroSignal>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <list>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace ombrin {

namespace {

// A disk call under way this long when the finish is asked for is worth a line in the log.
constexpr std::chrono::milliseconds slowCall{200};

// The files whose thread has not ended. Never freed: a thread stuck on a stalled disk may still
// reach it while the program exits.
struct Files
{
    std::mutex mutex;
    std::condition_variable changed;
    QStringList paths;
    // The same files: each lives at least as long as its thread, which takes it off before it ends.
    QList<RecordingFile *> writing;
    // Those of them whose removal was decided: the exit need not wait long for them.
    QStringList discarded;
    // Removals decided and not done yet.
    int removals = 0;
    // The files whose removal was decided but is not on the disk yet: the marker that keeps the
    // decision has not been written, or, for a file no longer written or one whose marker the disk
    // refused, the removal itself has not returned. The exit waits for these as for a recording
    // kept: a start must never bring back what was discarded.
    QStringList undecided;
    // The threads of the files and of their removals, until one that has ended is joined (list nodes stay
    // where they are: each thread marks its own). Qt gives a thread's bookkeeping back only as the thread
    // itself ends, and no longer once its exit-time destructors have run: the exit joins every thread that
    // ended, so none is still ending when the program's end goes on.
    struct Thread
    {
        std::thread thread;
        // Its work is done and it is ending: a join returns at once.
        bool ended = false;
    };
    std::list<Thread> threads;
    // Those of them not ended.
    int running = 0;
    // The exit has joined what ended: a thread that ends after it would still be ending as the program's end
    // goes on, so it never ends and goes with the process instead.
    bool exitJoined = false;
    std::atomic<RecordingFileEvents *> events{nullptr};
};

Files &files()
{
    static Files *all = new Files;
    return *all;
}

// Told on each thread of a file or a removal once its work is done, just before it ends.
std::atomic<RecordingFile::ThreadEnding> threadEnding{nullptr};

// Under the list's lock: every file is finished, every removal done and every thread of theirs ended.
bool allEnded(const Files &all)
{
    return all.paths.isEmpty() && all.removals == 0 && all.running == 0;
}

// Joins the threads that have ended; at exit, for good: one that ends later never ends (see exitJoined).
void joinEnded(bool atExit)
{
    Files &all = files();
    std::list<Files::Thread> ended;
    {
        std::lock_guard lock(all.mutex);
        all.exitJoined = all.exitJoined || atExit;
        for (auto it = all.threads.begin(); it != all.threads.end();) {
            const auto next = std::next(it);
            if (it->ended)
                ended.splice(ended.end(), all.threads, it);
            it = next;
        }
    }
    for (Files::Thread &thread : ended)
        thread.thread.join();
}

// Runs `work` on a thread of its own, which the exit can wait for to its very end. What the work holds
// goes with it, before the thread says it has ended.
template<typename Work>
void startThread(Work work)
{
    joinEnded(false);
    Files &all = files();
    std::lock_guard lock(all.mutex);
    Files::Thread &entry = all.threads.emplace_back();
    ++all.running;
    // Under the lock: the thread marks its entry only once the entry holds it.
    entry.thread = std::thread([&entry, work = std::move(work)]() mutable {
        Work(std::move(work))();
        if (const RecordingFile::ThreadEnding ending = threadEnding.load())
            ending();
        Files &all = files();
        std::unique_lock lock(all.mutex);
        all.changed.wait(lock, [&all] { return !all.exitJoined; });
        entry.ended = true;
        --all.running;
        all.changed.notify_all();
    });
}

QString fileName(const QString &path) { return QFileInfo(path).fileName(); }

// Under the list's lock: no file but a discarded one is still being written.
bool keptFinished(const Files &all)
{
    return std::all_of(all.paths.begin(), all.paths.end(), [&all](const QString &path) { return all.discarded.contains(path); });
}

// Told when the exit's wait for a recording kept begins and ends.
std::atomic<RecordingFile::KeptWaitTold> keptWaitTold{nullptr};
static_assert(std::atomic<RecordingFile::KeptWaitTold>::is_always_lock_free);

void tellKeptWait(bool waiting)
{
    if (const RecordingFile::KeptWaitTold told = keptWaitTold.load())
        told(waiting);
}

// Under the list's lock: every recording kept is finished and every discard decided is on the disk.
bool keptAndDecided(const Files &all)
{
    return keptFinished(all) && all.undecided.isEmpty();
}

// What the exit's wait for the disk is held up by, at one moment.
struct ExitWait
{
    // A recording kept is still being finished.
    bool kept = false;
    // A discard is not on the disk yet.
    bool discards = false;
};

// Under the list's lock.
ExitWait exitWaitOf(const Files &all)
{
    return {!keptFinished(all), !all.undecided.isEmpty()};
}

// What the program still waits for the disk to do, and what SIGKILL costs now, for the line a termination signal
// logs meanwhile. With neither a recording kept nor a discard left, what it waits for is the discarded files'
// removal, which it gives only a few seconds.
QString exitWaitText(ExitWait wait)
{
    if (wait.kept && wait.discards)
        return QStringLiteral("to finish the recordings kept and take the discards (SIGKILL ends it now, loses what the disk "
                              "has not taken, and the next start may bring back what was discarded)");
    if (wait.kept)
        return QStringLiteral("to finish the recordings kept (SIGKILL ends it now, and loses what the disk has not taken)");
    if (wait.discards)
        return QStringLiteral("to take the discards (SIGKILL ends it now, and the next start may bring back what was discarded)");
    return QStringLiteral("to remove the discarded recordings, a few seconds at most (SIGKILL ends it now, and the next "
                          "start finishes removing them)");
}

// The termination signals that came while a HeldSignals lived, one bit each.
std::atomic<unsigned> heldSignals{0};
static_assert(std::atomic<unsigned>::is_always_lock_free, "set inside a signal handler");

// While it lives, SIGTERM, SIGINT and SIGHUP end nothing: they are only noted, for the log. The
// handlers that were there come back when it goes.
class HeldSignals
{
public:
    HeldSignals()
    {
        struct sigaction action = {};
        action.sa_handler = [](int number) { heldSignals.fetch_or(1u << number, std::memory_order_relaxed); };
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < std::size(numbers); ++i)
            ::sigaction(numbers[i], &action, &m_previous[i]);
    }
    ~HeldSignals()
    {
        for (size_t i = 0; i < std::size(numbers); ++i)
            ::sigaction(numbers[i], &m_previous[i], nullptr);
    }
    HeldSignals(const HeldSignals &) = delete;
    HeldSignals &operator=(const HeldSignals &) = delete;

    // The signals that came since the last call.
    static QList<int> take()
    {
        const unsigned bits = heldSignals.exchange(0, std::memory_order_relaxed);
        QList<int> taken;
        for (const int number : numbers) {
            if (bits & (1u << number))
                taken.append(number);
        }
        return taken;
    }

private:
    static constexpr int numbers[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction m_previous[std::size(numbers)] = {};
};

// Plain characters: a removal's thread may still use them while the program's statics are destroyed.
constexpr QLatin1StringView markerSuffix(".discarded");
constexpr QLatin1StringView unfinishedSuffix(".unfinished");

// The hidden file beside path that says something about it.
QString markerOf(const QString &path, QLatin1StringView suffix)
{
    const QFileInfo file(path);
    return file.path() + QStringLiteral("/.") + file.fileName() + suffix;
}

// The files in folder that have a marker with this suffix.
QStringList markedFiles(const QString &folder, QLatin1StringView suffix)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &marker : dir.entryList({QLatin1String(".*") + suffix}, QDir::Files | QDir::Hidden)) {
        const QString name = marker.mid(1, marker.size() - 1 - suffix.size());
        if (!name.isEmpty())
            paths.append(dir.filePath(name));
    }
    return paths;
}

// An empty private marker, made in one call: an exit the disk holds up never leaves half of one.
void makeMarker(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

QString seconds(qint64 frames, int rate)
{
    return QString::number(rate > 0 ? double(frames) / rate : 0.0, 'f', 1);
}

qint64 msSince(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}

// Any thread: has the GUI thread told of a file's fate, when anyone there listens.
template<typename Signal>
void tell(Signal signal, const QString &path)
{
    RecordingFileEvents *events = files().events.load();
    if (events && QCoreApplication::instance())
        QMetaObject::invokeMethod(events, [events, signal, path] { Q_EMIT(events->*signal)(path); }, Qt::QueuedConnection);
}

} // namespace

RecordingFile::RecordingFile(const QString &path, const AacWriter::Settings &settings)
    : m_path(path)
    , m_settings(settings)
    , m_maxQueuedFrames(qint64(maxQueued.count()) * qMax(1, settings.sampleRate))
{
}

std::shared_ptr<RecordingFile> RecordingFile::open(const QString &path, const AacWriter::Settings &settings,
                                                   const Preparation &prepare)
{
    // Before the open's wait can start: on a busy machine, loading the media libraries alone can take
    // longer than the disk is given to answer.
    auto writer = std::make_unique<AacWriter>();
    const bool prepared = prepare(*writer, settings);
    std::shared_ptr<RecordingFile> file(new RecordingFile(path, settings));
    {
        std::lock_guard lock(files().mutex);
        files().paths.append(path);
        files().writing.append(file.get());
    }
    // Nobody waits for it but the exit: a thread stuck on the disk must not hold up whoever lets go of the file.
    startThread([file, writer = std::move(writer), prepared] { file->run(*writer, prepared); });
    return file;
}

void RecordingFile::run(AacWriter &writer, bool prepared)
{
    // Every disk call is timed while under way (for the log of a stuck one); once one fails nothing
    // more can reach the file, what waits is let go, and the owner hears of it.
    const auto diskCall = [this, &writer](const auto &call) {
        {
            std::lock_guard lock(m_mutex);
            m_callSince = std::chrono::steady_clock::now();
        }
        const bool succeeded = call();
        bool failedNow = false;
        {
            std::lock_guard lock(m_mutex);
            m_callSince.reset();
            m_keptFrames = writer.keptFrames();
            if (!succeeded && !m_failed) {
                m_failed = failedNow = true;
                m_error = writer.errorString();
                m_queue.clear();
                m_queuedFrames = 0;
            }
        }
        if (failedNow)
            tell(&RecordingFileEvents::fileFailed, m_path);
        return succeeded;
    };
    // Before the file: whatever ends the program from here on, the next start knows to measure it.
    // A folder that refuses the marker refuses the file too, and the open says why. A writer that
    // could not be readied (no media libraries) asks nothing of the disk, and says why.
    if (prepared)
        makeMarker(unfinishedMarker(m_path));
    const bool opened = diskCall([&] { return prepared && writer.open(m_path); });
    // Off the list before the owner hears of the end: a removal it makes then is final.
    const auto leaveList = [this] {
        Files &all = files();
        std::lock_guard lock(all.mutex);
        all.paths.removeOne(m_path);
        all.writing.removeOne(this);
        all.changed.notify_all();
    };
    // A file that was never made is nobody's to wait for by the time its owner hears of the failure, and
    // has nothing to finish by the time it is off the list.
    if (!opened) {
        if (prepared)
            QFile::remove(unfinishedMarker(m_path));
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
            m_changed.notify_all();
        }
        leaveList();
    }
    {
        std::lock_guard lock(m_mutex);
        m_opening = opened ? Opening::opened : Opening::failed;
        m_changed.notify_all();
    }
    // A file that could not be made takes nothing and has nothing to finish: its thread ends now
    // rather than wait for a finish its owner may never ask for.
    const int channels = qMax(1, m_settings.channels);
    while (opened) {
        std::vector<qint16> block;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_finishAsked; });
            if (m_queue.empty())
                break;
            block = std::move(m_queue.front());
            m_queue.pop_front();
            m_queuedFrames -= qsizetype(block.size()) / channels;
        }
        if (block.empty())
            diskCall([&] { return writer.writeOut(); });
        else
            diskCall([&] { return writer.write(block.data(), qsizetype(block.size()) / channels); });
    }
    // Nothing to measure at the next start once the file is finished.
    if (opened) {
        if (diskCall([&] { return writer.finish(); }))
            QFile::remove(unfinishedMarker(m_path));
        else
            qWarning().noquote() << "RecordingFile: " + fileName(m_path) + " could not be finished: " + errorString();
        leaveList();
    }
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_changed.notify_all();
    }
    tell(&RecordingFileEvents::fileFinished, m_path);
}

RecordingFile::Opening RecordingFile::waitForOpen(std::chrono::milliseconds wait) const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, wait, [this] { return m_opening != Opening::pending; });
    if (m_opening == Opening::pending)
        qWarning().noquote().nospace() << "RecordingFile: " << fileName(m_path) << " did not open within " << wait.count()
                                       << " ms; what is recorded waits for the disk";
    return m_opening;
}

bool RecordingFile::write(const qint16 *samples, qsizetype frames)
{
    std::lock_guard lock(m_mutex);
    if (m_failed || m_finishAsked)
        return false;
    if (frames <= 0)
        return true;
    if (m_queuedFrames + frames > m_maxQueuedFrames) {
        if (!m_dropping)
            qWarning().noquote().nospace() << "RecordingFile: the disk has not taken the last " << maxQueued.count() << " s of "
                                           << fileName(m_path) << "; newer audio is dropped until it does";
        m_dropping = true;
        return false;
    }
    m_dropping = false;
    m_queue.emplace_back(samples, samples + frames * qMax(1, m_settings.channels));
    m_queuedFrames += frames;
    m_acceptedFrames += frames;
    m_changed.notify_all();
    return true;
}

bool RecordingFile::writeOut()
{
    std::lock_guard lock(m_mutex);
    if (m_failed || m_finishAsked)
        return false;
    // One still waiting puts out all that came before it.
    if (m_queue.empty() || !m_queue.back().empty()) {
        m_queue.emplace_back();
        m_changed.notify_all();
    }
    return true;
}

void RecordingFile::finish()
{
    std::lock_guard lock(m_mutex);
    if (m_finishAsked)
        return;
    m_finishAsked = true;
    if (m_callSince && msSince(*m_callSince) >= slowCall.count())
        qWarning().noquote().nospace() << "RecordingFile: a write to " << fileName(m_path) << " has not returned for "
                                       << msSince(*m_callSince) << " ms; the file is finished when it does";
    m_changed.notify_all();
}

bool RecordingFile::finishWithin(std::chrono::milliseconds wait)
{
    finish();
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, wait, [this] { return m_done; });
}

QString RecordingFile::failedText()
{
    return QStringLiteral(QT_TRID_NOOP("The disk stopped taking the recording (it may be full). What was saved until then "
                                       "is kept — save it now."));
}

QString RecordingFile::notMadeText()
{
    return QStringLiteral(QT_TRID_NOOP("The disk did not take a new recording (it may be full or read-only)."));
}

QString RecordingFile::errorString() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

bool RecordingFile::hasFailed() const
{
    std::lock_guard lock(m_mutex);
    return m_failed;
}

qint64 RecordingFile::acceptedFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_acceptedFrames;
}

double RecordingFile::elapsedSeconds() const
{
    return m_settings.sampleRate > 0 ? double(acceptedFrames()) / m_settings.sampleRate : 0.0;
}

qint64 RecordingFile::keptFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_failed || m_done ? m_keptFrames : m_acceptedFrames;
}

double RecordingFile::keptSeconds() const
{
    return m_settings.sampleRate > 0 ? double(keptFrames()) / m_settings.sampleRate : 0.0;
}

RecordingFileEvents *RecordingFile::events()
{
    Files &all = files();
    RecordingFileEvents *events = all.events.load();
    if (!events) {
        events = new RecordingFileEvents;
        all.events.store(events);
    }
    return events;
}

bool RecordingFile::isBeingWritten(const QString &path)
{
    std::lock_guard lock(files().mutex);
    return files().paths.contains(path);
}

QCoro::Task<> RecordingFile::finished(QString path)
{
    // Made before the check: a file that ends after it is announced.
    RecordingFileEvents *announcer = events();
    while (isBeingWritten(path))
        co_await qCoro(announcer, &RecordingFileEvents::fileFinished);
}

void RecordingFile::removeWhenFinished(const QString &path)
{
    Files &all = files();
    bool beingWritten = false;
    const auto removed = std::make_shared<bool>(false);
    {
        std::lock_guard lock(all.mutex);
        beingWritten = all.paths.contains(path);
        if (beingWritten)
            all.discarded.append(path);
        ++all.removals;
        all.undecided.append(path);
    }
    // The decision is on the disk: the exit need not wait for it.
    const auto decided = [path] {
        Files &all = files();
        std::lock_guard lock(all.mutex);
        all.undecided.removeOne(path);
        all.changed.notify_all();
    };
    // On a thread of its own, which needs no event loop: the removal is done at an exit too, while
    // the exit waits for the files. The marker first, so the decision outlives a kill or an exit
    // before the file's end; the marker last, so it never outlives the file.
    startThread([path, beingWritten, removed, decided] {
        Files &all = files();
        bool marked = false;
        if (beingWritten) {
            marked = Paths::writePrivateFile(discardMarker(path), {});
            if (marked)
                decided();
            else
                qWarning().noquote() << "RecordingFile: could not mark" << fileName(path) << "as discarded";
        }
        {
            std::unique_lock lock(all.mutex);
            all.changed.wait(lock, [&] { return !all.paths.contains(path); });
        }
        completeRemoval(path);
        // Without a marker (a file no longer written needs none) the removal is the decision.
        if (!marked)
            decided();
        std::lock_guard lock(all.mutex);
        if (beingWritten)
            all.discarded.removeOne(path);
        --all.removals;
        *removed = true;
        all.changed.notify_all();
    });
    if (beingWritten)
        return;
    std::unique_lock lock(all.mutex);
    if (!all.changed.wait_for(lock, finishWait, [&] { return *removed; }))
        qWarning().noquote() << "RecordingFile: the removal of" << fileName(path) << "waits for the disk";
}

QString RecordingFile::discardMarker(const QString &path)
{
    return markerOf(path, markerSuffix);
}

QStringList RecordingFile::pendingRemovals(const QString &folder)
{
    return markedFiles(folder, markerSuffix);
}

void RecordingFile::completeRemoval(const QString &path)
{
    if (QFile::exists(path) && !QFile::remove(path)) {
        // The marker stays: the next start tries again.
        qWarning().noquote() << "RecordingFile: could not remove the discarded" << fileName(path);
        return;
    }
    forgetUnfinished(path);
    QFile::remove(discardMarker(path));
}

QString RecordingFile::unfinishedMarker(const QString &path)
{
    return markerOf(path, unfinishedSuffix);
}

QStringList RecordingFile::unfinishedFiles(const QString &folder)
{
    return markedFiles(folder, unfinishedSuffix);
}

void RecordingFile::forgetUnfinished(const QString &path)
{
    QFile::remove(unfinishedMarker(path));
}

bool RecordingFile::waitForAll(QDeadlineTimer deadline)
{
    Files &all = files();
    std::unique_lock lock(all.mutex);
    const bool ended = all.changed.wait_until(lock, deadline.deadline<std::chrono::steady_clock>(), [&] { return allEnded(all); });
    lock.unlock();
    joinEnded(false);
    return ended;
}

QStringList RecordingFile::stillWritten()
{
    Files &all = files();
    QStringList lines;
    std::lock_guard lock(all.mutex);
    for (const RecordingFile *file : std::as_const(all.writing)) {
        // Counted with the removals below.
        if (all.discarded.contains(file->m_path))
            continue;
        std::lock_guard fileLock(file->m_mutex);
        const int rate = file->m_settings.sampleRate;
        lines.append(fileName(file->m_path) + QStringLiteral(": the disk holds ") + seconds(file->m_keptFrames, rate)
                     + QStringLiteral(" s for certain of the ") + seconds(file->m_acceptedFrames, rate) + QStringLiteral(" s recorded"));
    }
    for (const QString &path : std::as_const(all.undecided))
        lines.append(fileName(path) + QStringLiteral(": discarded; the disk has not taken the decision yet"));
    if (all.removals > 0)
        lines.append(QString::number(all.removals) + QStringLiteral(" discarded recording(s) still to remove"));
    return lines;
}

bool RecordingFile::keptBeingWritten()
{
    std::lock_guard lock(files().mutex);
    return !keptFinished(files());
}

void RecordingFile::setKeptWaitTold(KeptWaitTold told)
{
    keptWaitTold = told;
}

void RecordingFile::setThreadEnding(ThreadEnding ending)
{
    threadEnding = ending;
}

void RecordingFile::finishAllAtExit()
{
    // The program's end may come here by more than one road (main's return and the atexit hook after
    // it): the wait is done once, and a later call returns when it is over.
    static std::once_flag once;
    std::call_once(once, &RecordingFile::waitAtExit);
}

void RecordingFile::waitAtExit()
{
    using namespace std::chrono_literals;
    // However the wait ends, with nothing held by then: the threads that ended are joined, and none ends later.
    const auto joined = qScopeGuard([] { joinEnded(true); });
    Files &all = files();
    std::unique_lock lock(all.mutex);
    if (allEnded(all))
        return;
    // From here on a polite request to end cannot cut a file short.
    const HeldSignals held;
    // What the exit waited for while the signals not logged yet came.
    ExitWait waited = exitWaitOf(all);
    const auto logSignals = [&waited] {
        for (const int number : HeldSignals::take())
            qWarning().noquote() << "RecordingFile: " + TerminationSignals::name(number)
                    + " received; the program still waits for the disk " + exitWaitText(waited);
    };
    // Waits until `done` holds (under the lock) or the time is up, in slices, so that the signals that come
    // meanwhile are logged as they come; `between` hears, without the lock, what the exit still waits for
    // between two slices. False when the time ran out.
    const auto waitLogging = [&](std::chrono::steady_clock::time_point until, const auto &done, const auto &between) {
        for (;;) {
            const auto slice = std::min(until, std::chrono::steady_clock::now() + 200ms);
            const bool over = all.changed.wait_until(lock, slice, done);
            const bool last = over || slice == until;
            const ExitWait now = exitWaitOf(all);
            lock.unlock();
            if (!last)
                between(now);
            logSignals();
            waited = now;
            lock.lock();
            if (last)
                return over;
        }
    };
    // Nothing more is recorded: a file still taking audio is finished with what it has.
    for (RecordingFile *file : std::as_const(all.writing))
        file->finish();
    // A disk that answers finishes them in a moment, unremarked. A discard is waited for as long
    // as a recording kept, until the disk holds the decision: a start never brings it back.
    const auto noChange = [](const ExitWait &) {};
    if (!waitLogging(std::chrono::steady_clock::now() + finishWait, [&] { return keptAndDecided(all); }, noChange)) {
        // A later start hears that a recording is being finished only while one kept is.
        bool keptWaiting = waited.kept;
        lock.unlock();
        tellKeptWait(keptWaiting);
        qWarning("RecordingFile: the program ends once the disk has finished the recordings kept and taken the discards; it "
                 "waits for:");
        for (const QString &line : stillWritten())
            qWarning().noquote() << "RecordingFile:   " + line;
        lock.lock();
        waitLogging(std::chrono::steady_clock::time_point::max(), [&] { return keptAndDecided(all); }, [&](const ExitWait &now) {
            if (keptWaiting && !now.kept) {
                keptWaiting = false;
                tellKeptWait(false);
            }
        });
        lock.unlock();
        qInfo("RecordingFile: the disk has finished every recording kept and taken every discard");
        if (keptWaiting)
            tellKeptWait(false);
        lock.lock();
    }
    // What is left of a discarded file, its marker holds for the next start. A thread done with the disk
    // ends in a moment.
    if (waitLogging(std::chrono::steady_clock::now() + exitWait, [&] { return allEnded(all); }, noChange))
        return;
    lock.unlock();
    qWarning("RecordingFile: the disk has not finished removing the discarded recordings; the next start removes what is left");
    for (const QString &line : stillWritten())
        qWarning().noquote() << "RecordingFile:   " + line;
}

} // namespace ombrin

