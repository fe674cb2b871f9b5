#include "platform/aac_writer.h"

#include "platform/media_module.h"

namespace ombrin {

AacWriter::AacWriter() = default;

AacWriter::~AacWriter() { finish(); }

bool AacWriter::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

QString AacWriter::path() const
{
    std::lock_guard lock(m_mutex);
    return m_path;
}

QString AacWriter::errorString() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

bool AacWriter::prepare(const Settings &settings)
{
    finish();
    std::lock_guard lock(m_mutex);
    m_error.clear();
    m_settings = settings;
    m_path.clear();
    m_frames.store(0);
    m_kept.store(0);
    m_failed = false;
    if (settings.sampleRate <= 0 || settings.channels <= 0 || settings.bitRate <= 0) {
        m_error = QStringLiteral("invalid audio settings");
        return false;
    }
    const media::Api *api = media::api(&m_error);
    if (!api)
        return false;
    m_encoder = api->makeAacEncoder(settings.sampleRate, settings.channels, settings.bitRate, &m_error);
    return m_encoder != nullptr;
}

bool AacWriter::open(const QString &path)
{
    std::lock_guard lock(m_mutex);
    m_path = path;
    if (!m_encoder || m_open) {
        // Why prepare() failed, when it did.
        if (m_error.isEmpty())
            m_error = QStringLiteral("the encoder is not ready for a file");
        return false;
    }
    // Made 0600 by the encoder: a recording is the person's own.
    m_open = m_encoder->open(path);
    if (!m_open) {
        m_error = m_encoder->error();
        m_encoder.reset();
    }
    return m_open;
}

bool AacWriter::open(const QString &path, const Settings &settings)
{
    return prepare(settings) && open(path);
}

bool AacWriter::write(const qint16 *samples, qsizetype frames)
{
    std::lock_guard lock(m_mutex);
    if (!m_open || m_failed)
        return false;
    if (frames <= 0)
        return true;
    m_frames.fetch_add(frames, std::memory_order_relaxed);
    return encoderAnswered(m_encoder->write(samples, frames));
}

bool AacWriter::writeOut()
{
    std::lock_guard lock(m_mutex);
    if (!m_open || m_failed)
        return false;
    return encoderAnswered(m_encoder->writeOut());
}

bool AacWriter::encoderAnswered(bool succeeded)
{
    m_kept.store(m_encoder->keptFrames(), std::memory_order_relaxed);
    if (succeeded)
        return true;
    m_failed = true;
    m_error = m_encoder->error();
    return false;
}

bool AacWriter::finish()
{
    std::lock_guard lock(m_mutex);
    // Prepared and never given a file: nothing to finish.
    if (!m_open) {
        m_encoder.reset();
        return true;
    }
    m_open = false;
    const bool ok = m_encoder->finish() && !m_failed;
    m_kept.store(m_encoder->keptFrames(), std::memory_order_relaxed);
    if (!ok)
        m_error = m_encoder->error();
    m_encoder.reset();
    return ok;
}

} // namespace ombrin
