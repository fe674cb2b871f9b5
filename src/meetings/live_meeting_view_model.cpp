/*
 * Runs one live meeting from start to a single closing request, turning the stream client's
 * signals into a status, a clock, transcript rows and saved notes. startLive() starts the client,
 * and the meeting then ends by stopAndSave(), discardLive(), saveForQuit() or the stream finishing
 * by itself. The flags m_started, m_refused, m_saving, m_canceled, m_streamEnded and m_dismissed
 * record how far it has come, and most methods test them first. Results of a normal stop arrive
 * later through the client's onFinished callback, where it is decided what kind of note to save.
 * Saving itself goes through the supplied actions, so nothing here depends on a pipeline being
 * present.
 */
#include "meetings/live_meeting_view_model.h"

#include "meetings/meeting_speakers.h"

#include "audio/live_transcribe_client.h"
#include "pipeline/notes_pipeline.h"
#include "pipeline/startup_recovery.h"
#include "platform/clock.h"
#include "platform/domain_error.h"
#include "platform/preferences.h"
#include "store/legacy_note.h"
#include "store/notes_view_model.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace ombrin {

namespace {

// These texts are marked for translation but kept untranslated; the view passes an error row's
// text through shownMessage() when it displays it.
const QString droppedMessage = QStringLiteral(QT_TRID_NOOP("The connection dropped and we couldn't recover the recording."));
const QString emptyFinalMessage = QStringLiteral(QT_TRID_NOOP("No transcript came back for this recording."));
const QString endedMessage = QStringLiteral(QT_TRID_NOOP("The live transcription ended before anything was heard."));
const QString quitMessage = StartupRecovery::cutMeetingText();

} // namespace

// Wraps the pipeline in the two save actions. They hold a guarded pointer because they may be
// called after the pipeline is gone, in which case they return a null id and save nothing.
LiveMeetingViewModel::Actions LiveMeetingViewModel::pipelineActions(NotesPipeline &pipeline)
{
    QPointer<NotesPipeline> owner(&pipeline);
    Actions actions;
    actions.saveTranscript = [owner](QString transcript, QList<TranscriptSegment> segments, QMap<QString, QString> names,
                                     std::optional<QString> audioFile, double duration) {
        return owner ? owner->saveLiveTranscriptNote(transcript, segments, names, audioFile, duration) : QUuid();
    };
    actions.saveFailedRecording = [owner](QString audioFile, QMap<QString, QString> names, double duration, QString error) {
        if (!owner)
            return QUuid();
        LegacyNote note = NotesPipeline::failedLiveNote(audioFile, duration, error);
        if (!names.isEmpty())
            note.speakerNames = names;
        owner->notesViewModel().addNote(note);
        // Updated after the note is added, so that the snapshot can include it.
        owner->notesViewModel().updateWidgetSnapshot();
        return note.id;
    };
    return actions;
}

// Takes over the given client, or creates one, and connects its signals. Nothing runs yet: the
// ticker is created but not started, and the stream waits for startLive().
LiveMeetingViewModel::LiveMeetingViewModel(Actions actions, std::function<void(QUuid)> onSaved,
                                           LiveTranscribeClient *client, QObject *parent)
    : QObject(parent)
    , m_actions(std::move(actions))
    , m_onSaved(std::move(onSaved))
    , m_live(client ? client : new LiveTranscribeClient(nullptr))
    , m_ticker(Clock::shared().createTimer(this))
    , m_startedAt(Clock::shared().now())
{
    m_live->setParent(this);
    LiveTranscribeClient *live = m_live;
    connect(live, &LiveTranscribeClient::isRunningChanged, this, &LiveMeetingViewModel::changed);
    // The clock follows the pause however it came: the person's, or a microphone that went away.
    connect(live, &LiveTranscribeClient::isPausedChanged, this, [this](bool paused) {
        const QDateTime now = Clock::shared().now();
        // m_accumulated holds the finished stretches and m_startedAt the start of the running one.
        // Pausing after 10 s stores 10; resuming at 25 s moves the start there, so at 30 s the
        // clock shows 10 + 5 = 15.
        if (paused)
            m_accumulated += m_startedAt.msecsTo(now) / 1000.0;
        else
            m_startedAt = now;
        Q_EMIT changed();
    });
    connect(live, &LiveTranscribeClient::microphoneLostChanged, this, &LiveMeetingViewModel::changed);
    connect(live, &LiveTranscribeClient::isRecoveringChanged, this, &LiveMeetingViewModel::changed);
    connect(live, &LiveTranscribeClient::microphoneStalledChanged, this, &LiveMeetingViewModel::changed);
    connect(live, &LiveTranscribeClient::copyFailedChanged, this, [this] {
        // The clock stops with the microphone, at the moment it went off.
        if (m_live->isRunning() && !m_live->isPaused())
            m_elapsed = m_accumulated + m_startedAt.msecsTo(Clock::shared().now()) / 1000.0;
        Q_EMIT changed();
    });
    connect(live, &LiveTranscribeClient::errorMessageChanged, this, [this] { showStreamError(m_live->errorMessage()); });
    connect(live, &LiveTranscribeClient::segmentsChanged, this, [this] {
        Q_EMIT transcriptChanged();
        // Segments can change without a new one arriving, so the view is asked to scroll to the
        // end just when their number differs from the last one seen.
        if (m_live->segments().size() != m_lastSegmentCount) {
            m_lastSegmentCount = m_live->segments().size();
            Q_EMIT tailMoved();
        }
    });
    connect(live, &LiveTranscribeClient::interimChanged, this, [this] {
        Q_EMIT transcriptChanged();
        Q_EMIT tailMoved();
    });
    connect(live, &LiveTranscribeClient::currentSpeakerChanged, this, &LiveMeetingViewModel::transcriptChanged);
    connect(m_ticker, &ClockTimer::timeout, this, &LiveMeetingViewModel::tick);
}

LiveMeetingViewModel::~LiveMeetingViewModel() = default;

// Starts the stream once; later calls return at once. Failures do not leave this method: they
// become the error text and the refused state.
void LiveMeetingViewModel::startLive()
{
    if (m_started)
        return;
    m_started = true;
    // Set again here because the constructor's value is older: the time between creating the
    // screen and starting the stream must not count as meeting time.
    m_startedAt = Clock::shared().now();
    m_ticker->start(tickInterval);
    QPointer<LiveMeetingViewModel> self(this);
    // Installed before start(), so an end reported while the stream is still starting is not
    // missed. The guarded pointer covers a callback that comes after this object is gone.
    m_live->onFinished = [self](QString transcript, QList<TranscriptSegment> segments, std::optional<QString> file) {
        if (self)
            self->handleLiveFinished(transcript, segments, file);
    };
    const QStringList languages =
        Preferences::standard().stringList(QStringLiteral("meeting_languages")).value_or(QStringList());
    try {
        m_live->start(languages);
    } catch (const DomainError &error) {
        m_errorText = error.localizedDescription();
    } catch (const std::exception &error) {
        m_errorText = QString::fromUtf8(error.what());
    }
    // A start that runs nothing says why in the transcript; the card offers only a way out.
    m_refused = !m_live->isRunning();
    Q_EMIT changed();
    Q_EMIT transcriptChanged();
}

// Computes the time from the clock instead of adding up ticks, so a late or skipped tick causes no
// drift. While the stream is paused, stopped or without a working copy, the last value stays on
// screen.
void LiveMeetingViewModel::tick()
{
    if (!m_live->isRunning() || m_live->isPaused() || m_live->copyFailed())
        return;
    m_elapsed = m_accumulated + m_startedAt.msecsTo(Clock::shared().now()) / 1000.0;
    Q_EMIT changed();
}

// Asks the client to pause or resume and leaves the clock to the isPausedChanged handler, which
// also serves pauses that did not start here.
void LiveMeetingViewModel::togglePause()
{
    if (!m_live->isPaused()) {
        m_live->pause();
        return;
    }
    m_live->resume();
    // Resuming with the microphone still gone gets its own signal: the status has not changed, so
    // an ordinary changed signal would not tell the person that the attempt failed.
    if (m_live->microphoneLost())
        Q_EMIT microphoneStillLost();
}

void LiveMeetingViewModel::stopAndSave()
{
    // A stream that already ended, or never started, has nothing left to stop or save.
    if (m_streamEnded || m_refused) {
        dismiss();
        return;
    }
    // Set before stop(), so that handleLiveFinished() sees a requested end even if the client
    // reports it straight away. An empty result then closes the screen instead of explaining
    // itself.
    m_saving = true;
    m_live->stop();
    Q_EMIT changed();
}

// Ends the meeting without saving. The client may need longer than the screen lives, so it is
// detached first, then given a callback that just deletes it, then stopped, and the screen is
// closed last.
void LiveMeetingViewModel::discardLive()
{
    // Set first: handleLiveFinished() returns at once for a cancelled meeting, so a late result
    // cannot become a note.
    m_canceled = true;
    LiveTranscribeClient *live = m_live;
    if (m_streamEnded) {
        // Nothing is left running: the client goes with the screen.
        dismiss();
        return;
    }
    // The client tells the backend in the background, even after the screen is gone; its recording
    // is deleted as the stop is made.
    live->setParent(QCoreApplication::instance());
    QPointer<LiveTranscribeClient> ending(live);
    // Replaces the callback that would have saved the meeting. The deletion is deferred because
    // the callback is called by the client itself.
    live->onFinished = [ending](QString, QList<TranscriptSegment>, std::optional<QString>) {
        if (ending)
            ending->deleteLater();
    };
    // Has to come before stop(), which is when the client decides what happens to the recording.
    live->keepAudio = false;
    live->stop();
    Q_EMIT changed();
    dismiss();
}

// Picks one of four outcomes: text gives a transcript note; audio without text gives a failed
// note; nothing at all after an unrequested end keeps the screen open with a reason; nothing after
// a requested stop just closes it.
void LiveMeetingViewModel::handleLiveFinished(const QString &transcript, const QList<TranscriptSegment> &segments,
                                              const std::optional<QString> &audioFile)
{
    if (m_canceled)
        return;
    // From here Done and Cancel close the screen without stopping the client again, and
    // inProgress() is false.
    m_streamEnded = true;
    // Trimmed before the test, so a transcript made of spaces and line breaks counts as no
    // transcript.
    const QString trimmed = trimWhitespaceAndNewlines(transcript);
    const double length = heldLength(audioFile.has_value());
    std::optional<QUuid> saved;
    if (!trimmed.isEmpty()) {
        if (m_actions.saveTranscript)
            saved = m_actions.saveTranscript(trimmed, segments, m_speakerNames, audioFile, length);
    } else if (audioFile && m_actions.saveFailedRecording) {
        // Recorded audio without a transcript (a failed recovery, no answer, an empty answer) is
        // kept as a failed note that can be transcribed again, rather than lost.
        QString error = m_live && m_live->finalReceived() ? emptyFinalMessage : droppedMessage;
        if (m_live && m_live->errorMessage())
            error = *m_live->errorMessage();
        saved = m_actions.saveFailedRecording(*audioFile, m_speakerNames, length, error);
    } else if (!m_saving) {
        // The stream ended by itself before anything was recorded (the connection was refused or
        // closed at once): the screen stays and says why, until the person closes it.
        if (!m_errorText)
            m_errorText = endedMessage;
        Q_EMIT changed();
        Q_EMIT transcriptChanged();
        return;
    }
    dismiss();
    if (saved && m_onSaved) {
        // The timer belongs to the application and the callback and id are copied, so the hand-off
        // still happens when the screen and this object are destroyed in the meantime.
        Clock::shared().singleShot(savedHandOff, QCoreApplication::instance(),
                                   [onSaved = m_onSaved, id = *saved] { onSaved(id); });
    }
}

double LiveMeetingViewModel::heldLength(bool keepsAudio) const
{
    // The clock on screen also counts the time before the microphone delivered and what a stuck
    // device never gave; a note that keeps the audio is as long as that audio.
    return keepsAudio ? m_live->recordedSeconds() : m_elapsed;
}

void LiveMeetingViewModel::showStreamError(const std::optional<QString> &message)
{
    // A cleared or empty message does not take down an earlier one: the reason stays in the
    // transcript.
    if (!message || message->isEmpty())
        return;
    m_errorText = *message;
    Q_EMIT changed();
    Q_EMIT transcriptChanged();
}

// Formats as minutes and two-digit seconds, cutting fractions: 75.9 gives "1:15". Minutes are not
// turned into hours, so 3725 gives "62:05". A value that is not finite shows as "0:00".
QString LiveMeetingViewModel::elapsedText(double seconds)
{
    const qint64 whole = std::isfinite(seconds) ? qint64(std::trunc(seconds)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// Single source for the stream's state, read by status() and the enabled checks. Flags set for a
// picture replace the live ones as a whole.
LiveMeetingViewModel::StreamFlags LiveMeetingViewModel::flags() const
{
    if (m_pictureFlags)
        return *m_pictureFlags;
    // The values are given by position and have to stay in the order StreamFlags expects; most are
    // plain booleans, so a swap would still compile.
    return {m_live->isRunning(), m_live->isPaused(), m_live->isRecovering(), m_live->microphoneStalled(),
            m_live->copyFailed(), m_live->microphoneLost()};
}

// Shows a chosen state without a stream. Marking the meeting as started keeps the view from
// starting a real one when it is shown.
void LiveMeetingViewModel::setFlagsForPicture(StreamFlags flags, double elapsed)
{
    m_pictureFlags = flags;
    m_started = true;
    m_elapsed = elapsed;
    Q_EMIT changed();
}

void LiveMeetingViewModel::setRefusedForPicture(const QString &reason)
{
    m_started = true;
    m_refused = true;
    m_errorText = reason;
    Q_EMIT changed();
    Q_EMIT transcriptChanged();
}

// Several flags can be set at once, so the order of the tests is the priority. A lost microphone
// that also paused the stream reads MicrophoneLost, and a paused stream that receives nothing
// reads Paused, not NoAudio.
LiveMeetingViewModel::Status LiveMeetingViewModel::status() const
{
    const StreamFlags f = flags();
    if (f.recovering)
        return Status::Recovering;
    // Flags set for a picture take precedence over a refused start.
    if (m_refused && !m_pictureFlags)
        return Status::Refused;
    // Named until the meeting ends: neither a pause nor a recording.
    if (f.copyFailed)
        return Status::DiskError;
    if (!f.running)
        return Status::Connecting;
    if (f.microphoneLost)
        return Status::MicrophoneLost;
    if (f.paused)
        return Status::Paused;
    // A stream that receives nothing does not say it is recording.
    if (f.stalled)
        return Status::NoAudio;
    return Status::Recording;
}

// Returns untranslated text, which the view localizes. The empty result at the end is reached just
// for a value outside the enum.
QString LiveMeetingViewModel::statusLabel(Status status)
{
    switch (status) {
    case Status::Recovering:
        return QStringLiteral(QT_TRID_NOOP("RECOVERING"));
    case Status::Connecting:
        return QStringLiteral(QT_TRID_NOOP("CONNECTING"));
    case Status::Paused:
        return QStringLiteral(QT_TRID_NOOP("PAUSED"));
    case Status::NoAudio:
        return QStringLiteral(QT_TRID_NOOP("NO AUDIO"));
    case Status::Recording:
        return QStringLiteral(QT_TRID_NOOP("RECORDING"));
    case Status::Refused:
        return QStringLiteral(QT_TRID_NOOP("NOT RECORDING"));
    case Status::DiskError:
        return QStringLiteral(QT_TRID_NOOP("DISK ERROR"));
    case Status::MicrophoneLost:
        return QStringLiteral(QT_TRID_NOOP("MICROPHONE LOST"));
    }
    return {};
}

bool LiveMeetingViewModel::pauseEnabled() const
{
    const StreamFlags f = flags();
    // A local copy that stopped taking audio takes nothing more: there is nothing to resume.
    return f.running && !m_saving && !f.recovering && !f.copyFailed;
}

// Does not ask for a running stream: Done must also work after a refused start or an ended stream,
// where stopAndSave() simply closes the screen.
bool LiveMeetingViewModel::stopEnabled() const
{
    return !m_saving && !flags().recovering;
}

QString LiveMeetingViewModel::doneTitle() const
{
    // Tested before saving, since a refused start has nothing to be done with or saved.
    if (m_refused)
        return QStringLiteral(QT_TRID_NOOP("Close"));
    return m_saving ? QStringLiteral(QT_TRID_NOOP("Saving…")) : QStringLiteral(QT_TRID_NOOP("Done"));
}

// Decides whether the waveform moves and the stop button pulses. A stalled stream counts as not
// capturing even though it is running.
bool LiveMeetingViewModel::isCapturing() const
{
    const StreamFlags f = flags();
    return f.running && !f.paused && !f.stalled && !f.copyFailed;
}

bool LiveMeetingViewModel::canDismissInteractively() const
{
    return !flags().running && !m_saving;
}

// True from the start until the first thing that ends the meeting: refusal, discard, the stream's
// own end or closing. It stays true while a requested save is still under way.
bool LiveMeetingViewModel::inProgress() const
{
    return m_started && !m_refused && !m_canceled && !m_streamEnded && !m_dismissed;
}

// Saves at once, without waiting for a final transcript, because the program is about to quit.
// With audio kept, the meeting becomes a failed note that can be transcribed again; otherwise the
// text heard so far is saved.
void LiveMeetingViewModel::saveForQuit()
{
    if (!inProgress())
        return;
    m_canceled = true; // whatever the stream still reports is not saved twice
    // Brings the time up to the present while the stream still runs; heldLength(false) below uses
    // it. After the stream has ended, tick() would change nothing.
    tick();
    // The text and segments are copied before the stream is ended, so they do not depend on what
    // the client keeps afterwards.
    const QString transcript = trimWhitespaceAndNewlines(m_live->transcriptSoFar());
    const QList<TranscriptSegment> segments = m_live->segments();
    const std::optional<QString> file = m_live->endNowKeepingAudio();
    if (file) {
        if (m_actions.saveFailedRecording)
            m_actions.saveFailedRecording(*file, m_speakerNames, heldLength(true), quitMessage);
    } else if (!transcript.isEmpty() && m_actions.saveTranscript) {
        // A copy the disk took none of leaves nothing to transcribe again: the transcript heard so
        // far is all there is of the meeting, saved as Done saves it.
        m_actions.saveTranscript(transcript, segments, m_speakerNames, std::nullopt, heldLength(false));
    }
    dismiss();
}

// Builds the whole list anew from the client's state. Segments from speakers A, A, B give chip,
// bubble, bubble, chip, bubble; interim text from B then adds one more row without a chip.
QList<LiveMeetingViewModel::Row> LiveMeetingViewModel::transcriptRows() const
{
    QList<Row> rows;
    const QList<TranscriptSegment> &segments = m_live->segments();
    const QString interim = m_live->interim();
    // An error row goes above whatever was transcribed and does not hide it. The Listening row
    // needs both lists empty and no error.
    if (m_errorText)
        rows.append({Row::Kind::Error, std::nullopt, *m_errorText, {}});
    else if (segments.isEmpty() && interim.isEmpty())
        rows.append({Row::Kind::Listening, std::nullopt, {}, {}});
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const TranscriptSegment &segment = segments[i];
        if (i == 0 || segments[i - 1].speaker != segment.speaker)
            rows.append({Row::Kind::Chip, segment.speaker, {}, segment.id});
        rows.append({Row::Kind::Bubble, segment.speaker, segment.text, segment.id});
    }
    if (!interim.isEmpty()) {
        const std::optional<QString> speaker = m_live->currentSpeaker();
        // Interim text gets its own chip when it opens the transcript or when its speaker differs
        // from that of the last final segment.
        if (segments.isEmpty() || segments.last().speaker != speaker)
            rows.append({Row::Kind::Chip, speaker, {}, {}});
        rows.append({Row::Kind::Interim, speaker, interim, {}});
    }
    return rows;
}

QString LiveMeetingViewModel::speakerName(const std::optional<QString> &id) const
{
    return LiveSpeakers::name(id, m_speakerNames);
}

QString LiveMeetingViewModel::avatarLetter(const std::optional<QString> &id) const
{
    return LiveSpeakers::avatarLetter(id, m_speakerNames);
}

void LiveMeetingViewModel::beginRename(const std::optional<QString> &id)
{
    if (!id)
        return;
    // A speaker not named yet gives an empty text here, so the sheet shows its placeholder.
    m_renameText = m_speakerNames.value(*id);
    m_renamingID = id;
    Q_EMIT renameChanged();
}

// Stores the trimmed name under the speaker's id. An empty name removes the entry, so naming falls
// back to what LiveSpeakers gives for an id without one.
void LiveMeetingViewModel::commitRename()
{
    if (!m_renamingID)
        return;
    const QString name = trimWhitespaceAndNewlines(m_renameText);
    if (!name.isEmpty())
        m_speakerNames.insert(*m_renamingID, name);
    else
        m_speakerNames.remove(*m_renamingID);
    // Cleared before the signals go out: the view reads the id in response and closes the sheet
    // when there is none.
    m_renamingID.reset();
    Q_EMIT renameChanged();
    Q_EMIT transcriptChanged();
}

void LiveMeetingViewModel::cancelRename()
{
    // Makes a second cancel harmless, such as the one sent by the sheet's closing callback after a
    // save.
    if (!m_renamingID)
        return;
    m_renamingID.reset();
    Q_EMIT renameChanged();
}

// Each way of ending comes through here, and some can follow one another, so the flag lets the
// closing request out once. It is set before the signal, which may lead back into this object.
void LiveMeetingViewModel::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    m_ticker->stop();
    Q_EMIT dismissRequested();
}

} // namespace ombrin
