#pragma once

#include "chat/ai_share_item.h"
#include "chat/chat_bubble.h"
#include "chat/chat_session.h"
#include "chat/seed_turn.h"
#include "store/legacy_note.h"
#include "ui/screen.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QToolButton>

#include <chrono>
#include <functional>
#include <optional>

class QAbstractButton;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QScrollArea;

namespace ombrin {

class AnswerLengthRow;
class ChatBubbleView;
class RowStackLayout;
class ClockTimer;
class NotesViewModel;

// The conversation about one note's transcript: suggestions while it is empty, one bubble per row,
// "Thinking..." while an answer is on its way, the answer-length row and the input bar. The rows
// live in the note's ChatSession, so a second view of the same note shows the same conversation
// and an answer still being revealed when this view closes is finished and stored.
class TranscriptChatView : public Screen
{
    Q_OBJECT
public:
    TranscriptChatView(NotesViewModel &notesVM, const LegacyNote &note, std::optional<SeedTurn> seed = std::nullopt,
                       QWidget *parent = nullptr);
    ~TranscriptChatView() override;

    // The suggested questions, shown and sent as they are.
    static QStringList askHints();

    // Who shows the share sheet of an answer (the AI result sharing registers itself at start-up).
    using SharePresenter = std::function<void(QWidget *host, const AIShareItem &item)>;
    static void setSharePresenter(SharePresenter presenter);

    QUuid noteID() const { return m_note.id; }
    ChatSession *session() const { return m_session; }
    double lengthSlider() const;
    bool canSend() const;

    // For a screen that shows the chat under a navigation bar of its own. A control (a back
    // button) at the leading end of the chat's bar, beside its title and clear button:
    void setBarLeadingItem(QWidget *item);
    // Or no bar of the chat's own: its clear button goes into the screen's bar, at index, and shows
    // while the chat shows.
    void moveClearButtonTo(QBoxLayout *bar, int index);
    QWidget *titleBar() const { return m_bar; }

    // The first-appearance work: load the stored rows, apply the seed. Runs once.
    void initializeIfNeeded();
    void sendInput();
    void sendMessage(const QString &text);
    // Asks first; "Clear" empties the conversation.
    void requestClear();
    void clearConversation();
    void shareAnswer(const ChatBubble &row);
    // The "Error" alert of a failed exchange; an empty text shows "Something went wrong".
    void showError(const QString &message);

    // Parts shown now (tests and pictures). Long conversations are made a block of rows at a time
    // after the first paint, so bubbles() may hold fewer rows than the session for a moment.
    QScrollArea *messageArea() const { return m_scroll; }
    QWidget *emptyState() const { return m_empty; }
    QList<QAbstractButton *> suggestionButtons() const { return m_suggestions; }
    QWidget *loadingRow() const { return m_loading; }
    AnswerLengthRow *lengthRow() const { return m_lengthRow; }
    QPlainTextEdit *inputField() const { return m_input; }
    QAbstractButton *sendButton() const { return m_send; }
    QToolButton *clearButton() const { return m_clear; }
    const QList<ChatBubbleView *> &bubbles() const { return m_bubbles; }
    QMessageBox *presentedAlert() const { return m_alert; }

Q_SIGNALS:
    void shareRequested(const AIShareItem &item);

protected:
    void applyAccent() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEmptyState();
    void rebuildRows();
    void appendRow(int index);
    void changeRow(int index);
    void applyPendingRow();
    void loadingChanged(bool loading);
    void refreshState();
    void settleLayout();
    void fitList();
    void scrollToBottomOf(QWidget *widget);
    QString transcript() const;
    ChatBubbleView *makeBubble(const ChatBubble &row, QWidget *block);
    // Makes the bubbles of the session's rows up to that count.
    void makeRows(qsizetype count);
    void makeMoreRowsLater();

    LegacyNote m_note;
    std::optional<SeedTurn> m_seed;
    QPointer<NotesViewModel> m_notesVM;
    QPointer<ChatSession> m_session;
    bool m_didInitialize = false;
    bool m_rowsMade = false;

    QWidget *m_bar = nullptr;
    QGridLayout *m_barRow = nullptr;
    QLabel *m_title = nullptr;
    QPointer<QToolButton> m_clear;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_list = nullptr;
    RowStackLayout *m_rows = nullptr;
    QWidget *m_empty = nullptr;
    QLabel *m_emptyTitle = nullptr;
    QList<QAbstractButton *> m_suggestions;
    QWidget *m_loading = nullptr;
    QList<ChatBubbleView *> m_bubbles;
    QList<QWidget *> m_blocks;
    static constexpr qsizetype rowsPerBlock = 10;
    bool m_moreRowsPending = false;
    AnswerLengthRow *m_lengthRow = nullptr;
    QWidget *m_inputBar = nullptr;
    QWidget *m_inputFrame = nullptr;
    QPlainTextEdit *m_input = nullptr;
    QAbstractButton *m_send = nullptr;
    QPointer<QMessageBox> m_alert;
    // A growing answer's newest text waits here for the next frame.
    static constexpr std::chrono::milliseconds revealFrameInterval{80};
    ClockTimer *m_revealFrame = nullptr;
    int m_pendingRow = -1;
};

} // namespace ombrin
