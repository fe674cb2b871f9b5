#pragma once

#include "platform/clock.h"

#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QString>

namespace ombrin {

// Plays a note's audio file and publishes whether it plays, the position (refreshed every 0.1 s)
// and the file's length. Refuses to start while a file recording runs. The note screen owns one
// per note and drives pause, resume, seek and rate on the player itself or through the helpers.
class AudioPlayerService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setIsPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(double currentTime READ currentTime WRITE setCurrentTime NOTIFY currentTimeChanged)
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)
public:
    static constexpr const char *errorDomain = "AudioPlayer";
    static constexpr int refreshMs = 100;

    explicit AudioPlayerService(QObject *parent = nullptr);
    ~AudioPlayerService() override;

    bool isPlaying() const { return m_isPlaying; }
    double currentTime() const { return m_currentTime; }
    double duration() const { return m_duration; }
    void setIsPlaying(bool value);
    void setCurrentTime(double value);
    void setDuration(double value);

    // The player of the current file (none before the first successful play).
    QMediaPlayer *audioPlayer() const { return m_player; }
    ClockTimer *timer() const { return m_timer; }

    // Plays the file from its start. Throws DomainError: "AudioPlayer" 100 while a recording runs,
    // "AudioPlayer" 1 when the file cannot be read as audio (nothing changes then).
    void play(const QString &path);
    // (Re)starts the position refresh.
    void startTimer();
    void stopTimer();

    // The owner's steps, in their order: pause the player, publish, stop the refresh.
    void pause();
    // Play again, publish, refresh, then set the speed.
    void resume(double rate);
    void seek(double seconds);
    void setRate(double rate);

Q_SIGNALS:
    void isPlayingChanged(bool);
    void currentTimeChanged(double);
    void durationChanged(double);

private:
    void didFinishPlaying();

    bool m_isPlaying = false;
    double m_currentTime = 0;
    double m_duration = 0;
    QPointer<QMediaPlayer> m_player;
    QPointer<ClockTimer> m_timer;
};

} // namespace ombrin
