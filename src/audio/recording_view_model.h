#pragma once

#include "audio/audio_recorder_service.h"
#include "audio/recording_state.h"
#include "audio/transcription_upload.h"
#include "pipeline/transcriber.h"
#include "store/legacy_note.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace ombrin {

// The record screen's view model over the one file recorder of the program: permission, start,
// pause, resume, cancel and stop into a new note, the 25-minute warning, and the upload of a
// recording for transcription on behalf of the processing pipeline. GUI thread only.
class RecordingViewModel : public QObject, public Transcriber
{
    Q_OBJECT
    Q_PROPERTY(ombrin::RecordingState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(bool showError READ showError WRITE setShowError NOTIFY showErrorChanged)
    Q_PROPERTY(bool hasPermission READ hasPermission NOTIFY hasPermissionChanged)
    Q_PROPERTY(bool showAutoStopMessage READ showAutoStopMessage WRITE setShowAutoStopMessage NOTIFY showAutoStopMessageChanged)
    Q_PROPERTY(bool showWarning25 READ showWarning25 NOTIFY showWarning25Changed)
public:
    using TranscriptionOutcome = ombrin::TranscriptionOutcome;

    using UploadReply = TranscriptionReply;
    using UploadRefused = ombrin::UploadRefused;
    // The backend calls the model makes; the defaults use APIClient::shared(). Tests replace them.
    struct Backend
    {
        TranscriptionUpload upload;
        std::function<QCoro::Task<>()> registerDevice;
        std::function<bool()> hasToken;
    };
    static Backend defaultBackend();

    static constexpr double warningStart = 1500.0;
    static constexpr double warningEnd = 1800.0;

    // When the microphone permission and the device registration are asked for: at creation, or at
    // the first setUp() (the program asks after its first paint: the audio stack and the keychain
    // take longer to load than the window).
    enum class SetUp { AtCreation, WhenAsked };

    explicit RecordingViewModel(QObject *parent = nullptr, SetUp setUp = SetUp::AtCreation);
    RecordingViewModel(Backend backend, QObject *parent, SetUp setUp = SetUp::AtCreation);

    RecordingState state() const { return m_state; }
    // Recording or paused: a recording exists to stop, save or discard. Not while only an earlier
    // one is transcribed.
    bool recordingUnderWay() const { return m_state == RecordingState::recording || m_state == RecordingState::paused; }
    AudioRecorderService *recorder() const { return m_recorder; }
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    bool showError() const { return m_showError; }
    void setShowError(bool value);
    // The recording whose failed transcription the error tells of, while it does: a screen opened later
    // may find it transcribed since (Try Again) and the alert stale.
    std::optional<QString> failedRecording() const { return m_failedRecording; }
    bool hasPermission() const { return m_hasPermission; }
    bool showAutoStopMessage() const { return m_showAutoStopMessage; }
    void setShowAutoStopMessage(bool value);
    bool showWarning25() const { return m_showWarning25; }
    std::optional<QString> currentFileURL() const { return m_currentFile; }
    // The microphone went away mid-recording: the recording is paused and can be saved, or
    // resumed once a device is back.
    bool microphoneLost() const { return m_recorder->microphoneLost(); }
    // No audio has come for a few seconds while recording (see AudioRecorderService): the screen
    // says so; what was recorded stays, and recording goes on when audio comes back.
    bool microphoneStalled() const { return m_recorder->microphoneStalled(); }
    // The recording's file stopped taking audio (see AudioRecorderService::fileFailed): the
    // recording is paused for good and what the file holds can be saved. A file that failed
    // before it held any audio ends the recording at once instead, with nothingKeptText().
    bool fileFailed() const { return m_recorder->fileFailed(); }
    static QString microphoneLostText();
    // Told at Done when the microphone gave no sample: no note is made.
    static QString nothingRecordedText();
    // Told when the file stopped taking audio before it held any: no note is made.
    static QString nothingKeptText();
    static QString microphoneStillLostText();

    void startRecording();
    void pauseRecording();
    void resumeRecording();
    void cancelRecording();
    // The new note, as long as its file, or nothing when the file holds nothing (then the empty
    // file goes and the error says why).
    std::optional<LegacyNote> stopRecording();
    // Uploads the file for transcription; never throws.
    QCoro::Task<TranscriptionOutcome> transcribe(QString path) override;

    // Begins the permission and registration work, once; later calls do nothing.
    void setUp();
    // True when the permission and registration work has ended.
    bool isSetUp() const { return m_setUp; }

Q_SIGNALS:
    void stateChanged(ombrin::RecordingState);
    void errorMessageChanged();
    void showErrorChanged(bool);
    void hasPermissionChanged(bool);
    void showAutoStopMessageChanged(bool);
    void showWarning25Changed(bool);
    void microphoneLostChanged(bool);
    void microphoneStalledChanged(bool);
    void fileFailedChanged(bool);
    // Any published value here or on the recorder changed.
    void changed();

private:
    QCoro::Task<> askPermissionAndRegister();
    void setState(RecordingState state);
    void setErrorMessage(std::optional<QString> message);
    void showErrorText(const QString &message);
    // No microphone at all, or no access to one.
    void showPermissionRefusal();
    void takePermission(AudioInput::Permission answer);
    void setHasPermission(bool value);
    void setShowWarning25(bool value);

    Backend m_backend;
    RecordingState m_state = RecordingState::idle;
    AudioRecorderService *m_recorder;
    std::optional<QString> m_errorMessage;
    bool m_showError = false;
    std::optional<QString> m_failedRecording;
    bool m_hasPermission = false;
    AudioInput::Permission m_permission = AudioInput::Permission::Denied;
    bool m_showAutoStopMessage = false;
    bool m_showWarning25 = false;
    bool m_setUpBegun = false;
    bool m_setUp = false;
    std::optional<QString> m_currentFile;
};

} // namespace ombrin

Q_DECLARE_METATYPE(ombrin::RecordingState)
