#include "audio/live_transcribe_client.h"

#include "audio/stall_watch.h"
#include "platform/domain_error.h"
#include "platform/recording_file.h"

#include "audio_fixture.h"
#include "support/async.h"
#include "support/failing_disk.h"
#include "support/fake_live_server.h"
#include "support/ffprobe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>

#include <thread>

#include "platform/level_meter.h"
#include "platform/paths.h"
#include "platform/resampler.h"
#include <QJsonArray>
#include <QJsonObject>

using namespace ombrin;
using namespace std::chrono_literals;

namespace {

struct Result
{
    QString transcript;
    QList<TranscriptSegment> segments;
    std::optional<QString> file;
};

class LiveTranscribeClientTest : public test::GeneratedMicTest
{
protected:
    void SetUp() override
    {
        GeneratedMicTest::SetUp();
        server = std::make_unique<test::FakeLiveServer>();
    }
    void TearDown() override
    {
        client.reset();
        server.reset();
        GeneratedMicTest::TearDown();
    }

    // A client on the fake server; upload answers with `reply` or fails when it is none.
    LiveTranscribeClient &make(bool signedIn = true)
    {
        LiveTranscribeClient::Backend backend;
        backend.streamURL = [this, signedIn](QStringList languages) -> std::optional<QUrl> {
            if (!signedIn)
                return std::nullopt;
            return server->streamURL(languages);
        };
        backend.upload = [this](QString path, std::optional<QString> language, std::shared_ptr<HttpCancellation>) -> QCoro::Task<TranscriptionReply> {
            uploads.append({path, language});
            uploadedExisted = QFile::exists(path) && QFile(path).size() > 0;
            co_await Clock::shared().sleep(10ms);
            if (!uploadReply)
                throw std::runtime_error("upload failed");
            co_return *uploadReply;
        };
        client = std::make_unique<LiveTranscribeClient>(backend, nullptr);
        client->onFinished = [this](QString transcript, QList<TranscriptSegment> segments, std::optional<QString> file) {
            results.append({transcript, segments, file});
        };
        return *client;
    }

    // Started and connected, with `seconds` of tone captured.
    LiveTranscribeClient &streaming(const QStringList &languages = {}, double seconds = 0.5)
    {
        const int connections = server->connectionCount();
        make().start(languages);
        EXPECT_TRUE(test::waitUntil([&] { return server->connectionCount() > connections && server->isConnected(); }));
        if (seconds > 0)
            mic().pushTone(440, -12, seconds);
        return *client;
    }

    void waitForAudio(qsizetype bytes)
    {
        EXPECT_TRUE(test::waitUntil([&] { return server->allAudio().size() >= bytes; })) << server->allAudio().size();
    }

    void message(const char *json) { client->handleServerMessage(QString::fromUtf8(json)); }

    // What the stream carries for `halves` half seconds of the tone pushed one at a time, each cut
    // into the client's buffers: all of it at 16 kHz, less what the resampling filter still holds.
    static QByteArray streamedTone(qint64 halves)
    {
        Resampler reference(44100, 1);
        const QList<qint16> half = GeneratedAudioInput::tone(44100, 1, 440, -12, 0.5);
        QByteArray out;
        for (qint64 push = 0; push < halves; ++push) {
            for (qsizetype done = 0; done < half.size(); done += LiveTranscribeClient::framesPerBuffer)
                out += reference.convert(half.constData() + done, int(qMin<qsizetype>(LiveTranscribeClient::framesPerBuffer, half.size() - done)));
        }
        return out;
    }

    // Waits at most `timeout` for the local copy's refusal to reach the client, while the GUI thread
    // is handed nothing but the recording files' news, as when a busy machine runs it late and the
    // disk's answer comes first: the frames the microphone gave since the last wait are still on
    // their way to the server when the client learns of it.
    bool refusedBeforeTheFramesLeave(std::chrono::milliseconds timeout)
    {
        const QDeadlineTimer deadline(timeout);
        while (!client->copyFailed() && !deadline.hasExpired()) {
            QCoreApplication::sendPostedEvents(RecordingFile::events(), QEvent::MetaCall);
            if (!client->copyFailed())
                std::this_thread::sleep_for(1ms);
        }
        return client->copyFailed();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const TranscriptSegment &s : client->segments())
            out << s.text;
        return out;
    }

    std::unique_ptr<test::FakeLiveServer> server;
    std::unique_ptr<LiveTranscribeClient> client;
    QList<Result> results;
    QList<std::pair<QString, std::optional<QString>>> uploads;
    std::optional<TranscriptionReply> uploadReply;
    bool uploadedExisted = false;
};

TEST_F(LiveTranscribeClientTest, SignedOutStartThrowsBeforeAnythingOpens)
{
    make(false);
    try {
        client->start({QStringLiteral("en")});
        FAIL() << "expected 401";
    } catch (const DomainError &error) {
        EXPECT_EQ(error, DomainError(QStringLiteral("LiveTranscribe"), 401, QStringLiteral("You need to be signed in to use live mode.")));
    }
    EXPECT_FALSE(client->isRunning());
    EXPECT_EQ(mic().startCount(), 0);
}

// A refused microphone and a missing one open nothing, each with its own reason: no device is not a
// permission to grant.
TEST_F(LiveTranscribeClientTest, DeniedOrMissingMicrophoneOpensNothing)
{
    const struct
    {
        AudioInput::Permission permission;
        const char *text;
    } rows[] = {
        {AudioInput::Permission::Denied,
         "Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode."},
        {AudioInput::Permission::NoDevice,
         "No microphone was found. Connect a microphone, or choose one as the input device in your desktop's sound "
         "settings, then try again."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        m_permission = row.permission;
        make().start({});
        EXPECT_EQ(client->errorMessage(), QString::fromUtf8(row.text));
        test::waitUntil([] { return false; }, 200ms);
        EXPECT_EQ(server->connectionCount(), 0);
        EXPECT_EQ(mic().startCount(), 0);
        EXPECT_FALSE(client->isRunning());
    }
}

TEST_F(LiveTranscribeClientTest, AddressCarriesTokenAndLanguagesOnlyWhenGiven)
{
    struct Row { QStringList languages; std::optional<QString> expected; };
    for (const Row &row : {Row{{QStringLiteral("en"), QStringLiteral("fr")}, QStringLiteral("en,fr")}, Row{{}, std::nullopt}}) {
        streaming(row.languages, 0);
        EXPECT_TRUE(server->tokenAccepted());
        EXPECT_EQ(server->lastPath(), QStringLiteral("/api/v1/transcribe/stream"));
        EXPECT_EQ(server->lastQuery().hasQueryItem(QStringLiteral("languages")), row.expected.has_value());
        if (row.expected) {
            EXPECT_EQ(server->lastQuery().queryItemValue(QStringLiteral("languages")), *row.expected);
        }
        client.reset();
    }
}

TEST_F(LiveTranscribeClientTest, AudioCapturedBeforeTheHandshakeIsSentNotDropped)
{
    make().start({});
    EXPECT_TRUE(client->isRunning());
    EXPECT_EQ(mic().framesPerBuffer(), 3200);
    // Pushed at once, long before the connection is up.
    mic().pushTone(440, -12, 1.0);
    ASSERT_FALSE(server->isConnected());
    waitForAudio(31000);
    const QByteArray audio = server->allAudio();
    // One second at 16 kHz, 16-bit: 32000 bytes, less what the resampling filter still holds.
    EXPECT_NEAR(double(audio.size()), 32000.0, 200.0);
    EXPECT_EQ(server->binaryFrames().size(), 14); // 44100 / 3200, rounded up
    const auto *s = reinterpret_cast<const qint16 *>(audio.constData());
    EXPECT_NEAR(LevelMeter::rmsDbfs(s + 4000, 8000), -12.0, 0.5);
}

TEST_F(LiveTranscribeClientTest, PauseSendsSilenceOfTheSameLengthAndSkipsTheLocalCopy)
{
    streaming({}, 0);
    client->resume(); // without a pause: nothing
    EXPECT_FALSE(client->isPaused());
    mic().pushTone(440, -12, 3200.0 * 4 / 44100);
    EXPECT_TRUE(test::waitUntil([&] { return server->binaryFrames().size() >= 4; }));
    const int before = int(server->binaryFrames().size());
    client->pause();
    client->pause();
    EXPECT_TRUE(client->isPaused());
    mic().pushTone(440, -12, 3200.0 * 4 / 44100);
    EXPECT_TRUE(test::waitUntil([&] { return server->binaryFrames().size() >= before + 4; }));
    const QList<QByteArray> frames = server->binaryFrames();
    for (int i = before; i < before + 4; ++i) {
        EXPECT_EQ(frames[i].size(), frames[before - 1].size());
        EXPECT_EQ(frames[i].count('\0'), frames[i].size()) << "frame " << i << " is not silence";
    }
    client->resume();
    mic().pushTone(440, -12, 3200.0 * 4 / 44100);
    EXPECT_TRUE(test::waitUntil([&] { return server->binaryFrames().size() >= before + 8; }));
    EXPECT_LT(server->binaryFrames().last().count('\0'), server->binaryFrames().last().size() / 4);

    client->pause();
    client->stop();
    EXPECT_TRUE(client->isPaused()) << "stop leaves the pause shown";
    EXPECT_FALSE(client->isRunning());
    message(R"({"type":"final","transcript":"Hello"})");
    ASSERT_EQ(results.size(), 1);
    ASSERT_TRUE(results[0].file);
    // Eight buffers reached the copy: the four paused ones did not.
    EXPECT_NEAR(test::ffprobeAudio(*results[0].file).value(QStringLiteral("duration")).toDouble(), 8 * 3200.0 / 44100, 0.05);
}

// The microphone goes away mid-meeting, while it records or while the person has paused it: the
// meeting pauses with the microphone off and says it was lost (never that it stalled), and the local
// copy keeps what was heard and stays open. A resume without a device leaves it so; one with a
// device captures into the same copy and the same stream again, so Done hands over one copy with
// the audio from both sides of the loss.
TEST_F(LiveTranscribeClientTest, ALostMicrophonePausesTheMeetingAndAResumeWithADeviceGoesOnIntoTheSameCopyAndStream)
{
    const struct
    {
        const char *name;
        bool pausedByPerson;
    } rows[] = {
        {"lost while recording", false},
        {"lost while paused", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        results.clear();
        const qsizetype streamedBefore = server->allAudio().size();
        streaming({}, 1.0);
        const int connections = server->connectionCount();
        const QString file = client->audioFileURL().value_or(QString());
        ASSERT_FALSE(file.isEmpty());
        waitForAudio(streamedBefore + 31000);
        if (row.pausedByPerson) {
            client->pause();
            // Silence to the stream, nothing to the copy.
            mic().pushTone(440, -12, 0.5);
        }
        QSignalSpy lost(client.get(), &LiveTranscribeClient::microphoneLostChanged);
        const int starts = mic().startCount();

        mic().raiseDeviceLost();
        EXPECT_TRUE(client->microphoneLost());
        EXPECT_EQ(lost.size(), 1);
        EXPECT_TRUE(client->isPaused());
        EXPECT_TRUE(client->isRunning()) << "the meeting can no longer be saved";
        EXPECT_FALSE(mic().isRunning());
        clock().advance(StallWatch::stallTime * 2);
        EXPECT_FALSE(client->microphoneStalled()) << "the lost microphone is told as one that stalled";
        EXPECT_EQ(client->audioFileURL(), file);
        EXPECT_DOUBLE_EQ(client->recordedSeconds(), 1.0) << "the copy does not hold what was heard before the loss";
        EXPECT_EQ(client->errorMessage(), std::nullopt);

        // No device yet: still lost and paused.
        mic().setStartError(QStringLiteral("no device"));
        client->resume();
        mic().setStartError(QString());
        EXPECT_EQ(mic().startCount(), starts + 1) << "the resume did not look for a microphone";
        EXPECT_TRUE(client->microphoneLost());
        EXPECT_TRUE(client->isPaused());
        EXPECT_FALSE(mic().isRunning());
        EXPECT_EQ(lost.size(), 1);

        // A device again: the same copy and the same stream go on.
        client->resume();
        EXPECT_FALSE(client->microphoneLost());
        EXPECT_FALSE(client->isPaused());
        ASSERT_TRUE(mic().isRunning());
        const qsizetype streamed = server->allAudio().size();
        mic().pushTone(440, -12, 1.0);
        waitForAudio(streamed + 31000);
        EXPECT_EQ(server->connectionCount(), connections) << "another stream was opened";
        const QByteArray last = server->binaryFrames().last();
        EXPECT_LT(last.count('\0'), last.size() / 4) << "the stream carries silence after the resume";
        EXPECT_DOUBLE_EQ(client->recordedSeconds(), 2.0);

        client->stop();
        EXPECT_FALSE(client->microphoneLost());
        EXPECT_FALSE(mic().isRunning());
        ASSERT_TRUE(test::waitUntil([&] { return server->receivedStop(); }));
        message(R"({"type":"final","transcript":"Before and after"})");
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].file, file);
        EXPECT_NEAR(test::playedSeconds(file), 2.0, 0.06) << "the copy does not play the audio from both sides of the loss";
        QFile::remove(file);
        client.reset();
    }
}

// The meeting's local copy meets a disk that fills: after some seconds (the file may not grow past
// 24000 bytes), or at once (4 KiB: the header fits, the first fragment does not). Either way the
// microphone goes off at once, the stream holds all that was heard until then, the half second
// still on its way when the refusal came included, and nothing more; the meeting still runs so its
// transcript can be saved, and the reason says whether any audio was kept. The copy handed over at
// the end holds what it plays, the length the client reports for it; a copy that holds nothing is
// not handed over and leaves nothing on the disk.
TEST_F(LiveTranscribeClientTest, ALocalCopyTheDiskStopsTakingStopsTheMicrophoneAndIsHandedOverOnlyWhenItHoldsAudio)
{
    const struct
    {
        const char *name;
        rlim_t limit;
        bool kept;
    } rows[] = {
        {"full after a few seconds", 24000, true},
        {"full after the header", 4096, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        results.clear();
        // The server keeps the audio of every stream it took.
        const qsizetype streamedBefore = server->allAudio().size();
        double spoken = 0;
        QString file;
        std::optional<QSignalSpy> errors;
        {
            std::optional<test::FileSizeLimit> disk;
            // A disk full from the start lets the copy's header in, and nothing after it.
            if (!row.kept)
                disk.emplace(row.limit);
            streaming({}, 0);
            file = client->audioFileURL().value_or(QString());
            ASSERT_FALSE(file.isEmpty());
            errors.emplace(client.get(), &LiveTranscribeClient::errorMessageChanged);
            if (!disk)
                disk.emplace(row.limit);
            ASSERT_TRUE(disk->isSet());
            while (!client->copyFailed() && spoken < 30) {
                mic().pushTone(440, -12, 0.5);
                spoken += 0.5;
                // The half second the disk refuses is on its way when the refusal comes; a refusal
                // later than the wait comes while the stream runs, as it does on an idle machine.
                if (refusedBeforeTheFramesLeave(200ms))
                    break;
                waitForAudio(streamedBefore + streamedTone(qRound(spoken * 2)).size());
            }
        }
        ASSERT_TRUE(client->copyFailed()) << "nobody was told that the disk refused the copy";
        EXPECT_EQ(client->errorMessage(), row.kept ? RecordingFile::failedText() : LiveTranscribeClient::copyKeptNothingText());
        EXPECT_EQ(errors->size(), 1);
        EXPECT_TRUE(client->isRunning()) << "the transcript so far can still be saved";
        EXPECT_FALSE(client->isPaused()) << "a meeting the disk stopped is not a pause";
        EXPECT_FALSE(mic().isRunning()) << "the microphone still takes audio that cannot be kept";

        // Nothing more is captured or streamed, and a resume or a pause changes nothing.
        const qint64 heard = mic().deliveredFrames();
        client->resume();
        client->pause();
        EXPECT_FALSE(client->isPaused());
        EXPECT_FALSE(mic().isRunning());
        mic().pushTone(440, -12, 1.0);
        EXPECT_EQ(mic().deliveredFrames(), heard) << "the microphone still takes audio";

        client->stop();
        // The stop message follows every frame sent: the stream holds all that was heard until the
        // microphone went off, the last half second included, and nothing after.
        ASSERT_TRUE(test::waitUntil([&] { return server->receivedStop(); }));
        const QByteArray streamed = server->allAudio().mid(streamedBefore);
        ASSERT_EQ(heard % 22050, 0);
        const QByteArray expected = streamedTone(heard / 22050);
        EXPECT_EQ(streamed.size(), expected.size()) << "the stream does not hold what was heard before the microphone went off";
        EXPECT_TRUE(streamed == expected) << "the stream is not the audio heard before the microphone went off";
        EXPECT_EQ(server->framesAfterStop(), 0) << "audio followed the stop message";
        message(R"({"type":"final","transcript":"Words"})");
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].transcript, QStringLiteral("Words"));
        if (row.kept) {
            EXPECT_EQ(results[0].file, file);
            EXPECT_GT(client->recordedSeconds(), 1.0);
            EXPECT_LT(client->recordedSeconds(), spoken - 0.4) << "the length counts audio the disk refused";
            EXPECT_NEAR(test::playedSeconds(file), client->recordedSeconds(), 0.06) << "the length is not what the copy plays";
            // The owner's now: gone with its marker, so the next row starts from an empty folder.
            QFile::remove(file);
            RecordingFile::forgetUnfinished(file);
        } else {
            EXPECT_EQ(results[0].file, std::nullopt) << "a copy that plays nothing was handed over";
            EXPECT_DOUBLE_EQ(client->recordedSeconds(), 0.0);
            EXPECT_TRUE(RecordingFile::waitForAll(QDeadlineTimer(20000)));
            EXPECT_TRUE(QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "the empty copy was left";
        }
        client.reset();
    }
}

// A connection that drops after the disk took none of the copy has no audio to recover from: the
// meeting ends with its transcript so far, uploads nothing and hands over no copy.
TEST_F(LiveTranscribeClientTest, ADropAfterTheDiskTookNoneOfTheCopyEndsWithTheTranscriptAndUploadsNothing)
{
    {
        test::FileSizeLimit disk(4096);
        ASSERT_TRUE(disk.isSet());
        streaming({}, 0);
        for (int i = 0; i < 60 && !client->copyFailed(); ++i) {
            mic().pushTone(440, -12, 0.5);
            test::waitUntil([&] { return client->copyFailed(); }, 100ms);
        }
    }
    ASSERT_TRUE(client->copyFailed()) << "the disk never refused the copy";
    message(R"({"type":"partial","segments":[{"start":0,"end":1,"text":"Hello"}]})");
    server->dropConnection();
    ASSERT_TRUE(test::waitUntil([&] { return !results.isEmpty(); })) << "the meeting never ended";
    EXPECT_TRUE(uploads.isEmpty()) << "a copy without audio was sent for transcription";
    EXPECT_EQ(results[0].transcript, QStringLiteral("Hello"));
    EXPECT_EQ(results[0].file, std::nullopt);
}

// A local copy the disk will not take refuses the meeting with the reason, as Record does: no
// connection stays open, the microphone stays off, and nothing is left in Recordings.
TEST_F(LiveTranscribeClientTest, ACopyTheDiskWillNotTakeRefusesTheMeetingWithTheReason)
{
    {
        test::FileSizeLimit disk(0);
        ASSERT_TRUE(disk.isSet());
        make().start({});
    }
    EXPECT_EQ(client->errorMessage(), RecordingFile::notMadeText());
    EXPECT_FALSE(client->isRunning());
    EXPECT_FALSE(mic().isRunning());
    EXPECT_EQ(client->audioFileURL(), std::nullopt);
    EXPECT_TRUE(RecordingFile::waitForAll(QDeadlineTimer(20000)));
    EXPECT_TRUE(QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(test::waitUntil([&] { return server->isConnected(); }, 500ms)) << "a connection stayed open";
}

TEST_F(LiveTranscribeClientTest, PauseBeforeRunningIsIgnored)
{
    make();
    client->pause();
    EXPECT_FALSE(client->isPaused());
}

TEST_F(LiveTranscribeClientTest, MessagesFollowTheProtocolRules)
{
    make();
    QSignalSpy segmentsSpy(client.get(), &LiveTranscribeClient::segmentsChanged);
    message(R"({"type":"partial","segments":[{"start":0,"end":1.5,"text":"Hi ","speaker":"A"},{"start":"3","end":4,"text":"skipped"},{"start":2,"end":3,"text":"there","speaker":7}],"interim":"and","interim_speaker":"B"})");
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Hi "), QStringLiteral("there")}));
    EXPECT_EQ(client->segments()[0].start, 0.0);
    EXPECT_EQ(client->segments()[0].speaker, QStringLiteral("A"));
    EXPECT_EQ(client->segments()[1].speaker, std::nullopt);
    EXPECT_EQ(client->interim(), QStringLiteral("and"));
    EXPECT_EQ(client->currentSpeaker(), QStringLiteral("B"));

    struct Row { const char *json; QStringList segments; QString interim; std::optional<QString> speaker; };
    const QStringList kept{QStringLiteral("Hi "), QStringLiteral("there")};
    const std::vector<Row> rows = {
        {"not json", kept, QStringLiteral("and"), QStringLiteral("B")},
        {R"([1,2])", kept, QStringLiteral("and"), QStringLiteral("B")},
        {R"({"segments":[]})", kept, QStringLiteral("and"), QStringLiteral("B")},
        {R"({"type":7})", kept, QStringLiteral("and"), QStringLiteral("B")},
        {R"({"type":"hello","segments":[]})", kept, QStringLiteral("and"), QStringLiteral("B")},
        {R"({"type":"partial","segments":[{"start":1,"end":2,"text":"x"},5],"interim":"so"})", kept, QStringLiteral("so"), std::nullopt},
        {R"({"type":"partial","segments":"none","interim":3,"interim_speaker":"C"})", kept, QString(), QStringLiteral("C")},
        {R"({"type":"partial"})", kept, QString(), std::nullopt},
        {R"({"type":"partial","segments":[]})", {}, QString(), std::nullopt},
    };
    for (const Row &row : rows) {
        message(row.json);
        EXPECT_EQ(texts(), row.segments) << row.json;
        EXPECT_EQ(client->interim(), row.interim) << row.json;
        EXPECT_EQ(client->currentSpeaker(), row.speaker) << row.json;
    }
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(client->errorMessage(), std::nullopt);

    message(R"({"type":"error","error":"Too loud"})");
    EXPECT_EQ(client->errorMessage(), QStringLiteral("Too loud"));
    message(R"({"type":"error"})");
    EXPECT_EQ(client->errorMessage(), QStringLiteral("Live transcription error"));
}

TEST_F(LiveTranscribeClientTest, FinalAfterStopHandsOverTheCopyOnceAndClosesNormally)
{
    streaming({}, 1.0);
    waitForAudio(30000);
    client->stop();
    EXPECT_TRUE(test::waitUntil([&] { return server->receivedStop(); }));
    EXPECT_EQ(server->framesAfterStop(), 0);
    EXPECT_EQ(server->textMessages(), QStringList{QStringLiteral("{\"type\":\"stop\"}")});
    EXPECT_FALSE(mic().isRunning());
    server->sendJson(QJsonObject{{QStringLiteral("type"), QStringLiteral("final")},
                                 {QStringLiteral("segments"), QJsonArray{QJsonObject{{QStringLiteral("start"), 0}, {QStringLiteral("end"), 1}, {QStringLiteral("text"), QStringLiteral("One")}}}},
                                 {QStringLiteral("transcript"), QStringLiteral("One.")}});
    ASSERT_TRUE(test::waitUntil([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results[0].transcript, QStringLiteral("One."));
    EXPECT_EQ(results[0].segments.size(), 1);
    ASSERT_TRUE(results[0].file);
    EXPECT_TRUE(QFileInfo(*results[0].file).fileName().startsWith(QStringLiteral("live-")));
    const auto info = test::ffprobeAudio(*results[0].file);
    EXPECT_EQ(info.value(QStringLiteral("codec_name")), QStringLiteral("aac"));
    EXPECT_NEAR(info.value(QStringLiteral("duration")).toDouble(), 1.0, 0.1);
    EXPECT_TRUE(test::waitUntil([&] { return server->clientGone(); }));
    EXPECT_EQ(server->closeCode(), 1000);
    clock().advance(6s);
    EXPECT_EQ(results.size(), 1) << "the 5 s wait does nothing once finished";
}

TEST_F(LiveTranscribeClientTest, WithoutAFinalTheResultComesFiveSecondsAfterStop)
{
    streaming({}, 0.5);
    message(R"({"type":"partial","segments":[{"start":0,"end":1,"text":"a"},{"start":1,"end":2,"text":"b"}]})");
    client->stop();
    clock().advance(4900ms);
    EXPECT_TRUE(results.isEmpty());
    clock().advance(100ms);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].transcript, QStringLiteral("ab"));
    EXPECT_TRUE(results[0].file);
}

TEST_F(LiveTranscribeClientTest, ServerSilentAfterStopLeavesTheCopyWithTheOwner)
{
    streaming({}, 0.5);
    waitForAudio(15000);
    const QString file = *client->audioFileURL();
    client->stop();
    clock().advance(5s);
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0].transcript.isEmpty());
    // No answer came for the audio, so the copy is the meeting's only record.
    EXPECT_EQ(results[0].file, file);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(LiveTranscribeClientTest, HandshakeThatNeverCompletesCountsAsADrop)
{
    // Accepts the connection and never answers the upgrade request.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    uploadReply = TranscriptionReply{QStringLiteral("Recovered"), std::nullopt, 1};
    LiveTranscribeClient::Backend backend;
    backend.streamURL = [&](QStringList) -> std::optional<QUrl> {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/stream").arg(silent.serverPort()));
    };
    backend.upload = [this](QString path, std::optional<QString> language, std::shared_ptr<HttpCancellation>) -> QCoro::Task<TranscriptionReply> {
        uploads.append({path, language});
        co_return *uploadReply;
    };
    client = std::make_unique<LiveTranscribeClient>(backend, nullptr);
    client->onFinished = [this](QString transcript, QList<TranscriptSegment> segments, std::optional<QString> file) {
        results.append({transcript, segments, file});
    };
    client->start({});
    ASSERT_TRUE(test::waitUntil([&] { return silent.hasPendingConnections(); }));
    mic().pushTone(440, -12, 0.5);
    QCoreApplication::processEvents();

    clock().advance(std::chrono::milliseconds(LiveTranscribeClient::handshakeTimeoutMs - 100));
    EXPECT_TRUE(client->isRunning()) << "still waiting just before the limit";
    EXPECT_FALSE(client->isRecovering());
    clock().advance(100ms);
    EXPECT_FALSE(client->isRunning());
    EXPECT_FALSE(mic().isRunning());
    ASSERT_TRUE(test::waitUntil([&] { return !results.isEmpty(); }));
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(results[0].transcript, QStringLiteral("Recovered"));
    EXPECT_TRUE(results[0].file);
}

TEST_F(LiveTranscribeClientTest, FinalWithoutTranscriptJoinsSegmentsWithNoSeparator)
{
    streaming({}, 0.2);
    client->stop();
    message(R"({"type":"final","transcript":"","segments":[{"start":0,"end":1,"text":"Hello"},{"start":1,"end":2,"text":"world"}]})");
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].transcript, QStringLiteral("Helloworld"));
}

TEST_F(LiveTranscribeClientTest, FinalBeforeStopEndsTheMeetingAndTheMicrophone)
{
    streaming({}, 0.2);
    message(R"({"type":"final","transcript":"Done"})");
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(client->isRunning());
    EXPECT_FALSE(mic().isRunning());
    EXPECT_TRUE(test::waitUntil([&] { return server->clientGone(); }));
}

TEST_F(LiveTranscribeClientTest, AnEmptyFinalAfterRecordedAudioKeepsTheCopyDiscardOrNothingRecordedDeletesIt)
{
    struct Row
    {
        const char *name;
        double seconds;
        bool keep;
        const char *final;
        bool kept;
    };
    const Row rows[] = {
        {"empty final after recorded audio", 0.5, true, R"({"type":"final","transcript":" \n "})", true},
        {"final without a transcript after recorded audio", 0.5, true, R"({"type":"final"})", true},
        {"discarded", 0.5, false, R"({"type":"final","transcript":"Words"})", false},
        {"empty final with nothing recorded", 0, true, R"({"type":"final","transcript":" \n "})", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        streaming({}, row.seconds);
        if (row.seconds > 0)
            waitForAudio(15000);
        client->keepAudio = row.keep;
        const QString file = *client->audioFileURL();
        client->stop();
        message(row.final);
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(client->finalReceived(), true);
        if (row.kept) {
            EXPECT_EQ(results[0].file, file);
            EXPECT_EQ(test::ffprobeAudio(file).value(QStringLiteral("codec_name")), QStringLiteral("aac"));
        } else {
            EXPECT_EQ(results[0].file, std::nullopt);
            EXPECT_FALSE(QFile::exists(file));
        }
        QFile::remove(file);
        results.clear();
        client.reset();
    }
}

// A discarded meeting leaves no copy however soon the program ends after the decision: the copy goes
// at the stop, before the backend answers, or with the client when it goes first. A meeting the
// program's end cut without a decision keeps its finished copy for the next start to recover.
TEST_F(LiveTranscribeClientTest, ADiscardedMeetingsCopyIsGoneAtTheStopOrWithTheClient)
{
    struct Row
    {
        const char *name;
        bool keep;
        bool stopped; // stop() before the client goes
        bool kept;
    };
    const Row rows[] = {
        {"discarded and stopped", false, true, false},
        {"discarded, the client gone before any stop", false, false, false},
        {"kept, the client gone mid-meeting", true, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        streaming({}, 0.5);
        waitForAudio(15000);
        const QString file = *client->audioFileURL();
        ASSERT_TRUE(QFile::exists(file));
        client->keepAudio = row.keep;
        if (row.stopped) {
            client->stop();
            EXPECT_FALSE(QFile::exists(file)) << "still there when the stop returned";
            EXPECT_FALSE(client->audioFileURL().has_value());
            EXPECT_TRUE(test::waitUntil([&] { return server->receivedStop(); })) << "the backend is still told";
        }
        client.reset();
        EXPECT_EQ(QFile::exists(file), row.kept);
        if (row.kept) {
            EXPECT_NEAR(test::ffprobeAudio(file).value(QStringLiteral("duration")).toDouble(), 0.5, 0.1);
        }
        EXPECT_TRUE(results.isEmpty());
        QFile::remove(file);
    }
}

TEST_F(LiveTranscribeClientTest, DropAfterAudioRecoversByUploadingTheCopy)
{
    struct Row
    {
        const char *name;
        QStringList languages;
        std::optional<QString> language;
        std::optional<TranscriptionReply> reply;
        bool liveSegments;
        QString transcript;
        std::optional<QString> error;
    };
    const TranscriptionReply good{QStringLiteral("Recovered text"), QList<TranscriptSegment>{TranscriptSegment(0, 1, QStringLiteral("Recovered text"))}, 1};
    const TranscriptionReply blank{QStringLiteral("  "), std::nullopt, 1};
    const std::vector<Row> rows = {
        {"yue wins, as stored", {QStringLiteral("en"), QStringLiteral("YUE")}, QStringLiteral("YUE"), good, false, QStringLiteral("Recovered text"), std::nullopt},
        {"first code", {QStringLiteral("fr"), QStringLiteral("de")}, QStringLiteral("fr"), good, true, QStringLiteral("Recovered text"), std::nullopt},
        {"blank reply keeps live segments", {}, std::nullopt, blank, true, QStringLiteral("live"), std::nullopt},
        {"failure with live segments", {}, std::nullopt, std::nullopt, true, QStringLiteral("live"), std::nullopt},
        {"failure without segments", {}, std::nullopt, std::nullopt, false, QString(),
         QStringLiteral("The connection dropped and we couldn't recover the recording.")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        uploads.clear();
        results.clear();
        uploadReply = row.reply;
        streaming(row.languages, 0.5);
        if (row.liveSegments)
            message(R"({"type":"partial","segments":[{"start":0,"end":1,"text":"live"}]})");
        waitForAudio(15000);
        server->dropConnection();
        ASSERT_TRUE(test::waitUntil([&] { return client->isRecovering(); }));
        EXPECT_FALSE(client->isRunning());
        EXPECT_FALSE(mic().isRunning());
        EXPECT_EQ(client->errorMessage(), std::nullopt) << "the drop itself is not shown";
        clock().advance(10ms);
        ASSERT_TRUE(test::waitUntil([&] { return !results.isEmpty(); }));
        EXPECT_FALSE(client->isRecovering());
        ASSERT_EQ(uploads.size(), 1);
        EXPECT_EQ(uploads[0].second, row.language);
        EXPECT_TRUE(uploadedExisted) << "the copy was complete when uploaded";
        EXPECT_EQ(results[0].transcript, row.transcript);
        EXPECT_EQ(client->errorMessage(), row.error);
        // A failed recovery keeps the copy for the owner, so the meeting can be saved and retried.
        ASSERT_TRUE(results[0].file);
        EXPECT_TRUE(QFile::exists(*results[0].file));
        EXPECT_EQ(test::ffprobeAudio(*results[0].file).value(QStringLiteral("codec_name")), QStringLiteral("aac"));
        client.reset();
    }
}

TEST_F(LiveTranscribeClientTest, RecoveryAbandonsTheStreamWithoutACloseFrame)
{
    uploadReply = TranscriptionReply{QStringLiteral("x"), std::nullopt, 1};
    streaming({}, 0.5);
    waitForAudio(15000);
    server->closeConnection(QWebSocketProtocol::CloseCodeGoingAway);
    ASSERT_TRUE(test::waitUntil([&] { return client->isRecovering(); }));
    clock().advance(10ms);
    ASSERT_TRUE(test::waitUntil([&] { return !results.isEmpty(); }));
    EXPECT_EQ(uploads.size(), 1);
}

TEST_F(LiveTranscribeClientTest, DropBeforeAnyAudioShowsTheFailureAndFinishes)
{
    streaming({}, 0);
    server->dropConnection();
    ASSERT_TRUE(test::waitUntil([&] { return !results.isEmpty(); }));
    EXPECT_TRUE(client->errorMessage().has_value());
    EXPECT_FALSE(client->errorMessage()->isEmpty());
    EXPECT_TRUE(uploads.isEmpty());
    EXPECT_EQ(results[0].file, std::nullopt);
    EXPECT_FALSE(client->isRunning());
    EXPECT_FALSE(mic().isRunning()) << "the microphone never stays on after the meeting";
}

TEST_F(LiveTranscribeClientTest, ServerErrorsAndBinaryFramesDoNotStopTheStream)
{
    streaming({}, 0.2);
    server->sendJson(QJsonObject{{QStringLiteral("type"), QStringLiteral("error")}, {QStringLiteral("error"), QStringLiteral("Slow down")}});
    server->sendBinary(QByteArray(64, 'x'));
    server->sendText(QStringLiteral("{broken"));
    server->sendJson(QJsonObject{{QStringLiteral("type"), QStringLiteral("partial")}, {QStringLiteral("interim"), QStringLiteral("still here")}});
    ASSERT_TRUE(test::waitUntil([&] { return client->interim() == QLatin1String("still here"); }));
    EXPECT_EQ(client->errorMessage(), QStringLiteral("Slow down"));
    EXPECT_TRUE(client->isRunning());
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(LiveTranscribeClientTest, FailedMicrophoneStartClosesEverything)
{
    make();
    mic().setStartError(QStringLiteral("Device busy"));
    client->start({});
    EXPECT_EQ(client->errorMessage(), QStringLiteral("Device busy"));
    EXPECT_FALSE(client->isRunning());
    EXPECT_EQ(client->audioFileURL(), std::nullopt);
    test::waitUntil([] { return false; }, 300ms);
    EXPECT_FALSE(server->isConnected());
    EXPECT_TRUE(QDir(Paths::documentsDir() + QStringLiteral("/Recordings")).entryList(QDir::Files).isEmpty());
}

TEST_F(LiveTranscribeClientTest, ReleasingTheClientClosesItsSocket)
{
    streaming({}, 0.2);
    client.reset();
    EXPECT_TRUE(test::waitUntil([&] { return server->clientGone(); }));
}

TEST_F(LiveTranscribeClientTest, StopWithoutAStreamStillReportsAfterTheWait)
{
    make(false);
    EXPECT_THROW(client->start({}), DomainError);
    client->stop();
    clock().advance(5s);
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0].transcript.isEmpty());
    EXPECT_TRUE(results[0].segments.isEmpty());
    EXPECT_EQ(results[0].file, std::nullopt);
}

} // namespace
