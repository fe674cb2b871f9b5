/*
 * Holds the state of the AI hub for one note and turns its actions into routes to that note's
 * chat. Running an option, translation, question or tool builds a seed and hands it to setRoute(),
 * which leaves a notice instead of a route while the note's transcription is unfinished or failed.
 * Closing the route counts the stored conversation again. The public setters emit only when their
 * value changes.
 */
#include "aihub/ai_hub_model.h"

#include "aihub/ai_tool_store.h"
#include "aihub/favorites_store.h"
#include "chat/answer_length.h"
#include "chat/chat_history.h"
#include "chat/chat_session.h"
#include "store/notes_view_model.h"
#include "ui/language_manager.h"

namespace ombrin {

namespace {

// One table serves both toString() and hubTabFromString(). QT_TRID_NOOP only marks the names for
// translation, so the values stay English until a caller localizes them.
const QList<std::pair<HubTab, const char *>> tabNames = {
    {HubTab::Favorites, QT_TRID_NOOP("Favorites")}, {HubTab::Summary, QT_TRID_NOOP("Summary")}, {HubTab::Rewrite, QT_TRID_NOOP("Rewrite")},
    {HubTab::Translate, QT_TRID_NOOP("Translate")}, {HubTab::Ask, QT_TRID_NOOP("Ask")},         {HubTab::Custom, QT_TRID_NOOP("Custom")},
};

HubTab shownTab(HubTab tab)
{
    return tab == HubTab::Ask ? HubTab::Summary : tab;
}

} // namespace

QString toString(HubTab tab)
{
    for (const auto &[value, name] : tabNames) {
        if (value == tab)
            return QString::fromLatin1(name);
    }
    return QString();
}

// The match is exact, including case: "Summary" is found, "summary" gives nullopt.
std::optional<HubTab> hubTabFromString(const QString &text)
{
    for (const auto &[value, name] : tabNames) {
        if (text == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

QList<HubTab> shownHubTabs()
{
    return {HubTab::Favorites, HubTab::Summary, HubTab::Rewrite, HubTab::Translate, HubTab::Custom};
}

AIHubModel::AIHubModel(const QUuid &noteID, NotesViewModel &notesVM, FavoritesStore &favorites, QObject *parent)
    : QObject(parent)
    , m_noteID(noteID)
    , m_notesVM(&notesVM)
    , m_favorites(favorites)
{
    refreshConversationCount();
    // A reason shown for a note that has since finished (or failed) follows the note.
    connect(&notesVM, &NotesViewModel::notesChanged, this, [this] {
        // Only a notice already on show is refreshed; a note that starts processing does not raise
        // one by itself.
        if (!m_notice.isEmpty())
            setNotice(blockedReason());
    });
}

void AIHubModel::selectTab(HubTab tab)
{
    // Mapped before the comparison, so asking for Ask while Summary is selected changes nothing
    // and emits nothing.
    const HubTab shown = shownTab(tab);
    if (shown == m_selectedTab)
        return;
    m_selectedTab = shown;
    Q_EMIT selectedTabChanged();
}

void AIHubModel::applyPendingTab(std::optional<HubTab> &pending)
{
    if (!pending)
        return;
    selectTab(*pending);
    pending.reset();
}

void AIHubModel::setLengthSlider(double value)
{
    if (value == m_lengthSlider)
        return;
    m_lengthSlider = value;
    Q_EMIT lengthSliderChanged();
}

QString AIHubModel::lengthWord() const
{
    return toString(lengthStep(m_lengthSlider));
}

QString AIHubModel::lengthCaption() const
{
    return lengthLabel(lengthStep(m_lengthSlider));
}

void AIHubModel::setInputText(const QString &text)
{
    // This test ends the loop with the ask field, which writes here when edited and is written to
    // when the signal arrives.
    if (text == m_inputText)
        return;
    m_inputText = text;
    Q_EMIT inputTextChanged();
}

QString AIHubModel::blockedReason() const
{
    // The stored note decides: it may have finished (or failed) since the hub was opened.
    const std::optional<LegacyNote> note = m_notesVM ? m_notesVM->note(m_noteID) : std::nullopt;
    // Without a view model or a stored note there is no reason to give, so the route is not
    // blocked.
    if (!note)
        return {};
    if (note->transcriptionStatus == QLatin1String("processing"))
        return localized("This note is still being transcribed. AI tools can run once its transcript is ready.");
    if (note->transcriptionStatus == QLatin1String("failed"))
        return localized("The transcription of this note failed, so AI tools have no transcript to work on. Try Again first.");
    return {};
}

void AIHubModel::setNotice(const QString &notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    Q_EMIT noticeChanged();
}

bool AIHubModel::setRoute(const ConversationRoute &route)
{
    // Set on each attempt, so one that succeeds also removes the reason left by an earlier one.
    setNotice(blockedReason());
    if (!m_notice.isEmpty())
        return false;
    // There is no equality check: running the same option twice has to announce a route twice, as
    // each one opens a new chat.
    m_route = route;
    Q_EMIT routeChanged();
    return true;
}

void AIHubModel::closeRoute()
{
    if (!m_route)
        return;
    m_route.reset();
    Q_EMIT routeChanged();
    refreshConversationCount();
}

void AIHubModel::refreshConversationCount()
{
    int count = 0;
    if (m_notesVM) {
        // Counted as the chat shows it: rows it cannot read are not rows.
        if (const std::optional<QList<ChatBubble>> rows = ChatHistory::decode(m_notesVM->chatMessages(m_noteID))) {
            // Dividers are left out: four messages and one divider count as 4. Rows that cannot be
            // decoded at all leave the count at 0.
            for (const ChatBubble &row : *rows)
                count += row.isDivider() ? 0 : 1;
        }
    }
    if (count == m_conversationCount)
        return;
    m_conversationCount = count;
    Q_EMIT conversationCountChanged();
}

void AIHubModel::clearConversation()
{
    // An existing session does its own clearing; the empty JSON array is written to the store
    // directly only when there is none.
    if (ChatSession *open = ChatSessions::shared().existing(m_noteID))
        open->clearConversation();
    else if (m_notesVM)
        m_notesVM->saveChatMessages(m_noteID, QStringLiteral("[]"));
    refreshConversationCount();
}

void AIHubModel::deleteTool(const CustomTool &tool)
{
    AIToolStore::shared().removeTool(tool.id);
    // The favorite key goes with the tool, or it would stay behind naming a tool that is no longer
    // listed.
    m_favorites.remove(HubActions::toolKey(tool.id));
}

void AIHubModel::setShowMoreLanguages(bool show)
{
    if (show == m_showMoreLanguages)
        return;
    m_showMoreLanguages = show;
    Q_EMIT showMoreLanguagesChanged();
}

void AIHubModel::runOption(const HubOption &option)
{
    setRoute(HubActions::optionSeed(option, lengthWord()));
}

void AIHubModel::runTranslation(const QString &languageName)
{
    // Comes before the route so that the picker's sheet closes even when the note is blocked, and
    // the notice is not left behind it.
    setShowMoreLanguages(false);
    setRoute(HubActions::translationSeed(languageName, lengthWord()));
}

void AIHubModel::sendInput()
{
    const std::optional<SeedTurn> seed = HubActions::questionSeed(m_inputText, lengthWord());
    // No seed means there is nothing to ask; neither route nor notice changes.
    if (!seed)
        return;
    // A question that cannot go keeps its text.
    if (setRoute(*seed))
        setInputText(QString());
}

void AIHubModel::runTool(const CustomTool &tool)
{
    setRoute(HubActions::toolSeed(tool.name, tool.prompt(), lengthWord()));
}

void AIHubModel::openConversation()
{
    // Carries no seed, so the chat opens on the stored conversation without a new turn.
    setRoute(OpenConversation{});
}

} // namespace ombrin
