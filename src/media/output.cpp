// The default output as a PulseAudio playback stream, pulling from a feed on the thread that
// started it: the output AudioPlayback plays through.
#include "media/media_entry.h"
#include "media/pulse_connection.h"

#include <QIODevice>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>

namespace ombrin::media {

namespace {

using namespace std::chrono_literals;

// How often the server is topped up. It holds as much as it asks for by default (about two
// seconds), so a program busy for a while does not break the sound.
constexpr auto topUpEvery = 20ms;

class StreamOutput final : public PcmOutput
{
public:
    StreamOutput(std::shared_ptr<PulseConnection> connection, std::unique_ptr<QIODevice> feed, std::function<void()> changed)
        : m_connection(std::move(connection))
        , m_feed(std::move(feed))
        , m_changed(std::move(changed))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { topUp(); });
    }

    ~StreamOutput() override
    {
        m_timer.stop();
        if (!m_stream)
            return;
        PulseConnection::Lock lock(*m_connection);
        // Nothing is posted to the receiver any more; what was posted goes with it.
        PulseConnection::closeStream(m_stream);
    }

    // False, and why, when the server has no output to play on.
    bool start(int sampleRate, int channels, QString *error)
    {
        m_spec = pa_sample_spec{PA_SAMPLE_S16LE, uint32_t(sampleRate), uint8_t(channels)};
        m_frameBytes = qsizetype(pa_frame_size(&m_spec));
        {
            PulseConnection::Lock lock(*m_connection);
            m_stream = pa_stream_new(m_connection->context(), PulseConnection::clientName(), &m_spec, nullptr);
            if (!m_stream) {
                m_error = qMax(1, pa_context_errno(m_connection->context()));
                return true;
            }
            pa_stream_set_state_callback(m_stream, &StreamOutput::onStreamState, this);
            const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
            if (pa_stream_connect_playback(m_stream, nullptr, nullptr, flags, nullptr, nullptr) == 0)
                m_connection->waitUntil([this] { return pa_stream_get_state(m_stream) != PA_STREAM_CREATING; });
            if (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
                const int code = pa_context_errno(m_connection->context());
                if (code == PA_ERR_NOENTITY) {
                    *error = QStringLiteral(QT_TRID_NOOP("No audio output is available."));
                    return false;
                }
                m_error = code != 0 ? code : int(PA_ERR_TIMEOUT);
                return true;
            }
        }
        // The first audio goes on the timer's first tick: the state's changes reach an owner that
        // holds this output already.
        m_state = State::Active;
        m_timer.start(topUpEvery);
        return true;
    }

    void suspend() override
    {
        if (m_state != State::Active && m_state != State::Idle)
            return;
        m_heard = processedUSecs();
        cork(true);
        setState(State::Suspended);
    }

    void resume() override
    {
        if (m_state != State::Suspended)
            return;
        cork(false);
        setState(State::Active);
        topUp();
    }

    State state() const override { return m_state; }
    int error() const override { return m_error; }

    // What has been heard: what the server has taken, less what its output still holds, and the
    // time since the server said so (a busy server says it late), never more than was written and
    // never going back.
    qint64 processedUSecs() const override
    {
        if (!m_stream || m_state == State::Stopped)
            return 0;
        if (m_state == State::Suspended)
            return m_heard;
        PulseConnection::Lock lock(*m_connection);
        const pa_timing_info *timing = pa_stream_get_timing_info(m_stream);
        if (!timing)
            return m_heard;
        const qint64 reportedAt = qint64(pa_timeval_load(&timing->timestamp));
        if (reportedAt != m_reportedAt) {
            m_reportedAt = reportedAt;
            // What the output holds, over the last few reports: right after an underrun the
            // numbers are far off and left out.
            if (timing->since_underrun >= 0 && pa_bytes_to_usec(uint64_t(timing->since_underrun), &m_spec) > timing->sink_usec) {
                m_latencies.push_back(qint64(timing->sink_usec));
                if (m_latencies.size() > 10)
                    m_latencies.pop_front();
            }
        }
        qint64 latency = 0;
        for (qint64 each : m_latencies)
            latency += each;
        if (!m_latencies.empty())
            latency /= qint64(m_latencies.size());
        const auto usecsOf = [this](int64_t index) { return index < 0 ? qint64(0) : qint64(pa_bytes_to_usec(uint64_t(index), &m_spec)); };
        timeval now;
        const qint64 sinceReport = qint64(pa_timeval_load(pa_gettimeofday(&now))) - reportedAt;
        // Time goes on only for a stream that was playing when the server said so.
        qint64 heard = usecsOf(timing->read_index) - latency + (timing->playing ? qMax<qint64>(0, sinceReport) : 0);
        heard = qMin(heard, usecsOf(timing->write_index));
        m_heard = qMax(heard, m_heard);
        return m_heard;
    }

private:
    void cork(bool corked)
    {
        PulseConnection::Lock lock(*m_connection);
        if (pa_operation *operation = pa_stream_cork(m_stream, corked ? 1 : 0, nullptr, nullptr))
            pa_operation_unref(operation);
        // What the server holds plays on at once, even when it is less than it waits for to start.
        if (!corked)
            trigger();
    }

    void trigger()
    {
        if (pa_operation *operation = pa_stream_trigger(m_stream, nullptr, nullptr))
            pa_operation_unref(operation);
    }

    void setState(State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        if (m_changed)
            m_changed();
    }

    // Hands the server what the feed has, up to what the server takes now. The feed is read
    // outside the lock: decoding does not hold up the loop's thread.
    void topUp()
    {
        if (m_state != State::Active && m_state != State::Idle)
            return;
        size_t wanted = 0;
        {
            PulseConnection::Lock lock(*m_connection);
            wanted = pa_stream_writable_size(m_stream);
        }
        const qsizetype frames = wanted == size_t(-1) ? 0 : qsizetype(wanted) / m_frameBytes;
        if (frames == 0)
            return;
        QByteArray audio(frames * m_frameBytes, Qt::Uninitialized);
        const qint64 got = m_feed->read(audio.data(), audio.size());
        if (got <= 0) {
            // Nothing more for now: what the server holds plays out, even when that is less than
            // it waits for before it starts.
            if (m_state == State::Active) {
                PulseConnection::Lock lock(*m_connection);
                trigger();
            }
            setState(State::Idle);
            return;
        }
        {
            PulseConnection::Lock lock(*m_connection);
            pa_stream_write(m_stream, audio.constData(), size_t(got), nullptr, 0, PA_SEEK_RELATIVE);
        }
        setState(State::Active);
    }

    // On the loop's thread.
    static void onStreamState(pa_stream *stream, void *data)
    {
        auto *self = static_cast<StreamOutput *>(data);
        self->m_connection->wake();
        if (pa_stream_get_state(stream) != PA_STREAM_FAILED)
            return;
        // The output went with nowhere to move the stream to, or the server went away.
        const int error = qMax(1, pa_context_errno(pa_stream_get_context(stream)));
        QMetaObject::invokeMethod(&self->m_receiver, [self, error] { self->fail(error); }, Qt::QueuedConnection);
    }

    void fail(int error)
    {
        // A stream that failed while it was made is told by start().
        if (m_state == State::Stopped)
            return;
        m_timer.stop();
        m_error = error;
        setState(State::Stopped);
    }

    std::shared_ptr<PulseConnection> m_connection;
    std::unique_ptr<QIODevice> m_feed;
    std::function<void()> m_changed;
    // Where the loop's thread posts what it found; on the thread that started.
    QObject m_receiver;
    QTimer m_timer;
    pa_stream *m_stream = nullptr;
    State m_state = State::Stopped;
    int m_error = 0;
    pa_sample_spec m_spec{};
    qsizetype m_frameBytes = 2;
    mutable qint64 m_heard = 0;
    mutable qint64 m_reportedAt = -1;
    mutable std::deque<qint64> m_latencies;
};

} // namespace

std::unique_ptr<PcmOutput> startOutput(int sampleRate, int channels, std::unique_ptr<QIODevice> feed,
                                       std::function<void()> changed, QString *error)
{
    std::shared_ptr<PulseConnection> connection = PulseConnection::shared();
    if (!connection) {
        *error = QStringLiteral(QT_TRID_NOOP("No audio output is available."));
        return nullptr;
    }
    auto output = std::make_unique<StreamOutput>(std::move(connection), std::move(feed), std::move(changed));
    if (!output->start(sampleRate, channels, error))
        return nullptr;
    return output;
}

} // namespace ombrin::media
