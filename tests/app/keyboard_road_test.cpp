// One road through the main window with the keyboard alone: Tab reaches the notes in layout order,
// the arrows choose a note and its screen opens, Delete asks and Enter keeps the note, the folder
// strip chooses a folder with the arrows, Enter on "New folder" opens its editor with the keyboard in
// its name field and Esc closes it.
#include "app/main_layout.h"
#include "app/shell_state.h"
#include "app/sidebar.h"
#include "library/folder_cards_section.h"
#include "library/folder_editor_view.h"
#include "library/notes_list_view.h"
#include "ui/focus_ring.h"

#include "app_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>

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
        QWidget *target = keyTarget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        QCoreApplication::processEvents();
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

} // namespace
} // namespace ombrin
