/*
 * Turns a typed text or a prepared first turn into rows, sends the question with the transcript to
 * the backend and reveals the answer word by word. Both ways in append the user row, save, and
 * then start sendChatMessage, which counts on that row being the last one. The exchange is a
 * coroutine its callers do not wait for. ChatSessions owns the sessions and may delete one during
 * a pause, so the coroutines check a QPointer to the session after each wait.
 */
#include "chat/chat_session.h"

#include "backend/api_client.h"
#include "backend/failure_text.h"
#include "chat/chat_history.h"
#include "pipeline/review_coordinator.h"
#include "platform/clock.h"
#include "platform/grapheme_text.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/text_trim.h"
#include "store/notes_view_model.h"

#include <QDateTime>
#include <QDir>
#include <QJsonObject>

#include <algorithm>
#include <chrono>

namespace ombrin {

using namespace std::chrono_literals;

ChatSession::ChatSession(const QUuid &noteID, NotesViewModel &notesVM, QObject *parent)
    : QObject(parent)
    , m_noteID(noteID)
    , m_notesVM(&notesVM)
{
}

void ChatSession::loadHistory()
{
    if (!m_notesVM)
        return;
    const QString stored = m_notesVM->chatMessages(m_noteID);
    const std::optional<QList<ChatBubble>> rows = ChatHistory::decode(stored);
    if (!rows) {
        keepAside(stored);
        return;
    }
    m_messages = *rows;
    Q_EMIT rowsReset();
}

void ChatSession::keepAside(const QString &stored) const
{
    // The next save replaces the stored text; keep what could not be read next to the store.
    const QString directory = Paths::applicationSupportDir();
    const QString path = QDir(directory).filePath(
        QStringLiteral("chat-%1-%2.json")
            .arg(m_noteID.toString(QUuid::WithoutBraces).toUpper())
            .arg(QDateTime::currentSecsSinceEpoch()));
    if (Paths::writePrivateFile(path, stored.toUtf8()))
        qWarning("ChatSession: unreadable chat history of a note kept aside in %s", qPrintable(path));
    else
        qWarning("ChatSession: unreadable chat history of a note could not be kept aside");
}

void ChatSession::saveHistory()
{
    if (m_notesVM)
        m_notesVM->saveChatMessages(m_noteID, ChatHistory::encode(m_messages));
}

QJsonArray ChatSession::chatHistory() const
{
    return ChatHistory::requestHistory(m_messages);
}

void ChatSession::append(const ChatBubble &row)
{
    m_messages.append(row);
    Q_EMIT rowAppended(int(m_messages.size() - 1));
}

void ChatSession::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged(loading);
}

void ChatSession::applySeed(const SeedTurn &seed, const QString &transcript)
{
    if (seed.dividerLabel)
        append({QUuid::createUuid(), QString::fromLatin1(ChatBubble::dividerRole), *seed.dividerLabel, *seed.dividerLabel});
    // The view shows displayIntent, while later requests carry apiMessage as this row's content.
    append({QUuid::createUuid(), QString::fromLatin1(ChatBubble::userRole), seed.displayIntent, seed.apiMessage});
    saveHistory();
    // A length name that fromString does not know falls back to Medium.
    const SummaryLength length = fromString<SummaryLength>(seed.responseLength).value_or(SummaryLength::Medium);
    sendChatMessage(seed.apiMessage, seed.templateName, length, transcript);
}

void ChatSession::sendMessage(const QString &text, SummaryLength length, const QString &transcript)
{
    const QString trimmed = trimSpacesAndTabs(text);
    if (trimmed.isEmpty())
        return;
    append({QUuid::createUuid(), QString::fromLatin1(ChatBubble::userRole), trimmed, trimmed});
    // The row is stored before the request starts, so a failed exchange leaves the question in the
    // history.
    saveHistory();
    sendChatMessage(trimmed, QStringLiteral("custom"), length, transcript);
}

void ChatSession::clearConversation()
{
    m_messages.clear();
    Q_EMIT rowsReset();
    if (m_notesVM)
        m_notesVM->saveChatMessages(m_noteID, QStringLiteral("[]"));
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first co_await.
QCoro::Task<> ChatSession::sendChatMessage(QString message, std::optional<QString> templateName, SummaryLength length,
                                           QString transcript)
{
    QPointer<ChatSession> self(this);
    ++m_running;
    setLoading(true);

    // The question travels in "message", so its own row is dropped from the history. With rows A,
    // B and the new question C, history holds A and B, and message holds C.
    QJsonArray history = chatHistory();
    if (!history.isEmpty())
        history.removeLast();
    QJsonObject body;
    body.insert(QStringLiteral("transcript"), leadingCharacters(transcript, transcriptCharacterLimit));
    body.insert(QStringLiteral("message"), message);
    body.insert(QStringLiteral("history"), history);
    body.insert(QStringLiteral("response_length"), toString(length));
    if (templateName)
        body.insert(QStringLiteral("template"), *templateName);

    // The exception is kept rather than handled in the catch, so one check of self covers both
    // outcomes.
    std::exception_ptr failure;
    ChatResponseModel reply;
    try {
        reply = co_await APIClient::shared().chat(body);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;

    if (failure) {
        Q_EMIT exchangeFailed(failureText(failure, QString()));
    } else {
        co_await revealReply(reply.reply);
        if (!self)
            co_return;
        saveHistory();
        ReviewCoordinator::recordPositiveMoment();
        const qint64 count =
            Preferences::standard().integerFor(QLatin1String(ReviewCoordinator::positiveMomentCountKey));
        if (count >= 3 && ReviewCoordinator::shared().canPrompt()) {
            co_await Clock::shared().sleep(800ms);
            if (!self)
                co_return;
            // The prompt may have come up elsewhere during the pause, so this is asked after it.
            if (!ReviewCoordinator::shared().isPresented())
                ReviewCoordinator::shared().setPresented(true);
        }
    }
    // Exchanges can overlap: with two running, the first to finish takes m_running from 2 to 1,
    // and loading stays on until the second ends.
    if (--m_running == 0)
        setLoading(false);
}

// Spreads a reply over about 2.5 seconds, within limits: 100 words pause 25 ms each, 10 words
// would give 250 ms and are held to 45 ms, 500 words would give 5 ms and are raised to 12 ms. Zero
// words count as one, which avoids a division by zero.
double ChatSession::revealPause(qsizetype words)
{
    return std::clamp(2.5 / double(std::max<qsizetype>(words, 1)), 0.012, 0.045);
}

QCoro::Task<> ChatSession::revealReply(QString reply)
{
    QPointer<ChatSession> self(this);
    ChatBubble row{QUuid::createUuid(), QString::fromLatin1(ChatBubble::assistantRole), QString(), QString()};
    append(row);
    // One past the row's index. While the list is shorter than this, as just after clearing, the
    // row is gone and the writes below are skipped.
    const qsizetype position = m_messages.size();

    // Empty parts are kept so that repeated spaces survive: two spaces between a and b give an
    // empty word in the middle, and joining restores both.
    const QStringList words = reply.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    const auto pause = std::chrono::round<std::chrono::milliseconds>(
        std::chrono::duration<double>(revealPause(words.size())));
    QString shown;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            shown += QLatin1Char(' ');
        shown += words.at(i);
        row.content = shown;
        if (m_messages.size() >= position) {
            m_messages[position - 1] = row;
            Q_EMIT rowChanged(int(position - 1));
        }
        co_await Clock::shared().sleep(pause);
        if (!self)
            co_return;
    }
    // apiContent stays empty until here, which is how a view tells a finished answer from a
    // growing one.
    row.content = reply;
    row.apiContent = reply;
    if (m_messages.size() >= position) {
        m_messages[position - 1] = row;
        Q_EMIT rowChanged(int(position - 1));
    }
}

ChatSessions &ChatSessions::shared()
{
    static ChatSessions *instance = new ChatSessions();
    return *instance;
}

ChatSession &ChatSessions::session(const QUuid &noteID, NotesViewModel &notesVM)
{
    // A session already made keeps its own view model; notesVM counts only on first use.
    if (ChatSession *found = m_sessions.value(noteID))
        return *found;
    auto *made = new ChatSession(noteID, notesVM, this);
    m_sessions.insert(noteID, made);
    made->loadHistory();
    return *made;
}

ChatSession *ChatSessions::existing(const QUuid &noteID) const
{
    return m_sessions.value(noteID);
}

void ChatSessions::reset()
{
    // Deletes at once, so references handed out by session() end here; exchanges under way notice
    // through their QPointer and stop.
    qDeleteAll(m_sessions);
    m_sessions.clear();
}

} // namespace ombrin
