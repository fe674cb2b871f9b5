// The default output as a PulseAudio playback stream, fed by a decoding thread of its own: the output
// AudioPlayback plays through.
//
// The decoding thread keeps a couple of seconds decoded ahead of what the server holds, and the loop's
// thread hands the server what it asks for out of that, so neither a busy window nor a busy machine is
// heard. The server itself is asked to hold half a second, which a pause, a new place or a new speed
// drops, and its device a few milliseconds, so each is heard at once; the first of a new place or
// speed is decoded while the old plays on, and written over what the server holds of it, so nothing
// falls silent between. The thread that made the output only asks and reads the place. Nothing runs
// while the stream is paused or has played out: the decoding thread decodes only when the loop's
// thread asks it to, or a new place or speed is asked for.
#include "media/media_entry.h"
#include "media/pulse_connection.h"

#include <QMetaObject>
#include <QObject>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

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
// How far ahead of the server the audio is decoded, how low that may run before the decoding thread
// decodes more, and how much it decodes in one go (so that what it has decoded reaches the server
// before all of it is done).
constexpr auto decodedAhead = 2000ms;
constexpr auto decodeBelow = 1500ms;
constexpr auto decodedAtOnce = 500ms;
// What a restart decodes before it takes the place of what the server holds, little enough that the
// old place is not heard on for long while it is decoded (through the stretcher at another speed, ten
// to forty milliseconds in a build with the sanitizers). The pieces after it start as small and grow
// by half up to decodedAtOnce, so each is decoded before the server has played those before it, also
// on a machine so busy that decoding takes half the time it plays.
constexpr auto decodedOnRestart = 100ms;

qint64 nowUSecs()
{
    timeval now;
    return qint64(pa_timeval_load(pa_gettimeofday(&now)));
}

class StreamOutput final : public PcmOutput
{
public:
    StreamOutput(std::shared_ptr<PulseConnection> connection, PcmDecoder &source, std::function<void()> changed)
        : m_connection(std::move(connection))
        , m_source(source)
        , m_changed(std::move(changed))
    {
    }

    ~StreamOutput() override
    {
        if (m_decoding.joinable()) {
            {
                std::lock_guard lock(m_asksMutex);
                m_quit = true;
            }
            m_asked.notify_one();
            // At most what one piece or one seek takes.
            m_decoding.join();
        }
        if (!m_stream)
            return;
        PulseConnection::Lock lock(*m_connection);
        // Nothing is posted to the receiver any more; what was posted goes with it.
        cancelDrain();
        PulseConnection::closeStream(m_stream);
    }

    // False, and why, when the server has no output to play on.
    bool start(double seconds, double rate, QString *error)
    {
        m_spec = pa_sample_spec{PA_SAMPLE_S16LE, uint32_t(PcmDecoder::outputRate), uint8_t(m_source.channels())};
        m_frameBytes = qsizetype(pa_frame_size(&m_spec));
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
        // smallest piece the server asks for (the loop's thread hands over that often).
        pa_buffer_attr attributes;
        attributes.maxlength = uint32_t(-1);
        attributes.tlength = uint32_t(bytesOf(serverHolds));
        attributes.minreq = uint32_t(bytesOf(deviceHolds));
        // A stream that ran dry (a machine too busy to decode in time) plays again once a piece is
        // there, not once the server holds half a second again: the silence lasts as long as the
        // starvation, where it went on for the time to decode half a second.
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
        m_state = State::Active;
        // The first audio is decoded once the owner holds this output, which then hears of its
        // state's changes.
        ask(seconds, rate, false);
        m_decoding = std::thread([this] { decodeAsAsked(); });
        return true;
    }

    void suspend() override
    {
        if (m_state != State::Active && m_state != State::Idle)
            return;
        {
            PulseConnection::Lock lock(*m_connection);
            heardAt(nowUSecs());
            m_corked = true;
        }
        cork(true);
        setState(State::Suspended);
    }

    void resume() override
    {
        if (m_state != State::Suspended || stopIfFailed())
            return;
        {
            PulseConnection::Lock lock(*m_connection);
            m_corked = false;
            m_runningSince = nowUSecs();
        }
        cork(false);
        setState(State::Active);
        // An end reached before the pause is told again: the owner waits for what is left, or for
        // nothing when the server had played it all as the pause came.
        review();
    }

    void restart(double seconds, double rate, bool carryOn) override
    {
        if (!m_stream || m_state == State::Stopped || stopIfFailed())
            return;
        PulseConnection::Lock lock(*m_connection);
        ask(seconds, rate, carryOn && !m_corked);
        if (m_state == State::Idle || m_state == State::PlayedOut)
            setState(State::Active);
    }

    State state() const override { return m_state; }
    int error() const override { return m_error; }

    std::optional<QString> sourceError() const override
    {
        PulseConnection::Lock lock(*m_connection);
        return m_sourceError;
    }

    double position() const override
    {
        PulseConnection::Lock lock(*m_connection);
        if (m_restartsAsked != m_restartsMade && m_askedPlace)
            return *m_askedPlace;
        const qint64 heard = !m_stream || m_corked || m_state == State::Stopped ? m_heard : heardAt(nowUSecs());
        return m_start + double(heard) / 1e6 * m_rate;
    }

private:
    // A new place or speed for the decoding thread to start from.
    struct Restart
    {
        double seconds = 0;
        double rate = 1;
        bool carryOn = false;
        quint64 number = 0;
    };

    qint64 aheadBytes() const { return m_ahead.size() - m_aheadFrom; } // lock held
    qint64 bytesOf(std::chrono::microseconds span) const
    {
        return qint64(pa_usec_to_bytes(pa_usec_t(span.count()), &m_spec)) / m_frameBytes * m_frameBytes;
    }
    qint64 usecsOf(qint64 bytes) const { return bytes <= 0 ? 0 : qint64(pa_bytes_to_usec(uint64_t(bytes), &m_spec)); }

    // Lock held. Asks the decoding thread for a new place or speed; the last asked is the one it
    // makes. What the old place ended with no longer counts.
    void ask(double seconds, double rate, bool carryOn)
    {
        // A new speed goes on from the place playing, not from one asked for and not yet heard.
        if (m_restartsAsked != m_restartsMade && m_askedPlace)
            carryOn = false;
        const quint64 number = ++m_restartsAsked;
        m_askedPlace = carryOn ? std::nullopt : std::optional<double>(seconds);
        cancelDrain();
        {
            std::lock_guard asks(m_asksMutex);
            m_restart = Restart{seconds, rate, carryOn, number};
        }
        m_asked.notify_one();
    }

    // Lock held. The estimate of what has been heard since the last restart at `now`, from the
    // server's last report.
    qint64 heardAt(qint64 now) const
    {
        if (!m_timing || !m_origin)
            return m_heard;
        // Time goes on from the server's report, but only from one made since the stream last began
        // to play: an older one knows nothing of the pause between.
        const qint64 reportedAt = qint64(pa_timeval_load(&m_timing->timestamp));
        const qint64 since = reportedAt >= m_runningSince ? qMax<qint64>(0, now - reportedAt) : 0;
        // What the device had taken, less what it still held then: a device that takes its audio in
        // large pieces holds much right after it took one, and little just before the next.
        const qint64 taken = usecsOf(m_timing->read_index - *m_origin);
        qint64 heard = taken - qint64(m_timing->sink_usec) + since;
        // Never more than it was given, whether the server says it plays or not: a stream that ran
        // dry (or was flushed) goes on taking silence. One that was not playing then (waiting to
        // start, or run dry) is heard up to what its device had taken.
        heard = qMin(heard, usecsOf(m_written));
        if (!m_timing->playing)
            heard = qMin(heard, taken);
        m_heard = qMax(heard, m_heard);
        return m_heard;
    }

    // Lock held. What will have been heard of the audio since the last restart once the device has
    // played what it holds now: where audio written over the server's now goes on from.
    qint64 heardThroughDevice(qint64 now) const
    {
        const qint64 heard = heardAt(now);
        if (!m_timing || !m_origin || !m_timing->playing)
            return heard;
        return qMin(heard + qint64(m_timing->sink_usec), usecsOf(m_written));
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
        // What the server holds plays on at once, even when it is less than it waits for to start.
        if (!corked)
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

    // On the owner's thread: where the audio of the place asked last has come to. It ends once the
    // decoder has given all of it, and has played out once the server has played it all.
    void review()
    {
        if (m_state == State::Stopped || m_state == State::Suspended)
            return;
        bool ended = false;
        bool playedOut = false;
        {
            PulseConnection::Lock lock(*m_connection);
            const bool current = m_restartsMade == m_restartsAsked;
            ended = current && m_feedEnded;
            playedOut = ended && m_playedOut;
        }
        if (playedOut)
            setState(State::PlayedOut);
        else if (ended)
            setState(State::Idle);
    }

    // From another thread: the owner reviews the state.
    void postReview()
    {
        QMetaObject::invokeMethod(&m_receiver, [this] { review(); }, Qt::QueuedConnection);
    }

    // Lock held, on any thread: asks the decoding thread for more, once.
    void requestDecoding()
    {
        {
            std::lock_guard asks(m_asksMutex);
            if (m_decodingRequested)
                return;
            m_decodingRequested = true;
        }
        m_asked.notify_one();
    }

    // Lock held, on any thread: hands the server what it takes of the audio decoded ahead.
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
        // A place asked for and not made yet is the decoding thread's next work, whatever the old
        // one had left.
        if (m_restartsMade != m_restartsAsked)
            return;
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

    // On the decoding thread, outside the lock: up to `bytes` of what the decoder gives next, in
    // whole frames; nothing once it has given all.
    QByteArray readSource(qint64 bytes)
    {
        QByteArray audio(bytes / m_frameBytes * m_frameBytes, Qt::Uninitialized);
        qint64 got = 0;
        while (got < audio.size()) {
            const qint64 n = m_source.fill(audio.data() + got, audio.size() - got);
            if (n <= 0)
                break;
            got += n;
        }
        audio.truncate(got / m_frameBytes * m_frameBytes);
        return audio;
    }

    // The decoding thread: makes each place or speed asked for, and decodes ahead when the loop's
    // thread asks, until the output goes.
    void decodeAsAsked()
    {
        pthread_setname_np(pthread_self(), "ombrin-decode");
        // Decoding goes before the machine's other work where the system allows a program to raise a
        // thread's priority, as sound servers do theirs: right after a seek or a speed change the server
        // holds only the first piece, and a busy machine that left this thread waiting let it run dry.
        // Elsewhere it runs as the program's other threads do.
        setpriority(PRIO_PROCESS, id_t(gettid()), -10);
        for (;;) {
            std::optional<Restart> restart;
            {
                std::unique_lock asks(m_asksMutex);
                m_asked.wait(asks, [this] { return m_quit || m_restart || m_decodingRequested; });
                if (m_quit)
                    return;
                restart = std::exchange(m_restart, std::nullopt);
                if (!restart)
                    m_decodingRequested = false;
            }
            if (restart)
                makeRestart(*restart);
            else
                decodeAhead();
        }
    }

    // On the decoding thread: the first of a new place or speed, written over what the server holds
    // of the old, which plays on until then.
    void makeRestart(const Restart &restart)
    {
        m_source.startAt(restart.seconds, restart.rate);
        const qint64 firstBytes = bytesOf(decodedOnRestart);
        QByteArray first = readSource(firstBytes);
        // Where the new audio starts: the place asked for, or the first good audio after it when the
        // file was damaged there.
        const double startsAt = first.isEmpty() ? restart.seconds : m_source.startTime();
        // A new speed of the place playing goes on from where the old will have been heard to once
        // the device has played what it holds when the new takes its place: that much of the new is
        // not heard, or the same moment would be heard twice. The old was heard on while the new was
        // decoded, so what is left is topped up to a whole first piece (the server holds nothing else
        // once it is written, and a sliver would run dry before the next piece is decoded on a busy
        // machine) and looked at again: a few rounds at most, each shorter than the one before.
        qint64 skipped = 0;
        for (int round = 0; restart.carryOn && round < 4; ++round) {
            {
                PulseConnection::Lock lock(*m_connection);
                skipped += skipHeard(first, skipped, startsAt, restart.rate, false);
            }
            if (first.size() >= firstBytes)
                break;
            const QByteArray more = readSource(firstBytes - first.size());
            if (more.isEmpty())
                break;
            first.append(more);
        }
        const std::optional<QString> sourceError = first.isEmpty() ? m_source.error() : std::nullopt;
        {
            PulseConnection::Lock lock(*m_connection);
            // The old has played on since the last look: the new takes its place from where it is now, so
            // that the place shown never goes back.
            if (restart.carryOn)
                skipped += skipHeard(first, skipped, startsAt, restart.rate, true);
            m_ahead = first;
            m_aheadFrom = 0;
            m_piece = firstBytes;
            m_feedEnded = first.isEmpty();
            m_sourceError = sourceError;
            // The server's word that it played the old place out no longer counts.
            cancelDrain();
            m_start = startsAt + double(usecsOf(skipped)) / 1e6 * restart.rate;
            m_rate = restart.rate;
            m_written = 0;
            m_origin.reset();
            m_heard = 0;
            m_runningSince = nowUSecs();
            m_restartsMade = restart.number;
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
            if (!m_corked)
                trigger();
            handOver();
        }
        postReview();
    }

    // Lock held, on the decoding thread. Drops from the start of `audio` (the new speed's, from file time
    // `startsAt` at `rate`, of which `skipped` bytes were dropped before) what the old speed will have
    // been heard to once the device has played what it holds; keeps a frame when `keepOne`. Returns the
    // bytes dropped.
    qint64 skipHeard(QByteArray &audio, qint64 skipped, double startsAt, double rate, bool keepOne) const
    {
        const double oldPlace = m_start + double(heardThroughDevice(nowUSecs())) / 1e6 * m_rate;
        const double due = (oldPlace - startsAt) / rate;
        const qint64 dueBytes = due <= 0 ? 0 : bytesOf(std::chrono::microseconds(qint64(due * 1e6)));
        const qint64 most = keepOne && !audio.isEmpty() ? audio.size() - m_frameBytes : audio.size();
        const qint64 drop = qBound<qint64>(0, dueBytes - skipped, most);
        audio.remove(0, drop);
        return drop;
    }

    // On the decoding thread: decodes a piece of what comes next, and asks for the next piece while
    // less than decodedAhead waits. The decoder is read outside the lock: decoding never holds up the
    // loop's thread or the owner's.
    void decodeAhead()
    {
        qint64 wanted = 0;
        quint64 restarts = 0;
        {
            PulseConnection::Lock lock(*m_connection);
            if (m_feedEnded || m_restartsMade != m_restartsAsked)
                return;
            wanted = qMin(bytesOf(decodedAhead) - aheadBytes(), m_piece) / m_frameBytes * m_frameBytes;
            m_piece = qMin(m_piece * 3 / 2 / m_frameBytes * m_frameBytes, bytesOf(decodedAtOnce));
            restarts = m_restartsAsked;
        }
        if (wanted <= 0)
            return;
        const QByteArray audio = readSource(wanted);
        const std::optional<QString> sourceError = audio.isEmpty() ? m_source.error() : std::nullopt;
        {
            PulseConnection::Lock lock(*m_connection);
            // Asked for a new place meanwhile: this audio is of the old one, which the new replaces.
            // The old plays on from what the server holds.
            if (restarts != m_restartsAsked)
                return;
            if (!audio.isEmpty()) {
                m_ahead.append(audio);
            } else {
                m_feedEnded = true;
                m_sourceError = sourceError;
            }
            handOver();
            if (!audio.isEmpty() && aheadBytes() < bytesOf(decodedAhead))
                requestDecoding();
        }
        // Nothing more for now: what the server holds plays out.
        if (audio.isEmpty())
            postReview();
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
        self->postReview();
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
        {
            PulseConnection::Lock lock(*m_connection);
            if (!m_corked)
                heardAt(failedAt);
        }
        m_error = error;
        setState(State::Stopped);
    }

    std::shared_ptr<PulseConnection> m_connection;
    PcmDecoder &m_source;
    std::function<void()> m_changed;
    bool m_changeToTell = false;
    // Where the other threads post; on the owner's thread.
    QObject m_receiver;
    pa_stream *m_stream = nullptr;
    State m_state = State::Stopped;
    int m_error = 0;
    pa_sample_spec m_spec{};
    qsizetype m_frameBytes = 2;

    // What the decoding thread is asked to do, under m_asksMutex (taken after the connection's
    // lock, never before it).
    std::mutex m_asksMutex;
    std::condition_variable m_asked;
    std::optional<Restart> m_restart;
    bool m_decodingRequested = false;
    bool m_quit = false;
    std::thread m_decoding;

    // Under the connection's lock.
    // The restarts asked for and the last one made (whose audio the server has now), and the place
    // the last one asked for, shown until it is made; none for a new speed, which goes on from the
    // place playing.
    quint64 m_restartsAsked = 0;
    quint64 m_restartsMade = 0;
    std::optional<double> m_askedPlace;
    // The file time of the first audio since the last restart, and its speed.
    double m_start = 0;
    double m_rate = 1;
    bool m_corked = false;
    // Decoded and not yet handed to the server: m_ahead from m_aheadFrom.
    QByteArray m_ahead;
    qsizetype m_aheadFrom = 0;
    // The decoder has given all it had for the place made last, and why it stopped when that was not
    // the file's end.
    bool m_feedEnded = false;
    std::optional<QString> m_sourceError;
    // What the decoding thread decodes next in one go.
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

std::unique_ptr<PcmOutput> startOutput(PcmDecoder &source, double seconds, double rate, std::function<void()> changed,
                                       QString *error)
{
    std::shared_ptr<PulseConnection> connection = PulseConnection::shared();
    if (!connection) {
        *error = QStringLiteral(QT_TRID_NOOP("No audio output is available."));
        return nullptr;
    }
    auto output = std::make_unique<StreamOutput>(std::move(connection), source, std::move(changed));
    if (!output->start(seconds, rate, error))
        return nullptr;
    return output;
}

} // namespace ombrin::media
