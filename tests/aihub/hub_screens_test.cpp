#include "aihub/ai_hub_view.h"
#include "aihub/ai_tool_store.h"
#include "aihub/favorites_store.h"
#include "aihub/hub_rows.h"
#include "aihub/new_ai_tool_sheet.h"
#include "chat/answer_length_row.h"
#include "chat/chat_session.h"
#include "ui/app_accent.h"
#include "ui/app_theme.h"
#include "ui/presentation.h"
#include "ui/slim_slider.h"
#include "hub_fixture.h"
#include "support/fake_backend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

QStringList names(const QList<HubRow *> &rows)
{
    QStringList out;
    for (HubRow *row : rows)
        out << row->objectName();
    return out;
}

// The entries of a row's menu as it would open now.
QStringList menuEntries(HubRow *row)
{
    QMenu *menu = row->optionsButton() ? row->optionsButton()->menu() : nullptr;
    if (!menu)
        return {};
    Q_EMIT menu->aboutToShow();
    QStringList out;
    for (QAction *action : menu->actions())
        out << action->text();
    return out;
}

void trigger(HubRow *row, const QString &entry)
{
    QMenu *menu = row->optionsButton()->menu();
    Q_EMIT menu->aboutToShow();
    for (QAction *action : menu->actions())
        if (action->text() == entry)
            return action->trigger();
    ADD_FAILURE() << "no entry " << entry.toStdString();
}

QMessageBox *openAlert()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

void press(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons())
        if (button->text() == text)
            return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
}

class HubScreenTest : public test::HubNotesTest
{
protected:
    void SetUp() override
    {
        HubNotesTest::SetUp();
        backend = std::make_unique<test::FakeBackend>();
        backend->acceptRegistrations();
        backend->on("POST", "/api/v1/chat/", test::ScriptedReply::json({{"reply", "Done."}}));
        backend->useAsBackend();
    }
    void TearDown() override
    {
        window.reset();
        HubNotesTest::TearDown();
    }
    // A hub in a window of its own, laid out offscreen.
    AIHubView &makeHub(bool embedded = true)
    {
        window = std::make_unique<QWidget>();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(480, 760);
        hub = new AIHubView(note, embedded, *notes, *favorites, window.get());
        hub->resize(window->size());
        window->show();
        return *hub;
    }
    void select(HubTab tab) { hub->tabButton(tab)->click(); }

    // The chat a hub action opens sends its turn here.
    std::unique_ptr<test::FakeBackend> backend;
    std::unique_ptr<QWidget> window;
    AIHubView *hub = nullptr;
};

TEST_F(HubScreenTest, FreshHubAndItsTabs)
{
    makeHub();
    EXPECT_EQ(hub->model().selectedTab(), HubTab::Summary);
    EXPECT_TRUE(hub->tabButton(HubTab::Summary)->isChecked());
    EXPECT_EQ(hub->header(), nullptr) << "the embedded hub has no header";
    EXPECT_FALSE(hub->conversationRow()->isVisible());
    EXPECT_EQ(hub->lengthRow()->slider()->value(), 2);
    EXPECT_EQ(hub->lengthRow()->stepLabel()->text(), "Medium");

    struct Row
    {
        HubTab tab;
        QStringList rows;
        QList<bool> dividers;
    };
    const Row rows[] = {
        {HubTab::Summary,
         {"short_summary", "detailed_summary", "bullet_points", "meeting_minutes", "action_items"},
         {true, true, true, true, false}},
        {HubTab::Rewrite,
         {"rewrite_rephrase", "rewrite_structure", "rewrite_professional", "rewrite_grammar", "rewrite_simplify"},
         {true, true, true, true, false}},
        {HubTab::Translate,
         {"translate:English", "translate:Chinese (Simplified)", "translate:Cantonese", "translate:Spanish",
          "translate:Japanese", "translate:Korean", "translate:French", "translate:German", "moreLanguages"},
         {true, true, true, true, true, true, true, true, false}},
        {HubTab::Favorites, {}, {}},
        {HubTab::Custom, {}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(toString(row.tab).toStdString());
        select(row.tab);
        EXPECT_EQ(hub->model().selectedTab(), row.tab);
        for (HubTab other : shownHubTabs())
            EXPECT_EQ(hub->tabButton(other)->isChecked(), other == row.tab);
        EXPECT_EQ(names(hub->rows()), row.rows);
        QList<bool> dividers;
        for (HubRow *r : hub->rows())
            dividers << (r->dividerInset() >= 0);
        EXPECT_EQ(dividers, row.dividers);
        EXPECT_EQ(hub->emptyState() != nullptr, row.rows.isEmpty());
    }
    // The more-languages row has no menu; the others have one.
    select(HubTab::Translate);
    EXPECT_EQ(hub->rows().last()->optionsButton(), nullptr);
    EXPECT_NE(hub->rows().first()->optionsButton(), nullptr);
}

TEST_F(HubScreenTest, FavouritesFollowTheTablesNotTheStarringOrder)
{
    CustomTool tool;
    tool.name = "Recap";
    tool.instructions = "Recap it.";
    AIToolStore::shared().add(tool);
    makeHub();

    // Starred from the rows' menus, in an order unlike the tables'.
    select(HubTab::Custom);
    trigger(hub->rows().first(), "Add to Favorites");
    select(HubTab::Translate);
    trigger(hub->rows().at(4), "Add to Favorites"); // Japanese
    select(HubTab::Summary);
    trigger(hub->rows().last(), "Add to Favorites"); // action items
    select(HubTab::Rewrite);
    trigger(hub->rows().at(1), "Add to Favorites");
    select(HubTab::Summary);
    EXPECT_EQ(menuEntries(hub->rows().last()), QStringList{"Remove from Favorites"});
    EXPECT_EQ(menuEntries(hub->rows().first()), QStringList{"Add to Favorites"});
    trigger(hub->rows().first(), "Add to Favorites");
    favorites->toggle("custom:00000000-0000-0000-0000-000000000001"); // a tool that no longer exists

    select(HubTab::Favorites);
    const QStringList expected{"short_summary", "action_items", "rewrite_structure", "translate:Japanese",
                               HubActions::toolKey(tool.id)};
    EXPECT_EQ(names(hub->rows()), expected);
    for (HubRow *row : hub->rows())
        EXPECT_GE(row->dividerInset(), 0) << "every favourite row has its divider";

    // Unstarring in the tab takes the row away at once.
    trigger(hub->rows().at(1), "Remove from Favorites");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(names(hub->rows()).contains("action_items"));
    EXPECT_FALSE(favorites->contains("summary:action_items"));

    // With only the stale key left, the empty state shows.
    for (const QString &key : QStringList{"summary:short_summary", "rewrite:rewrite_structure", "translate:Japanese",
                                          HubActions::toolKey(tool.id)})
        favorites->toggle(key);
    EXPECT_TRUE(hub->rows().isEmpty());
    EXPECT_NE(hub->emptyState(), nullptr);
    EXPECT_EQ(favorites->favoriteKeys().size(), 1);
}

TEST_F(HubScreenTest, ActionsOpenTheirChatInsideTheHub)
{
    makeHub();
    hub->rows().at(1)->click();
    ASSERT_TRUE(hub->model().route());
    EXPECT_EQ(std::get<SeedTurn>(*hub->model().route()).templateName, "detailed_summary");
    ASSERT_NE(hub->chatView(), nullptr);
    EXPECT_TRUE(hub->chatView()->isVisible());
    hub->goBack();
    EXPECT_FALSE(hub->model().route()) << "back on the tabs";
    EXPECT_EQ(hub->chatView(), nullptr);

    struct Row
    {
        QString text;
        bool sendable;
    };
    for (const Row &row : {Row{"", false}, Row{" \t ", false}, Row{"\n", true}, Row{" Why?", true}}) {
        SCOPED_TRACE(row.text.toStdString());
        hub->askField()->setPlainText(row.text);
        EXPECT_EQ(hub->sendButton()->isEnabled(), row.sendable);
    }
    hub->sendButton()->click();
    ASSERT_TRUE(hub->model().route());
    EXPECT_EQ(std::get<SeedTurn>(*hub->model().route()).apiMessage, "Why?");
    EXPECT_TRUE(hub->askField()->toPlainText().isEmpty());
    EXPECT_FALSE(hub->sendButton()->isEnabled());
    hub->goBack();

    // The answer-length slider sets the length the next seed asks for.
    SlimSlider *slider = hub->lengthRow()->slider();
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, 10));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, 10));
    EXPECT_EQ(hub->lengthRow()->stepLabel()->text(), "Longest");
    EXPECT_EQ(slider->value(), 4);
    select(HubTab::Translate);
    hub->rows().at(3)->click();
    ASSERT_TRUE(hub->model().route());
    EXPECT_EQ(std::get<SeedTurn>(*hub->model().route()).responseLength, "longest");
}

TEST_F(HubScreenTest, ConversationRowCountsAndClears)
{
    EXPECT_EQ(AIHubView::conversationCountText(1), "1 message");
    EXPECT_EQ(AIHubView::conversationCountText(3), "3 messages");
    notes->saveChatMessages(note.id, R"([{"role":"divider","content":"Detailed"},{"role":"user","content":"a"},)"
                                     R"({"role":"assistant","content":"b"}])");
    makeHub();
    EXPECT_TRUE(hub->conversationRow()->isVisible());
    EXPECT_EQ(hub->model().conversationCount(), 2);

    static_cast<QAbstractButton *>(hub->conversationRow())->click();
    ASSERT_TRUE(hub->model().route());
    EXPECT_TRUE(std::holds_alternative<OpenConversation>(*hub->model().route()));
    ASSERT_NE(hub->chatView(), nullptr);
    EXPECT_EQ(hub->chatView()->session()->messages().size(), 3);
    hub->goBack();

    hub->confirmClearConversation();
    QMessageBox *box = openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Clear this conversation?");
    EXPECT_EQ(box->informativeText(), "This can't be undone.");
    press(box, "Cancel");
    EXPECT_EQ(hub->model().conversationCount(), 2);
    hub->confirmClearConversation();
    press(openAlert(), "Clear");
    EXPECT_FALSE(hub->conversationRow()->isVisible());
    EXPECT_EQ(notes->chatMessages(note.id), "[]");
}

TEST_F(HubScreenTest, ToolsAreMadeEditedAndDeleted)
{
    makeHub();
    select(HubTab::Custom);
    ASSERT_NE(hub->emptyState(), nullptr);
    auto *circle = hub->emptyState()->findChild<QAbstractButton *>("newToolCircle");
    ASSERT_NE(circle, nullptr);
    circle->click();
    auto *sheet = window->findChild<NewAIToolSheet *>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "New AI Tool");
    sheet->setName("Recap");
    sheet->setInstructions("Recap it.");
    sheet->saveButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(AIToolStore::shared().tools().size(), 1);
    const CustomTool made = AIToolStore::shared().tools().first();
    EXPECT_EQ(names(hub->rows()), (QStringList{HubActions::toolKey(made.id), "newTool"}));
    EXPECT_EQ(menuEntries(hub->rows().first()), (QStringList{"Edit", "Add to Favorites", "Delete"}));

    trigger(hub->rows().first(), "Edit");
    sheet = window->findChild<NewAIToolSheet *>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "Edit AI Tool");
    sheet->setName("Weekly recap");
    sheet->save();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(AIToolStore::shared().tools().size(), 1);
    EXPECT_EQ(AIToolStore::shared().tools().first().id, made.id);
    EXPECT_EQ(AIToolStore::shared().tools().first().name, "Weekly recap");

    trigger(hub->rows().first(), "Add to Favorites");
    trigger(hub->rows().first(), "Delete");
    QMessageBox *box = openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Delete “Weekly recap”?"));
    press(box, "Cancel");
    EXPECT_EQ(AIToolStore::shared().tools().size(), 1);
    trigger(hub->rows().first(), "Delete");
    press(openAlert(), "Delete");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(AIToolStore::shared().tools().isEmpty());
    EXPECT_FALSE(favorites->contains(HubActions::toolKey(made.id)));
    EXPECT_NE(hub->emptyState(), nullptr);
}

TEST_F(HubScreenTest, ToolSheetWearsTheHubsAccent)
{
    makeHub();
    const QColor rose = AppTheme::all().at(3).accent();
    ASSERT_NE(rose, AppAccent::defaultColor());
    AppAccent::set(window.get(), rose);
    select(HubTab::Custom);
    hub->emptyState()->findChild<QAbstractButton *>("newToolCircle")->click();
    auto *sheet = window->findChild<NewAIToolSheet *>();
    ASSERT_NE(sheet, nullptr);
    // The templates menu's label is written in the accent, not in the brand blue it had while built.
    EXPECT_EQ(sheet->templatesButton()->palette().color(QPalette::ButtonText), rose);
    const QImage icon = sheet->templatesButton()->icon().pixmap(14).toImage();
    int accentPixels = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (QColor c = icon.pixelColor(x, y); c.alpha() == 255 && c.rgb() == rose.rgb())
                ++accentPixels;
    EXPECT_GT(accentPixels, 0);
}

TEST_F(HubScreenTest, ANarrowHubScrollsItsTabStripInsteadOfCuttingCaptions)
{
    makeHub();
    window->resize(280, 760);
    hub->resize(window->size());
    QApplication::processEvents();
    const QList<HubTab> tabs{HubTab::Favorites, HubTab::Summary, HubTab::Rewrite, HubTab::Translate, HubTab::Custom};
    for (HubTab tab : tabs)
        EXPECT_GE(hub->tabButton(tab)->width(), hub->tabButton(tab)->sizeHint().width()) << toString(tab).toStdString();
    // The chosen tab is brought into view, whole.
    for (HubTab tab : {HubTab::Custom, HubTab::Favorites}) {
        select(tab);
        QApplication::processEvents();
        QAbstractButton *button = hub->tabButton(tab);
        QWidget *viewport = button->parentWidget()->parentWidget();
        const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
        EXPECT_TRUE(viewport->rect().contains(shown)) << toString(tab).toStdString();
    }
}

TEST_F(HubScreenTest, HubAndToolSheetScrollWithTheSlimBar)
{
    makeHub();
    select(HubTab::Custom);
    hub->emptyState()->findChild<QAbstractButton *>("newToolCircle")->click();
    auto *sheet = window->findChild<NewAIToolSheet *>();
    ASSERT_NE(sheet, nullptr);
    // The stock bar, with arrows and a light track, stood out in the dark appearance.
    const std::pair<QWidget *, const char *> areas[] = {{hub, "tabContent"}, {sheet, "formScroll"}};
    for (const auto &[owner, name] : areas) {
        auto *area = owner->findChild<QScrollArea *>(QString::fromLatin1(name));
        ASSERT_NE(area, nullptr) << name;
        EXPECT_LE(area->verticalScrollBar()->sizeHint().width(), 10) << name;
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
    }
}

TEST_F(HubScreenTest, CoverHasAHeaderThatCloses)
{
    makeHub(false);
    ASSERT_NE(hub->header(), nullptr);
    QSignalSpy dismissed(hub, &AIHubView::dismissRequested);
    hub->header()->findChild<QAbstractButton *>("closeButton")->click();
    EXPECT_EQ(dismissed.size(), 1);
}

// ---- New tool sheet ---------------------------------------------------------------------------------

TEST(NewAIToolSheetRules, SaveNeedsANameAndInstructions)
{
    struct Row
    {
        QString name, instructions;
        bool canSave;
    };
    const Row rows[] = {
        {"", "Do it", false},
        {" \t", "Do it", false},
        {QString::fromUtf8("\u00a0\u2003"), "Do it", false}, // other space separators count as spaces
        {"Recap", " \t ", false},
        {"Recap", "", false},
        {"Recap", "\n\n", true}, // line breaks are content here
        {" Recap ", "Do it", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE((row.name + "|" + row.instructions).toStdString());
        NewAIToolSheet sheet(std::nullopt, {});
        sheet.setName(row.name);
        sheet.setInstructions(row.instructions);
        EXPECT_EQ(sheet.canSave(), row.canSave);
        EXPECT_EQ(sheet.saveButton()->isEnabled(), row.canSave);
    }
}

TEST(NewAIToolSheetRules, SaveTrimsSpacesAndTabsOnly)
{
    QList<CustomTool> saved;
    NewAIToolSheet sheet(std::nullopt, [&](const CustomTool &tool) { saved << tool; });
    QSignalSpy dismissed(&sheet, &NewAIToolSheet::dismissRequested);
    sheet.setName("\t Weekly  recap ");
    sheet.setDetail("  ");
    sheet.setInstructions(" \nList the  points.\n\t");
    sheet.tapStyle("concise");
    sheet.save();
    sheet.save();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].name, "Weekly  recap");
    EXPECT_EQ(saved[0].detail, "");
    EXPECT_EQ(saved[0].instructions, "\nList the  points.\n");
    EXPECT_EQ(saved[0].style, QString("concise"));
    EXPECT_NE(saved[0].id, saved[1].id) << "each save of a new tool gets its own id";
    EXPECT_EQ(dismissed.size(), 2);
}

TEST(NewAIToolSheetRules, EditingKeepsTheIdAndAnUnknownStyle)
{
    CustomTool tool;
    tool.name = "Recap";
    tool.detail = "Short";
    tool.instructions = "Recap it.";
    tool.style = "retired_style";
    std::optional<CustomTool> saved;
    NewAIToolSheet sheet(tool, [&](const CustomTool &t) { saved = t; });
    EXPECT_EQ(sheet.title(), "Edit AI Tool");
    EXPECT_EQ(sheet.name(), "Recap");
    for (QWidget *chip : sheet.styleChips())
        EXPECT_FALSE(static_cast<QAbstractButton *>(chip)->isChecked());
    sheet.save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->id, tool.id);
    EXPECT_EQ(saved->style, QString("retired_style"));

    // Tapping a chip picks it; tapping it again clears the style.
    sheet.tapStyle("casual");
    EXPECT_EQ(sheet.selectedStyle(), QString("casual"));
    sheet.tapStyle("casual");
    EXPECT_FALSE(sheet.selectedStyle());
    sheet.save();
    EXPECT_FALSE(saved->style);
}

TEST(NewAIToolSheetRules, TemplateReplacesTheInstructionsOnly)
{
    NewAIToolSheet sheet(std::nullopt, {});
    sheet.setInstructions("Typed before");
    ASSERT_EQ(sheet.templatesMenu()->actions().size(), 3);
    sheet.templatesMenu()->actions().at(1)->trigger();
    EXPECT_EQ(sheet.instructions(), "Extract all action items and tasks as a checklist.");
    EXPECT_EQ(sheet.name(), "");
    EXPECT_FALSE(sheet.canSave());
}

} // namespace
} // namespace ombrin
