#pragma once

#include "audio/recording_activity.h"
#include "audio/stall_watch.h"
#include "platform/audio_input.h"
#include "platform/level_meter.h"
#include "platform/recording_file.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace ombrin {

class ClockTimer;

// Records the microphone into one AAC file per recording under Documents/Recordings, publishing
// the recorded time and a 0..1 input level twenty times a second. Pauses, resumes and follows
// interruptions of the input. Owned by the recording view model for the life of the program.
class AudioRecorderService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY isPausedChanged)
    Q_PROPERTY(double recordingTime READ recordingTime NOTIFY recordingTimeChanged)
    Q_PROPERTY(float audioLevel READ audioLevel NOTIFY audioLevelChanged)
    Q_PROPERTY(bool microphoneLost READ microphoneLost NOTIFY microphoneLostChanged)
    Q_PROPERTY(bool microphoneStalled READ microphoneStalled NOTIFY microphoneStalledChanged)
    Q_PROPERTY(bool fileFailed READ fileFailed NOTIFY fileFailedChanged)
public:
    static constexpr const char *errorDomain = "AudioRecorder";
    static constexpr int tickMs = 50;
    // No audio for this long while recording counts as a stalled microphone.
    static constexpr std::chrono::milliseconds stallTime = StallWatch::stallTime;

    explicit AudioRecorderService(QObject *parent = nullptr);
    ~AudioRecorderService() override;

    bool isRecording() const { return m_isRecording; }
    bool isPaused() const { return m_isPaused; }
    double recordingTime() const { return m_recordingTime; }
    float audioLevel() const { return m_audioLevel; }
    // The input device went away during the open recording, which is then paused; what was
    // recorded stays in the file. Cleared by a resume that finds a device again, and by stop.
    bool microphoneLost() const { return m_microphoneLost; }
    // The recording runs but no audio has arrived for stallTime (a sound server or device that
    // stopped delivering without going away). The file keeps what was recorded; the flag clears
    // as soon as audio arrives again, and with a pause or stop.
    bool microphoneStalled() const { return m_stall->stalled(); }
    // The open recording's file stopped taking audio (a full disk, an I/O error): the recording is
    // paused with the microphone off, as nothing more can be kept, and cannot be resumed; what the
    // file holds can be saved. Cleared by stop.
    bool fileFailed() const { return m_fileFailed; }
    // The open recording's file holds audio a reader finds in it (once it failed: what it kept).
    bool fileHoldsAudio() const { return m_capture && m_capture->file->keptFrames() > 0; }

    // Documents/Recordings, created when missing (a failure is ignored).
    QString recordingsDirectory() const;
    // Opens a new file and starts capturing; returns its path. Throws DomainError.
    QString startRecording();
    void pauseRecording();
    void resumeRecording();
    // Ends the recording; the path of the file that was open, or nothing.
    std::optional<QString> stopRecording();
    // The length of the file the last stop finished: the frames it holds over the rate. That is
    // every frame it took (what recordingTime() showed, and what arrived after the last tick) when
    // the disk took them all or has not answered yet, and what a reader finds in it when the file
    // stopped taking audio.
    double lastRecordingSeconds() const { return m_lastRecordingSeconds; }
    // The last stop's file holds no sample: the microphone gave nothing, or the disk took none.
    bool lastRecordingEmpty() const { return m_lastRecordingFrames == 0; }
    // The last stop's file had stopped taking audio.
    bool lastRecordingFailed() const { return m_lastRecordingFailed; }
    void startTimers();
    void stopTimers();
    // "mm:ss.t" of the recorded time.
    QString formattedTime() const;
    static QString formatTime(double seconds);
    // Granted when the desktop has an input device, NoDevice when it has none.
    QCoro::Task<AudioInput::Permission> requestPermission();

    // Level published for an average power in dB: (power + 50) / 50, never below 0.
    static float levelForPower(float powerDb);

    AudioInput &input() { return *m_input; }

Q_SIGNALS:
    void isRecordingChanged(bool);
    void isPausedChanged(bool);
    void recordingTimeChanged(double);
    void audioLevelChanged(float);
    void microphoneLostChanged(bool);
    void microphoneStalledChanged(bool);
    void fileFailedChanged(bool);
    // Any published value changed (for observers that redraw on every change).
    void changed();

private:
    enum class Publish { onChange, always };
    void setRecording(bool value, Publish publish = Publish::onChange);
    void setPaused(bool value, Publish publish = Publish::onChange);
    void setRecordingTime(double value, Publish publish = Publish::onChange);
    void setAudioLevel(float value);
    void onInterruptionBegan();
    void onInterruptionEnded(bool shouldResume);
    void onDeviceLost();
    bool startCapture();
    void setMicrophoneLost(bool value);
    void setFileFailed(bool value);
    // GUI thread: the file at path stopped taking audio.
    void onFileFailed(const QString &path);
    // Asks the file's own thread to finish it, waiting for the disk at most RecordingFile::finishWait.
    void finishFile();

    // What the capture thread hands the audio to, shared with it: a call that returns after the
    // recording was let go (past Stop, or past this object) still finds all it touches. The file
    // queues what it is given for its own thread; the meter and flags are atomic.
    struct Capture
    {
        explicit Capture(std::shared_ptr<RecordingFile> file) : file(std::move(file)) {}
        void take(const qint16 *samples, qsizetype frames);

        const std::shared_ptr<RecordingFile> file;
        LevelMeter meter;
        // Frames handed over while not paused, written or not.
        std::atomic<qint64> arrived{0};
        std::atomic<bool> paused{false};
    };

    std::unique_ptr<AudioInput> m_input;
    std::shared_ptr<Capture> m_capture;

    bool m_isRecording = false;
    bool m_isPaused = false;
    double m_recordingTime = 0;
    double m_lastRecordingSeconds = 0;
    qint64 m_lastRecordingFrames = 0;
    bool m_lastRecordingFailed = false;
    float m_audioLevel = 0;
    // Set when an interruption, not the user, paused the recording: only such a pause is resumed
    // when the interruption ends.
    bool m_pausedByInterruption = false;
    bool m_microphoneLost = false;
    bool m_fileFailed = false;
    StallWatch *m_stall;
    QPointer<ClockTimer> m_timer;
    QPointer<ClockTimer> m_levelTimer;
    std::optional<QString> m_currentFile;
    // Kept from a successful start until stop (pause and interruptions keep it): the note player
    // is quiet meanwhile.
    RecordingActivity::Hold m_activity;
};

} // namespace ombrin
