#include "support/caught_warnings.h"

#include <QMutex>

namespace ombrin::test {

namespace {

struct Caught
{
    QMutex mutex;
    QStringList lines;
    QtMessageHandler previous = nullptr;
};

// Never destroyed: a thread may still write as the program ends.
Caught &caught()
{
    static auto *all = new Caught;
    return *all;
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Caught &all = caught();
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&all.mutex);
        if (type == QtWarningMsg || type == QtCriticalMsg)
            all.lines.append(message);
        previous = all.previous;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

CaughtWarnings::CaughtWarnings()
{
    Caught &all = caught();
    QMutexLocker lock(&all.mutex);
    all.lines.clear();
    m_previous = qInstallMessageHandler(&handler);
    all.previous = m_previous;
}

CaughtWarnings::~CaughtWarnings()
{
    qInstallMessageHandler(m_previous);
}

QStringList CaughtWarnings::lines() const
{
    Caught &all = caught();
    QMutexLocker lock(&all.mutex);
    return all.lines;
}

} // namespace ombrin::test
