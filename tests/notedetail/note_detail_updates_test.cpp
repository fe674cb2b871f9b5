// The note screen under background changes: what the person is typing stays where it is.
#include "notedetail/note_detail_view.h"

#include "aihub/favorites_store.h"
#include "audio/audio_player_service.h"
#include "chat/chat_session.h"
#include "chat/transcript_chat_view.h"
#include "notedetail/aligned_transcript_model.h"
#include "ui/app_accent.h"
#include "ui/app_theme.h"

#include "notedetail_fixture.h"
#include "support/paint_warnings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <atomic>

using namespace ombrin;
using namespace std::chrono_literals;
using test::ScriptedReply;

namespace {

class NoteDetailUpdatesTest : public test::NoteDetailTest
{
protected:
    void TearDown() override
    {
        ChatSessions::shared().reset();
        NoteDetailTest::TearDown();
    }

    std::unique_ptr<NoteDetailView> showActive(const LegacyNote &note)
    {
        auto view = std::make_unique<NoteDetailView>(*notes, pipeline, note);
        view->setFavorites(favorites);
        view->resize(520, 800);
        view->show();
        QApplication::setActiveWindow(view.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        return view;
    }

    FavoritesStore favorites;
};

// Types the text as key presses carrying it (QTest's key clicks take ASCII only).
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The lines the player's object information lists under its position signal: one per listener.
int positionListeners(const AudioPlayerService &player)
{
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        test::failOnPaintWarning(type, text);
        lines << text.split(QLatin1Char('\n'));
    });
    player.dumpObjectInfo();
    qInstallMessageHandler(previous);
    int count = 0;
    bool inSignal = false;
    for (const QString &line : std::as_const(lines)) {
        if (line.contains(QLatin1String("signal:")) || line.contains(QLatin1String("SIGNALS IN")))
            inSignal = line.contains(QLatin1String("currentTimeChanged"));
        else if (inSignal && (line.contains(QLatin1String("-->")) || line.contains(QLatin1String("<functor"))))
            ++count;
    }
    return count;
}

TEST_F(NoteDetailUpdatesTest, TypingSurvivesBackgroundChanges)
{
    std::atomic<bool> failSummaries = false;
    backend->handle("POST", summaryPath, [&failSummaries](const test::RecordedRequest &) {
        return failSummaries ? ScriptedReply::detail(429, "Slow down") : ScriptedReply::json(summaryReply("Made while typing"));
    });
    struct Field
    {
        const char *name;
        std::function<QPlainTextEdit *(NoteDetailView &)> open;
    };
    const Field fields[] = {
        {"chat input",
         [](NoteDetailView &view) {
             view.model().selectTab(NoteDetailTab::Chat);
             return view.chatView() ? view.chatView()->inputField() : nullptr;
         }},
        {"hub ask field",
         [](NoteDetailView &view) {
             view.model().selectTab(NoteDetailTab::Tools);
             return view.toolsHub() ? view.toolsHub()->askField() : nullptr;
         }},
        {"transcript editor",
         [](NoteDetailView &view) {
             view.model().selectTab(NoteDetailTab::Transcript);
             view.model().toggleTranscriptEditing();
             return view.transcriptEditor();
         }},
    };
    struct Event
    {
        const char *name;
        std::function<void(NoteDetailView &)> happen;
    };
    const Event events[] = {
        {"the automatic summary",
         [this](NoteDetailView &view) {
             ASSERT_TRUE(runUntil([&] { return view.model().summaryPresent() && !view.model().isSummarizing(); }));
         }},
        {"a summary pulled by a sync pass",
         [this](NoteDetailView &view) {
             storeChange(view.model().note().id, [](LegacyNote &n) { n.summary = QStringLiteral("Pulled"); });
             // The editor's screen leaves it for later; the others show it.
             if (!view.model().isEditing()) {
                 ASSERT_EQ(view.model().note().summary, QStringLiteral("Pulled"));
             }
         }},
        {"another note saved",
         [this](NoteDetailView &) { addNote(QStringLiteral("Elsewhere")); }},
        {"a summary request failing",
         [this, &failSummaries](NoteDetailView &view) {
             failSummaries = true;
             view.model().generateSummary(true);
             ASSERT_TRUE(runUntil([&] { return view.model().summaryError().has_value(); }));
             failSummaries = false;
         }},
        {"the accent changing",
         [](NoteDetailView &view) {
             AppAccent::set(&view, AppTheme::theme(QStringLiteral("coral")).accent());
         }},
    };
    for (const Field &field : fields) {
        for (const Event &event : events) {
            SCOPED_TRACE(std::string(field.name) + " / " + event.name);
            auto view = showActive(addNote(QStringLiteral("Words to keep")));
            QPointer<QPlainTextEdit> edit = field.open(*view);
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->moveCursor(QTextCursor::End);
            typeText(edit, QStringLiteral(" grüße, Zoë"));
            QTest::keyClick(edit, Qt::Key_Left);
            QTest::keyClick(edit, Qt::Key_Left);
            ASSERT_TRUE(edit->hasFocus());
            const QString text = edit->toPlainText();
            const int cursor = edit->textCursor().position();
            const int undoSteps = edit->document()->availableUndoSteps();
            ASSERT_GT(undoSteps, 0);

            event.happen(*view);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            ASSERT_FALSE(edit.isNull()) << "the field was built again";
            EXPECT_TRUE(edit->isVisible());
            EXPECT_TRUE(edit->hasFocus());
            EXPECT_EQ(edit->toPlainText(), text);
            EXPECT_EQ(edit->textCursor().position(), cursor);
            EXPECT_EQ(edit->document()->availableUndoSteps(), undoSteps);
            // Typing goes on where it was.
            QTest::keyClicks(edit, QStringLiteral("!"));
            EXPECT_EQ(edit->toPlainText(), QString(text).insert(cursor, QLatin1Char('!')));
            view.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            runUntil([&] { return clock().activeTimerCount() == 0; }, 5s);
        }
    }
}

TEST_F(NoteDetailUpdatesTest, SummaryPartFollowsItsChangesAndTheRestStays)
{
    backend->on("POST", summaryPath, ScriptedReply::json(summaryReply("Fresh summary")));
    auto view = showActive(addNote(QStringLiteral("Words to summarise")));
    QPointer<QAbstractButton> transcriptTab;
    for (QAbstractButton *button : view->findChildren<QAbstractButton *>())
        if (button->text() == QStringLiteral("Transcript"))
            transcriptTab = button;
    ASSERT_FALSE(transcriptTab.isNull());
    QPointer<QWidget> ask = view->askAIBar();
    ASSERT_TRUE(runUntil([&] { return view->model().summaryPresent() && !view->model().isSummarizing(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *summary = view->findChild<QWidget *>(QStringLiteral("summaryText"));
    ASSERT_NE(summary, nullptr) << "the summary part shows the new summary";
    EXPECT_TRUE(summary->isVisibleTo(view.get()));
    EXPECT_FALSE(ask.isNull()) << "the bottom bars stay";
    EXPECT_FALSE(transcriptTab.isNull()) << "the tab row stays";
}

TEST_F(NoteDetailUpdatesTest, TranscriptTabListensToThePlayerOnce)
{
    LegacyNote note = addNote(QStringLiteral("First. Second."));
    note.summary = QStringLiteral("S");
    note.segments = QList<TranscriptSegment>{TranscriptSegment(0, 2, "First."), TranscriptSegment(2, 4, "Second.")};
    notes->updateNote(note);
    auto view = showActive(*stored(note.id));
    view->model().selectTab(NoteDetailTab::Transcript);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(view->alignedTranscript(), nullptr);
    const int listeners = positionListeners(view->player());
    EXPECT_GE(listeners, 1);
    for (int i = 0; i < 4; ++i) {
        view->model().selectTab(NoteDetailTab::Summary);
        view->model().selectTab(NoteDetailTab::Transcript);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_NE(view->alignedTranscript(), nullptr);
    EXPECT_EQ(positionListeners(view->player()), listeners);
    // The rows still follow the player.
    view->seek(2.5);
    EXPECT_TRUE(view->transcriptModel().index(1).data(AlignedTranscriptModel::ActiveRole).toBool());
}

} // namespace
