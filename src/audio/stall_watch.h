#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

namespace ombrin {

class ClockTimer;

// Tells a microphone that stopped sending (a sound server or device that stalled without going
// away) from a quiet one: capture runs, and no frame has arrived for stallTime. The recorder and
// the live meeting each keep one over the frames their capture received. GUI thread only.
class StallWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds stallTime{3000};
    static constexpr std::chrono::milliseconds checkEvery{50};

    // arrived: the frames capture has received so far (read on the GUI thread); owner: the
    // component named in the log.
    StallWatch(std::function<qint64()> arrived, const char *owner, QObject *parent = nullptr);

    // Capture runs (a start or a resume): the wait for audio starts now.
    void watch();
    // Capture is paused or over: nothing is expected, so nothing is stalled.
    void rest();
    bool stalled() const { return m_stalled; }

Q_SIGNALS:
    void stalledChanged(bool stalled);

private:
    void check();
    void setStalled(bool value);

    std::function<qint64()> m_arrived;
    const char *m_owner;
    QPointer<ClockTimer> m_timer;
    qint64 m_framesSeen = 0;
    qint64 m_framesSeenAtMs = 0;
    bool m_stalled = false;
};

} // namespace ombrin
