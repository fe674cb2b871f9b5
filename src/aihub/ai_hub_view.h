#pragma once

#include "aihub/ai_hub_model.h"
#include "store/legacy_note.h"
#include "ui/screen.h"

#include <QPointer>


class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;

namespace ombrin {

class HubRow;
class AnswerLengthRow;
class TranslateLanguagePickerView;

// The "AI Tools" screen of one note, embedded in the note screen's Tools tab or shown as a cover
// (with a header and a close button): the tab strip over the selected tab's rows, the answer-length
// row, the row that reopens the stored conversation, and the ask bar. Every action becomes a route
// that the host opens as the note's chat (conversationRequested); the hub sends nothing itself.
// It also presents the hub's sheets and confirmations.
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
    // The hub's answer to an action: the host shows the note's chat for it.
    void conversationRequested(const ombrin::ConversationRoute &route);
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

    LegacyNote m_note;
    bool m_embedded;
    AIHubModel *m_model;
    QPointer<QWidget> m_header;
    QScrollArea *m_scroll = nullptr;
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
