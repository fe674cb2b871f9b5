// The road from a note to an answer in its chat, through the real main window against the fake
// backend: open the note, open AI Chat, send a question, see the answer revealed and stored.
#include "app/app_startup.h"
#include "app/main_layout.h"
#include "app/main_window.h"
#include "app/shell_state.h"
#include "chat/chat_bubble_view.h"
#include "chat/chat_session.h"
#include "chat/transcript_chat_view.h"
#include "notedetail/note_detail_view.h"
#include "platform/preferences.h"
#include "store/notes_view_model.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/temp_home.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

class ChatRoadTest : public test::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        backend = std::make_unique<test::FakeBackend>();
        backend->acceptRegistrations();
        backend->on(QStringLiteral("POST"), QStringLiteral("/api/v1/chat/"),
                    test::ScriptedReply::json({{QStringLiteral("reply"), QStringLiteral("On **Friday**.")}}));
        backend->useAsBackend();
        for (const char *key : {"hasCompletedOnboarding", "hasSeenAuthGate", "hasAcknowledgedAIDisclosure"})
            Preferences::standard().setBool(QString::fromLatin1(key), true);
    }
    void TearDown() override
    {
        ChatSessions::shared().reset();
        backend.reset();
        TempHomeTest::TearDown();
    }
    std::unique_ptr<test::FakeBackend> backend;
};

TEST_F(ChatRoadTest, OpenANoteAskInItsChatAndSeeTheAnswer)
{
    AppStartup startup;
    MainWindow window(startup.services(), Preferences::standard());
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1100, 720);
    window.show();
    auto *layout = qobject_cast<MainLayout *>(window.gatedContent());
    ASSERT_NE(layout, nullptr);
    NotesViewModel &notes = startup.services().notes;

    LegacyNote note;
    note.id = QUuid::createUuid();
    note.title = QStringLiteral("Stand-up");
    note.transcript = QStringLiteral("We agreed to ship on Friday.");
    note.transcriptionStatus = QStringLiteral("success");
    note.createdAt = note.updatedAt = QDateTime::currentDateTime();
    notes.addNote(note);
    window.state().setNoteSelection(note.id);
    DetailPane *pane = layout->homePane()->detailPane();
    ASSERT_TRUE(test::waitUntil([&] { return pane->shownNoteID() == note.id; }, std::chrono::seconds(10)));
    auto *screen = qobject_cast<NoteDetailView *>(pane->current());
    ASSERT_NE(screen, nullptr);

    screen->model().selectTab(NoteDetailTab::Chat);
    TranscriptChatView *chat = screen->chatView();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return chat->isVisible(); }, std::chrono::seconds(5)));
    chat->inputField()->setPlainText(QStringLiteral("When do we ship?"));
    chat->sendButton()->click();
    ASSERT_TRUE(test::waitUntil(
        [&] { return chat->bubbles().size() == 2 && !chat->session()->isLoading(); }, std::chrono::seconds(20)));

    EXPECT_EQ(chat->bubbles().at(0)->message().content, QStringLiteral("When do we ship?"));
    EXPECT_EQ(chat->bubbles().at(1)->message().content, QStringLiteral("On **Friday**."));
    const auto requests = backend->requests(QStringLiteral("POST"), QStringLiteral("/api/v1/chat/"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].json()[QStringLiteral("transcript")].toString(), note.transcript);
    const QJsonArray stored = QJsonDocument::fromJson(notes.chatMessages(note.id).toUtf8()).array();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1][QStringLiteral("content")].toString(), QStringLiteral("On **Friday**."));
}

} // namespace
} // namespace ombrin
