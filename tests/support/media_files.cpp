#include "support/media_files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <random>

namespace ombrin::test {

namespace {

// What a tool run to its end wrote, and whether it succeeded.
struct ToolRun
{
    bool succeeded = false;
    QByteArray output;
    QByteArray errors;
};

// Runs the tool and waits for its end; one still running after `waitMs` is ended and has not succeeded.
ToolRun runTool(const QString &program, const QStringList &arguments, int waitMs)
{
    QProcess p;
    p.start(program, arguments);
    ToolRun run;
    if (p.waitForFinished(waitMs)) {
        run.succeeded = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    } else if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    run.output = p.readAllStandardOutput();
    run.errors = p.readAllStandardError();
    return run;
}

} // namespace

bool MediaFiles::ffmpeg(const QStringList &arguments)
{
    return runTool(QStringLiteral("ffmpeg"), QStringList{"-y", "-loglevel", "error", "-nostdin"} + arguments, 120000).succeeded;
}

bool MediaFiles::sine(const QString &path, double seconds, int sampleRate, int channels)
{
    return ffmpeg({"-f", "lavfi", "-i",
                   QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(sampleRate).arg(seconds), "-ac",
                   QString::number(channels), path});
}

bool MediaFiles::video(const QString &path, double seconds, bool withAudio, int sampleRate)
{
    QStringList args{"-f", "lavfi", "-i", QStringLiteral("testsrc=size=64x48:rate=5:duration=%1").arg(seconds)};
    if (withAudio)
        args << "-f" << "lavfi" << "-i"
             << QStringLiteral("sine=frequency=330:sample_rate=%1:duration=%2").arg(sampleRate).arg(seconds) << "-ac"
             << "2" << "-c:a" << "aac";
    args << "-c:v" << "mpeg4" << "-pix_fmt" << "yuv420p" << path;
    return ffmpeg(args);
}

bool MediaFiles::notMedia(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.append(char((i * 7919 + 13) % 251));
    return f.write(bytes) == bytes.size();
}

QByteArray MediaFiles::le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

QByteArray MediaFiles::wavHeader(quint32 dataBytes)
{
    const auto le16 = [](quint16 value) { return le32(value).left(2); };
    QByteArray header = "RIFF" + le32(36 + dataBytes) + "WAVE";
    header += "fmt " + le32(16) + le16(1) + le16(1) + le32(44100) + le32(44100 * 2) + le16(2) + le16(16);
    header += "data" + le32(dataBytes);
    return header;
}

QJsonObject MediaFiles::probe(const QString &path)
{
    const ToolRun run = runTool(QStringLiteral("ffprobe"),
                                {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path}, 60000);
    return run.succeeded ? QJsonDocument::fromJson(run.output).object() : QJsonObject();
}

QList<MediaFiles::Packet> MediaFiles::audioPackets(const QString &path)
{
    const ToolRun run = runTool(QStringLiteral("ffprobe"),
                                {"-v", "error", "-select_streams", "a:0", "-print_format", "json", "-show_entries",
                                 "packet=pos,size,pts_time", "-show_packets", path},
                                60000);
    if (!run.succeeded)
        return {};
    QList<Packet> packets;
    for (const QJsonValue &value : QJsonDocument::fromJson(run.output).object().value("packets").toArray()) {
        const QJsonObject packet = value.toObject();
        Packet p{packet.value("pos").toString(QStringLiteral("-1")).toLongLong(), packet.value("size").toString().toLongLong()};
        if (packet.contains("pts_time"))
            p.time = packet.value("pts_time").toString().toDouble();
        packets.append(p);
    }
    return packets;
}

QString MediaFiles::decodeErrors(const QString &path)
{
    const ToolRun run = runTool(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-i", path, "-f", "null", "-"}, 60000);
    if (!run.succeeded)
        return QStringLiteral("ffmpeg did not decode the file to its end: ") + QString::fromUtf8(run.errors);
    return QString::fromUtf8(run.errors).trimmed();
}

QJsonObject MediaFiles::firstAudioStream(const QJsonObject &probe)
{
    for (const QJsonValue &s : probe.value("streams").toArray())
        if (s.toObject().value("codec_type").toString() == "audio")
            return s.toObject();
    return {};
}

std::pair<qint64, double> MediaFiles::packetFrom(const QString &path, double seconds)
{
    const QList<Packet> packets = audioPackets(path);
    const auto first = std::find_if(packets.begin(), packets.end(), [](const Packet &p) { return std::isfinite(p.time); });
    qint64 last = -1;
    for (auto p = first; p != packets.end(); ++p) {
        if (p->time - first->time >= seconds && p->position >= 0 && p->position != last)
            return {p->position, p->time - first->time};
        if (p->position >= 0)
            last = p->position;
    }
    return {-1, 0.0};
}

std::optional<std::pair<double, double>> MediaFiles::damage(const QString &path, double from, double to)
{
    const auto [start, firstDamaged] = packetFrom(path, from);
    const auto [end, firstWhole] = packetFrom(path, to);
    if (start <= 0 || end <= start)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(start))
        return std::nullopt;
    std::minstd_rand random(20240611);
    QByteArray noise(end - start, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(random() >> 8);
    if (file.write(noise) != noise.size())
        return std::nullopt;
    return std::pair{firstDamaged, firstWhole};
}

} // namespace ombrin::test
