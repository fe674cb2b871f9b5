/*
 * Drives the library's sheets, folder editor and folder card strip as real widgets over an
 * in-memory store, checking what they show and what they write. The fixture opens a new store and
 * view model for each test, and its helpers put folders and notes in through that view model.
 * Widgets get either the view model itself or just its folder list; the tests click rows and
 * cards, then read the outcome from the view model, from signal spies or from callbacks that
 * record their calls. Timestamps come from a virtual clock that tests advance by hand, so they can
 * be compared exactly.
 */
#include "library/add_to_ombrin_sheet.h"
#include "library/folder_cards_section.h"
#include "library/folder_editor_view.h"
#include "library/move_to_folder_view.h"
#include "library/note_action_sheet.h"

#include "share/option_row.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"

#include "support/person_click.h"
#include "support/temp_home.h"

#include <QFontMetrics>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

class LibrarySheetsTest : public test::VirtualTimeTest
{
protected:
    // The base is set up first and torn down last, so the store and view model live wholly within
    // its virtual time.
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        store = NotesSchema::openInMemory();
        notes = std::make_unique<NotesViewModel>(store->mainContext());
    }
    // The view model was built on the store's main context, so it has to go before the store does.
    void TearDown() override
    {
        notes.reset();
        store.reset();
        VirtualTimeTest::TearDown();
    }
    LegacyFolder makeFolder(const QString &name, const QString &icon = "folder.fill", const QString &color = "blue")
    {
        LegacyFolder folder{QUuid::createUuid(), name, icon, color, clock().now()};
        notes->createFolder(folder);
        return folder;
    }
    // The note is added without a folder and filed by a second write. The returned value is the
    // test's own copy and does not follow later writes; stored() gives the current state.
    LegacyNote makeNote(const QString &title, std::optional<QUuid> folder = std::nullopt)
    {
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = title;
        note.transcript = "words";
        note.createdAt = note.updatedAt = clock().now();
        notes->addNote(note);
        if (folder) {
            note.folderID = folder;
            notes->updateNote(note);
        }
        return note;
    }
    // A missing note throws, which fails the test, so callers need no check. They copy the result
    // or read one field at once, and call again after a write.
    const LegacyNote &stored(const QUuid &id)
    {
        for (const LegacyNote &n : notes->notes())
            if (n.id == id)
                return n;
        throw std::runtime_error("note gone");
    }
    // Declared before the view model, so reverse member destruction also releases the view model
    // first.
    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> notes;
};

} // namespace

TEST_F(LibrarySheetsTest, AddSheetRowsCallOnlyTheirOwnAction)
{
    QStringList calls;
    // The name is captured by value because the parameter is gone when the row is clicked; the
    // list is captured by reference so that all callbacks share it.
    auto record = [&](const char *name) { return [&calls, name] { calls << name; }; };
    AddToOmbrinSheet::Actions actions{record("record"), record("live"), record("meeting"), record("audio"),
                                      record("video"), record("podcast"), record("link")};
    AddToOmbrinSheet sheet(actions);
    QSignalSpy dismissed(&sheet, &AddToOmbrinSheet::dismissRequested);
    // Seven actions go in but six rows come out: the meeting action has no row, so row 2 is
    // "audio" although audio is the fourth action.
    const QStringList expected{"record", "live", "audio", "video", "podcast", "link"};
    ASSERT_EQ(sheet.rows().size(), 6);
    for (int i = 0; i < 6; ++i) {
        // Clearing before each click means a row that fires a neighbour's action, or two actions,
        // gives a different list.
        calls.clear();
        sheet.rows().at(i)->click();
        EXPECT_EQ(calls, QStringList{expected.at(i)});
    }
    calls.clear();
    sheet.closeButton()->click();
    EXPECT_TRUE(calls.isEmpty()) << "closing calls nothing, the meeting action included";
    EXPECT_EQ(dismissed.size(), 1);

    // A way not available yet keeps its row and does nothing.
    actions.onLive = nullptr;
    AddToOmbrinSheet waiting(actions);
    calls.clear();
    waiting.rows().at(1)->click();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(LibrarySheetsTest, ActionSheetCallbacksAndFolderPage)
{
    const LegacyFolder work = makeFolder("Work");
    const LegacyFolder home = makeFolder("Home");
    QStringList calls;
    std::vector<std::optional<QUuid>> moves;
    NoteActionSheet::Actions actions{
        [&] { calls << "rename"; }, [&] { calls << "share"; }, [&] { calls << "copy"; },
        [&](std::optional<QUuid> id) { moves.push_back(id); }, [&] { calls << "delete"; }, [&] { calls << "new folder"; },
    };
    // With Work at row 1 and Home at row 2, no folder marks row 0 and home.id marks row 2. The
    // random id matches no folder, and since no index equals -1 every row must then be unmarked.
    struct Case
    {
        std::optional<QUuid> folder;
        int markedRow; // -1: none
    } cases[] = {{std::nullopt, 0}, {home.id, 2}, {QUuid::createUuid(), -1}};
    for (const Case &c : cases) {
        // The sheet gets the folder list, not the view model, so folders made later reach it
        // through setFolders().
        NoteActionSheet sheet({"Title", clock().now().addSecs(-300), "2:05", c.folder}, notes->folders(), actions);
        // Lets show() lay out the rows at the preferred size without a window appearing on the
        // screen.
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.resize(sheet.sizeHint());
        sheet.show();
        calls.clear();
        const QList<OptionRow *> rows = sheet.actionRows();
        ASSERT_EQ(rows.size(), 5);
        // Row 2 is left out because it opens the folder page instead of calling back; it is
        // clicked separately below.
        for (int i : {0, 1, 3, 4})
            test::click(rows.at(i));
        EXPECT_EQ(calls, (QStringList{"rename", "share", "copy", "delete"}));
        EXPECT_FALSE(sheet.showFolderPicker());
        test::click(rows.at(2));
        EXPECT_TRUE(sheet.showFolderPicker());
        EXPECT_EQ(calls.size(), 4) << "Move to Folder calls nothing";

        QList<OptionRow *> folderRows = sheet.folderRows();
        // Two folders give four rows: no folder, Work, Home and "New Folder".
        ASSERT_EQ(folderRows.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!folderRows.at(i)->trailingSymbol().isEmpty(), i == c.markedRow) << i;
        moves.clear();
        for (OptionRow *row : folderRows.mid(0, 3))
            test::click(row);
        EXPECT_EQ(moves, (std::vector<std::optional<QUuid>>{std::nullopt, work.id, home.id}));
        calls.clear();
        test::click(folderRows.last());
        EXPECT_EQ(calls, QStringList{"new folder"}) << "the last row makes a folder";
        EXPECT_EQ(moves.size(), 3u) << "and moves nothing";

        // A folder made meanwhile gets its row, before "New Folder".
        clock().advance(std::chrono::seconds(1)); // made last, listed last
        const LegacyFolder made = makeFolder("Made here");
        sheet.setFolders(notes->folders());
        QCoreApplication::processEvents(); // the new rows are laid out
        // The list is fetched again because the earlier one was taken before setFolders(). The new
        // folder takes index 3, where "New Folder" stood, and that row moves to 4.
        folderRows = sheet.folderRows();
        ASSERT_EQ(folderRows.size(), 5);
        test::click(folderRows.at(3));
        EXPECT_EQ(moves.back(), made.id);
        // The next case again expects two folders and four rows, so the extra folder must go.
        notes->deleteFolder(made.id);
        sheet.setShowFolderPicker(false);
        EXPECT_FALSE(sheet.showFolderPicker());
    }
}

TEST_F(LibrarySheetsTest, FolderEditorCreatesAndEdits)
{
    // Blanks at the ends are cut and those inside stay: the third name loses its two leading
    // spaces and the tab but keeps the double space between the words.
    struct Case
    {
        QString typed;
        bool enabled;
        QString stored;
    } cases[] = {{"", false, ""}, {" \t ", false, ""}, {"  Work  meetings\t", true, "Work  meetings"}};
    for (const Case &c : cases) {
        FolderEditorView editor(*notes, std::nullopt);
        EXPECT_EQ(editor.title(), "New Folder");
        editor.setName(c.typed);
        EXPECT_EQ(editor.canSave(), c.enabled) << c.typed.toStdString();
        editor.setSelectedIcon("star.fill");
        editor.setSelectedColor("green");
        QSignalSpy dismissed(&editor, &FolderEditorView::dismissRequested);
        const qsizetype before = notes->folders().size();
        editor.save();
        // The editor asks to close even when the name is blank, so only the folder count tells
        // whether something was saved.
        EXPECT_EQ(dismissed.size(), 1);
        if (c.enabled) {
            ASSERT_EQ(notes->folders().size(), before + 1);
            const LegacyFolder made = notes->folders().last();
            EXPECT_EQ(made.name, c.stored);
            EXPECT_EQ(made.icon, "star.fill");
            EXPECT_EQ(made.color, "green");
        } else {
            EXPECT_EQ(notes->folders().size(), before);
        }
    }
    // A blank name of spaces previews as blank, not as the placeholder.
    FolderEditorView blank(*notes, std::nullopt);
    blank.setName("  ");
    EXPECT_EQ(blank.previewText(), "  ");

    // Editing keeps id and creation time and, without another choice, stored values outside the tables.
    const LegacyFolder odd = makeFolder("Odd", "rocket.fill", "teal");
    FolderEditorView editor(*notes, odd);
    EXPECT_EQ(editor.title(), "Edit Folder");
    EXPECT_EQ(editor.name(), "Odd");
    editor.setName("Renamed");
    editor.save();
    // Found by id and compared as a whole record, so a change to any compared field other than the
    // name shows up too.
    const LegacyFolder changed = *std::find_if(notes->folders().begin(), notes->folders().end(),
                                               [&](const LegacyFolder &f) { return f.id == odd.id; });
    EXPECT_EQ(changed, (LegacyFolder{odd.id, "Renamed", "rocket.fill", "teal", odd.createdAt}));

    // Cancel writes nothing.
    FolderEditorView cancelled(*notes, changed);
    cancelled.setName("Nope");
    cancelled.findChild<QAbstractButton *>("cancel")->click();
    EXPECT_EQ(notes->folders().last().name, "Renamed");
}

// The preview draws the name on one line under the symbol: a name too long for it loses its end,
// marked with "…", never both its ends; one that fits shows whole. As a sheet at the smallest
// window, in German.
TEST_F(LibrarySheetsTest, FolderPreviewElidesALongNameAtItsEnd)
{
    // The language manager is shared by the whole process. The guard resets it even when an ASSERT
    // returns early; otherwise later tests that expect English texts such as "New Folder" would
    // meet German ones.
    const auto followTheSystemAgain = qScopeGuard([] { LanguageManager::shared().setLanguage(QString()); });
    LanguageManager::shared().setLanguage(QStringLiteral("de"));
    // The main window at its smallest: sidebar, list and detail pane with their dividers.
    QWidget window;
    window.resize(280 + 1 + 300 + 1 + 420, 640);
    window.show();
    PresentedOverlay *sheet = FolderEditorView::present(&window, *notes, std::nullopt);
    ASSERT_NE(sheet, nullptr);
    auto *editor = qobject_cast<FolderEditorView *>(sheet->content());
    ASSERT_NE(editor, nullptr);
    // The preview's width is read below, so pending layout events have to run first.
    QCoreApplication::processEvents();
    const QWidget *preview = editor->findChild<QWidget *>(QStringLiteral("preview"));
    ASSERT_NE(preview, nullptr);
    // The width check means something only while this is the font the preview draws with.
    const QFontMetrics metrics(AppFonts::system(TextStyle::Subheadline, FontWeight::Bold));
    const QString longName = QStringLiteral("Vierteljährliche Besprechungen der Vertriebsabteilung mit Rückmeldungen zur Jahresplanung");
    for (const QString &name : {longName, QStringLiteral("Arbeit"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        editor->setName(name);
        const QString shown = editor->shownPreviewText();
        EXPECT_LE(metrics.horizontalAdvance(shown), preview->width()) << shown.toStdString();
        if (name == longName) {
            ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            // Without the final "…" the text must be a prefix of the name, which a cut at the
            // start or in the middle would fail.
            EXPECT_TRUE(longName.startsWith(shown.chopped(1))) << "the name keeps its start: " << shown.toStdString();
            // A lone "…" would pass the checks above, since an empty text is a prefix of anything;
            // this demands that a useful part of the name remains.
            EXPECT_GT(shown.size(), 20);
        } else {
            EXPECT_EQ(shown, editor->previewText()) << "a name that fits shows whole";
        }
    }
    // The last name in the loop is empty, so the preview now holds the German placeholder.
    EXPECT_EQ(editor->previewText(), "Ordnername");
    sheet->dismiss();
}

TEST_F(LibrarySheetsTest, MoveSheetWritesOnlyTheFolder)
{
    const LegacyFolder work = makeFolder("Work");
    const LegacyNote note = makeNote("Plan", work.id);
    MoveToFolderView sheet(*notes, note.id, note.folderID);
    ASSERT_EQ(sheet.rows().size(), 3); // All Notes, Work, New Folder
    EXPECT_TRUE(sheet.rows().at(0)->trailingSymbol().isEmpty());
    EXPECT_EQ(sheet.rows().at(1)->trailingSymbol(), "checkmark");
    EXPECT_TRUE(sheet.rows().at(2)->trailingSymbol().isEmpty());

    // A transcript that arrives while the sheet is open survives the move.
    LegacyNote later = stored(note.id);
    later.transcript = "arrived meanwhile";
    later.transcriptionStatus = "success";
    notes->updateNote(later);
    QSignalSpy dismissed(&sheet, &MoveToFolderView::dismissRequested);
    // Moves the clock off the creation time, so the updatedAt check below proves that the move
    // stamped the note.
    clock().advance(std::chrono::seconds(5));
    sheet.rows().at(0)->click();
    EXPECT_EQ(dismissed.size(), 1);
    EXPECT_EQ(stored(note.id).folderID, std::nullopt);
    EXPECT_EQ(stored(note.id).transcript, "arrived meanwhile");
    EXPECT_EQ(stored(note.id).updatedAt, clock().now());

    // A folder made meanwhile adds its row without moving the note.
    makeFolder("New one");
    // Nothing is handed to the sheet here: unlike the action sheet, it follows the view model and
    // goes from three rows to four by itself.
    EXPECT_EQ(sheet.rows().size(), 4);
    EXPECT_EQ(stored(note.id).folderID, std::nullopt);
}

TEST_F(LibrarySheetsTest, FolderCardsSelectAndAsk)
{
    const LegacyFolder work = makeFolder("Work");
    const LegacyFolder odd = makeFolder("A very long folder name that stays on one line", "folder.fill", "teal");
    FolderCardsSection strip(*notes);
    strip.resize(2000, strip.height());
    // A snapshot of the cards, with all notes at index 0 and the folders after it. It is taken
    // again after each selection change, as the old copy keeps its old flags.
    auto cards = strip.cards();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_TRUE(cards.at(0).selected);
    EXPECT_FALSE(cards.at(1).selected);
    strip.clickAt(cards.at(1).rect.center());
    EXPECT_EQ(notes->selectedFolderID(), work.id);
    cards = strip.cards();
    EXPECT_FALSE(cards.at(0).selected);
    EXPECT_TRUE(cards.at(1).selected);
    strip.clickAt(cards.at(1).rect.center());
    EXPECT_EQ(notes->selectedFolderID(), work.id) << "tapping the selected card keeps it";
    strip.clickAt(cards.at(0).rect.center());
    EXPECT_EQ(notes->selectedFolderID(), std::nullopt);

    notes->setSelectedFolderID(QUuid::createUuid());
    EXPECT_EQ(notes->selectedFolderID(), std::nullopt) << "a folder that is not there selects all notes";
    cards = strip.cards();
    EXPECT_TRUE(cards.at(0).selected);
    EXPECT_FALSE(cards.at(1).selected);

    QSignalSpy newFolder(&strip, &FolderCardsSection::newFolderRequested);
    // The new-folder card is not among cards() and has its own rectangle.
    strip.clickAt(strip.newFolderRect().center());
    EXPECT_EQ(newFolder.size(), 1);
    Q_UNUSED(odd);
}

// A folder card's menu offers Edit Folder and Delete Folder, each with its symbol, the destructive
// one drawn in red as in the notes' menus; each entry asks for its own action on that folder.
TEST_F(LibrarySheetsTest, FolderListsScrollWithTheSlimBar)
{
    for (int i = 0; i < 30; ++i)
        makeFolder(QStringLiteral("Folder %1").arg(i));
    const LegacyNote note = makeNote("Plan");
    // No callbacks are needed, because this test clicks nothing.
    NoteActionSheet actions({"Plan", clock().now(), "0:05", std::nullopt}, notes->folders(), {});
    MoveToFolderView move(*notes, note.id, note.folderID);
    // Many folders at the smallest window overflow the list; the stock bar showed arrows and a light track.
    for (QWidget *sheet : {static_cast<QWidget *>(&actions), static_cast<QWidget *>(&move)}) {
        auto *area = sheet->findChild<QScrollArea *>(QStringLiteral("folderList"));
        ASSERT_NE(area, nullptr) << sheet->metaObject()->className();
        // The sheets are never shown, so the bar's size hint is measured instead of a laid-out
        // width.
        EXPECT_LE(area->verticalScrollBar()->sizeHint().width(), 10) << sheet->metaObject()->className();
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << sheet->metaObject()->className();
    }
}

TEST_F(LibrarySheetsTest, FolderCardMenuShowsSymbolsAndAsksForItsAction)
{
    const LegacyFolder work = makeFolder("Work");
    FolderCardsSection strip(*notes);
    // Gives the share of an icon's solid pixels that are clearly red: 30 red out of 40 solid ones
    // make 0.75. An icon with nothing drawn gives -1, which keeps it apart from a drawn icon
    // without red, at 0.
    const auto redShare = [](const QIcon &icon) {
        const QImage image = icon.pixmap(28).toImage().convertToFormat(QImage::Format_ARGB32);
        int inked = 0;
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Faint edge pixels are left out, so smoothing does not blur the share.
                if (c.alpha() < 128)
                    continue;
                ++inked;
                if (c.red() > 180 && c.green() < 120 && c.blue() < 120)
                    ++red;
            }
        return inked == 0 ? -1.0 : double(red) / inked;
    };
    QMenu *menu = strip.folderMenu(work);
    const QList<QAction *> entries = menu->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0)->text(), "Edit Folder");
    EXPECT_EQ(entries.at(1)->text(), "Delete Folder");
    EXPECT_GT(redShare(entries.at(0)->icon()), -1.0) << "the pencil is drawn";
    EXPECT_LT(redShare(entries.at(0)->icon()), 0.5);
    EXPECT_GT(redShare(entries.at(1)->icon()), 0.5) << "the trash is red";

    QSignalSpy edit(&strip, &FolderCardsSection::editFolderRequested);
    QSignalSpy remove(&strip, &FolderCardsSection::deleteFolderRequested);
    // Both entries are triggered before either spy is read, so one signal in each also shows that
    // neither entry sends the other's.
    entries.at(0)->trigger();
    entries.at(1)->trigger();
    ASSERT_EQ(edit.size(), 1);
    ASSERT_EQ(remove.size(), 1);
    EXPECT_EQ(edit.at(0).at(0).value<LegacyFolder>().id, work.id);
    EXPECT_EQ(remove.at(0).at(0).value<LegacyFolder>().id, work.id);
    // The test disposes of the menu itself, after the last use of its entries.
    delete menu;
}
