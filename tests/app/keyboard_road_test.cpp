// Roads through the main window with the keyboard alone. One: Tab reaches the notes in layout order,
// the arrows choose a note and its screen opens, Delete asks and Enter keeps the note, the folder
// strip chooses a folder with the arrows, Enter on "New folder" opens its editor with the keyboard in
// its name field and Esc closes it. Then the roads that replace the screen the person works in, or
// close one over it: the keyboard stays in what shows now.
#include "app/main_layout.h"
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "library/folder_cards_section.h"
#include "library/folder_editor_view.h"
#include "library/notes_list_content.h"
#include "library/notes_list_view.h"
#include "notedetail/note_detail_view.h"
#include "ui/focus_ring.h"

#include "app_fixture.h"
#include "support/async.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <memory>
#include <ostream>

namespace ombrin {
namespace {

class KeyboardRoadTest : public test::AppFixture
{
protected:
    // The widget a key goes to: the focused one of the modal dialog when one is up, else of the window.
    static QWidget *keyTarget()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal->focusWidget() ? modal->focusWidget() : modal;
        return QApplication::focusWidget();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key may take its own target away (a menu entry that replaces the screen it sits in).
        const QPointer<QWidget> target = keyTarget();
        ASSERT_NE(target, nullptr);
        QTest::keyPress(target, key, modifiers);
        if (target)
            QTest::keyRelease(target, key, modifiers);
        QCoreApplication::processEvents();
    }
    // Down through the menu to the entry, then Enter on it (Esc when it has none).
    static bool choose(QMenu *menu, const QString &entry)
    {
        const auto onEntry = [menu, &entry] { return menu->activeAction() && menu->activeAction()->text() == entry; };
        for (int i = 0; i < 10 && !onEntry(); ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        const bool found = onEntry();
        QTest::keyClick(menu, found ? Qt::Key_Return : Qt::Key_Escape);
        return found;
    }
    // Tab until the keyboard is on the widget.
    static void tabTo(const QWidget *widget)
    {
        for (int i = 0; i < 60 && keyTarget() != widget; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(keyTarget(), widget);
    }
};

TEST_F(KeyboardRoadTest, NotesAreReachedChosenAndKeptAndAFolderIsChosenAndItsEditorClosed)
{
    FocusRing::install();
    passGate();
    const LegacyFolder work{QUuid::createUuid(), QStringLiteral("Work"), QStringLiteral("folder.fill"),
                            QStringLiteral("blue"), Clock::shared().now()};
    notes->createFolder(work);
    const LegacyNote older = note(QStringLiteral("Older"), 120);
    const LegacyNote newer = note(QStringLiteral("Newer"), 60);
    notes->addNote(older);
    notes->addNote(newer);
    open();
    QApplication::setActiveWindow(window.get());
    window->setFocus();
    auto *main = qobject_cast<MainLayout *>(window->gatedContent());
    ASSERT_NE(main, nullptr);
    auto *list = window->findChild<NotesListView *>();
    ASSERT_NE(list, nullptr);
    QWidget *addButton = list->findChild<QWidget *>(QStringLiteral("addButton"));

    // Tab from the window's start to the notes, through the sidebar, the header and the folder strip.
    QList<QWidget *> passed;
    for (int i = 0; i < 40 && QApplication::focusWidget() != list->listView(); ++i) {
        press(Qt::Key_Tab);
        passed << QApplication::focusWidget();
    }
    ASSERT_EQ(QApplication::focusWidget(), list->listView());
    const qsizetype record = passed.indexOf(main->sidebar()->recordCard());
    const qsizetype settings = passed.indexOf(main->sidebar()->settingsRow());
    const qsizetype add = passed.indexOf(addButton);
    const qsizetype strip = passed.indexOf(list->folderCards());
    const qsizetype newFolder = passed.indexOf(list->folderCards()->newFolderButton());
    EXPECT_GE(record, 0);
    EXPECT_LT(record, settings);
    EXPECT_LT(settings, add);
    EXPECT_LT(add, strip);
    EXPECT_LT(strip, newFolder);
    ASSERT_NE(FocusRing::shown(), nullptr) << "the keyboard's place shows";
    EXPECT_EQ(FocusRing::shown()->target(), list->listView());

    // The arrows choose notes; the chosen note's screen opens beside the list.
    press(Qt::Key_Down);
    EXPECT_EQ(window->state().noteSelection(), newer.id);
    press(Qt::Key_Down);
    EXPECT_EQ(window->state().noteSelection(), older.id);
    EXPECT_EQ(main->homePane()->detailPane()->shownNoteID(), older.id);

    // Delete asks; Enter answers with the safe button and the note stays.
    press(Qt::Key_Delete);
    ASSERT_NE(list->deleteNoteAlert(), nullptr);
    EXPECT_TRUE(list->deleteNoteAlert()->isVisible());
    press(Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(notes->notes().size(), 2);
    EXPECT_TRUE(notes->note(older.id).has_value());

    // Back to the folder strip; Right chooses the next folder, Left goes back to "All".
    // The window is active again once the alert has gone (the window manager's part), and the focus
    // is back on the list.
    QApplication::setActiveWindow(window.get());
    ASSERT_EQ(QApplication::focusWidget(), list->listView());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), list->folderCards());
    press(Qt::Key_Right);
    EXPECT_EQ(notes->selectedFolderID(), work.id);
    press(Qt::Key_Left);
    EXPECT_EQ(notes->selectedFolderID(), std::nullopt);

    // Enter on "New folder" opens the editor; Esc closes it through its Cancel button.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list->folderCards()->newFolderButton());
    press(Qt::Key_Return);
    PresentedOverlay *sheet = PresentedOverlay::topmostIn(window.get());
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->findChild<FolderEditorView *>(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), sheet->findChild<QLineEdit *>(QStringLiteral("name")))
        << "typing names the folder at once";
    press(Qt::Key_Escape);
    EXPECT_EQ(PresentedOverlay::topmostIn(window.get()), nullptr);
    EXPECT_EQ(notes->folders().size(), 1);
}

// Where the keyboard is once a road has replaced the screen: in the screen the pane shows now, or on
// the list's rows (as after a click on a row) beside the empty state a deleted note leaves.
enum class KeyboardIn { ShownScreen, Rows };

class ScreenReplacementRoadTest;

struct ReplacementRoad
{
    const char *name;
    // Taken from the middle one of three notes, chosen in the list with the arrows; sets `shown` and
    // `chosen`.
    void (ScreenReplacementRoadTest::*take)();
    KeyboardIn keyboardIn;
};

void PrintTo(const ReplacementRoad &road, std::ostream *out) { *out << road.name; }

// The screen the person works in replaced (Done on the record screen, Delete Note, Delete on a row or
// in its menu) or a screen over it closed (the AI hub): the keyboard is in what shows now, never
// nowhere, where the next Tab would start over at the sidebar's Record card and Space there would open
// the record screen. A deleted note leaves the empty state in its place and stays chosen.
class ScreenReplacementRoadTest : public KeyboardRoadTest, public testing::WithParamInterface<ReplacementRoad>
{
public:
    void SetUp() override
    {
        KeyboardRoadTest::SetUp();
        FocusRing::install();
        passGate();
        newer = transcribed(QStringLiteral("Newer"), 60);
        middle = transcribed(QStringLiteral("Middle"), 120);
        older = transcribed(QStringLiteral("Older"), 180);
        open();
        QApplication::setActiveWindow(window.get());
        main = qobject_cast<MainLayout *>(window->gatedContent());
        ASSERT_NE(main, nullptr);
        list = window->findChild<NotesListView *>();
        ASSERT_NE(list, nullptr);
        // The rows take the keyboard as a click on one leaves it; Down twice chooses the middle note.
        list->listView()->setFocus();
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        ASSERT_EQ(pane()->shownNoteID(), middle.id);
    }

    // Record a second from the sidebar's card and press Done: the note kept shows.
    void recordAndPressDone()
    {
        tabTo(main->sidebar()->recordCard());
        press(Qt::Key_Space);
        ASSERT_NE(window->recordCover(), nullptr);
        tabTo(window->recordCover()->findChild<QAbstractButton *>(QStringLiteral("recordButton")));
        press(Qt::Key_Space);
        mic().pushTone(440, -12, 1.0);
        advanceTicks();
        ASSERT_EQ(recording->state(), RecordingState::recording);
        tabTo(window->recordCover()->findChild<QAbstractButton *>(QStringLiteral("doneButton")));
        press(Qt::Key_Space);
        // The cover goes at the event loop's next turn.
        ASSERT_TRUE(test::waitUntil([&] { return window->recordCover() == nullptr; }));
        ASSERT_EQ(notes->notes().size(), 4);
        for (const LegacyNote &note : notes->notes())
            if (!titles.contains(note.id))
                shown = note.id;
        ASSERT_TRUE(shown.has_value());
        titles.insert(*shown, QStringLiteral("the note kept"));
        chosen = shown;
    }
    // Delete Note in the note screen's menu: the keyboard was in the screen that goes.
    void deleteFromTheMenu()
    {
        chooseDeleteNote();
        chosen = middle.id;
    }
    // The same for a note alone in the list: no row is left.
    void deleteTheOnlyNoteFromTheMenu()
    {
        notes->deleteNote(newer.id);
        notes->deleteNote(older.id);
        chooseDeleteNote();
        chosen = middle.id;
    }
    // Delete on the chosen row, then the alert's Delete.
    void deleteWithTheKey()
    {
        pressDeleteAndConfirm();
        chosen = middle.id;
    }
    // The same on the last row, which has a row above it and none below.
    void deleteTheLastRowWithTheKey()
    {
        press(Qt::Key_Down);
        ASSERT_EQ(pane()->shownNoteID(), older.id);
        pressDeleteAndConfirm();
        chosen = older.id;
    }
    // Delete in the chosen row's right-click menu while the keyboard is in the note screen: the right
    // press gives the rows the keyboard, as Qt does for any click, and the menu opens on it.
    void deleteFromTheRowMenu()
    {
        auto *screen = qobject_cast<NoteDetailView *>(pane()->current());
        ASSERT_NE(screen, nullptr);
        tabTo(screen->actionsButton());
        QWidget *viewport = list->listView()->viewport();
        const QPoint at = list->listView()->visualRect(list->content().index(list->content().rowOf(middle.id))).center();
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &rightClick);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const bool found = choose(menu, QStringLiteral("Delete"));
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
        ASSERT_TRUE(found) << "the row's menu has no Delete";
        ASSERT_FALSE(notes->note(middle.id).has_value());
        // As after the note screen's menu.
        QApplication::setActiveWindow(window.get());
        chosen = middle.id;
    }
    // The note read is deleted by another part of the program (a sync) while another window is
    // active: back in this window, the keyboard is on the rows beside the empty state.
    void deleteElsewhereWhileAway()
    {
        auto *screen = qobject_cast<NoteDetailView *>(pane()->current());
        ASSERT_NE(screen, nullptr);
        tabTo(screen->actionsButton());
        QApplication::setActiveWindow(nullptr);
        notes->deleteNote(middle.id);
        QApplication::setActiveWindow(window.get());
        chosen = middle.id;
    }
    // The AI hub opened from the ask-AI bar and closed with Esc: the keyboard is back where it was.
    void openAndCloseTheHub()
    {
        auto *screen = qobject_cast<NoteDetailView *>(pane()->current());
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->askAIBar(), nullptr);
        auto *opener = screen->askAIBar()->findChild<QAbstractButton *>();
        tabTo(opener);
        press(Qt::Key_Space);
        PresentedOverlay *hub = PresentedOverlay::topmostIn(window.get());
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(qobject_cast<AIHubView *>(hub->content()), nullptr);
        press(Qt::Key_Escape);
        ASSERT_EQ(PresentedOverlay::topmostIn(window.get()), nullptr);
        EXPECT_EQ(keyTarget(), opener) << "the keyboard goes back to the control that opened the hub";
        shown = middle.id;
        chosen = middle.id;
    }

protected:
    LegacyNote transcribed(const QString &title, int secondsAgo)
    {
        LegacyNote made = note(title, secondsAgo);
        made.transcript = QStringLiteral("We agreed to ship on Friday.");
        made.transcriptionStatus = QStringLiteral("success");
        notes->addNote(made);
        titles.insert(made.id, title);
        return made;
    }
    // What the pane shows for the note, in words.
    QString named(const std::optional<QUuid> &id, const QString &none = QStringLiteral("the empty state")) const
    {
        return id ? titles.value(*id, QStringLiteral("another note")) : none;
    }
    DetailPane *pane() const { return main->homePane()->detailPane(); }

    // Opens the note screen's menu with Space and chooses Delete Note in it with the arrows and Enter.
    void chooseDeleteNote()
    {
        auto *screen = qobject_cast<NoteDetailView *>(pane()->current());
        ASSERT_NE(screen, nullptr);
        tabTo(screen->actionsButton());
        QMenu *menu = screen->actionsButton()->menu();
        const auto found = std::make_shared<bool>(false);
        // The menu runs its own loop until it closes: the keys go to it from inside that loop.
        QObject::connect(
            menu, &QMenu::aboutToShow, menu, [menu, found] { *found = choose(menu, QStringLiteral("Delete Note")); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        press(Qt::Key_Space);
        ASSERT_TRUE(*found) << "the menu has no Delete Note";
        ASSERT_FALSE(notes->note(middle.id).has_value());
        // The window is active again once the menu has gone (the window manager's part): it hands the
        // keyboard to the control it last gave it to, or to its first control when that one is gone.
        QApplication::setActiveWindow(window.get());
    }
    void pressDeleteAndConfirm()
    {
        const std::optional<QUuid> chosen = window->state().noteSelection();
        press(Qt::Key_Delete);
        QMessageBox *alert = list->deleteNoteAlert();
        ASSERT_NE(alert, nullptr);
        QAbstractButton *remove = nullptr;
        for (QAbstractButton *button : alert->buttons())
            if (button->text() == QStringLiteral("Delete"))
                remove = button;
        tabTo(remove);
        press(Qt::Key_Space);
        ASSERT_FALSE(notes->note(*chosen).has_value());
        // As after the menu.
        QApplication::setActiveWindow(window.get());
    }
    // A widget and its parents, for a failure's message.
    static std::string path(const QWidget *widget)
    {
        if (!widget)
            return "nowhere";
        QStringList names;
        for (; widget; widget = widget->parentWidget())
            names << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') + widget->objectName();
        return names.join(QStringLiteral(" < ")).toStdString();
    }

    QHash<QUuid, QString> titles;
    LegacyNote newer;
    LegacyNote middle;
    LegacyNote older;
    MainLayout *main = nullptr;
    NotesListView *list = nullptr;
    // The note whose screen the road leaves shown (none: the empty state).
    std::optional<QUuid> shown;
    // The note the road leaves chosen (a deleted note stays chosen while the empty state shows).
    std::optional<QUuid> chosen;
};

TEST_P(ScreenReplacementRoadTest, TheKeyboardStaysInWhatShowsNow)
{
    const ReplacementRoad &road = GetParam();
    (this->*road.take)();
    if (HasFatalFailure())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(named(pane()->shownNoteID()), named(shown));
    const QString noNote = QStringLiteral("no note");
    EXPECT_EQ(named(window->state().noteSelection(), noNote), named(chosen, noNote));
    QWidget *holder = road.keyboardIn == KeyboardIn::Rows ? list->listView() : pane()->current();
    QWidget *focus = keyTarget();
    EXPECT_TRUE(focus && (focus == holder || holder->isAncestorOf(focus))) << "the keyboard is on " << path(focus);

    // The first Tab goes on into the note shown (with the empty state beside them the rows are the
    // window's last control, and Tab goes round to its first, as from any last control).
    if (shown) {
        press(Qt::Key_Tab);
        EXPECT_NE(keyTarget(), main->sidebar()->recordCard());
        EXPECT_TRUE(pane()->current()->isAncestorOf(keyTarget())) << "Tab went to " << path(keyTarget());
    }
    // Space there opens no recording; on the rows beside the empty state it opens nothing at all.
    press(Qt::Key_Space);
    EXPECT_EQ(window->recordCover(), nullptr) << "Space opened the record screen";
    if (!shown) {
        EXPECT_EQ(PresentedOverlay::topmostIn(window.get()), nullptr) << "Space opened a screen over the window";
        EXPECT_EQ(named(pane()->shownNoteID()), named(std::nullopt));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ScreenReplacementRoadTest,
    testing::Values(ReplacementRoad{"DoneOnTheRecordScreen", &ScreenReplacementRoadTest::recordAndPressDone, KeyboardIn::ShownScreen},
                    ReplacementRoad{"DeleteNoteInTheMenu", &ScreenReplacementRoadTest::deleteFromTheMenu, KeyboardIn::Rows},
                    ReplacementRoad{"DeleteNoteInTheMenuOfTheOnlyNote", &ScreenReplacementRoadTest::deleteTheOnlyNoteFromTheMenu,
                                    KeyboardIn::Rows},
                    ReplacementRoad{"DeleteKeyOnARow", &ScreenReplacementRoadTest::deleteWithTheKey, KeyboardIn::Rows},
                    ReplacementRoad{"DeleteKeyOnTheLastRow", &ScreenReplacementRoadTest::deleteTheLastRowWithTheKey, KeyboardIn::Rows},
                    ReplacementRoad{"DeleteInTheRowMenu", &ScreenReplacementRoadTest::deleteFromTheRowMenu, KeyboardIn::Rows},
                    ReplacementRoad{"DeletedElsewhereWhileAnotherWindowIsActive", &ScreenReplacementRoadTest::deleteElsewhereWhileAway,
                                    KeyboardIn::Rows},
                    ReplacementRoad{"EscapeOnTheAIHub", &ScreenReplacementRoadTest::openAndCloseTheHub, KeyboardIn::ShownScreen}),
    [](const testing::TestParamInfo<ReplacementRoad> &info) { return std::string(info.param.name); });

} // namespace
} // namespace ombrin
