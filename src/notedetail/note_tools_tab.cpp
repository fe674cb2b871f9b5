// The note screen's AI hub: embedded in the Tools tab and as a cover, and the road from the hub's
// actions into the note's chat.
#include "aihub/ai_hub_view.h"
#include "aihub/favorites_store.h"
#include "notedetail/note_detail_view.h"
#include "ui/app_accent.h"
#include "ui/presentation.h"

namespace ombrin {

void NoteDetailView::setFavorites(FavoritesStore &favorites)
{
    m_favorites = &favorites;
    refresh();
}

QWidget *NoteDetailView::buildToolsTab()
{
    if (!m_favorites)
        return nullptr;
    if (!m_hub) {
        m_hub = new AIHubView(m_model->note(), true, m_model->notesViewModel(), *m_favorites, this);
        connect(m_hub, &AIHubView::conversationRequested, this, &NoteDetailView::openConversation);
    }
    // The Translate action asks for its tab once.
    if (m_model->translatePending()) {
        std::optional<HubTab> pending = HubTab::Translate;
        m_hub->applyPendingTab(pending);
        m_model->clearTranslatePending();
    }
    m_hub->show();
    return m_hub;
}

AIHubView *NoteDetailView::presentHubCover()
{
    if (!m_favorites)
        return nullptr;
    auto *hub = new AIHubView(m_model->note(), false, m_model->notesViewModel(), *m_favorites);
    AppAccent::set(hub, AppAccent::of(this));
    Cover *cover = presentCover(this, hub);
    QPointer<NoteDetailView> self(this);
    connect(hub, &AIHubView::dismissRequested, cover, [cover] { cover->dismiss(); });
    connect(hub, &AIHubView::conversationRequested, cover, [self, cover](const ConversationRoute &route) {
        cover->dismiss();
        if (self)
            self->openConversation(route);
    });
    return hub;
}

void NoteDetailView::openConversation(const ConversationRoute &route)
{
    // A seed goes to a new chat view, which sets its answer length from it and sends it.
    if (const auto *seed = std::get_if<SeedTurn>(&route)) {
        m_pendingSeed = *seed;
        if (m_chatView) {
            m_chatView->hide();
            m_chatView->deleteLater();
            m_chatView = nullptr;
        }
    }
    if (m_model->detailTab() == NoteDetailTab::Chat) {
        m_conversationPart.key.clear();
        refresh();
    } else {
        m_model->selectTab(NoteDetailTab::Chat);
    }
}

} // namespace ombrin
