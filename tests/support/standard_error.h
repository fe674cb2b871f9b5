#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>

#include <unistd.h>

namespace ombrin::test {

// What the program writes to its standard error while work runs (the media libraries and Qt's
// messages go there), passed on to the real standard error as well, for the test's own log.
inline QByteArray standardError(const std::function<void()> &work)
{
    QTemporaryFile log;
    if (!log.open())
        return "the log could not be caught";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(log.handle(), STDERR_FILENO);
    work();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    log.seek(0);
    const QByteArray written = log.readAll();
    std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
    return written;
}

} // namespace ombrin::test
