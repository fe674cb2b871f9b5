#include "platform/streamed_file_body.h"

#include "platform/shown_text.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrin {

namespace {

// The file is read in chunks of this size, at most this far ahead of the body's reader.
constexpr qint64 chunkBytes = 256 * 1024;
constexpr qint64 aheadBytes = 4 * chunkBytes;

FileStamp stampFrom(const struct stat &status)
{
    return {qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1'000'000'000 + qint64(status.st_mtim.tv_nsec)};
}

// The name the texts give the file.
QString shownNameOf(const QString &path, const QString &shownName)
{
    return shownName.isEmpty() ? QFileInfo(path).fileName() : shownName;
}

QString changedText(const QString &name)
{
    return QString::fromUtf8(message::fileChanged).arg(name);
}

QString notReadText(const QString &name, int error)
{
    return QString::fromUtf8(message::fileNotRead).arg(name, qt_error_string(error));
}

// The open file's descriptor, or why it cannot be opened (naming it name).
std::variant<int, QString> openFile(const QString &path, const QString &name)
{
    int error = ENOENT;
    if (!path.isEmpty()) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat status = {};
            if (::fstat(fd, &status) == 0 && !S_ISDIR(status.st_mode))
                return fd;
            error = S_ISDIR(status.st_mode) ? EISDIR : errno;
            ::close(fd);
        } else {
            error = errno;
        }
    }
    return QString::fromUtf8(message::fileNotOpened).arg(name, qt_error_string(error));
}

} // namespace

// What the reading thread and the body share, behind the mutex.
struct StreamedFileBody::Shared
{
    std::mutex mutex;
    std::condition_variable roomMade;
    std::deque<QByteArray> chunks; // read, not yet taken
    qsizetype frontTaken = 0;      // of chunks.front()
    qint64 queued = 0;             // bytes in chunks not yet taken
    bool fileRead = false;         // the whole file is in chunks, and it was still as stamped afterwards
    std::optional<QString> failure;
    StreamedFileBody *body = nullptr; // while it lives
    bool noticePending = false;

    // Tells the body, on its thread, that there is news. The mutex is held.
    void tell()
    {
        if (!body || noticePending)
            return;
        noticePending = true;
        StreamedFileBody *receiver = body;
        // Posted while the mutex is held: the body cannot go meanwhile, and a body that goes later drops the
        // call with its other posted events.
        QMetaObject::invokeMethod(receiver, [receiver] { receiver->takeNotice(); }, Qt::QueuedConnection);
    }
};

StreamedFileBody::StreamedFileBody(QByteArray head, const QString &filePath, FileStamp stamp, QByteArray tail,
                                   const QString &shownName, QObject *parent)
    : QIODevice(parent)
    , m_shared(std::make_shared<Shared>())
    , m_head(std::move(head))
    , m_tail(std::move(tail))
    , m_fileSize(stamp.size)
{
    m_shared->body = this;
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Detached: a read held by the disk never holds whoever ends the body; the thread ends with its read.
    std::thread([shared = m_shared, filePath, name = shownNameOf(filePath, shownName), stamp] {
        readFile(shared, filePath, name, stamp);
    }).detach();
}

StreamedFileBody::~StreamedFileBody()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->body = nullptr;
    }
    m_shared->roomMade.notify_all();
}

std::variant<FileStamp, QString> StreamedFileBody::stampOf(const QString &filePath, const QString &shownName)
{
    const QString name = shownNameOf(filePath, shownName);
    const std::variant<int, QString> opened = openFile(filePath, name);
    if (const QString *why = std::get_if<QString>(&opened))
        return *why;
    const int fd = std::get<int>(opened);
    struct stat status = {};
    const bool measured = ::fstat(fd, &status) == 0;
    const int error = errno;
    ::close(fd);
    if (!measured)
        return notReadText(name, error);
    return stampFrom(status);
}

void StreamedFileBody::readFile(std::shared_ptr<Shared> shared, QString path, QString name, FileStamp stamp)
{
    const auto fail = [&shared](QString why) {
        std::lock_guard lock(shared->mutex);
        shared->failure = std::move(why);
        shared->tell();
    };
    const std::variant<int, QString> opened = openFile(path, name);
    if (const QString *why = std::get_if<QString>(&opened)) {
        fail(*why);
        return;
    }
    const int fd = std::get<int>(opened);
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    const auto asStamped = [fd, stamp] {
        struct stat status = {};
        return ::fstat(fd, &status) == 0 && stampFrom(status) == stamp;
    };
    // Another try of a request sends the very bytes the first one did, or none.
    if (!asStamped()) {
        fail(changedText(name));
        return;
    }
    for (qint64 left = stamp.size; left > 0;) {
        {
            std::unique_lock lock(shared->mutex);
            shared->roomMade.wait(lock, [&shared] { return !shared->body || shared->queued < aheadBytes; });
            if (!shared->body)
                return;
        }
        QByteArray chunk(qsizetype(std::min(left, chunkBytes)), Qt::Uninitialized);
        ssize_t n = 0;
        do {
            n = ::read(fd, chunk.data(), size_t(chunk.size()));
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            fail(notReadText(name, errno));
            return;
        }
        if (n == 0) { // cut short since it was stamped
            fail(changedText(name));
            return;
        }
        chunk.truncate(qsizetype(n));
        left -= n;
        std::lock_guard lock(shared->mutex);
        shared->queued += n;
        shared->chunks.push_back(std::move(chunk));
        shared->tell();
    }
    // Written to meanwhile: what went out is not the file. The body's end waits for this, so the server never
    // gets a whole request of it.
    if (!asStamped()) {
        fail(changedText(name));
        return;
    }
    std::lock_guard lock(shared->mutex);
    shared->fileRead = true;
    shared->tell();
}

void StreamedFileBody::takeNotice()
{
    std::optional<QString> why;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->noticePending = false;
        why = m_shared->failure;
    }
    if (!why) {
        Q_EMIT readyRead();
        return;
    }
    setErrorString(*why);
    if (!m_failedEmitted) {
        m_failedEmitted = true;
        Q_EMIT this->failed();
    }
}

std::optional<QString> StreamedFileBody::failure() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->failure;
}

qint64 StreamedFileBody::bytesAvailable() const
{
    const qint64 headSize = m_head.size();
    qint64 available = QIODevice::bytesAvailable() + std::max<qint64>(0, headSize - m_read);
    std::lock_guard lock(m_shared->mutex);
    if (m_shared->failure)
        return available;
    available += m_shared->queued;
    if (m_shared->fileRead)
        available += m_tail.size() - std::max<qint64>(0, m_read - headSize - m_fileSize);
    return available;
}

bool StreamedFileBody::atEnd() const
{
    return m_read >= totalSize() && QIODevice::bytesAvailable() == 0;
}

bool StreamedFileBody::reset()
{
    return m_read == 0 && totalSize() > 0 && !failure();
}

qint64 StreamedFileBody::readData(char *data, qint64 maxSize)
{
    const qint64 headSize = m_head.size();
    const qint64 fileEnd = headSize + m_fileSize;
    qint64 taken = 0;
    const auto take = [&](const char *from, qint64 count) {
        std::memcpy(data + taken, from, size_t(count));
        taken += count;
        m_read += count;
    };
    bool roomMade = false;
    {
        std::lock_guard lock(m_shared->mutex);
        // Nothing more once it failed, and no error either: the exchange ends on failed(), once.
        if (m_shared->failure) {
            setErrorString(*m_shared->failure);
            return 0;
        }
        if (m_read < headSize)
            take(m_head.constData() + m_read, std::min(maxSize, headSize - m_read));
        while (taken < maxSize && m_read < fileEnd && !m_shared->chunks.empty()) {
            const QByteArray &front = m_shared->chunks.front();
            const qint64 count = std::min(maxSize - taken, qint64(front.size() - m_shared->frontTaken));
            take(front.constData() + m_shared->frontTaken, count);
            m_shared->frontTaken += count;
            m_shared->queued -= count;
            roomMade = true;
            if (m_shared->frontTaken == front.size()) {
                m_shared->chunks.pop_front();
                m_shared->frontTaken = 0;
            }
        }
        // The end only once the file was read whole and found unchanged.
        if (taken < maxSize && m_read >= fileEnd && m_shared->fileRead) {
            const qint64 tailRead = m_read - fileEnd;
            take(m_tail.constData() + tailRead, std::min<qint64>(maxSize - taken, m_tail.size() - tailRead));
        }
        roomMade = roomMade && m_shared->queued < aheadBytes;
    }
    if (roomMade)
        m_shared->roomMade.notify_one();
    return taken;
}

} // namespace ombrin
