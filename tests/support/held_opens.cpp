#include "support/held_opens.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

namespace ombrin::test {

HeldOpens::HeldOpens(const QString &folder, std::function<bool(const QString &name)> holds)
    : m_holds(std::move(holds))
    , m_fanotify(::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY | O_LARGEFILE))
    , m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_fanotify < 0 || m_wake < 0
        || ::fanotify_mark(m_fanotify, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD, QFile::encodeName(folder).constData())
               != 0)
        return;
    m_thread = std::thread([this] { answer(); });
}

HeldOpens::~HeldOpens()
{
    release();
    if (m_thread.joinable()) {
        m_stop = true;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
        m_thread.join();
    }
    for (const int fd : {m_fanotify, m_wake})
        if (fd >= 0)
            ::close(fd);
}

int HeldOpens::held() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_held.size());
}

void HeldOpens::release()
{
    const std::lock_guard lock(m_mutex);
    m_released = true;
    for (const int fd : m_held)
        allow(fd);
    m_held.clear();
}

void HeldOpens::allow(int fd) const
{
    const fanotify_response response{fd, FAN_ALLOW};
    [[maybe_unused]] const ssize_t written = ::write(m_fanotify, &response, sizeof response);
    ::close(fd);
}

void HeldOpens::answer()
{
    alignas(fanotify_event_metadata) char buffer[4096];
    pollfd waits[] = {{m_fanotify, POLLIN, 0}, {m_wake, POLLIN, 0}};
    while (!m_stop) {
        if (::poll(waits, 2, -1) <= 0)
            continue;
        ssize_t length;
        while ((length = ::read(m_fanotify, buffer, sizeof buffer)) > 0) {
            const auto *event = reinterpret_cast<const fanotify_event_metadata *>(buffer);
            for (; FAN_EVENT_OK(event, length); event = FAN_EVENT_NEXT(event, length)) {
                if (event->fd < 0)
                    continue;
                const QString opened = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + QString::number(event->fd));
                const QString name = QFileInfo(opened).fileName();
                const std::lock_guard lock(m_mutex);
                if (!m_released && m_holds(name))
                    m_held.push_back(event->fd);
                else
                    allow(event->fd);
            }
        }
    }
}

} // namespace ombrin::test
