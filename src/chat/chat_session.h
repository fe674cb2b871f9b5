#pragma once

#include "backend/summary_options.h"
#include "chat/chat_bubble.h"
#include "chat/seed_turn.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <optional>

namespace ombrin {

class NotesViewModel;

// The conversation about one note, shared by every view that shows it and outliving them: an exchange
// whose view closes still reveals its answer and stores it. Rows are only appended; the newest
// assistant row grows while its reply is revealed; clearing empties the list. Main thread only.
class ChatSession : public QObject
{
    Q_OBJECT
public:
    ChatSession(const QUuid &noteID, NotesViewModel &notesVM, QObject *parent = nullptr);

    static constexpr int transcriptCharacterLimit = 115000;
    static constexpr const char *chatPath = "/api/v1/chat/";

    QUuid noteID() const { return m_noteID; }
    const QList<ChatBubble> &messages() const { return m_messages; }
    bool isLoading() const { return m_isLoading; }

    // Replaces the rows with the stored history. A stored text that is not a conversation is copied
    // aside before anything can overwrite it, and the rows stay as they were.
    void loadHistory();
    void saveHistory();
    // The history sent with a request: every non-divider row as {"role","content" = apiContent}.
    QJsonArray chatHistory() const;

    // Appends the seed's rows (divider when labelled, then the question), saves and starts its exchange.
    void applySeed(const SeedTurn &seed, const QString &transcript);
    // Sends a typed text or a suggestion (trimmed of spaces and tabs); nothing for blank text.
    void sendMessage(const QString &text, SummaryLength length, const QString &transcript);
    // Empties the rows and stores "[]". A running exchange goes on.
    void clearConversation();

    // One exchange with the chat endpoint for the user row just appended.
    QCoro::Task<> sendChatMessage(QString message, std::optional<QString> templateName, SummaryLength length,
                                  QString transcript);
    // Appends the assistant row and fills it in word by word.
    QCoro::Task<> revealReply(QString reply);
    // The pause after each word of a reply of n words, in seconds.
    static double revealPause(qsizetype words);

Q_SIGNALS:
    void rowsReset();
    void rowAppended(int index);
    void rowChanged(int index);
    void isLoadingChanged(bool loading);
    // An exchange failed; the text is the error's description.
    void exchangeFailed(const QString &message);

private:
    void append(const ChatBubble &row);
    void setLoading(bool loading);
    void keepAside(const QString &stored) const;

    QUuid m_noteID;
    QPointer<NotesViewModel> m_notesVM;
    QList<ChatBubble> m_messages;
    bool m_isLoading = false;
    int m_running = 0;
};

// The one session per note id for the process.
class ChatSessions : public QObject
{
    Q_OBJECT
public:
    static ChatSessions &shared();
    // The session of a note, made (and loaded from the store) on first use.
    ChatSession &session(const QUuid &noteID, NotesViewModel &notesVM);
    // The session when one exists.
    ChatSession *existing(const QUuid &noteID) const;
    // Drops every session (tests, and the wipe of all data).
    void reset();

private:
    QHash<QUuid, ChatSession *> m_sessions;
};

} // namespace ombrin
