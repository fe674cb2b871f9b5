#include "audio/live_transcribe_client.h"

#include "audio/stall_watch.h"

#include "platform/clock.h"
#include "platform/domain_error.h"
#include "platform/http_exchange.h"
#include "platform/paths.h"
#include "platform/recording_file.h"
#include "platform/resampler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUuid>
#include <QWebSocket>

namespace ombrin {

namespace {

const QString permissionText = QStringLiteral(QT_TRID_NOOP("Microphone access is off. Allow it in your desktop's sound or privacy settings to use live mode."));
// What a person is shown when the connection fails; the socket's own wording goes to the log only.
const QString notOpenedText = QStringLiteral(QT_TRID_NOOP("The live transcription connection could not be opened."));
const QString closedText = QStringLiteral(QT_TRID_NOOP("The live transcription connection was closed."));

QString describe(const std::exception &error)
{
    if (const auto *domain = dynamic_cast<const DomainError *>(&error))
        return domain->localizedDescription();
    return QString::fromUtf8(error.what());
}

} // namespace

LiveTranscribeClient::LiveTranscribeClient(QObject *parent)
    : LiveTranscribeClient(Backend{defaultStreamAddress(), defaultTranscriptionUpload()}, parent)
{
}

LiveTranscribeClient::LiveTranscribeClient(Backend backend, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_input(AudioInput::create())
    , m_capture(std::make_shared<Capture>())
    , m_stall(new StallWatch([capture = m_capture] { return capture->arrived.load(std::memory_order_acquire); },
                             "LiveTranscribeClient", this))
{
    connect(m_stall, &StallWatch::stalledChanged, this, &LiveTranscribeClient::microphoneStalledChanged);
    connect(RecordingFile::events(), &RecordingFileEvents::fileFailed, this, &LiveTranscribeClient::onFileFailed);
    connect(m_input.get(), &AudioInput::deviceLost, this, &LiveTranscribeClient::onDeviceLost);
}

bool LiveTranscribeClient::microphoneStalled() const { return m_stall->stalled(); }

LiveTranscribeClient::~LiveTranscribeClient()
{
    m_input->stop();
    m_capture->detach();
    // Nothing is left to take what a recovery's upload would bring back.
    cancelRecoveryUpload();
    closeLocalCopy();
    // A copy still here is kept for the next start to recover (the program ended mid-meeting),
    // unless the meeting was discarded.
    if (!keepAudio)
        deleteLocalCopy();
    // Releasing the client ends its connection too; nothing is left talking to the backend.
    dropSocket(false);
}

void LiveTranscribeClient::start(const QStringList &languages)
{
    m_streamLanguages = languages;
    const std::optional<QUrl> address = m_backend.streamURL ? m_backend.streamURL(languages) : std::nullopt;
    if (!address)
        throw DomainError(QString::fromLatin1(errorDomain), 401, QStringLiteral(QT_TRID_NOOP("You need to be signed in to use live mode.")));
    switch (m_input->permission()) {
    case AudioInput::Permission::Granted:
        break;
    case AudioInput::Permission::NoDevice:
        setErrorMessage(AudioInput::noDeviceText());
        return;
    case AudioInput::Permission::Denied:
        setErrorMessage(permissionText);
        return;
    }
    try {
        beginStreaming(*address);
    } catch (const std::exception &error) {
        setErrorMessage(describe(error));
    }
}

void LiveTranscribeClient::beginStreaming(const QUrl &address)
{
    // The connection opens now; audio captured before its handshake completes waits in m_pending.
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket = socket;
    m_socketOpen = false;
    connect(socket, &QWebSocket::connected, this, [this] {
        m_socketOpen = true;
        flushPending();
    });
    connect(socket, &QWebSocket::textMessageReceived, this, &LiveTranscribeClient::handleServerMessage);
    // Binary frames from the backend carry nothing for us and are dropped.
    // The socket's own wording, for the log; it stays connected after a loss, as the error may
    // come after the disconnection.
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket, [socket](QAbstractSocket::SocketError) {
        qWarning().noquote() << QStringLiteral("LiveTranscribeClient: the connection failed: ") + socket->errorString();
    });
    // A refused connection may report its disconnection before its error: either is the loss.
    const auto lost = [this, socket] {
        const QString reason = socket->closeReason();
        handleConnectionLoss(!m_socketOpen ? notOpenedText : reason.isEmpty() ? closedText : reason);
    };
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, lost);
    connect(socket, &QWebSocket::disconnected, this, lost);
    socket->open(QNetworkRequest(address));
    // A handshake that never completes would let frames pile up without end: after the time-out
    // it counts as a dropped connection, so the local copy is uploaded instead.
    QPointer<QWebSocket> opening(socket);
    Clock::shared().singleShot(std::chrono::milliseconds(handshakeTimeoutMs), this, [this, opening] {
        if (opening && m_socket == opening && !m_socketOpen)
            handleConnectionLoss(notOpenedText);
    });

    const int rate = m_input->sampleRate();
    const int channels = m_input->channelCount();
    auto resampler = std::make_unique<Resampler>(rate, channels);
    m_capture->resampler = resampler->isValid() ? std::move(resampler) : nullptr;

    const QString path = Paths::recordingsDir() + QStringLiteral("/live-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".m4a");
    auto writer = RecordingFile::open(path, {rate, channels, 64000});
    // A copy that cannot be made refuses the meeting, as Record refuses a recording: nothing heard
    // could be kept, and a dropped connection would lose it all. A disk that does not answer in
    // time gets what is recorded when it does.
    if (writer->waitForOpen() == RecordingFile::Opening::failed) {
        qWarning().noquote() << "LiveTranscribeClient: the local copy could not be made: " + writer->errorString();
        dropSocket(true);
        throw DomainError(QString::fromLatin1(errorDomain), 2, RecordingFile::notMadeText());
    }
    m_audioFileURL = path;
    {
        std::lock_guard lock(m_capture->mutex);
        m_capture->file = writer;
        m_capture->client = this;
    }

    if (!startCapture()) {
        const QString error = m_input->errorString();
        // Nothing may stay open after a failed start: no socket, no capture, no empty copy.
        stopCapture();
        dropSocket(true);
        closeLocalCopy();
        deleteLocalCopy();
        throw DomainError(QString::fromLatin1(errorDomain), 1, error.isEmpty() ? QStringLiteral(QT_TRID_NOOP("The microphone could not be started.")) : error);
    }
    setRunning(true);
    m_stall->watch();
}

bool LiveTranscribeClient::startCapture()
{
    // The sink holds the capture, never this object.
    return m_input->start([capture = m_capture](const qint16 *samples, qsizetype frames, qint64) { capture->take(samples, frames); },
                          framesPerBuffer);
}

// Capture thread.
void LiveTranscribeClient::Capture::take(const qint16 *samples, qsizetype frames)
{
    const bool isPaused = paused.load(std::memory_order_acquire);
    if (!isPaused) {
        arrived.fetch_add(frames, std::memory_order_release);
        // Handed over outside the lock, which closing the copy takes.
        std::shared_ptr<RecordingFile> writer;
        {
            std::lock_guard lock(mutex);
            writer = file;
        }
        if (writer) {
            writer->write(samples, frames);
            didWrite.store(true, std::memory_order_release);
        }
    }
    if (!resampler)
        return;
    QByteArray frame = resampler->convert(samples, int(frames));
    if (frame.isEmpty())
        return;
    // While paused the stream keeps its timeline: same length, digital silence.
    if (isPaused)
        frame.fill('\0');
    // Posted under the lock, so detach() returns only when no post is under way.
    std::lock_guard lock(mutex);
    if (client)
        QMetaObject::invokeMethod(client, [client = client, frame] { client->sendFrame(frame); }, Qt::QueuedConnection);
}

// Capture thread at a pause, or the GUI thread once capture has ended: what the copy was given
// goes to the disk now rather than with its next fragment, which may be a second away, so that a
// kill while the meeting stands paused costs it only the few tens of milliseconds the encoder
// still works on.
void LiveTranscribeClient::Capture::pause()
{
    paused = true;
    std::shared_ptr<RecordingFile> writer;
    {
        std::lock_guard lock(mutex);
        writer = file;
    }
    if (writer)
        writer->writeOut();
}

void LiveTranscribeClient::Capture::detach()
{
    std::lock_guard lock(mutex);
    client = nullptr;
}

void LiveTranscribeClient::sendFrame(const QByteArray &frame) { send({false, frame}); }

void LiveTranscribeClient::send(Outgoing message)
{
    if (!m_socket)
        return;
    if (!m_socketOpen) {
        // QWebSocket drops what is sent before the handshake; keep it until then.
        if (m_socket->state() == QAbstractSocket::ConnectingState || m_socket->state() == QAbstractSocket::HostLookupState)
            m_pending.append(std::move(message));
        return;
    }
    if (message.text)
        m_socket->sendTextMessage(QString::fromUtf8(message.data));
    else
        m_socket->sendBinaryMessage(message.data);
}

void LiveTranscribeClient::flushPending()
{
    const QList<Outgoing> pending = std::exchange(m_pending, {});
    for (const Outgoing &message : pending)
        send(message);
}

void LiveTranscribeClient::pause()
{
    // With the copy failed the microphone is off: there is nothing to pause.
    if (!m_isRunning || m_capture->paused || m_copyFailed)
        return;
    // At the moment it is pressed: what the input captured until now is kept, to the last sample.
    m_input->flush([capture = m_capture] { capture->pause(); });
    m_stall->rest();
    setPaused(true);
}

void LiveTranscribeClient::resume()
{
    // A copy that stopped taking audio takes no more.
    if (!m_isRunning || !m_capture->paused || m_copyFailed)
        return;
    if (m_microphoneLost) {
        // The same copy and stream go on from a newly opened device; without one it stays paused.
        if (!startCapture()) {
            qWarning().noquote() << "LiveTranscribeClient: the microphone could not be started again: " + m_input->errorString();
            return;
        }
        setMicrophoneLost(false);
    }
    m_capture->paused = false;
    m_stall->watch();
    setPaused(false);
}

void LiveTranscribeClient::stop()
{
    m_stopping = true;
    // Capture ends first and the frames it already handed over go out before the stop message,
    // so the backend has all the audio when it is told to finish.
    stopCapture();
    // A discarded meeting's copy goes now, not when the backend answers: the program may end first
    // (closing with Discard quits at once), and the next start would bring the copy back.
    if (!keepAudio) {
        cancelRecoveryUpload();
        closeLocalCopy();
        deleteLocalCopy();
    }
    if (m_socket)
        send({true, QByteArrayLiteral("{\"type\":\"stop\"}")});
    setRunning(false);
    Clock::shared().singleShot(std::chrono::milliseconds(finalWaitMs), this, [this] { finish(); });
}

void LiveTranscribeClient::stopCapture()
{
    m_stall->rest();
    m_input->stop();
    // A call the stop gave up on (a write still stuck) sends nothing after the stop message.
    m_capture->detach();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Capture is over for good: there is no microphone left to wait for.
    setMicrophoneLost(false);
}

void LiveTranscribeClient::onDeviceLost()
{
    // A meeting that ended, or whose copy failed, captures nothing any more.
    if (!m_isRunning || m_copyFailed)
        return;
    // Capture has ended and handed over what it had: the copy keeps it and stays open, and the
    // stream stays connected, so the meeting can be saved, or go on once a device is back.
    m_input->stop();
    m_capture->pause();
    m_stall->rest();
    setPaused(true);
    setMicrophoneLost(true);
}

void LiveTranscribeClient::handleServerMessage(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject message = document.object();
    const QJsonValue type = message.value(QStringLiteral("type"));
    if (!type.isString())
        return;
    const QString kind = type.toString();
    if (kind == QLatin1String("partial") || kind == QLatin1String("final")) {
        const QJsonValue segments = message.value(QStringLiteral("segments"));
        if (segments.isArray()) {
            const QJsonArray array = segments.toArray();
            const bool allObjects = std::all_of(array.begin(), array.end(), [](const QJsonValue &v) { return v.isObject(); });
            if (allObjects) {
                QList<TranscriptSegment> parsed;
                for (const QJsonValue &value : array) {
                    if (auto segment = parseSegment(value.toObject()))
                        parsed.append(*segment);
                }
                setSegments(std::move(parsed));
            }
        }
        const QJsonValue interim = message.value(QStringLiteral("interim"));
        setInterim(interim.isString() ? interim.toString() : QString());
        const QJsonValue speaker = message.value(QStringLiteral("interim_speaker"));
        setCurrentSpeaker(speaker.isString() ? std::optional<QString>(speaker.toString()) : std::nullopt);
        if (kind == QLatin1String("final")) {
            m_finalReceived = true;
            const QJsonValue transcript = message.value(QStringLiteral("transcript"));
            m_finalTranscript = transcript.isString() ? transcript.toString() : joinedSegments();
            finish();
        }
    } else if (kind == QLatin1String("error")) {
        const QJsonValue error = message.value(QStringLiteral("error"));
        setErrorMessage(error.isString() ? error.toString() : QStringLiteral(QT_TRID_NOOP("Live transcription error")));
    }
}

std::optional<TranscriptSegment> LiveTranscribeClient::parseSegment(const QJsonObject &object)
{
    const QJsonValue start = object.value(QStringLiteral("start"));
    const QJsonValue end = object.value(QStringLiteral("end"));
    const QJsonValue text = object.value(QStringLiteral("text"));
    if (!start.isDouble() || !end.isDouble() || !text.isString())
        return std::nullopt;
    const QJsonValue speaker = object.value(QStringLiteral("speaker"));
    return TranscriptSegment(start.toDouble(), end.toDouble(), text.toString(),
                             speaker.isString() ? std::optional<QString>(speaker.toString()) : std::nullopt);
}

void LiveTranscribeClient::onFileFailed(const QString &path)
{
    if (m_copyFailed || !m_isRunning || m_audioFileURL != path)
        return;
    std::shared_ptr<RecordingFile> file;
    {
        std::lock_guard lock(m_capture->mutex);
        file = m_capture->file;
    }
    if (!file)
        return;
    qWarning().noquote() << "LiveTranscribeClient: the local copy stopped taking audio: " + file->errorString();
    m_copyFailed = true;
    // What is heard from now on could be neither kept nor saved with the note: the microphone goes
    // off, as the record screen's does. The stream stays open with what it was sent, so Done still
    // brings the backend's transcript of the meeting so far, saved with what the copy kept.
    stopCapture();
    setErrorMessage(file->keptFrames() > 0 ? RecordingFile::failedText() : copyKeptNothingText());
    Q_EMIT copyFailedChanged();
}

QString LiveTranscribeClient::copyKeptNothingText()
{
    return QStringLiteral(QT_TRID_NOOP("The disk took none of the meeting's audio (it may be full), and nothing more is "
                                       "recorded. Done saves the transcript so far, without audio."));
}

bool LiveTranscribeClient::copyHoldsAudio() const
{
    return m_capture->didWrite.load(std::memory_order_acquire) && recordedSeconds() > 0;
}

void LiveTranscribeClient::handleConnectionLoss(const QString &description)
{
    // One loss per connection: the socket reports an error and then its disconnection.
    if (m_socket)
        m_socket->disconnect(this);
    m_socketOpen = false;
    m_pending.clear();
    if (!m_stopping && !m_finished) {
        // A copy the disk took none of has nothing to recover from: the meeting ends with its
        // transcript so far.
        if (m_capture->didWrite.load(std::memory_order_acquire) && (!m_copyFailed || copyHoldsAudio())) {
            recoverFromDrop();
            return;
        }
        if (!m_errorMessage)
            setErrorMessage(description);
    }
    finish();
}

void LiveTranscribeClient::recoverFromDrop()
{
    if (m_finished || m_isRecovering)
        return;
    setRecovering(true);
    m_stopping = true;
    setRunning(false);
    stopCapture();
    closeLocalCopy();
    // Close code 1006 may not travel in a close frame: the stream is given up by dropping the
    // connection without one.
    dropSocket(true);
    if (!m_audioFileURL) {
        setRecovering(false);
        finish();
        return;
    }

    std::optional<QString> language;
    for (const QString &code : m_streamLanguages) {
        if (code.toLower() == QLatin1String("yue")) {
            language = code;
            break;
        }
    }
    if (!language && !m_streamLanguages.isEmpty())
        language = m_streamLanguages.first();

    const QString file = *m_audioFileURL;
    QPointer<LiveTranscribeClient> self(this);
    m_recoveryUpload = std::make_shared<HttpCancellation>();
    [](QPointer<LiveTranscribeClient> self, TranscriptionUpload upload, QString file, std::optional<QString> language,
       std::shared_ptr<HttpCancellation> cancellation) -> QCoro::Task<> {
        std::optional<TranscriptionReply> reply;
        // The copy's end may still be on its way to the disk.
        co_await RecordingFile::finished(file);
        try {
            // A meeting discarded meanwhile sends none of its audio.
            if (upload && !cancellation->isCancelled())
                reply = co_await upload(file, language, cancellation);
        } catch (...) {
        }
        if (cancellation->isCancelled())
            reply.reset();
        if (!self)
            co_return;
        if (reply) {
            if (!reply->transcript.trimmed().isEmpty()) {
                self->m_finalTranscript = reply->transcript;
                if (reply->segments)
                    self->setSegments(*reply->segments);
                self->setErrorMessage(std::nullopt);
            }
        } else {
            // The copy is kept for the owner, so the meeting can still be saved and retried.
            self->m_recoveryFailed = true;
            if (self->m_segments.isEmpty() && self->m_finalTranscript.isEmpty())
                self->setErrorMessage(QStringLiteral(QT_TRID_NOOP("The connection dropped and we couldn't recover the recording.")));
        }
        self->setRecovering(false);
        self->finish();
    }(self, m_backend.upload, file, language, m_recoveryUpload);
}

void LiveTranscribeClient::cancelRecoveryUpload()
{
    if (m_recoveryUpload)
        m_recoveryUpload->cancel();
}

void LiveTranscribeClient::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // However the meeting ended, the microphone is off afterwards.
    stopCapture();
    setRunning(false);
    closeLocalCopy();
    dropSocket(false);

    const QString transcript = transcriptSoFar();
    const bool hasText = !transcript.trimmed().isEmpty();
    // Recorded audio without a transcript (no "final" came, or an empty one) is the meeting's only
    // record: it is handed over like the copy of a failed recovery, so the meeting can be saved and
    // retried.
    const bool recorded = copyHoldsAudio();
    // A copy the disk took none of plays nothing: the transcript goes on without it.
    const bool playable = recorded || !m_copyFailed;
    Finished callback = onFinished;
    if (keepAudio && m_audioFileURL && playable && (hasText || m_recoveryFailed || recorded)) {
        const std::optional<QString> file = m_audioFileURL;
        if (callback)
            callback(transcript, m_segments, file);
        return;
    }
    deleteLocalCopy();
    if (callback)
        callback(transcript, m_segments, std::nullopt);
}

std::optional<QString> LiveTranscribeClient::endNowKeepingAudio()
{
    if (m_finished)
        return std::nullopt;
    m_finished = true;
    // The copy is the owner's now: no upload of it is waited for.
    cancelRecoveryUpload();
    stopCapture();
    setRunning(false);
    closeLocalCopy();
    dropSocket(false);
    if (!(keepAudio && copyHoldsAudio()))
        deleteLocalCopy();
    return std::exchange(m_audioFileURL, std::nullopt);
}

QString LiveTranscribeClient::transcriptSoFar() const
{
    return m_finalTranscript.isEmpty() ? joinedSegments() : m_finalTranscript;
}

void LiveTranscribeClient::deleteLocalCopy()
{
    if (m_audioFileURL)
        RecordingFile::removeWhenFinished(*m_audioFileURL);
    m_audioFileURL.reset();
}

double LiveTranscribeClient::recordedSeconds() const
{
    std::lock_guard lock(m_capture->mutex);
    return m_capture->file ? m_capture->file->keptSeconds() : m_capture->closedSeconds;
}

void LiveTranscribeClient::closeLocalCopy()
{
    std::shared_ptr<RecordingFile> file;
    {
        std::lock_guard lock(m_capture->mutex);
        file = std::move(m_capture->file);
    }
    if (!file)
        return;
    // The copy's own thread finishes it after what it was given, however long the disk takes;
    // the owner gets a finished copy when the disk answers in time.
    if (!file->finishWithin(RecordingFile::finishWait))
        qWarning().nospace() << "LiveTranscribeClient: the local copy was not finished within " << RecordingFile::finishWait.count()
                             << " ms; it is finished when the disk answers";
    // Read under the lock, as recordedSeconds() reads it.
    const double kept = file->keptSeconds();
    std::lock_guard lock(m_capture->mutex);
    m_capture->closedSeconds = kept;
}

void LiveTranscribeClient::dropSocket(bool abort)
{
    QWebSocket *socket = m_socket;
    m_socket = nullptr;
    m_socketOpen = false;
    m_pending.clear();
    if (!socket)
        return;
    socket->disconnect(this);
    if (abort || socket->state() != QAbstractSocket::ConnectedState)
        socket->abort();
    else
        socket->close(QWebSocketProtocol::CloseCodeNormal);
    socket->deleteLater();
}

QString LiveTranscribeClient::joinedSegments() const
{
    QString joined;
    for (const TranscriptSegment &segment : m_segments)
        joined += segment.text;
    return joined;
}

void LiveTranscribeClient::setSegments(QList<TranscriptSegment> segments)
{
    m_segments = std::move(segments);
    Q_EMIT segmentsChanged();
}

void LiveTranscribeClient::setInterim(const QString &value)
{
    if (m_interim == value)
        return;
    m_interim = value;
    Q_EMIT interimChanged();
}

void LiveTranscribeClient::setCurrentSpeaker(std::optional<QString> value)
{
    if (m_currentSpeaker == value)
        return;
    m_currentSpeaker = std::move(value);
    Q_EMIT currentSpeakerChanged();
}

void LiveTranscribeClient::setRunning(bool value)
{
    if (m_isRunning == value)
        return;
    m_isRunning = value;
    if (value)
        m_activity = RecordingActivity::begin();
    else
        m_activity.release();
    Q_EMIT isRunningChanged(value);
}

void LiveTranscribeClient::setPaused(bool value)
{
    if (m_isPaused == value)
        return;
    m_isPaused = value;
    Q_EMIT isPausedChanged(value);
}

void LiveTranscribeClient::setRecovering(bool value)
{
    if (m_isRecovering == value)
        return;
    m_isRecovering = value;
    Q_EMIT isRecoveringChanged(value);
}

void LiveTranscribeClient::setMicrophoneLost(bool value)
{
    if (m_microphoneLost == value)
        return;
    m_microphoneLost = value;
    Q_EMIT microphoneLostChanged(value);
}

void LiveTranscribeClient::setErrorMessage(std::optional<QString> value)
{
    if (m_errorMessage == value)
        return;
    m_errorMessage = std::move(value);
    Q_EMIT errorMessageChanged();
}

} // namespace ombrin
