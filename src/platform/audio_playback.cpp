#include "platform/audio_playback.h"

#include "platform/media_module.h"
#include "platform/shown_text.h"

#include <QPointer>

#include <algorithm>

namespace ombrin {

AudioPlayback::AudioPlayback(QObject *parent)
    : QObject(parent)
{
}

AudioPlayback::~AudioPlayback() = default;

bool AudioPlayback::open(const QString &path)
{
    const media::Api *api = media::api(&m_error);
    if (!api)
        return false;
    std::unique_ptr<media::PcmDecoder> source = api->makeDecoder();
    if (!source->open(path, &m_error))
        return false;
    m_error.clear();
    // The output reads from the old source: it goes first.
    dropSink();
    m_playing = false;
    m_source = std::move(source);
    m_heldPosition = 0;
    return true;
}

double AudioPlayback::duration() const { return m_source ? m_source->duration() : 0.0; }

double AudioPlayback::position() const
{
    if (!m_playing || !m_sink)
        return m_heldPosition;
    return std::clamp(m_sink->position(), 0.0, duration());
}

void AudioPlayback::play()
{
    if (!m_source || m_playing)
        return;
    m_playing = true;
    if (m_sink && m_sink->state() == media::PcmOutput::State::Suspended) {
        m_sink->resume();
        // An output whose server went away while the note was paused stops there, and a new one
        // starts from the place held. One that has played all it holds (a note moved to its end
        // while paused) tells so once this has returned: the note ends then.
        if (m_sink->state() != media::PcmOutput::State::Stopped)
            return;
    }
    restartAt(m_heldPosition);
}

void AudioPlayback::pause()
{
    if (!m_playing)
        return;
    m_heldPosition = position();
    m_playing = false;
    if (m_sink)
        m_sink->suspend();
}

void AudioPlayback::setPosition(double seconds)
{
    const double target = std::clamp(seconds, 0.0, duration());
    m_heldPosition = target;
    if (m_playing || m_sink)
        restartAt(target);
}

void AudioPlayback::setPlaybackRate(double rate)
{
    if (!(rate > 0) || rate == m_rate)
        return;
    const double at = position();
    m_rate = rate;
    m_heldPosition = at;
    if (m_playing || m_sink)
        restartAt(at, m_playing);
}

void AudioPlayback::restartAt(double seconds, bool carryOn)
{
    m_heldPosition = seconds;
    // One output serves the whole file: it plays the new place or speed once the first of it is
    // decoded, or goes on from as far as the old went meanwhile.
    if (m_sink) {
        m_sink->restart(seconds, m_rate, carryOn);
        if (m_sink->state() != media::PcmOutput::State::Stopped)
            return;
        // It has stopped for good (its server went away): a new one takes its place.
        dropSink();
    }
    // A paused note without an output holds the place; Play starts one there.
    if (!m_playing)
        return;

    QString error;
    QPointer<AudioPlayback> self = this;
    m_sink = media::api()->startOutput(*m_source, seconds, m_rate, [self] { if (self) self->onSinkState(); }, &error);
    if (!m_sink)
        fail(error);
    else if (m_sink->error() != 0)
        fail(QStringLiteral(QT_TRID_NOOP("The audio output could not be opened.")));
}

void AudioPlayback::onSinkState()
{
    if (!m_sink)
        return;
    using State = media::PcmOutput::State;
    const State state = m_sink->state();
    // An output that failed while the note was paused goes without a word: nothing was playing, and
    // Play starts a new one from the place held, where this one would never play again.
    if (!m_playing) {
        if (state == State::Stopped)
            dropSink();
        return;
    }
    // The end is the server's word that it has played all it was given, not the clock's: a server
    // that stops answering for a while plays the rest once it goes on, and a server that never does
    // leaves the note playing, to be paused, sought or left for another. A file that could not be
    // read on fails there, once all before the failure has been heard.
    if (state == State::PlayedOut) {
        if (const std::optional<QString> error = m_sink->sourceError()) {
            fail(*error);
            return;
        }
        m_playing = false;
        m_heldPosition = 0;
        dropSink();
        Q_EMIT finished();
        return;
    }
    if (state == State::Stopped && m_sink->error() != 0)
        fail(QString::fromUtf8(message::audioOutputStopped).arg(m_sink->error()));
}

void AudioPlayback::dropSink()
{
    m_sink.reset();
}

void AudioPlayback::fail(const QString &message)
{
    m_heldPosition = position();
    m_playing = false;
    dropSink();
    m_error = message;
    Q_EMIT failed(message);
}

} // namespace ombrin
