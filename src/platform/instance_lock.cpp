#include "platform/instance_lock.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrin {

namespace {

// The word's first lines: the holder as its lock file names it, its process and its host. What holds up its
// end follows on a line of its own.
QByteArray holderWord(qint64 pid, const QString &host) { return QByteArray::number(pid) + '\n' + host.toUtf8() + '\n'; }
constexpr char finishingRecordingLine[] = "finishing a recording\n";
constexpr char closingLine[] = "closing\n";

} // namespace

InstanceLock::InstanceLock(const QString &path) : m_path(path), m_file(path)
{
    m_file.setStaleLockTime(0);
}

InstanceLock::~InstanceLock()
{
    // Before the lock goes: a word is never seen beside a lock it does not belong to.
    if (m_file.isLocked()) {
        QFile::remove(endingPath());
        QFile::remove(nextEndingPath());
    }
}

InstanceLock::State InstanceLock::tryClaim()
{
    if (m_file.isLocked())
        return State::Ours;
    Paths::makePrivateDir(QFileInfo(m_path).absolutePath());
    if (m_file.tryLock(0)) {
        // It names the program, the host and the session; QLockFile makes it with the umask's mode.
        Paths::makePrivateFile(m_path);
        // What a holder that did not end by itself said is not this one's, even where it names this process.
        QFile::remove(endingPath());
        QFile::remove(nextEndingPath());
        return State::Ours;
    }
    if (m_file.error() == QLockFile::LockFailedError)
        return State::HeldElsewhere;
    qWarning("InstanceLock: cannot make %s", qPrintable(m_path));
    return State::Unavailable;
}

void InstanceLock::sayEnding(End end)
{
    if (!m_file.isLocked() || end == End::NotSaid)
        return;
    const QByteArray word = holderWord(QCoreApplication::applicationPid(), QSysInfo::machineHostName())
        + (end == End::FinishingRecording ? finishingRecordingLine : closingLine);
    // One short write to a private file beside it, renamed over the word: a reader that waits meanwhile finds
    // the word before or after, never an empty or a missing one.
    const QByteArray next = QFile::encodeName(nextEndingPath());
    const int fd = ::open(next.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    const bool written = fd >= 0 && ::write(fd, word.constData(), size_t(word.size())) == word.size();
    if (fd >= 0)
        ::close(fd);
    if (!written || ::rename(next.constData(), QFile::encodeName(endingPath()).constData()) != 0) {
        qWarning("InstanceLock: cannot say beside %s that this instance is ending", qPrintable(m_path));
        ::unlink(next.constData());
    }
}

InstanceLock::End InstanceLock::holderEnd() const
{
    QFile file(endingPath());
    if (!file.open(QIODevice::ReadOnly))
        return End::NotSaid;
    const QByteArray word = file.read(4096);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_file.getLockInfo(&pid, &host, &application) || pid <= 0)
        return End::NotSaid;
    const QByteArray holder = holderWord(pid, host);
    if (word == holder + finishingRecordingLine)
        return End::FinishingRecording;
    if (word == holder + closingLine)
        return End::Closing;
    return End::NotSaid;
}

} // namespace ombrin
