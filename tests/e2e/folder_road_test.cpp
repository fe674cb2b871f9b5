// A person with no folder yet makes the first one on the way to moving a note, through the real main
// window: from the row's right-click "Move to Folder" menu and from the note's action sheet. The
// editor takes typed text at once, and the new folder is one click from holding the note.
#include "library/folder_cards_section.h"
#include "library/folder_editor_view.h"
#include "library/move_to_folder_view.h"
#include "library/note_action_sheet.h"
#include "library/notes_list_content.h"
#include "library/notes_list_view.h"
#include "share/option_row.h"
#include "store/notes_view_model.h"
#include "ui/presentation.h"

#include "e2e/real_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

class FolderRoadTest : public test::RealWindowTest
{
protected:
    void SetUp() override
    {
        RealWindowTest::SetUp();
        openWindow();
        QApplication::setActiveWindow(window.get());
        list = window->findChild<NotesListView *>();
        ASSERT_NE(list, nullptr);
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Budget");
        note.transcript = QStringLiteral("Numbers for spring.");
        note.createdAt = note.updatedAt = QDateTime::currentDateTime();
        notes().addNote(note);
        ASSERT_TRUE(notes().folders().isEmpty());
        ASSERT_FALSE(list->folderCards()->isVisibleTo(window.get())) << "no folder: no strip to make one from";
    }

    NotesViewModel &notes() { return startup->services().notes; }
    QWidget *viewport() const { return list->listView()->viewport(); }
    QRect row() const { return list->listView()->visualRect(list->content().index(list->content().rowOf(note.id))); }
    template<typename Content>
    Content *topmost() const
    {
        PresentedOverlay *overlay = PresentedOverlay::topmostIn(window.get());
        return overlay ? overlay->findChild<Content *>() : nullptr;
    }
    static QStringList titles(const QList<OptionRow *> &rows)
    {
        QStringList result;
        for (const OptionRow *r : rows)
            result << r->text();
        return result;
    }
    // The editor just opened: the typed name reaches it without a click, and Return saves it.
    void nameTheFolder(const QString &name)
    {
        auto *editor = topmost<FolderEditorView>();
        ASSERT_NE(editor, nullptr);
        auto *field = editor->findChild<QLineEdit *>(QStringLiteral("name"));
        ASSERT_EQ(QApplication::focusWidget(), field) << "the name field has the keyboard";
        // One key event per character, as a keyboard layout delivers them (QTest::keyClicks knows ASCII only).
        for (const QChar c : name) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &key);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(notes().folders().size(), 1);
        EXPECT_EQ(notes().folders().first().name, name);
        EXPECT_EQ(topmost<FolderEditorView>(), nullptr) << "Return saved and closed the editor";
    }

    NotesListView *list = nullptr;
    LegacyNote note;
};

TEST_F(FolderRoadTest, TheRowMenuMakesTheFirstFolderAndTheMoveSheetPutsTheNoteInIt)
{
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, row().center(), viewport()->mapToGlobal(row().center()));
    QApplication::sendEvent(viewport(), &rightClick);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QMenu *move = nullptr;
    for (QAction *entry : menu->actions())
        if (entry->menu() && entry->text() == QStringLiteral("Move to Folder"))
            move = entry->menu();
    ASSERT_NE(move, nullptr);
    QStringList entries;
    QAction *create = nullptr;
    for (QAction *entry : move->actions()) {
        if (entry->isSeparator())
            continue;
        entries << entry->text();
        if (entry->text() == QStringLiteral("New Folder…"))
            create = entry;
    }
    EXPECT_EQ(entries, (QStringList{"All Notes", "New Folder…"}));
    ASSERT_NE(create, nullptr);
    create->trigger();
    menu->close();

    nameTheFolder(QStringLiteral("Año 2026 — Планы"));
    auto *sheet = topmost<MoveToFolderView>();
    ASSERT_NE(sheet, nullptr) << "the move sheet waits under the editor";
    EXPECT_EQ(titles(sheet->rows()), (QStringList{"All Notes", "Año 2026 — Планы", "New Folder"}));
    click(sheet->rows().at(1));
    EXPECT_EQ(notes().note(note.id)->folderID, notes().folders().first().id);
    EXPECT_EQ(PresentedOverlay::topmostIn(window.get()), nullptr);
    EXPECT_TRUE(list->folderCards()->isVisibleTo(window.get())) << "the strip shows the first folder";
}

TEST_F(FolderRoadTest, TheActionSheetsFolderPageMakesTheFirstFolderAndListsIt)
{
    // A drag to the left shows More; its sheet's "Move to Folder" page.
    const QPoint from = row().center();
    QTest::mouseMove(viewport(), from);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(viewport(), from + QPoint(-20 * step, 1));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from + QPoint(-80, 1));
    const QPoint more(row().right() - 100, row().center().y());
    QTest::mouseMove(viewport(), more);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, more);
    auto *sheet = topmost<NoteActionSheet>();
    ASSERT_NE(sheet, nullptr);
    click(sheet->actionRows().at(2));
    ASSERT_TRUE(sheet->showFolderPicker());
    EXPECT_EQ(titles(sheet->folderRows()), (QStringList{"All Notes", "New Folder"}));
    click(sheet->folderRows().last());

    nameTheFolder(QStringLiteral("Ideas"));
    ASSERT_EQ(topmost<NoteActionSheet>(), sheet) << "back on the folder page";
    EXPECT_EQ(titles(sheet->folderRows()), (QStringList{"All Notes", "Ideas", "New Folder"}));
    click(sheet->folderRows().at(1));
    EXPECT_EQ(notes().note(note.id)->folderID, notes().folders().first().id);
}

} // namespace
} // namespace ombrin
