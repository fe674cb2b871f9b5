#include "support/peer_program.h"

#include <QDeadlineTimer>

#include <csignal>

namespace ombrin::test {

PeerProgram::PeerProgram(const QString &program, const QStringList &arguments, const QString &errorFile)
{
    if (!errorFile.isEmpty())
        m_process.setStandardErrorFile(errorFile);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(30000))
        ADD_FAILURE() << program.toStdString() << " did not start: " << m_process.errorString().toStdString();
}

PeerProgram::~PeerProgram()
{
    kill();
}

QString PeerProgram::ask(const QString &command, std::chrono::milliseconds wait)
{
    m_process.write(command.toUtf8() + '\n');
    return nextLine(wait);
}

QString PeerProgram::nextLine(std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    while (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning)
            return QStringLiteral("(no answer: %1)").arg(describeEnd());
        if (deadline.hasExpired())
            return QStringLiteral("(no answer within %1 ms)").arg(wait.count());
        m_process.waitForReadyRead(int(qBound(qint64(1), deadline.remainingTime(), qint64(100))));
    }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

void PeerProgram::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(30000);
}

void PeerProgram::signal(int number)
{
    if (m_process.state() != QProcess::NotRunning)
        ::kill(pid_t(m_process.processId()), number);
}

bool PeerProgram::endsWithin(std::chrono::milliseconds wait)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(int(wait.count()))
        || m_process.state() == QProcess::NotRunning;
}

::testing::AssertionResult PeerProgram::endsCleanly(std::chrono::milliseconds wait)
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(int(wait.count())) && m_process.state() != QProcess::NotRunning)
        return ::testing::AssertionFailure() << "it did not end within " << wait.count() << " ms";
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        return ::testing::AssertionFailure() << describeEnd().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult PeerProgram::killsItself(std::chrono::milliseconds wait)
{
    const QString line = nextLine(wait);
    if (line != QLatin1String("killing itself"))
        return ::testing::AssertionFailure() << "it did not come to its kill: " << line.toStdString() << "; "
                                             << errorOutput().toStdString();
    if (!m_process.waitForFinished(int(wait.count())) && m_process.state() != QProcess::NotRunning)
        return ::testing::AssertionFailure() << "it did not end within " << wait.count() << " ms of its kill";
    if (m_process.exitStatus() != QProcess::CrashExit)
        return ::testing::AssertionFailure() << "its kill did not end it: " << describeEnd().toStdString();
    return ::testing::AssertionSuccess();
}

QByteArray PeerProgram::errorOutput()
{
    m_error += m_process.readAllStandardError();
    return m_error;
}

QString PeerProgram::describeEnd()
{
    const QString how = m_process.exitStatus() == QProcess::CrashExit
        ? QStringLiteral("it died of a signal")
        : QStringLiteral("it exited with code %1").arg(m_process.exitCode());
    return how + QStringLiteral("; its error output: ") + QString::fromUtf8(errorOutput());
}

} // namespace ombrin::test
