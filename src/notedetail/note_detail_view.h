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

#include <functional>


class QBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace ombrin {

class AlignedTranscriptModel;
class ClockTimer;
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

Q_SIGNALS:
    // Intents the window answers: the share sheet, the move sheet and the AI hub for this note.
    void shareRequested(const QUuid &noteID);
    void moveRequested(const QUuid &noteID);
    void aiHubRequested(const QUuid &noteID);

protected:
    void applyAccent() override;
    void showEvent(QShowEvent *event) override;

private:
    // A part of the screen in a holder of its own; its widget is built again only when the key of
    // what it shows changed, so a background change leaves the other parts (and the focus, text
    // and undo history of their fields) alone.
    struct Part
    {
        QPointer<QWidget> holder;
        QPointer<QWidget> widget;
        QString key;
        bool built = false;
    };

    // Brings the screen up to date: the frame when the layout or tab changed, then each part
    // whose key changed.
    void refresh();
    QString frameKey() const;
    void buildFrame();
    static QWidget *addHolder(QBoxLayout *layout, Part &part, int stretch = 0);
    void fill(Part &part, const QString &key, const std::function<QWidget *()> &build);
    void refreshParts();
    QWidget *buildBottomBars();
    QWidget *buildConversationBody();
    QWidget *buildTranscriptHeader();
    QWidget *buildTranscriptBody();
    QWidget *buildHeader();
    // Writes the header's relative date for now and waits for the moment it next reads otherwise.
    void showDate();
    QWidget *buildStatusSection();
    QWidget *buildTabRow();
    void addSummaryTab(QVBoxLayout *column);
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
    QBoxLayout *m_toolbar = nullptr;
    QToolButton *m_menuButton;
    QPointer<QWidget> m_content;
    QString m_frameKey;
    // Bumped by a language change: every part is built again.
    int m_generation = 0;
    Part m_headerPart;
    Part m_upperPart; // the status banner, or the tab row
    Part m_summaryPart;
    Part m_transcriptHeaderPart;
    Part m_transcriptBodyPart;
    Part m_conversationPart; // the chat or the Tools tab
    Part m_bottomPart;
    QPointer<PlaybackBar> m_playbackBar;
    QPointer<AlignedTranscriptView> m_alignedView;
    QPointer<QPlainTextEdit> m_editor;
    QPointer<QLabel> m_dateLabel;
    ClockTimer *m_dateTimer = nullptr;
    QPointer<QWidget> m_askBar;
    QPointer<QScrollArea> m_scroll;
    QPointer<TranscriptChatView> m_chatView;
    QPointer<FavoritesStore> m_favorites;
    QPointer<AIHubView> m_hub;
};

} // namespace ombrin
