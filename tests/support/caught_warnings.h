#pragma once

#include <QStringList>
#include <QtGlobal>

namespace ombrin::test {

// The warnings (and critical messages) Qt and the program write while this lives, from any thread, each passed
// on to the handler before it (the painting check, the log). One at a time.
class CaughtWarnings
{
public:
    CaughtWarnings();
    ~CaughtWarnings();
    CaughtWarnings(const CaughtWarnings &) = delete;
    CaughtWarnings &operator=(const CaughtWarnings &) = delete;

    QStringList lines() const;

private:
    QtMessageHandler m_previous = nullptr;
};

} // namespace ombrin::test
