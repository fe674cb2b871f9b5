// The default input as a PulseAudio record stream: the device behind SystemAudioInput.
#include "media/media_entry.h"
#include "media/pulse_connection.h"
#include "media/source_check.h"

#include "platform/shown_text.h"

#include <QMetaObject>
#include <QObject>

#include <mutex>
#include <optional>

namespace ombrin::media {

namespace {

class StreamCapture final : public PcmCapture
{
public:
    ~StreamCapture() override { stop(); }

    QString start(int bufferBytes, std::function<void()> readyRead, std::function<void(State, int)> changed) override
    {
        stop();
        m_connection = PulseConnection::shared();
        const std::optional<QByteArray> source = m_connection ? m_connection->inputSource() : std::nullopt;
        if (!source) {
            m_connection.reset();
            return QStringLiteral(QT_TRID_NOOP("No audio input device is available."));
        }
        // Lives on the thread that starts, where the callbacks are delivered; deleting it drops what
        // was posted to it and not yet delivered.
        m_receiver = std::make_unique<QObject>();
        m_readyRead = std::move(readyRead);
        m_changed = std::move(changed);

        PulseConnection::Lock lock(*m_connection);
        const pa_sample_spec spec{PA_SAMPLE_S16LE, 44100, 1};
        m_stream = pa_stream_new(m_connection->context(), PulseConnection::clientName(), &spec, nullptr);
        if (!m_stream)
            return failed(pa_context_errno(m_connection->context()));
        pa_stream_set_state_callback(m_stream, &StreamCapture::onStreamState, this);
        pa_stream_set_read_callback(m_stream, &StreamCapture::onReadable, this);
        pa_stream_set_moved_callback(m_stream, &StreamCapture::onMoved, this);
        // The server hands audio over in pieces of half the buffer asked for, so a buffer is
        // about that long behind the microphone.
        pa_buffer_attr attributes;
        attributes.maxlength = uint32_t(-1);
        attributes.fragsize = uint32_t(qMax(2, bufferBytes / 2));
        attributes.tlength = attributes.prebuf = attributes.minreq = uint32_t(-1);
        if (pa_stream_connect_record(m_stream, source->constData(), &attributes, PA_STREAM_ADJUST_LATENCY) < 0)
            return failed(pa_context_errno(m_connection->context()));
        m_connection->waitUntil([this] { return pa_stream_get_state(m_stream) != PA_STREAM_CREATING; });
        if (pa_stream_get_state(m_stream) != PA_STREAM_READY)
            return failed(pa_context_errno(m_connection->context()));
        return {};
    }

    QByteArray readAll() override
    {
        std::lock_guard guard(m_shared.mutex);
        m_shared.posted = false;
        return std::exchange(m_shared.audio, {});
    }

    bool isReading() const override { return m_stream != nullptr; }

    void stop() override
    {
        if (m_stream) {
            PulseConnection::Lock lock(*m_connection);
            release();
        }
        m_connection.reset();
    }

private:
    // What the loop's thread hands the capture's thread.
    struct Shared
    {
        std::mutex mutex;
        QByteArray audio;
        bool posted = false;
    };

    // With the lock held: ends the stream. No callback runs after this, nothing posted by one is
    // delivered, and what was captured and not read goes.
    void release()
    {
        endSourceCheck();
        PulseConnection::closeStream(m_stream);
        m_receiver.reset();
        m_source.reset();
        std::lock_guard guard(m_shared.mutex);
        m_shared.audio.clear();
        m_shared.posted = false;
    }

    // Lock held.
    void endSourceCheck()
    {
        if (!m_sourceCheck)
            return;
        pa_operation_cancel(m_sourceCheck);
        pa_operation_unref(std::exchange(m_sourceCheck, nullptr));
        m_foundMicrophone.reset();
    }

    // With the lock held, on the thread that starts.
    QString failed(int error)
    {
        release();
        // No answer at all is a timeout.
        return QString::fromUtf8(message::audioInputNotOpened).arg(error != 0 ? error : int(PA_ERR_TIMEOUT));
    }

    // On the loop's thread.
    static void onStreamState(pa_stream *stream, void *data)
    {
        auto *self = static_cast<StreamCapture *>(data);
        self->m_connection->wake();
        if (pa_stream_get_state(stream) != PA_STREAM_FAILED || !self->m_receiver || !self->m_changed)
            return;
        // The source went with nowhere to move the stream to, or the server went away.
        const int error = qMax(1, pa_context_errno(pa_stream_get_context(stream)));
        QMetaObject::invokeMethod(self->m_receiver.get(), [self, error] { self->m_changed(State::Stopped, error); },
                                  Qt::QueuedConnection);
    }

    // On the loop's thread.
    static void onReadable(pa_stream *stream, size_t, void *data)
    {
        auto *self = static_cast<StreamCapture *>(data);
        const void *bytes = nullptr;
        size_t size = 0;
        QByteArray audio;
        while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &bytes, &size) == 0 && size > 0) {
            // A hole in the server's buffer is silence of its length.
            if (bytes)
                audio.append(static_cast<const char *>(bytes), qsizetype(size));
            else
                audio.append(qsizetype(size), '\0');
            pa_stream_drop(stream);
        }
        self->hand(self->m_source.take(std::move(audio)));
    }

    // On the loop's thread: hands audio to the capture's thread.
    void hand(const QByteArray &audio)
    {
        if (audio.isEmpty())
            return;
        bool post = false;
        {
            std::lock_guard guard(m_shared.mutex);
            m_shared.audio.append(audio);
            post = !std::exchange(m_shared.posted, true);
        }
        if (post && m_receiver)
            QMetaObject::invokeMethod(m_receiver.get(), [this] { m_readyRead(); }, Qt::QueuedConnection);
    }

    // On the loop's thread: the server moved the stream to another source (its own went away, or
    // the person chose another input). An output's monitor is no microphone: the recording would
    // take the computer's own sound, so that move loses the microphone, as its going away would.
    static void onMoved(pa_stream *stream, void *data)
    {
        auto *self = static_cast<StreamCapture *>(data);
        self->endSourceCheck();
        if (!self->m_source.moved())
            return;
        self->m_sourceCheck = pa_context_get_source_info_by_index(
            pa_stream_get_context(stream), pa_stream_get_device_index(stream),
            [](pa_context *, const pa_source_info *info, int last, void *data) {
                auto *self = static_cast<StreamCapture *>(data);
                if (info) {
                    self->m_foundMicrophone = info->monitor_of_sink == PA_INVALID_INDEX;
                    return;
                }
                if (last == 0)
                    return;
                // The whole answer is in; none at all (the source went again at once) loses the
                // microphone rather than record from a source nobody has looked at.
                pa_operation_unref(std::exchange(self->m_sourceCheck, nullptr));
                if (!std::exchange(self->m_foundMicrophone, std::nullopt).value_or(false)) {
                    self->loseSource(PA_ERR_NOENTITY);
                    return;
                }
                self->hand(self->m_source.answered());
            },
            self);
        if (!self->m_sourceCheck)
            self->loseSource(qMax(1, pa_context_errno(pa_stream_get_context(stream))));
    }

    // On the loop's thread: nothing more is recorded, and the capture's thread hears the source is lost.
    void loseSource(int error)
    {
        m_source.lose();
        // Ends at the server at once: nothing keeps the monitor open for a recording that takes no more.
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        if (m_receiver && m_changed)
            QMetaObject::invokeMethod(m_receiver.get(), [this, error] { m_changed(State::Stopped, error); },
                                      Qt::QueuedConnection);
    }

    std::shared_ptr<PulseConnection> m_connection;
    pa_stream *m_stream = nullptr;
    std::unique_ptr<QObject> m_receiver;
    // Under the connection's lock: where the stream records from, with the audio held while the
    // server is asked, and the asking.
    SourceCheck m_source;
    pa_operation *m_sourceCheck = nullptr;
    // What the answer to the check said so far.
    std::optional<bool> m_foundMicrophone;
    Shared m_shared;
    std::function<void()> m_readyRead;
    std::function<void(State, int)> m_changed;
};

} // namespace

std::unique_ptr<PcmCapture> makeCapture() { return std::make_unique<StreamCapture>(); }

bool hasInputDevice()
{
    const std::shared_ptr<PulseConnection> connection = PulseConnection::shared();
    return connection && connection->inputSource().has_value();
}

} // namespace ombrin::media
