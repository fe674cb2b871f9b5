#pragma once

#include "platform/aac_writer.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ombrin {

// Tells the GUI thread what became of recording files (see RecordingFile::events()).
class RecordingFileEvents final : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    // The file at path stopped taking audio, or could not be made: what it holds now is all it
    // will hold. Sent once per file.
    void fileFailed(const QString &path);
    // The file at path is finished and its thread has ended.
    void fileFinished(const QString &path);
};

// One recording's file, written on a thread of its own: the open, every write and write-out and the
// finish run there in the order they were asked for, so the capture thread never waits for the
// disk, and the GUI thread only within bounds (waitForOpen, finishWithin): a stalled file system
// holds a call for minutes, or for ever. What waits to be written is kept in memory, up to
// maxQueued; the file is finished once the calls before the finish have returned, however late,
// even when its owner is gone by then. A file whose open fails ends its thread at once.
class RecordingFile : public std::enable_shared_from_this<RecordingFile>
{
public:
    enum class Opening { pending, opened, failed };
    // What a disk that does not answer may hold back before newer audio is dropped.
    static constexpr std::chrono::seconds maxQueued{600};
    // How long an owner's stop waits for the finish: a healthy disk is done well within it, a
    // stalled one finishes the file whenever it answers.
    static constexpr std::chrono::milliseconds finishWait{1000};
    // How long a start waits for the file's open: Record answers within the same bound as Stop.
    static constexpr std::chrono::milliseconds openWait = finishWait;
    // How long the program's exit waits for the files of discarded recordings and their removals
    // (a file kept is waited for as long as the disk takes).
    static constexpr std::chrono::seconds exitWait{5};

    // What readies a file's writer (AacWriter::prepare: the media libraries, loaded the first time, and the
    // encoder); a test stands in a slow one.
    using Preparation = std::function<bool(AacWriter &, const AacWriter::Settings &)>;

    // Readies the writer on the caller's thread, which asks nothing of the disk, then starts the file's
    // thread, which creates the file; never waits for the disk. So the open's wait (waitForOpen) is the
    // disk's alone, however long the media libraries took to load.
    static std::shared_ptr<RecordingFile> open(const QString &path, const AacWriter::Settings &settings,
                                               const Preparation &prepare = &AacWriter::prepare);
    RecordingFile(const RecordingFile &) = delete;
    RecordingFile &operator=(const RecordingFile &) = delete;

    // Waits at most `wait` (a start: openWait) for the open's answer: pending (and logged) when the
    // disk has not answered yet; what is recorded meanwhile waits for it.
    Opening waitForOpen(std::chrono::milliseconds wait = openWait) const;
    // Any thread; takes a copy and never waits for the disk. False once the file failed or is
    // finishing, or when the disk has fallen maxQueued behind.
    bool write(const qint16 *samples, qsizetype frames);
    // Any thread; never waits for the disk. Once the audio written before it is encoded, the file's
    // thread puts all of it on the disk but the few tens of milliseconds the encoder still works on
    // (AacWriter::writeOut), where it would otherwise wait up to a second for its fragment: a
    // recording that stands paused keeps what it holds through a kill. The audio written after it
    // follows on in the same file. False once the file failed or is finishing.
    bool writeOut();
    // No write is taken after this. Safe to call again.
    void finish();
    // finish(), then waits at most `wait` for it: false when the disk has not answered yet.
    bool finishWithin(std::chrono::milliseconds wait);

    QString path() const { return m_path; }
    // What a screen tells the person when a recording's file stops taking audio, and when one
    // cannot be made.
    static QString failedText();
    static QString notMadeText();
    // Empty until something failed.
    QString errorString() const;
    bool hasFailed() const;
    // Frames taken since open (written or waiting to be): the recorded time.
    qint64 acceptedFrames() const;
    double elapsedSeconds() const;
    // What the file holds: once it failed, the frames a reader finds in it; once finished, all
    // it took; before either, the frames taken (the disk may still fail them).
    qint64 keptFrames() const;
    double keptSeconds() const;
    // Where the file's fate is told; made on the GUI thread by the first call, which comes before
    // any file is opened.
    static RecordingFileEvents *events();

    // The file at path is still being opened, written or finished.
    static bool isBeingWritten(const QString &path);
    // Returns on the GUI thread once the file at path is finished (at once when it is not being
    // written), so nothing reads a file whose end is still on its way.
    static QCoro::Task<> finished(QString path);
    // Removes the file at path on a thread of its own: at once when it is not being written (then
    // waiting for that at most finishWait, so a healthy disk has it gone on return), else once it
    // is finished (a file whose open is still on its way would otherwise appear after the removal).
    // Until then a marker beside it (discardMarker()) keeps the decision, so that a start after an
    // exit or a kill in between removes the file instead of taking it for a recording cut short; the
    // exit waits for that marker (for a file not being written, for the removal) as for a file kept.
    static void removeWhenFinished(const QString &path);
    // The marker of a removal decided for the file at path: a hidden file beside it.
    static QString discardMarker(const QString &path);
    // At start: the files in folder whose removal was decided but not done when the program ended
    // (whether or not the file is still there).
    static QStringList pendingRemovals(const QString &folder);
    // Does such a removal: the file, then its markers.
    static void completeRemoval(const QString &path);
    // The marker of a file not finished yet: a hidden file beside it, made by the file's thread
    // before the file and removed once the file is finished, so that a start after an exit the disk
    // held up, a kill or a failed write knows which files may hold less than their notes say.
    static QString unfinishedMarker(const QString &path);
    // At start: the files in folder that were never finished (whether or not the file is there).
    static QStringList unfinishedFiles(const QString &folder);
    // Forgets that the file at path was never finished, once the start has measured it.
    static void forgetUnfinished(const QString &path);
    // At exit: waits until every file is finished and every removal decided for one is done, and
    // their threads have ended, or until the deadline. False when a disk still holds one: what it has
    // not taken by then is lost, the next start measures what the file holds, and a file whose removal
    // was decided is removed.
    static bool waitForAll(QDeadlineTimer deadline);
    // The files a disk still holds up at exit, one line each: the file, and how much of what was
    // recorded into it the disk holds for certain.
    static QStringList stillWritten();
    // A file not discarded (a recording kept, or one whose fate is not decided yet) is still being
    // opened, written or finished.
    static bool keptBeingWritten();
    // At exit, once the window is gone: no file takes more audio, and the program waits, with no
    // bound, until every file not discarded is finished, so the audio of a recording kept is never
    // given up while the program lives, and until every discard is on the disk (its marker, or the
    // removal of a file no longer written), so a start never brings back what was discarded. When
    // the disk holds it up, the log says once which files it waits for and how much of each the disk
    // holds; SIGTERM, SIGINT and SIGHUP that come meanwhile are logged and end nothing. The files of
    // discarded recordings and their removals get at most exitWait more: what is left of them the
    // next start removes. The threads of the files and removals done by then are waited for to their very
    // end, so that Qt gives back what it keeps for each before its own exit-time destructors run; one the
    // disk still holds never ends, and goes with the process. Any thread; the wait is done once: a later
    // call returns once it is over.
    static void finishAllAtExit();
    // Told by finishAllAtExit, on its thread and under no lock of its own, when it begins to wait past
    // finishWait for the disk to finish a recording kept (true), and once that wait is over (false): the
    // single-instance lock says so to a later start. A plain function, so it outlives every static.
    using KeptWaitTold = void (*)(bool waiting);
    static void setKeptWaitTold(KeptWaitTold told);
    // Told on each thread of a file or a removal once its work is done, just before the thread ends: a
    // test holds the end there, as a busy machine may.
    using ThreadEnding = void (*)();
    static void setThreadEnding(ThreadEnding ending);

private:
    RecordingFile(const QString &path, const AacWriter::Settings &settings);
    // The file's thread, with the writer open() readied (or failed to).
    void run(AacWriter &writer, bool prepared);
    // finishAllAtExit()'s wait, done once.
    static void waitAtExit();

    const QString m_path;
    const AacWriter::Settings m_settings;
    const qint64 m_maxQueuedFrames;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Opening m_opening = Opening::pending;
    // What waits for the file's thread, in the order it was asked for: blocks of audio, and (an
    // empty block) a write-out.
    std::deque<std::vector<qint16>> m_queue;
    qint64 m_queuedFrames = 0;
    qint64 m_acceptedFrames = 0;
    qint64 m_keptFrames = 0;
    bool m_finishAsked = false;
    bool m_failed = false;
    bool m_dropping = false;
    bool m_done = false;
    // When the disk call under way began (for the log of a stuck one).
    std::optional<std::chrono::steady_clock::time_point> m_callSince;
    QString m_error;
};

} // namespace ombrin
