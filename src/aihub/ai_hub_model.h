#pragma once

#include "aihub/custom_tool.h"
#include "aihub/hub_actions.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <optional>

namespace ombrin {

class FavoritesStore;
class NotesViewModel;

enum class HubTab { Favorites, Summary, Rewrite, Translate, Ask, Custom };
QString toString(HubTab tab);
std::optional<HubTab> hubTabFromString(const QString &text);
// The tabs the strip shows, in order ("Ask" is never shown).
QList<HubTab> shownHubTabs();

// The state and actions of one AI hub on one note. Every action ends in a route to the note's chat;
// the hub itself sends nothing. Main thread only.
class AIHubModel : public QObject
{
    Q_OBJECT
public:
    AIHubModel(const QUuid &noteID, NotesViewModel &notesVM, FavoritesStore &favorites, QObject *parent = nullptr);

    QUuid noteID() const { return m_noteID; }
    FavoritesStore &favorites() const { return m_favorites; }

    HubTab selectedTab() const { return m_selectedTab; }
    void selectTab(HubTab tab);
    // Shows the pending tab once and clears it.
    void applyPendingTab(std::optional<HubTab> &pending);

    double lengthSlider() const { return m_lengthSlider; }
    void setLengthSlider(double value);
    // The wire word and label of the current answer-length step.
    QString lengthWord() const;
    QString lengthCaption() const;

    QString inputText() const { return m_inputText; }
    void setInputText(const QString &text);

    const std::optional<ConversationRoute> &route() const { return m_route; }
    // The chat closed: the route goes and the conversation is counted again.
    void closeRoute();

    // Why the last action could not run (the note has no transcript yet, or its transcription
    // failed); empty once an action runs or the note becomes ready. Nothing is kept for later.
    QString notice() const { return m_notice; }
    // Why an action would not run now; empty when it would.
    QString blockedReason() const;

    int conversationCount() const { return m_conversationCount; }
    void refreshConversationCount();
    void clearConversation();
    void deleteTool(const CustomTool &tool);

    bool showMoreLanguages() const { return m_showMoreLanguages; }
    void setShowMoreLanguages(bool show);

    void runOption(const HubOption &option);
    void runTranslation(const QString &languageName);
    void sendInput();
    void runTool(const CustomTool &tool);
    void openConversation();

Q_SIGNALS:
    void selectedTabChanged();
    void lengthSliderChanged();
    void inputTextChanged();
    void routeChanged();
    void conversationCountChanged();
    void showMoreLanguagesChanged();
    void noticeChanged();

private:
    // False, with the reason as the notice, when the note cannot take an action now.
    bool setRoute(const ConversationRoute &route);
    void setNotice(const QString &notice);

    QUuid m_noteID;
    QPointer<NotesViewModel> m_notesVM;
    FavoritesStore &m_favorites;
    HubTab m_selectedTab = HubTab::Summary;
    double m_lengthSlider = 2.0;
    QString m_inputText;
    std::optional<ConversationRoute> m_route;
    int m_conversationCount = 0;
    bool m_showMoreLanguages = false;
    QString m_notice;
};

} // namespace ombrin
