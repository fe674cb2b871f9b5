// The microphone through a sound server of the case's own, whose sources the case moves, adds and
// takes away while a recording runs: a recording moved onto an output's monitor has lost its
// microphone, as one whose microphone went; one moved to another microphone goes on.
#include "own_server_fixture.h"

#include "platform/system_audio_input.h"

#include "support/async.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <mutex>

namespace ombrin {
namespace {

using namespace std::chrono_literals;

// What the capture thread hands over, kept whole.
class Captured
{
public:
    void add(const qint16 *samples, qsizetype frames)
    {
        std::lock_guard lock(m_mutex);
        m_samples.insert(m_samples.end(), samples, samples + frames);
    }
    std::vector<qint16> samples() const
    {
        std::lock_guard lock(m_mutex);
        return m_samples;
    }
    qsizetype size() const
    {
        std::lock_guard lock(m_mutex);
        return qsizetype(m_samples.size());
    }

private:
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
};

// The case's sound server and what it did to it.
struct Scene
{
    test::PrivateSoundServer &server;
    // The program's recording stream, by its index on the server.
    QString recording;
    // The headset's module, once one was plugged in.
    QString headset;

    bool run(const QStringList &arguments) { return server.pactl(arguments).has_value(); }
    bool plugInHeadset()
    {
        const std::optional<QString> module = server.pactl({QStringLiteral("load-module"), QStringLiteral("module-sine-source"),
                                                            QStringLiteral("source_name=headset"), QStringLiteral("frequency=660")});
        headset = module.value_or(QString());
        return module.has_value();
    }
};

struct SourceChange
{
    const char *name;
    // Before the recording starts, and while it records.
    std::function<bool(Scene &)> before;
    std::function<bool(Scene &)> change;
    bool microphoneLost;
};

std::ostream &operator<<(std::ostream &out, const SourceChange &change) { return out << change.name; }

const SourceChange changes[] = {
    {"OntoTheMonitor", nullptr,
     [](Scene &scene) { return scene.run({QStringLiteral("move-source-output"), scene.recording, QStringLiteral("speakers.monitor")}); },
     true},
    {"DefaultInputSetToTheMonitor", nullptr,
     [](Scene &scene) { return scene.run({QStringLiteral("set-default-source"), QStringLiteral("speakers.monitor")}); }, true},
    {"MicrophoneTakenAwayOnlyAMonitorLeft", nullptr,
     [](Scene &scene) { return scene.run({QStringLiteral("unload-module"), QStringLiteral("module-sine-source")}); }, true},
    {"ToAHeadset", [](Scene &scene) { return scene.plugInHeadset(); },
     [](Scene &scene) { return scene.run({QStringLiteral("move-source-output"), scene.recording, QStringLiteral("headset")}); },
     false},
    {"HeadsetUnpluggedTheBuiltInMicrophoneLeft",
     [](Scene &scene) { return scene.plugInHeadset() && scene.run({QStringLiteral("set-default-source"), QStringLiteral("headset")}); },
     [](Scene &scene) { return scene.run({QStringLiteral("unload-module"), scene.headset}); }, false},
};

class OwnServerCaptureTest : public test::OwnSoundServerTest, public ::testing::WithParamInterface<SourceChange>
{
protected:
    // This program's recording stream on the server, by its index, once it is there.
    std::optional<QString> ownRecording() const
    {
        const std::optional<QJsonArray> own = server.listOf(QStringLiteral("source-outputs"), QCoreApplication::applicationPid());
        if (!own || own->isEmpty())
            return std::nullopt;
        return QString::number(own->first()[QStringLiteral("index")].toInteger());
    }
    // Whether any of the program's recording streams are left on the server.
    bool recordsNothing() const
    {
        const std::optional<QJsonArray> own = server.listOf(QStringLiteral("source-outputs"), QCoreApplication::applicationPid());
        return own && own->isEmpty();
    }
};

TEST_P(OwnServerCaptureTest, AMoveOntoAnOutputsMonitorLosesTheMicrophoneAndAMoveToAnotherGoesOn)
{
    const SourceChange &change = GetParam();
    Scene scene{server, {}, {}};
    if (change.before) {
        ASSERT_TRUE(change.before(scene));
    }
    Captured captured;
    SystemAudioInput input;
    QSignalSpy lost(&input, &AudioInput::deviceLost);
    ASSERT_TRUE(input.start([&](const qint16 *samples, qsizetype frames, qint64) { captured.add(samples, frames); }, 2205))
        << input.errorString().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return captured.size() >= 44100 / 2; }, 15s)) << "the microphone gave nothing";
    std::optional<QString> recording;
    ASSERT_TRUE(test::waitUntil([&] { return (recording = ownRecording()).has_value(); }, 15s));
    scene.recording = *recording;
    ASSERT_TRUE(change.change(scene));

    if (change.microphoneLost) {
        ASSERT_TRUE(test::waitUntil([&] { return !lost.isEmpty(); }, 15s)) << "the recording went on from a monitor";
        const qsizetype atLoss = captured.size();
        EXPECT_TRUE(test::waitUntil([&] { return recordsNothing(); }, 15s)) << "the monitor is still recorded from";
        EXPECT_EQ(captured.size(), atLoss) << "audio came after the microphone was lost";
    } else {
        const qsizetype atMove = captured.size();
        ASSERT_TRUE(test::waitUntil([&] { return captured.size() >= atMove + 44100; }, 15s)) << "the recording stopped";
        EXPECT_TRUE(lost.isEmpty()) << "another microphone was taken for a lost one";
    }
    input.stop();

    // Nothing of a monitor reached the recording, and nothing was left out on the way: every 10 ms of
    // it holds the sine of a microphone.
    const Heard listened = listen(captured.samples());
    EXPECT_EQ(listened.firstSound, 0);
    EXPECT_EQ(listened.lastSound, captured.size() / 441 * 441);
    for (const Silence &silence : listened.silences)
        ADD_FAILURE() << "a silence of " << silence.length << " s, " << silence.at << " s into the recording";
}

std::string changeName(const ::testing::TestParamInfo<SourceChange> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Moves, OwnServerCaptureTest, ::testing::ValuesIn(changes), changeName);

} // namespace
} // namespace ombrin
