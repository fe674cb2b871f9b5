#include "audio/audio_player_service.h"

#include "audio/audio_recorder_service.h"
#include "platform/audio_file_probe.h"
#include "platform/clock.h"
#include "platform/domain_error.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace ombrin {

AudioPlayerService::AudioPlayerService(QObject *parent)
    : QObject(parent)
{
}

AudioPlayerService::~AudioPlayerService()
{
    stopTimer();
    delete m_player;
}

void AudioPlayerService::play(const QString &path)
{
    if (AudioRecorderService::isRecordingActive()) {
        qWarning().noquote() << QStringLiteral("AudioPlayerService: refusing to play — a recording is active.");
        throw DomainError(QString::fromLatin1(errorDomain), 100, QStringLiteral("Cannot play while recording. Stop the recording first."));
    }
    // Read the header first: an unreadable file is refused here, before the player takes it, and
    // the length is known at once rather than when the player has loaded the file.
    QString reason;
    const std::optional<AudioFileInfo> info = AudioFileProbe::probe(path, &reason);
    if (!info)
        throw DomainError(QString::fromLatin1(errorDomain), 1, QStringLiteral("The audio file could not be opened. ") + reason);

    auto *player = new QMediaPlayer(this);
    auto *output = new QAudioOutput(player);
    player->setAudioOutput(output);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this, player](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && player == m_player)
            QMetaObject::invokeMethod(this, &AudioPlayerService::didFinishPlaying, Qt::QueuedConnection);
    });
    connect(player, &QMediaPlayer::errorOccurred, this, [this, player](QMediaPlayer::Error, const QString &text) {
        if (player != m_player)
            return;
        qWarning().noquote() << QStringLiteral("AudioPlayerService: playback failed — ") + text;
        QMetaObject::invokeMethod(this, &AudioPlayerService::didFinishPlaying, Qt::QueuedConnection);
    });
    player->setSource(QUrl::fromLocalFile(path));

    // The previous player goes now, which ends its playback.
    delete m_player;
    m_player = player;
    setDuration(info->duration);
    player->play();
    setIsPlaying(true);
    startTimer();
}

void AudioPlayerService::startTimer()
{
    stopTimer();
    m_timer = Clock::shared().createTimer(this);
    connect(m_timer, &ClockTimer::timeout, this, [this] { setCurrentTime(m_player ? m_player->position() / 1000.0 : 0.0); });
    m_timer->start(std::chrono::milliseconds(refreshMs));
}

void AudioPlayerService::stopTimer()
{
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    m_timer = nullptr;
}

void AudioPlayerService::didFinishPlaying()
{
    setIsPlaying(false);
    setCurrentTime(0);
    stopTimer();
}

void AudioPlayerService::pause()
{
    if (m_player)
        m_player->pause();
    setIsPlaying(false);
    stopTimer();
}

void AudioPlayerService::resume(double rate)
{
    if (m_player)
        m_player->play();
    setIsPlaying(true);
    startTimer();
    setRate(rate);
}

void AudioPlayerService::seek(double seconds)
{
    if (m_player)
        m_player->setPosition(qint64(seconds * 1000.0));
    setCurrentTime(seconds);
}

void AudioPlayerService::setRate(double rate)
{
    if (m_player)
        m_player->setPlaybackRate(rate);
}

void AudioPlayerService::setIsPlaying(bool value)
{
    if (m_isPlaying == value)
        return;
    m_isPlaying = value;
    Q_EMIT isPlayingChanged(value);
}

void AudioPlayerService::setCurrentTime(double value)
{
    if (m_currentTime == value)
        return;
    m_currentTime = value;
    Q_EMIT currentTimeChanged(value);
}

void AudioPlayerService::setDuration(double value)
{
    if (m_duration == value)
        return;
    m_duration = value;
    Q_EMIT durationChanged(value);
}

} // namespace ombrin
