/*
 * Checks the chat tab of the note screen. Selecting the tab creates a chat view for the note, a
 * rebuild of the screen keeps that same view with its draft, and leaving the tab deletes it. The
 * chat's clear button is placed in the screen's bar and shares the chat's lifetime. Deletions are
 * deferred, so the tests flush them before checking what is gone.
 */
#include "notedetail/note_detail_view.h"

#include "chat/chat_session.h"
#include "chat/transcript_chat_view.h"

#include "notedetail_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace ombrin;

namespace {

class ChatTabTest : public test::NoteDetailTest
{
protected:
    // Chat sessions are shared across the process, so they are reset here to keep one test's
    // conversation out of the next.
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
    // A QPointer turns null when the widget is deleted, which is what the last check of this test
    // relies on.
    QPointer<TranscriptChatView> chat = view.chatView();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->noteID(), note.id);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(view.askAIBar(), nullptr);

    // The screen rebuilds its content; the chat and its typed text stay.
    chat->inputField()->setPlainText("draft");
    Q_EMIT view.model().summaryStateChanged();
    QCoreApplication::processEvents();
    // processEvents() alone does not carry out deleteLater(). Without this flush a chat already
    // marked for deletion would still pass the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(view.chatView(), chat.data());
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->inputField()->toPlainText(), "draft");

    view.model().selectTab(NoteDetailTab::Summary);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.chatView(), nullptr);
    EXPECT_TRUE(chat.isNull());
}

TEST_F(ChatTabTest, EmbeddedChatHasNoBarOfItsOwnAndClearsFromTheScreensBar)
{
    const LegacyNote note = addNote("We ship on Friday.", "success", QString("S"));
    // Stored before the screen is built, so the chat opens with a turn to clear and its button is
    // enabled.
    notes->saveChatMessages(note.id, R"([{"role":"user","content":"Hi","apiContent":"Hi"}])");
    NoteDetailView view(*notes, pipeline, note);
    view.resize(520, 800);
    view.show();
    view.model().selectTab(NoteDetailTab::Chat);
    QCoreApplication::processEvents();
    TranscriptChatView *chat = view.chatView();
    ASSERT_NE(chat, nullptr);

    // No second title under the tabs.
    for (const QLabel *label : view.findChildren<QLabel *>())
        EXPECT_FALSE(label->isVisible() && label->text() == "Conversation");
    EXPECT_FALSE(chat->titleBar()->isVisible());

    // The clear button sits in the screen's own bar, beside its actions menu, and still clears.
    QPointer<QToolButton> clear = chat->clearButton();
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->isVisible());
    EXPECT_FALSE(chat->isAncestorOf(clear));
    const QRect menu = view.actionsButton()->geometry();
    // geometry() is relative to the parent, so the position checks compare like with like only
    // when both buttons share one.
    EXPECT_EQ(clear->parentWidget(), view.actionsButton()->parentWidget());
    EXPECT_EQ(clear->geometry().center().y(), menu.center().y());
    EXPECT_LT(clear->geometry().right(), menu.left());
    ASSERT_TRUE(clear->isEnabled());
    clear->click();
    QMessageBox *alert = chat->presentedAlert();
    ASSERT_NE(alert, nullptr);
    for (QAbstractButton *button : alert->buttons())
        if (button->text() == "Clear")
            button->click();
    // Clearing stores an empty list.
    EXPECT_EQ(notes->chatMessages(note.id), "[]");
    EXPECT_FALSE(clear->isEnabled());

    // It goes with the chat's tab.
    view.model().selectTab(NoteDetailTab::Summary);
    // Until the deferred delete runs, the button may still exist but must not be seen.
    EXPECT_TRUE(clear.isNull() || !clear->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(clear.isNull());
}

} // namespace
