#include "meetings/live_meeting_view.h"
#include "meetings/live_meeting_view_model.h"
#include "meetings/meeting_speakers.h"

#include "audio/live_transcribe_client.h"
#include "audio/recording_view_model.h"
#include "audio/stall_watch.h"
#include "platform/preferences.h"
#include "ui/control_faces.h"
#include "ui/language_manager.h"

#include "audio/audio_fixture.h"
#include "platform/paths.h"
#include "platform/recording_file.h"
#include "support/async.h"
#include "support/failing_disk.h"
#include "support/fake_backend.h"
#include "support/fake_live_server.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>

using namespace ombrin;
using namespace std::chrono_literals;
using Row = LiveMeetingViewModel::Row;
using Kind = LiveMeetingViewModel::Row::Kind;
using Status = LiveMeetingViewModel::Status;

namespace {

struct SavedNote
{
    QString transcript;
    QList<TranscriptSegment> segments;
    QMap<QString, QString> names;
    std::optional<QString> audio;
    double duration;
    bool failed;
    QString error;
};

class LiveMeetingTest : public test::GeneratedMicTest
{
protected:
    void SetUp() override
    {
        GeneratedMicTest::SetUp();
        server = std::make_unique<test::FakeLiveServer>();
    }
    void TearDown() override
    {
        vm.reset();
        server.reset();
        GeneratedMicTest::TearDown();
    }

    // The recovery's upload fails at once unless one is given.
    LiveMeetingViewModel &make(bool signedIn = true, TranscriptionUpload upload = {})
    {
        LiveTranscribeClient::Backend backend;
        backend.streamURL = [this, signedIn](QStringList languages) -> std::optional<QUrl> {
            if (!signedIn)
                return std::nullopt;
            return streamAddress ? *streamAddress : server->streamURL(languages);
        };
        backend.upload = upload ? upload : [](QString, std::optional<QString>, std::shared_ptr<HttpCancellation>) -> QCoro::Task<TranscriptionReply> {
            throw std::runtime_error("upload failed");
            co_return TranscriptionReply{};
        };
        LiveMeetingViewModel::Actions actions;
        actions.saveTranscript = [this](QString t, QList<TranscriptSegment> s, QMap<QString, QString> n,
                                        std::optional<QString> a, double d) {
            saved.append({t, s, n, a, d, false, {}});
            return noteID;
        };
        actions.saveFailedRecording = [this](QString a, QMap<QString, QString> n, double d, QString e) {
            saved.append({{}, {}, n, a, d, true, e});
            return noteID;
        };
        vm = std::make_unique<LiveMeetingViewModel>(actions, [this](QUuid id) { openedNotes << id; },
                                                    new LiveTranscribeClient(backend, nullptr));
        QObject::connect(vm.get(), &LiveMeetingViewModel::dismissRequested, [this] { ++dismissals; });
        return *vm;
    }

    // Started, connected and capturing.
    LiveMeetingViewModel &recording(TranscriptionUpload upload = {})
    {
        make(true, std::move(upload)).startLive();
        // Both ends: the server may accept the stream a moment before the client hears it opened.
        EXPECT_TRUE(test::waitUntil([&] { return vm->live().isRunning() && vm->live().isConnected() && server->isConnected(); }));
        return *vm;
    }

    void message(const QJsonObject &json) { vm->live().handleServerMessage(QString::fromUtf8(QJsonDocument(json).toJson())); }
    static QJsonObject segment(const char *text, std::optional<const char *> speaker)
    {
        QJsonObject s{{"start", 0}, {"end", 1}, {"text", text}};
        if (speaker)
            s.insert(QStringLiteral("speaker"), *speaker);
        return s;
    }

    std::unique_ptr<test::FakeLiveServer> server;
    // Where the stream goes instead of the fake server, when set.
    std::optional<QUrl> streamAddress;
    std::unique_ptr<LiveMeetingViewModel> vm;
    QList<SavedNote> saved;
    QList<QUuid> openedNotes;
    int dismissals = 0;
    const QUuid noteID = QUuid::createUuid();
};

TEST_F(LiveMeetingTest, ClockCountsOnlyRunningUnpausedTime)
{
    recording();
    clock().advance(10300ms);
    EXPECT_DOUBLE_EQ(vm->elapsed(), 10.0) << "the last tick, at most 0.5 s behind";
    vm->togglePause();
    EXPECT_DOUBLE_EQ(vm->accumulated(), 10.3);
    ASSERT_TRUE(test::waitUntil([&] { return vm->live().isPaused(); }));
    EXPECT_EQ(vm->status(), Status::Paused);
    clock().advance(60s);
    EXPECT_DOUBLE_EQ(vm->elapsed(), 10.0) << "frozen while paused";
    vm->togglePause();
    ASSERT_TRUE(test::waitUntil([&] { return !vm->live().isPaused(); }));
    clock().advance(1000ms);
    // The ticker keeps its phase: the last tick came 0.7 s after the resume.
    EXPECT_NEAR(vm->elapsed(), 11.0, 1e-9);
    EXPECT_EQ(vm->elapsedText(), QStringLiteral("0:11"));

    // A second appearance neither restarts the stream nor resets the clock.
    const int connections = server->connectionCount();
    vm->startLive();
    clock().advance(500ms);
    EXPECT_NEAR(vm->elapsed(), 11.5, 1e-9);
    EXPECT_EQ(server->connectionCount(), connections);

    const std::pair<double, const char *> texts[] = {{0, "0:00"}, {59.99, "0:59"}, {545.9, "9:05"}, {4503, "75:03"}, {4515, "75:15"}};
    for (const auto &[seconds, text] : texts)
        EXPECT_EQ(LiveMeetingViewModel::elapsedText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST_F(LiveMeetingTest, StatusFollowsTheClientWithRecoveringFirst)
{
    make();
    EXPECT_EQ(vm->status(), Status::Connecting);
    EXPECT_FALSE(vm->pauseEnabled());
    vm->startLive();
    ASSERT_TRUE(test::waitUntil([&] { return vm->live().isRunning() && server->isConnected(); }));
    EXPECT_EQ(vm->status(), Status::Recording);
    EXPECT_TRUE(vm->isCapturing());
    EXPECT_FALSE(vm->canDismissInteractively());
    mic().pushTone(440, -12, 0.5);
    clock().advance(600ms);
    ASSERT_TRUE(test::waitUntil([&] { return !server->allAudio().isEmpty(); }));

    // The connection drops after audio: recovery runs (and fails, keeping the file).
    server->dropConnection();
    ASSERT_TRUE(test::waitUntil([&] { return vm->live().isRecovering() || !saved.isEmpty(); }));
    if (vm->live().isRecovering()) {
        EXPECT_EQ(vm->status(), Status::Recovering);
        EXPECT_FALSE(vm->pauseEnabled());
        EXPECT_FALSE(vm->stopEnabled());
    }
    clock().advance(100ms);
    ASSERT_TRUE(test::waitUntil([&] { return !saved.isEmpty(); }));
    EXPECT_EQ(LiveMeetingViewModel::statusLabel(Status::Recovering), QStringLiteral("RECOVERING"));

    // Mended: the recording is saved as a failed note that can be retried.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].failed);
    ASSERT_TRUE(saved[0].audio.has_value());
    EXPECT_TRUE(QFile::exists(*saved[0].audio));
    EXPECT_EQ(saved[0].error, QStringLiteral("The connection dropped and we couldn't recover the recording."));
    EXPECT_EQ(dismissals, 1);
    clock().advance(350ms);
    EXPECT_EQ(openedNotes, QList<QUuid>{noteID});
    QFile::remove(*saved[0].audio);
}

TEST_F(LiveMeetingTest, StopSavesOnceAndOpensTheNoteLater)
{
    recording();
    vm->beginRename(QStringLiteral("1"));
    vm->setRenameText(QStringLiteral("Ann"));
    vm->commitRename();
    // The screen's clock runs 4 s; the microphone gave 2.5 s of it (it was slow to start).
    mic().pushTone(440, -12, 2.5);
    clock().advance(4000ms);
    EXPECT_EQ(vm->elapsedText(), QStringLiteral("0:04"));
    vm->stopAndSave();
    EXPECT_TRUE(vm->saving());
    EXPECT_EQ(vm->doneTitle(), QStringLiteral("Saving…"));
    EXPECT_FALSE(vm->stopEnabled());
    ASSERT_TRUE(test::waitUntil([&] { return server->receivedStop(); }));
    ASSERT_TRUE(test::waitUntil([&] { return !vm->live().isRunning(); }));
    EXPECT_EQ(vm->status(), Status::Connecting) << "after stop, until the stream ends";
    server->sendJson({{"type", "final"}, {"transcript", "  Hello there \n"},
                      {"segments", QJsonArray{segment("Hello there", "1")}}});
    ASSERT_TRUE(test::waitUntil([&] { return !saved.isEmpty(); }));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_FALSE(saved[0].failed);
    EXPECT_EQ(saved[0].transcript, QStringLiteral("Hello there"));
    EXPECT_EQ(saved[0].names, (QMap<QString, QString>{{"1", "Ann"}}));
    EXPECT_DOUBLE_EQ(saved[0].duration, 2.5) << "the note is as long as the audio it keeps, not the clock";
    EXPECT_EQ(dismissals, 1);
    clock().advance(349ms);
    EXPECT_TRUE(openedNotes.isEmpty());
    clock().advance(1ms);
    EXPECT_EQ(openedNotes, QList<QUuid>{noteID});
    clock().advance(10s);
    EXPECT_EQ(openedNotes.size(), 1);
    if (saved[0].audio)
        QFile::remove(*saved[0].audio);
}

// The disk stops taking the meeting's local copy, after a few seconds (the file may not grow past
// 24000 bytes) or before it held any audio (4 KiB: the header fits, the first fragment does not).
// The screen says so at once, names the disk where it said RECORDING, offers no resume, and the
// microphone is off with the clock standing. Done saves the transcript: with the audio the copy
// holds, as long as it plays, or, when it holds none, without audio, as long as the clock showed.
TEST_F(LiveMeetingTest, ADiskThatStopsTakingTheCopyIsShownStopsTheMicrophoneAndDoneSavesWhatWasKept)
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
        saved.clear();
        {
            std::optional<test::FileSizeLimit> disk;
            // A disk full from the start lets the copy's header in, and nothing after it.
            if (!row.kept)
                disk.emplace(row.limit);
            recording();
            if (!disk)
                disk.emplace(row.limit);
            ASSERT_TRUE(disk->isSet());
            for (int i = 0; i < 60 && !vm->live().copyFailed(); ++i) {
                mic().pushTone(440, -12, 0.5);
                clock().advance(500ms);
                test::waitUntil([&] { return vm->live().copyFailed(); }, 100ms);
            }
        }
        ASSERT_TRUE(vm->live().copyFailed()) << "the disk never refused the copy";
        LiveMeetingViewModel *meeting = vm.release(); // the screen owns its meeting
        LiveMeetingView view(meeting);
        view.resize(430, 820);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        const QString reason = row.kept ? RecordingFile::failedText() : LiveTranscribeClient::copyKeptNothingText();
        ASSERT_FALSE(meeting->transcriptRows().isEmpty());
        EXPECT_EQ(meeting->transcriptRows().first(), (Row{Kind::Error, std::nullopt, reason, {}}))
            << "the screen does not say what the disk kept";
        EXPECT_EQ(meeting->status(), Status::DiskError);
        EXPECT_EQ(view.statusText(), QStringLiteral("DISK ERROR"));
        EXPECT_FALSE(meeting->isCapturing());
        EXPECT_FALSE(meeting->pauseEnabled()) << "a resume is offered";
        EXPECT_TRUE(meeting->stopEnabled());
        EXPECT_FALSE(mic().isRunning()) << "the microphone still takes audio that cannot be kept";
        const double shown = meeting->elapsed();
        clock().advance(3s);
        EXPECT_DOUBLE_EQ(meeting->elapsed(), shown) << "the clock runs on with the microphone off";

        meeting->stopAndSave();
        ASSERT_TRUE(test::waitUntil([&] { return server->receivedStop(); }));
        server->sendJson({{"type", "final"}, {"transcript", "Hello there"}, {"segments", QJsonArray{segment("Hello there", "1")}}});
        ASSERT_TRUE(test::waitUntil([&] { return !saved.isEmpty(); }));
        ASSERT_EQ(saved.size(), 1);
        EXPECT_FALSE(saved[0].failed);
        EXPECT_EQ(saved[0].transcript, QStringLiteral("Hello there"));
        if (row.kept) {
            ASSERT_TRUE(saved[0].audio);
            EXPECT_GT(saved[0].duration, 1.0);
            EXPECT_NEAR(test::playedSeconds(*saved[0].audio), saved[0].duration, 0.06) << "the note is not as long as its audio";
            QFile::remove(*saved[0].audio);
            RecordingFile::forgetUnfinished(*saved[0].audio);
        } else {
            EXPECT_EQ(saved[0].audio, std::nullopt) << "the note points to audio that plays nothing";
            EXPECT_DOUBLE_EQ(saved[0].duration, shown);
            EXPECT_TRUE(RecordingFile::waitForAll(QDeadlineTimer(20000)));
            EXPECT_TRUE(QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "the empty copy was left";
        }
    }
}

// The program ends (the desktop session, a signal, a hurried close) during a meeting whose copy the
// disk took none of: there is no audio to keep, so the transcript heard so far is saved as Done
// saves it, without audio and as long as the clock showed, whether the meeting ran on or Done was
// waiting for the backend's final transcript. A meeting with no transcript either makes no note.
TEST_F(LiveMeetingTest, AQuitAfterTheDiskTookNoneOfTheCopySavesTheTranscriptSoFarWithoutAudio)
{
    const struct
    {
        const char *name;
        bool heard;
        bool donePressed;
    } rows[] = {
        {"heard, the meeting running", true, false},
        {"heard, Done waiting for the final", true, true},
        {"nothing heard", false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        saved.clear();
        openedNotes.clear();
        dismissals = 0;
        {
            // The copy's header fits, its first fragment does not.
            test::FileSizeLimit disk(4096);
            ASSERT_TRUE(disk.isSet());
            recording();
            for (int i = 0; i < 60 && !vm->live().copyFailed(); ++i) {
                mic().pushTone(440, -12, 0.5);
                clock().advance(500ms);
                test::waitUntil([&] { return vm->live().copyFailed(); }, 100ms);
            }
        }
        ASSERT_TRUE(vm->live().copyFailed()) << "the disk never refused the copy";
        ASSERT_EQ(vm->errorText(), LiveTranscribeClient::copyKeptNothingText());
        if (row.heard) {
            vm->beginRename(QStringLiteral("1"));
            vm->setRenameText(QStringLiteral("Zoë"));
            vm->commitRename();
            server->sendJson({{"type", "partial"},
                              {"segments", QJsonArray{segment(" Grüße an alle, ça va?", "1"), segment(" 会議を始めます。\n", "2")}},
                              {"interim", "not yet final"}});
            ASSERT_TRUE(test::waitUntil([&] { return vm->live().segments().size() == 2; }));
        }
        if (row.donePressed) {
            vm->stopAndSave();
            ASSERT_TRUE(test::waitUntil([&] { return server->receivedStop(); }));
        }
        const double shown = vm->elapsed();
        ASSERT_GT(shown, 0.0);
        clock().advance(2s);

        vm->saveForQuit();
        EXPECT_EQ(dismissals, 1);
        // The backend's late answer and the final's time-out add nothing.
        if (row.donePressed)
            server->sendJson({{"type", "final"}, {"transcript", "Too late"}});
        clock().advance(6s);
        if (row.heard) {
            ASSERT_EQ(saved.size(), 1) << "the transcript so far was not kept";
            EXPECT_FALSE(saved[0].failed);
            EXPECT_EQ(saved[0].transcript, QStringLiteral("Grüße an alle, ça va? 会議を始めます。"));
            EXPECT_EQ(saved[0].segments.size(), 2);
            EXPECT_EQ(saved[0].names, (QMap<QString, QString>{{"1", "Zoë"}}));
            EXPECT_EQ(saved[0].audio, std::nullopt) << "the note points to audio that plays nothing";
            EXPECT_DOUBLE_EQ(saved[0].duration, shown) << "not as long as the clock showed";
        } else {
            EXPECT_TRUE(saved.isEmpty()) << "a note with neither audio nor a transcript";
        }
        EXPECT_TRUE(openedNotes.isEmpty()) << "a quit opens no note";
        EXPECT_TRUE(RecordingFile::waitForAll(QDeadlineTimer(20000)));
        EXPECT_TRUE(QDir(Paths::recordingsDir()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "the empty copy was left";
        vm.reset();
    }
}

TEST_F(LiveMeetingTest, BlankOrDiscardedMeetingsMakeNoNote)
{
    make().startLive();
    vm->stopAndSave();
    vm->handleLiveFinished(QStringLiteral(" \n\t"), {}, std::nullopt);
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(dismissals, 1);
    clock().advance(1s);
    EXPECT_TRUE(openedNotes.isEmpty());

    // Discard while saving: the stream's end is ignored and the recording is deleted.
    recording();
    mic().pushTone(440, -12, 0.5);
    clock().advance(600ms);
    vm->stopAndSave();
    QPointer<LiveTranscribeClient> client(&vm->live());
    vm->discardLive();
    EXPECT_TRUE(vm->canceled());
    EXPECT_EQ(dismissals, 2);
    const std::optional<QString> file = client->audioFileURL();
    vm.reset(); // the screen goes; the client finishes on its own
    ASSERT_TRUE(client);
    clock().advance(6s);
    ASSERT_TRUE(test::waitUntil([&] { return client.isNull(); }));
    EXPECT_TRUE(saved.isEmpty());
    if (file) {
        EXPECT_FALSE(QFile::exists(*file));
    }
}

// Discard while the meeting recovers from a dropped connection: its local copy is on its way to the
// backend (the upload waits behind the device's registration), and none of it is sent afterwards.
TEST_F(LiveMeetingTest, DiscardWhileRecoveringSendsNoneOfTheAudio)
{
    test::FakeBackend backend;
    backend.useAsBackend();
    const QString registerPath = QStringLiteral("/api/v1/auth/register");
    const QString transcribePath = QStringLiteral("/api/v1/transcribe/");
    test::ScriptedReply registered = test::ScriptedReply::json({{"token", "t1"}, {"user_id", "u1"}});
    registered.stall = true;
    backend.on(QStringLiteral("POST"), registerPath, registered);
    backend.on(QStringLiteral("POST"), transcribePath, test::ScriptedReply::json({{"transcript", "Thrown away"}}));
    recording(defaultTranscriptionUpload());
    mic().pushTone(440, -12, 0.5);
    clock().advance(600ms);
    ASSERT_TRUE(test::waitUntil([&] { return !server->allAudio().isEmpty(); }));
    server->dropConnection();
    ASSERT_TRUE(backend.waitForRequests(QStringLiteral("POST"), registerPath, 1)) << "the recovery's upload never began";
    ASSERT_TRUE(vm->live().isRecovering());
    QPointer<LiveTranscribeClient> client(&vm->live());
    const std::optional<QString> file = client->audioFileURL();

    vm->discardLive();
    vm.reset();
    backend.releaseStalls();
    ASSERT_TRUE(test::waitUntil([&] { return !client || !client->isRecovering(); }))
        << "the recovery did not end after the registration was answered";
    clock().advance(6s);
    ASSERT_TRUE(test::waitUntil([&] { return client.isNull(); })) << "the discarded client never finished";
    EXPECT_EQ(backend.count(QStringLiteral("POST"), transcribePath), 0) << "the discarded audio was uploaded";
    EXPECT_TRUE(saved.isEmpty());
    if (file) {
        EXPECT_TRUE(test::waitUntil([&] { return !QFile::exists(*file); })) << "the discarded copy stayed";
    }
}

TEST_F(LiveMeetingTest, AnEmptyFinalAfterRecordedAudioSavesAFailedNoteWithTheRecording)
{
    recording();
    mic().pushTone(440, -12, 0.5);
    clock().advance(4000ms);
    ASSERT_TRUE(test::waitUntil([&] { return server->allAudio().size() >= 15000; }));
    vm->stopAndSave();
    ASSERT_TRUE(test::waitUntil([&] { return server->receivedStop(); }));
    server->sendJson({{"type", "final"}, {"transcript", " \n"}});
    ASSERT_TRUE(test::waitUntil([&] { return !saved.isEmpty(); }));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].failed);
    ASSERT_TRUE(saved[0].audio.has_value());
    EXPECT_TRUE(QFile::exists(*saved[0].audio));
    EXPECT_GT(QFile(*saved[0].audio).size(), 0);
    EXPECT_DOUBLE_EQ(saved[0].duration, 0.5) << "0.5 s of audio over 4 s of the screen's clock";
    EXPECT_EQ(saved[0].error, QStringLiteral("No transcript came back for this recording."));
    EXPECT_EQ(dismissals, 1);
    clock().advance(350ms);
    EXPECT_EQ(openedNotes, QList<QUuid>{noteID});
    QFile::remove(*saved[0].audio);
}

// A connection refused or closed before any audio ends the stream on its own: the screen stays
// with the reason instead of vanishing, and Done or Cancel close it without a note.
TEST_F(LiveMeetingTest, AStreamThatEndsBeforeAnyAudioKeepsTheScreenWithTheReason)
{
    for (bool viaDone : {true, false}) {
        SCOPED_TRACE(viaDone ? "Done" : "Cancel");
        dismissals = 0;
        recording();
        server->closeConnection(QWebSocketProtocol::CloseCodeAbnormalDisconnection);
        ASSERT_TRUE(test::waitUntil([&] { return vm->errorText().has_value(); }));
        clock().advance(6s);
        EXPECT_EQ(dismissals, 0);
        EXPECT_TRUE(saved.isEmpty());
        ASSERT_FALSE(vm->transcriptRows().isEmpty());
        EXPECT_EQ(vm->transcriptRows().first().kind, Kind::Error);
        EXPECT_FALSE(vm->transcriptRows().first().text.isEmpty());
        EXPECT_FALSE(vm->live().isRunning());
        if (viaDone)
            vm->stopAndSave();
        else
            vm->discardLive();
        EXPECT_EQ(dismissals, 1);
        clock().advance(6s);
        EXPECT_EQ(dismissals, 1);
        EXPECT_TRUE(saved.isEmpty());
        EXPECT_TRUE(openedNotes.isEmpty());
        vm.reset();
    }
}

// A connection that fails before any audio shows the program's own sentence under the error block's
// title, never the socket's wording (which goes to the log).
TEST_F(LiveMeetingTest, AFailedConnectionShowsItsReasonInPlainWordsAndLogsTheSocketsOwn)
{
    // Answers the upgrade request as a web server that has no such page.
    QTcpServer noStream;
    ASSERT_TRUE(noStream.listen(QHostAddress::LocalHost));
    QObject::connect(&noStream, &QTcpServer::newConnection, [&] {
        QTcpSocket *socket = noStream.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
        });
    });
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();

    const QString notOpened = QStringLiteral("The live transcription connection could not be opened.");
    const struct
    {
        const char *name;
        std::optional<QUrl> address;
        bool dropAfterOpening;
        QString shown;
        const char *logged;
    } cases[] = {
        {"the upgrade answered 404", QUrl(QStringLiteral("ws://127.0.0.1:%1/stream").arg(noStream.serverPort())), false, notOpened, "404"},
        {"nothing listening", QUrl(QStringLiteral("ws://127.0.0.1:%1/stream").arg(closedPort)), false, notOpened, "refused"},
        {"dropped once open", std::nullopt, true, QStringLiteral("The live transcription connection was closed."), "closed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        streamAddress = c.address;
        QStringList logged;
        static QStringList *s_logged = nullptr;
        s_logged = &logged;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg && s_logged)
                s_logged->append(text);
        });
        if (c.dropAfterOpening) {
            recording();
            server->dropConnection();
        } else {
            make().startLive();
        }
        const bool answered = test::waitUntil([&] { return vm->errorText().has_value(); });
        test::waitUntil([&] { return !logged.filter(QStringLiteral("LiveTranscribeClient")).isEmpty(); });
        qInstallMessageHandler(previous);
        s_logged = nullptr;
        ASSERT_TRUE(answered);
        ASSERT_FALSE(vm->transcriptRows().isEmpty());
        EXPECT_EQ(vm->transcriptRows().first().kind, Kind::Error);
        EXPECT_EQ(vm->transcriptRows().first().text.toStdString(), c.shown.toStdString());
        const QStringList socketLines = logged.filter(QStringLiteral("LiveTranscribeClient"));
        ASSERT_EQ(socketLines.size(), 1) << logged.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(socketLines.first().contains(QLatin1String(c.logged), Qt::CaseInsensitive)) << socketLines.first().toStdString();
        EXPECT_FALSE(socketLines.first().contains(c.shown)) << "the log keeps the socket's own words";
        vm->discardLive();
        vm.reset();
    }
}

TEST_F(LiveMeetingTest, SignedOutShowsTheReasonAndStopClosesWithoutANote)
{
    make(false).startLive();
    EXPECT_EQ(vm->errorText(), QStringLiteral("You need to be signed in to use live mode."));
    ASSERT_FALSE(vm->transcriptRows().isEmpty());
    EXPECT_EQ(vm->transcriptRows().first(), (Row{Kind::Error, std::nullopt, *vm->errorText(), {}}));
    vm->stopAndSave();
    clock().advance(5s);
    EXPECT_TRUE(test::waitUntil([&] { return dismissals == 1; }));
    EXPECT_TRUE(saved.isEmpty());

    // Later empty errors do not clear the shown one.
    vm->showStreamError(QString());
    vm->showStreamError(std::nullopt);
    EXPECT_EQ(vm->errorText(), QStringLiteral("You need to be signed in to use live mode."));
}

// A start that runs nothing (no microphone at all, or signed out) shows its reason beside a card that neither
// says it connects nor offers a stop: Done reads Close and closes at once, and closing the program asks nothing.
TEST_F(LiveMeetingTest, ARefusedStartOffersOnlyAWayOut)
{
    const struct
    {
        const char *name;
        AudioInput::Permission permission;
        bool signedIn;
        QString reason;
    } rows[] = {
        {"no microphone", AudioInput::Permission::NoDevice, true, AudioInput::noDeviceText()},
        {"signed out", AudioInput::Permission::Granted, false, QStringLiteral("You need to be signed in to use live mode.")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        m_permission = row.permission;
        dismissals = 0;
        LiveMeetingViewModel *meeting = &make(row.signedIn);
        vm.release(); // the screen owns its meeting
        LiveMeetingView view(meeting);
        view.resize(430, 820);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        meeting->startLive();
        EXPECT_EQ(meeting->errorText(), row.reason);
        EXPECT_EQ(meeting->status(), Status::Refused);
        EXPECT_EQ(view.statusText(), QStringLiteral("NOT RECORDING"));
        // The card's controls: discard, pause, stop and Done. Only Done shows, as Close.
        QStringList offered;
        for (QAbstractButton *button : view.findChildren<QAbstractButton *>()) {
            if (button->isVisible() && (qobject_cast<ControlFaceButton *>(button) || qobject_cast<RecordButton *>(button)
                                        || qobject_cast<DoneCapsuleButton *>(button)))
                offered << (button->text().isEmpty() ? button->accessibleName() : button->text());
        }
        EXPECT_EQ(offered, QStringList{QStringLiteral("Close")}) << "more than a way out beside the reason";
        DoneCapsuleButton *done = view.findChild<DoneCapsuleButton *>();
        ASSERT_NE(done, nullptr);
        EXPECT_TRUE(done->isEnabled());
        EXPECT_FALSE(view.workInProgress()) << "nothing runs that closing would lose";
        done->click();
        EXPECT_EQ(dismissals, 1) << "closes at once";
        EXPECT_TRUE(saved.isEmpty());
    }
}

// Starting the meeting may wait up to a second for the disk to open its local copy: the screen is
// painted first, so the person sees the meeting at once, and the meeting starts right after, once.
TEST_F(LiveMeetingTest, TheScreenIsPaintedBeforeTheMeetingStarts)
{
    // Notes whether the meeting had started when the screen was first painted.
    class FirstPaint : public QObject
    {
    public:
        explicit FirstPaint(LiveMeetingViewModel &meeting) : m_meeting(meeting) {}
        std::optional<bool> startedThen;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !startedThen)
                startedThen = m_meeting.started();
            return false;
        }

    private:
        LiveMeetingViewModel &m_meeting;
    };

    LiveMeetingViewModel *meeting = &make();
    vm.release(); // the screen owns its meeting
    FirstPaint paint(*meeting);
    LiveMeetingView view(meeting);
    view.installEventFilter(&paint);
    view.resize(430, 820);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    EXPECT_FALSE(meeting->started()) << "the meeting started before the screen could be painted";
    ASSERT_TRUE(test::waitUntil([&] { return meeting->live().isRunning() && server->isConnected(); })) << "the meeting never started";
    ASSERT_TRUE(paint.startedThen.has_value()) << "the screen was never painted";
    EXPECT_FALSE(*paint.startedThen) << "the first paint waited for the start";
    EXPECT_EQ(view.statusText(), QStringLiteral("RECORDING"));

    // Shown again, it goes on with the same meeting.
    view.hide();
    view.show();
    view.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(mic().startCount(), 1);
    EXPECT_EQ(server->connectionCount(), 1);
}

TEST_F(LiveMeetingTest, StoredMeetingLanguagesGoToTheStream)
{
    Preferences::standard().setStringList(QStringLiteral("meeting_languages"), {QStringLiteral("en"), QStringLiteral("ja")});
    recording();
    EXPECT_EQ(server->lastQuery().queryItemValue(QStringLiteral("languages")), QStringLiteral("en,ja"));
}

TEST_F(LiveMeetingTest, TranscriptRowsPlaceChipsWhereTheSpeakerChanges)
{
    recording();
    auto rowsOf = [&](const QJsonObject &m) {
        message(m);
        QList<std::pair<Kind, std::optional<QString>>> out;
        for (const Row &row : vm->transcriptRows())
            out.append({row.kind, row.speaker});
        return out;
    };
    using Rows = QList<std::pair<Kind, std::optional<QString>>>;
    const QString one = QStringLiteral("1"), two = QStringLiteral("2");
    EXPECT_EQ(rowsOf({{"type", "partial"}}), (Rows{{Kind::Listening, {}}}));
    EXPECT_EQ(rowsOf({{"type", "partial"}, {"interim", "hi"}}), (Rows{{Kind::Chip, {}}, {Kind::Interim, {}}}))
        << "interim without segments always has a chip";
    EXPECT_EQ(rowsOf({{"type", "partial"}, {"segments", QJsonArray{segment("a", std::nullopt), segment("b", "2"), segment("c", "2"), segment("d", "2"), segment("e", "1"), segment("f", "2")}}, {"interim", "g"}, {"interim_speaker", "2"}}),
              (Rows{{Kind::Chip, {}}, {Kind::Bubble, {}}, {Kind::Chip, two}, {Kind::Bubble, two}, {Kind::Bubble, two}, {Kind::Bubble, two},
                    {Kind::Chip, one}, {Kind::Bubble, one}, {Kind::Chip, two}, {Kind::Bubble, two}, {Kind::Interim, two}}));
    EXPECT_EQ(rowsOf({{"type", "partial"}, {"segments", QJsonArray{segment("a", "1")}}, {"interim", "g"}, {"interim_speaker", "2"}}),
              (Rows{{Kind::Chip, one}, {Kind::Bubble, one}, {Kind::Chip, two}, {Kind::Interim, two}}));

    // An error stays on top while segments keep arriving.
    vm->showStreamError(QStringLiteral("Live transcription error"));
    EXPECT_EQ(rowsOf({{"type", "partial"}, {"segments", QJsonArray{segment("a", "1")}}}),
              (Rows{{Kind::Error, {}}, {Kind::Chip, one}, {Kind::Bubble, one}}));
}

TEST_F(LiveMeetingTest, SpeakerNamesLettersAndColours)
{
    struct Row
    {
        std::optional<QString> id;
        QString custom;
        QString name;
        QString letter;
        std::optional<int> color; // none: the accent
    };
    const Row rows[] = {
        {QStringLiteral("1"), {}, QStringLiteral("Speaker A"), QStringLiteral("A"), 0},
        {QStringLiteral("2"), QStringLiteral("ann"), QStringLiteral("ann"), QStringLiteral("A"), 1},
        {QStringLiteral("7"), {}, QStringLiteral("Speaker G"), QStringLiteral("G"), 0},
        {QStringLiteral("27"), {}, QStringLiteral("Speaker A"), QStringLiteral("A"), 2},
        {QStringLiteral("+3"), {}, QStringLiteral("Speaker C"), QStringLiteral("C"), 2},
        {QStringLiteral("0"), {}, QStringLiteral("Speaker 0"), QStringLiteral("0"), std::nullopt},
        {QStringLiteral("-4"), {}, QStringLiteral("Speaker -4"), QStringLiteral("-"), std::nullopt},
        {QStringLiteral(" 5"), {}, QStringLiteral("Speaker  5"), QStringLiteral(" "), std::nullopt},
        {QStringLiteral("99999999999999999999"), {}, QStringLiteral("Speaker 99999999999999999999"), QStringLiteral("9"), std::nullopt},
        {QStringLiteral("guest"), {}, QStringLiteral("Speaker guest"), QStringLiteral("G"), std::nullopt},
        {QStringLiteral("3"), QStringLiteral(" \t"), QStringLiteral("Speaker C"), QStringLiteral("C"), 2},
        {QString(), {}, QStringLiteral("Speaker "), QString(), std::nullopt},
        {std::nullopt, {}, QStringLiteral("Speaker"), QStringLiteral("S"), std::nullopt},
    };
    for (const Row &row : rows) {
        QMap<QString, QString> names;
        if (row.id && !row.custom.isEmpty())
            names.insert(*row.id, row.custom);
        const std::string label = row.id.value_or(QStringLiteral("<absent>")).toStdString();
        EXPECT_EQ(LiveSpeakers::name(row.id, names), row.name) << label;
        EXPECT_EQ(LiveSpeakers::avatarLetter(row.id, names), row.letter) << label;
        EXPECT_EQ(LiveSpeakers::colorIndex(row.id), row.color) << label;
    }
}

// A default name is a text a person reads, in the chosen language; the saved note keeps the speakers' ids and only
// the names a person gave, whatever language the meeting was shown in.
TEST_F(LiveMeetingTest, DefaultSpeakerNamesReadInTheChosenLanguageAndAreNeverSaved)
{
    const auto followTheSystemAgain = qScopeGuard([] { LanguageManager::shared().setLanguage(QString()); });
    const struct
    {
        const char *language;
        std::optional<QString> id;
        const char *name, *letter;
    } rows[] = {
        {"de", QStringLiteral("1"), "Sprecher A", "A"},
        {"de", QStringLiteral("27"), "Sprecher A", "A"},
        {"de", QStringLiteral("guest"), "Sprecher guest", "G"},
        {"de", std::nullopt, "Sprecher", "S"},
        {"ja", QStringLiteral("2"), "話者 B", "B"},
        {"ja", std::nullopt, "話者", "話"},
        {"ru", QStringLiteral("3"), "Говорящий C", "C"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::shared().setLanguage(QString::fromLatin1(row.language));
        EXPECT_EQ(LiveSpeakers::name(row.id, {}).toStdString(), row.name) << row.id.value_or(QStringLiteral("<absent>")).toStdString();
        EXPECT_EQ(LiveSpeakers::avatarLetter(row.id, {}).toStdString(), row.letter);
    }
    EXPECT_EQ(BotSpeakers::label(std::nullopt).toStdString(), "Говорящий");

    LanguageManager::shared().setLanguage(QStringLiteral("de"));
    recording();
    message({{"type", "partial"}, {"segments", QJsonArray{segment("Hallo", "1"), segment("Hi", "2")}}});
    EXPECT_EQ(vm->speakerName(QStringLiteral("2")), QStringLiteral("Sprecher B"));
    // Renaming starts from an empty field, not from the shown name, and a name left empty keeps nothing.
    vm->beginRename(QStringLiteral("2"));
    EXPECT_EQ(vm->renameText(), QString());
    vm->commitRename();
    vm->stopAndSave();
    ASSERT_TRUE(test::waitUntil([&] { return server->receivedStop(); }));
    server->sendJson({{"type", "final"}, {"transcript", "Hallo Hi"},
                      {"segments", QJsonArray{segment("Hallo", "1"), segment("Hi", "2")}}});
    ASSERT_TRUE(test::waitUntil([&] { return !saved.isEmpty(); }));
    EXPECT_TRUE(saved[0].names.isEmpty());
    ASSERT_EQ(saved[0].segments.size(), 2);
    EXPECT_EQ(saved[0].segments[0].speaker, std::optional<QString>(QStringLiteral("1")));
    EXPECT_EQ(saved[0].segments[1].speaker, std::optional<QString>(QStringLiteral("2")));
    EXPECT_EQ(saved[0].transcript, QStringLiteral("Hallo Hi"));
    if (saved[0].audio)
        QFile::remove(*saved[0].audio);
}

TEST_F(LiveMeetingTest, RenameTrimsBlankRemovesCancelKeeps)
{
    make();
    const QString one = QStringLiteral("1");
    vm->beginRename(std::nullopt);
    EXPECT_EQ(vm->renamingID(), std::nullopt) << "an absent speaker cannot be renamed";
    vm->beginRename(one);
    EXPECT_EQ(vm->renamingID(), one);
    EXPECT_EQ(vm->renameText(), QString());
    vm->setRenameText(QStringLiteral("  ann \n"));
    vm->commitRename();
    EXPECT_EQ(vm->renamingID(), std::nullopt);
    EXPECT_EQ(vm->speakerName(one), QStringLiteral("ann"));
    EXPECT_EQ(vm->avatarLetter(one), QStringLiteral("A"));

    vm->beginRename(one);
    EXPECT_EQ(vm->renameText(), QStringLiteral("ann")) << "the sheet opens on the stored name";
    vm->setRenameText(QStringLiteral("Bob"));
    vm->cancelRename();
    EXPECT_EQ(vm->speakerName(one), QStringLiteral("ann"));

    vm->beginRename(one);
    vm->setRenameText(QStringLiteral("   "));
    vm->commitRename();
    EXPECT_EQ(vm->speakerName(one), QStringLiteral("Speaker A"));
    EXPECT_TRUE(vm->speakerNames().isEmpty());

    vm->beginRename(QString());
    vm->setRenameText(QStringLiteral("Guest"));
    vm->commitRename();
    EXPECT_EQ(vm->speakerName(QString()), QStringLiteral("Guest")) << "an empty id can be named";
}

// A microphone that stops sending during a live meeting is told on its screen as on the record
// screen: NO AUDIO, the words that what was recorded is kept, resting bars. A pause is no stall, even
// one made during a stall, and the wait for audio starts again at the resume.
TEST_F(LiveMeetingTest, AMicrophoneThatSendsNothingShowsNoAudioUntilAudioComesOrThePause)
{
    recording();
    // The screen owns its meeting.
    LiveMeetingViewModel *meeting = vm.release();
    LiveMeetingView view(meeting);
    view.resize(430, 820);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QWidget *notice = view.findChild<QWidget *>(QStringLiteral("noAudioNotice"));
    ASSERT_NE(notice, nullptr);

    const auto togglePause = [meeting](bool paused) {
        meeting->togglePause();
        ASSERT_TRUE(test::waitUntil([&] { return meeting->live().isPaused() == paused; }));
    };
    const struct
    {
        const char *name;
        std::function<void()> act;
        Status status;
        const char *word;
    } steps[] = {
        {"audio arrives", [&] { mic().pushTone(440, -12, 0.3); clock().advance(100ms); }, Status::Recording, "RECORDING"},
        {"just short of the wait", [&] { clock().advance(StallWatch::stallTime - 200ms); }, Status::Recording, "RECORDING"},
        {"nothing for the wait", [&] { clock().advance(300ms); }, Status::NoAudio, "NO AUDIO"},
        {"audio again", [&] { mic().pushTone(440, -12, 0.3); clock().advance(100ms); }, Status::Recording, "RECORDING"},
        {"stalled again", [&] { clock().advance(StallWatch::stallTime + 100ms); }, Status::NoAudio, "NO AUDIO"},
        {"paused during the stall", [&] { togglePause(true); }, Status::Paused, "PAUSED"},
        {"paused for long", [&] { clock().advance(StallWatch::stallTime * 3); }, Status::Paused, "PAUSED"},
        {"resumed", [&] { togglePause(false); clock().advance(100ms); }, Status::Recording, "RECORDING"},
        {"still nothing after the resume", [&] { clock().advance(StallWatch::stallTime); }, Status::NoAudio, "NO AUDIO"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(meeting->status(), step.status);
        EXPECT_EQ(meeting->live().microphoneStalled(), step.status == Status::NoAudio);
        EXPECT_EQ(view.statusText(), QString::fromLatin1(step.word));
        EXPECT_EQ(notice->isVisible(), step.status == Status::NoAudio) << "the words of a stall";
        EXPECT_EQ(meeting->isCapturing(), step.status == Status::Recording) << "bars move only while audio comes";
    }

    // Saved from the stall: the meeting ends and the stall with it.
    meeting->stopAndSave();
    EXPECT_FALSE(meeting->live().microphoneStalled());
    EXPECT_FALSE(notice->isVisible());
}

// The microphone goes away during a live meeting, as it does when the sound server ends: the screen
// tells it as the record screen does (MICROPHONE LOST and its alert, never the NO AUDIO of a stall),
// the clock stands, and the transcript so far stays. Resume without a microphone says so again and
// stays paused; with one the meeting records again into the same copy. Lost once more, the alert's
// Save Recording saves one note with the audio from before and after the first loss.
TEST_F(LiveMeetingTest, ALostMicrophoneIsToldAsOnTheRecordScreenAndTheMeetingGoesOnOrIsSaved)
{
    recording();
    const QString file = vm->live().audioFileURL().value_or(QString());
    ASSERT_FALSE(file.isEmpty());
    LiveMeetingViewModel *meeting = vm.release(); // the screen owns its meeting
    LiveMeetingView view(meeting);
    view.resize(430, 820);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    meeting->live().handleServerMessage(QString::fromUtf8(
        QJsonDocument(QJsonObject{{"type", "partial"}, {"segments", QJsonArray{segment("Hello there", "1")}}}).toJson()));
    mic().pushTone(440, -12, 1.0);
    clock().advance(2000ms);
    const QList<Row> transcript = meeting->transcriptRows();

    QWidget *notice = view.findChild<QWidget *>(QStringLiteral("noAudioNotice"));
    ASSERT_NE(notice, nullptr);
    ControlFaceButton *pause = nullptr;
    for (ControlFaceButton *button : view.findChildren<ControlFaceButton *>())
        pause = button->accessibleName() == QStringLiteral("Pause") ? button : pause;
    ASSERT_NE(pause, nullptr);
    // The microphone alert the screen shows, if any.
    const auto alert = [&]() -> QMessageBox * {
        for (QMessageBox *box : view.findChildren<QMessageBox *>(QStringLiteral("microphoneAlert"))) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    };
    const auto answer = [&](const QString &text) {
        QMessageBox *box = alert();
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == text)
                return button->click();
        }
        FAIL() << "no " << qPrintable(text) << " on the alert";
    };
    const auto expectLost = [&](const QString &told) {
        EXPECT_EQ(meeting->status(), Status::MicrophoneLost);
        EXPECT_EQ(view.statusText(), QStringLiteral("MICROPHONE LOST"));
        EXPECT_FALSE(notice->isVisible()) << "the lost microphone is told as a stall";
        EXPECT_FALSE(mic().isRunning());
        EXPECT_EQ(meeting->transcriptRows(), transcript) << "the transcript so far did not stay";
        EXPECT_DOUBLE_EQ(meeting->elapsed(), 2.0) << "the clock runs on without a microphone";
        EXPECT_TRUE(meeting->pauseEnabled()) << "no resume is offered";
        EXPECT_EQ(pause->accessibleName(), QStringLiteral("Resume"));
        EXPECT_TRUE(meeting->stopEnabled()) << "the meeting can no longer be saved";
        QMessageBox *box = alert();
        ASSERT_NE(box, nullptr) << "the loss is not told";
        EXPECT_EQ(box->text(), QStringLiteral("Microphone lost"));
        EXPECT_EQ(box->informativeText(), told);
    };

    mic().raiseDeviceLost();
    expectLost(RecordingViewModel::microphoneLostText());
    clock().advance(StallWatch::stallTime * 2);
    expectLost(RecordingViewModel::microphoneLostText());

    // Resume without a microphone: told again, still paused.
    answer(QStringLiteral("Not Now"));
    EXPECT_EQ(alert(), nullptr);
    mic().setStartError(QStringLiteral("no device"));
    pause->click();
    mic().setStartError(QString());
    expectLost(RecordingViewModel::microphoneStillLostText());
    answer(QStringLiteral("Not Now"));

    // A microphone again: the meeting records, and its clock runs from where it stood.
    pause->click();
    EXPECT_EQ(meeting->status(), Status::Recording);
    EXPECT_EQ(view.statusText(), QStringLiteral("RECORDING"));
    EXPECT_EQ(alert(), nullptr);
    EXPECT_TRUE(mic().isRunning());
    mic().pushTone(440, -12, 1.0);
    clock().advance(1000ms);
    EXPECT_NEAR(meeting->elapsed(), 3.0, 1e-9);

    // Lost again, and saved from the alert: one note, with the audio from both sides of the first loss.
    mic().raiseDeviceLost();
    ASSERT_NE(alert(), nullptr);
    QAbstractButton *save = alert()->findChild<QAbstractButton *>(QStringLiteral("saveRecordingButton"));
    ASSERT_NE(save, nullptr);
    save->click();
    EXPECT_TRUE(meeting->saving());
    EXPECT_EQ(alert(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return server->receivedStop(); }));
    server->sendJson({{"type", "final"}, {"transcript", "Hello there"}, {"segments", QJsonArray{segment("Hello there", "1")}}});
    ASSERT_TRUE(test::waitUntil([&] { return !saved.isEmpty(); }));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_FALSE(saved[0].failed);
    EXPECT_EQ(saved[0].audio, file);
    EXPECT_DOUBLE_EQ(saved[0].duration, 2.0);
    EXPECT_NEAR(test::playedSeconds(file), 2.0, 0.06);
    EXPECT_FALSE(mic().isRunning());
    QFile::remove(file);
}

} // namespace
