#include "platform/instance_lock.h"

#include <QDir>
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
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (m_file.tryLock(0))
        return State::Ours;
    if (m_file.error() == QLockFile::LockFailedError)
        return State::HeldElsewhere;
    qWarning("InstanceLock: cannot make %s", qPrintable(m_path));
    return State::Unavailable;
}

} // namespace ombrin
