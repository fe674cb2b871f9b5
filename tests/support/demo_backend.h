#pragma once

#include "support/demo_live_stream.h"
#include "support/fake_backend.h"
#include "support/fake_sync_server.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace ombrin::test {

// The backend stand-in of ./dev demo, also behind the tests that walk the whole program: device
// registration, e-mail sign-in (every address is new, any code verifies), transcription, summaries
// and other AI actions, chat, sync that keeps the pushed notes and folders in memory, and a live
// meeting of two speakers (see DemoLiveStream), each line's words arriving at the pace given.
class DemoBackend
{
public:
    static constexpr std::chrono::milliseconds wordPace{250};

    explicit DemoBackend(std::chrono::milliseconds pace = wordPace);
    FakeBackend &backend() { return m_backend; }
    DemoLiveStream &liveStream() { return m_live; }

    // "http://127.0.0.1:<port>": the live stream's port, which passes every other request on.
    QString baseUrl() const;
    // Points the program at the stand-in (standard preference "api_base_url").
    void useAsBackend() const;
    // The live stream is refused with 503, so a live meeting takes the road of a stream that ends
    // before anything was heard.
    void refuseLiveStream();
    // Transcriptions are answered after this much real time (none at first): a slow service.
    void setTranscriptionDelay(std::chrono::milliseconds delay);

private:
    FakeBackend m_backend;
    FakeSyncServer m_sync;
    DemoLiveStream m_live;
    std::shared_ptr<std::atomic<qint64>> m_transcriptionDelayMs = std::make_shared<std::atomic<qint64>>(0);
};

} // namespace ombrin::test
