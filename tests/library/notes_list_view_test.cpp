/*
 * Exercises the notes list as a user meets it: headings, search, folders, menus, sheets, keys,
 * clicks, swipes and the states of a transcribing row. Each test starts with an in-memory store, a
 * view model on top of it and a list on top of that; it changes notes through the model or by
 * input events, then reads the list's content, its painted rows or a log of callbacks. Time is
 * virtual, so delays, running times and midnights come when a test advances the clock, while work
 * on a real disk thread is waited for in real time. Rows are painted into a device that records
 * their texts, or into an image where movement counts.
 */
#include "library/notes_list_view.h"

#include "library/add_to_ombrin_sheet.h"
#include "library/folder_cards_section.h"
#include "library/folder_editor_view.h"
#include "library/link_import_sheet.h"
#include "library/move_to_folder_view.h"
#include "library/note_action_sheet.h"
#include "library/note_row_delegate.h"
#include "library/notes_list_content.h"
#include "platform/date_format.h"
#include "platform/paths.h"
#include "platform/recording_file.h"
#include "support/failing_disk.h"
#include "ui/frame_ticker.h"
#include "ui/language_manager.h"
#include "share/option_row.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"

#include "support/async.h"
#include "support/temp_home.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMenu>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTest>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ombrin;
using namespace std::chrono_literals;

namespace {

// A paint device that keeps the texts drawn on it, in order, and draws nothing.
class TextCapture : public QPaintDevice
{
public:
    // Both lists are filled by the engine in the same call, so entry i of one belongs to entry i
    // of the other.
    QStringList texts;
    QList<QPointF> baselines; // where each text starts
    // Qt declares this const but wants a writable engine back, which is why m_engine is mutable.
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    // Qt asks here for the size and resolution of the device, and fonts are measured by the
    // answer. 800 by 200 points at 96 dpi come to about 211 by 53 mm, so the figures agree with
    // each other; changing one means changing the others.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 800;
        case PdmHeight: return 200;
        case PdmWidthMM: return 211;
        case PdmHeightMM: return 53;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        // Qt reads this one as a fixed-point number, so a ratio of 1 is given as the bare scale
        // factor. It has to agree with the plain ratio above.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine final : public QPaintEngine
    {
    public:
        // AllFeatures tells the painter that nothing needs emulating, so calls arrive as they were
        // made instead of being turned into simpler drawing first.
        Engine(QStringList &texts, QList<QPointF> &baselines) : QPaintEngine(AllFeatures), m_texts(texts), m_baselines(baselines) {}
        // Returning false would leave the painter inactive, and nothing would be recorded.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        // Text arrives piece by piece: a wrapped line or a change of font starts a new item. A
        // label may therefore be spread over several entries, and the tests join them before
        // searching.
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            m_texts << item.text();
            // The point comes in the painter's own coordinates. Mapping it through the current
            // transform gives device coordinates, so a baseline drawn under a moved painter can
            // still be compared with the height of the row.
            m_baselines << state->transform().map(at);
        }
        Type type() const override { return User; }

    private:
        QStringList &m_texts;
        QList<QPointF> &m_baselines;
    };
    // Holds references to the two lists of this same object, so the device must stay where it was
    // built. paintRow hands it out through a pointer, which keeps them valid.
    mutable Engine m_engine{texts, baselines};
};

// Builds everything anew for each test, on a virtual clock and with fixed date settings. The list
// made here has three callbacks, all writing into one log; a test that needs others replaces the
// list with one built from its own inputs.
class NotesListViewTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        // Headings and times are compared as literal text, which can't depend on the locale or
        // zone of the machine.
        DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
        store = NotesSchema::openInMemory();
        notes = std::make_unique<NotesViewModel>(store->mainContext());
        NotesListView::Inputs inputs;
        inputs.onRecord = [this] { calls << "record"; };
        inputs.onImportEngaged = [this] { calls << "engaged"; };
        inputs.onImportFile = [this](const QString &path) { calls << "import:" + path; };
        list = std::make_unique<NotesListView>(*notes, inputs);
        list->resize(420, 700);
    }
    void TearDown() override
    {
        // Goes from the outside in: the list refers to the view model, and the view model to the
        // store's context, so each is destroyed before what it uses.
        list.reset();
        notes.reset();
        store.reset();
        VirtualTimeTest::TearDown();
    }
    // Writes a note created and updated ageSeconds before the virtual now; a greater age sorts
    // lower in the list. With a folder it is written twice, first added without one and then
    // updated. The returned copy doesn't follow later changes, so tests read the present state
    // through stored().
    LegacyNote addNote(const QString &title, qint64 ageSeconds = 60, std::optional<QUuid> folder = std::nullopt)
    {
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = title;
        note.transcript = title + " transcript";
        note.createdAt = note.updatedAt = clock().now().addSecs(-ageSeconds);
        notes->addNote(note);
        if (folder) {
            note.folderID = folder;
            notes->updateNote(note);
        }
        return note;
    }
    // Reads the note as the model has it now. An id that isn't found gives a default-constructed
    // note rather than a failure.
    LegacyNote stored(const QUuid &id)
    {
        for (const LegacyNote &n : notes->notes())
            if (n.id == id)
                return n;
        return {};
    }
    // Flattens the list into strings, with headings marked "# ", so that one comparison covers
    // order, grouping and headings together.
    QStringList labels()
    {
        QStringList result;
        for (const NotesListEntry &e : list->content().entries())
            result << (e.kind == NotesListEntry::Kind::Header ? "# " + e.label : e.facts.displayTitle);
        return result;
    }
    // The pointer on the list, as a person moves it.
    QWidget *viewport() const { return list->listView()->viewport(); }
    // Given in the viewport's coordinates, which change with scrolling and resizing, so the
    // helpers ask for it anew at each use.
    QRect rowRect(const QUuid &id) const { return list->listView()->visualRect(list->content().index(list->content().rowOf(id))); }
    // A point of the note's row, x from its left edge (or from its right edge when negative).
    QPoint rowPoint(const QUuid &id, int x) const
    {
        // QRect::right() is the last pixel inside, hence the 1 added for negative values. For a
        // row from 0 to 419, -1 gives 419 and -20 gives 400.
        const QRect row = rowRect(id);
        return QPoint(x >= 0 ? row.left() + x : row.right() + 1 + x, row.center().y());
    }
    // Pointer tests need an exposed window with its rows laid out. A failed ASSERT leaves just
    // this helper: the failure is recorded, but the calling test goes on.
    void showList()
    {
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }
    // Moves the pointer first, so that the row is hovered before it is pressed, as with a real
    // mouse.
    void click(const QPoint &at)
    {
        QTest::mouseMove(viewport(), at);
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at);
    }
    // Starts in the middle of the row and moves in four even steps, so the view sees a growing
    // movement instead of one jump: -80 is reached over -20, -40 and -60. The single pixel
    // downwards makes it slightly uneven, as a hand would, yet still clearly sideways. A negative
    // dx shows the trailing buttons, a positive one the leading.
    void drag(const QUuid &id, int dx)
    {
        const QPoint from = rowPoint(id, rowRect(id).width() / 2);
        QTest::mouseMove(viewport(), from);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(viewport(), from + QPoint(dx * step / 4, 1));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from + QPoint(dx, 1));
    }
    void wheel(const QPoint &at, const QPoint &pixels)
    {
        // The pixel delta comes with an angle delta three times as large, so -120 pixels go with
        // -360. There is no scroll phase, so the view is told neither the start nor the end of a
        // gesture and has to judge by the deltas.
        QWheelEvent event(at, viewport()->mapToGlobal(at), pixels, pixels * 3, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &event);
    }
    void dismissSheet()
    {
        if (auto *sheet = qobject_cast<PresentedOverlay *>(list->presented()))
            sheet->dismiss();
        // A second outlasts the delays of 300 and 350 ms that the tests below measure. The closed
        // sheet is then destroyed by hand, because deferred deletes would otherwise wait for an
        // event loop and findChild could still meet it.
        clock().advance(1s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The texts a note's row paints into a rectangle.
    static void paintRowInto(QPaintDevice &device, NotesListView &view, const QUuid &id, const QRect &rect)
    {
        // Calls the delegate directly with a rectangle of the caller's choice, so neither
        // scrolling nor clipping takes a part away. The option carries no state flags, so the row
        // is painted neither selected nor hovered. The painter ends with this scope, before the
        // caller looks at the device.
        QPainter painter(&device);
        QStyleOptionViewItem option;
        option.rect = rect;
        option.widget = view.listView()->viewport();
        view.listView()->itemDelegate()->paint(&painter, option, view.content().index(view.content().rowOf(id)));
    }
    static std::unique_ptr<TextCapture> paintRow(NotesListView &view, const QUuid &id, const QRect &rect)
    {
        auto capture = std::make_unique<TextCapture>();
        paintRowInto(*capture, view, id, rect);
        return capture;
    }
    // The running time counts from transcriptionStartedAt, not from the note's age of 90 s: a
    // runningSeconds of 75 is shown as 1:15. A job id is what makes the note a podcast, and that
    // lengthens its label.
    LegacyNote addTranscribing(const QString &title, bool podcast, double duration, qint64 runningSeconds)
    {
        LegacyNote note = addNote(title, 90);
        note.transcriptionStatus = "processing";
        note.duration = duration;
        if (podcast)
            note.podcastJobID = QStringLiteral("job-1");
        note.transcriptionStartedAt = clock().now().addSecs(-runningSeconds);
        notes->updateNote(note);
        return note;
    }

    // Declared in order of dependence, so that implicit destruction, which runs in reverse, is
    // right as well.
    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> notes;
    std::unique_ptr<NotesListView> list;
    // One log for all callbacks, so a test can check the order between different ones and not only
    // that each was called.
    QStringList calls;
};

} // namespace

TEST_F(NotesListViewTest, EmptyStateTextsFollowTheFolderSelectionOnly)
{
    struct Case
    {
        bool folder;
        const char *symbol;
        const char *heading;
        const char *line;
    } cases[] = {
        {false, "mic.badge.plus", "No recordings yet", "Click the record button, or import audio or video above."},
        {true, "folder", "No recordings in this folder", "Move recordings here, or record a new one."},
    };
    for (const Case &c : cases) {
        // A static function of the folder flag alone: it can't know about a search, which is why a
        // search without hits falls back on the same texts.
        const auto empty = NotesListView::emptyState(c.folder);
        EXPECT_EQ(empty.symbol, c.symbol);
        EXPECT_EQ(empty.heading, c.heading);
        EXPECT_EQ(empty.line, c.line);
    }
    EXPECT_TRUE(list->emptyStateShown());
    addNote("Alpha");
    EXPECT_FALSE(list->emptyStateShown());
    notes->setSearchText("nothing like this");
    EXPECT_TRUE(list->emptyStateShown()) << "a search without hits shows the same empty state";
}

TEST_F(NotesListViewTest, SectionsSearchAndFolderStrip)
{
    // Added oldest first but expected newest first, so the order comes from the dates. Three days
    // back is Dec 29, which places the clock on 1 January; only today and yesterday have a word
    // for a heading, and older days get their date.
    addNote("Older", 3 * 86400);
    addNote("Late yesterday", 86400);
    addNote("Fresh", 60);
    EXPECT_EQ(labels(), (QStringList{"# Today", "Fresh", "# Yesterday", "Late yesterday", "# Dec 29", "Older"}));

    EXPECT_FALSE(list->folderCards()->isVisibleTo(list.get())) << "no folders, no strip";
    notes->createFolder({QUuid::createUuid(), "Work", "folder.fill", "blue", clock().now()});
    EXPECT_TRUE(list->folderCards()->isVisibleTo(list.get()));

    EXPECT_FALSE(list->showSearch());
    list->toggleSearch();
    EXPECT_TRUE(list->showSearch());
    QTest::keyClicks(list->searchField(), "fre");
    EXPECT_EQ(notes->searchText(), "fre");
    EXPECT_EQ(labels(), (QStringList{"# Today", "Fresh"}));
    list->toggleSearch();
    EXPECT_EQ(notes->searchText(), QString()) << "closing the search empties it";
    EXPECT_EQ(list->content().noteCount(), 3);

    // A list built while a search is set (the window builds it again on a language change) shows it.
    notes->setSearchText("old");
    // Shares the view model with the fixture's list, so closing the search in this one can be read
    // back from notes.
    NotesListView rebuilt(*notes, {});
    rebuilt.resize(420, 700);
    rebuilt.show();
    EXPECT_TRUE(rebuilt.showSearch());
    const QWidget *searchRow = rebuilt.findChild<QWidget *>("searchRow");
    ASSERT_NE(searchRow, nullptr);
    EXPECT_TRUE(searchRow->isVisible()) << "the filter in force is on screen";
    const QWidget *clear = rebuilt.findChild<QWidget *>("clearSearch");
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->isVisible());
    EXPECT_EQ(rebuilt.searchField()->text(), "old");
    EXPECT_TRUE(rebuilt.searchField()->isVisible());
    EXPECT_EQ(rebuilt.content().noteCount(), 1);
    // Closing it there empties the search, as anywhere.
    rebuilt.toggleSearch();
    EXPECT_FALSE(rebuilt.showSearch());
    EXPECT_EQ(notes->searchText(), QString());
}

TEST_F(NotesListViewTest, RenameWritesOnlyTheTrimmedTitle)
{
    const LegacyNote note = addNote("Draft");
    list->beginRename(note.id);
    EXPECT_TRUE(list->showRenameAlert());
    EXPECT_EQ(list->renameText(), "Draft");
    // A transcript arrives while the alert is open; it must survive the rename.
    LegacyNote later = stored(note.id);
    later.transcript = "arrived";
    notes->updateNote(later);
    // Moves the time on, so that the check of updatedAt below can tell the rename from the update
    // just made.
    clock().advance(5s);
    list->commitRename("  \tNew title  ");
    EXPECT_FALSE(list->showRenameAlert());
    EXPECT_EQ(stored(note.id).title, "New title");
    EXPECT_EQ(stored(note.id).transcript, "arrived");
    EXPECT_EQ(stored(note.id).updatedAt, clock().now());

    list->beginRename(note.id);
    list->commitRename("   ");
    EXPECT_EQ(stored(note.id).title, "New title") << "a blank title is ignored";
}

TEST_F(NotesListViewTest, ContextMenuEntriesAndDirectMove)
{
    const QUuid work = QUuid::createUuid();
    notes->createFolder({work, "Work & Play", "rocket.fill", "blue", clock().now()});
    const LegacyNote note = addNote("Plan", 60, work);
    // The menu is never popped up: its actions are triggered directly, and the test passes it to
    // deleteLater at the end. Entries are addressed by position, so a new entry shifts the indexes
    // used here.
    QMenu *menu = list->rowContextMenu(note.id);
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(texts, (QStringList{"Rename", "Share as", "Move to Folder", "Copy Transcript", "-", "Delete"}));
    QMenu *move = menu->actions().at(2)->menu();
    ASSERT_NE(move, nullptr);
    ASSERT_EQ(move->actions().size(), 4);
    // A single ampersand in a menu text marks a shortcut letter and vanishes from view. Doubling
    // it makes the folder's name read "Work & Play".
    EXPECT_EQ(move->actions().at(1)->text(), "Work && Play");
    EXPECT_TRUE(move->actions().at(2)->isSeparator());
    EXPECT_EQ(move->actions().at(3)->text(), "New Folder…");
    move->actions().at(0)->trigger(); // All Notes
    EXPECT_EQ(stored(note.id).folderID, std::nullopt);

    // "New Folder…": the folder editor alone; the folder it saves holds the note.
    move->actions().at(3)->trigger();
    PresentedOverlay *top = PresentedOverlay::topmostIn(list.get());
    ASSERT_NE(top, nullptr);
    auto *editor = top->findChild<FolderEditorView *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(list->findChild<MoveToFolderView *>(), nullptr) << "no move sheet left to choose from";
    editor->setName("Made for Plan");
    clock().advance(std::chrono::seconds(1)); // made last, listed last
    editor->save();
    // Finishes off whatever the save left for deferred deletion before the folders are read and
    // the menu is used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(notes->folders().size(), 2);
    EXPECT_EQ(notes->folders().last().name, "Made for Plan");
    EXPECT_EQ(stored(note.id).folderID, notes->folders().last().id);

    menu->actions().at(3)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Plan transcript");
    menu->actions().at(5)->trigger();
    EXPECT_TRUE(notes->notes().isEmpty()) << "deleted at once, without confirmation";
    menu->deleteLater();
}

// The row's two callbacks run at different times: the one for being engaged at once, the recording
// only 350 ms after the sheet has closed. Advancing by 349 ms and then by 1 ms pins the delay from
// both sides.
TEST_F(NotesListViewTest, AddSheetHandsOffAfterItCloses)
{
    QSignalSpy shown(list.get(), &NotesListView::showAddSheetChanged);
    list->setShowAddSheet(true);
    ASSERT_TRUE(list->showAddSheet());
    auto *sheet = list->presented()->findChild<AddToOmbrinSheet *>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->rows().at(1)->text(), "Live meeting");
    sheet->rows().at(1)->click(); // not available yet: nothing happens
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(list->showAddSheet());

    sheet->rows().at(0)->click();
    EXPECT_EQ(calls, QStringList{"engaged"});
    EXPECT_FALSE(list->showAddSheet());
    clock().advance(349ms);
    EXPECT_EQ(calls, QStringList{"engaged"});
    clock().advance(1ms);
    EXPECT_EQ(calls, (QStringList{"engaged", "record"}));
    // One change for opening and one for closing. The click on the unavailable row added none.
    EXPECT_EQ(shown.size(), 2);
}

// The podcast and video sheets open with the keyboard in their address field: a link typed or pasted at
// once lands there, and Return submits it, without a click first.
TEST_F(NotesListViewTest, TheLinkSheetsTakeTypingAtOnce)
{
    NotesListView::Inputs inputs;
    QStringList imported;
    // Makes an import function that notes its kind and link and ends at once. The language has a
    // default, so a call with or without one fits. The coroutine never suspends, so its captures
    // are used only while the lambda is still alive.
    const auto road = [&imported](const char *kind) {
        return [&imported, kind](QString link, std::optional<QString> = std::nullopt) -> QCoro::Task<> {
            imported << QLatin1String(kind) + QLatin1Char(':') + link;
            co_return;
        };
    };
    inputs.importPodcast = road("podcast");
    inputs.importVideo = road("video");
    // The fixture's own list has no import callbacks, so it gives way to one that has them.
    list = std::make_unique<NotesListView>(*notes, inputs);
    list->resize(420, 700);
    showList();
    // QApplication::focusWidget() answers for the active window, so the list's window is made
    // active explicitly rather than left to the platform.
    QApplication::setActiveWindow(list.get());
    const struct
    {
        const char *kind;
        // Points to the member of Actions that opens the sheet, so both kinds run through the same
        // body.
        std::function<void()> AddToOmbrinSheet::Actions::*open;
    } rows[] = {
        {"podcast", &AddToOmbrinSheet::Actions::onPodcast},
        {"video", &AddToOmbrinSheet::Actions::onVideoURL},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        list->setShowAddSheet(true);
        auto *add = list->presented()->findChild<AddToOmbrinSheet *>();
        ASSERT_NE(add, nullptr);
        (add->actions().*row.open)();
        // Long enough for the add sheet to close and the link sheet to open after it.
        clock().advance(1s);
        auto *sheet = list->presented() ? list->presented()->findChild<LinkImportSheet *>() : nullptr;
        ASSERT_NE(sheet, nullptr);
        const QString link = QStringLiteral("https://example.com/%1").arg(QLatin1String(row.kind));
        QWidget *typedInto = QApplication::focusWidget();
        ASSERT_NE(typedInto, nullptr) << "nothing has the keyboard";
        for (const QChar c : link) {
            // The field takes the character from the text of the event, so no key code has to be
            // found for signs such as the colon or the slash.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &key);
        }
        EXPECT_TRUE(sheet->isAncestorOf(typedInto)) << typedInto->metaObject()->className();
        EXPECT_EQ(sheet->urlText(), link);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Can be checked straight after Return, because the import function runs to its end within
        // the call.
        EXPECT_TRUE(imported.contains(QLatin1String(row.kind) + QLatin1Char(':') + link)) << imported.join(", ").toStdString();
        dismissSheet();
    }
}

TEST_F(NotesListViewTest, MeetingActionOpensTheLinkSheetAndABotCoverForEachJoin)
{
    NotesListView::Inputs inputs;
    inputs.onImportEngaged = [this] { calls << "engaged"; };
    // Keeps the callback that the list passes to the factory, so the test can play the part of the
    // join sheet and report a link itself. The factories return plain widgets, since only the
    // moment of their making is tested.
    std::function<void(QString)> join;
    inputs.makeMeetingJoinSheet = [&](std::function<void(QString)> onJoin) {
        calls << "link sheet";
        join = std::move(onJoin);
        return new QWidget;
    };
    inputs.makeMeetingBot = [&](QString link) {
        calls << "bot:" + link;
        return new QWidget;
    };
    list = std::make_unique<NotesListView>(*notes, inputs);
    list->resize(420, 700);
    list->show();
    list->setShowAddSheet(true);
    auto *sheet = list->presented()->findChild<AddToOmbrinSheet *>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->actions().onMeeting);

    sheet->actions().onMeeting();
    EXPECT_FALSE(list->showAddSheet());
    clock().advance(349ms);
    EXPECT_FALSE(list->showMeetingJoin());
    clock().advance(1ms);
    ASSERT_TRUE(list->showMeetingJoin());
    EXPECT_EQ(calls, (QStringList{"engaged", "link sheet"}));

    const QString link = QStringLiteral("https://zoom.us/j/1");
    // Joins the same link twice, and each join must make a cover of its own. The count is still
    // round - 1 after 349 ms and reaches round with the last millisecond, so a cover that came
    // early, twice or not at all would show.
    for (int round = 1; round <= 2; ++round) {
        join(link);
        EXPECT_FALSE(list->showMeetingJoin()) << round;
        clock().advance(349ms);
        EXPECT_EQ(calls.count("bot:" + link), round - 1) << round;
        clock().advance(1ms);
        EXPECT_EQ(calls.count("bot:" + link), round) << round;
        ASSERT_NE(list->activeMeeting(), nullptr) << round;
        list->activeMeeting()->dismiss();
        // Opens the join sheet again, so that the next round joins from the same state as this
        // one.
        list->presentMeetingJoin();
    }
}

TEST_F(NotesListViewTest, ActionSheetHandlers)
{
    const LegacyNote note = addNote("Plan");
    list->presentActions(note.id);
    auto *sheet = list->presented()->findChild<NoteActionSheet *>();
    ASSERT_NE(sheet, nullptr);
    sheet->actionRows().at(0)->click(); // Edit title
    EXPECT_FALSE(list->showRenameAlert());
    // The title is taken over as soon as the row is clicked, although the alert itself comes
    // later.
    EXPECT_EQ(list->renameText(), "Plan");
    clock().advance(299ms);
    EXPECT_FALSE(list->showRenameAlert());
    clock().advance(1ms);
    EXPECT_TRUE(list->showRenameAlert()) << "the rename alert opens 0.3 s after the sheet closes";
    // Commits the title unchanged, which just closes the alert before the next sheet is opened.
    list->commitRename("Plan");

    list->presentActions(note.id);
    sheet = list->presented()->findChild<NoteActionSheet *>();
    sheet->setShowFolderPicker(true);
    const QUuid folder = QUuid::createUuid();
    notes->createFolder({folder, "Work", "folder.fill", "blue", clock().now()});
    sheet->folderRows().at(0)->click(); // All Notes, the current place: still written
    EXPECT_EQ(stored(note.id).updatedAt, clock().now());
}

TEST_F(NotesListViewTest, KeysActOnTheSelectedNote)
{
    const LegacyNote first = addNote("First", 120);
    const LegacyNote second = addNote("Second", 60);
    list->show();
    QSignalSpy open(list.get(), &NotesListView::openNoteRequested);
    // Second is the newer note and stands above First, so Down from here has to reach First.
    list->setSelectedNoteID(second.id);
    QTest::keyClick(list->listView(), Qt::Key_Down);
    EXPECT_EQ(list->selectedNoteID(), first.id);
    QTest::keyClick(list->listView(), Qt::Key_Return);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first().first().value<QUuid>(), first.id);
    // Delete asks first; Enter in the question takes the safe answer, and only "Delete" deletes.
    QTest::keyClick(list->listView(), Qt::Key_Delete);
    ASSERT_NE(list->deleteNoteAlert(), nullptr);
    EXPECT_EQ(notes->notes().size(), 2);
    EXPECT_EQ(list->deleteNoteAlert()->text(), QString::fromUtf8("Delete “First”?"));
    // Return presses the default button of the question, which must not be the one that deletes.
    QTest::keyClick(list->deleteNoteAlert(), Qt::Key_Return);
    EXPECT_EQ(notes->notes().size(), 2);
    QTest::keyClick(list->listView(), Qt::Key_Delete);
    QAbstractButton *remove = nullptr;
    // Found by its text, since the order of the buttons in a message box isn't a thing to rely on
    // across platforms.
    for (QAbstractButton *button : list->deleteNoteAlert()->buttons())
        if (button->text() == "Delete")
            remove = button;
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_EQ(notes->notes().size(), 1);
    EXPECT_FALSE(notes->note(first.id).has_value());

    // With nothing chosen, Down starts at the top and Up at the bottom.
    const LegacyNote third = addNote("Third", 240);
    list->setSelectedNoteID(std::nullopt);
    QTest::keyClick(list->listView(), Qt::Key_Down);
    EXPECT_EQ(list->selectedNoteID(), second.id);
    list->setSelectedNoteID(std::nullopt);
    QTest::keyClick(list->listView(), Qt::Key_Up);
    EXPECT_EQ(list->selectedNoteID(), third.id);
    list->setSelectedNoteID(second.id);
    QTest::keyClick(list->listView(), Qt::Key_F2);
    EXPECT_TRUE(list->showRenameAlert());
    EXPECT_EQ(list->renameText(), "Second");
    list->commitRename("Second");
}

TEST_F(NotesListViewTest, APlainClickAnywhereOnARowSelectsItsNoteAndNothingElse)
{
    const LegacyNote first = addNote("First", 120);
    const LegacyNote second = addNote("Second", 60);
    showList();
    QSignalSpy opened(list.get(), &NotesListView::openNoteRequested);
    // Some of the offsets lie where a swiped row has its buttons; -100, for one, is on More in the
    // drag test below. With no swipe open, a click there must not run anything.
    const int width = rowRect(first.id).width();
    // Across the row: the leading edge, the duration and the last points on the right.
    for (const int x : {1, 30, 63, 64, width / 2, -129, -100, -64, -30, -2}) {
        for (const LegacyNote &note : {first, second}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(note.title).arg(x).toStdString());
            // Cleared before each click, so a selection left from the round before can't pass for
            // this one.
            list->setSelectedNoteID(std::nullopt);
            click(rowPoint(note.id, x));
            EXPECT_EQ(list->selectedNoteID(), note.id);
            EXPECT_EQ(notes->notes().size(), 2) << "nothing deleted";
            EXPECT_EQ(list->presented(), nullptr) << "no move or action sheet";
            EXPECT_FALSE(list->swipedNote()) << "a click shows no swipe buttons";
            QTest::mouseDClick(viewport(), Qt::LeftButton, {}, rowPoint(note.id, x));
            EXPECT_EQ(notes->notes().size(), 2);
            EXPECT_EQ(list->presented(), nullptr);
            ASSERT_FALSE(opened.isEmpty());
            // Takes the signal off the spy, so the next round needs one of its own.
            EXPECT_EQ(opened.takeLast().first().value<QUuid>(), note.id) << "a double click opens it";
        }
    }
}

TEST_F(NotesListViewTest, APressReleasedOnAnotherRowDoesNothing)
{
    const LegacyNote first = addNote("First", 120);
    const LegacyNote second = addNote("Second", 60);
    showList();
    for (const int x : {-10, 10, -100}) {
        SCOPED_TRACE(x);
        // Second is the upper row. The pointer crosses to the lower one at the same x, so there is
        // no sideways movement that could count as a swipe, and the press and the release fall on
        // different notes.
        QTest::mouseMove(viewport(), rowPoint(second.id, x));
        QTest::mousePress(viewport(), Qt::LeftButton, {}, rowPoint(second.id, x));
        QTest::mouseMove(viewport(), rowPoint(first.id, x));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, rowPoint(first.id, x));
        EXPECT_EQ(list->selectedNoteID(), std::nullopt);
        EXPECT_EQ(notes->notes().size(), 2);
        EXPECT_EQ(list->presented(), nullptr);
    }
}

TEST_F(NotesListViewTest, AfterAWheelScrollAClickSelectsTheRowUnderThePointer)
{
    QList<LegacyNote> added;
    // Thirty rows are more than the list can show at once, and ages growing with i keep Note 0 on
    // top.
    for (int i = 0; i < 30; ++i)
        added << addNote(QStringLiteral("Note %1").arg(i), 60 + i);
    showList();
    const QPoint at(viewport()->width() - 10, viewport()->height() / 2);
    QTest::mouseMove(viewport(), at);
    wheel(at, QPoint(0, -120));
    ASSERT_GT(list->listView()->verticalScrollBar()->value(), 0) << "the list scrolled";
    // Looked up after the scroll: the point is the same, but another row lies beneath it. From
    // here on the note is followed by its id, so later clicks find its row by themselves.
    const QModelIndex under = list->listView()->indexAt(at);
    ASSERT_TRUE(under.isValid());
    const QUuid id = list->content().entry(under.row()).facts.id;
    for (const int x : {-2, -40, -100, 5}) {
        click(rowPoint(id, x));
        EXPECT_EQ(list->selectedNoteID(), id);
    }
    EXPECT_EQ(notes->notes().size(), 30);
    EXPECT_EQ(list->presented(), nullptr);
}

TEST_F(NotesListViewTest, ADragOpensTheSwipeButtonsAndOnlyAClickOnOneRunsIt)
{
    const LegacyNote first = addNote("First", 120);
    const LegacyNote second = addNote("Second", 60);
    showList();

    // Towards the left: More and Delete on the trailing edge; hovering them does nothing.
    drag(second.id, -80);
    EXPECT_EQ(list->swipedNote(), second.id);
    EXPECT_EQ(list->swipedEdge(), NotesListView::SwipeEdge::Trailing);
    EXPECT_EQ(list->selectedNoteID(), std::nullopt) << "a drag is no click";
    QTest::mouseMove(viewport(), rowPoint(second.id, -20));
    QTest::mouseMove(viewport(), rowPoint(second.id, -100));
    EXPECT_EQ(notes->notes().size(), 2);
    // With the trailing edge open, -20 from the right falls on Delete and -100 on More, so Delete
    // is the outer button.
    click(rowPoint(second.id, -100));
    ASSERT_NE(list->presented(), nullptr);
    EXPECT_NE(list->presented()->findChild<NoteActionSheet *>(), nullptr) << "More opens the action sheet";
    EXPECT_FALSE(list->swipedNote());
    dismissSheet();

    // Back the other way closes them; then a click in the row only selects.
    drag(second.id, -80);
    // A drag in the opposite direction only closes what is open; it doesn't go on to show the
    // buttons of the other edge.
    drag(second.id, 80);
    EXPECT_FALSE(list->swipedNote());
    drag(second.id, -80);
    // The middle of the row lies on neither button, so the click both closes the swipe and selects
    // the note.
    click(rowPoint(second.id, rowRect(second.id).width() / 2));
    EXPECT_FALSE(list->swipedNote());
    EXPECT_EQ(list->selectedNoteID(), second.id);
    EXPECT_EQ(notes->notes().size(), 2);

    // Towards the right: Move on the leading edge.
    drag(first.id, 80);
    EXPECT_EQ(list->swipedNote(), first.id);
    EXPECT_EQ(list->swipedEdge(), NotesListView::SwipeEdge::Leading);
    click(rowPoint(first.id, 20));
    ASSERT_NE(list->presented(), nullptr);
    EXPECT_NE(list->presented()->findChild<MoveToFolderView *>(), nullptr);
    dismissSheet();

    // A shown Delete button deletes its own note only.
    drag(second.id, -80);
    click(rowPoint(second.id, -20));
    ASSERT_EQ(notes->notes().size(), 1);
    EXPECT_EQ(notes->notes().first().id, first.id);
    EXPECT_FALSE(list->swipedNote());
}

// The buttons shown on one row belong to it: a click on another row where they would lie only closes
// them and selects the clicked note, whichever edge is open and whichever button lies there.
TEST_F(NotesListViewTest, AClickOnAnotherRowNeverRunsTheShownButtons)
{
    const LegacyNote first = addNote("First", 120);
    const LegacyNote second = addNote("Second", 60);
    showList();
    // Each case is named after the button that would lie under the click if the clicked row were
    // the open one. Second is above First: with swipeFirst false the upper row is open and the
    // lower one is clicked, which the names call the row below.
    struct Case
    {
        const char *name;
        bool swipeFirst; // the row whose buttons are shown, else the second
        int dx;          // the drag that shows them
        int x;           // where the other row is clicked
    } cases[] = {
        {"Delete of the row below", false, -80, -20},
        {"More of the row below", false, -80, -100},
        {"Delete of the row above", true, -80, -20},
        {"Move of the row above", true, 80, 20},
        {"Move of the row below", false, 80, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LegacyNote &swiped = c.swipeFirst ? first : second;
        const LegacyNote &clicked = c.swipeFirst ? second : first;
        list->setSelectedNoteID(std::nullopt);
        drag(swiped.id, c.dx);
        // Makes sure that buttons are really shown, since without them the checks below would pass
        // for a plain click.
        ASSERT_EQ(list->swipedNote(), swiped.id);
        click(rowPoint(clicked.id, c.x));
        EXPECT_EQ(notes->notes().size(), 2) << "no note deleted";
        EXPECT_EQ(list->presented(), nullptr) << "no move or action sheet";
        EXPECT_FALSE(list->swipedNote()) << "the shown buttons close";
        EXPECT_EQ(list->selectedNoteID(), clicked.id);
        // Reached with a sheet open only when a check above has failed. Closing it keeps one
        // failing case from upsetting the next.
        if (list->presented())
            dismissSheet();
    }
}

TEST_F(NotesListViewTest, ADragAcrossTheWholeRowOnlyShowsTheButtons)
{
    const LegacyNote first = addNote("First", 120);
    const LegacyNote second = addNote("Second", 60);
    showList();
    const int width = rowRect(first.id).width();

    // However far the drag goes, nothing runs until a shown button is clicked.
    drag(second.id, -(width - 8));
    EXPECT_EQ(list->swipedEdge(), NotesListView::SwipeEdge::Trailing);
    EXPECT_EQ(notes->notes().size(), 2);
    EXPECT_EQ(list->presented(), nullptr);
    // Closes the first swipe again, so that the leading edge is tried on the other row with
    // nothing open.
    drag(second.id, width - 8);
    drag(first.id, width - 8);
    EXPECT_EQ(list->swipedEdge(), NotesListView::SwipeEdge::Leading);
    EXPECT_EQ(notes->notes().size(), 2);
    EXPECT_EQ(list->presented(), nullptr);
}

TEST_F(NotesListViewTest, ATouchpadSidewaysScrollOpensTheSwipeButtons)
{
    const LegacyNote first = addNote("First", 120);
    addNote("Second", 60);
    showList();
    const QPoint at = rowPoint(first.id, 150);
    QTest::mouseMove(viewport(), at);
    // Sideways movement adds up over events. One step of -12 isn't enough, while three of them,
    // -36 in all, have opened the row.
    wheel(at, QPoint(-12, 1));
    EXPECT_FALSE(list->swipedNote()) << "a few points are not yet a swipe";
    wheel(at, QPoint(-12, 0));
    wheel(at, QPoint(-12, 0));
    EXPECT_EQ(list->swipedNote(), first.id);
    EXPECT_EQ(list->swipedEdge(), NotesListView::SwipeEdge::Trailing);
    wheel(at, QPoint(0, -10));
    EXPECT_FALSE(list->swipedNote()) << "scrolling the list closes the row";
    // The vertical scroll must also have dropped the sum gathered so far. If -36 still counted, 40
    // the other way would leave only 4, too little to open the leading edge.
    wheel(at, QPoint(40, 0));
    EXPECT_EQ(list->swipedEdge(), NotesListView::SwipeEdge::Leading);
    click(rowPoint(first.id, 20));
    ASSERT_NE(list->presented(), nullptr);
    EXPECT_NE(list->presented()->findChild<MoveToFolderView *>(), nullptr);
    dismissSheet();
    EXPECT_EQ(notes->notes().size(), 2);
}

TEST_F(NotesListViewTest, DeletingAFolderReturnsItsNotes)
{
    const LegacyFolder work{QUuid::createUuid(), "Work", "folder.fill", "blue", clock().now()};
    notes->createFolder(work);
    const LegacyNote note = addNote("Plan", 60, work.id);
    notes->setSelectedFolderID(work.id);
    // Only raises the question and remembers the folder; nothing is deleted until
    // confirmDeleteFolder(). The folder is also the selected one, so the selection has to be
    // cleared with it, or the list would go on filtering by a folder that is gone.
    list->requestDeleteFolder(work);
    EXPECT_TRUE(list->showDeleteFolderAlert());
    list->confirmDeleteFolder();
    EXPECT_TRUE(notes->folders().isEmpty());
    EXPECT_EQ(stored(note.id).folderID, std::nullopt);
    EXPECT_EQ(notes->selectedFolderID(), std::nullopt);
}

TEST_F(NotesListViewTest, FilePickerResults)
{
    // The two arguments are a path and an error text. An error goes to the view model, an empty
    // path without an error starts nothing, and a real path is passed to the import callback
    // unchanged.
    list->handleFilePickerResult(std::nullopt, QString("The file could not be read."));
    EXPECT_TRUE(notes->showError());
    EXPECT_EQ(notes->errorMessage(), "The file could not be read.");
    list->handleFilePickerResult(QString(), std::nullopt);
    EXPECT_TRUE(calls.isEmpty());
    list->handleFilePickerResult(QString("/tmp/talk.mp3"), std::nullopt);
    EXPECT_EQ(calls, QStringList{"import:/tmp/talk.mp3"});
}

// A note being transcribed shows how long it has been at it, counting on, also in a list made
// afresh from the store.
TEST_F(NotesListViewTest, TranscribingRowShowsHowLongItHasRun)
{
    // The note is 90 s old, but its transcription began 75 s ago. The 1:15 expected below
    // therefore comes from the start of the work and not from the note's creation.
    LegacyNote note = addNote("Interview", 90);
    note.transcriptionStatus = "processing";
    note.transcriptionStartedAt = clock().now().addSecs(-75);
    notes->updateNote(note);
    const auto rowText = [&](NotesListView &view) {
        return paintRow(view, note.id, QRect(0, 0, 420, NoteRowDelegate::rowHeight))->texts.join(QStringLiteral(" | "));
    };
    EXPECT_TRUE(rowText(*list).contains(QStringLiteral("· 1:15"))) << rowText(*list).toStdString();
    clock().advance(1s);
    EXPECT_TRUE(rowText(*list).contains(QStringLiteral("· 1:16"))) << rowText(*list).toStdString();

    // A second view model reads the same store from scratch, which shows that the start time is
    // saved with the note and isn't kept only by the list that first showed it.
    NotesViewModel reread(store->mainContext());
    NotesListView again(reread, {});
    EXPECT_TRUE(rowText(again).contains(QStringLiteral("· 1:16"))) << rowText(again).toStdString();
}

// A recording saved while the disk still holds its file: nothing is uploaded until the file is
// finished, so its row says what its screen says, and counts no time, also in a list made afresh.
// Once the disk answers, the row is transcribing, its time counting from the answer. The stalled
// disk is a FIFO at the file's path: the file's open waits for a reader.
TEST_F(NotesListViewTest, ARowWhoseRecordingTheDiskHoldsSaysSoAndCountsNoTime)
{
    const QString path = test::recordingTheDiskHolds(QStringLiteral("recording_1767258200.m4a"));
    ASSERT_FALSE(path.isEmpty());
    const QByteArray encoded = QFile::encodeName(path);
    int reader = -1;
    // The disk answers: the open finds a reader, and what the file's thread writes is read.
    const auto answer = [&] {
        // Without O_NONBLOCK, opening a FIFO for reading waits for a writer and could hang the
        // test. It is opened once and then kept, because closing it while the file's thread still
        // writes would break the pipe under that thread.
        if (reader < 0)
            reader = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK);
        char buffer[4096];
        // A pipe holds only so much, and a writer blocks once it is full, so what has arrived is
        // read off. Both ends of the data stop the loop: 0 when no writer is left, -1 when there
        // is nothing to read for now.
        while (::read(reader, buffer, sizeof buffer) > 0) {
        }
    };
    // A file never let go would outlive the test, whatever failed.
    const auto releaseAtEnd = qScopeGuard([&] {
        test::waitUntil([&] {
            answer();
            return !RecordingFile::isBeingWritten(path);
        });
        ::close(reader);
    });

    // The start time of 75 s ago is there to be ignored: a row that counted from it would show
    // 1:15 while the file is still held.
    LegacyNote note = addTranscribing("Interview", false, 0, 75);
    note.audioFilePath = path;
    notes->updateNote(note);
    showList();
    const auto rowText = [&](NotesListView &view) {
        return paintRow(view, note.id, QRect(0, 0, 420, NoteRowDelegate::rowHeight))->texts.join(QStringLiteral(" | "));
    };
    // Either form of the running time counts as a time shown, the minutes and seconds as well as
    // the sentence that replaces them after long work.
    static const QRegularExpression runningTime(QStringLiteral("\\d:\\d\\d|Taking longer"));
    const QString waiting = QStringLiteral("Still being written to the disk…");
    for (const auto seconds : {0s, 30s}) {
        clock().advance(seconds);
        // Built again in each round, so that the fresh list is made while the disk is still
        // holding the file.
        NotesViewModel reread(store->mainContext());
        NotesListView again(reread, {});
        for (NotesListView *view : {list.get(), &again}) {
            const QString text = rowText(*view);
            EXPECT_TRUE(text.contains(waiting)) << seconds.count() << " s: " << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("Transcribing"))) << seconds.count() << " s: " << text.toStdString();
            EXPECT_FALSE(text.contains(runningTime)) << seconds.count() << " s: " << text.toStdString();
        }
    }

    // The disk is answered again on each try, because the file's thread writes in real time and
    // may need several reads to finish. The virtual clock stands still meanwhile, so the time has
    // to read 0:00 however long the wait takes.
    EXPECT_TRUE(test::waitUntil([&] {
        answer();
        return rowText(*list).contains(QStringLiteral("Transcribing… | · 0:00"));
    })) << rowText(*list).toStdString();
    EXPECT_FALSE(rowText(*list).contains(waiting));
    clock().advance(5s);
    EXPECT_TRUE(rowText(*list).contains(QStringLiteral("Transcribing… | · 0:05"))) << rowText(*list).toStdString();
}

// A failed note offers a retry in its row only when there is something to retry with: its audio, or
// a job on the service. One whose audio was lost says so instead, as its screen does; the row
// follows the file, also in a list made afresh from the store.
TEST_F(NotesListViewTest, AFailedRowSaysTheAudioWasLostWhenThereIsNothingToRetry)
{
    ASSERT_TRUE(QDir().mkpath(Paths::recordingsDir()));
    const QString audio = QDir(Paths::recordingsDir()).filePath(QStringLiteral("recording_1.m4a"));
    // Opening for writing creates the file, and the temporary QFile closes it again at the end of
    // the statement. It stays empty, and the first case still expects a retry, so it is enough
    // that the file exists.
    ASSERT_TRUE(QFile(audio).open(QIODevice::WriteOnly));
    const QString retry = QStringLiteral("Transcription failed — click to retry");
    const QString lost = QStringLiteral("Transcription failed — the audio was lost");
    struct Case
    {
        const char *name;
        std::optional<QString> audioPath;
        std::optional<QString> podcastJob;
        QString line;
    };
    // The last case has a path like the first, but recording_2.m4a is never created. The row
    // therefore has to look for the file and can't go by the path alone. A job on the service
    // allows a retry without any audio.
    const Case cases[] = {
        {"its audio is kept", audio, std::nullopt, retry},
        {"a job on the service", std::nullopt, QStringLiteral("job-7"), retry},
        {"no audio file", std::nullopt, std::nullopt, lost},
        {"its file is gone", QDir(Paths::recordingsDir()).filePath(QStringLiteral("recording_2.m4a")), std::nullopt, lost},
    };
    showList();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LegacyNote note = addNote(QString::fromLatin1(c.name), 90);
        note.transcriptionStatus = QStringLiteral("failed");
        note.lastTranscriptionError = QStringLiteral("Upload failed");
        note.audioFilePath = c.audioPath;
        note.podcastJobID = c.podcastJob;
        notes->updateNote(note);
        QCoreApplication::processEvents();
        const auto rowText = [&](NotesListView &view) {
            // At 700 points the sentence fits on one line. If it wrapped, its parts would be
            // joined with bars and the search for the whole line would fail.
            return paintRow(view, note.id, QRect(0, 0, 700, NoteRowDelegate::rowHeight))->texts.join(QStringLiteral(" | "));
        };
        EXPECT_TRUE(rowText(*list).contains(c.line)) << rowText(*list).toStdString();
        NotesViewModel reread(store->mainContext());
        NotesListView again(reread, {});
        EXPECT_TRUE(rowText(again).contains(c.line)) << rowText(again).toStdString();
    }
}

// A long transcribing label is never cut and never hides the running time: on a narrow list it
// wraps, and the row grows to hold every line.
TEST_F(NotesListViewTest, LongTranscribingLabelWrapsWithItsRunningTime)
{
    // A running time of 900 s is beyond the point where the row stops counting and says so in
    // words, while 75 s is still shown as 1:15. The label is the longer one for podcasts only, and
    // the widths run from narrow to wide enough for a single line.
    struct Case
    {
        int width;
        bool podcast;
        qint64 running;
        const char *label;
        const char *elapsed;
    };
    const Case cases[] = {
        {300, true, 75, "Transcribing… this may take several minutes", "· 1:15"},
        {420, true, 75, "Transcribing… this may take several minutes", "· 1:15"},
        {300, true, 900, "Transcribing… this may take several minutes", "· Taking longer than usual…"},
        {300, false, 900, "Transcribing…", "· Taking longer than usual…"},
        {700, true, 75, "Transcribing… this may take several minutes", "· 1:15"},
    };
    showList();
    for (const Case &c : cases) {
        const LegacyNote note = addTranscribing("Podcast: The Long Game", c.podcast, 2400, c.running);
        list->resize(c.width, 700);
        // The new width reaches the rows through events, so the row's height may be read only
        // after they have run.
        QCoreApplication::processEvents();
        const QRect row = rowRect(note.id);
        ASSERT_TRUE(row.isValid());
        const auto painted = paintRow(*list, note.id, QRect(0, 0, row.width(), row.height()));
        // Joined with spaces, so a label broken over several lines reads as one sentence again and
        // the running time must follow right behind it.
        const QString all = painted->texts.join(QLatin1Char(' '));
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.label) + QLatin1Char(' ') + QString::fromUtf8(c.elapsed)))
            << c.width << ": " << all.toStdString();
        // Each baseline has to stay more than 4 points above the bottom edge: in a row 80 high, a
        // text at 75 passes and one at 76 fails.
        for (qsizetype i = 0; i < painted->texts.size(); ++i)
            EXPECT_LT(painted->baselines.at(i).y(), row.height() - 4)
                << c.width << ": \"" << painted->texts.at(i).toStdString() << "\" runs out of its row";
        if (c.width >= 700) {
            EXPECT_EQ(row.height(), NoteRowDelegate::rowHeight) << "a wide list keeps one line";
        }
        // Leaves the list empty, so the next case measures a row with no others around it.
        notes->deleteNote(note.id);
    }
}

// The spinner turns and the waveform's bars light up in turn while a transcribing row is in view,
// on the shared frame clock; the clock stops when no row needs it.
TEST_F(NotesListViewTest, TranscribingRowMovesWhileInView)
{
    LegacyNote note = addTranscribing("Interview", false, 90, 5);
    showList();
    clock().advance(1s);
    EXPECT_TRUE(FrameTicker::shared().isSubscribed(list.get()));
    const QRect row = rowRect(note.id);
    // Paints into an image, because the recording device drops shapes and would miss both the
    // spinner and the bars.
    const auto picture = [&] {
        QImage image(row.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        paintRowInto(image, *list, note.id, QRect(QPoint(0, 0), row.size()));
        return image;
    };
    const QImage before = picture();
    // Steps by whole frames of the shared ticker, so the picture is given time to change.
    clock().advance(std::chrono::milliseconds(FrameTicker::frameIntervalMs * 3));
    const QImage after = picture();
    // The two parts are cut out and compared apart. Otherwise one could stand still while the
    // other moved, or a running time that counted on could make the whole picture differ.
    const QRect avatar(20, 0, 40, row.height());
    const QRect waveform(NoteRowDelegate::rowHeight + 14, row.height() / 2, 20, row.height() / 2);
    EXPECT_NE(before.copy(avatar), after.copy(avatar)) << "the spinner turns";
    EXPECT_NE(before.copy(waveform), after.copy(waveform)) << "the waveform's lit bar moves";

    // Ends the only transcribing note, after which the list must give up its place on the shared
    // clock.
    note.transcriptionStatus = "success";
    notes->updateNote(note);
    clock().advance(1s);
    EXPECT_FALSE(FrameTicker::shared().isSubscribed(list.get())) << "nothing moves once it is done";
}

// Far from UTC, midnight comes at another hour: the headings turn at the local midnight by
// themselves, with no other change to the list.
TEST_F(NotesListViewTest, HeadingsTurnAtLocalMidnight)
{
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("Pacific/Auckland"));
    clock().setNow(QDateTime(QDate(2026, 1, 1), QTime(10, 30), Qt::UTC)); // 23:30 on 1 Jan in Auckland
    // Thirty minutes before 23:30 is 23:00 of the same day. Twenty-six hours before it is 21:30 on
    // 31 December, which is yesterday in Auckland.
    addNote("Late note", 30 * 60);
    addNote("Earlier", 26 * 3600);
    EXPECT_EQ(labels(), (QStringList{"# Today", "Late note", "# Yesterday", "Earlier"}));

    clock().advance(29min);
    EXPECT_EQ(labels().first(), "# Today") << "a minute before midnight";
    clock().advance(1min);
    EXPECT_EQ(labels(), (QStringList{"# Yesterday", "Late note", "# Dec 31", "Earlier"})) << "at midnight in Auckland";
    // The UTC day is still 1 Jan: nothing moves at its midnight either.
    clock().advance(12h);
    EXPECT_EQ(labels(), (QStringList{"# Yesterday", "Late note", "# Dec 31", "Earlier"}));
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
}

// Dates are written in the language chosen in the program, not in the system's locale (English here), and
// in the user's time zone: the day heading, an untitled note's title and the time on its row, in a list
// built after the choice, as the window builds its screens again when the language changes.
TEST_F(NotesListViewTest, DatesAreWrittenInTheChosenLanguageInTheUsersTimeZone)
{
    const struct
    {
        const char *language;
        const char *zone;
        const char *heading;
        const char *title;
        const char *time;
    } cases[] = {
        // ICU writes a narrow no-break space before the English day period.
        {"", "UTC", "Jan 5", "Jan 5, 2026, 2:30\u202fPM", "2:30\u202fPM"},
        {"de", "UTC", "5. Jan.", "05.01.2026, 14:30", "14:30"},
        {"ja", "UTC", "1月5日", "2026/01/05 14:30", "14:30"},
        {"de", "Asia/Tokyo", "5. Jan.", "05.01.2026, 23:30", "23:30"},
        {"ja", "America/Los_Angeles", "1月5日", "2026/01/05 6:30", "6:30"},
    };
    clock().setNow(QDateTime(QDate(2026, 1, 20), QTime(12, 0), Qt::UTC));
    // 14:30 UTC is 23:30 in Tokyo and 6:30 in Los Angeles, both still on 5 January. The zones
    // therefore change the times in the table but not the heading.
    const QDateTime created(QDate(2026, 1, 5), QTime(14, 30), Qt::UTC);
    // addNote takes an age and not a date; here it is 14 days, 21 hours and 30 minutes, or
    // 1,287,000 seconds. The empty title makes the row show its date instead.
    const LegacyNote note = addNote(QString(), created.secsTo(clock().now()));
    LanguageManager &languages = LanguageManager::shared();
    for (const auto &c : cases) {
        const std::string trace = std::string(c.language) + " in " + c.zone;
        DateFormat::setDefaults(QStringLiteral("en_US"), QString::fromLatin1(c.zone));
        languages.setLanguage(QString::fromLatin1(c.language));
        NotesListView::Inputs inputs;
        list = std::make_unique<NotesListView>(*notes, inputs);
        list->resize(420, 700);
        list->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(labels(), (QStringList{"# " + QString::fromUtf8(c.heading), QString::fromUtf8(c.title)})) << trace;
        const QRect row = rowRect(note.id);
        ASSERT_TRUE(row.isValid()) << trace;
        const auto painted = paintRow(*list, note.id, QRect(0, 0, row.width(), row.height()));
        // Joined without a separator, so a time that was painted in several pieces is still found
        // whole.
        EXPECT_TRUE(painted->texts.join(QString()).contains(QString::fromUtf8(c.time))) << trace << ": " << painted->texts.join(" | ").toStdString();
    }
    // The language manager is shared by the whole process, so the choice has to be undone for the
    // tests that follow.
    languages.setLanguage(QString());
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
}

// Searches and folder choices pick lines made earlier: they must read as a fresh build of the same
// rows, with one heading per run of equal day labels, folder names, and labels that follow midnight.
TEST_F(NotesListViewTest, PickedLinesMatchAFreshBuild)
{
    const QUuid work = QUuid::createUuid();
    notes->createFolder({work, "Work", "folder.fill", "blue", clock().now()});
    // The ages and folders are mixed so that each filter leaves a different set of days, and
    // headings have to appear, vanish or merge as the notes under them do.
    addNote("Budget today", 60, work);
    addNote("Plan today", 120);
    addNote("Budget yesterday", 86400);
    addNote("Plan last year", 400 * 86400, work);
    addNote("Budget a year and a day ago", 366 * 86400);
    addNote("Budget two years ago", 731 * 86400, work);
    // Writes out all that a line depends on, including its index in the source, so that a line
    // picked for the wrong note is caught even when the titles agree.
    auto describe = [](const QList<NotesListEntry> &entries) {
        QStringList out;
        for (const NotesListEntry &e : entries)
            out << (e.kind == NotesListEntry::Kind::Header
                        ? "# " + e.label
                        : QStringLiteral("%1 @%2 [%3] %4 %5 %6")
                              .arg(e.facts.displayTitle)
                              .arg(e.sourceIndex)
                              .arg(e.folderName.value_or("-"), e.facts.status)
                              .arg(e.facts.duration)
                              .arg(e.facts.createdAt.toMSecsSinceEpoch()));
        return out;
    };
    // The reference result: builds the lines from nothing out of the rows that pass the present
    // filter. It has to be called after the filter and the clock are set.
    auto fresh = [&] {
        return describe(NotesListContent::build(notes->filteredRows(), notes->folders(), clock().now()));
    };
    struct Case
    {
        const char *search;
        // The order matters, since each case starts from what the one before has left. The run
        // narrows, swaps one search for another, widens again inside a folder and ends with a
        // search that finds nothing, where both sides must be empty.
        bool inWork;
    } cases[] = {{"", false}, {"budget", false}, {"plan", false}, {"", true}, {"budget", true}, {"year", false}, {"zzz", false}};
    for (int day = 0; day < 2; ++day) {
        // Only the clock moves on, the notes don't change. Lines made on the first day must still
        // get the labels of the second.
        if (day > 0)
            clock().setNow(clock().now().addDays(1));
        for (const Case &c : cases) {
            notes->setSelectedFolderID(c.inWork ? std::optional<QUuid>(work) : std::nullopt);
            notes->setSearchText(c.search);
            // Lines are completed one by one as rows are painted (bottom up here), or all at once.
            QList<NotesListEntry> painted;
            // Reads single rows before entries() is called, because that call completes all lines
            // at once and would leave nothing for this way to do.
            for (int row = list->content().rowCount() - 1; row >= 0; --row)
                painted.prepend(list->content().entry(row));
            EXPECT_EQ(describe(painted), fresh()) << c.search << " in work: " << c.inWork << " day " << day;
            EXPECT_EQ(describe(list->content().entries()), fresh()) << c.search << " in work: " << c.inWork << " day " << day;
        }
    }
    // A renamed folder reaches lines already outlined.
    notes->setSelectedFolderID(std::nullopt);
    notes->setSearchText("");
    // Guards the check below: the top row has to be the note in the renamed folder, or the new
    // name would be looked for on the wrong line.
    ASSERT_EQ(notes->listModel()->row(0).title, "Budget today");
    notes->updateFolder({work, "Projects", "folder.fill", "blue", clock().now()});
    EXPECT_EQ(list->content().entry(list->content().rowOf(notes->listModel()->row(0).id)).folderName, "Projects");
    EXPECT_EQ(describe(list->content().entries()), fresh());
    notes->setSelectedFolderID(std::nullopt);
    notes->setSearchText("budget");
    // The note was made a minute before the first day's time, and the clock has since moved on by
    // one day, so its heading is now that of yesterday.
    EXPECT_EQ(labels().first(), "# Yesterday") << "a day later the newest note is yesterday's";
}
