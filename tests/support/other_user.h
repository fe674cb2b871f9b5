#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace ombrin::test {

// Where a peer program runs as another user: a folder both users reach, in /tmp itself (the build
// folder or $TMPDIR may sit where nobody cannot go), holding a copy of the program.
class PeerFolder
{
public:
    explicit PeerFolder(const QString &program);
    bool isValid() const { return m_valid; }
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QString program() const { return m_program; }

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/ombrin-peer-XXXXXX")};
    QString m_program;
    bool m_valid = false;
};

// True when this test runs as root, which every file mode permits: what a mode shuts out is seen only
// by another user.
bool runsAsRoot();
// The user a peer acts as when the test runs as root.
inline constexpr unsigned nobodyId = 65534;
// Starts process as nobody, when this test runs as root, without leak checks (they cannot work there).
void startAsOtherUser(QProcess &process);
// Hands path to nobody, when this test runs as root, so that its mode decides what the peer may do.
bool giveToOtherUser(const QString &path);

} // namespace ombrin::test
