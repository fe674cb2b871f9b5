/*
 * Takes one bot meeting from join to saved note. A timer polls the backend once the join has
 * returned a bot id, and each answer updates the status and transcript. A terminal status, the
 * user leaving and the program quitting all end in finishAndSave, where m_finished lets only the
 * first one save. The coroutines hold a QPointer to the object and check it after waiting, since
 * the screen may be gone by then.
 */
#include "meetings/meeting_bot_view_model.h"

#include "meetings/meeting_speakers.h"

#include "backend/api_client.h"
#include "backend/api_error.h"
#include "pipeline/notes_pipeline.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QPointer>

namespace ombrin {

MeetingBotViewModel::Backend MeetingBotViewModel::apiBackend()
{
    Backend backend;
    backend.join = [](QString url) { return APIClient::shared().joinMeeting(std::move(url)); };
    backend.status = [](QString id) { return APIClient::shared().meetingStatus(std::move(id)); };
    backend.leave = [](QString id) { return APIClient::shared().leaveMeeting(std::move(id)); };
    return backend;
}

MeetingBotViewModel::SaveNote MeetingBotViewModel::pipelineSave(NotesPipeline &pipeline)
{
    // The returned function may outlive the pipeline; in that case it saves nothing and returns a
    // null id.
    QPointer<NotesPipeline> owner(&pipeline);
    return [owner](QString transcript, QList<TranscriptSegment> segments, double duration) {
        // A bot meeting has no custom speaker names and no local audio file, hence the empty map
        // and nullopt.
        return owner ? owner->saveLiveTranscriptNote(transcript, segments, {}, std::nullopt, duration) : QUuid();
    };
}

MeetingBotViewModel::MeetingBotViewModel(QString meetingURL, Backend backend, SaveNote save,
                                         std::function<void(QUuid)> onSaved, QObject *parent)
    : QObject(parent)
    , m_meetingURL(std::move(meetingURL))
    , m_backend(std::move(backend))
    , m_save(std::move(save))
    , m_onSaved(std::move(onSaved))
    , m_poll(Clock::shared().createTimer(this))
{
    connect(m_poll, &ClockTimer::timeout, this, &MeetingBotViewModel::pollTick);
}

void MeetingBotViewModel::startJoin()
{
    if (m_started)
        return;
    m_started = true;
    // Started before the join is answered; until there is a bot id, pollStatus returns without
    // asking.
    m_poll->start(pollInterval);
    join();
}

QCoro::Task<> MeetingBotViewModel::join()
{
    QPointer<MeetingBotViewModel> self(this);
    std::optional<MeetingJoinResponse> reply;
    std::exception_ptr failure;
    try {
        reply = co_await m_backend.join(m_meetingURL);
    } catch (...) {
        // Kept for later so that the check for a deleted object comes before members are touched,
        // on success and on failure alike.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (reply) {
        m_botId = reply->bot_id;
        m_status = reply->status;
    } else {
        m_errorText = joinErrorText(failure);
    }
    Q_EMIT changed();
}

void MeetingBotViewModel::pollTick()
{
    // Each tick asks on its own, even while an earlier answer is still outstanding.
    pollStatus();
}

QCoro::Task<> MeetingBotViewModel::pollStatus()
{
    // Nothing to ask before the join is answered, after the end, or once the join has failed.
    if (!m_botId || m_finished || m_errorText)
        co_return;
    QPointer<MeetingBotViewModel> self(this);
    std::optional<MeetingStatusResponse> reply;
    try {
        reply = co_await m_backend.status(*m_botId);
    } catch (...) {
        co_return; // the next tick asks again
    }
    if (!self)
        co_return;
    m_status = reply->status;
    if (reply->segments) {
        const qsizetype before = m_segments.size();
        // The reply's list replaces the old one, it is not appended. A reply without a list leaves
        // the collected transcript as it was.
        m_segments = *reply->segments;
        // Only a new count is signalled here; changed text in the same number of segments is
        // covered by changed below.
        if (m_segments.size() != before)
            Q_EMIT segmentCountChanged();
    }
    // Sent before finishing, so the screen shows the last status and segments before it is asked
    // to close.
    Q_EMIT changed();
    if (isTerminalStatus(m_status))
        finishAndSave();
}

void MeetingBotViewModel::leaveOrClose()
{
    if (m_errorText || m_finished) {
        dismiss();
        return;
    }
    // Set before the request goes out, so the button reads "Saving…" for as long as the answer
    // takes.
    m_saving = true;
    Q_EMIT changed();
    leaveAndSave();
}

QCoro::Task<> MeetingBotViewModel::leaveAndSave()
{
    QPointer<MeetingBotViewModel> self(this);
    if (m_botId) {
        try {
            // A failed leave is ignored: the transcript is saved either way. Polling goes on
            // during the wait, so a terminal status may finish the meeting first, and the call
            // below then does nothing.
            co_await m_backend.leave(*m_botId);
        } catch (...) {
        }
    }
    if (self)
        self->finishAndSave();
}

// The task is moved into the coroutine's own parameter and so lives until the answer comes, even
// if this object is destroyed. The lambda captures nothing, because the closure itself is gone at
// the end of the statement.
void MeetingBotViewModel::sendLeave()
{
    if (!m_botId || !m_backend.leave)
        return;
    // Not awaited: the request goes out now and its answer is not needed.
    [](QCoro::Task<MeetingJoinResponse> request) -> QCoro::Task<> {
        try {
            co_await std::move(request);
        } catch (...) {
        }
    }(m_backend.leave(*m_botId));
}

void MeetingBotViewModel::leaveWithoutSaving()
{
    if (!inProgress())
        return;
    sendLeave();
    // Marks the end without a save, so a poll or leave answer that arrives later cannot make a
    // note.
    m_finished = true;
    m_poll->stop();
    dismiss();
}

void MeetingBotViewModel::saveForQuit()
{
    if (!inProgress())
        return;
    sendLeave();
    finishAndSave();
}

void MeetingBotViewModel::finishAndSave()
{
    if (m_finished)
        return;
    // Set before the callbacks below run, so a call that comes back in here returns at the top.
    m_finished = true;
    m_poll->stop();
    QStringList texts;
    for (const TranscriptSegment &segment : m_segments)
        texts << segment.text;
    const QString transcript = trimWhitespaceAndNewlines(texts.join(QLatin1Char(' ')));
    // Segments holding only whitespace count as no transcript: the screen closes and no note is
    // made.
    if (transcript.isEmpty() || !m_save) {
        dismiss();
        return;
    }
    // The text is not empty, so there is a last segment. Its end is the note's duration: a last
    // segment ending at 95.5 gives 95.5.
    const QUuid id = m_save(transcript, m_segments, m_segments.last().end);
    dismiss();
    if (m_onSaved)
        Clock::shared().singleShot(std::chrono::milliseconds(350), QCoreApplication::instance(),
                                   [onSaved = m_onSaved, id] { onSaved(id); });
}

void MeetingBotViewModel::setStateForPicture(std::optional<QString> botId, QString status, QList<TranscriptSegment> segments,
                                             std::optional<QString> errorText, bool saving)
{
    // Makes startJoin return at once, so neither the join nor the timer starts when the screen is
    // shown.
    m_started = true;
    m_botId = std::move(botId);
    m_status = std::move(status);
    m_segments = std::move(segments);
    m_errorText = std::move(errorText);
    m_saving = saving;
    Q_EMIT changed();
}

QString MeetingBotViewModel::statusText(const QString &status)
{
    if (status == QLatin1String("joining"))
        return QStringLiteral(QT_TRID_NOOP("Joining the meeting…"));
    if (status == QLatin1String("in_waiting_room"))
        return QStringLiteral(QT_TRID_NOOP("Waiting to be let in…"));
    if (status == QLatin1String("in_call"))
        return QStringLiteral(QT_TRID_NOOP("In the meeting — taking notes"));
    if (status == QLatin1String("done") || status == QLatin1String("left"))
        return QStringLiteral(QT_TRID_NOOP("Meeting ended"));
    if (status == QLatin1String("error"))
        return QStringLiteral(QT_TRID_NOOP("Couldn't join"));
    // A status not listed above is shown as the backend sent it.
    return status;
}

MeetingBotViewModel::Dot MeetingBotViewModel::statusDot(const QString &status)
{
    if (status == QLatin1String("in_call"))
        return Dot::Red;
    if (status == QLatin1String("error"))
        return Dot::Orange;
    return Dot::Grey;
}

bool MeetingBotViewModel::isTerminalStatus(const QString &status)
{
    // "error" ends the meeting too, so whatever was collected until then is still saved.
    return status == QLatin1String("done") || status == QLatin1String("left") || status == QLatin1String("error");
}

QString MeetingBotViewModel::joinErrorText(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const APIError &apiError) {
        const QString description = apiError.errorDescription();
        if (!description.isEmpty())
            return description;
    } catch (...) {
    }
    return QStringLiteral(QT_TRID_NOOP("Please check the link and try again."));
}

QString MeetingBotViewModel::bottomTitle() const
{
    if (m_saving)
        return QStringLiteral(QT_TRID_NOOP("Saving…"));
    return isTerminalStatus(m_status) ? QStringLiteral(QT_TRID_NOOP("Save & close")) : QStringLiteral(QT_TRID_NOOP("Leave & save"));
}

bool MeetingBotViewModel::showsHeader(qsizetype index) const
{
    // Index 0 is answered first, so index - 1 is never negative. Speakers A, A, B give headers at
    // 0 and 2.
    return index == 0 || (index < m_segments.size() && m_segments[index - 1].speaker != m_segments[index].speaker);
}

void MeetingBotViewModel::dismiss()
{
    // Several endings may lead here, such as a click on Close after the save; the request to close
    // is sent once.
    if (m_dismissed)
        return;
    m_dismissed = true;
    Q_EMIT dismissRequested();
}

} // namespace ombrin
