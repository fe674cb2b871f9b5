#pragma once

#include <QLockFile>
#include <QString>

namespace ombrin {

// One running instance per home: an exclusive lock file. A holder that ended without unlocking (a crash)
// leaves a stale lock that the next start takes over; a lock is never stale by age alone, since the program
// may run for days.
//
// A holder that has begun to end says so with a word beside the lock (path() + ".ending", naming it as the
// lock does, its process and host, and what holds up its end). The word counts only while the process it names
// holds the lock: one left by a holder that was killed means nothing once another process holds it, and the
// next holder removes it (a process of the same number may hold the lock after the machine restarted).
class InstanceLock
{
public:
    enum class State {
        Ours,          // this process holds the lock now
        HeldElsewhere, // a running process holds it
        Unavailable,   // the lock file cannot be made (a folder that cannot be written)
    };

    // What a holder said of its end.
    enum class End {
        NotSaid,             // nothing: it is not ending, or it ended without a word (the lock is then stale)
        Closing,             // it is ending
        FinishingRecording,  // it is ending and waits for the disk to finish a recording kept
    };

    explicit InstanceLock(const QString &path);
    // Unlocks, and takes back the word that it is ending.
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    State tryClaim();
    bool isOurs() const { return m_file.isLocked(); }
    QString path() const { return m_path; }

    // Said by the holder as it begins to end, and again whenever what holds up its end changes (nothing when it
    // does not hold the lock). A reader finds the word before or after, never a part of it. Never waits for the
    // disk to make it durable: it speaks of a process, and means nothing after the machine restarts.
    void sayEnding(End end);
    // What the process that holds the lock now has said of its end.
    End holderEnd() const;

private:
    QString endingPath() const { return m_path + QStringLiteral(".ending"); }
    // Where the next word is written before it takes the word's place.
    QString nextEndingPath() const { return endingPath() + QStringLiteral(".new"); }

    QString m_path;
    QLockFile m_file;
};

} // namespace ombrin
