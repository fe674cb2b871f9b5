#include "notedetail/note_detail_view.h"

#include "chat/chat_session.h"
#include "chat/transcript_chat_view.h"

#include "notedetail_fixture.h"

#include <QPlainTextEdit>

using namespace ombrin;

namespace {

class ChatTabTest : public test::NoteDetailTest
{
protected:
    void TearDown() override
    {
        ChatSessions::shared().reset();
        NoteDetailTest::TearDown();
    }
};

TEST_F(ChatTabTest, AIChatTabHostsTheNotesChatAndKeepsItWhileSelected)
{
    const LegacyNote note = addNote("We ship on Friday.", "success", QString("S"));
    NoteDetailView view(*notes, pipeline, note);
    view.resize(520, 800);
    view.show();
    EXPECT_EQ(view.chatView(), nullptr);

    view.model().selectTab(NoteDetailTab::Chat);
    QCoreApplication::processEvents();
    QPointer<TranscriptChatView> chat = view.chatView();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->noteID(), note.id);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(view.askAIBar(), nullptr);

    // The screen rebuilds its content; the chat and its typed text stay.
    chat->inputField()->setPlainText("draft");
    Q_EMIT view.model().summaryStateChanged();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(view.chatView(), chat.data());
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->inputField()->toPlainText(), "draft");

    view.model().selectTab(NoteDetailTab::Summary);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.chatView(), nullptr);
    EXPECT_TRUE(chat.isNull());
}

} // namespace
