#include "platform/date_format.h"
#include "store/notes_schema.h"
#include "store/note_search_index.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"
#include "store/text_snippet.h"

#include "support/temp_home.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace ombrin;

namespace {

class SearchTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
        SyncService::resetShared();
        store = NotesSchema::openInMemory();
        vm = std::make_unique<NotesViewModel>(store->mainContext());
    }
    void TearDown() override
    {
        vm.reset();
        SyncService::resetShared();
        VirtualTimeTest::TearDown();
    }
    LegacyNote add(const QString &title, const QString &transcript, std::optional<QString> summary = std::nullopt,
                   std::optional<QUuid> folder = std::nullopt)
    {
        LegacyNote note;
        note.id = QUuid::createUuid();
        note.title = title;
        note.transcript = transcript;
        note.summary = summary;
        note.folderID = folder;
        note.createdAt = note.updatedAt = QDateTime(QDate(2026, 3, 4), QTime(15, 6), Qt::UTC).addSecs(vm->listModel()->rowCount());
        vm->addNote(note);
        return note;
    }
    QStringList found(const QString &text)
    {
        vm->setSearchText(text);
        QStringList titles;
        for (const auto &n : vm->filteredNotes())
            titles << n.title;
        return titles;
    }
    std::optional<QString> snippet(const QString &transcript, const QString &text, std::optional<QString> summary = std::nullopt)
    {
        return TextSnippet::excerpt(transcript, summary, text);
    }

    std::unique_ptr<StoreContainer> store;
    std::unique_ptr<NotesViewModel> vm;
};

TEST_F(SearchTest, FilterByFolderAndCaseInsensitiveText)
{
    const QUuid work = QUuid::createUuid(), empty = QUuid::createUuid();
    for (const QUuid &folder : {work, empty})
        vm->createFolder({folder, QStringLiteral("F"), QStringLiteral("folder.fill"), QStringLiteral("blue"), QDateTime::currentDateTimeUtc()});
    add(QStringLiteral("plan"), QStringLiteral("say hello to the team"), std::nullopt, work);
    add(QStringLiteral("two  blanks"), QStringLiteral("x"));
    add(QString(), QStringLiteral("untitled"));
    add(QStringLiteral("café"), QStringLiteral("y"), QStringLiteral("Résumé of ŒUVRE"));

    vm->setSearchText(QString());
    EXPECT_EQ(vm->filteredNotes().size(), vm->notes().size());
    EXPECT_EQ(found(QStringLiteral("HELLO")), QStringList{"plan"});
    EXPECT_EQ(found(QStringLiteral("  ")), QStringList{"two  blanks"});
    EXPECT_EQ(found(QStringLiteral("Mar 4, 2026")), QStringList{""});
    // Composed and decomposed forms meet; accents still count.
    EXPECT_EQ(found(QStringLiteral("CAFE\u0301")), QStringList{"café"});
    EXPECT_EQ(found(QStringLiteral("resume")), QStringList());
    EXPECT_EQ(found(QStringLiteral("œuvre")), QStringList{"café"});

    vm->setSelectedFolderID(work);
    EXPECT_EQ(found(QString()), QStringList{"plan"});
    EXPECT_EQ(found(QStringLiteral("blanks")), QStringList());
    vm->setSelectedFolderID(empty);
    EXPECT_TRUE(found(QStringLiteral("e")).isEmpty());

    // An update is searchable at once.
    vm->setSelectedFolderID(std::nullopt);
    LegacyNote changed = vm->notes().last();
    changed.transcript = QStringLiteral("now about budgets");
    vm->updateNote(changed);
    EXPECT_EQ(found(QStringLiteral("budget")), QStringList{"plan"});
    EXPECT_TRUE(found(QStringLiteral("hello")).isEmpty());

    // Reloads after adds and deletes keep the search exact, for old rows and new ones.
    add(QStringLiteral("later"), QStringLiteral("BUDGETS again"));
    EXPECT_EQ(found(QStringLiteral("Budget")), QStringList({"later", "plan"}));
    vm->deleteNote(vm->notes().first().id);
    EXPECT_EQ(found(QStringLiteral("budget")), QStringList{"plan"});
    EXPECT_EQ(found(QStringLiteral("ab")), QStringList{"plan"});
}

TEST_F(SearchTest, FiltersAreBuiltAfterLoadInSlicesAndSearchIsExactMeanwhile)
{
    const int count = 3 * NoteSearchIndex::sliceSize;
    QStringList expected;
    for (int i = 0; i < count; ++i) {
        const bool hit = i % 7 == 0;
        add(QStringLiteral("n%1").arg(i), hit ? QStringLiteral("the Needle here") : QStringLiteral("other words"));
        if (hit)
            expected.prepend(QStringLiteral("n%1").arg(i));
    }
    NotesViewModel fresh(store->mainContext());
    NoteSearchIndex &index = *fresh.searchIndex();
    const SearchNeedle needle(QStringLiteral("needle"));
    EXPECT_FALSE(index.isComplete());
    auto foundIn = [&](NotesViewModel &m) {
        m.setSearchText(QStringLiteral("NEEDLE"));
        QStringList titles;
        for (const auto &row : m.filteredRows())
            titles << row.title;
        return titles;
    };
    EXPECT_EQ(foundIn(fresh), expected);

    // One turn of the event loop builds one slice, not all.
    QCoreApplication::processEvents();
    const auto &rows = fresh.listModel()->rows();
    EXPECT_TRUE(index.hasEntry(rows.first().id));
    EXPECT_FALSE(index.hasEntry(rows.last().id));
    for (int turns = 0; turns < count && !index.isComplete(); ++turns)
        QCoreApplication::processEvents();
    ASSERT_TRUE(index.isComplete());
    int ruledOut = 0;
    for (const auto &row : rows)
        ruledOut += !index.mayContain(row.id, needle);
    EXPECT_GT(ruledOut, count / 2);
    for (const auto &row : rows) {
        if (row.title == expected.first()) {
            EXPECT_TRUE(index.mayContain(row.id, needle));
        }
    }
    EXPECT_EQ(foundIn(fresh), expected);
    EXPECT_EQ(fresh.searchSnippet(fresh.filteredRows().first().id), QStringLiteral("the Needle here..."));
}

// Slices held (as at start-up, until the first paint) wait, whether they were posted before the hold
// or after it; search stays exact meanwhile, and the release builds every index that waited.
TEST_F(SearchTest, HeldSlicesWaitForTheReleaseAndSearchStaysExact)
{
    const int count = 2 * NoteSearchIndex::sliceSize;
    for (int i = 0; i < count; ++i)
        add(QStringLiteral("n%1").arg(i), i == 5 ? QStringLiteral("the Needle here") : QStringLiteral("other words"));
    NotesViewModel postedBefore(store->mainContext());
    NoteSearchIndex::holdSlices();
    // Released however the test ends, so no later test finds the slices held.
    const auto release = qScopeGuard([] { NoteSearchIndex::releaseSlices(); });
    NotesViewModel postedAfter(store->mainContext());
    for (int turns = 0; turns < 2 * count; ++turns)
        QCoreApplication::processEvents();
    for (NotesViewModel *m : {&postedBefore, &postedAfter}) {
        EXPECT_FALSE(m->searchIndex()->hasEntry(m->listModel()->rows().first().id));
        m->setSearchText(QStringLiteral("needle"));
        ASSERT_EQ(m->filteredRows().size(), 1);
        EXPECT_EQ(m->filteredRows().first().title, QStringLiteral("n5"));
    }

    NoteSearchIndex::releaseSlices();
    for (int turns = 0; turns < 2 * count && !(postedBefore.searchIndex()->isComplete() && postedAfter.searchIndex()->isComplete()); ++turns)
        QCoreApplication::processEvents();
    EXPECT_TRUE(postedBefore.searchIndex()->isComplete());
    EXPECT_TRUE(postedAfter.searchIndex()->isComplete());
}

// Notes added one by one outgrow the room the filters were laid out with at the load; the filters
// are laid out again and still answer exactly, for the notes before and after, and after deletes.
TEST_F(SearchTest, FiltersGrowPastTheirRoomAndStayExact)
{
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        const bool hit = i % 9 == 0;
        add(QStringLiteral("n%1").arg(i), hit ? QStringLiteral("a Quokka here") : QStringLiteral("no such animal"));
        if (hit)
            expected.prepend(QStringLiteral("n%1").arg(i));
    }
    ASSERT_TRUE(vm->searchIndex()->isComplete());
    EXPECT_EQ(found(QStringLiteral("quokka")), expected);
    const SearchNeedle needle(QStringLiteral("quokka"));
    int ruledOut = 0;
    for (const auto &row : vm->listModel()->rows())
        ruledOut += !vm->searchIndex()->mayContain(row.id, needle);
    EXPECT_EQ(ruledOut, 300 - expected.size());

    // A deleted note's place is taken by the next one, which answers for its own text only.
    vm->deleteNote(vm->listModel()->rows().last().id);
    expected.removeLast();
    add(QStringLiteral("late"), QStringLiteral("plain words"));
    EXPECT_EQ(found(QStringLiteral("quokka")), expected);
    EXPECT_EQ(found(QStringLiteral("plain")), QStringList{"late"});
}

// Text that only a note's translation holds is found, whichever way the search reads the notes: one by
// one before the filters are built, in one pass for many, from the built filters, and after the
// translation changed.
TEST_F(SearchTest, FindsTextOnlyTheTranslationHolds)
{
    const int count = 2 * NoteSearchIndex::sliceSize;
    QUuid translated;
    for (int i = 0; i < count; ++i) {
        LegacyNote note = add(QStringLiteral("n%1").arg(i), QStringLiteral("we meet at the crossing"), QStringLiteral("Crossing"));
        if (i == 7) {
            translated = note.id;
            note.translation = QStringLiteral("Wir treffen uns am Zebrastreifen, Größe egal");
            note.translationLanguage = QStringLiteral("de");
            vm->updateNote(note);
        }
    }
    const QStringList hit{QStringLiteral("n7")};
    EXPECT_EQ(found(QStringLiteral("ZEBRASTREIFEN")), hit);
    EXPECT_EQ(found(QStringLiteral("größe")), hit);

    auto foundIn = [](NotesViewModel &m, const QString &text) {
        m.setSearchText(text);
        QStringList titles;
        for (const auto &row : m.filteredRows())
            titles << row.title;
        return titles;
    };
    // Before any filter is built: more notes than a slice are read in one pass, a few one by one.
    NotesViewModel fresh(store->mainContext());
    ASSERT_FALSE(fresh.searchIndex()->isComplete());
    EXPECT_EQ(foundIn(fresh, QStringLiteral("zebrastreifen")), hit);
    QCoreApplication::processEvents(); // one slice built: the rest are fewer than a slice
    ASSERT_FALSE(fresh.searchIndex()->isComplete());
    EXPECT_EQ(foundIn(fresh, QStringLiteral("zebrastreifen")), hit);
    for (int turns = 0; turns < count && !fresh.searchIndex()->isComplete(); ++turns)
        QCoreApplication::processEvents();
    ASSERT_TRUE(fresh.searchIndex()->isComplete());
    EXPECT_EQ(foundIn(fresh, QStringLiteral("zebrastreifen")), hit);

    LegacyNote changed = *vm->note(translated);
    changed.translation = QStringLiteral("Nos vemos en el paso de cebra");
    vm->updateNote(changed);
    EXPECT_EQ(found(QStringLiteral("cebra")), hit);
    EXPECT_TRUE(found(QStringLiteral("zebrastreifen")).isEmpty());
}

// The byte search looks at sixteen places at a time: hits and near misses at every place of texts
// around that width, against the plain search.
TEST(SearchBytes, HoldsAgreesWithPlainSearchAtEveryPlace)
{
    const std::string needles[] = {"n", "ne", "nee", "needle", "needle in a haystack!"};
    for (const std::string &needle : needles) {
        std::string nearMiss = needle;
        if (nearMiss.size() > 2)
            nearMiss[1] = 'X';
        for (size_t length = 0; length <= 40; ++length) {
            for (size_t at = 0; at + needle.size() <= length; ++at) {
                for (const std::string &put : {needle, nearMiss}) {
                    std::string text(length, '.');
                    text.replace(at, put.size(), put);
                    EXPECT_EQ(NoteSearchIndex::holds(text, needle), text.find(needle) != std::string::npos)
                        << text << " / " << needle;
                }
            }
            EXPECT_FALSE(NoteSearchIndex::holds(std::string(length, '.'), needle));
        }
    }
    EXPECT_TRUE(NoteSearchIndex::holds("", ""));
}

TEST_F(SearchTest, SnippetCutsThirtyBeforeAndAHundredFromThere)
{
    const QString lead10 = QString(10, QLatin1Char('a'));
    const QString lead30 = QString(30, QLatin1Char('a'));
    const QString lead31 = QString(31, QLatin1Char('a'));
    const QString tail = QString(200, QLatin1Char('z'));
    EXPECT_EQ(snippet(lead10 + QStringLiteral("HIT") + tail, QStringLiteral("hit")), (lead10 + "HIT" + tail).left(100) + "...");
    EXPECT_EQ(snippet(lead30 + QStringLiteral("hit") + tail, QStringLiteral("HIT")), (lead30 + "hit" + tail).left(100) + "...");
    EXPECT_EQ(snippet(lead31 + QStringLiteral("hit") + tail, QStringLiteral("hit")), "..." + (lead31 + "hit" + tail).mid(1, 100) + "...");
    const QString fifty = QStringLiteral("01234hit") + QString(42, QLatin1Char('-'));
    EXPECT_EQ(snippet(fifty, QStringLiteral("hit")), fifty + "...");
    EXPECT_EQ(snippet(fifty, QString()), std::nullopt);

    // Characters are what the reader sees: a flag, an accented letter and an emoji family each count once.
    const QString flag = QString::fromUcs4(U"\U0001F1E9\U0001F1EA");
    const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QString clusters;
    for (int i = 0; i < 40; ++i)
        clusters += (i % 3 == 0 ? QStringLiteral("u\u0308") : i % 3 == 1 ? QStringLiteral("e\u0301") : family);
    const QString text = clusters + QStringLiteral("needle") + clusters + clusters;
    const auto cut = snippet(text, QStringLiteral("NEEDLE"));
    ASSERT_TRUE(cut);
    ASSERT_TRUE(cut->startsWith(QStringLiteral("...")));
    ASSERT_TRUE(cut->endsWith(QStringLiteral("...")));
    const QString body = cut->mid(3, cut->size() - 6);
    EXPECT_TRUE(text.contains(body));
    EXPECT_EQ(TextSnippet::leftCharacters(body, 30) + QStringLiteral("needle"), body.left(TextSnippet::leftCharacters(body, 36).size()));
    EXPECT_EQ(TextSnippet::leftCharacters(body, 100), body);
    EXPECT_LT(TextSnippet::leftCharacters(body, 99).size(), body.size());

    const QString flags = QString(35, QLatin1Char('x')) + flag + flag + QStringLiteral("hit");
    EXPECT_EQ(snippet(flags, QStringLiteral("hit")), "..." + flags.mid(7) + "...");

    // Far into a long text the cut is the same, also when the text just before the hit is a run of
    // flags whose pairing depends on where the run starts.
    const QString longLead = QString(3000, QLatin1Char('x'));
    EXPECT_EQ(snippet(longLead + QStringLiteral("hit") + tail, QStringLiteral("hit")),
              "..." + (longLead.right(30) + QStringLiteral("hit") + tail).left(100) + "...");
    QString flagRun;
    for (int i = 0; i < 61; ++i)
        flagRun += flag;
    const QString afterFlags = QString(500, QLatin1Char('x')) + QStringLiteral("y") + flagRun + QStringLiteral("hit");
    QString lastFlags;
    for (int i = 0; i < 30; ++i)
        lastFlags += flag;
    EXPECT_EQ(snippet(afterFlags, QStringLiteral("hit")), "..." + lastFlags + QStringLiteral("hit") + "...");
    const QString oddRun = QString(500, QLatin1Char('x')) + flagRun + flag.left(2) + QStringLiteral("hit");
    EXPECT_TRUE(snippet(oddRun, QStringLiteral("hit"))->endsWith(flag.left(2) + QStringLiteral("hit...")));

    // A letter whose lower case is longer must not shift the cut.
    const QString dotted = QString(35, QChar(0x0130)) + QStringLiteral("Find me");
    EXPECT_EQ(snippet(dotted, QStringLiteral("find")), "..." + dotted.mid(5) + "...");
}

TEST_F(SearchTest, SnippetFallsBackToTheSummaryOnly)
{
    const QString summary = QStringLiteral("The Budget was discussed ") + QString(100, QLatin1Char('.'));
    EXPECT_EQ(snippet(QStringLiteral("nothing"), QStringLiteral("budget"), summary),
              QStringLiteral("Summary: ") + summary.left(80) + QStringLiteral("..."));
    EXPECT_EQ(snippet(QStringLiteral("nothing"), QStringLiteral("budget"), QStringLiteral("Budget")), QStringLiteral("Summary: Budget..."));
    EXPECT_EQ(snippet(QStringLiteral("nothing"), QStringLiteral("budget")), std::nullopt);
    EXPECT_EQ(snippet(QStringLiteral("nothing"), QStringLiteral("budget"), QStringLiteral("other")), std::nullopt);

    const LegacyNote byTitle = add(QStringLiteral("Budget"), QStringLiteral("words"));
    vm->setSearchText(QStringLiteral("budget"));
    ASSERT_EQ(vm->filteredNotes().size(), 1);
    EXPECT_EQ(vm->searchSnippet(vm->filteredNotes().first()), std::nullopt);
}

} // namespace
