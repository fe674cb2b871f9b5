#include "ui/frame_ticker.h"

#include "platform/clock.h"

namespace ombrin {

FrameTicker &FrameTicker::shared()
{
    static FrameTicker *ticker = new FrameTicker;
    return *ticker;
}

bool FrameTicker::isRunning() const { return m_timer && m_timer->isActive(); }

void FrameTicker::subscribe(QObject *subscriber, std::function<void()> onFrame)
{
    if (!subscriber)
        return;
    if (!m_subscribers.contains(subscriber))
        connect(subscriber, &QObject::destroyed, this, [this, subscriber] { unsubscribe(subscriber); });
    m_subscribers.insert(subscriber, std::move(onFrame));
    // The program's clock may have been replaced (tests install virtual ones): follow it.
    Clock &clock = Clock::shared();
    if (m_clock != &clock || !m_timer) {
        delete m_timer;
        m_clock = &clock;
        m_timer = clock.createTimer(this);
        connect(m_timer, &ClockTimer::timeout, this, &FrameTicker::tick);
    }
    if (!m_timer->isActive())
        m_timer->start(std::chrono::milliseconds(frameIntervalMs));
}

void FrameTicker::unsubscribe(QObject *subscriber)
{
    if (m_subscribers.remove(subscriber) == 0)
        return;
    disconnect(subscriber, &QObject::destroyed, this, nullptr);
    if (m_subscribers.isEmpty() && m_timer)
        m_timer->stop();
}

void FrameTicker::tick()
{
    // A subscriber may unsubscribe (or another subscribe) from its callback.
    const auto subscribers = m_subscribers;
    for (auto it = subscribers.cbegin(); it != subscribers.cend(); ++it) {
        if (m_subscribers.contains(it.key()))
            it.value()();
    }
}

} // namespace ombrin
