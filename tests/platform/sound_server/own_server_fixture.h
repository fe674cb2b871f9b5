#pragma once

#include "platform/level_meter.h"

#include "support/media_files.h"
#include "support/private_sound_server.h"
#include "support/requirements.h"
#include "support/temp_home.h"

#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ombrin::test {

// Each case talks to a PulseAudio of its own, which it may stop, freeze or kill; the program's
// connection goes with the server at the case's end, and the next case's first call connects to
// that case's own.
class OwnSoundServerTest : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        OMBRIN_REQUIRE(PrivateSoundServer::available(), "PulseAudio (pulseaudio, pactl and parec)");
        QString why;
        ASSERT_TRUE(server.start(&why)) << "the case's own PulseAudio: " << why.toStdString();
    }
    void TearDown() override
    {
        server.thaw();
        server.stop();
        TempHomeTest::TearDown();
    }

    // 16-bit mono 44.1 kHz samples as a WAV file.
    static bool writeWav(const QString &path, const QList<qint16> &samples);

    // Stretches of silence inside what was heard, between its first and its last sound, in seconds
    // from the first sound: each its start and its length. Heard in windows of `window` samples.
    struct Silence
    {
        double at = 0;
        double length = 0;
    };
    struct Heard
    {
        qsizetype firstSound = -1;
        qsizetype lastSound = -1;
        std::vector<Silence> silences;
        double soundingSeconds() const { return firstSound < 0 ? 0 : double(lastSound - firstSound) / 44100; }
    };
    static Heard listen(const std::vector<qint16> &samples, qsizetype window = 441, float quietBelowDb = -50.0f);

    PrivateSoundServer server;
    TalkingTo talking{server};
};

inline bool OwnSoundServerTest::writeWav(const QString &path, const QList<qint16> &samples)
{
    QFile file(path);
    const auto bytes = qint64(samples.size()) * 2;
    const QByteArray header = MediaFiles::wavHeader(quint32(bytes));
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size()
           && file.write(reinterpret_cast<const char *>(samples.constData()), bytes) == bytes;
}

inline OwnSoundServerTest::Heard OwnSoundServerTest::listen(const std::vector<qint16> &samples, qsizetype window, float quietBelowDb)
{
    Heard heard;
    const qsizetype windows = qsizetype(samples.size()) / window;
    std::vector<bool> sounding(size_t(windows), false);
    for (qsizetype i = 0; i < windows; ++i)
        sounding[size_t(i)] = LevelMeter::rmsDbfs(samples.data() + i * window, window) > quietBelowDb;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < windows; ++i) {
        if (!sounding[size_t(i)])
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    if (first < 0)
        return heard;
    heard.firstSound = first * window;
    heard.lastSound = (last + 1) * window;
    for (qsizetype i = first; i <= last;) {
        if (sounding[size_t(i)]) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end <= last && !sounding[size_t(end)])
            ++end;
        heard.silences.push_back({double((i - first) * window) / 44100, double((end - i) * window) / 44100});
        i = end;
    }
    return heard;
}

} // namespace ombrin::test
