#pragma once

#include <QProcess>
#include <QString>

#include <csignal>
#include <sys/resource.h>

namespace ombrin::test {

// A disk that takes at most `bytes` of any one file, for as long as this lives: the program's file
// size limit, with SIGXFSZ ignored, so a write past it fails (EFBIG) as a write to a full disk
// fails, the part that fits written and the rest refused. It holds for every file the program
// writes meanwhile: a test keeps its other files small, or makes them before or after.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_before = {};
    void (*m_signal)(int) = SIG_DFL;
    bool m_set = false;
};

// The seconds of audio a player gets out of the file, decoded whole by the ffmpeg program (a cut
// file plays up to its last whole fragment); -1 when ffmpeg cannot run.
inline double playedSeconds(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-i"), path,
                                       QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ac"), QStringLiteral("1"),
                                       QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return double(p.readAllStandardOutput().size()) / 2 / 44100;
}

} // namespace ombrin::test
