#include "support/test_display.h"

#include "support/async.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

#include <csignal>

#include <sys/prctl.h>

namespace ombrin::test {

namespace {

// The file Xvfb keeps its first screen's frame buffer in: an XWD image, which the server draws into.
constexpr const char *frameBufferFile = "Xvfb_screen0";

// The fields of an XWD file's header this reads, by their place among its 32-bit big-endian words.
enum XwdField {
    HeaderSize = 0,
    PixmapWidth = 4,
    PixmapHeight = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    ColourCount = 19,
    FieldCount = 25,
};
constexpr qsizetype xwdColourSize = 12;

QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TestDisplay::TestDisplay()
    // A short folder: the server keeps its frame buffer there, the test reads it.
    : m_dir(QDir::tempPath() + QStringLiteral("/ombrin-x-XXXXXX"))
{
}

TestDisplay::~TestDisplay()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(10000);
    }
}

bool TestDisplay::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

bool TestDisplay::start(QString *why)
{
    const auto fail = [&](const QString &reason) {
        if (why)
            *why = reason + QStringLiteral("; Xvfb wrote:\n") + log();
        return false;
    };
    if (!m_dir.isValid())
        return fail(QStringLiteral("no folder for its frame buffer"));
    m_server.setStandardErrorFile(m_dir.filePath(QStringLiteral("xvfb.log")));
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // It picks a free number and writes it once it takes clients. -noreset keeps it up between clients: by
    // default a server resets whenever its last client leaves, and a program that connects while it resets
    // (each xdotool call is a client that comes and goes) is refused. The pointer is not drawn: what the
    // test reads of the screen is what the programs paint, wherever the pointer was left.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1400x900x24"),
                                            QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp"), QStringLiteral("-nocursor"), QStringLiteral("-fbdir"), m_dir.path()});
    if (!m_server.waitForStarted(30000))
        return fail(QStringLiteral("it did not start: ") + m_server.errorString());
    // The number and its line end come in two writes.
    if (!waitUntil([&] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; }, std::chrono::seconds(120))
        || !m_server.canReadLine())
        return fail(QStringLiteral("it never named its display"));
    m_name = QLatin1Char(':') + QString::fromLatin1(m_server.readLine()).trimmed();
    if (xdotool({QStringLiteral("getdisplaygeometry")}).isEmpty())
        return fail(QStringLiteral("nothing answers on ") + m_name);
    return true;
}

QProcessEnvironment TestDisplay::environment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("DISPLAY"), m_name);
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return base;
}

QString TestDisplay::xdotool(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString TestDisplay::windowOf(QProcess &process, std::chrono::milliseconds wait) const
{
    // xdotool waits in one connection, so the server sees no client come and go meanwhile.
    QProcess search;
    search.setProcessEnvironment(environment());
    search.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), QString::number(process.processId())});
    const bool found = waitUntil([&] { return search.state() == QProcess::NotRunning || process.state() == QProcess::NotRunning; }, wait)
                       && search.state() == QProcess::NotRunning && search.exitCode() == 0;
    if (search.state() != QProcess::NotRunning) {
        search.kill();
        search.waitForFinished();
    }
    return found ? QString::fromLatin1(search.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), -1) : QString();
}

QRect TestDisplay::geometry(const QString &window) const
{
    const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    const auto value = [&](const QString &key) {
        return shell.section(key + QLatin1Char('='), 1).section(QLatin1Char('\n'), 0, 0).toInt();
    };
    return QRect(value(QStringLiteral("X")), value(QStringLiteral("Y")), value(QStringLiteral("WIDTH")),
                 value(QStringLiteral("HEIGHT")));
}

QImage TestDisplay::shown(const QRect &rect) const
{
    QFile file(m_dir.filePath(QString::fromLatin1(frameBufferFile)));
    if (!file.open(QIODevice::ReadOnly) || file.size() < FieldCount * 4)
        return {};
    const uchar *data = file.map(0, file.size());
    if (!data)
        return {};
    const auto field = [data](XwdField f) { return qFromBigEndian<quint32>(data + 4 * f); };
    // A 24-bit screen keeps a pixel in 32 bits, least significant byte first.
    if (field(BitsPerPixel) != 32 || field(ByteOrder) != 0)
        return {};
    const qsizetype start = qsizetype(field(HeaderSize)) + qsizetype(field(ColourCount)) * xwdColourSize;
    const qsizetype line = field(BytesPerLine);
    const QRect screen(0, 0, int(field(PixmapWidth)), int(field(PixmapHeight)));
    if (!screen.contains(rect) || start + line * screen.height() > file.size())
        return {};
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        const uchar *row = data + start + line * (rect.top() + y) + 4 * rect.left();
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < rect.width(); ++x)
            out[x] = 0xff000000u | (qFromLittleEndian<quint32>(row + 4 * x) & 0xffffffu);
    }
    return image;
}

QString TestDisplay::log() const { return contents(m_dir.filePath(QStringLiteral("xvfb.log"))); }

} // namespace ombrin::test
