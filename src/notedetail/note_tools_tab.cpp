// The note screen's AI hub: embedded in the Tools tab and as a cover. The hub shows the chat of its
// actions itself.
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
    if (!m_hub)
        m_hub = new AIHubView(m_model->note(), true, m_model->notesViewModel(), *m_favorites, this);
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
    connect(hub, &AIHubView::dismissRequested, cover, [cover] { cover->dismiss(); });
    return hub;
}

} // namespace ombrin
