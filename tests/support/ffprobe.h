#pragma once

#include <QHash>
#include <QProcess>
#include <QString>

#include <cmath>

namespace ombrin::test {

// ffprobe's view of a media file's first audio stream: codec_name, sample_rate, channels,
// duration, bit_rate (empty when ffprobe cannot read the file).
inline QHash<QString, QString> ffprobeAudio(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("a:0"),
             QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,profile,sample_rate,channels,duration,bit_rate"),
             QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"), path});
    p.waitForFinished(30000);
    QHash<QString, QString> out;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return out;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            out.insert(line.left(eq), line.mid(eq + 1).trimmed());
    }
    return out;
}

// Decodes the file with ffmpeg and returns the RMS level of its samples in dBFS (-160 when silent
// or unreadable), so tests can tell a recorded tone from silence.
inline double ffmpegRmsDb(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ac"), QStringLiteral("1"),
                                       QStringLiteral("-")});
    p.waitForFinished(30000);
    const QByteArray pcm = p.readAllStandardOutput();
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype n = pcm.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += double(s[i]) * s[i];
    if (n == 0 || sum == 0)
        return -160;
    return 10.0 * std::log10(sum / double(n) / (32768.0 * 32768.0));
}

} // namespace ombrin::test
