// The notes list inside the real main window: a recorded note under "Today", renamed, moved into a
// new folder and found again by the search with its snippet.
#include "app/main_layout.h"
#include "app/main_window.h"
#include "app/shell_state.h"
#include "backend/sync_wire.h"
#include "library/folder_cards_section.h"
#include "library/folder_editor_view.h"
#include "library/move_to_folder_view.h"
#include "library/notes_list_content.h"
#include "library/notes_list_view.h"
#include "notedetail/note_detail_view.h"
#include "platform/date_format.h"
#include "platform/uuid_text.h"
#include "share/share_sheet_view.h"

#include "app_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace ombrin {
namespace {

using LibraryRoadTest = test::AppFixture;

QStringList lines(const NotesListView &list)
{
    QStringList result;
    for (const NotesListEntry &e : list.content().entries())
        result << (e.kind == NotesListEntry::Kind::Header ? "# " + e.label : e.facts.displayTitle);
    return result;
}

TEST_F(LibraryRoadTest, RecordedNoteIsRenamedMovedAndFound)
{
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
    passGate();
    open();
    auto *list = window->findChild<NotesListView *>();
    ASSERT_NE(list, nullptr) << "the window shows the notes list";

    LegacyNote recorded = note(QStringLiteral("Recording"));
    recorded.transcript = QStringLiteral("We went through the roadmap for spring and agreed on dates.");
    recorded.duration = 42;
    notes->addNote(recorded);
    EXPECT_EQ(lines(*list), (QStringList{"# Today", "Recording"}));

    // A click selects it and the window shows it beside the list.
    list->setSelectedNoteID(recorded.id);
    EXPECT_EQ(window->state().noteSelection(), recorded.id);

    list->beginRename(recorded.id);
    list->commitRename(QStringLiteral("  Spring planning "));
    EXPECT_EQ(lines(*list), (QStringList{"# Today", "Spring planning"}));

    list->presentFolderEditor(std::nullopt);
    auto *editor = window->findChild<FolderEditorView *>();
    ASSERT_NE(editor, nullptr);
    editor->setName(QStringLiteral("Plans"));
    editor->save();
    ASSERT_EQ(notes->folders().size(), 1);
    QMenu *menu = list->rowContextMenu(recorded.id);
    QMenu *move = menu->actions().at(2)->menu();
    ASSERT_NE(move, nullptr);
    move->actions().at(1)->trigger();
    menu->deleteLater();
    notes->setSelectedFolderID(notes->folders().first().id);
    EXPECT_EQ(lines(*list), (QStringList{"# Today", "Spring planning"}));
    EXPECT_EQ(list->content().entry(1).folderName, QStringLiteral("Plans"));

    notes->setSelectedFolderID(std::nullopt);
    list->toggleSearch();
    QTest::keyClicks(list->searchField(), QStringLiteral("roadmap"));
    ASSERT_EQ(list->content().noteCount(), 1);
    const std::optional<QString> snippet = notes->searchSnippet(notes->notes().first());
    ASSERT_TRUE(snippet);
    EXPECT_TRUE(snippet->contains(QStringLiteral("roadmap")));
    QTest::keyClicks(list->searchField(), QStringLiteral("zzz"));
    EXPECT_TRUE(list->emptyStateShown());
}

TEST_F(LibraryRoadTest, NoteScreenSharesAndMovesThroughTheListsSheets)
{
    passGate();
    open();
    const QUuid folder = QUuid::createUuid();
    notes->createFolder({folder, QStringLiteral("Plans"), QStringLiteral("folder.fill"), QStringLiteral("blue"),
                         Clock::shared().now()});
    LegacyNote budget = note(QStringLiteral("Budget"));
    budget.transcript = QStringLiteral("The numbers for spring.");
    notes->addNote(budget);
    window->state().setNoteSelection(budget.id);
    auto *screen = window->findChild<NoteDetailView *>();
    ASSERT_NE(screen, nullptr);

    QToolButton *share = nullptr;
    for (QToolButton *button : screen->findChildren<QToolButton *>())
        if (button->accessibleName() == QStringLiteral("Share or export"))
            share = button;
    ASSERT_NE(share, nullptr);
    share->click();
    EXPECT_NE(window->findChild<ShareSheetView *>(), nullptr);

    // The toolbar menu's "Move to Folder".
    Q_EMIT screen->moveRequested(budget.id);
    auto *move = window->findChild<MoveToFolderView *>();
    ASSERT_NE(move, nullptr);
    move->moveNote(folder);
    EXPECT_EQ(notes->note(budget.id)->folderID, folder);
    EXPECT_EQ(notes->note(budget.id)->title, QStringLiteral("Budget"));
}

// Another device deletes the folder this window shows, its last one: the folder strip (and its "All"
// card) goes away, so the list must show every note again instead of an empty folder.
TEST_F(LibraryRoadTest, AFolderDeletedElsewhereGivesBackEveryNote)
{
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
    passGate();
    open();
    auto *list = window->findChild<NotesListView *>();
    ASSERT_NE(list, nullptr);
    const QUuid work = QUuid::createUuid();
    notes->createFolder({work, QStringLiteral("Work"), QStringLiteral("folder.fill"), QStringLiteral("blue"),
                         Clock::shared().now()});
    LegacyNote plan = note(QStringLiteral("Plan"), 120);
    plan.folderID = work;
    notes->addNote(plan);
    notes->addNote(note(QStringLiteral("Groceries"), 60));
    notes->setSelectedFolderID(work);
    ASSERT_EQ(lines(*list), (QStringList{"# Today", "Plan"}));
    ASSERT_TRUE(list->folderCards()->isVisibleTo(window.get()));

    ASSERT_TRUE(notes->applyRemoteChanges(
        {}, {{uuidText(work), QString(), QStringLiteral("folder.fill"), QStringLiteral("indigo"), 0,
              Clock::shared().now().toMSecsSinceEpoch() + 1000, true}}));
    EXPECT_TRUE(notes->folders().isEmpty());
    EXPECT_FALSE(list->folderCards()->isVisibleTo(window.get())) << "no folder left, no strip";
    EXPECT_FALSE(list->emptyStateShown());
    EXPECT_EQ(lines(*list), (QStringList{"# Today", "Groceries", "Plan"}));
}

} // namespace
} // namespace ombrin
