// A person with no folder yet makes the first one on the way to moving a note, through the real main
// window: from the row's right-click "Move to Folder" menu, where the folder made takes the note, and
// from the note's action sheet, where it is one click from holding it. The editor takes typed text at once.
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
    // The rows a person sees, in order.
    static QStringList titles(const QList<OptionRow *> &rows)
    {
        QStringList result;
        for (const OptionRow *r : rows)
            if (r->isVisible())
                result << r->text();
        return result;
    }
    // The editor just opened: the typed name reaches it without a click, and Return saves it.
    void nameTheFolder(const QString &name, qsizetype foldersAfter = 1)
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
        ASSERT_EQ(notes().folders().size(), foldersAfter);
        EXPECT_TRUE(folderNamed(name)) << qPrintable(name);
        EXPECT_EQ(topmost<FolderEditorView>(), nullptr) << "Return saved and closed the editor";
    }

    std::optional<QUuid> folderNamed(const QString &name)
    {
        for (const LegacyFolder &folder : notes().folders())
            if (folder.name == name)
                return folder.id;
        return std::nullopt;
    }

    NotesListView *list = nullptr;
    LegacyNote note;
};

TEST_F(FolderRoadTest, TheRowMenusNewFolderTakesTheNoteAndCancelMovesNothing)
{
    // The row's right-click menu, its "Move to Folder" submenu, its "New Folder…" entry.
    const auto chooseNewFolder = [this] {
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
            if (entry->isSeparator() || !entry->isVisible())
                continue;
            entries << entry->text();
            if (entry->text() == QStringLiteral("New Folder…"))
                create = entry;
        }
        EXPECT_EQ(entries.last(), QStringLiteral("New Folder…"));
        ASSERT_NE(create, nullptr);
        create->trigger();
        menu->close();
    };

    // Cancel: no folder, the note stays where it was, nothing is left open.
    chooseNewFolder();
    auto *editor = topmost<FolderEditorView>();
    ASSERT_NE(editor, nullptr);
    click(editor->findChild<QPushButton *>(QStringLiteral("cancel")));
    EXPECT_EQ(PresentedOverlay::topmostIn(window.get()), nullptr);
    EXPECT_TRUE(notes().folders().isEmpty());
    EXPECT_EQ(notes().note(note.id)->folderID, std::nullopt);

    // Named and saved with Return: the note is in the folder just made and no sheet waits.
    chooseNewFolder();
    nameTheFolder(QStringLiteral("Año 2026 — Планы"));
    EXPECT_EQ(notes().note(note.id)->folderID, folderNamed(QStringLiteral("Año 2026 — Планы")));
    EXPECT_EQ(PresentedOverlay::topmostIn(window.get()), nullptr) << "nothing more to choose";
    EXPECT_TRUE(list->folderCards()->isVisibleTo(window.get())) << "the strip shows the first folder";

    // A second folder from the menu takes the note from the first.
    chooseNewFolder();
    nameTheFolder(QStringLiteral("Later"), 2);
    EXPECT_EQ(notes().note(note.id)->folderID, folderNamed(QStringLiteral("Later")));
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
    // The page lists the folder as soon as the window has drawn it again.
    EXPECT_TRUE(test::waitUntil([&] { return titles(sheet->folderRows()).size() == 3; }));
    EXPECT_EQ(titles(sheet->folderRows()), (QStringList{"All Notes", "Ideas", "New Folder"}));
    click(sheet->folderRows().at(1));
    EXPECT_EQ(notes().note(note.id)->folderID, notes().folders().first().id);
}

} // namespace
} // namespace ombrin
