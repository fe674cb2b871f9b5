/*
 * Builds the meeting screens and sheets as real widgets, feeds their models or services by hand,
 * and checks the texts, states and callbacks that follow. Input goes in through clicks, field
 * texts, key events and raw server messages, so the path from widget to model and back is covered
 * without a server. Language and preferences are reached through shared objects, so a test that
 * changes the language has to put it back.
 */
#include "meetings/google_calendar_service.h"
#include "meetings/live_meeting_view.h"
#include "meetings/meeting_bot_view.h"
#include "meetings/meeting_join_sheet.h"
#include "meetings/meeting_languages_sheet.h"
#include "meetings/meeting_widgets.h"

#include "audio/live_transcribe_client.h"
#include "platform/preferences.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"

#include "support/async.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

using namespace ombrin;

namespace {

class MeetingScreensTest : public test::VirtualTimeTest
{
};

TEST_F(MeetingScreensTest, LiveMeetingChipsRenameAndControls)
{
    auto *vm = new LiveMeetingViewModel({}, {}, new LiveTranscribeClient(LiveTranscribeClient::Backend{}, nullptr));
    // The first flag gives the RECORDING state and the third, set further down, RECOVERING. The 12
    // is in seconds and shows as 0:12.
    vm->setFlagsForPicture({true, false, false}, 12);
    LiveMeetingView view(vm);
    view.resize(430, 800);
    // Lets show() lay the widgets out and mark them visible, which the overlay check needs,
    // without opening a window on the screen.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    const QJsonObject message{{"type", "partial"},
                              {"segments", QJsonArray{QJsonObject{{"start", 0}, {"end", 1}, {"text", "Hi"}, {"speaker", "1"}},
                                                      QJsonObject{{"start", 1}, {"end", 2}, {"text", "Hello"}, {"speaker", "2"}}}}};
    vm->live().handleServerMessage(QString::fromUtf8(QJsonDocument(message).toJson()));
    QList<SpeakerChip *> chips;
    for (QWidget *w : view.transcriptWidgets()) {
        if (auto *chip = qobject_cast<SpeakerChip *>(w))
            chips << chip;
    }
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[1]->name(), QStringLiteral("Speaker B"));
    EXPECT_EQ(view.timeText(), QStringLiteral("0:12"));
    EXPECT_EQ(view.statusText(), QStringLiteral("RECORDING"));

    chips[1]->click();
    ASSERT_NE(view.renameSheet(), nullptr);
    view.renameSheet()->field()->setText(QStringLiteral("  Maya "));
    // Setting the text does not submit it, so the signal stands in for the Enter key. The name is
    // trimmed and the renaming ends.
    Q_EMIT view.renameSheet()->field()->returnPressed();
    EXPECT_EQ(vm->renamingID(), std::nullopt);
    // The pointers were collected before the rename, so the view has to update its chips in place;
    // rebuilding them would leave these dangling.
    EXPECT_EQ(chips[1]->name(), QStringLiteral("Maya")) << "the same chip shows the new name";
    EXPECT_EQ(chips[1]->letter(), QStringLiteral("M"));

    vm->setFlagsForPicture({false, false, true}, 12);
    EXPECT_TRUE(view.recoveringOverlay()->isVisible());
    EXPECT_EQ(view.statusText(), QStringLiteral("RECOVERING"));
}

// The live meeting's error shows heading and body in the chosen language, whichever road set it: the start
// refused while signed out, or the service's error without words of its own.
TEST_F(MeetingScreensTest, TheLiveMeetingErrorIsShownInTheChosenLanguage)
{
    // The language manager is shared by the whole process. The guard resets it even when a failed
    // assertion leaves the test early, so later tests do not run in German.
    const auto followTheSystemAgain = qScopeGuard([] { LanguageManager::shared().setLanguage(QString()); });
    LanguageManager::shared().setLanguage(QStringLiteral("de"));
    const auto errorBlock = [](const LiveMeetingView &view) -> MessageBlock * {
        for (QWidget *widget : view.transcriptWidgets()) {
            if (auto *block = qobject_cast<MessageBlock *>(widget))
                return block;
        }
        return nullptr;
    };

    auto *signedOut = new LiveMeetingViewModel({}, {}, new LiveTranscribeClient(LiveTranscribeClient::Backend{}, nullptr));
    LiveMeetingView refused(signedOut);
    refused.resize(430, 800);
    refused.setAttribute(Qt::WA_DontShowOnScreen);
    refused.show();
    // Nobody is signed in, so the start is refused and the error appears without a server message.
    signedOut->startLive();
    MessageBlock *block = errorBlock(refused);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->titleLabel()->text().toStdString(), "Live-Transkription konnte nicht gestartet werden");
    EXPECT_EQ(block->bodyLabel()->text().toStdString(), "Du musst angemeldet sein, um den Live-Modus zu nutzen.");

    auto *ended = new LiveMeetingViewModel({}, {}, new LiveTranscribeClient(LiveTranscribeClient::Backend{}, nullptr));
    LiveMeetingView view(ended);
    view.resize(430, 800);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    // The message has a type but no text, so the view falls back to the general error, which it
    // can translate.
    ended->live().handleServerMessage(QStringLiteral("{\"type\": \"error\"}"));
    block = errorBlock(view);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->bodyLabel()->text().toStdString(), "Fehler bei der Live-Transkription");
    // The model keeps the English text, as a note saved from it does.
    EXPECT_EQ(ended->errorText(), QStringLiteral("Live transcription error"));
}

TEST_F(MeetingScreensTest, LanguagesSheetSavesInTableOrderAndCancelKeepsThePreference)
{
    // Stays unset until the callback runs, which an empty list could not show.
    std::optional<QStringList> started;
    MeetingLanguagesSheet sheet(QStringLiteral("Save"), [&](QStringList codes) { started = codes; });
    bool cancelled = false;
    QObject::connect(&sheet, &MeetingLanguagesSheet::cancelled, [&] { cancelled = true; });
    ASSERT_EQ(sheet.chips().size(), 16);
    // Clicked against the table order on purpose: ja first, yet en leads the saved list.
    sheet.chips()[8]->click(); // ja
    sheet.chips()[0]->click(); // en
    EXPECT_FALSE(sheet.choice().isAutomatic());
    sheet.primaryButton()->click();
    EXPECT_EQ(started, QStringList({"en", "ja"}));

    MeetingLanguagesSheet second(QStringLiteral("Save"), {});
    QObject::connect(&second, &MeetingLanguagesSheet::cancelled, [&] { cancelled = true; });
    second.automaticRow()->click();
    EXPECT_TRUE(second.choice().isAutomatic());
    // Takes the first push button found in the sheet, so this relies on Cancel coming before the
    // others. Automatic was chosen just before, and the stored list must survive that.
    second.findChild<QPushButton *>()->click(); // the navigation bar's Cancel
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Preferences::standard().stringList(QStringLiteral("meeting_languages")), QStringList({"en", "ja"}));
}

TEST_F(MeetingScreensTest, SheetsScrollWithTheSlimBar)
{
    GoogleCalendarService calendar;
    MeetingLanguagesSheet languages(QStringLiteral("Save"), {});
    MeetingJoinSheet join(calendar, {});
    // At the smallest window the language grid scrolls; the stock bar showed arrows and a light track there.
    const std::pair<QWidget *, const char *> areas[] = {{&languages, "languageGrid"}, {&join, "joinScroll"}};
    for (const auto &[owner, name] : areas) {
        auto *area = owner->findChild<QScrollArea *>(QString::fromLatin1(name));
        ASSERT_NE(area, nullptr) << name;
        // The size hint tells the slim bar from the stock one without showing the sheet.
        EXPECT_LE(area->verticalScrollBar()->sizeHint().width(), 10) << name;
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
    }
}

TEST_F(MeetingScreensTest, JoinSheetHandsOverTrimmedOrCalendarLinks)
{
    GoogleCalendarService calendar;
    QStringList joined;
    MeetingJoinSheet sheet(calendar, [&](QString link) { joined << link; });
    EXPECT_EQ(sheet.calendarState(), MeetingJoinSheet::CalendarState::NotConnected);
    EXPECT_FALSE(sheet.joinButton()->isEnabled());
    // The blanks and the line break are removed on handing over, but the capitals stay as typed.
    sheet.linkField()->setText(QStringLiteral("  HTTPS://Zoom.us/j/5 \n"));
    ASSERT_TRUE(sheet.joinButton()->isEnabled());
    sheet.joinButton()->click();
    sheet.linkField()->setText(QStringLiteral("zoom.us/j/5"));
    EXPECT_FALSE(sheet.joinButton()->isEnabled());

    const QDateTime now = Clock::shared().now();
    // The arguments are connected, loading, the meetings and the error. Loading shows only while
    // there are no meetings; once there are some, a reload leaves the list up. An error with no
    // meetings gives the empty state plus the error text.
    calendar.setStateForPicture(true, true, {}, std::nullopt);
    EXPECT_EQ(sheet.calendarState(), MeetingJoinSheet::CalendarState::Loading);
    calendar.setStateForPicture(true, false, {}, QStringLiteral("Couldn't load your calendar."));
    EXPECT_EQ(sheet.calendarState(), MeetingJoinSheet::CalendarState::Empty);
    EXPECT_EQ(sheet.errorLabel()->text(), QStringLiteral("Couldn't load your calendar."));
    calendar.setStateForPicture(true, true, {{"e", "Sync", now, "not a checked link", "Meeting"}}, std::nullopt);
    EXPECT_EQ(sheet.calendarState(), MeetingJoinSheet::CalendarState::List) << "a reload keeps the list";
    ASSERT_EQ(sheet.meetingRows().size(), 1);
    // A calendar link is handed over as it is, without the check that governs the typed link's
    // button.
    sheet.meetingRows()[0]->click();
    EXPECT_EQ(joined, QStringList({"HTTPS://Zoom.us/j/5", "not a checked link"}));
}

// The link sheet opens with the keyboard in its link field: a pasted link lands without a click.
TEST_F(MeetingScreensTest, TheJoinSheetTakesTypingAtOnce)
{
    GoogleCalendarService calendar;
    QWidget window;
    window.resize(700, 800);
    window.show();
    // Qt gives keyboard focus only within the active window, so without this focusWidget() could
    // be null.
    QApplication::setActiveWindow(&window);
    auto *sheet = new MeetingJoinSheet(calendar, {});
    presentSheet(&window, sheet, {});
    const QString link = QStringLiteral("https://zoom.us/j/7");
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "nothing has the keyboard";
    // The keys go to whichever widget has the focus, not to the link field by name, so the text
    // arrives there only if the sheet moved the focus itself.
    for (const QChar c : link) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    }
    EXPECT_EQ(sheet->linkField()->text(), link);
    EXPECT_TRUE(sheet->joinButton()->isEnabled());
}

TEST_F(MeetingScreensTest, BotScreenButtonFollowsTheState)
{
    auto *vm = new MeetingBotViewModel(QStringLiteral("https://zoom.us/j/1"), {}, {}, {});
    MeetingBotView view(vm);
    struct Row
    {
        const char *status;
        bool saving;
        const char *pill;
        const char *bottom;
    };
    const Row rows[] = {
        {"joining", false, "Joining the meeting…", "Leave & save"},
        {"in_call", false, "In the meeting — taking notes", "Leave & save"},
        {"left", false, "Meeting ended", "Save & close"},
        {"in_call", true, "In the meeting — taking notes", "Saving…"},
    };
    // One view serves all rows, so each change must reach its texts. The last row shows that
    // saving replaces the button text and leaves the status pill alone.
    for (const Row &row : rows) {
        vm->setStateForPicture(QStringLiteral("b"), QString::fromUtf8(row.status), {}, std::nullopt, row.saving);
        EXPECT_EQ(view.pillText(), QString::fromUtf8(row.pill));
        EXPECT_EQ(view.bottomText(), QString::fromUtf8(row.bottom));
    }
}

} // namespace
