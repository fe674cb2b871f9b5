// The AI hub inside the note screen: its actions show the chat inside the hub, in the Tools tab and
// in the cover alike, and back leads to the hub as it was; on a note without a transcript they say
// why they cannot run, and nothing is kept to run later.
#include "notedetail/note_detail_view.h"

#include "aihub/ai_hub_view.h"
#include "aihub/ai_tool_store.h"
#include "aihub/favorites_store.h"
#include "aihub/hub_rows.h"
#include "chat/answer_length_row.h"
#include "chat/chat_bubble_view.h"
#include "chat/chat_session.h"
#include "chat/transcript_chat_view.h"
#include "ui/presentation.h"

#include "notedetail_fixture.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace ombrin;

namespace {

class HubChatTest : public test::NoteDetailTest
{
protected:
    void SetUp() override
    {
        NoteDetailTest::SetUp();
        AIToolStore::resetShared();
        backend->on("POST", chatPath, test::ScriptedReply::json({{"reply", "Done."}}));
    }
    void TearDown() override
    {
        for (PresentedOverlay *overlay : PresentedOverlay::presentedIn(view.get()))
            overlay->dismiss();
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ChatSessions::shared().reset();
        AIToolStore::resetShared();
        NoteDetailTest::TearDown();
    }

    void showNote(const LegacyNote &note)
    {
        view = std::make_unique<NoteDetailView>(*notes, pipeline, note);
        view->setFavorites(favorites);
        view->resize(520, 820);
        view->show();
        QCoreApplication::processEvents();
    }
    // The hub in the Tools tab or as the cover.
    AIHubView *openHub(bool embedded)
    {
        if (embedded) {
            view->model().selectTab(NoteDetailTab::Tools);
            QCoreApplication::processEvents();
            return view->toolsHub();
        }
        AIHubView *hub = view->presentHubCover();
        QCoreApplication::processEvents();
        return hub;
    }
    // Lets the event loop and the virtual clock run for a while: whatever would fire by itself does.
    void letTimePass()
    {
        QElapsedTimer real;
        real.start();
        runUntil([&] { return real.elapsed() > 600; }, std::chrono::seconds(5));
    }
    bool coverShown() const { return !PresentedOverlay::presentedIn(view.get()).isEmpty(); }
    std::vector<test::RecordedRequest> chatRequests() const { return backend->requests("POST", chatPath); }

    static constexpr const char *chatPath = "/api/v1/chat/";
    FavoritesStore favorites;
    std::unique_ptr<NoteDetailView> view;
};

class HubNavigationTest : public HubChatTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(HubNavigationTest, AnActionShowsTheChatInsideTheHubAndBackFindsTheHubAsItWas)
{
    const bool embedded = GetParam();
    const LegacyNote note = addNote("We ship on Friday.", "success", QString("S"));
    showNote(note);
    QPointer<AIHubView> hub = openHub(embedded);
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->isVisible());

    // The person picks a tab, a length and starts a question before running an action.
    hub->tabButton(HubTab::Rewrite)->click();
    hub->model().setLengthSlider(4);
    hub->askField()->setFocus();
    hub->askField()->insertPlainText(QString::fromUtf8("Qui décide ?"));
    const HubOption option = HubActions::rewriteOptions().first();
    ASSERT_EQ(hub->rows().first()->objectName(), option.id);
    hub->rows().first()->click();
    QCoreApplication::processEvents();

    // The chat comes inside the hub; the hub stays where it was shown.
    ASSERT_FALSE(hub.isNull());
    EXPECT_EQ(coverShown(), !embedded);
    EXPECT_EQ(view->model().detailTab(), embedded ? NoteDetailTab::Tools : NoteDetailTab::Summary);
    EXPECT_EQ(view->chatView(), nullptr) << "the note's AI Chat tab did not open";
    QPointer<TranscriptChatView> chat = hub->chatView();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_FALSE(hub->askField()->isVisible());
    EXPECT_EQ(hub->window()->focusWidget(), chat->inputField()) << "the keyboard went along";
    ASSERT_NE(hub->backButton(), nullptr);
    EXPECT_TRUE(hub->backButton()->isVisible());
    ASSERT_TRUE(runUntil([&] { return chat && chat->bubbles().size() == 3 && !chat->session()->isLoading(); }));
    EXPECT_EQ(chat->bubbles().at(1)->message().content, option.title);
    const auto requests = chatRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].json()["template"].toString(), option.id);
    EXPECT_EQ(requests[0].json()["response_length"].toString(), "longest");

    // Back: the same hub with its tab, length and typed question, and the new turns counted.
    hub->backButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(hub.isNull());
    EXPECT_TRUE(chat.isNull());
    EXPECT_EQ(hub->chatView(), nullptr);
    EXPECT_FALSE(hub->model().route());
    EXPECT_TRUE(hub->askField()->isVisible());
    EXPECT_EQ(hub->model().selectedTab(), HubTab::Rewrite);
    EXPECT_EQ(hub->lengthRow()->stepLabel()->text(), "Longest");
    EXPECT_EQ(hub->askField()->toPlainText(), QString::fromUtf8("Qui décide ?"));
    EXPECT_EQ(hub->window()->focusWidget(), hub->askField());
    EXPECT_TRUE(hub->conversationRow()->isVisible());
    EXPECT_EQ(hub->model().conversationCount(), 2);
    EXPECT_EQ(view->model().detailTab(), embedded ? NoteDetailTab::Tools : NoteDetailTab::Summary);
    EXPECT_EQ(coverShown(), !embedded);

    // The stored conversation opens inside the hub too, and sends nothing.
    static_cast<QAbstractButton *>(hub->conversationRow())->click();
    QCoreApplication::processEvents();
    ASSERT_NE(hub->chatView(), nullptr);
    EXPECT_TRUE(hub->chatView()->isVisible());
    letTimePass();
    EXPECT_EQ(chatRequests().size(), 1u);
    // In the cover Esc steps back to the tabs first; the cover stays.
    if (embedded)
        hub->backButton()->click();
    else
        QTest::keyClick(hub->chatView()->inputField(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hub->chatView(), nullptr);
    EXPECT_EQ(coverShown(), !embedded);
}

INSTANTIATE_TEST_SUITE_P(ToolsTabAndCover, HubNavigationTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "ToolsTab" : "Cover"; });

struct Unfinished
{
    const char *status;
    const char *reason;
};

class UnfinishedNoteHubTest : public HubChatTest, public ::testing::WithParamInterface<Unfinished>
{
};

TEST_P(UnfinishedNoteHubTest, ActionsSayWhyTheyCannotRunAndNothingRunsLaterByItself)
{
    const Unfinished c = GetParam();
    const LegacyNote note = addNote("", c.status);
    showNote(note);
    ASSERT_NE(view->askAIBar(), nullptr);
    QPointer<AIHubView> hub = openHub(false);
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->noticeBar()->isVisible());

    hub->rows().first()->click();
    hub->askField()->insertPlainText(QString::fromUtf8("Was wurde beschlossen?"));
    hub->sendButton()->click();
    QCoreApplication::processEvents();

    // The hub stays, says why, keeps the question, and the note screen is as it was.
    ASSERT_FALSE(hub.isNull());
    EXPECT_TRUE(coverShown());
    EXPECT_EQ(hub->chatView(), nullptr);
    EXPECT_FALSE(hub->model().route());
    EXPECT_TRUE(hub->noticeBar()->isVisible());
    EXPECT_TRUE(hub->noticeText()->text().contains(c.reason, Qt::CaseInsensitive))
        << hub->noticeText()->text().toStdString();
    EXPECT_EQ(hub->askField()->toPlainText(), QString::fromUtf8("Was wurde beschlossen?"));
    EXPECT_EQ(view->model().detailTab(), NoteDetailTab::Summary);
    EXPECT_NE(view->askAIBar(), nullptr);

    // The note finishes: nothing fires by itself, and the reason goes.
    storeChange(note.id, [](LegacyNote &n) {
        n.transcriptionStatus = "success";
        n.transcript = "Wir liefern am Freitag.";
        n.summary = "S";
    });
    letTimePass();
    EXPECT_TRUE(chatRequests().empty());
    EXPECT_EQ(view->chatView(), nullptr);
    EXPECT_EQ(hub->chatView(), nullptr);
    EXPECT_FALSE(hub->noticeBar()->isVisible());

    // Asked again, the action runs on the transcript the note now has.
    hub->sendButton()->click();
    QCoreApplication::processEvents();
    ASSERT_NE(hub->chatView(), nullptr);
    ASSERT_TRUE(runUntil([&] { return chatRequests().size() == 1; }));
    EXPECT_EQ(chatRequests()[0].json()["transcript"].toString(), "Wir liefern am Freitag.");
    EXPECT_EQ(chatRequests()[0].json()["message"].toString(), QString::fromUtf8("Was wurde beschlossen?"));
    EXPECT_TRUE(hub->askField()->toPlainText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ProcessingAndFailed, UnfinishedNoteHubTest,
                         ::testing::Values(Unfinished{"processing", "still being transcribed"},
                                           Unfinished{"failed", "transcription of this note failed"}),
                         [](const ::testing::TestParamInfo<Unfinished> &info) { return std::string(info.param.status); });

} // namespace
