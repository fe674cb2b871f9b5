/*
 * Polls a frame counter on a timer and reports a stall once it has stood still for stallTime; a
 * changed count ends the stall.
 */
#include "audio/stall_watch.h"

#include "platform/clock.h"

#include <QDebug>

namespace ombrin {

StallWatch::StallWatch(std::function<qint64()> arrived, const char *owner, QObject *parent)
    : QObject(parent)
    , m_arrived(std::move(arrived))
    , m_owner(owner)
{
}

void StallWatch::watch()
{
    rest();
    // The baseline is the present count, so frames from before a pause are not taken for new
    // audio.
    m_framesSeen = m_arrived();
    m_framesSeenAtMs = Clock::shared().monotonicMs();
    m_timer = Clock::shared().createTimer(this);
    connect(m_timer, &ClockTimer::timeout, this, &StallWatch::check);
    m_timer->start(checkEvery);
}

void StallWatch::rest()
{
    if (m_timer) {
        m_timer->stop();
        // Deletion is deferred because a stalledChanged slot may call rest() from within this
        // timer's own timeout.
        m_timer->deleteLater();
    }
    m_timer = nullptr;
    setStalled(false);
}

void StallWatch::check()
{
    const qint64 arrived = m_arrived();
    const qint64 now = Clock::shared().monotonicMs();
    if (arrived != m_framesSeen) {
        m_framesSeen = arrived;
        m_framesSeenAtMs = now;
        setStalled(false);
    } else if (now - m_framesSeenAtMs >= stallTime.count()) {
        // With the last change seen at 10000 ms, a check at 12950 does nothing and one at 13000
        // reports.
        setStalled(true);
    }
}

void StallWatch::setStalled(bool value)
{
    if (m_stalled == value)
        return;
    m_stalled = value;
    if (value)
        qWarning().nospace() << m_owner << ": no audio has arrived for " << stallTime.count()
                             << " ms; the recording keeps what was written";
    Q_EMIT stalledChanged(value);
}

} // namespace ombrin
