#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

class QThread;

namespace ombrin::test {

// The live transcription of the backend stand-in. The HTTP fake cannot take a WebSocket, so this
// listens on a port of its own in front of it, on a thread of its own: a WebSocket opened on
// /api/v1/transcribe/stream hears a scripted meeting, and every other connection is passed through
// to the fake untouched. The meeting: lines of two speakers, each growing word by word in the
// interim text at the pace given, then finished as a segment; while the program streams digital
// silence (paused) nobody speaks. The stop message is answered with the final message, which holds
// every line finished so far, and a normal close.
class DemoLiveStream
{
public:
    struct Line
    {
        QString speaker;
        QString text;
    };
    // The meeting of ./dev demo.
    static QList<Line> demoMeeting();

    DemoLiveStream(int backendPort, QList<Line> meeting, std::chrono::milliseconds wordPace);
    ~DemoLiveStream();
    DemoLiveStream(const DemoLiveStream &) = delete;
    DemoLiveStream &operator=(const DemoLiveStream &) = delete;

    int port() const { return m_port; }
    // Off: the stream's WebSocket request goes to the fake like any other, which answers it as
    // scripted there (a refusal).
    void setStreaming(bool on) { m_streaming->store(on); }
    // Meetings that received their final message.
    int finishedMeetings() const { return m_finished->load(); }

private:
    class Front;

    std::unique_ptr<QThread> m_thread;
    Front *m_front = nullptr; // lives on m_thread
    int m_port = 0;
    std::shared_ptr<std::atomic<bool>> m_streaming = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<std::atomic<int>> m_finished = std::make_shared<std::atomic<int>>(0);
};

} // namespace ombrin::test
