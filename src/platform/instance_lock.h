#pragma once

#include <QLockFile>
#include <QString>

namespace ombrin {

// One running instance per home: an exclusive lock file. A holder that ended without unlocking (a crash)
// leaves a stale lock that the next start takes over; a lock is never stale by age alone, since the program
// may run for days.
class InstanceLock
{
public:
    enum class State {
        Ours,          // this process holds the lock now
        HeldElsewhere, // a running process holds it
        Unavailable,   // the lock file cannot be made (a folder that cannot be written)
    };

    explicit InstanceLock(const QString &path);

    State tryClaim();
    bool isOurs() const { return m_file.isLocked(); }
    QString path() const { return m_path; }

private:
    QString m_path;
    QLockFile m_file;
};

} // namespace ombrin
