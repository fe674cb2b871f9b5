#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ombrin::test {

// A tone whose pitch rises steadily from 200 Hz to 3 kHz over its length, at -12 dBFS: no part of it
// is like another, so a part missing or repeated anywhere moves everything after it, where a steady
// tone could hide a shift of whole periods.
inline QList<qint16> sweep(double seconds, int sampleRate = 44100)
{
    const qsizetype frames = qsizetype(std::llround(seconds * sampleRate));
    const double low = 200, high = 3000;
    const double peak = std::pow(10.0, -12.0 / 20.0) * std::numbers::sqrt2 * 32767.0;
    QList<qint16> out(frames);
    for (qsizetype i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        const double phase = 2.0 * std::numbers::pi * (low * t + (high - low) * t * t / (2.0 * seconds));
        out[i] = qint16(std::lround(peak * std::sin(phase)));
    }
    return out;
}

// The samples a player gets out of the file: decoded whole by the ffmpeg program (a file a kill cut,
// up to its last whole fragment) as 16-bit mono at 44.1 kHz. Empty when ffmpeg cannot read it.
inline QByteArray decodedPcm(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ac"), QStringLiteral("1"),
                                       QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

inline double pcmSeconds(const QByteArray &pcm) { return double(pcm.size()) / 2 / 44100; }

// The decoded samples of the file as it stands now, taken from a copy: what a kill at this moment
// would leave for a player. A file still being written is read as it is, never finished.
inline QByteArray decodedCopy(const QString &path, const QString &copy)
{
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return {};
    return decodedPcm(copy);
}

// Empty when the decoded samples are `expected`, from its first sample on (all of it unless `prefix`:
// then `got` may end sooner); else where they part.
inline std::string pcmDifference(const QByteArray &got, const QByteArray &expected, bool prefix = false)
{
    const qsizetype n = std::min(got.size(), expected.size()) / 2;
    const auto *a = reinterpret_cast<const qint16 *>(got.constData());
    const auto *b = reinterpret_cast<const qint16 *>(expected.constData());
    const qsizetype first = std::mismatch(a, a + n, b).first - a;
    if (first < n)
        return "they part at sample " + std::to_string(first) + " (" + std::to_string(double(first) / 44100) + " s) of "
               + std::to_string(got.size() / 2) + " decoded, " + std::to_string(expected.size() / 2) + " expected";
    if (got.size() > expected.size() || (!prefix && got.size() < expected.size()))
        return std::to_string(got.size() / 2) + " samples decoded where " + std::to_string(expected.size() / 2)
               + " were expected";
    return {};
}

} // namespace ombrin::test
