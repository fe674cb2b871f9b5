/*
 * Drives the transcript chat as a user would, by typing, clicking and scrolling real widgets, and
 * checks what is shown, sent and stored. The fixture opens the view on one note; a click goes to
 * the note's shared session, whose exchange runs on virtual time against a scripted backend and
 * comes back as bubbles. Stored rows and the scripted reply therefore have to be in place before
 * the view opens or a message is sent. The later tests build bubbles, the row layout and the
 * language picker on their own, without the fixture. The picker tests share one stored preference
 * and remove it again.
 */
#include "chat/answer_length_row.h"
#include "chat/chat_bubble_view.h"
#include "chat/chat_session.h"
#include "ui/row_stack_layout.h"
#include "chat/transcript_chat_view.h"
#include "chat/translate_language_picker.h"

#include "ui/language_manager.h"
#include "ui/slim_slider.h"
#include "platform/preferences.h"
#include "support/backend_notes.h"
#include "support/virtual_time_loop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

using test::FakeBackend;
using test::ScriptedReply;

constexpr const char *chatPath = "/api/v1/chat/";

// Holds one note and at most one open view of it. The session belongs to the shared registry, not
// to the view, and is reached here through the view.
class ChatViewTest : public test::BackendNotesTest
{
protected:
    void SetUp() override
    {
        BackendNotesTest::SetUp();
        note.id = QUuid::createUuid();
        note.title = "Stand-up";
        note.transcript = "We agreed to ship on Friday.";
        note.createdAt = note.updatedAt = clock().now();
        note.transcriptionStatus = "success";
        notes->addNote(note);
    }
    void TearDown() override
    {
        // The view goes first, because it uses the session. Then held replies are released and
        // timers run out, and the sessions are dropped before the base class takes its turn.
        view.reset();
        backend->releaseStalls();
        EXPECT_TRUE(test::runWithVirtualTime(clock(), [&] { return clock().activeTimerCount() == 0; }));
        ChatSessions::shared().reset();
        BackendNotesTest::TearDown();
    }

    // A seed is sent as part of opening, so its reply must be scripted before this call. A
    // reference from an earlier call ends with the next one, since the new view replaces the old.
    TranscriptChatView &open(std::optional<SeedTurn> seed = std::nullopt, QSize size = QSize(480, 640))
    {
        view = std::make_unique<TranscriptChatView>(*notes, note, seed);
        view->resize(size);
        view->show();
        // Lets the show and layout events through, so that sizes and visibility can be read at
        // once.
        QApplication::processEvents();
        return *view;
    }
    bool settle() { return test::runWithVirtualTime(clock(), [&] { return !view->session()->isLoading(); }); }
    void replyWith(const QString &text) { backend->on("POST", chatPath, ScriptedReply::json({{"reply", text}})); }
    QJsonArray stored() { return QJsonDocument::fromJson(notes->chatMessages(note.id).toUtf8()).array(); }
    // Finds a button by its exact text. A failure here ends this helper and not the calling test,
    // as the assertion returns from the function it stands in.
    static void press(QMessageBox *box, const QString &text)
    {
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons())
            if (button->text() == text) {
                // Returns right after the click, because a click may close the box and the loop
                // must not go on to its other buttons.
                button->click();
                return;
            }
        FAIL() << "no button " << text.toStdString();
    }

    std::unique_ptr<TranscriptChatView> view;
    LegacyNote note;
};

TEST_F(ChatViewTest, EmptyChatOffersSuggestionsAndNothingToSendOrClear)
{
    TranscriptChatView &chat = open();
    EXPECT_TRUE(chat.emptyState()->isVisible());
    QStringList hints;
    for (QAbstractButton *button : chat.suggestionButtons())
        hints << button->text();
    EXPECT_EQ(hints, (QStringList{"Summarize decisions", "Was I mentioned?", "List questions and answers"}));
    // The length row stays hidden until there is a conversation, although the slider already
    // stands at 2, the medium step.
    EXPECT_FALSE(chat.lengthRow()->isVisible());
    EXPECT_FALSE(chat.sendButton()->isEnabled());
    EXPECT_FALSE(chat.clearButton()->isEnabled());
    EXPECT_EQ(chat.lengthSlider(), 2);
}

// The field's hint shows whole in every language, at the narrowest the note screen gets (the
// detail pane at the smallest window): a long one wraps, and the field is as tall as its lines.
TEST_F(ChatViewTest, TheFieldsHintShowsWholeInALongLanguageAtTheSmallestWindow)
{
    // Runs on every way out, including a failed assertion, so later tests don't inherit the
    // language.
    const auto followTheSystemAgain = qScopeGuard([] { LanguageManager::shared().setLanguage(QString()); });
    for (const char *language : {"ru", "de", "hi", "bn", ""}) {
        SCOPED_TRACE(language);
        LanguageManager::shared().setLanguage(QString::fromLatin1(language));
        // A new view for each language, opened after the switch, so its hint is made in that
        // language.
        TranscriptChatView &chat = open(std::nullopt, QSize(420, 640));
        auto *field = chat.findChild<QPlainTextEdit *>();
        ASSERT_NE(field, nullptr);
        const QString hint = field->placeholderText();
        EXPECT_EQ(hint, localized("Ask anything about this transcript…"));
        const int width = field->viewport()->width();
        ASSERT_GT(width, 100);
        const QFontMetrics metrics(field->font());
        // The rectangle is as wide as the field and far taller than needed, so the result is the
        // height of the wrapped hint without a vertical limit.
        const QRect drawn = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, hint);
        EXPECT_LE(drawn.height(), field->viewport()->height())
            << "\"" << hint.toStdString() << "\" needs " << drawn.height() << " px; the field shows " << field->viewport()->height();
        // Typing gives the field back its one line; emptying it shows the whole hint again.
        const int hintHeight = field->height();
        field->setPlainText(QStringLiteral("Q"));
        // One text line plus four pixels. This shows that the extra height belongs to the hint and
        // not to the field.
        EXPECT_EQ(field->height(), metrics.lineSpacing() + 4);
        field->clear();
        EXPECT_EQ(field->height(), hintHeight);
    }
}

TEST_F(ChatViewTest, SendIsEnabledOnlyForTextBeyondSpacesAndTabs)
{
    TranscriptChatView &chat = open();
    // An em space counts as blank just as a plain one does, but a line break alone is enough to
    // enable sending, because the trimming leaves line breaks in place.
    const struct
    {
        const char *input;
        bool enabled;
    } cases[] = {{"", false}, {"   \t ", false}, {"\u2003", false}, {" word ", true}, {"\n", true}, {"line\n", true}};
    for (const auto &c : cases) {
        chat.inputField()->setPlainText(QString::fromUtf8(c.input));
        EXPECT_EQ(chat.sendButton()->isEnabled(), c.enabled) << c.input;
        EXPECT_EQ(chat.canSend(), c.enabled) << c.input;
    }
}

TEST_F(ChatViewTest, TypedQuestionIsSentTrimmedAndTheFieldEmptied)
{
    replyWith("Friday.");
    TranscriptChatView &chat = open();
    chat.inputField()->setPlainText("  When do we ship?\t\n");
    chat.sendButton()->click();
    EXPECT_TRUE(chat.inputField()->toPlainText().isEmpty());
    // Just the question so far: the reply arrives when virtual time runs.
    ASSERT_EQ(chat.bubbles().size(), 1);
    // The trailing line break stays; only spaces and tabs go.
    EXPECT_EQ(chat.bubbles().at(0)->message().content, "When do we ship?\t\n");
    // While the answer is on its way nothing else can be sent.
    EXPECT_TRUE(chat.loadingRow()->isVisible());
    // This text could be sent at any other time, so a disabled button here can come just from the
    // running exchange. It is still in the field after settling, which is why the button is
    // enabled again below.
    chat.inputField()->setPlainText("next");
    EXPECT_FALSE(chat.sendButton()->isEnabled());
    for (QAbstractButton *button : chat.suggestionButtons())
        EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(settle());

    EXPECT_FALSE(chat.loadingRow()->isVisible());
    EXPECT_TRUE(chat.sendButton()->isEnabled());
    ASSERT_EQ(chat.bubbles().size(), 2);
    EXPECT_EQ(chat.bubbles().at(1)->message().content, "Friday.");
    EXPECT_TRUE(chat.lengthRow()->isVisible());
    EXPECT_TRUE(chat.clearButton()->isEnabled());
    const auto requests = backend->requests("POST", chatPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].json()["message"].toString(), "When do we ship?\t\n");
    EXPECT_EQ(requests[0].json()["response_length"].toString(), "medium");
}

TEST_F(ChatViewTest, SuggestionSendsWithTheChosenLengthAndLeavesTypedText)
{
    replyWith("Yes.");
    TranscriptChatView &chat = open();
    chat.inputField()->setPlainText("draft");
    chat.suggestionButtons().at(1)->click();
    ASSERT_TRUE(settle());
    EXPECT_EQ(chat.inputField()->toPlainText(), "draft");

    SlimSlider *slider = chat.lengthRow()->slider();
    // A press at the left edge moves the slider to its lowest step, 0. It is done after the first
    // exchange, since the length row is hidden in an empty chat.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(0, 10));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(chat.lengthRow()->stepLabel()->text(), "Shortest");
    chat.sendButton()->click();
    ASSERT_TRUE(settle());

    const auto requests = backend->requests("POST", chatPath);
    // One request from the suggestion and one from the draft; the second alone was sent after the
    // slider moved.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].json()["message"].toString(), "Was I mentioned?");
    EXPECT_EQ(requests[0].json()["template"].toString(), "custom");
    EXPECT_EQ(requests[1].json()["message"].toString(), "draft");
    EXPECT_EQ(requests[1].json()["response_length"].toString(), "shortest");
    // The summary-length preference is not the chat's.
    EXPECT_FALSE(Preferences::standard().contains("summary_length_pref"));
}

TEST_F(ChatViewTest, SeedSetsTheSliderAndIsSentOnceAfterTheStoredRows)
{
    // Saved before the view opens, so the seed's rows have something to follow.
    notes->saveChatMessages(note.id, R"([{"role":"user","content":"Earlier","apiContent":"Earlier"}])");
    replyWith("Done.");
    TranscriptChatView &chat =
        open(SeedTurn{"Write a detailed summary.", "detailed_summary", "Detailed", QString("Detailed"), "long"});
    EXPECT_EQ(chat.lengthSlider(), 3);
    EXPECT_EQ(chat.lengthRow()->stepLabel()->text(), "Long");
    // One stored row, then the seed's divider and its question. The answer makes four, and the
    // count at the end would be higher if the seed had been sent again.
    ASSERT_EQ(chat.bubbles().size(), 3);
    EXPECT_EQ(chat.bubbles().at(1)->look(), ChatBubbleView::Look::Divider);
    EXPECT_EQ(chat.bubbles().at(2)->message().content, "Detailed");
    ASSERT_TRUE(settle());

    // Showing the view again (after a sheet) neither reloads nor resends.
    chat.hide();
    chat.show();
    // Calls the set-up directly as well, so the test doesn't depend on whether showing the view
    // triggers it.
    chat.initializeIfNeeded();
    ASSERT_TRUE(settle());
    const auto requests = backend->requests("POST", chatPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].json()["response_length"].toString(), "long");
    EXPECT_EQ(requests[0].json()["template"].toString(), "detailed_summary");
    EXPECT_EQ(chat.bubbles().size(), 4);
}

TEST_F(ChatViewTest, SeedWithAnUnknownLengthWordStartsAtMedium)
{
    replyWith("Done.");
    TranscriptChatView &chat = open(SeedTurn{"Translate.", "translate", "Translate", std::nullopt, "huge"});
    // "huge" is no known length word, so the slider takes the medium step, 2.
    EXPECT_EQ(chat.lengthSlider(), 2);
    // Opening has already sent the seed, so the exchange is brought to its end here.
    ASSERT_TRUE(settle());
}

TEST_F(ChatViewTest, NewRowsScrollToTheEndButAGrowingAnswerDoesNot)
{
    QJsonArray history;
    // Thirty rows are more than a window 360 pixels high can show, which gives the scroll bar a
    // range. Without it, the positions checked below would all be 0.
    for (int i = 0; i < 30; ++i)
        history.append(QJsonObject{{"role", i % 2 ? "assistant" : "user"},
                                   {"content", QString("Row %1 with a few words to fill a line").arg(i)},
                                   {"apiContent", "x"}});
    notes->saveChatMessages(note.id, QString::fromUtf8(QJsonDocument(history).toJson()));
    // Two hundred words make the answer grow in many steps. The trailing space is trimmed so that
    // the shown text can be compared with the reply directly.
    const QString reply = QString("word ").repeated(200).trimmed();
    replyWith(reply);
    TranscriptChatView &chat = open(std::nullopt, QSize(420, 360));
    QScrollBar *bar = chat.messageArea()->verticalScrollBar();
    // Where a row's bottom edge stands above the bottom of the visible area.
    const auto gapBelow = [&](QWidget *row) {
        const int bottom = row->mapTo(chat.messageArea()->widget(), QPoint(0, row->height())).y();
        return chat.messageArea()->viewport()->height() - (bottom - bar->value());
    };
    // Nothing scrolls on first display.
    EXPECT_EQ(bar->value(), 0);
    ASSERT_GT(bar->maximum(), 0);

    chat.sendMessage("Next?");
    // The scroll follows the layout of the new rows, so pending events have to run before the
    // position is read.
    QApplication::processEvents();
    ASSERT_TRUE(chat.loadingRow()->isVisible());
    EXPECT_EQ(gapBelow(chat.loadingRow()), 0);
    const int beforeAnswer = bar->value();

    // The answer's new row scrolls once; the reader then scrolls up and the growing text leaves them there.
    ASSERT_TRUE(test::runWithVirtualTime(clock(), [&] { return chat.bubbles().size() == 32; }));
    // Stopped at the answer's first appearance: thirty stored rows, the question and the answer
    // make 32.
    QApplication::processEvents();
    EXPECT_GT(bar->value(), beforeAnswer);
    // Stands in for the reader scrolling up. If any later reveal step scrolled to the end, the
    // position would no longer be 0 after settling.
    bar->setValue(0);
    ASSERT_TRUE(settle());
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(chat.bubbles().at(31)->message().content, reply);
}

TEST_F(ChatViewTest, ClearAsksFirstAndOnlyClearEmptiesTheStoredConversation)
{
    notes->saveChatMessages(note.id, R"([{"role":"user","content":"Hi","apiContent":"Hi"}])");
    TranscriptChatView &chat = open();
    ASSERT_EQ(chat.bubbles().size(), 1);

    chat.clearButton()->click();
    // The click returns while the alert is still open, so the test can answer it. Until a button
    // is pressed, nothing has been cleared.
    press(chat.presentedAlert(), "Cancel");
    EXPECT_EQ(chat.bubbles().size(), 1);
    EXPECT_EQ(stored().size(), 1);

    chat.clearButton()->click();
    ASSERT_NE(chat.presentedAlert(), nullptr);
    EXPECT_EQ(chat.presentedAlert()->windowTitle(), "Clear conversation?");
    press(chat.presentedAlert(), "Clear");
    EXPECT_TRUE(chat.bubbles().isEmpty());
    // An emptied conversation is stored as an empty list, not as empty text, which would not
    // decode as a conversation.
    EXPECT_EQ(notes->chatMessages(note.id), "[]");
    EXPECT_TRUE(chat.emptyState()->isVisible());
    EXPECT_FALSE(chat.clearButton()->isEnabled());
}

TEST_F(ChatViewTest, FailedExchangeShowsTheErrorAndKeepsTheQuestion)
{
    backend->on("POST", chatPath, ScriptedReply::detail(500, "Model unavailable"));
    TranscriptChatView &chat = open();
    chat.sendMessage("Anything?");
    ASSERT_TRUE(settle());
    QMessageBox *alert = chat.presentedAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), "Error");
    EXPECT_FALSE(alert->text().isEmpty());
    ASSERT_EQ(chat.bubbles().size(), 1);
    // The question was saved before the request went out, so a failure leaves it both on screen
    // and in the store.
    EXPECT_EQ(stored().size(), 1);
    // Closes the alert before teardown destroys the view.
    press(alert, "OK");
}

TEST_F(ChatViewTest, ShareHandsTheAnswerWithTheNoteTitle)
{
    // The two texts differ so that the test can tell which one is shared. The body keeps its
    // Markdown marks: it is the text as stored, not as rendered.
    notes->saveChatMessages(note.id,
                            R"([{"role":"assistant","content":"**Shown** text","apiContent":"Sent prompt"}])");
    TranscriptChatView &chat = open();
    // Stays empty if the signal is never emitted, which the assertion below catches before the
    // value is read.
    std::optional<AIShareItem> shared;
    QObject::connect(&chat, &TranscriptChatView::shareRequested, [&](const AIShareItem &item) { shared = item; });
    ASSERT_EQ(chat.bubbles().size(), 1);
    chat.bubbles().at(0)->shareButton()->click();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->title, "Stand-up");
    EXPECT_EQ(shared->body, "**Shown** text");
    EXPECT_FALSE(shared->id.isNull());
}

// ---- Bubbles -----------------------------------------------------------------------------------

TEST(ChatBubbleViewTest, RoleDecidesTheLookAndItsButtons)
{
    // Roles are compared by exact case, and one that isn't recognised looks like an answer: both
    // "system" and "User" end up there.
    const struct
    {
        const char *role;
        ChatBubbleView::Look look;
    } cases[] = {{"user", ChatBubbleView::Look::User},
                 {"assistant", ChatBubbleView::Look::Assistant},
                 {"system", ChatBubbleView::Look::Assistant},
                 {"User", ChatBubbleView::Look::Assistant},
                 {"divider", ChatBubbleView::Look::Divider}};
    for (const auto &c : cases) {
        ChatBubbleView bubble({QUuid::createUuid(), c.role, "Text", "Text"}, Qt::blue);
        EXPECT_EQ(bubble.look(), c.look) << c.role;
        // Only answers can be copied or shared; for the other looks the accessors return null, so
        // callers must check.
        const bool buttons = c.look == ChatBubbleView::Look::Assistant;
        EXPECT_EQ(bubble.copyButton() != nullptr, buttons) << c.role;
        EXPECT_EQ(bubble.shareButton() != nullptr, buttons) << c.role;
        EXPECT_EQ(bubble.userLabel() != nullptr, c.look == ChatBubbleView::Look::User) << c.role;
    }
}

TEST(ChatBubbleViewTest, AnswersRenderInlineMarkdownAndQuestionsShowItAsTyped)
{
    const QString text = "Say **two words**\n# not a heading";
    ChatBubbleView answer({QUuid::createUuid(), "assistant", text, "api"}, Qt::blue);
    // Either weight counts as bold.
    EXPECT_TRUE(answer.renderedHtml().contains("font-weight:700") || answer.renderedHtml().contains("font-weight:600"))
        << answer.renderedHtml().toStdString();
    EXPECT_FALSE(answer.renderedHtml().contains("**"));
    // Only inline marks are rendered. A heading mark at the start of a line stays as ordinary
    // text.
    EXPECT_TRUE(answer.renderedHtml().contains("# not a heading"));

    ChatBubbleView question({QUuid::createUuid(), "user", text, text}, Qt::blue);
    EXPECT_EQ(question.userLabel()->text(), text);
    // Plain text format keeps the label from guessing at markup, so the asterisks in a question
    // stay visible.
    EXPECT_EQ(question.userLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(question.userLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// The widest run of columns without ink between a one-line answer's first and last letters: the
// space between its two words.
int widestGapBetweenWords(ChatBubbleView &bubble)
{
    // Gives the bubble the height it asks for at this width, so the text is laid out before the
    // picture is taken.
    bubble.resize(400, bubble.heightForWidth(400));
    // Inside the bubble only: its buttons sit below it.
    const QImage picture = bubble.grab(bubble.bubbleRect()).toImage();
    QList<bool> ink(picture.width(), false);
    // A column has ink once one pixel in it is darker than 150 on the 0 to 255 grey scale; the
    // inner loop stops at the first such pixel. This relies on dark letters on a light bubble.
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height() && !ink[x]; ++y)
            ink[x] = qGray(picture.pixel(x, y)) < 150;
    const qsizetype first = ink.indexOf(true);
    const qsizetype last = ink.lastIndexOf(true);
    int widest = 0;
    int run = 0;
    // Runs from the first inked column to the last, so the margins around the text don't count.
    // With no ink at all, first is -1, the loop is skipped and the result is 0.
    for (qsizetype x = first; first >= 0 && x <= last; ++x) {
        // Each empty column lengthens the run and an inked one ends it. For ink, gap, gap, ink,
        // gap, ink the run goes 0, 1, 2, 0, 1, 0 and the result is 2.
        run = ink[x] ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

// The texts' fonts have no italic face: italics are slanted upright letters, whose tops lean into
// the space after them. A word in italics stays apart from the next as far as upright words are,
// whether the answer is read whole or revealed as it arrives; the text itself is unchanged.
TEST(ChatBubbleViewTest, AWordInItalicsKeepsItsSpaceFromTheNext)
{
    for (const QString &words : {QStringLiteral("Alex tests"), QStringLiteral("Bold tests"), QStringLiteral("tell me")}) {
        SCOPED_TRACE(words.toStdString());
        ChatBubbleView upright({QUuid::createUuid(), "assistant", words, words}, Qt::blue);
        const int uprightGap = widestGapBetweenWords(upright);
        // With a gap of 0 as the measure, the comparisons below would pass whatever was drawn.
        ASSERT_GE(uprightGap, 3) << "the words are drawn apart";
        // Puts the first word in asterisks: "Alex tests" becomes "*Alex* tests". It works on a
        // copy, because replace() changes the string it is called on.
        const QString italic = u'*' + QString(words).replace(u' ', QStringLiteral("* "));
        ChatBubbleView whole({QUuid::createUuid(), "assistant", italic, italic}, Qt::blue);
        EXPECT_GE(widestGapBetweenWords(whole), uprightGap) << whole.renderedHtml().toStdString();
        QTextDocument shown;
        shown.setHtml(whole.renderedHtml());
        // The space must not be won by adding characters, since they would show up here.
        EXPECT_EQ(shown.toPlainText(), words);

        ChatBubbleView revealed({QUuid::createUuid(), "assistant", QString(), QString()}, Qt::blue, 400);
        // Keeps the id the bubble was made with and replaces just its text, as a step of the
        // reveal does.
        revealed.setRevealedText({revealed.message().id, "assistant", italic, QString()});
        EXPECT_GE(widestGapBetweenWords(revealed), uprightGap) << revealed.renderedHtml().toStdString();
    }
}

TEST(ChatBubbleViewTest, CopyTakesTheShownTextNotTheTextSent)
{
    ChatBubbleView answer({QUuid::createUuid(), "assistant", "Shown answer", "Write a summary."}, Qt::blue);
    // A known value first, so that a click that copies nothing fails the test.
    QApplication::clipboard()->setText("before");
    answer.copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Shown answer");
}

TEST(ChatBubbleViewTest, LongBubblesKeepSixtyPointsFreeOnTheOtherSide)
{
    const QString longText = QString("a long sentence that wraps ").repeated(20);
    for (const char *role : {"user", "assistant"}) {
        ChatBubbleView bubble({QUuid::createUuid(), role, longText, longText}, Qt::blue);
        bubble.resize(400, bubble.heightForWidth(400));
        const QRect r = bubble.bubbleRect();
        // Taller than a single line could be, which proves that the text wrapped; a short bubble
        // would keep the far side free in any case.
        EXPECT_GT(r.height(), 60) << role;
        if (QString(role) == "user") {
            EXPECT_GE(r.left(), ChatBubbleView::oppositeSpace) << role;
            // QRect::right() is the last pixel inside the rectangle, one less than its left edge
            // plus its width, hence the extra 1.
            EXPECT_EQ(r.right(), 400 - ChatBubbleView::sideMargin - 1) << role;
        } else {
            EXPECT_LE(r.right(), 400 - ChatBubbleView::oppositeSpace) << role;
            EXPECT_EQ(r.left(), ChatBubbleView::sideMargin) << role;
        }
    }
}

TEST(ChatBubbleViewTest, RevealedAnswerShowsEachStepAndTheWholeAnswerAtTheEnd)
{
    // Steps as the reveal makes them: words joined by single spaces, line breaks inside words,
    // blank lines and a step that ends on a line break.
    const QStringList steps = {"First", "First line\nsecond", "First line\nsecond line\n", "First line\nsecond line\n\nfourth",
                               "First line\nsecond line\n\nfourth  and", "First line\nsecond line\n\nfourth  and **done**"};
    // Starts empty, like an answer whose first word hasn't been shown yet, and keeps one id
    // through all the steps.
    ChatBubbleView bubble({QUuid::createUuid(), "assistant", QString(), QString()}, Qt::blue, 400);
    bubble.resize(400, bubble.heightForWidth(400));
    for (const QString &step : steps) {
        bubble.setRevealedText({bubble.message().id, "assistant", step, QString()});
        QTextDocument shown;
        shown.setHtml(bubble.renderedHtml());
        QString expected = step;
        // remove() edits the expected text in place. Only the last step contains the marks, and
        // there they must have become bold type.
        EXPECT_EQ(shown.toPlainText(), expected.remove("**")) << step.toStdString();
        // Takes on the new height after each step, as a layout would do while the answer grows.
        bubble.resize(400, bubble.heightForWidth(400));
    }
    const int revealedHeight = bubble.heightForWidth(400);
    bubble.setMessage({bubble.message().id, "assistant", steps.constLast(), steps.constLast()});
    QTextDocument whole;
    whole.setHtml(bubble.renderedHtml());
    EXPECT_EQ(whole.toPlainText(), QString(steps.constLast()).remove("**"));
    EXPECT_TRUE(bubble.renderedHtml().contains("font-weight:700") || bubble.renderedHtml().contains("font-weight:600"));
    // The finished message replaces the revealed one at the same height, so the rows below don't
    // jump when the reveal ends.
    EXPECT_EQ(bubble.heightForWidth(400), revealedHeight);
}

TEST(RowStackLayoutTest, RowsTakeTheirOwnHeightsWhateverTheColumnIsGiven)
{
    QWidget column;
    auto *rows = new RowStackLayout(&column);
    rows->setContentsMargins(0, 12, 0, 12);
    rows->setSpacing(12);
    const QString text = QString("a long answer that wraps ").repeated(12);
    auto *answer = new ChatBubbleView({QUuid::createUuid(), "assistant", text, text}, Qt::blue);
    auto *hidden = new QWidget;
    auto *fixed = new QWidget;
    fixed->setFixedHeight(30);
    auto *divider = new ChatBubbleView({QUuid::createUuid(), "divider", "Summary", "Summary"}, Qt::blue);
    rows->addWidget(answer);
    rows->addWidget(hidden);
    rows->addWidget(fixed);
    // Inserted at the front though it was made last, so the order is divider, answer, hidden
    // widget, fixed widget.
    rows->insertWidget(0, divider);
    hidden->hide();
    const int width = 400;
    // Top margin, three visible rows with two gaps between them, and bottom margin. The hidden
    // widget adds neither height nor a gap.
    const int expected = 12 + divider->heightForWidth(width) + 12 + answer->heightForWidth(width) + 12 + 30 + 12;
    EXPECT_EQ(column.heightForWidth(width), expected);
    // Too short, exact and too tall: the rows keep their heights and places.
    for (const int given : {expected - 40, expected, expected + 200}) {
        // Sets the layout's rectangle directly, so the column needs no window and can be given a
        // height it didn't ask for.
        rows->setGeometry(QRect(0, 0, width, given));
        EXPECT_EQ(divider->geometry(), QRect(0, 12, width, divider->heightForWidth(width))) << given;
        // QRect::bottom() is the last row of pixels inside, so 13 is one step past it plus the
        // spacing of 12.
        EXPECT_EQ(answer->geometry(), QRect(0, divider->geometry().bottom() + 13, width, answer->heightForWidth(width)))
            << given;
        EXPECT_EQ(fixed->geometry(), QRect(0, answer->geometry().bottom() + 13, width, 30)) << given;
    }
    // A row that goes moves the ones below it up.
    const QRect before = fixed->geometry();
    answer->hide();
    rows->setGeometry(QRect(0, 0, width, expected));
    // The row below rises by the answer's height and one gap. A hidden widget keeps its last
    // geometry, so its height can still be read here.
    EXPECT_EQ(fixed->geometry().top(), before.top() - answer->height() - 12);
}

// ---- Translate picker -------------------------------------------------------------------------

QStringList names(const QList<SupportedLanguage> &languages)
{
    QStringList out;
    for (const SupportedLanguage &l : languages)
        out << l.name;
    return out;
}

TEST(TranslatePickerTest, SectionsFollowThePreferredCodes)
{
    // No stored value and a stored empty list differ: the first gives three default languages, the
    // second gives none. The unknown code "xx-none" is skipped without taking a place. Both
    // sections together make 72 each time: 3 + 69, 0 + 72 and 2 + 70.
    const struct
    {
        std::optional<QStringList> stored;
        QStringList preferred;
        int others;
    } cases[] = {
        {std::nullopt, {"English", "Cantonese", "Chinese (Mandarin)"}, 69},
        {QStringList{}, {}, 72},
        {QStringList{"fr", "xx-none", "de"}, {"French", "German"}, 70},
    };
    for (const auto &c : cases) {
        if (c.stored)
            Preferences::standard().setStringList("preferred_languages", *c.stored);
        else
            Preferences::standard().remove("preferred_languages");
        EXPECT_EQ(names(TranslateLanguagePickerView::preferredLanguages()), c.preferred);
        const QStringList others = names(TranslateLanguagePickerView::otherLanguages());
        EXPECT_EQ(others.size(), c.others);
        for (const QString &name : c.preferred)
            EXPECT_FALSE(others.contains(name)) << name.toStdString();

        TranslateLanguagePickerView picker({}, Qt::blue);
        QStringList headers;
        for (int i = 0; i < picker.list()->count(); ++i)
            if (picker.list()->item(i)->flags() == Qt::NoItemFlags)
                headers << picker.list()->item(i)->text();
        EXPECT_EQ(headers, c.preferred.isEmpty() ? QStringList{"All Languages"}
                                                 : (QStringList{"Preferred", "All Languages"}));
        // The automatic row, the headers and one row per language.
        EXPECT_EQ(picker.list()->count(), 1 + headers.size() + c.preferred.size() + c.others);
    }
    Preferences::standard().remove("preferred_languages");
}

TEST(TranslatePickerTest, ClicksReportTheNameOrTheAutomaticSentenceAndCancelReportsNothing)
{
    // With nothing stored the default languages apply, so there is a "Preferred" header to click
    // below.
    Preferences::standard().remove("preferred_languages");
    QStringList chosen;
    TranslateLanguagePickerView picker([&](const QString &value) { chosen << value; }, Qt::blue);
    QListWidget *list = picker.list();
    // Takes the first row whose text ends with the given words, so anything a row puts before its
    // name doesn't matter.
    const auto clickRow = [&](const QString &containing) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().endsWith(containing)) {
                // Emits the list's signal directly instead of moving a mouse, so an item's flags
                // can't block it. The picker's own handler therefore has to ignore the header row.
                Q_EMIT list->itemClicked(list->item(i));
                return;
            }
        ADD_FAILURE() << containing.toStdString();
    };
    clickRow("Chinese (Mandarin)");
    clickRow("Auto-Detect Language");
    clickRow("Preferred");
    bool cancelled = false;
    QObject::connect(&picker, &TranslateLanguagePickerView::cancelled, [&] { cancelled = true; });
    picker.cancelButton()->click();
    EXPECT_TRUE(cancelled);
    // Three clicks and a cancel leave two entries: the header and the cancel button report no
    // choice. The automatic row reports a sentence for the request, not its own label.
    EXPECT_EQ(chosen, (QStringList{"Chinese (Mandarin)", "auto-detect the language and translate"}));
}

} // namespace
} // namespace ombrin
