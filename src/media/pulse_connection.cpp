#include "media/pulse_connection.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <mutex>
#include <vector>

namespace ombrin::media {

namespace {

// An operation's answer, waited for under the lock. An operation given up on is cancelled before
// this goes, so its callback never reaches it afterwards.
class Operation
{
public:
    explicit Operation(const PulseConnection &connection) : m_connection(connection) {}
    ~Operation()
    {
        if (!m_operation)
            return;
        if (pa_operation_get_state(m_operation) == PA_OPERATION_RUNNING)
            pa_operation_cancel(m_operation);
        pa_operation_unref(m_operation);
    }

    // Waits for the answer of what start() sent; false when none came.
    bool await(pa_operation *operation)
    {
        m_operation = operation;
        if (!operation)
            return false;
        return m_connection.waitUntil([this] { return m_done; });
    }
    void done()
    {
        m_done = true;
        m_connection.wake();
    }

private:
    const PulseConnection &m_connection;
    pa_operation *m_operation = nullptr;
    bool m_done = false;
};

} // namespace

const char *PulseConnection::clientName()
{
    static const QByteArray name = [] {
        QString name = QCoreApplication::applicationName();
        if (name.isEmpty())
            name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        return name.isEmpty() ? QByteArrayLiteral("ombrin") : name.toUtf8();
    }();
    return name.constData();
}

std::shared_ptr<PulseConnection> PulseConnection::shared()
{
    static std::mutex mutex;
    static std::shared_ptr<PulseConnection> current;
    std::lock_guard guard(mutex);
    if (current) {
        Lock lock(*current);
        if (current->isReady())
            return current;
        // Its server took the connection and has not answered since: it has been waited for.
        if (current->isConnecting())
            return nullptr;
    }
    // Streams still on a connection that failed keep it until they go.
    current.reset();
    std::shared_ptr<PulseConnection> made(new PulseConnection);
    const bool ready = made->connect();
    // Kept when it failed too: one still being made is taken once its server answers.
    current = std::move(made);
    return ready ? current : nullptr;
}

bool PulseConnection::connect()
{
    const char *name = clientName();
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name);
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), name, properties);
    pa_proplist_free(properties);
    if (!m_context)
        return false;
    pa_context_set_state_callback(
        m_context,
        [](pa_context *context, void *data) {
            auto *self = static_cast<PulseConnection *>(data);
            if (pa_context_get_state(context) == PA_CONTEXT_READY)
                self->m_unanswered = false;
            self->wake();
        },
        this);
    if (pa_threaded_mainloop_start(m_loop) < 0)
        return false;
    Lock lock(*this);
    // A desktop session runs its sound server already; none is started from here.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    return waitUntil([this] { return pa_context_get_state(m_context) == PA_CONTEXT_READY; });
}

PulseConnection::~PulseConnection()
{
    if (m_context) {
        // Under the lock: the loop's thread may be reading what the server sent right now.
        Lock lock(*this);
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop) {
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }
}

void PulseConnection::closeStream(pa_stream *&stream)
{
    if (!stream)
        return;
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_moved_callback(stream, nullptr, nullptr);
    pa_stream_set_latency_update_callback(stream, nullptr, nullptr);
    if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
        // Given up on while the server made it: it cannot be ended before the server answers, and
        // would then play or record for nobody. The context holds it until it has ended.
        pa_stream_set_state_callback(
            stream,
            [](pa_stream *made, void *) {
                if (pa_stream_get_state(made) == PA_STREAM_READY)
                    pa_stream_disconnect(made);
            },
            nullptr);
    } else {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
    }
    pa_stream_unref(stream);
    stream = nullptr;
}

bool PulseConnection::isReady() const
{
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

bool PulseConnection::isConnecting() const
{
    if (!m_context)
        return false;
    const pa_context_state_t state = pa_context_get_state(m_context);
    return PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY;
}

void PulseConnection::awaitAnswer() const
{
    if (m_unanswered)
        return;
    m_unanswered = true;
    qWarning().nospace() << "PulseConnection: the sound server did not answer within " << answerWait.count()
                         << " ms; calls that need its answer fail at once until it answers";
    // A connection not made yet hears of its server from its state; a made one asks for something
    // small, whose answer says the server is back.
    if (isReady())
        askForAnswer();
}

void PulseConnection::askForAnswer() const
{
    if (pa_operation *operation = pa_context_get_server_info(
            m_context,
            [](pa_context *context, const pa_server_info *info, void *data) {
                auto *self = static_cast<const PulseConnection *>(data);
                // libpulse stops waiting for an answer after a while of its own and says so with none:
                // the server still has not answered, and is asked again.
                if (!info && pa_context_errno(context) == PA_ERR_TIMEOUT) {
                    self->askForAnswer();
                    return;
                }
                self->m_unanswered = false;
                self->wake();
            },
            const_cast<PulseConnection *>(this)))
        pa_operation_unref(operation);
}

bool PulseConnection::waitUntil(const std::function<bool()> &done) const
{
    if (done())
        return true;
    if (m_unanswered)
        return false;
    struct Expiry
    {
        const PulseConnection *connection;
        bool passed = false;
    } expiry{this};
    pa_time_event *timer = pa_context_rttime_new(
        m_context, pa_rtclock_now() + pa_usec_t(answerWait.count()) * PA_USEC_PER_MSEC,
        [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *data) {
            auto *expiry = static_cast<Expiry *>(data);
            expiry->passed = true;
            expiry->connection->wake();
        },
        &expiry);
    while (!done() && !expiry.passed && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
        pa_threaded_mainloop_wait(m_loop);
    if (timer) {
        pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
        api->time_free(timer);
    }
    if (done())
        return true;
    if (expiry.passed && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
        awaitAnswer();
    return false;
}

std::optional<QByteArray> PulseConnection::inputSource()
{
    struct Source
    {
        QByteArray name;
        bool monitor;
    };
    struct Answers
    {
        Operation server;
        Operation sources;
        QByteArray defaultSource;
        std::vector<Source> found;
    };
    Lock lock(*this);
    if (!isReady())
        return std::nullopt;
    Answers answers{Operation(*this), Operation(*this), {}, {}};
    const bool answered =
        answers.server.await(pa_context_get_server_info(
            m_context,
            [](pa_context *, const pa_server_info *info, void *data) {
                auto *answers = static_cast<Answers *>(data);
                if (info && info->default_source_name)
                    answers->defaultSource = info->default_source_name;
                answers->server.done();
            },
            &answers))
        && answers.sources.await(pa_context_get_source_info_list(
            m_context,
            [](pa_context *, const pa_source_info *info, int last, void *data) {
                auto *answers = static_cast<Answers *>(data);
                if (last != 0) {
                    answers->sources.done();
                    return;
                }
                answers->found.push_back({info->name, info->monitor_of_sink != PA_INVALID_INDEX});
            },
            &answers));
    if (!answered)
        return std::nullopt;
    std::optional<QByteArray> first;
    for (const Source &source : answers.found) {
        if (source.monitor)
            continue;
        if (source.name == answers.defaultSource)
            return source.name;
        if (!first)
            first = source.name;
    }
    return first;
}

} // namespace ombrin::media
