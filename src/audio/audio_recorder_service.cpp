#include "audio/audio_recorder_service.h"

#include "platform/clock.h"
#include "platform/domain_error.h"
#include "platform/paths.h"

#include <QDir>

#include <cmath>

namespace ombrin {

AudioRecorderService::AudioRecorderService(QObject *parent)
    : QObject(parent)
    , m_input(AudioInput::create())
    , m_stall(new StallWatch([this] { return m_capture ? m_capture->arrived.load(std::memory_order_acquire) : 0; },
                             "AudioRecorderService", this))
{
    connect(m_stall, &StallWatch::stalledChanged, this, [this](bool stalled) {
        Q_EMIT microphoneStalledChanged(stalled);
        Q_EMIT changed();
    });
    connect(m_input.get(), &AudioInput::interruptionBegan, this, &AudioRecorderService::onInterruptionBegan);
    connect(m_input.get(), &AudioInput::interruptionEnded, this, &AudioRecorderService::onInterruptionEnded);
    connect(m_input.get(), &AudioInput::deviceLost, this, &AudioRecorderService::onDeviceLost);
    connect(RecordingFile::events(), &RecordingFileEvents::fileFailed, this, &AudioRecorderService::onFileFailed);
}

AudioRecorderService::~AudioRecorderService()
{
    m_input->stop();
    finishFile();
}

QString AudioRecorderService::recordingsDirectory() const
{
    return Paths::recordingsDir();
}

QString AudioRecorderService::startRecording()
{
    const QString name =
        QStringLiteral("recording_") + Clock::secondsText(Clock::shared().secondsSince1970()) + QStringLiteral(".m4a");
    const QString path = recordingsDirectory() + QLatin1Char('/') + name;

    AacWriter::Settings settings;
    settings.sampleRate = m_input->sampleRate();
    settings.channels = m_input->channelCount();
    settings.bitRate = 64000;
    if (m_input->sampleRate() != 44100 || m_input->channelCount() != 1)
        throw DomainError(QString::fromLatin1(errorDomain), 2, QStringLiteral(QT_TRID_NOOP("Failed to prepare recorder.")));
    auto file = RecordingFile::open(path, settings);
    // A file that cannot be made says so at once; a disk that does not answer in time (a stalled
    // file system) gets what is recorded when it does.
    if (file->waitForOpen() == RecordingFile::Opening::failed) {
        // FFmpeg's own words go to the log; the person reads why in their language.
        qWarning().noquote() << "AudioRecorderService: the recording's file could not be made: " + file->errorString();
        throw DomainError(QStringLiteral("AacWriter"), 1, RecordingFile::notMadeText());
    }

    // A previous recording's file (none after a clean stop) is finished now.
    m_input->stop();
    finishFile();
    m_capture = std::make_shared<Capture>(file);
    if (!startCapture()) {
        // Nothing was captured: the empty file is of no use to anyone, once its thread is done.
        finishFile();
        m_capture.reset();
        RecordingFile::removeWhenFinished(path);
        // The input's own reason, which the screen puts after its "Failed to start recording:".
        const QString reason = m_input->errorString();
        throw DomainError(QString::fromLatin1(errorDomain), 3,
                          reason.isEmpty() ? QStringLiteral(QT_TRID_NOOP("The microphone could not be started.")) : reason);
    }

    m_currentFile = path;
    setMicrophoneLost(false);
    setFileFailed(false);
    setRecording(true);
    m_activity = RecordingActivity::begin();
    setPaused(false);
    m_pausedByInterruption = false;
    setRecordingTime(0);
    startTimers();
    return path;
}

// Capture thread: meter and encode one buffer, unless paused.
void AudioRecorderService::Capture::take(const qint16 *samples, qsizetype frames)
{
    if (paused.load(std::memory_order_acquire))
        return;
    arrived.fetch_add(frames, std::memory_order_release);
    meter.add(samples, frames);
    file->write(samples, frames);
}

void AudioRecorderService::onFileFailed(const QString &path)
{
    if (!m_isRecording || !m_capture || m_capture->file->path() != path || m_fileFailed)
        return;
    const QString error = m_capture->file->errorString();
    qWarning().noquote() << "AudioRecorderService: encoder error: " + (error.isEmpty() ? QStringLiteral("unknown") : error);
    // Nothing more reaches the file: the microphone goes off rather than seem to record.
    m_input->stop();
    pauseRecording();
    // The clock shows what the note will hold.
    setRecordingTime(m_capture->file->keptSeconds());
    setFileFailed(true);
}

void AudioRecorderService::finishFile()
{
    // Stop hands over a finished file when the disk answers in time; a stalled one gets it later.
    if (m_capture && !m_capture->file->finishWithin(RecordingFile::finishWait))
        qWarning().nospace() << "AudioRecorderService: the recording's file was not finished within "
                             << RecordingFile::finishWait.count() << " ms; it is finished when the disk answers";
}

void AudioRecorderService::pauseRecording()
{
    // At the moment it is pressed: what the input captured until now is kept, to the last sample,
    // and goes to the disk now rather than with the next fragment, which may be a second away: a
    // kill while the recording stands paused costs it only the few tens of milliseconds the
    // encoder still works on.
    if (m_capture)
        m_input->flush([capture = m_capture] {
            capture->paused = true;
            capture->file->writeOut();
        });
    m_pausedByInterruption = false;
    setPaused(true);
    stopTimers();
}

bool AudioRecorderService::startCapture()
{
    // The sink holds the capture, never this object.
    return m_input->start([capture = m_capture](const qint16 *samples, qsizetype frames, qint64) { capture->take(samples, frames); },
                          m_input->sampleRate() / 20);
}

void AudioRecorderService::onDeviceLost()
{
    if (!m_isRecording)
        return;
    // Capture has ended; the file keeps what was recorded and stays open, so the recording can
    // be saved, or go on once a device is back.
    pauseRecording();
    setMicrophoneLost(true);
}

void AudioRecorderService::resumeRecording()
{
    // The file takes nothing more.
    if (m_fileFailed)
        return;
    if (m_microphoneLost) {
        // The same file goes on from a newly opened device; without one it stays paused.
        if (!m_capture || !startCapture())
            return;
        setMicrophoneLost(false);
    }
    if (m_capture)
        m_capture->paused = false;
    m_pausedByInterruption = false;
    setPaused(false);
    startTimers();
}

std::optional<QString> AudioRecorderService::stopRecording()
{
    m_input->stop();
    finishFile();
    m_lastRecordingSeconds = m_capture ? m_capture->file->keptSeconds() : 0.0;
    m_lastRecordingFrames = m_capture ? m_capture->file->keptFrames() : 0;
    m_lastRecordingFailed = m_capture && m_capture->file->hasFailed();
    // Stop publishes the idle values even when nothing was started, so observers always hear them.
    setRecording(false, Publish::always);
    m_activity.release();
    setPaused(false, Publish::always);
    setMicrophoneLost(false);
    setFileFailed(false);
    m_pausedByInterruption = false;
    stopTimers();
    setRecordingTime(0, Publish::always);
    std::optional<QString> result = m_currentFile;
    m_currentFile.reset();
    m_capture.reset();
    return result;
}

void AudioRecorderService::startTimers()
{
    stopTimers();
    // The wait for audio starts again with every start and resume.
    m_stall->watch();
    m_timer = Clock::shared().createTimer(this);
    connect(m_timer, &ClockTimer::timeout, this, [this] {
        if (m_capture && m_input->isRunning() && !m_capture->paused)
            setRecordingTime(m_capture->file->elapsedSeconds());
    });
    m_levelTimer = Clock::shared().createTimer(this);
    connect(m_levelTimer, &ClockTimer::timeout, this, [this] {
        // The meter holds the last buffer's power: without audio there is no level to show.
        const float power = m_capture && !m_stall->stalled() ? m_capture->meter.averagePowerDb() : LevelMeter::silenceDb;
        setAudioLevel(levelForPower(power));
    });
    m_timer->start(std::chrono::milliseconds(tickMs));
    m_levelTimer->start(std::chrono::milliseconds(tickMs));
}

void AudioRecorderService::stopTimers()
{
    m_stall->rest();
    for (QPointer<ClockTimer> *t : {&m_timer, &m_levelTimer}) {
        if (*t) {
            (*t)->stop();
            (*t)->deleteLater();
        }
        *t = nullptr;
    }
}

float AudioRecorderService::levelForPower(float powerDb)
{
    const float level = (powerDb + 50.0f) / 50.0f;
    return (std::isnan(level) || level < 0) ? 0.0f : level;
}

QString AudioRecorderService::formatTime(double t)
{
    const int whole = int(t);
    const int tenths = int(std::fmod(t * 10.0, 10.0));
    return QString::asprintf("%02d:%02d.%d", whole / 60, whole % 60, tenths);
}

QString AudioRecorderService::formattedTime() const { return formatTime(m_recordingTime); }

QCoro::Task<AudioInput::Permission> AudioRecorderService::requestPermission()
{
    co_return m_input->permission();
}

void AudioRecorderService::onInterruptionBegan()
{
    if (m_isRecording && !m_isPaused) {
        pauseRecording();
        m_pausedByInterruption = true;
    }
}

void AudioRecorderService::onInterruptionEnded(bool shouldResume)
{
    if (shouldResume && m_isRecording && m_isPaused && m_pausedByInterruption)
        resumeRecording();
}

void AudioRecorderService::setRecording(bool value, Publish publish)
{
    if (publish == Publish::onChange && m_isRecording == value)
        return;
    m_isRecording = value;
    Q_EMIT isRecordingChanged(value);
    Q_EMIT changed();
}

void AudioRecorderService::setPaused(bool value, Publish publish)
{
    if (publish == Publish::onChange && m_isPaused == value)
        return;
    m_isPaused = value;
    Q_EMIT isPausedChanged(value);
    Q_EMIT changed();
}

void AudioRecorderService::setMicrophoneLost(bool value)
{
    if (m_microphoneLost == value)
        return;
    m_microphoneLost = value;
    Q_EMIT microphoneLostChanged(value);
    Q_EMIT changed();
}

void AudioRecorderService::setFileFailed(bool value)
{
    if (m_fileFailed == value)
        return;
    m_fileFailed = value;
    Q_EMIT fileFailedChanged(value);
    Q_EMIT changed();
}

void AudioRecorderService::setRecordingTime(double value, Publish publish)
{
    if (publish == Publish::onChange && m_recordingTime == value)
        return;
    m_recordingTime = value;
    Q_EMIT recordingTimeChanged(value);
    Q_EMIT changed();
}

void AudioRecorderService::setAudioLevel(float value)
{
    if (m_audioLevel == value)
        return;
    m_audioLevel = value;
    Q_EMIT audioLevelChanged(value);
    Q_EMIT changed();
}

} // namespace ombrin
