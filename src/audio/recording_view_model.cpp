#include "audio/recording_view_model.h"

#include "platform/clock.h"
#include "platform/domain_error.h"
#include "platform/recording_file.h"
#include "platform/shown_text.h"
#include "store/supported_language.h"

#include <QPointer>
#include <QUuid>

namespace ombrin {

namespace {

// The text an error shows the user, whatever layer threw it.
QString localizedDescription(const std::exception &error)
{
    if (const auto *domain = dynamic_cast<const DomainError *>(&error))
        return domain->localizedDescription();
    return QString::fromUtf8(error.what());
}

} // namespace

RecordingViewModel::RecordingViewModel(QObject *parent, SetUp setUp)
    : RecordingViewModel(defaultBackend(), parent, setUp)
{
}

RecordingViewModel::RecordingViewModel(Backend backend, QObject *parent, SetUp setUp)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_recorder(new AudioRecorderService(this))
{
    connect(m_recorder, &AudioRecorderService::changed, this, &RecordingViewModel::changed);
    connect(m_recorder, &AudioRecorderService::recordingTimeChanged, this,
            [this](double t) { setShowWarning25(t >= warningStart && t < warningEnd); });
    connect(m_recorder, &AudioRecorderService::microphoneLostChanged, this, [this](bool lost) {
        // A lost microphone records nothing: the screen must not say it is recording.
        if (lost && m_state == RecordingState::recording)
            setState(RecordingState::paused);
        Q_EMIT microphoneLostChanged(lost);
    });
    connect(m_recorder, &AudioRecorderService::microphoneStalledChanged, this, &RecordingViewModel::microphoneStalledChanged);
    connect(m_recorder, &AudioRecorderService::fileFailedChanged, this, [this](bool failed) {
        // The disk took none of it: there is nothing to save, so the recording ends now and says
        // so, rather than offer to save a file that plays nothing.
        if (failed && !m_recorder->fileHoldsAudio()) {
            stopRecording();
            return;
        }
        // Nothing more is kept: the screen must not say it is recording.
        if (failed && m_state == RecordingState::recording)
            setState(RecordingState::paused);
        Q_EMIT fileFailedChanged(failed);
    });
    if (setUp == SetUp::AtCreation)
        this->setUp();
}

void RecordingViewModel::setUp()
{
    if (m_setUpBegun)
        return;
    m_setUpBegun = true;
    askPermissionAndRegister();
}

QCoro::Task<> RecordingViewModel::askPermissionAndRegister()
{
    QPointer<RecordingViewModel> self(this);
    const AudioInput::Permission answer = co_await m_recorder->requestPermission();
    if (!self)
        co_return;
    takePermission(answer);
    if (m_backend.hasToken && !m_backend.hasToken() && m_backend.registerDevice) {
        try {
            co_await m_backend.registerDevice();
        } catch (const std::exception &error) {
            qWarning().noquote() << QStringLiteral("Registration failed: ") + localizedDescription(error);
        }
    }
    if (self)
        m_setUp = true;
}

void RecordingViewModel::startRecording()
{
    // A start before the deferred ask asks now.
    setUp();
    // A microphone connected or taken away since the last answer counts now.
    takePermission(m_recorder->input().permission());
    if (!m_hasPermission) {
        showPermissionRefusal();
        return;
    }
    try {
        m_currentFile = m_recorder->startRecording();
        setState(RecordingState::recording);
    } catch (const std::exception &error) {
        // A microphone gone in the meantime is told as such, in one sentence.
        takePermission(m_recorder->input().permission());
        if (!m_hasPermission)
            showPermissionRefusal();
        else
            showErrorText(QString::fromUtf8(message::recordingNotStarted).arg(localizedDescription(error)));
    }
}

void RecordingViewModel::showPermissionRefusal()
{
    showErrorText(m_permission == AudioInput::Permission::NoDevice
                      ? AudioInput::noDeviceText()
                      : QStringLiteral(QT_TRID_NOOP("Microphone access is required. Please allow it in your desktop's sound or privacy settings.")));
}

void RecordingViewModel::pauseRecording()
{
    m_recorder->pauseRecording();
    setState(RecordingState::paused);
}

void RecordingViewModel::resumeRecording()
{
    // A file that stopped taking audio takes no more: what it holds can only be saved.
    if (m_recorder->fileFailed())
        return;
    m_recorder->resumeRecording();
    if (m_recorder->microphoneLost()) {
        showErrorText(microphoneStillLostText());
        return;
    }
    setState(RecordingState::recording);
}

QString RecordingViewModel::microphoneLostText()
{
    return QStringLiteral(QT_TRID_NOOP("The microphone was disconnected. What was recorded so far is kept — save it now, "
                                       "or reconnect a microphone and resume."));
}

QString RecordingViewModel::nothingKeptText()
{
    return QStringLiteral(QT_TRID_NOOP("Nothing was saved: the disk took none of the recording (it may be full). Free "
                                       "some space, then try again."));
}

QString RecordingViewModel::microphoneStillLostText()
{
    return QStringLiteral(QT_TRID_NOOP("No microphone is available yet. Reconnect one to resume, or save what was recorded."));
}

void RecordingViewModel::cancelRecording()
{
    const std::optional<QString> stopped = m_recorder->stopRecording();
    setState(RecordingState::idle);
    if (stopped)
        RecordingFile::removeWhenFinished(*stopped);
    if (m_currentFile && m_currentFile != stopped)
        RecordingFile::removeWhenFinished(*m_currentFile);
    m_currentFile.reset();
}

QString RecordingViewModel::nothingRecordedText()
{
    return QStringLiteral(QT_TRID_NOOP("Nothing was recorded: no sound came from the microphone. Check that it is "
                                       "connected, switched on and not muted, then try again."));
}

std::optional<LegacyNote> RecordingViewModel::stopRecording()
{
    const std::optional<QString> file = m_recorder->stopRecording();
    const double duration = m_recorder->lastRecordingSeconds();
    // With no recording under way an earlier one may still be transcribed: that state stays.
    if (recordingUnderWay())
        setState(RecordingState::idle);
    m_currentFile.reset();
    if (!file)
        return std::nullopt;
    if (m_recorder->lastRecordingEmpty()) {
        // A file without a sample would make a note that plays nothing and a useless upload. Its
        // removal waits for the disk off this thread, and for a late open.
        RecordingFile::removeWhenFinished(*file);
        showErrorText(m_recorder->lastRecordingFailed() ? nothingKeptText() : nothingRecordedText());
        return std::nullopt;
    }
    LegacyNote note;
    note.id = QUuid::createUuid();
    note.title = QString();
    note.transcript = QString();
    note.audioFilePath = *file;
    note.duration = duration;
    note.createdAt = Clock::shared().now();
    note.updatedAt = Clock::shared().now();
    note.isProcessing = false;
    note.transcriptionStatus = QStringLiteral("processing");
    return note;
}

QCoro::Task<TranscriptionOutcome> RecordingViewModel::transcribe(QString path)
{
    QPointer<RecordingViewModel> self(this);
    // A recording started while an earlier one uploads keeps its own state on screen.
    auto settle = [self](RecordingState to) {
        if (self && (self->m_state == RecordingState::idle || self->m_state == RecordingState::processing))
            self->setState(to);
    };
    settle(RecordingState::processing);
    const std::optional<QString> language = preferredTranscriptionLanguageCode();
    std::optional<TranscriptionOutcome> outcome;
    std::optional<QString> failure;
    try {
        if (!m_backend.upload)
            throw DomainError(QStringLiteral("Transcription"), 1, QStringLiteral(QT_TRID_NOOP("No backend is configured.")));
        // A file just stopped may still have its end on the way to the disk. Held here: the model
        // may be gone by the time it is.
        const TranscriptionUpload upload = m_backend.upload;
        co_await RecordingFile::finished(path);
        UploadReply reply = co_await upload(path, language, nullptr);
        outcome = TranscriptionOutcome::success(reply.transcript, reply.segments, reply.durationSeconds);
    } catch (const UploadRefused &refused) {
        // The backend's own text is shown as it is, even when it has none.
        failure = refused.description;
        if (self)
            self->setErrorMessage(refused.description);
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(message::transcriptionFailed).arg(localizedDescription(error));
        if (self)
            self->setErrorMessage(failure);
    }
    if (outcome) {
        settle(RecordingState::idle);
        co_return *outcome;
    }
    if (self) {
        self->setShowError(true);
        self->m_failedRecording = path;
    }
    settle(RecordingState::idle);
    co_return TranscriptionOutcome::failure(failure.value_or(QStringLiteral(QT_TRID_NOOP("Transcription failed."))));
}

void RecordingViewModel::setState(RecordingState state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
    Q_EMIT changed();
}

void RecordingViewModel::setErrorMessage(std::optional<QString> message)
{
    m_failedRecording.reset();
    if (m_errorMessage == message)
        return;
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
    Q_EMIT changed();
}

void RecordingViewModel::showErrorText(const QString &message)
{
    setErrorMessage(message);
    setShowError(true);
}

void RecordingViewModel::setShowError(bool value)
{
    if (!value)
        m_failedRecording.reset();
    if (m_showError == value)
        return;
    m_showError = value;
    Q_EMIT showErrorChanged(value);
    Q_EMIT changed();
}

void RecordingViewModel::takePermission(AudioInput::Permission answer)
{
    m_permission = answer;
    setHasPermission(answer == AudioInput::Permission::Granted);
}

void RecordingViewModel::setHasPermission(bool value)
{
    if (m_hasPermission == value)
        return;
    m_hasPermission = value;
    Q_EMIT hasPermissionChanged(value);
    Q_EMIT changed();
}

void RecordingViewModel::setShowAutoStopMessage(bool value)
{
    if (m_showAutoStopMessage == value)
        return;
    m_showAutoStopMessage = value;
    Q_EMIT showAutoStopMessageChanged(value);
    Q_EMIT changed();
}

void RecordingViewModel::setShowWarning25(bool value)
{
    if (m_showWarning25 == value)
        return;
    m_showWarning25 = value;
    Q_EMIT showWarning25Changed(value);
    Q_EMIT changed();
}

} // namespace ombrin
