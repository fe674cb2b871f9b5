// The roads from a note to AI answers, through the real main window against the fake backend: ask
// in the note's chat and see the answer revealed and stored; run a hub action and a custom tool
// from the Tools tab; share an answer as a PDF.
#include "app/app_startup.h"
#include "app/main_layout.h"
#include "app/main_window.h"
#include "app/shell_state.h"
#include "aihub/ai_hub_view.h"
#include "aihub/ai_tool_store.h"
#include "aihub/hub_actions.h"
#include "aihub/hub_rows.h"
#include "chat/chat_bubble_view.h"
#include "chat/chat_session.h"
#include "chat/transcript_chat_view.h"
#include "notedetail/note_detail_view.h"
#include "platform/preferences.h"
#include "share/ai_result_share_view.h"
#include "share/option_row.h"
#include "share/share_activity_view.h"
#include "store/notes_view_model.h"

#include "support/async.h"
#include "support/person_click.h"
#include "support/fake_backend.h"
#include "support/leftover_work.h"
#include "support/temp_home.h"

#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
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
        AIToolStore::resetShared();
        AIHubView::registerResultSharing();
    }
    void TearDown() override
    {
        TranscriptChatView::setSharePresenter({});
        ShareActivityView::removeKeptFiles();
        ChatSessions::shared().reset();
        AIToolStore::resetShared();
        test::endRequestsInFlight();
        backend.reset();
        TempHomeTest::TearDown();
    }

    // Shows the main window, adds a transcribed note and opens it; null when the note screen did
    // not come.
    NoteDetailView *openNote(MainWindow &window, NotesViewModel &notes)
    {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(1100, 720);
        window.show();
        auto *layout = qobject_cast<MainLayout *>(window.gatedContent());
        if (!layout)
            return nullptr;
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Stand-up");
        note.transcript = QStringLiteral("We agreed to ship on Friday.");
        note.transcriptionStatus = QStringLiteral("success");
        note.createdAt = note.updatedAt = QDateTime::currentDateTime();
        notes.addNote(note);
        window.state().setNoteSelection(note.id);
        DetailPane *pane = layout->homePane()->detailPane();
        if (!test::waitUntil([&] { return pane->shownNoteID() == note.id; }, std::chrono::seconds(10)))
            return nullptr;
        return qobject_cast<NoteDetailView *>(pane->current());
    }

    // Waits for the hub's chat to hold that many rows with its exchange done.
    static TranscriptChatView *answeredChat(AIHubView &hub, qsizetype rows)
    {
        const bool done = test::waitUntil(
            [&] {
                TranscriptChatView *chat = hub.chatView();
                return chat && chat->isVisible() && chat->bubbles().size() == rows && !chat->session()->isLoading();
            },
            std::chrono::seconds(20));
        return done ? hub.chatView() : nullptr;
    }

    std::unique_ptr<test::FakeBackend> backend;
    LegacyNote note;
};

TEST_F(ChatRoadTest, OpenANoteAskInItsChatAndSeeTheAnswer)
{
    AppStartup startup;
    MainWindow window(startup.services(), Preferences::standard());
    NotesViewModel &notes = startup.services().notes;
    NoteDetailView *screen = openNote(window, notes);
    ASSERT_NE(screen, nullptr);

    screen->model().selectTab(NoteDetailTab::Chat);
    TranscriptChatView *chat = screen->chatView();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return chat->isVisible(); }, std::chrono::seconds(5)));
    chat->inputField()->setPlainText(QStringLiteral("When do we ship?"));
    test::click(chat->sendButton());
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

TEST_F(ChatRoadTest, RunAHubActionAndACustomToolThenShareTheAnswerAsPdf)
{
    CustomTool tool;
    tool.name = QStringLiteral("Risks");
    tool.instructions = QStringLiteral("List the risks.");
    tool.style = QStringLiteral("concise");
    AIToolStore::shared().add(tool);

    AppStartup startup;
    MainWindow window(startup.services(), Preferences::standard());
    NotesViewModel &notes = startup.services().notes;
    NoteDetailView *screen = openNote(window, notes);
    ASSERT_NE(screen, nullptr);
    const QString chatPath = QStringLiteral("/api/v1/chat/");

    // A summary action of the Tools tab opens the chat inside the hub with its divider and first turn.
    screen->model().selectTab(NoteDetailTab::Tools);
    AIHubView *hub = screen->toolsHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return hub->isVisible(); }, std::chrono::seconds(5)));
    const HubOption option = HubActions::summaryOptions().first();
    ASSERT_FALSE(hub->rows().isEmpty());
    ASSERT_EQ(hub->rows().first()->objectName(), option.id);
    test::click(hub->rows().first());
    TranscriptChatView *chat = answeredChat(*hub, 3);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->bubbles().at(0)->look(), ChatBubbleView::Look::Divider);
    EXPECT_EQ(chat->bubbles().at(1)->message().content, option.title);
    EXPECT_EQ(chat->bubbles().at(2)->message().content, QStringLiteral("On **Friday**."));
    auto requests = backend->requests(QStringLiteral("POST"), chatPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].json()[QStringLiteral("message")].toString(), option.prompt);
    EXPECT_EQ(requests[0].json()[QStringLiteral("template")].toString(), option.templateOverride.value_or(option.id));
    EXPECT_EQ(requests[0].json()[QStringLiteral("response_length")].toString(), QStringLiteral("medium"));

    // Back on the hub's tabs, the user's own tool runs as a further turn of the same conversation.
    ASSERT_NE(hub->backButton(), nullptr);
    test::click(hub->backButton());
    ASSERT_TRUE(test::waitUntil([&] { return hub->tabButton(HubTab::Custom)->isVisible(); }, std::chrono::seconds(5)));
    test::click(hub->tabButton(HubTab::Custom));
    HubRow *toolRow = nullptr;
    for (HubRow *row : hub->rows())
        if (row->objectName() == HubActions::toolKey(tool.id))
            toolRow = row;
    ASSERT_NE(toolRow, nullptr);
    test::click(toolRow);
    chat = answeredChat(*hub, 6);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->bubbles().at(3)->look(), ChatBubbleView::Look::Divider);
    EXPECT_EQ(chat->bubbles().at(4)->message().content, tool.name);
    requests = backend->requests(QStringLiteral("POST"), chatPath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].json()[QStringLiteral("message")].toString(), tool.prompt());
    EXPECT_EQ(requests[1].json()[QStringLiteral("template")].toString(), QStringLiteral("custom"));
    // The earlier turn goes along, its divider does not.
    EXPECT_EQ(requests[1].json()[QStringLiteral("history")].toArray().size(), 2);
    const QJsonArray stored = QJsonDocument::fromJson(notes.chatMessages(note.id).toUtf8()).array();
    EXPECT_EQ(stored.size(), 6);

    // The answer's Share opens the AI share sheet; its PDF is one page and goes with the dialog.
    test::click(chat->bubbles().at(5)->shareButton());
    auto *sheet = window.findChild<AIResultShareView *>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), note.title);
    EXPECT_EQ(sheet->body(), QStringLiteral("On **Friday**."));
    auto *pdfRow = sheet->findChild<OptionRow *>(QStringLiteral("PDF"));
    ASSERT_NE(pdfRow, nullptr);
    test::click(pdfRow);
    ASSERT_TRUE(test::waitUntil([&] { return sheet->showActivitySheet(); }, std::chrono::seconds(5)));
    ASSERT_TRUE(sheet->shareFileURL());
    const QString path = sheet->shareFileURL()->toLocalFile();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Stand-up.pdf"))) << path.toStdString();
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    ASSERT_NE(sheet->activity().dialog(), nullptr);
    sheet->activity().dialog()->reject();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(sheet->showActivitySheet());
}

} // namespace
} // namespace ombrin
