/*
 * Runs one live meeting from microphone to saved note. Audio goes to a fake live server, which
 * answers with one scripted partial and one final message, and the pipeline's note comes back to
 * the test as an id. Each step waits for the one before: audio has arrived before the partial is
 * sent, the partial's segment exists before its speaker is renamed, and the final follows the
 * stop.
 */
#include "meetings/live_meeting_view_model.h"

#include "audio/live_transcribe_client.h"
#include "pipeline/notes_pipeline.h"
#include "platform/preferences.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/fake_live_server.h"
#include "support/mic_feeder.h"
#include "support/requirements.h"
#include "support/temp_home.h"

#include <QFile>

using namespace ombrin;

namespace {

class RealLiveMeetingTest : public test::TempHomeTest
{
};

// The test PulseAudio microphone through the live meeting, the fake live server and the notes
// pipeline, to the saved note with its recording.
TEST_F(RealLiveMeetingTest, MeetingFromThePulseAudioMicrophoneBecomesANote)
{
    OMBRIN_REQUIRE(::ombrin::test::MicFeeder::available(), "the test PulseAudio");
    test::MicFeeder feeder(440, -12);
    ASSERT_TRUE(feeder.isOpen());
    test::FakeBackend backend;
    backend.useAsBackend();
    backend.acceptRegistrations();
    Preferences::standard().setString("analytics_host", "");
    test::FakeLiveServer server;
    auto store = NotesSchema::openInMemory();
    NotesViewModel notes(store->mainContext());
    auto *pipeline = new NotesPipeline(notes);

    LiveTranscribeClient::Backend stream;
    // The lambda holds the server by reference. The server is declared before the meeting and so
    // is destroyed after it.
    stream.streamURL = [&server](QStringList languages) -> std::optional<QUrl> { return server.streamURL(languages); };
    std::optional<QUuid> opened;
    LiveMeetingViewModel meeting(LiveMeetingViewModel::pipelineActions(*pipeline), [&](QUuid id) { opened = id; },
                                 new LiveTranscribeClient(stream, nullptr));
    meeting.startLive();
    ASSERT_EQ(meeting.errorText(), std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return server.allAudio().size() >= 32000; }, std::chrono::seconds(15)));
    server.sendText(QStringLiteral(R"({"type":"partial","segments":[{"start":0,"end":1,"text":"Hello team","speaker":"1"}]})"));
    ASSERT_TRUE(test::waitUntil([&] { return meeting.live().segments().size() == 1; }));
    // The rename is keyed by the speaker id from the partial. The final message uses the same id
    // "1", so the name still applies to the saved note.
    meeting.beginRename(QStringLiteral("1"));
    meeting.setRenameText(QStringLiteral("Dana"));
    meeting.commitRename();
    // The pipe microphone can deliver its first second faster than the half-second ticker counts it.
    ASSERT_TRUE(test::waitUntil([&] { return meeting.elapsed() > 0.5; }));
    meeting.stopAndSave();
    ASSERT_TRUE(test::waitUntil([&] { return server.receivedStop(); }));
    server.sendText(QStringLiteral(R"({"type":"final","transcript":"Hello team","segments":[{"start":0,"end":1,"text":"Hello team","speaker":"1"}]})"));
    ASSERT_TRUE(test::waitUntil([&] { return opened.has_value(); }));

    const auto saved = std::find_if(notes.notes().begin(), notes.notes().end(), [&](const LegacyNote &n) { return n.id == *opened; });
    // Must stop the test here, because the checks below dereference the iterator.
    ASSERT_NE(saved, notes.notes().end());
    EXPECT_EQ(saved->transcript, QStringLiteral("Hello team"));
    EXPECT_EQ(saved->title, QStringLiteral("Hello team"));
    EXPECT_EQ(saved->speakerNames, (QMap<QString, QString>{{"1", "Dana"}}));
    ASSERT_TRUE(saved->audioFilePath.has_value());
    EXPECT_TRUE(QFile::exists(*saved->audioFilePath));
    // Holds because the meeting was stopped only after its elapsed time had passed 0.5.
    EXPECT_GT(saved->duration, 0.5);
    QFile::remove(*saved->audioFilePath);
}

} // namespace
