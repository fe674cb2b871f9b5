#pragma once

#include <QObject>

#include <utility>

namespace ombrin {

// Whether a recording or a live meeting is taking the microphone. A note's player keeps quiet
// meanwhile: it refuses to start, and one that plays pauses the moment either starts, so the note
// is not recorded through the speakers. GUI thread only.
class RecordingActivity : public QObject
{
    Q_OBJECT
public:
    // Kept by a recording or a live meeting from the start of its microphone until it ends; the
    // activity lasts while any is kept. Moving one hands it over.
    class Hold
    {
    public:
        Hold() = default;
        Hold(Hold &&other) noexcept : m_held(std::exchange(other.m_held, false)) {}
        Hold &operator=(Hold &&other) noexcept;
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
        ~Hold() { release(); }

        void release();

    private:
        friend class RecordingActivity;
        explicit Hold(bool held) : m_held(held) {}
        bool m_held = false;
    };

    static RecordingActivity &shared();
    static bool isActive() { return shared().m_holds > 0; }
    // Called once the microphone runs: announces the start.
    [[nodiscard]] static Hold begin();

Q_SIGNALS:
    // A recording or a live meeting started taking the microphone.
    void started();

private:
    RecordingActivity() = default;

    int m_holds = 0;
};

} // namespace ombrin
