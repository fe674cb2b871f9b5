#pragma once

#include "audio/recording_activity.h"
#include "audio/transcription_upload.h"
#include "platform/audio_input.h"
#include "store/transcript_segment.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QWebSocket;

namespace ombrin {

class HttpCancellation;
class RecordingFile;
class Resampler;
class StallWatch;

// Streams the microphone to the backend's live transcription over a WebSocket (16 kHz mono 16-bit
// PCM frames up, JSON partial/final/error messages down), publishes the segments and the interim
// text, keeps a local AAC copy, and at the end hands transcript, segments and (when kept) the copy
// to its owner through onFinished. When the connection drops mid-meeting, the local copy is
// uploaded for batch transcription instead. One client serves one meeting.
//
// The socket and everything published live on the GUI thread. The capture thread works only in
// Capture: it reads the pause flag, hands the audio to the local copy's own thread, sets didWrite,
// resamples and hands each frame to the client with a queued call while the client is there to
// take it.
class LiveTranscribeClient final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString interim READ interim NOTIFY interimChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY isPausedChanged)
    Q_PROPERTY(bool isRecovering READ isRecovering NOTIFY isRecoveringChanged)
    Q_PROPERTY(bool microphoneStalled READ microphoneStalled NOTIFY microphoneStalledChanged)
    Q_PROPERTY(bool microphoneLost READ microphoneLost NOTIFY microphoneLostChanged)
public:
    static constexpr const char *errorDomain = "LiveTranscribe";
    static constexpr int framesPerBuffer = 3200;
    static constexpr int finalWaitMs = 5000;
    static constexpr int handshakeTimeoutMs = 10000;

    using Finished = std::function<void(QString transcript, QList<TranscriptSegment> segments, std::optional<QString> audioFile)>;

    struct Backend
    {
        StreamAddress streamURL;
        TranscriptionUpload upload;
    };

    explicit LiveTranscribeClient(QObject *parent = nullptr);
    LiveTranscribeClient(Backend backend, QObject *parent);
    // Stops capture and closes the socket.
    ~LiveTranscribeClient() override;

    const QList<TranscriptSegment> &segments() const { return m_segments; }
    QString interim() const { return m_interim; }
    std::optional<QString> currentSpeaker() const { return m_currentSpeaker; }
    bool isRunning() const { return m_isRunning; }
    bool isPaused() const { return m_isPaused; }
    bool isRecovering() const { return m_isRecovering; }
    // The stream's socket has opened (and not failed since): a loss now reads as "closed".
    bool isConnected() const { return m_socketOpen; }
    // Capture runs unpaused and no audio has come for a few seconds (see StallWatch); clears when
    // audio comes again, and with a pause or the end.
    bool microphoneStalled() const;
    // The input device went away while the meeting ran, which is then paused: the local copy keeps
    // what was recorded and stays open, and the stream stays connected. Cleared by a resume that
    // finds a device again, and when capture ends for good (stop, a drop, the copy failing).
    bool microphoneLost() const { return m_microphoneLost; }
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    // The backend sent its "final" message.
    bool finalReceived() const { return m_finalReceived; }
    // The local copy stopped taking audio (a full disk, an I/O error): capture stops for good, as
    // nothing more of the meeting could be kept, and errorMessage says so; the stream stays open,
    // and what the copy holds and the transcript so far can be saved.
    bool copyFailed() const { return m_copyFailed; }
    // What errorMessage says when the copy failed before it held any audio.
    static QString copyKeptNothingText();

    // Cleared when the meeting is discarded: the local copy is then deleted at the stop, or with
    // the client, whichever comes first, and never handed over; a recovery's upload of it stops.
    bool keepAudio = true;
    Finished onFinished;

    // Throws DomainError "LiveTranscribe" 401 when signed out; every later failure is published
    // as errorMessage.
    void start(const QStringList &languages);
    void pause();
    // Goes on from the pause; after a lost microphone, capture starts again into the same copy and
    // stream, and without a device the meeting stays paused and microphoneLost stays set.
    void resume();
    // Ends the meeting: the result follows at the "final" message, at the close of the
    // connection, or 5 s later at the latest.
    void stop();
    // Ends the meeting at once, with no wait for the backend and no onFinished: capture stops, the
    // connection closes and the local copy is completed. Returns the copy when audio was recorded
    // and keepAudio is set (it then belongs to the caller); otherwise deletes it.
    std::optional<QString> endNowKeepingAudio();
    // The transcript as onFinished would hand it over now: the backend's final one, or the segments
    // heard so far.
    QString transcriptSoFar() const;

    // Where the local copy is written (none before the stream began or once handed over).
    std::optional<QString> audioFileURL() const { return m_audioFileURL; }
    // The length of the local copy: the frames it holds over their rate, pauses left out (see
    // RecordingFile::keptFrames).
    double recordedSeconds() const;
    AudioInput &input() { return *m_input; }

    // One server message; public so the protocol rules can be exercised directly.
    void handleServerMessage(const QString &text);
    static std::optional<TranscriptSegment> parseSegment(const QJsonObject &object);

Q_SIGNALS:
    void segmentsChanged();
    void interimChanged();
    void currentSpeakerChanged();
    void isRunningChanged(bool);
    void isPausedChanged(bool);
    void isRecoveringChanged(bool);
    void microphoneStalledChanged(bool);
    void microphoneLostChanged(bool);
    void errorMessageChanged();
    void copyFailedChanged();

private:
    struct Outgoing
    {
        bool text;
        QByteArray data;
    };

    // What the capture thread uses, shared with the sink: a call that returns after the stop gave up
    // on it, or after the client is gone, still finds all it touches. The mutex guards file and
    // client; the file queues the audio for its own thread, so no call here waits for the disk.
    struct Capture
    {
        void take(const qint16 *samples, qsizetype frames);
        // The copy takes no more frames until paused is cleared, and puts what it took on the disk.
        void pause();
        // The client takes no more frames; a queued one dies with it.
        void detach();

        std::atomic<bool> paused{false};
        std::atomic<bool> didWrite{false};
        // Frames received while not paused.
        std::atomic<qint64> arrived{0};
        // Set before capture starts, then the capture thread's alone.
        std::unique_ptr<Resampler> resampler;
        std::mutex mutex;
        std::shared_ptr<RecordingFile> file;
        // The copy's length once it is closed.
        double closedSeconds = 0;
        // Takes the frames while capture runs.
        LiveTranscribeClient *client = nullptr;
    };

    void beginStreaming(const QUrl &address);
    // Starts the input into the capture; false when no capture could start.
    bool startCapture();
    // GUI thread: the input device went away.
    void onDeviceLost();
    void sendFrame(const QByteArray &frame);
    void send(Outgoing message);
    void flushPending();
    void handleConnectionLoss(const QString &description);
    // GUI thread: the file at path stopped taking audio.
    void onFileFailed(const QString &path);
    // Audio is in the copy (or on its way to a disk that has not answered yet).
    bool copyHoldsAudio() const;
    void recoverFromDrop();
    void cancelRecoveryUpload();
    void finish();
    void stopCapture();
    void closeLocalCopy();
    // Removes the copy from the disk and forgets it.
    void deleteLocalCopy();
    void dropSocket(bool abort);
    QString joinedSegments() const;

    void setSegments(QList<TranscriptSegment> segments);
    void setInterim(const QString &value);
    void setCurrentSpeaker(std::optional<QString> value);
    void setRunning(bool value);
    void setPaused(bool value);
    void setRecovering(bool value);
    void setMicrophoneLost(bool value);
    void setErrorMessage(std::optional<QString> value);

    Backend m_backend;
    std::unique_ptr<AudioInput> m_input;
    QPointer<QWebSocket> m_socket;
    bool m_socketOpen = false;
    QList<Outgoing> m_pending;
    const std::shared_ptr<Capture> m_capture;
    StallWatch *m_stall;
    std::optional<QString> m_audioFileURL;
    // Ends the recovery's upload of the local copy when that copy is no longer wanted.
    std::shared_ptr<HttpCancellation> m_recoveryUpload;

    bool m_stopping = false;
    bool m_finished = false;
    bool m_recoveryFailed = false;
    bool m_finalReceived = false;
    bool m_copyFailed = false;
    QStringList m_streamLanguages;
    QString m_finalTranscript;

    QList<TranscriptSegment> m_segments;
    QString m_interim;
    std::optional<QString> m_currentSpeaker;
    bool m_isRunning = false;
    // Kept while the meeting runs (paused too): the note player is quiet meanwhile.
    RecordingActivity::Hold m_activity;
    bool m_isPaused = false;
    bool m_isRecovering = false;
    bool m_microphoneLost = false;
    std::optional<QString> m_errorMessage;
};

} // namespace ombrin
