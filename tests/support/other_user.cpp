#include "support/other_user.h"

#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrin::test {

PeerFolder::PeerFolder(const QString &program)
    : m_program(path(QFileInfo(program).fileName()))
{
    m_valid = m_dir.isValid() && ::chmod(QFile::encodeName(m_dir.path()).constData(), 0777) == 0
        && QFile::copy(program, m_program);
}

bool runsAsRoot() { return ::geteuid() == 0; }

void startAsOtherUser(QProcess &process)
{
    QProcessEnvironment env = process.processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment()
                                                                       : process.processEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(env);
    if (!runsAsRoot())
        return;
    process.setChildProcessModifier([] {
        const gid_t nogroup = nobodyId;
        if (::setgroups(1, &nogroup) != 0 || ::setgid(nobodyId) != 0 || ::setuid(nobodyId) != 0)
            ::_exit(126);
    });
}

bool giveToOtherUser(const QString &path)
{
    return !runsAsRoot() || ::chown(QFile::encodeName(path).constData(), nobodyId, nobodyId) == 0;
}

} // namespace ombrin::test
