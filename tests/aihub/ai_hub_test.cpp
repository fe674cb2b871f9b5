/*
 * Tests the AI hub of one note: how summary options, languages, typed questions and custom tools
 * become the seed of a conversation, and how favourites and tools are stored. The fixture builds
 * the hub on the note, view model and favourites set up by its base; a hub action changes the
 * route, and the tests read it back through seed(). Favourites and tools are kept in the app
 * group's preferences, where the tests check what was written and also plant data for a fresh
 * store to load.
 */
#include "aihub/ai_hub_model.h"
#include "aihub/ai_tool_store.h"
#include "aihub/favorites_store.h"
#include "chat/chat_session.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/uuid_text.h"
#include "hub_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

Preferences &group()
{
    return Preferences::suite(Preferences::appGroupSuite);
}

class AIHubTest : public test::HubNotesTest
{
protected:
    void SetUp() override
    {
        HubNotesTest::SetUp();
        // The base SetUp creates the note, the view model and the favourites, so it has to run
        // first.
        noteID = note.id;
        hub = std::make_unique<AIHubModel>(noteID, *notes, *favorites);
    }
    void TearDown() override
    {
        // The hub was built on objects owned by the base fixture, so it goes before they are torn
        // down.
        hub.reset();
        HubNotesTest::TearDown();
    }
    // Only valid while the route holds a seed. Before the first action there may be no route to
    // read, and after openConversation() std::get throws because the variant holds the other type.
    SeedTurn seed() const { return std::get<SeedTurn>(*hub->route()); }

    std::unique_ptr<AIHubModel> hub;
    QUuid noteID;
};

TEST_F(AIHubTest, EachActionBecomesItsSeed)
{
    EXPECT_EQ(hub->selectedTab(), HubTab::Summary);
    EXPECT_EQ(hub->lengthCaption(), "Medium");

    hub->runOption(HubActions::summaryOptions().at(1));
    EXPECT_EQ(seed(), (SeedTurn{HubActions::summaryOptions().at(1).prompt, "detailed_summary", "Detailed",
                                QString("Detailed"), "medium"}));
    // 0x2014 is the em dash; finding it shows that the prompt's text outside ASCII was decoded
    // correctly.
    EXPECT_TRUE(seed().apiMessage.contains(QChar(0x2014)));

    hub->setShowMoreLanguages(true);
    // A value between two steps goes to the nearest one: 3.5 ends as "longest", and 0.4 further
    // down as "shortest".
    hub->setLengthSlider(3.5);
    hub->runTranslation("Japanese");
    // Choosing a language also folds the long language list again.
    EXPECT_FALSE(hub->showMoreLanguages());
    EXPECT_EQ(seed(), (SeedTurn{"Japanese", "translate", "Translate to Japanese", QString("Translate: Japanese"), "longest"}));

    hub->setLengthSlider(0.4);
    // Only spaces and tabs: the input is ignored, the text stays in the field and the route keeps
    // the translation.
    hub->setInputText(" \t ");
    hub->sendInput();
    EXPECT_EQ(hub->inputText(), " \t ");
    EXPECT_EQ(seed().templateName, "translate"); // the blank question changed nothing
    // Spaces and tabs are trimmed from both ends before sending, and the field is cleared
    // afterwards.
    hub->setInputText("  What was decided?\t");
    hub->sendInput();
    EXPECT_EQ(hub->inputText(), "");
    EXPECT_EQ(seed(), (SeedTurn{"What was decided?", "custom", "What was decided?", std::nullopt, "shortest"}));
    // Trimming covers spaces and tabs but not line breaks, so a lone newline counts as a question
    // and is sent as it is.
    hub->setInputText("\n");
    hub->sendInput();
    EXPECT_EQ(seed().apiMessage, "\n");

    CustomTool tool{QUuid::createUuid(), "Tweet", "", "Make it short.", QString("concise")};
    hub->runTool(tool);
    // The tool's style name is looked up and its wording added as a sentence after the
    // instructions, so "concise" itself does not appear in the prompt.
    EXPECT_EQ(seed(), (SeedTurn{"Make it short. Write in a brief, no fluff, just the essentials.", "custom", "Tweet",
                                QString("Tweet"), "shortest"}));

    hub->openConversation();
    EXPECT_TRUE(std::holds_alternative<OpenConversation>(*hub->route()));
    // Routes of different kinds differ even when both are default-made; two seeds with equal
    // fields are equal.
    EXPECT_NE(ConversationRoute(OpenConversation{}), ConversationRoute(SeedTurn{}));
    EXPECT_EQ(ConversationRoute(HubActions::translationSeed("German", "short")),
              ConversationRoute(HubActions::translationSeed("German", "short")));
}

TEST_F(AIHubTest, TabsKeysAndPendingTab)
{
    EXPECT_EQ(HubActions::translateKey("Chinese (Simplified)"), "translate:Chinese (Simplified)");
    // The prefix names the kind of action, so keys of different kinds cannot collide in the one
    // list of favourites.
    EXPECT_EQ(HubActions::optionKey("summary", HubActions::summaryOptions().first()), "summary:short_summary");
    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(HubActions::toolKey(id), "custom:" + uuidText(id));

    std::optional<HubTab> pending = HubTab::Translate;
    hub->applyPendingTab(pending);
    EXPECT_EQ(hub->selectedTab(), HubTab::Translate);
    // Applying the request also empties it, so the second call below finds nothing and leaves the
    // user's own choice, Custom, in place.
    EXPECT_FALSE(pending);
    hub->selectTab(HubTab::Custom);
    hub->applyPendingTab(pending);
    EXPECT_EQ(hub->selectedTab(), HubTab::Custom);
    pending = HubTab::Ask;
    hub->applyPendingTab(pending);
    // A request for the Ask tab is not ignored: it moves the hub from Custom to Summary.
    EXPECT_EQ(hub->selectedTab(), HubTab::Summary);
    EXPECT_EQ(hubTabFromString("Translate"), HubTab::Translate);
    EXPECT_EQ(shownHubTabs().size(), 5);
}

TEST_F(AIHubTest, ConversationCountAndClear)
{
    notes->saveChatMessages(noteID, R"([{"role":"divider","content":"D"},{"role":"user","content":"Q"},{"role":"assistant","content":"A"}])");
    hub->refreshConversationCount();
    // The divider is not counted: three stored messages give 2, the question and the answer.
    EXPECT_EQ(hub->conversationCount(), 2);

    // An open chat sees the clearing too.
    ChatSession &open = ChatSessions::shared().session(noteID, *notes);
    ASSERT_EQ(open.messages().size(), 3);
    hub->clearConversation();
    EXPECT_EQ(hub->conversationCount(), 0);
    EXPECT_TRUE(open.messages().isEmpty());
    // Clearing stores an empty list and does not remove the entry.
    EXPECT_EQ(notes->chatMessages(noteID), "[]");

    notes->saveChatMessages(noteID, "not json");
    hub->refreshConversationCount();
    EXPECT_EQ(hub->conversationCount(), 0);
}

TEST_F(AIHubTest, FavouritesStoreSortedWithoutDuplicates)
{
    EXPECT_TRUE(favorites->favoriteKeys().isEmpty());
    // Reading the favourites writes nothing; the key first appears with a toggle.
    EXPECT_FALSE(group().contains(FavoritesStore::storageKey));

    favorites->toggle("translate:German");
    favorites->toggle("custom:ABC");
    // Toggled in the other order, but stored sorted.
    EXPECT_EQ(group().stringList(FavoritesStore::storageKey), (QStringList{"custom:ABC", "translate:German"}));
    favorites->toggle("custom:ABC");
    favorites->toggle("translate:German");
    // Removing the last favourite leaves an empty list under the key, not a missing key.
    EXPECT_EQ(group().stringList(FavoritesStore::storageKey), QStringList());

    QSignalSpy notices(favorites.get(), &FavoritesStore::favoriteKeysChanged);
    favorites->remove("summary:nothing");
    // Removing a key that is not there sends no change signal.
    EXPECT_EQ(notices.count(), 0);

    // Three entries with one repeated load as two. The next toggle writes the whole list back,
    // sorted and without the repeat; a key that matches no known action is kept too.
    group().setStringList(FavoritesStore::storageKey, {"summary:b", "rewrite:a", "summary:b"});
    FavoritesStore reloaded;
    EXPECT_EQ(reloaded.favoriteKeys().size(), 2);
    reloaded.toggle("stale:key");
    EXPECT_EQ(group().stringList(FavoritesStore::storageKey), (QStringList{"rewrite:a", "stale:key", "summary:b"}));
}

TEST_F(AIHubTest, CustomToolListDecoding)
{
    const QString id = uuidText(QUuid::createUuid());
    // The rows show which fields are strict. The detail may be empty but not missing, the id must
    // be a valid UUID, and the style may be missing or null but not a number. Unknown fields are
    // ignored.
    struct Row
    {
        QString json;
        int tools; // -1: the list does not decode
    } rows[] = {
        {"[]", 0},
        {QString(R"([{"id":"%1","name":"A","detail":"","instructions":"x"}])").arg(id), 1},
        {QString(R"([{"id":"%1","name":"A","detail":"","instructions":"x","style":null,"other":1}])").arg(id), 1},
        {QString(R"([{"id":"%1","name":"A","instructions":"x"}])").arg(id), -1},
        {R"([{"id":"nope","name":"A","detail":"","instructions":"x"}])", -1},
        {QString(R"([{"id":"%1","name":"A","detail":"","instructions":"x","style":3}])").arg(id), -1},
        {"{}", -1},
    };
    for (const Row &row : rows) {
        const auto tools = CustomTool::decodeList(row.json.toUtf8());
        // Using -1 keeps a list that fails to decode apart from an empty one that decodes to 0.
        EXPECT_EQ(tools ? int(tools->size()) : -1, row.tools) << row.json.toStdString();
    }
    // An unknown style adds nothing to the prompt, yet it is kept through encoding and decoding.
    CustomTool unknown{QUuid::createUuid(), "N", "d", "Do it.", QString("shouting")};
    EXPECT_EQ(unknown.prompt(), "Do it.");
    EXPECT_EQ(CustomTool::decodeList(CustomTool::encodeList({unknown}))->first(), unknown);
    CustomTool empty{QUuid::createUuid(), "N", "", "", QString("casual")};
    // With empty instructions the style sentence still begins with its joining space; the prompt
    // is not trimmed.
    EXPECT_EQ(empty.prompt(), " Write in a relaxed, conversational.");
}

TEST_F(AIHubTest, ToolStoreMigratesOnceAndDeletingRemovesTheStar)
{
    CustomTool older{QUuid::createUuid(), "Old", "", "x", std::nullopt};
    // Planted in the standard preferences, from where the first use of the store copies it to the
    // app group.
    Preferences::standard().setData(AIToolStore::storageKey, CustomTool::encodeList({older}));
    EXPECT_EQ(AIToolStore::shared().tools(), QList<CustomTool>{older});

    // A later start does not copy again, even though the old list is still there.
    AIToolStore::shared().removeTool(older.id);
    // Forces the next call to load again. An emptied list must count as already copied, or the
    // deleted tool would come back from the old place.
    AIToolStore::resetShared();
    EXPECT_TRUE(AIToolStore::shared().tools().isEmpty());

    CustomTool tool{QUuid::createUuid(), "Tweet", "", "Short.", std::nullopt};
    AIToolStore::shared().add(tool);
    tool.name = "Tweet it";
    AIToolStore::shared().update(tool);
    // No stored tool has this one's id, so the update neither changes nor adds anything.
    AIToolStore::shared().update(CustomTool{});
    ASSERT_EQ(AIToolStore::shared().tools().size(), 1);
    EXPECT_EQ(AIToolStore::shared().tools().first().name, "Tweet it");

    favorites->toggle(HubActions::toolKey(tool.id));
    // Deleting through the hub, and not through the store alone, also removes the tool's key from
    // the favourites.
    hub->deleteTool(tool);
    EXPECT_TRUE(AIToolStore::shared().tools().isEmpty());
    EXPECT_FALSE(favorites->contains(HubActions::toolKey(tool.id)));
    EXPECT_EQ(CustomTool::decodeList(*group().data(AIToolStore::storageKey))->size(), 0);
}

TEST_F(AIHubTest, AToolListThatCannotBeReadIsKeptAsideBeforeAnythingReplacesIt)
{
    // The JSON breaks off after the last colon, so the list cannot be decoded.
    const QByteArray unreadable = R"([{"id":"A1","name":"Résumé für Kunden","instructions":)";
    group().setData(AIToolStore::storageKey, unreadable);
    AIToolStore::resetShared();
    EXPECT_TRUE(AIToolStore::shared().tools().isEmpty());
    // The unreadable value leaves the preferences as soon as it is loaded, before a new tool is
    // written in its place.
    EXPECT_FALSE(group().contains(AIToolStore::storageKey));

    CustomTool tool{QUuid::createUuid(), "Neu", "", "Kurz.", std::nullopt};
    AIToolStore::shared().add(tool);
    EXPECT_EQ(CustomTool::decodeList(*group().data(AIToolStore::storageKey)), QList<CustomTool>{tool});

    const QDir folder(Paths::appGroupDir());
    // The end of the name varies, so the file is found by pattern; exactly one copy may exist.
    const QStringList aside = folder.entryList({QStringLiteral("custom_ai_tools_v1.unreadable-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(folder.filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Compared byte for byte, so the old text, umlauts included, is kept just as it was.
    EXPECT_EQ(kept.readAll(), unreadable);
    // The copy holds the user's own text, so neither the group nor other users may read it.
    EXPECT_EQ(kept.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

} // namespace
} // namespace ombrin
