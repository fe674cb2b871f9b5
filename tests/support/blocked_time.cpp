#include "support/blocked_time.h"

#include <QFile>
#include <QList>

#include <unistd.h>

namespace ombrin::test {

BlockedTimer::BlockedTimer() : m_thread(::gettid()), m_start(now())
{
}

BlockedTimer::Figures BlockedTimer::now() const
{
    Figures figures{std::chrono::steady_clock::now(), std::nullopt};
    // "<ns on a processor> <ns runnable, waiting for one> <time slices>"
    QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(m_thread));
    if (stat.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
        bool running = false;
        bool waiting = false;
        const qint64 onProcessor = fields.value(0).toLongLong(&running);
        const qint64 runnable = fields.value(1).toLongLong(&waiting);
        if (fields.size() >= 2 && running && waiting)
            figures.busy = std::chrono::nanoseconds(onProcessor + runnable);
    }
    return figures;
}

std::chrono::milliseconds BlockedTimer::elapsed() const
{
    const Figures end = now();
    auto blocked = end.at - m_start.at;
    if (m_start.busy && end.busy)
        blocked -= *end.busy - *m_start.busy;
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(blocked), std::chrono::milliseconds(0));
}

std::chrono::milliseconds BlockedTimer::wallTime() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start.at);
}

} // namespace ombrin::test
