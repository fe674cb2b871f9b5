#pragma once

#include "chat/transcript_chat_view.h"
#include "aihub/ai_hub_view.h"
#include "aihub/favorites_store.h"
#include "notedetail/aligned_transcript_view.h"
#include "notedetail/note_detail_model.h"
#include "notedetail/note_detail_parts.h"
#include "ui/screen.h"

#include <QPlainTextEdit>
#include <QPointer>


class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace ombrin {

class AlignedTranscriptModel;
class AudioPlayerService;
class PlaybackController;

// The screen of one note: the title, date and duration; a processing or failure banner while the
// note is not transcribed; otherwise the Summary, Transcript, AI Chat and Tools tabs; the playback
// bar and the ask-AI bar at the bottom; share and the actions menu at the top. It owns the note's
// player for as long as it shows.
class NoteDetailView : public Screen
{
    Q_OBJECT
public:
    NoteDetailView(NotesViewModel &notes, NotesPipeline *pipeline, const LegacyNote &note, QWidget *parent = nullptr);
    ~NoteDetailView() override;

    NoteDetailModel &model() const { return *m_model; }
    AudioPlayerService &player() const { return *m_player; }
    PlaybackController &playback() const { return *m_playback; }
    AlignedTranscriptModel &transcriptModel() const { return *m_transcript; }
    // The parts shown now (tests and pictures): null when not shown.
    PlaybackBar *playbackBar() const { return m_playbackBar; }
    AlignedTranscriptView *alignedTranscript() const { return m_alignedView; }
    QPlainTextEdit *transcriptEditor() const { return m_editor; }
    QWidget *askAIBar() const { return m_askBar; }
    QToolButton *actionsButton() const { return m_menuButton; }
    // The AI Chat tab's conversation while that tab shows.
    TranscriptChatView *chatView() const { return m_chatView; }
    // The texts of the actions menu as it would be built now.
    QStringList menuEntries() const;
    // Moves to the time, starting playback when nothing plays (the transcript rows' tap).
    void seek(double seconds);

    // The app-wide favourites the AI hub needs; without them the Tools tab stays empty.
    void setFavorites(FavoritesStore &favorites);
    // The hub of the Tools tab while that tab shows.
    AIHubView *toolsHub() const { return m_hub; }
    // The AI hub as a cover over the window, with its header and close button.
    AIHubView *presentHubCover();
    // Shows the note's chat for a hub route: a seed is added to the conversation and sent.
    void openConversation(const ConversationRoute &route);

Q_SIGNALS:
    // Intents the window answers: the share sheet, the move sheet and the AI hub for this note.
    void shareRequested(const QUuid &noteID);
    void moveRequested(const QUuid &noteID);
    void aiHubRequested(const QUuid &noteID);

protected:
    void applyAccent() override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void rebuildBottomBars();
    QWidget *buildHeader();
    QWidget *buildStatusSection();
    QWidget *buildTabRow();
    void addSummaryTab(QVBoxLayout *column);
    void addTranscriptTab(QVBoxLayout *column);
    QWidget *buildPlaceholder(const QString &title);
    QWidget *buildToolsTab();
    void populateMenu();
    void syncTranscriptModel();

    NoteDetailModel *m_model;
    AudioPlayerService *m_player;
    PlaybackController *m_playback;
    AlignedTranscriptModel *m_transcript;
    QVBoxLayout *m_root;
    QVBoxLayout *m_bottom;
    QToolButton *m_shareButton;
    QToolButton *m_menuButton;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_bottomBars;
    QPointer<PlaybackBar> m_playbackBar;
    QPointer<AlignedTranscriptView> m_alignedView;
    QPointer<QPlainTextEdit> m_editor;
    QPointer<QWidget> m_askBar;
    QPointer<QScrollArea> m_scroll;
    QPointer<TranscriptChatView> m_chatView;
    QPointer<FavoritesStore> m_favorites;
    QPointer<AIHubView> m_hub;
    // A hub action's first turn, handed to the next chat view made.
    std::optional<SeedTurn> m_pendingSeed;
};

} // namespace ombrin
