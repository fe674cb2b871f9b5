#pragma once

#include "backend/meeting_replies.h"
#include "store/transcript_segment.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace ombrin {

class ClockTimer;
class NotesPipeline;

// A notetaker bot run by the backend in one online meeting: join, a status poll every 3 s, leave,
// and the collected transcript saved as a note. The screen draws it and closes on dismissRequested.
// Main thread only.
class MeetingBotViewModel : public QObject
{
    Q_OBJECT
public:
    // The backend's three calls; the program's client unless a test gives its own.
    struct Backend
    {
        std::function<QCoro::Task<MeetingJoinResponse>(QString meetingURL)> join;
        std::function<QCoro::Task<MeetingStatusResponse>(QString botID)> status;
        std::function<QCoro::Task<MeetingJoinResponse>(QString botID)> leave;
    };
    static Backend apiBackend();
    // The transcript becomes a finished note; returns its id.
    using SaveNote = std::function<QUuid(QString transcript, QList<TranscriptSegment> segments, double duration)>;
    static SaveNote pipelineSave(NotesPipeline &pipeline);

    enum class Dot { Grey, Red, Orange };

    static constexpr std::chrono::milliseconds pollInterval{3000};

    MeetingBotViewModel(QString meetingURL, Backend backend, SaveNote save, std::function<void(QUuid)> onSaved,
                        QObject *parent = nullptr);

    QString meetingURL() const { return m_meetingURL; }
    std::optional<QString> botId() const { return m_botId; }
    QString status() const { return m_status; }
    const QList<TranscriptSegment> &segments() const { return m_segments; }
    std::optional<QString> errorText() const { return m_errorText; }
    bool started() const { return m_started; }
    bool saving() const { return m_saving; }
    bool finished() const { return m_finished; }

    // Shown: joins once and starts the poll timer.
    void startJoin();
    void pollTick();
    QCoro::Task<> pollStatus();
    // "Close" and the bottom button.
    void leaveOrClose();
    QCoro::Task<> leaveAndSave();
    void finishAndSave();

    static QString statusText(const QString &status);
    static Dot statusDot(const QString &status);
    static bool isTerminalStatus(const QString &status);
    static QString joinErrorText(std::exception_ptr error);
    QString bottomTitle() const;
    bool canDismissInteractively() const { return m_finished || m_errorText.has_value(); }
    // Joined or joining, and neither saved nor failed: closing the program now would lose it.
    bool inProgress() const { return m_started && !m_finished && !m_errorText && !m_dismissed; }
    // Sends the bot's leave request without waiting for it and asks to close, saving nothing.
    void leaveWithoutSaving();
    // The program is ending and cannot wait: the leave request goes out and what was collected is
    // saved at once.
    void saveForQuit();
    // Whether segment i starts with a speaker header.
    bool showsHeader(qsizetype index) const;

    // Pictures of the screen show a given state; showing the screen then joins nothing.
    void setStateForPicture(std::optional<QString> botId, QString status, QList<TranscriptSegment> segments,
                            std::optional<QString> errorText, bool saving);

Q_SIGNALS:
    void changed();
    void segmentCountChanged();
    void dismissRequested();

private:
    QCoro::Task<> join();
    void sendLeave();
    void dismiss();

    QString m_meetingURL;
    Backend m_backend;
    SaveNote m_save;
    std::function<void(QUuid)> m_onSaved;
    ClockTimer *m_poll;
    std::optional<QString> m_botId;
    QString m_status = QStringLiteral("joining");
    QList<TranscriptSegment> m_segments;
    std::optional<QString> m_errorText;
    bool m_started = false;
    bool m_saving = false;
    bool m_finished = false;
    bool m_dismissed = false;
};

} // namespace ombrin
