#pragma once

#include "platform/audio_playback.h"
#include "platform/clock.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace ombrin {

// Plays a note's audio file and publishes whether it plays, the position (refreshed every 0.1 s)
// and the file's length. Quiet while a recording or a live meeting takes the microphone
// (RecordingActivity): refuses to start or resume, and pauses when one starts; it stays paused
// after the recording ends. The note screen owns one per note and drives pause, resume, seek and
// rate on the player itself or through the helpers.
class AudioPlayerService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setIsPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(double currentTime READ currentTime WRITE setCurrentTime NOTIFY currentTimeChanged)
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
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
    // Why the last playback stopped before its end; cleared when a file starts playing.
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }

    // The player of the current file (none before the first successful play).
    AudioPlayback *audioPlayer() const { return m_player; }
    ClockTimer *timer() const { return m_timer; }

    // Plays the file from its start. Throws DomainError: "AudioPlayer" 100 while a recording or a
    // live meeting runs, "AudioPlayer" 1 when the file cannot be read as audio (nothing changes then).
    void play(const QString &path);
    // Ends playback for an owner that is going: the refresh stops and the player and its output go,
    // with nothing published. A later play() starts afresh.
    void release();
    // (Re)starts the position refresh.
    void startTimer();
    void stopTimer();

    // The owner's steps, in their order: pause the player, publish, stop the refresh.
    void pause();
    // Play again, publish, refresh, then set the speed. Refused as play() is while a recording or a
    // live meeting runs (nothing changes then).
    void resume(double rate);
    void seek(double seconds);
    void setRate(double rate);

Q_SIGNALS:
    void isPlayingChanged(bool);
    void currentTimeChanged(double);
    // The file was played to its end: published as not playing, at its start, which the player holds.
    void finished();
    void durationChanged(double);
    void errorMessageChanged();

private:
    // Throws play()'s "AudioPlayer" 100 while a recording or a live meeting runs.
    static void refuseWhileRecording();
    void didFinishPlaying();
    void didFail(const QString &message);
    void setErrorMessage(std::optional<QString> message);

    bool m_isPlaying = false;
    double m_currentTime = 0;
    double m_duration = 0;
    std::optional<QString> m_errorMessage;
    QPointer<AudioPlayback> m_player;
    QPointer<ClockTimer> m_timer;
};

} // namespace ombrin
