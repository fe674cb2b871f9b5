// The default output as a PulseAudio playback stream, fed from a feed read on the thread that
// started it: the output AudioPlayback plays through.
//
// The feed is decoded a couple of seconds ahead on the starting thread, and the loop's thread hands
// the server what it asks for out of that, so a window busy for a second or more is never heard.
// The server itself is asked to hold half a second, which a pause, a new place or a new speed drops,
// and its device a few milliseconds, so each is heard at once; the first of a new place or speed is
// decoded before the old is dropped and written over it, so nothing falls silent between. Nothing
// runs while the stream is paused or has played out: the starting thread decodes only when the
// loop's thread asks it to.
#include "media/media_entry.h"
#include "media/pulse_connection.h"

#include <QIODevice>
#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <optional>

namespace ombrin::media {

namespace {

using namespace std::chrono_literals;

// What the server is asked to hold ahead of its device: enough to cover the loop's thread when a busy
// machine wakes it late, little enough that what a pause or a seek drops is soon made up.
constexpr auto serverHolds = 500ms;
// What the device itself is asked to hold. A device that cannot take back what it holds (one over
// Bluetooth, a null sink's monitor) plays it after a pause, a seek or a speed change, and a device
// left to hold the server's half second played a fifth of a second of the old place after each.
constexpr auto deviceHolds = 20ms;
// How far ahead of the server the feed is decoded, how low that may run before the starting thread
// decodes more, and how much it decodes in one go (so neither the first sound nor the window waits
// for all of it).
constexpr auto decodedAhead = 2000ms;
constexpr auto decodeBelow = 1500ms;
constexpr auto decodedAtOnce = 500ms;
// What a restart decodes before it drops what the server holds, little enough that the old place is
// not heard on for long while it is decoded (through the stretcher at another speed, ten to forty
// milliseconds in a build with the sanitizers). The pieces after it start as small and grow by half
// up to decodedAtOnce, so each is decoded before the server has played those before it, also on a
// machine so busy that decoding takes half the time it plays: one of decodedAtOnce right away took
// longer than the first piece plays.
constexpr auto decodedOnRestart = 100ms;

qint64 nowUSecs()
{
    timeval now;
    return qint64(pa_timeval_load(pa_gettimeofday(&now)));
}

class StreamOutput final : public PcmOutput
{
public:
    StreamOutput(std::shared_ptr<PulseConnection> connection, std::unique_ptr<QIODevice> feed, std::function<void()> changed)
        : m_connection(std::move(connection))
        , m_feed(std::move(feed))
        , m_changed(std::move(changed))
    {
    }

    ~StreamOutput() override
    {
        if (!m_stream)
            return;
        PulseConnection::Lock lock(*m_connection);
        // Nothing is posted to the receiver any more; what was posted goes with it.
        cancelDrain();
        PulseConnection::closeStream(m_stream);
    }

    // False, and why, when the server has no output to play on.
    bool start(int sampleRate, int channels, QString *error)
    {
        m_spec = pa_sample_spec{PA_SAMPLE_S16LE, uint32_t(sampleRate), uint8_t(channels)};
        m_frameBytes = qsizetype(pa_frame_size(&m_spec));
        m_piece = bytesOf(decodedAtOnce);
        {
            PulseConnection::Lock lock(*m_connection);
            m_stream = pa_stream_new(m_connection->context(), PulseConnection::clientName(), &m_spec, nullptr);
            if (!m_stream) {
                m_error = qMax(1, pa_context_errno(m_connection->context()));
                return true;
            }
            pa_stream_set_state_callback(m_stream, &StreamOutput::onStreamState, this);
            pa_stream_set_write_callback(m_stream, &StreamOutput::onWritable, this);
            pa_stream_set_latency_update_callback(m_stream, &StreamOutput::onTiming, this);
            // The server's share is the player's choice, not its default of seconds: the audio decoded
            // ahead waits here rather than there. Early requests size the device's own buffer to the
            // smallest piece the server asks for (the loop's thread hands over that often, the window's
            // thread no more often than before).
            pa_buffer_attr attributes;
            attributes.maxlength = uint32_t(-1);
            attributes.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(std::chrono::microseconds(serverHolds).count()), &m_spec));
            attributes.minreq = uint32_t(pa_usec_to_bytes(pa_usec_t(std::chrono::microseconds(deviceHolds).count()), &m_spec));
            // A stream that ran dry (a machine too busy to decode in time) plays again once a piece
            // is there, not once the server holds half a second again: the silence lasts as long as
            // the starvation, where it went on for the time to decode half a second.
            attributes.prebuf = uint32_t(bytesOf(decodedOnRestart));
            attributes.fragsize = uint32_t(-1);
            const auto flags = pa_stream_flags_t(PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_EARLY_REQUESTS);
            if (pa_stream_connect_playback(m_stream, nullptr, &attributes, flags, nullptr, nullptr) == 0)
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
            m_runningSince = nowUSecs();
            // The first audio is decoded once the owner holds this output, which then hears of its
            // state's changes.
            requestDecoding();
        }
        m_state = State::Active;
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
        if (m_state != State::Suspended || stopIfFailed())
            return;
        cork(false);
        setState(State::Active);
        // A feed that ended before the pause is told again: its owner waits for what is left, or
        // for nothing when the server had played it all as the pause came.
        bool ended = false;
        bool playedOut = false;
        {
            PulseConnection::Lock lock(*m_connection);
            ended = m_feedEnded;
            playedOut = m_playedOut;
        }
        if (playedOut)
            setState(State::PlayedOut);
        else if (ended)
            setState(State::Idle);
    }

    qint64 restart(double carryOn) override
    {
        if (!m_stream || m_state == State::Stopped || stopIfFailed())
            return 0;
        // The first of the new audio is decoded before the old is dropped, and takes its place in
        // one go. Decoded after a flush, it left the server dry until the starting thread had
        // decoded: longer than the server's device holds once the stretcher works at another
        // speed, and heard as a gap in the sound.
        const bool carries = carryOn > 0 && m_state != State::Suspended;
        const qint64 heardBefore = carries ? processedUSecs() : 0;
        QByteArray first = readFeed(bytesOf(decodedOnRestart));
        // The old audio was heard on meanwhile: that much of the new is not heard, or the same
        // moment would be heard twice. (What the server's device holds of the old is heard as
        // well, a few milliseconds on most; a device that holds more, as a Bluetooth one may, would
        // have the shown place run ahead of what is heard by all it holds.) What is left is topped
        // up to a whole first piece: the server holds nothing else once it is written, and a
        // sliver would run dry before the next piece is decoded on a busy machine. A few rounds
        // at most; each is shorter than the one before.
        qint64 skipped = 0;
        for (int round = 0; carries && round < 4; ++round) {
            const qint64 wentOn = qint64(double(processedUSecs() - heardBefore) * carryOn);
            const qint64 due = wentOn <= 0 ? 0 : bytesOf(std::chrono::microseconds(wentOn)) / m_frameBytes * m_frameBytes;
            const qint64 drop = qMin<qint64>(qMax<qint64>(0, due - skipped), first.size());
            first.remove(0, drop);
            skipped += drop;
            if (first.size() >= bytesOf(decodedOnRestart))
                break;
            const QByteArray more = readFeed(bytesOf(decodedOnRestart) - first.size());
            if (more.isEmpty())
                break;
            first.append(more);
        }
        bool ended = false;
        {
            PulseConnection::Lock lock(*m_connection);
            m_ahead = first;
            m_aheadFrom = 0;
            m_piece = bytesOf(decodedOnRestart);
            m_feedEnded = first.isEmpty();
            // The server's word that it played the old place out no longer counts.
            cancelDrain();
            m_written = 0;
            m_origin.reset();
            m_heard = 0;
            m_runningSince = nowUSecs();
            // The new audio goes over what the server holds of the old place, from where it plays
            // now (which it says in its next report), all of it at once: the server never holds
            // nothing between the two, as it did for a moment after a flush, which a busy server
            // played as silence. With no new audio the old is flushed.
            if (first.isEmpty()) {
                if (pa_operation *operation = pa_stream_flush(m_stream, nullptr, nullptr))
                    pa_operation_unref(operation);
            } else {
                write(aheadBytes(), PA_SEEK_RELATIVE_ON_READ);
            }
            // It plays at once, though it may be less than a stream that ran dry waits for to
            // start; a paused one is set going by its resume.
            if (m_state != State::Suspended)
                trigger();
            handOver();
            ended = m_feedEnded;
        }
        if (m_state != State::Suspended)
            setState(ended ? State::Idle : State::Active);
        return usecsOf(skipped);
    }

    State state() const override { return m_state; }
    int error() const override { return m_error; }

    // What has been heard of the audio since the start or the last restart: what the server has
    // taken of it, less what its device still holds, and the time since the server said so (a busy
    // server says it late), never more than was written and never going back.
    qint64 processedUSecs() const override
    {
        if (!m_stream || m_state == State::Suspended || m_state == State::Stopped)
            return m_heard;
        PulseConnection::Lock lock(*m_connection);
        return heardAt(nowUSecs());
    }

private:
    qint64 aheadBytes() const { return m_ahead.size() - m_aheadFrom; } // lock held
    qint64 bytesOf(std::chrono::microseconds span) const { return qint64(pa_usec_to_bytes(pa_usec_t(span.count()), &m_spec)); }
    qint64 usecsOf(qint64 bytes) const
    {
        return bytes <= 0 ? 0 : qint64(pa_bytes_to_usec(uint64_t(bytes), &m_spec));
    }

    // Lock held. The estimate of processedUSecs() at `now`, from the server's last report.
    qint64 heardAt(qint64 now) const
    {
        if (!m_timing || !m_origin)
            return m_heard;
        const qint64 reportedAt = qint64(pa_timeval_load(&m_timing->timestamp));
        // Time goes on from the server's report, but only from one made since the stream last began
        // to play: an older one knows nothing of the pause between.
        const qint64 since = reportedAt >= m_runningSince ? qMax<qint64>(0, now - reportedAt) : 0;
        // What the device had taken, less what it still held then: a device that takes its audio in
        // large pieces holds much right after it took one, and little just before the next.
        const qint64 taken = usecsOf(m_timing->read_index - *m_origin);
        qint64 heard = taken - qint64(m_timing->sink_usec) + since;
        // Never more than it was given: a stream that ran dry (or was flushed) goes on taking silence.
        // One that was not playing then (waiting to start, or run dry) is heard up to what its device
        // had taken; one that was goes on taking what it was given.
        heard = qMin(heard, usecsOf(m_written));
        if (!m_timing->playing)
            heard = qMin(heard, taken);
        m_heard = qMax(heard, m_heard);
        return m_heard;
    }

    // A stream that failed plays nothing more, though the word of it may still be on its way from the
    // loop's thread: the output stops now, for the owner that resumes or restarts it to see in
    // state() and start another. The word, when it comes, finds it stopped.
    bool stopIfFailed()
    {
        PulseConnection::Lock lock(*m_connection);
        if (pa_stream_get_state(m_stream) == PA_STREAM_READY)
            return false;
        m_error = qMax(1, pa_context_errno(m_connection->context()));
        m_state = State::Stopped;
        return true;
    }

    void cork(bool corked)
    {
        PulseConnection::Lock lock(*m_connection);
        if (pa_operation *operation = pa_stream_cork(m_stream, corked ? 1 : 0, nullptr, nullptr))
            pa_operation_unref(operation);
        if (corked)
            return;
        m_runningSince = nowUSecs();
        // What the server holds plays on at once, even when it is less than it waits for to start.
        trigger();
    }

    // Lock held.
    void trigger()
    {
        if (pa_operation *operation = pa_stream_trigger(m_stream, nullptr, nullptr))
            pa_operation_unref(operation);
    }

    // The owner hears of the change from the event loop, once the call that made it has returned:
    // it may then drop this output, which the call must never find gone. Changes that come before
    // it is told are told once; the owner reads where they led.
    void setState(State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        if (!m_changed || m_changeToTell)
            return;
        m_changeToTell = true;
        QMetaObject::invokeMethod(&m_receiver, [this] {
            m_changeToTell = false;
            m_changed();
        }, Qt::QueuedConnection);
    }

    // Lock held, on either thread: asks the starting thread to decode more, once.
    void requestDecoding()
    {
        if (m_decodingRequested)
            return;
        m_decodingRequested = true;
        QMetaObject::invokeMethod(&m_receiver, [this] { decode(); }, Qt::QueuedConnection);
    }

    // Lock held, on either thread: hands the server what it takes of the audio decoded ahead.
    void handOver()
    {
        if (pa_stream_get_state(m_stream) != PA_STREAM_READY)
            return;
        const size_t writable = pa_stream_writable_size(m_stream);
        if (writable != size_t(-1))
            write(qMin(qint64(writable), aheadBytes()) / m_frameBytes * m_frameBytes);
        if (m_aheadFrom > 0 && m_aheadFrom * 2 >= m_ahead.size()) {
            m_ahead.remove(0, m_aheadFrom);
            m_aheadFrom = 0;
        }
        if (m_feedEnded) {
            // The last of it plays out, even when it is less than the server waits for to start, and
            // the server says when it has played it all.
            if (aheadBytes() == 0 && !m_drain && !m_playedOut)
                drain();
        } else if (aheadBytes() < bytesOf(decodeBelow)) {
            requestDecoding();
        }
    }

    // Lock held: hands the server the next `bytes` of the audio decoded ahead, after what it holds
    // or (PA_SEEK_RELATIVE_ON_READ) in place of it.
    void write(qint64 bytes, pa_seek_mode_t where = PA_SEEK_RELATIVE)
    {
        if (bytes > 0 && pa_stream_write(m_stream, m_ahead.constData() + m_aheadFrom, size_t(bytes), nullptr, 0, where) == 0) {
            m_aheadFrom += bytes;
            m_written += bytes;
        }
    }

    // On the starting thread, outside the lock: up to `bytes` of what the feed gives next, in whole
    // frames; nothing once it has given all.
    QByteArray readFeed(qint64 bytes)
    {
        QByteArray audio(bytes / m_frameBytes * m_frameBytes, Qt::Uninitialized);
        const qint64 got = audio.isEmpty() ? 0 : m_feed->read(audio.data(), audio.size());
        audio.truncate(got > 0 ? got / m_frameBytes * m_frameBytes : 0);
        return audio;
    }

    // On the starting thread: decodes a piece of what comes next, and asks for the next piece while
    // less than decodedAhead waits. The feed is read outside the lock: decoding never holds up the
    // loop's thread.
    void decode()
    {
        qint64 wanted = 0;
        {
            PulseConnection::Lock lock(*m_connection);
            m_decodingRequested = false;
            if (m_feedEnded || m_state == State::Stopped)
                return;
            wanted = qMin(bytesOf(decodedAhead) - aheadBytes(), m_piece) / m_frameBytes * m_frameBytes;
            m_piece = qMin(m_piece * 3 / 2 / m_frameBytes * m_frameBytes, bytesOf(decodedAtOnce));
        }
        if (wanted <= 0)
            return;
        const QByteArray audio = readFeed(wanted);
        {
            PulseConnection::Lock lock(*m_connection);
            if (!audio.isEmpty())
                m_ahead.append(audio);
            else
                m_feedEnded = true;
            handOver();
            if (!audio.isEmpty() && aheadBytes() < bytesOf(decodedAhead))
                requestDecoding();
        }
        // Nothing more for now: what the server holds plays out.
        if (audio.isEmpty() && m_state == State::Active)
            setState(State::Idle);
    }

    // Lock held: asks the server to say when it has played all it was given.
    void drain() { m_drain = pa_stream_drain(m_stream, &StreamOutput::onDrained, this); }

    // Lock held: the answer to a drain asked for before no longer counts.
    void cancelDrain()
    {
        if (m_drain) {
            pa_operation_cancel(m_drain);
            pa_operation_unref(std::exchange(m_drain, nullptr));
        }
        m_playedOut = false;
    }

    // On the loop's thread: the server has played all it was given, or gave up on the question.
    static void onDrained(pa_stream *stream, int success, void *data)
    {
        auto *self = static_cast<StreamOutput *>(data);
        pa_operation_unref(std::exchange(self->m_drain, nullptr));
        if (!success) {
            // Not answered for so long that the question was given up on (a server that stops for
            // half a minute): asked again. A stream that failed is told by its state.
            const int error = pa_context_errno(pa_stream_get_context(stream));
            if (pa_stream_get_state(stream) != PA_STREAM_READY)
                return;
            if (error == PA_ERR_TIMEOUT)
                self->drain();
            else
                self->failed(error);
            return;
        }
        self->m_playedOut = true;
        QMetaObject::invokeMethod(&self->m_receiver, [self] { self->playOut(); }, Qt::QueuedConnection);
    }

    // On the starting thread: the end was heard, unless a restart has come since or a pause holds it.
    void playOut()
    {
        {
            PulseConnection::Lock lock(*m_connection);
            if (!m_playedOut)
                return;
        }
        if (m_state == State::Idle)
            setState(State::PlayedOut);
    }

    // On the loop's thread.
    static void onWritable(pa_stream *, size_t, void *data) { static_cast<StreamOutput *>(data)->handOver(); }

    // On the loop's thread: keeps the server's report, which still tells where playback was once the
    // stream has failed.
    static void onTiming(pa_stream *stream, void *data)
    {
        auto *self = static_cast<StreamOutput *>(data);
        const pa_timing_info *timing = pa_stream_get_timing_info(stream);
        if (!timing)
            return;
        self->m_timing = *timing;
        // The first report that knows where the server put the audio since the restart: what the
        // server had taken then starts it.
        if (!self->m_origin && !timing->write_index_corrupt)
            self->m_origin = timing->write_index - self->m_written;
    }

    // On the loop's thread.
    static void onStreamState(pa_stream *stream, void *data)
    {
        auto *self = static_cast<StreamOutput *>(data);
        self->m_connection->wake();
        // The output went with nowhere to move the stream to, or the server went away.
        if (pa_stream_get_state(stream) == PA_STREAM_FAILED)
            self->failed(pa_context_errno(pa_stream_get_context(stream)));
    }

    // On the loop's thread: the stream plays no more. What was heard is what the server last said,
    // and the time since, up to now.
    void failed(int error)
    {
        const qint64 failedAt = nowUSecs();
        QMetaObject::invokeMethod(&m_receiver, [this, error = qMax(1, error), failedAt] { fail(error, failedAt); },
                                  Qt::QueuedConnection);
    }

    void fail(int error, qint64 failedAt)
    {
        // A stream that failed while it was made is told by start().
        if (m_state == State::Stopped)
            return;
        if (m_state != State::Suspended) {
            PulseConnection::Lock lock(*m_connection);
            heardAt(failedAt);
        }
        m_error = error;
        setState(State::Stopped);
    }

    std::shared_ptr<PulseConnection> m_connection;
    std::unique_ptr<QIODevice> m_feed;
    std::function<void()> m_changed;
    bool m_changeToTell = false;
    // Where the loop's thread posts; on the starting thread.
    QObject m_receiver;
    pa_stream *m_stream = nullptr;
    State m_state = State::Stopped;
    int m_error = 0;
    pa_sample_spec m_spec{};
    qsizetype m_frameBytes = 2;

    // Under the connection's lock.
    // Decoded and not yet handed to the server: m_ahead from m_aheadFrom.
    QByteArray m_ahead;
    qsizetype m_aheadFrom = 0;
    bool m_feedEnded = false;
    bool m_decodingRequested = false;
    // What the starting thread decodes next in one go.
    qint64 m_piece = 0;
    // The server's answer to when it has played all of a feed that ended, while it is awaited, and
    // once it came.
    pa_operation *m_drain = nullptr;
    bool m_playedOut = false;
    // Bytes handed to the server since the start or the last restart, and where in the server's
    // count they begin, once a report has said (a new stream counts from zero).
    qint64 m_written = 0;
    std::optional<qint64> m_origin = 0;
    std::optional<pa_timing_info> m_timing;
    // When the stream last began to play (started, resumed, restarted).
    qint64 m_runningSince = 0;
    mutable qint64 m_heard = 0;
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
