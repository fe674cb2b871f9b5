/*
 * Keeps one process-wide count of microphone holds: begin() adds one, and a Hold that is still
 * held gives it back once, on release, reassignment or destruction.
 */
#include "audio/recording_activity.h"

namespace ombrin {

RecordingActivity &RecordingActivity::shared()
{
    // Never deleted, so a Hold destroyed during program exit still finds its count.
    static RecordingActivity *activity = new RecordingActivity;
    return *activity;
}

RecordingActivity::Hold RecordingActivity::begin()
{
    // Counted before the signal, so a slot that asks isActive() already gets true.
    ++shared().m_holds;
    Q_EMIT shared().started();
    return Hold(true);
}

RecordingActivity::Hold &RecordingActivity::Hold::operator=(Hold &&other) noexcept
{
    if (this != &other) {
        release();
        m_held = std::exchange(other.m_held, false);
    }
    return *this;
}

void RecordingActivity::Hold::release()
{
    if (std::exchange(m_held, false))
        --shared().m_holds;
}

} // namespace ombrin
