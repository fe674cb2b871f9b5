#pragma once

#include "aihub/ai_hub_model.h"
#include "chat/transcript_chat_view.h"
#include "store/legacy_note.h"
#include "ui/screen.h"

#include <QAbstractButton>
#include <QPointer>


class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace ombrin {

class HubRow;
class TabStripScroll;
class AnswerLengthRow;
class TranslateLanguagePickerView;

// The "AI Tools" screen of one note, embedded in the note screen's Tools tab or shown as a cover
// (with a header and a close button): the tab strip over the selected tab's rows, the answer-length
// row, the row that reopens the stored conversation, and the ask bar. Every action becomes a route,
// and the hub shows the note's chat for it in its own place, over a bar that leads back to the tabs
// as they were; the hub itself sends nothing. An action on a note without a transcript says why
// it cannot run instead. It also presents the hub's sheets and confirmations.
class AIHubView : public Screen
{
    Q_OBJECT
public:
    AIHubView(const LegacyNote &note, bool embedded, NotesViewModel &notesVM, FavoritesStore &favorites,
              QWidget *parent = nullptr);
    ~AIHubView() override;

    AIHubModel &model() const { return *m_model; }
    const LegacyNote &note() const { return m_note; }
    bool isEmbedded() const { return m_embedded; }

    // A tab the note screen asks for: shown once, then cleared (also when the hub is already up).
    void applyPendingTab(std::optional<HubTab> &pending);

    // The rows shown now, in order (tests and pictures).
    QList<HubRow *> rows() const;
    QWidget *emptyState() const { return m_emptyState; }
    QWidget *conversationRow() const { return m_conversationRow; }
    QWidget *header() const { return m_header; }
    AnswerLengthRow *lengthRow() const { return m_lengthRow; }
    QPlainTextEdit *askField() const { return m_askField; }
    QAbstractButton *sendButton() const { return m_sendButton; }
    QAbstractButton *tabButton(HubTab tab) const;
    // Why the last action could not run, while that holds (null otherwise).
    QWidget *noticeBar() const { return m_noticeBar; }
    QLabel *noticeText() const { return m_noticeText; }

    // The chat shown for the current route and its way back; null while the tabs show.
    TranscriptChatView *chatView() const { return m_chatView; }
    QAbstractButton *backButton() const { return m_backButton; }
    // Back from the chat to the tabs, with their tab, answer length and question as they were.
    void goBack();

    // The hub's sheets and confirmations, also reached by the rows' menus.
    void presentNewTool();
    void presentEditTool(const CustomTool &tool);
    void confirmDeleteTool(const CustomTool &tool);
    void confirmClearConversation();
    void presentLanguagePicker();

    // The "N message(s)" text of the conversation row.
    static QString conversationCountText(int count);

    // Makes the chat's share action show the AI answer share sheet (once, at start-up).
    static void registerResultSharing();

Q_SIGNALS:
    // Close, in the cover form.
    void dismissRequested();

protected:
    void applyAccent() override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildTabStrip();
    QWidget *buildLengthRow();
    QWidget *buildConversationRow();
    QWidget *buildAskBar();
    QWidget *buildNoticeBar();
    QWidget *buildChatPage(const ConversationRoute &route);
    void closeChatPage();
    void rebuildContent();
    void addOptionRows(QVBoxLayout *column, const QList<HubOption> &options, const QString &kind, bool lastDivider);
    void addTranslateRows(QVBoxLayout *column, const QList<TranslateLang> &langs);
    void addToolRows(QVBoxLayout *column, const QList<CustomTool> &tools);
    QWidget *buildEmptyState(const QString &symbol, const QStringList &texts, bool plusButton);
    void addFavoriteEntry(HubRow *row, const QString &key);
    void updateConversationRow();
    void updateSendButton();
    void updateTabs();
    void onRouteChanged();
    void updateNotice();

    LegacyNote m_note;
    bool m_embedded;
    AIHubModel *m_model;
    QPointer<NotesViewModel> m_notesVM;
    QStackedLayout *m_pages = nullptr;
    QWidget *m_tabsPage = nullptr;
    QPointer<QWidget> m_chatPage;
    QPointer<TranscriptChatView> m_chatView;
    QPointer<QAbstractButton> m_backButton;
    QWidget *m_noticeBar = nullptr;
    QLabel *m_noticeIcon = nullptr;
    QLabel *m_noticeText = nullptr;
    QPointer<QWidget> m_header;
    QScrollArea *m_scroll = nullptr;
    TabStripScroll *m_tabScroll = nullptr;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_emptyState;
    QList<QPointer<HubRow>> m_rows;
    QList<QAbstractButton *> m_tabButtons;
    AnswerLengthRow *m_lengthRow = nullptr;
    QWidget *m_conversationRow = nullptr;
    QPlainTextEdit *m_askField = nullptr;
    QAbstractButton *m_sendButton = nullptr;
    QPointer<TranslateLanguagePickerView> m_picker;
};

} // namespace ombrin
