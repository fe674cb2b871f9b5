#pragma once

// For test programs built with the recorders (src/audio).
#include "audio/live_transcribe_client.h"

#include "support/fake_live_server.h"

#include <memory>
#include <optional>

namespace ombrin::test {

// A live meeting on the program's microphone whose stream goes to a stand-in on this machine, and
// what its end handed over.
struct StandInMeeting
{
    StandInMeeting()
    {
        LiveTranscribeClient::Backend backend;
        backend.streamURL = [this](QStringList languages) -> std::optional<QUrl> { return server.streamURL(languages); };
        client = std::make_unique<LiveTranscribeClient>(backend, nullptr);
        client->onFinished = [this](QString, QList<TranscriptSegment>, std::optional<QString> file) {
            handedOver = file;
            finished = true;
        };
    }

    FakeLiveServer server;
    std::unique_ptr<LiveTranscribeClient> client;
    // The meeting's end handed over its audio file (when it kept one).
    bool finished = false;
    std::optional<QString> handedOver;
};

} // namespace ombrin::test
