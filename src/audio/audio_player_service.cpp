#include "audio/audio_player_service.h"

#include "audio/recording_activity.h"
#include "platform/audio_file_probe.h"
#include "platform/audio_playback.h"
#include "platform/clock.h"
#include "platform/domain_error.h"
#include "platform/shown_text.h"


namespace ombrin {

AudioPlayerService::AudioPlayerService(QObject *parent)
    : QObject(parent)
{
    // Through speakers the note would be recorded too.
    connect(&RecordingActivity::shared(), &RecordingActivity::started, this, [this] {
        if (!m_isPlaying)
            return;
        qInfo().noquote() << QStringLiteral("AudioPlayerService: pausing — a recording started.");
        pause();
    });
}

AudioPlayerService::~AudioPlayerService() { release(); }

void AudioPlayerService::release()
{
    stopTimer();
    delete m_player;
}

void AudioPlayerService::play(const QString &path)
{
    refuseWhileRecording();
    // Read the header first: an unreadable file is refused here, before the player takes it, and
    // the length is known at once rather than when the player has loaded the file.
    QString reason;
    const std::optional<AudioFileInfo> info = AudioFileProbe::probe(path, &reason);
    if (!info)
        throw DomainError(QString::fromLatin1(errorDomain), 1, QString::fromUtf8(message::audioNotOpened).arg(reason));

    auto *player = new AudioPlayback(this);
    if (!player->open(path)) {
        const QString why = player->errorString();
        delete player;
        throw DomainError(QString::fromLatin1(errorDomain), 1, QString::fromUtf8(message::audioNotOpened).arg(why));
    }
    connect(player, &AudioPlayback::finished, this, [this, player] {
        if (player == m_player)
            didFinishPlaying();
    });
    connect(player, &AudioPlayback::failed, this, [this, player](const QString &message) {
        if (player == m_player)
            didFail(message);
    });

    // The previous player goes now, which ends its playback.
    delete m_player;
    m_player = player;
    setDuration(info->duration);
    setErrorMessage(std::nullopt);
    setIsPlaying(true);
    startTimer();
    // A failure to start is published by didFail, after the start above.
    player->play();
}

void AudioPlayerService::refuseWhileRecording()
{
    if (!RecordingActivity::isActive())
        return;
    qWarning().noquote() << QStringLiteral("AudioPlayerService: refusing to play — a recording is active.");
    throw DomainError(QString::fromLatin1(errorDomain), 100, QStringLiteral(QT_TRID_NOOP("Cannot play while recording. Stop the recording first.")));
}

void AudioPlayerService::startTimer()
{
    stopTimer();
    m_timer = Clock::shared().createTimer(this);
    connect(m_timer, &ClockTimer::timeout, this, [this] { setCurrentTime(m_player ? m_player->position() : 0.0); });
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
    Q_EMIT finished();
}

void AudioPlayerService::didFail(const QString &message)
{
    // An error is not the end of the file: the position stays where playback stopped.
    qWarning().noquote() << QStringLiteral("AudioPlayerService: playback failed — ") + message;
    setIsPlaying(false);
    stopTimer();
    if (m_player)
        setCurrentTime(m_player->position());
    setErrorMessage(message);
}

void AudioPlayerService::setErrorMessage(std::optional<QString> message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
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
    refuseWhileRecording();
    setIsPlaying(true);
    startTimer();
    if (m_player) {
        // The speed is set first, so the resumed audio starts at it.
        m_player->setPlaybackRate(rate);
        m_player->play();
    }
}

void AudioPlayerService::seek(double seconds)
{
    if (m_player)
        m_player->setPosition(seconds);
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
