#pragma once

#include "support/fake_backend.h"
#include "support/fake_sync_server.h"

namespace ombrin::test {

// The backend stand-in of ./dev demo, also behind the tests that walk the whole program: device
// registration, e-mail sign-in (every address is new, any code verifies), transcription, summaries
// and other AI actions, chat, and sync that keeps the pushed notes and folders in memory.
class DemoBackend
{
public:
    DemoBackend();
    FakeBackend &backend() { return m_backend; }

private:
    FakeBackend m_backend;
    FakeSyncServer m_sync;
};

} // namespace ombrin::test
