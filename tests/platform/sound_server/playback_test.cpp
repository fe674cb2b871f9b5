// Playback through a sound server of the case's own, heard on its speakers' monitor: what a person
// hears while the window's thread is busy, where the shown place is against what is heard, a seek
// and a pause heard at once, a server that goes away, and a paused note that lets the program sleep.
#include "own_server_fixture.h"

#include "platform/audio_playback.h"
#include "platform/generated_audio_input.h"
#include "platform/system_audio_input.h"

#include "support/async.h"
#include "support/refused_reads.h"

#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

namespace ombrin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int rate = 44100;

QList<qint16> tone(double frequency, double seconds) { return GeneratedAudioInput::tone(rate, 1, frequency, -20, seconds); }

// A steady tone with a mark of silence 30 ms long centred on each whole second but the first, so what
// is heard tells which second of the file it is.
QList<qint16> markedTone(double seconds)
{
    QList<qint16> samples = tone(440, seconds);
    for (int second = 1; second < int(seconds); ++second)
        std::fill(samples.begin() + second * rate - 661, samples.begin() + second * rate + 661, qint16(0));
    return samples;
}

// Runs the event loop for a while, as a window does between a person's clicks.
void spin(std::chrono::milliseconds span)
{
    test::waitUntil([] { return false; }, span);
}

// Waits until `done` holds as a window busy 30 ms of every 50 does (laying out a long transcript): the
// event loop turns only in the 20 ms between.
bool waitWhileBusy(const std::function<bool()> &done, std::chrono::milliseconds wait)
{
    const Clock::time_point until = Clock::now() + wait;
    while (Clock::now() < until) {
        const Clock::time_point busyUntil = Clock::now() + 30ms;
        while (Clock::now() < busyUntil) {
        }
        if (test::waitUntil(done, 20ms))
            return true;
    }
    return done();
}

// The player's place over time, taken as often as the event loop turns.
struct Timeline
{
    struct Point
    {
        Clock::time_point at;
        double position;
    };
    std::vector<Point> points;
    // When the case acted on the player (a seek, a pause), which the marks near it do not measure.
    std::vector<Clock::time_point> acts;

    // Follows the player while it plays, until `done` holds (false when it never did within the wait).
    bool follow(const AudioPlayback &player, const std::function<bool()> &done, std::chrono::milliseconds wait = 20s)
    {
        return test::waitUntil(
            [&] {
                if (player.isPlaying())
                    points.push_back({Clock::now(), player.position()});
                return done();
            },
            wait);
    }
    void act() { acts.push_back(Clock::now()); }

    std::optional<double> positionAt(Clock::time_point at) const
    {
        const auto after = std::lower_bound(points.begin(), points.end(), at, [](const Point &p, Clock::time_point t) { return p.at < t; });
        if (after == points.begin() || after == points.end())
            return std::nullopt;
        const Point &before = *(after - 1);
        const double span = std::chrono::duration<double>(after->at - before.at).count();
        const double into = std::chrono::duration<double>(at - before.at).count();
        return span <= 0 ? before.position : before.position + (after->position - before.position) * into / span;
    }
    bool nearAnAct(Clock::time_point at, std::chrono::milliseconds within) const
    {
        return std::any_of(acts.begin(), acts.end(), [&](Clock::time_point act) { return at > act - within && at < act + within; });
    }
    // The places taken between two acts never go back.
    std::optional<QString> firstStepBack() const
    {
        for (size_t i = 1; i < points.size(); ++i) {
            const bool actBetween = std::any_of(acts.begin(), acts.end(), [&](Clock::time_point act) {
                return act >= points[i - 1].at && act <= points[i].at;
            });
            if (!actBetween && points[i].position < points[i - 1].position)
                return QStringLiteral("%1 s after %2 s").arg(points[i].position, 0, 'f', 4).arg(points[i - 1].position, 0, 'f', 4);
        }
        return std::nullopt;
    }
};

class OwnServerPlaybackTest : public test::OwnSoundServerTest
{
protected:
    void SetUp() override
    {
        OwnSoundServerTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        heard = std::make_unique<test::SourceRecording>(server, QStringLiteral("speakers.monitor"));
        ASSERT_TRUE(heard->waitUntilRecording(10s)) << "the speakers' monitor was never recorded";
    }
    void TearDown() override
    {
        heard.reset();
        OwnSoundServerTest::TearDown();
    }

    // Plays a file written from the samples, as WAV or encoded by the ffmpeg program with the
    // arguments into a file of the extension; the player has begun once the call returns.
    // `alter`, when given, changes the file before it is opened; false fails the case.
    std::unique_ptr<AudioPlayback> startPlaying(const QList<qint16> &samples, const QString &extension = QStringLiteral("wav"),
                                                const QStringList &encoding = {},
                                                const std::function<bool(const QString &)> &alter = {})
    {
        const QString wav = home() + QStringLiteral("/played.wav");
        if (!writeWav(wav, samples)) {
            ADD_FAILURE() << "the file was not written";
            return nullptr;
        }
        const QString file = home() + QStringLiteral("/played.") + extension;
        if (file != wav && !test::MediaFiles::ffmpeg(QStringList{"-i", wav} + encoding + QStringList{file})) {
            ADD_FAILURE() << "the file was not encoded as " << extension.toStdString();
            return nullptr;
        }
        if (alter && !alter(file)) {
            ADD_FAILURE() << "the file was not changed as the case needs";
            return nullptr;
        }
        auto player = std::make_unique<AudioPlayback>();
        if (!player->open(file)) {
            ADD_FAILURE() << player->errorString().toStdString();
            return nullptr;
        }
        finished = std::make_unique<QSignalSpy>(player.get(), &AudioPlayback::finished);
        failed = std::make_unique<QSignalSpy>(player.get(), &AudioPlayback::failed);
        player->play();
        return player;
    }
    bool ended() const { return !finished->isEmpty() || !failed->isEmpty(); }
    std::string failure() const { return failed->isEmpty() ? std::string() : failed->first().first().toString().toStdString(); }

    std::unique_ptr<test::SourceRecording> heard;
    std::unique_ptr<QSignalSpy> finished;
    std::unique_ptr<QSignalSpy> failed;
};

// A compressed format the program plays as it was imported, made by the ffmpeg program.
struct Format
{
    const char *name;
    const char *extension;
    QStringList encoding;
};

const Format formats[] = {
    {"WAV", "wav", {}},
    {"MP3", "mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}},
    {"AAC_in_M4A", "m4a", {"-c:a", "aac", "-b:a", "96k"}},
    {"ADTS_AAC", "aac", {"-c:a", "aac", "-b:a", "96k"}},
    {"FLAC", "flac", {"-c:a", "flac"}},
    {"Ogg_Vorbis", "ogg", {"-c:a", "libvorbis", "-q:a", "4"}},
    {"Ogg_Opus", "ogg", {"-c:a", "libopus", "-b:a", "64k"}},
    {"WebM_Opus", "webm", {"-c:a", "libopus", "-b:a", "64k"}},
    {"CAF_ALAC", "caf", {"-c:a", "alac"}},
};

void PrintTo(const Format &format, std::ostream *out) { *out << format.name; }

class OwnServerFormatPlaybackTest : public OwnServerPlaybackTest, public ::testing::WithParamInterface<Format>
{
protected:
    std::unique_ptr<AudioPlayback> startPlaying(const QList<qint16> &samples)
    {
        return OwnServerPlaybackTest::startPlaying(samples, QString::fromLatin1(GetParam().extension), GetParam().encoding);
    }
};

// A window busy for a second at a time (a long layout, a slow disk on the window's thread) is never
// heard: the audio decoded ahead carries the sound across.
TEST_F(OwnServerPlaybackTest, AWindowHeldForASecondAtATimeIsNeverHeard)
{
    const std::unique_ptr<AudioPlayback> player = startPlaying(tone(440, 8.0));
    ASSERT_TRUE(player);
    ASSERT_TRUE(test::waitUntil([&] { return player->position() > 0.5 || ended(); }, 15s));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    for (int hold = 0; hold < 3; ++hold) {
        QThread::msleep(1000);
        spin(400ms);
    }
    ASSERT_TRUE(test::waitUntil([&] { return ended(); }, 20s));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    heard->stop();

    const Heard listened = listen(heard->samples());
    for (const Silence &silence : listened.silences)
        ADD_FAILURE() << "a silence of " << silence.length << " s, " << silence.at << " s into the tone";
    EXPECT_NEAR(listened.soundingSeconds(), 8.0, 0.05) << "the whole tone was heard once";
}

// What the player shows is what is heard, within 0.15 s, through a seek, a pause and a faster speed,
// and never goes back between two of them. Each mark of the file, heard on the monitor, is compared
// with the place the player showed at that moment.
TEST_F(OwnServerPlaybackTest, TheShownPlaceFollowsWhatIsHeard)
{
    const std::unique_ptr<AudioPlayback> player = startPlaying(markedTone(14.0));
    ASSERT_TRUE(player);
    Timeline timeline;
    ASSERT_TRUE(timeline.follow(*player, [&] { return player->position() >= 3.4 || ended(); }));
    timeline.act();
    player->setPosition(6.5);
    ASSERT_TRUE(timeline.follow(*player, [&] { return player->position() >= 8.4 || ended(); }));
    timeline.act();
    player->pause();
    // Half a second paused: no place is taken while nothing plays.
    timeline.follow(*player, [] { return false; }, 500ms);
    timeline.act();
    player->play();
    ASSERT_TRUE(timeline.follow(*player, [&] { return player->position() >= 9.6 || ended(); }));
    timeline.act();
    player->setPlaybackRate(1.5);
    ASSERT_TRUE(timeline.follow(*player, [&] { return ended(); }, 30s));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    heard->stop();

    if (const auto back = timeline.firstStepBack())
        ADD_FAILURE() << "the shown place went back: " << back->toStdString();

    // Each mark heard, by when the monitor heard its middle.
    const std::vector<qint16> samples = heard->samples();
    const Heard listened = listen(samples, 110);
    std::vector<double> errors;
    for (const Silence &silence : listened.silences) {
        if (silence.length > 0.05)
            continue; // the pause, not a mark
        const auto middle = qsizetype(listened.firstSound + (silence.at + silence.length / 2) * rate);
        const Clock::time_point at = heard->timeOf(middle);
        if (timeline.nearAnAct(at, 400ms))
            continue;
        const std::optional<double> shown = timeline.positionAt(at);
        if (!shown)
            continue;
        const double mark = std::round(*shown);
        errors.push_back(*shown - mark);
        EXPECT_LE(std::abs(*shown - mark), 0.15) << "the player showed " << *shown << " s as the mark of " << mark << " s was heard";
    }
    // 1 to 3 before the seek, 7 and 8 after it, 9 after the pause, 10 to 13 faster.
    EXPECT_GE(errors.size(), 8u) << "too few marks were heard to measure";
    if (!errors.empty()) {
        double largest = 0;
        double sum = 0;
        for (double error : errors) {
            largest = std::max(largest, std::abs(error));
            sum += error;
        }
        std::printf("shown place against what was heard, %zu marks: mean %+.3f s, largest %.3f s\n", errors.size(),
                    sum / double(errors.size()), largest);
    }
}

// The times a 10 ms window of the samples crosses zero: 8.8 for 440 Hz, 17.6 for 880 Hz.
int crossingsPerWindow(const std::vector<qint16> &samples, qsizetype from)
{
    int crossings = 0;
    for (qsizetype i = from + 1; i < from + 441; ++i)
        crossings += (samples[size_t(i - 1)] < 0) != (samples[size_t(i)] < 0) ? 1 : 0;
    return crossings;
}

// A seek and a pause are heard at once: the old place is not heard on after the seek, nor anything
// after the pause, beyond what the server's device had already taken.
TEST_F(OwnServerPlaybackTest, ASeekAndAPauseAreHeardAtOnce)
{
    // 440 Hz for the first six seconds, 880 Hz after.
    QList<qint16> samples = tone(440, 6.0);
    samples += tone(880, 6.0);
    const std::unique_ptr<AudioPlayback> player = startPlaying(samples);
    ASSERT_TRUE(player);
    ASSERT_TRUE(test::waitUntil([&] { return player->position() >= 2.0 || ended(); }, 15s));
    const Clock::time_point seekAt = Clock::now();
    player->setPosition(8.0);
    ASSERT_TRUE(test::waitUntil([&] { return player->position() >= 9.0 || ended(); }, 15s));
    const Clock::time_point pauseAt = Clock::now();
    player->pause();
    spin(1000ms);
    ASSERT_TRUE(failed->isEmpty()) << failure();
    heard->stop();

    const std::vector<qint16> heardSamples = heard->samples();
    // The old place is the low tone up to the first window of the high one; a window the pause cut
    // short crosses zero less often, and is no low tone.
    std::optional<Clock::time_point> lastLow;
    std::optional<Clock::time_point> lastSound;
    bool highHeard = false;
    for (qsizetype from = 0; from + 441 <= qsizetype(heardSamples.size()); from += 441) {
        if (LevelMeter::rmsDbfs(heardSamples.data() + from, 441) < -50)
            continue;
        lastSound = heard->timeOf(from + 441);
        if (crossingsPerWindow(heardSamples, from) >= 13)
            highHeard = true;
        else if (!highHeard)
            lastLow = heard->timeOf(from + 441);
    }
    ASSERT_TRUE(lastLow && lastSound && highHeard) << "the tones were not heard";
    const double oldPlaceAfterSeek = std::chrono::duration<double>(*lastLow - seekAt).count();
    const double soundAfterPause = std::chrono::duration<double>(*lastSound - pauseAt).count();
    std::printf("heard after the seek of the old place: %.3f s; after the pause: %.3f s\n", oldPlaceAfterSeek, soundAfterPause);
    // The server's device takes ahead a few milliseconds of what it plays, which a seek cannot take
    // back, and a busy machine may take a while to send the server the word.
    EXPECT_LE(oldPlaceAfterSeek, 0.12);
    EXPECT_LE(soundAfterPause, 0.12);
}

// The seconds of each tone heard, in the order heard: a run of 10 ms windows of the 440 Hz tone, then
// of the 880 Hz one, and so on. Silence (a pause) is left out.
std::vector<double> toneRuns(const std::vector<qint16> &samples)
{
    std::vector<double> runs;
    bool high = false;
    for (qsizetype from = 0; from + 441 <= qsizetype(samples.size()); from += 441) {
        if (LevelMeter::rmsDbfs(samples.data() + from, 441) < -50)
            continue;
        const bool isHigh = crossingsPerWindow(samples, from) >= 13;
        if (runs.empty() || isHigh != high)
            runs.push_back(0);
        high = isHigh;
        runs.back() += 0.01;
    }
    return runs;
}

// A speed change and a seek go on from the place the player showed: nothing of the old place is heard
// again or left out, also where the device holds what the player asks of it, as speakers nobody
// records do, in every format played, and with the window's thread busy. Told by how long each tone is
// heard: the low one for six seconds of the file, the high one after it.
TEST_P(OwnServerFormatPlaybackTest, ASpeedChangeAndASeekGoOnFromThePlaceShown)
{
    // Heard as the device's own pace has it.
    heard = std::make_unique<test::SourceRecording>(server, QStringLiteral("speakers.monitor"), test::SourceRecording::Pace::Loose);
    ASSERT_TRUE(heard->waitUntilRecording(10s));
    QList<qint16> samples = tone(440, 6.0);
    samples += tone(880, 6.0);
    const std::unique_ptr<AudioPlayback> player = startPlaying(samples);
    ASSERT_TRUE(player);
    const auto secondsSince = [](Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); };
    ASSERT_TRUE(waitWhileBusy([&] { return player->position() >= 2.0 || ended(); }, 15s));
    const double changedAt = player->position();
    const Clock::time_point changeAsked = Clock::now();
    player->setPlaybackRate(1.5);
    ASSERT_TRUE(waitWhileBusy([&] { return player->position() >= 8.0 || ended(); }, 15s));
    // The old speed plays on until the first of the new is ready: for how long, the place shown tells,
    // having gone on at the old speed until then and at the new since.
    const double changeTook = (secondsSince(changeAsked) * 1.5 + changedAt - player->position()) / 0.5;
    const double soughtFrom = player->position();
    const Clock::time_point seekAsked = Clock::now();
    player->setPosition(4.5);
    ASSERT_TRUE(waitWhileBusy([&] { return player->position() >= 5.0 || ended(); }, 15s));
    const double seekTook = secondsSince(seekAsked) - (player->position() - 4.5) / 1.5;
    player->pause();
    spin(500ms);
    ASSERT_TRUE(failed->isEmpty()) << failure();
    heard->stop();

    const std::vector<double> runs = toneRuns(heard->samples());
    ASSERT_GE(runs.size(), 3u) << "the tones were not heard in turn";
    // Low up to the change at the old speed, which plays on while the first of the new is decoded,
    // then faster from where it is then to the file's sixth second; high from there to the seek, the
    // old place playing on while the new is decoded; low again from the place sought.
    const double lowBefore = changedAt + changeTook + (6.0 - changedAt - changeTook) / 1.5;
    const double highUntilTheSeek = (soughtFrom - 6.0) / 1.5 + seekTook;
    std::printf("low tone heard %.3f s of %.3f, high %.3f s of %.3f (the change took %.3f s, the seek %.3f s)\n", runs[0],
                lowBefore, runs[1], highUntilTheSeek, changeTook, seekTook);
    // What is left is made of the shown place's own error (a hundredth or two) and the 10 ms windows a
    // run is heard in.
    EXPECT_NEAR(runs[0], lowBefore, 0.06) << "the speed change went on from another place than the one shown";
    EXPECT_NEAR(runs[1], highUntilTheSeek, 0.06) << "the seek left from another place than the one shown";
}

// Speed changes and seeks are heard without a gap, with the window's thread busy: the new place or
// speed follows the old at once in the sound, and the audio decoded ahead carries it on. A tone changed
// while it plays, heard on the monitor, has no silence inside.
TEST_P(OwnServerFormatPlaybackTest, SpeedChangesAndSeeksAreHeardWithoutAGap)
{
    struct Change
    {
        std::optional<double> rate;
        std::optional<double> seekTo;
    };
    const Change changes[] = {{1.5, {}}, {0.75, {}}, {{}, 1.0}, {2.0, {}}, {{}, 2.5}, {1.25, {}}};
    const std::unique_ptr<AudioPlayback> player = startPlaying(tone(440, 5.0));
    ASSERT_TRUE(player);
    for (const Change &change : changes) {
        const double from = player->position();
        ASSERT_TRUE(waitWhileBusy([&] { return player->position() >= from + 0.4 || ended(); }, 15s));
        ASSERT_FALSE(ended()) << "the tone ended before its changes";
        if (change.rate)
            player->setPlaybackRate(*change.rate);
        else
            player->setPosition(*change.seekTo);
    }
    ASSERT_TRUE(waitWhileBusy([&] { return ended(); }, 20s));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    heard->stop();

    const Heard listened = listen(heard->samples());
    std::printf("%zu silences in a tone changed %zu times\n", listened.silences.size(), std::size(changes));
    for (const Silence &silence : listened.silences)
        ADD_FAILURE() << "a silence of " << silence.length << " s, " << silence.at << " s into the tone";
}

INSTANTIATE_TEST_SUITE_P(Formats, OwnServerFormatPlaybackTest, ::testing::ValuesIn(formats),
                         [](const ::testing::TestParamInfo<Format> &format) { return std::string(format.param.name); });

// The sound server going away in the middle leaves the place where playback stopped, and Play once it
// is back goes on from there to the end.
TEST_F(OwnServerPlaybackTest, AServerThatGoesAwayLeavesThePlaceWherePlaybackStopped)
{
    const std::unique_ptr<AudioPlayback> player = startPlaying(tone(440, 5.0));
    ASSERT_TRUE(player);
    ASSERT_TRUE(test::waitUntil([&] { return player->position() >= 1.5 || ended(); }, 15s));
    const double before = player->position();
    server.kill();
    ASSERT_TRUE(test::waitUntil([&] { return ended(); }, 15s));
    ASSERT_FALSE(failed->isEmpty()) << "a server that went away is no end of the file";
    EXPECT_FALSE(player->isPlaying());
    const double kept = player->position();
    EXPECT_GE(kept, before);
    EXPECT_LE(kept, before + 0.3);

    QString why;
    ASSERT_TRUE(server.start(&why)) << why.toStdString();
    finished->clear();
    failed->clear();
    player->play();
    EXPECT_GE(player->position(), kept - 0.001) << "playback began again from the start";
    Timeline timeline;
    ASSERT_TRUE(timeline.follow(*player, [&] { return ended(); }, 15s));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    ASSERT_GE(timeline.points.size(), 2u);
    EXPECT_GE(timeline.points.front().position, kept - 0.001);
    if (const auto back = timeline.firstStepBack())
        ADD_FAILURE() << "the place went back: " << back->toStdString();
}

// Where the low tone ends in what was heard: the seconds of it heard first, and the sample at which
// the high one begins. Nothing when the high tone was never heard after some of the low one.
struct ToneSwitch
{
    double lowSeconds = 0;
    qsizetype highFrom = 0;
};
std::optional<ToneSwitch> toneSwitch(const std::vector<qint16> &samples)
{
    ToneSwitch found;
    for (qsizetype from = 0; from + 441 <= qsizetype(samples.size()); from += 441) {
        if (LevelMeter::rmsDbfs(samples.data() + from, 441) < -50)
            continue;
        if (crossingsPerWindow(samples, from) < 13) {
            found.lowSeconds += 0.01;
            continue;
        }
        if (found.lowSeconds <= 0)
            return std::nullopt;
        found.highFrom = from;
        return found;
    }
    return std::nullopt;
}

// A note paused while its sound server went away and came back plays again from the place it was
// paused at, or was sought to meanwhile: heard so, and shown so. Told by the low tone heard up to the
// file's third second, and the place shown when the high one after it is heard. Play while there is
// still no server says it cannot play, and plays once the server is back.
TEST_F(OwnServerPlaybackTest, ANotePausedWhileTheServerWentAwayPlaysOnFromItsPlace)
{
    struct Row
    {
        const char *name;
        // Where the note is sought to while the server is away, if it is.
        std::optional<double> seekTo;
        bool playWhileAway = false;
    };
    const Row rows[] = {
        {"Play once the server is back", std::nullopt, false},
        {"a seek while the server is away", 0.8, false},
        {"Play while the server is away", std::nullopt, true},
    };
    QList<qint16> samples = tone(440, 3.0);
    samples += tone(880, 3.0);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<AudioPlayback> player = startPlaying(samples);
        ASSERT_TRUE(player);
        ASSERT_TRUE(test::waitUntil([&] { return player->position() >= 2.0 || ended(); }, 15s));
        player->pause();
        ASSERT_TRUE(failed->isEmpty()) << failure();
        const double paused = player->position();
        heard.reset();
        server.kill();
        // A person's next click comes after the program has found the server gone.
        const SystemAudioInput microphone;
        ASSERT_TRUE(test::waitUntil([&] { return microphone.permission() == AudioInput::Permission::NoDevice; }, 15s));
        double place = paused;
        if (row.seekTo) {
            player->setPosition(*row.seekTo);
            place = *row.seekTo;
        }
        if (row.playWhileAway) {
            player->play();
            EXPECT_FALSE(player->isPlaying()) << "the player said it played with no server";
            EXPECT_FALSE(failed->isEmpty()) << "Play with no server told no failure";
            EXPECT_NEAR(player->position(), place, 0.001);
            failed->clear();
        }
        QString why;
        ASSERT_TRUE(server.start(&why)) << why.toStdString();
        heard = std::make_unique<test::SourceRecording>(server, QStringLiteral("speakers.monitor"));
        ASSERT_TRUE(heard->waitUntilRecording(10s));

        player->play();
        EXPECT_TRUE(player->isPlaying());
        EXPECT_NEAR(player->position(), place, 0.001) << "Play did not start from the place held";
        Timeline timeline;
        ASSERT_TRUE(timeline.follow(*player, [&] { return player->position() >= 3.6 || ended(); }, 15s));
        ASSERT_TRUE(failed->isEmpty()) << failure();
        heard->stop();

        const std::vector<qint16> heardSamples = heard->samples();
        const std::optional<ToneSwitch> heardSwitch = toneSwitch(heardSamples);
        ASSERT_TRUE(heardSwitch) << "the note was not heard from before its third second on";
        const double heardFrom = 3.0 - heardSwitch->lowSeconds;
        const std::optional<double> shown = timeline.positionAt(heard->timeOf(heardSwitch->highFrom));
        std::printf("%s: held %.3f s, heard from %.3f s, shown %.3f s as the third second was heard\n", row.name, place,
                    heardFrom, shown.value_or(-1));
        EXPECT_NEAR(heardFrom, place, 0.25) << "the note was heard from another place than the one held";
        ASSERT_TRUE(shown) << "no place was shown as the third second was heard";
        EXPECT_NEAR(*shown, 3.0, 0.15) << "the shown place is not the one heard";
        player.reset();
    }
}

// The end of a note is the server having played it, not the clock: a server that stops answering half
// a second before the end plays the rest once it goes on, and all of it is heard. The note is not over
// while the server stands still, and is once it has played the rest.
TEST_F(OwnServerPlaybackTest, TheEndComesOnceTheServerHasPlayedIt)
{
    const std::unique_ptr<AudioPlayback> player = startPlaying(tone(440, 3.0));
    ASSERT_TRUE(player);
    ASSERT_TRUE(test::waitUntil([&] { return player->position() >= 2.5 || ended(); }, 15s));
    ASSERT_FALSE(ended());
    server.freeze();
    // A second and a half without an answer, three times what was left to play.
    EXPECT_FALSE(test::waitUntil([&] { return ended(); }, 1500ms)) << "the end was said while the server stood still";
    EXPECT_TRUE(player->isPlaying());
    server.thaw();
    const Clock::time_point thawed = Clock::now();
    ASSERT_TRUE(test::waitUntil([&] { return ended(); }, 15s));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    std::printf("the end was said %.3f s after the server went on\n", std::chrono::duration<double>(Clock::now() - thawed).count());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->position(), 0.0);
    // What the server played last reaches the monitor's recording a little later.
    ASSERT_TRUE(test::waitUntil([&] {
        const std::vector<qint16> samples = heard->samples();
        const Heard listened = listen(samples);
        return listened.lastSound >= 0 && qsizetype(samples.size()) - listened.lastSound >= 44100 / 5;
    }, 15s)) << "the monitor was never quiet after the tone";
    heard->stop();

    // All of the tone is heard, and nothing of it twice. The freeze's silence may fall inside it: the
    // server is handed each piece only as it asks for it, and a busy machine may not have handed it
    // the last few milliseconds when it stopped; the null sink plays the time it stood still at once
    // when it goes on, and those few come after.
    const Heard listened = listen(heard->samples());
    double silent = 0;
    for (const Silence &silence : listened.silences)
        silent += silence.length;
    std::printf("heard %.3f s of the 3 s tone, with %.3f s of silence inside\n", listened.soundingSeconds() - silent, silent);
    EXPECT_NEAR(listened.soundingSeconds() - silent, 3.0, 0.05) << "the tone was not heard whole, or some of it twice";
}

// A seek into a damaged part of a file is heard from the first good audio after it, and the place shown
// is that audio's, not the place asked for. Told by a tone whose every second has its own pitch: where
// the pitch heard steps to the next second, the place shown is that second.
TEST_F(OwnServerPlaybackTest, ASeekIntoADamagedPartShowsThePlaceOfTheGoodAudioHeardAfterIt)
{
    QList<qint16> staircase;
    for (int second = 0; second < 8; ++second)
        staircase += tone(300 + 100 * second, 1.0);
    std::optional<std::pair<double, double>> damaged;
    const std::unique_ptr<AudioPlayback> player = startPlaying(staircase, QStringLiteral("webm"), {"-c:a", "libopus", "-b:a", "64k"},
                                                               [&](const QString &file) {
                                                                   damaged = test::MediaFiles::damage(file, 2.6, 3.4);
                                                                   return damaged.has_value();
                                                               });
    ASSERT_TRUE(player);
    Timeline timeline;
    ASSERT_TRUE(timeline.follow(*player, [&] { return player->position() >= 1.0 || ended(); }));
    timeline.act();
    player->setPosition(3.0);
    ASSERT_TRUE(timeline.follow(*player, [&] { return player->position() >= 7.6 || ended(); }));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    heard->stop();

    // The second each 20 ms window of what was heard after the seek belongs to, by its pitch (12 zero
    // crossings for the first, 4 more for each after it), and the places shown where it steps on.
    const std::vector<qint16> got = heard->samples();
    constexpr qsizetype window = 882;
    const auto secondAt = [&](qsizetype from) -> std::optional<int> {
        if (LevelMeter::rmsDbfs(got.data() + from, window) < -50)
            return std::nullopt;
        int crossings = 0;
        for (qsizetype i = from + 1; i < from + window; ++i)
            crossings += (got[size_t(i - 1)] < 0) != (got[size_t(i)] < 0) ? 1 : 0;
        return int(std::lround((crossings - 12) / 4.0));
    };
    int steps = 0;
    std::optional<int> before;
    for (qsizetype from = 0; from + window <= qsizetype(got.size()); from += window) {
        if (heard->timeOf(from) < timeline.acts.back() + 300ms)
            continue;
        const std::optional<int> second = secondAt(from);
        if (before && second && *second == *before + 1) {
            const std::optional<double> shown = timeline.positionAt(heard->timeOf(from));
            ASSERT_TRUE(shown) << "no place was shown as second " << *second << " was heard";
            std::printf("damaged from %.3f s to %.3f s, sought to 3 s: second %d heard as %.3f s was shown\n", damaged->first,
                        damaged->second, *second, *shown);
            EXPECT_NEAR(*shown, double(*second), 0.05) << "the place shown is not the one heard";
            ++steps;
        }
        if (second)
            before = second;
    }
    EXPECT_GE(steps, 2) << "too few seconds were heard after the damage";
}

// A disk that stalls in the middle of a note: what was decoded ahead plays out, and the place shown
// stops where the sound stops, where a server run dry goes on taking silence; once the disk reads
// again the note plays on from there, all of it heard once.
TEST_F(OwnServerPlaybackTest, ADiskThatStallsStopsThePlaceShownWhereTheSoundStops)
{
    const std::unique_ptr<AudioPlayback> player = startPlaying(tone(440, 6.0));
    ASSERT_TRUE(player);
    const auto answered = qScopeGuard([] { test::RefusedReads::answer(); });
    ASSERT_TRUE(test::waitUntil([&] { return player->position() >= 0.5 || ended(); }, 15s));
    ASSERT_TRUE(test::RefusedReads::stall(home() + QStringLiteral("/played.wav")));
    const auto quietFor = [&](double seconds) {
        const std::vector<qint16> got = heard->samples();
        const Heard listened = listen(got);
        return listened.lastSound >= 0 && double(qsizetype(got.size()) - listened.lastSound) / rate >= seconds;
    };
    ASSERT_TRUE(test::waitUntil([&] { return quietFor(0.5) || ended(); }, 15s)) << "the sound never stopped";
    ASSERT_FALSE(ended()) << (failed->isEmpty() ? "the note ended while the disk stood still" : failure());
    const double shown = player->position();
    const Heard before = listen(heard->samples());
    std::printf("the sound stopped after %.3f s of the tone; the place shown is %.3f s\n", before.soundingSeconds(), shown);
    EXPECT_NEAR(shown, before.soundingSeconds(), 0.05) << "the place shown is not where the sound stopped";
    EXPECT_TRUE(player->isPlaying());

    EXPECT_GT(test::RefusedReads::answer(), 0) << "no read waited for the disk";
    ASSERT_TRUE(test::waitUntil([&] { return ended(); }, 15s));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    ASSERT_TRUE(test::waitUntil([&] { return quietFor(0.2); }, 15s)) << "the monitor was never quiet after the tone";
    heard->stop();
    const Heard listened = listen(heard->samples());
    double silent = 0;
    for (const Silence &silence : listened.silences)
        silent += silence.length;
    EXPECT_NEAR(listened.soundingSeconds() - silent, 6.0, 0.05) << "the tone was not heard whole, or some of it twice";
}

// A new speed that waits for a stalled disk holds neither the window nor the sound: the window's thread
// goes on, the old speed plays on from what was decoded ahead, and once the disk answers the new speed
// goes on from where the old had played to. The place shown is the one heard: the new speed leaves out
// what the old played while it waited. Told by the place shown as the high tone after the file's sixth
// second is heard.
TEST_F(OwnServerPlaybackTest, ASpeedChangeThatWaitsForTheDiskHoldsNeitherTheWindowNorTheSound)
{
    QList<qint16> samples = tone(440, 6.0);
    samples += tone(880, 3.0);
    const std::unique_ptr<AudioPlayback> player = startPlaying(samples);
    ASSERT_TRUE(player);
    Timeline timeline;
    ASSERT_TRUE(timeline.follow(*player, [&] { return player->position() >= 3.0 || ended(); }));
    ASSERT_TRUE(test::RefusedReads::stall(home() + QStringLiteral("/played.wav")));
    // The disk answers after a while whatever happens here, so that a window held by it goes on.
    std::promise<void> stalledEnough;
    std::thread disk([held = stalledEnough.get_future()] {
        held.wait_for(3s);
        test::RefusedReads::answer();
    });
    const auto answered = qScopeGuard([&] {
        stalledEnough.set_value();
        disk.join();
    });
    timeline.act();
    const double changedAt = player->position();
    player->setPlaybackRate(1.5);
    const size_t pointsBefore = timeline.points.size();
    timeline.follow(*player, [] { return false; }, 400ms);
    const std::vector<Timeline::Point> whileStalled(timeline.points.begin() + qsizetype(pointsBefore), timeline.points.end());
    EXPECT_GT(test::RefusedReads::answer(), 0) << "no read waited for the disk";
    ASSERT_FALSE(whileStalled.empty()) << "the window's thread waited for the disk";
    double longestHold = 0;
    for (size_t i = 1; i < whileStalled.size(); ++i)
        longestHold = std::max(longestHold, std::chrono::duration<double>(whileStalled[i].at - whileStalled[i - 1].at).count());
    EXPECT_LT(longestHold, 0.1) << "the window's thread waited for the disk";
    EXPECT_GT(whileStalled.back().position - changedAt, 0.3) << "the old speed did not play on while the disk stood still";
    ASSERT_TRUE(timeline.follow(*player, [&] { return player->position() >= 7.0 || ended(); }));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    heard->stop();

    const std::optional<ToneSwitch> heardSwitch = toneSwitch(heard->samples());
    ASSERT_TRUE(heardSwitch) << "the tones were not heard in turn";
    const std::optional<double> shown = timeline.positionAt(heard->timeOf(heardSwitch->highFrom));
    ASSERT_TRUE(shown) << "no place was shown as the sixth second was heard";
    std::printf("the window's thread was held at most %.3f s; the low tone was heard %.3f s; the place shown as the high "
                "one began: %.3f s\n",
                longestHold, heardSwitch->lowSeconds, *shown);
    EXPECT_NEAR(*shown, 6.0, 0.1) << "the place shown is not the one heard";
    if (const auto back = timeline.firstStepBack())
        ADD_FAILURE() << "the shown place went back: " << back->toStdString();
}

// While a note waits for a server that does not answer to play its end, it can still be paused and
// sought, at once, and plays on from the place sought once the server answers.
TEST_F(OwnServerPlaybackTest, ANoteWaitingForItsEndCanBePausedAndSoughtWhileTheServerStandsStill)
{
    const std::unique_ptr<AudioPlayback> player = startPlaying(tone(440, 3.0));
    ASSERT_TRUE(player);
    ASSERT_TRUE(test::waitUntil([&] { return player->position() >= 2.5 || ended(); }, 15s));
    ASSERT_FALSE(ended());
    server.freeze();
    // The end is due while the server stands still.
    EXPECT_FALSE(test::waitUntil([&] { return ended(); }, 1000ms)) << "the end was said while the server stood still";
    const Clock::time_point asked = Clock::now();
    player->pause();
    EXPECT_FALSE(player->isPlaying());
    player->setPosition(1.0);
    EXPECT_EQ(player->position(), 1.0);
    EXPECT_LT(Clock::now() - asked, 500ms) << "the pause and the seek waited for the server";
    server.thaw();
    // What the server answers once it goes on, to what was asked before the pause too, leaves the
    // note paused where it was sought to.
    ASSERT_TRUE(test::waitUntil([&] { return server.pactl({QStringLiteral("info")}).has_value(); }, 15s));
    EXPECT_FALSE(test::waitUntil([&] { return ended() || player->isPlaying(); }, 300ms)) << "the paused note moved";
    EXPECT_EQ(player->position(), 1.0);
    player->play();
    Timeline timeline;
    ASSERT_TRUE(timeline.follow(*player, [&] { return ended(); }, 15s));
    ASSERT_TRUE(failed->isEmpty()) << failure();
    EXPECT_EQ(finished->size(), 1);
    ASSERT_GE(timeline.points.size(), 2u);
    EXPECT_NEAR(timeline.points.front().position, 1.0, 0.1);
    EXPECT_GT(timeline.points.back().position, 2.8) << "the note ended before the end of what was sought to";
}

// A note moved to its very end ends there, once: at once while it plays, and at Play while it is
// paused; it then holds its start, and the next Play plays it from there. Moved to the end and back
// while paused, it plays from where it was moved back to. Moved into a part of the file the disk
// cannot read, it fails, once. Told by a low tone up to the file's second second and a high one after.
TEST_F(OwnServerPlaybackTest, ANoteMovedToItsEndEndsThereOnce)
{
    struct Row
    {
        const char *name;
        bool paused;
        // Where the paused note is moved back to after its end.
        std::optional<double> back;
        bool unreadable = false;
    };
    const Row rows[] = {
        {"paused, moved to the end, Play", true, std::nullopt},
        {"paused, moved to the end and back to 1 s, Play", true, 1.0},
        {"playing, moved to the end", false, std::nullopt},
        {"paused, moved into a part the disk cannot read, Play", true, std::nullopt, true},
        {"playing, moved into a part the disk cannot read", false, std::nullopt, true},
    };
    QList<qint16> samples = tone(440, 2.0);
    samples += tone(880, 1.0);
    const qint64 unreadableFrom = test::MediaFiles::wavHeader(0).size() + qint64(2.0 * rate) * 2;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<AudioPlayback> player = startPlaying(samples);
        ASSERT_TRUE(player);
        ASSERT_TRUE(test::waitUntil([&] { return player->position() >= 0.3 || ended(); }, 15s));
        if (row.paused)
            player->pause();
        const auto listenAfresh = [&] {
            heard = std::make_unique<test::SourceRecording>(server, QStringLiteral("speakers.monitor"));
            return heard->waitUntilRecording(10s);
        };
        if (row.unreadable) {
            // What was read before the failure is heard before it is told: all of it is listened to.
            ASSERT_TRUE(listenAfresh());
            ASSERT_TRUE(test::RefusedReads::refuse(home() + QStringLiteral("/played.wav"), unreadableFrom));
            player->setPosition(2.5);
        } else {
            player->setPosition(player->duration());
        }
        if (row.back)
            player->setPosition(*row.back);
        if (!row.unreadable) {
            ASSERT_TRUE(listenAfresh());
        }
        if (row.paused)
            player->play();
        ASSERT_TRUE(test::waitUntil([&] { return ended(); }, 15s));
        const int refused = test::RefusedReads::answer();
        // Anything told twice has come by the time the next Play has played to the end.
        if (row.unreadable) {
            EXPECT_GT(refused, 0) << "no read was refused";
            ASSERT_EQ(finished->size(), 0) << "a note that failed was said to end";
            EXPECT_FALSE(player->isPlaying());
            // The file's reader may hold some of what lies past the asked place, which plays before the
            // failure: the note holds the place it was heard to.
            const qsizetype heardAtTheEnd = qsizetype(heard->samples().size());
            ASSERT_TRUE(test::waitUntil([&] { return qsizetype(heard->samples().size()) >= heardAtTheEnd + rate / 5; }, 15s));
            heard->stop();
            const std::vector<qint16> got = heard->samples();
            double highHeard = 0;
            for (qsizetype from = 0; from + 441 <= qsizetype(got.size()); from += 441) {
                if (LevelMeter::rmsDbfs(got.data() + from, 441) >= -50 && crossingsPerWindow(got, from) >= 13)
                    highHeard += 0.01;
            }
            std::printf("%s: failed at %.3f s, %.2f s heard past the place asked\n", row.name, player->position(), highHeard);
            EXPECT_NEAR(player->position(), 2.5 + highHeard, 0.03) << "the failed note does not hold the place it failed at";
            // The disk reads again: Play plays the rest.
            player->play();
            ASSERT_TRUE(test::waitUntil([&] { return !finished->isEmpty(); }, 15s));
            EXPECT_EQ(failed->size(), 1) << "the failure was not told once";
            player.reset();
            continue;
        }
        ASSERT_TRUE(failed->isEmpty()) << failure();
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->position(), 0.0) << "an ended note holds its start";
        if (row.back) {
            ASSERT_TRUE(test::waitUntil([&] {
                const std::vector<qint16> got = heard->samples();
                const Heard listened = listen(got);
                return listened.lastSound >= 0 && qsizetype(got.size()) - listened.lastSound >= rate / 5;
            }, 15s)) << "the monitor was never quiet after the tone";
            heard->stop();
            const std::optional<ToneSwitch> heardSwitch = toneSwitch(heard->samples());
            ASSERT_TRUE(heardSwitch) << "the note was not heard from before its second second on";
            std::printf("%s: heard from %.3f s\n", row.name, 2.0 - heardSwitch->lowSeconds);
            EXPECT_NEAR(2.0 - heardSwitch->lowSeconds, *row.back, 0.1) << "the note was not heard from where it was moved back to";
            EXPECT_NEAR(listen(heard->samples()).soundingSeconds(), 3.0 - *row.back, 0.1) << "the note was not heard to its end";
        }
        player->play();
        Timeline timeline;
        ASSERT_TRUE(timeline.follow(*player, [&] { return player->position() >= 0.5 || ended(); }, 15s));
        EXPECT_EQ(finished->size(), 1) << "the end was told more than once, or the next Play ended at once";
        ASSERT_TRUE(failed->isEmpty()) << failure();
        ASSERT_FALSE(timeline.points.empty());
        EXPECT_LT(timeline.points.front().position, 0.1) << "the next Play did not play from the start";
        player.reset();
    }
}

// How often the calling thread has gone to sleep and been woken since it began.
long wakesOfThisThread()
{
    QFile status(QStringLiteral("/proc/thread-self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return -1;
}

// A paused note lets the window's thread sleep: nothing of the player runs until it plays again.
TEST_F(OwnServerPlaybackTest, APausedPlayerLetsTheWindowsThreadSleep)
{
    const std::unique_ptr<AudioPlayback> player = startPlaying(tone(440, 6.0));
    ASSERT_TRUE(player);
    ASSERT_TRUE(test::waitUntil([&] { return player->position() >= 0.5 || ended(); }, 15s));
    player->pause();
    // What the pause itself set going settles first.
    spin(300ms);
    const long before = wakesOfThisThread();
    ASSERT_GE(before, 0) << "the thread's status was not read";
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    const long wakes = wakesOfThisThread() - before;
    std::printf("the window's thread woke %ld times in 2 s of a paused note\n", wakes);
    EXPECT_LE(wakes, 10);

    // And it plays on from where it was.
    const double held = player->position();
    player->play();
    ASSERT_TRUE(test::waitUntil([&] { return player->position() >= held + 0.3 || ended(); }, 15s));
    EXPECT_TRUE(failed->isEmpty()) << failure();
}

} // namespace
} // namespace ombrin
