#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

namespace ombrin {

class Clock;
class ClockTimer;

// One frame clock for every animation on screen (waveforms, the breathing stop square, the
// spinning arc): their repaints fall in the same turn of the event loop, so the window is
// painted and flushed once per frame instead of once per animation. Runs on Clock::shared()
// only while something is subscribed.
class FrameTicker : public QObject
{
    Q_OBJECT
public:
    static constexpr int frameIntervalMs = 50;

    static FrameTicker &shared();

    // Calls onFrame on every frame until unsubscribe or until the subscriber is destroyed.
    void subscribe(QObject *subscriber, std::function<void()> onFrame);
    void unsubscribe(QObject *subscriber);
    bool isSubscribed(const QObject *subscriber) const { return m_subscribers.contains(subscriber); }
    bool isRunning() const;

private:
    FrameTicker() = default;
    void tick();

    QHash<const QObject *, std::function<void()>> m_subscribers;
    QPointer<Clock> m_clock;
    QPointer<ClockTimer> m_timer;
};

} // namespace ombrin
