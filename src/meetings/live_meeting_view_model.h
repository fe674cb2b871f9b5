#pragma once

#include "audio/live_transcribe_client.h"
#include "store/transcript_segment.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace ombrin {

class ClockTimer;
class NotesPipeline;

// One in-person meeting with live transcription: the stream, the clock shown, pause and resume,
// stop-and-save or discard, the transcript rows with their speakers, and custom speaker names.
// The screen draws it and asks to close when dismissRequested is sent. Main thread only.
class LiveMeetingViewModel : public QObject
{
    Q_OBJECT
public:
    // Where a finished meeting goes.
    struct Actions
    {
        // A transcript becomes a finished note; returns its id.
        std::function<QUuid(QString transcript, QList<TranscriptSegment> segments, QMap<QString, QString> speakerNames,
                            std::optional<QString> audioFile, double duration)>
            saveTranscript;
        // A recording whose transcript was lost becomes a failed note that can be transcribed
        // again from the file; returns its id.
        std::function<QUuid(QString audioFile, QMap<QString, QString> speakerNames, double duration, QString error)>
            saveFailedRecording;
    };
    static Actions pipelineActions(NotesPipeline &pipeline);

    // Refused: the stream never started (no microphone, no access to one, not signed in).
    // DiskError: the local copy stopped taking audio, and the microphone is off.
    // MicrophoneLost: the input device went away; the meeting is paused until a resume finds one.
    enum class Status { Recovering, Connecting, Paused, NoAudio, Recording, Refused, DiskError, MicrophoneLost };

    // One child of the transcript column, top to bottom.
    struct Row
    {
        enum class Kind { Error, Listening, Chip, Bubble, Interim };
        Kind kind;
        std::optional<QString> speaker; // Chip, Bubble, Interim
        QString text;                   // Error (the message), Bubble and Interim (their text)
        QUuid segmentID;                // Chip and Bubble of a segment
        bool operator==(const Row &) const = default;
    };

    static constexpr std::chrono::milliseconds tickInterval{500};
    static constexpr std::chrono::milliseconds savedHandOff{350};

    // Takes the client (made with the program's backend when none is given).
    LiveMeetingViewModel(Actions actions, std::function<void(QUuid)> onSaved,
                         LiveTranscribeClient *client = nullptr, QObject *parent = nullptr);
    ~LiveMeetingViewModel() override;

    LiveTranscribeClient &live() const { return *m_live; }

    bool started() const { return m_started; }
    bool saving() const { return m_saving; }
    // The start was refused and nothing runs: there is nothing to stop, pause or save, only to close.
    bool refused() const { return m_refused; }
    bool canceled() const { return m_canceled; }
    double elapsed() const { return m_elapsed; }
    double accumulated() const { return m_accumulated; }
    std::optional<QString> errorText() const { return m_errorText; }
    const QMap<QString, QString> &speakerNames() const { return m_speakerNames; }
    std::optional<QString> renamingID() const { return m_renamingID; }
    QString renameText() const { return m_renameText; }
    void setRenameText(const QString &text) { m_renameText = text; }

    void startLive();
    void tick();
    void togglePause();
    void stopAndSave();
    void discardLive();
    void handleLiveFinished(const QString &transcript, const QList<TranscriptSegment> &segments,
                            const std::optional<QString> &audioFile);
    void showStreamError(const std::optional<QString> &message);

    QString elapsedText() const { return elapsedText(m_elapsed); }
    static QString elapsedText(double seconds);
    Status status() const;
    static QString statusLabel(Status status);

    bool pauseEnabled() const;
    bool stopEnabled() const;
    QString doneTitle() const;
    // The waveform moves (and the stop square pulses) only while audio is recorded.
    bool isCapturing() const;
    // Interactive dismissal is refused while the stream runs or a save is under way.
    bool canDismissInteractively() const;
    // Started and neither saved, discarded nor ended: closing the program now would lose it.
    bool inProgress() const;
    // The program is ending and cannot wait for the backend: the recording so far is saved at once
    // as a failed note that can be transcribed again, and the screen asks to close. With no audio
    // recorded (the disk took none of it), the transcript so far is saved as Done saves it, without
    // audio; a meeting with neither makes no note.
    void saveForQuit();

    QList<Row> transcriptRows() const;

    // The stream's flags as the screen reads them.
    struct StreamFlags
    {
        bool running = false;
        bool paused = false;
        bool recovering = false;
        // Running, but the microphone sends nothing.
        bool stalled = false;
        // The disk stopped taking the local copy: nothing more is recorded.
        bool copyFailed = false;
        // The input device went away: paused until a resume finds one.
        bool microphoneLost = false;
    };
    StreamFlags flags() const;
    // Pictures of the screen show states a real stream reaches only over the network: the flags
    // and the time are fixed, and showing the screen starts nothing.
    void setFlagsForPicture(StreamFlags flags, double elapsed);
    // A start refused for reason, as a screen without a microphone shows it.
    void setRefusedForPicture(const QString &reason);
    QString speakerName(const std::optional<QString> &id) const;
    QString avatarLetter(const std::optional<QString> &id) const;

    void beginRename(const std::optional<QString> &id);
    void commitRename();
    void cancelRename();

Q_SIGNALS:
    void changed();
    void transcriptChanged();
    // The screen should scroll to the newest line.
    void tailMoved();
    void renameChanged();
    void dismissRequested();
    // A resume found no microphone yet: the meeting stays paused, and the screen says so again.
    void microphoneStillLost();

private:
    // The length a saved note gets: its audio's when it keeps the local copy, else the clock's.
    double heldLength(bool keepsAudio) const;
    void dismiss();

    Actions m_actions;
    std::function<void(QUuid)> m_onSaved;
    QPointer<LiveTranscribeClient> m_live;
    ClockTimer *m_ticker;
    bool m_started = false;
    bool m_refused = false;
    double m_elapsed = 0;
    QDateTime m_startedAt;
    bool m_saving = false;
    bool m_canceled = false;
    bool m_dismissed = false;
    // The client has handed over its result.
    bool m_streamEnded = false;
    std::optional<QString> m_errorText;
    double m_accumulated = 0;
    QMap<QString, QString> m_speakerNames;
    std::optional<QString> m_renamingID;
    QString m_renameText;
    qsizetype m_lastSegmentCount = 0;
    std::optional<StreamFlags> m_pictureFlags;
};

} // namespace ombrin
