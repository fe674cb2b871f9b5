#include "support/private_sound_server.h"

#include "support/async.h"
#include "support/sound_server.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>

#include <sys/prctl.h>

namespace ombrin::test {

PrivateSoundServer::PrivateSoundServer(Options options)
    // A short folder: the server's socket path must fit a socket address.
    : m_options(options)
    , m_runtime(QDir::tempPath() + QStringLiteral("/ombrin-pa-XXXXXX"))
{
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    m_environment.insert(QStringLiteral("HOME"), m_runtime.path());
    m_environment.insert(QStringLiteral("PULSE_SERVER"), address());
}

PrivateSoundServer::~PrivateSoundServer()
{
    thaw();
    stop();
}

bool PrivateSoundServer::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
}

QString PrivateSoundServer::address() const { return QStringLiteral("unix:") + m_runtime.filePath(QStringLiteral("pulse/native")); }

bool PrivateSoundServer::start(QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!m_runtime.isValid())
        return fail(QStringLiteral("no folder for its socket"));
    // Off the session bus, where the shared test server holds the server's name.
    QProcessEnvironment serverEnvironment = m_environment;
    serverEnvironment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    serverEnvironment.remove(QStringLiteral("PULSE_SERVER"));
    m_server.setProcessEnvironment(serverEnvironment);
    m_server.setProcessChannelMode(QProcess::ForwardedChannels);
    // Goes with this program whatever ends it.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QStringList arguments{QStringLiteral("-n"),
                          QStringLiteral("--daemonize=no"),
                          QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("--disallow-exit"),
                          QStringLiteral("--disable-shm=yes"),
                          QStringLiteral("--use-pid-file=no"),
                          QStringLiteral("--log-target=stderr"),
                          QStringLiteral("--log-level=error"),
                          // The test program does not share the server's home, nor its cookie.
                          QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1"),
                          QStringLiteral("--load=module-null-sink sink_name=speakers")};
    if (m_options.microphone)
        arguments << QStringLiteral("--load=module-sine-source source_name=microphone frequency=440");
    QFile::remove(m_runtime.filePath(QStringLiteral("pulse/native")));
    m_server.start(QStringLiteral("pulseaudio"), arguments);
    if (!m_server.waitForStarted(10000))
        return fail(m_server.errorString());
    if (!waitUntil([this] { return !isRunning() || pactl({QStringLiteral("info")}).has_value(); }, std::chrono::seconds(30))
        || !isRunning())
        return fail(QStringLiteral("it never answered"));
    if (m_options.microphone && !pactl({QStringLiteral("set-default-source"), QStringLiteral("microphone")}))
        return fail(QStringLiteral("its microphone could not be made the default input"));
    if (!pactl({QStringLiteral("set-default-sink"), QStringLiteral("speakers")}))
        return fail(QStringLiteral("its speakers could not be made the default output"));
    return true;
}

void PrivateSoundServer::stop()
{
    if (!isRunning())
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(10000))
        kill();
}

void PrivateSoundServer::kill()
{
    if (!isRunning())
        return;
    m_server.kill();
    m_server.waitForFinished(10000);
}

void PrivateSoundServer::freeze()
{
    if (isRunning())
        ::kill(pid_t(m_server.processId()), SIGSTOP);
}

void PrivateSoundServer::thaw()
{
    if (isRunning())
        ::kill(pid_t(m_server.processId()), SIGCONT);
}

std::optional<QString> PrivateSoundServer::pactl(const QStringList &arguments) const
{
    const std::optional<QByteArray> printed = test::pactl(arguments, m_environment);
    if (!printed)
        return std::nullopt;
    return QString::fromUtf8(*printed).trimmed();
}

std::optional<QJsonArray> PrivateSoundServer::listOf(const QString &what, qint64 pid) const
{
    return soundServerListOf(what, pid, m_environment);
}

TalkingTo::TalkingTo(const PrivateSoundServer &server)
{
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        m_previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server.address().toUtf8());
}

TalkingTo::~TalkingTo()
{
    if (m_previous)
        qputenv("PULSE_SERVER", *m_previous);
    else
        qunsetenv("PULSE_SERVER");
}

SourceRecording::SourceRecording(const PrivateSoundServer &server, const QString &source, Pace pace)
{
    QStringList arguments{QStringLiteral("--device=") + source, QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                          QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--channels=1")};
    if (pace == Pace::Close)
        arguments << QStringLiteral("--latency-msec=10");
    m_thread = std::thread([this, environment = server.environment(), arguments] { run(environment, arguments); });
}

SourceRecording::~SourceRecording() { stop(); }

void SourceRecording::run(QProcessEnvironment environment, QStringList arguments)
{
    // Made, read and ended on this thread, which needs no event loop for that.
    QProcess parec;
    parec.setProcessEnvironment(environment);
    parec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    parec.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    parec.start(QStringLiteral("parec"), arguments);
    if (!parec.waitForStarted(10000))
        return;
    while (!m_stop && parec.state() == QProcess::Running) {
        if (!parec.waitForReadyRead(20))
            continue;
        const QByteArray piece = parec.readAllStandardOutput();
        const auto arrived = std::chrono::steady_clock::now();
        std::lock_guard lock(m_mutex);
        m_partial.append(piece);
        const qsizetype whole = m_partial.size() / 2;
        const auto *values = reinterpret_cast<const qint16 *>(m_partial.constData());
        m_samples.insert(m_samples.end(), values, values + whole);
        m_partial.remove(0, whole * 2);
        const auto origin = arrived - std::chrono::microseconds(qint64(m_samples.size()) * 1000000 / rate);
        if (!m_origin || origin < *m_origin)
            m_origin = origin;
        m_started = true;
    }
    parec.terminate();
    if (!parec.waitForFinished(5000)) {
        parec.kill();
        parec.waitForFinished(5000);
    }
}

bool SourceRecording::waitUntilRecording(std::chrono::milliseconds wait)
{
    return waitUntil([this] { return m_started.load(); }, wait);
}

void SourceRecording::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

std::vector<qint16> SourceRecording::samples() const
{
    std::lock_guard lock(m_mutex);
    return m_samples;
}

std::chrono::steady_clock::time_point SourceRecording::timeOf(qsizetype index) const
{
    std::lock_guard lock(m_mutex);
    return m_origin.value_or(std::chrono::steady_clock::time_point{}) + std::chrono::microseconds(qint64(index) * 1000000 / rate);
}

} // namespace ombrin::test
