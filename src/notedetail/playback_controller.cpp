#include "notedetail/playback_controller.h"

#include "audio/audio_player_service.h"
#include "store/duration_text.h"

#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace ombrin {

const QList<float> &PlaybackController::speeds()
{
    static const QList<float> list{0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
    return list;
}

PlaybackController::PlaybackController(AudioPlayerService &player, QObject *parent)
    : QObject(parent)
    , m_player(&player)
{
}

QString PlaybackController::speedLabel(float speed)
{
    if (speed == 1.0f)
        return QStringLiteral("1x");
    // to_chars ignores the locale and rounds exact ties to even as printf's %.2g does.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(speed), std::chars_format::general, 2);
    return QString::fromLatin1(buffer, result.ptr - buffer) + QLatin1Char('x');
}

QString PlaybackController::playbackTimeText(double seconds)
{
    return minutesSecondsText(seconds);
}

void PlaybackController::cycleSpeed()
{
    const qsizetype i = speeds().indexOf(m_speed);
    m_speed = i < 0 ? 1.0f : speeds().at((i + 1) % speeds().size());
    if (m_player)
        m_player->setRate(m_speed);
    Q_EMIT playbackSpeedChanged(m_speed);
}

bool PlaybackController::start(const QString &path)
{
    if (!m_player)
        return false;
    // Resume only a player that has a file: a position left by a seek without audio (a recording
    // was running) must not leave a "playing" state with nothing behind it.
    const bool resumes = m_player->currentTime() > 0 && m_player->audioPlayer();
    try {
        if (resumes) {
            m_player->resume(m_speed);
            return true;
        }
        m_player->play(path);
    } catch (...) {
        return false;
    }
    m_player->setRate(m_speed);
    return true;
}

void PlaybackController::togglePlayback(const QString &path)
{
    if (!m_player)
        return;
    if (m_player->isPlaying()) {
        m_player->pause();
        return;
    }
    start(path);
}

void PlaybackController::moveTo(double seconds)
{
    if (m_player)
        m_player->seek(seconds);
}

void PlaybackController::skipBackward()
{
    if (m_player)
        moveTo(std::max(0.0, m_player->currentTime() - skipSeconds));
}

void PlaybackController::skipForward()
{
    if (m_player)
        moveTo(std::min(m_player->currentTime() + skipSeconds, m_player->duration()));
}

void PlaybackController::scrub(double fraction)
{
    if (m_player)
        moveTo(std::clamp(fraction, 0.0, 1.0) * m_player->duration());
}

void PlaybackController::seekTo(double seconds, const std::optional<QString> &audioPath)
{
    if (!m_player)
        return;
    if (!m_player->isPlaying() && audioPath && QFileInfo(*audioPath).isFile())
        start(*audioPath);
    moveTo(seconds);
}

} // namespace ombrin
