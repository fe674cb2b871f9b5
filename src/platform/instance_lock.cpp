#include "platform/instance_lock.h"

#include "platform/paths.h"

#include <QFileInfo>

namespace ombrin {

InstanceLock::InstanceLock(const QString &path) : m_path(path), m_file(path)
{
    m_file.setStaleLockTime(0);
}

InstanceLock::State InstanceLock::tryClaim()
{
    if (m_file.isLocked())
        return State::Ours;
    Paths::makePrivateDir(QFileInfo(m_path).absolutePath());
    if (m_file.tryLock(0)) {
        // It names the program, the host and the session; QLockFile makes it with the umask's mode.
        Paths::makePrivateFile(m_path);
        return State::Ours;
    }
    if (m_file.error() == QLockFile::LockFailedError)
        return State::HeldElsewhere;
    qWarning("InstanceLock: cannot make %s", qPrintable(m_path));
    return State::Unavailable;
}

} // namespace ombrin
