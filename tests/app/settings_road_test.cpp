/*
 * Walks one session through the sidebar and the settings pages by clicking the real widgets.
 * Switching to dark mode rebuilds the window's content midway, so the helpers look up the layout
 * and the settings view afresh on each call. The theme choice and the open page are then checked
 * on the rebuilt widgets.
 */
#include "app/main_layout.h"
#include "app/main_window.h"
#include "app/sidebar.h"
#include "settings/settings_kit.h"
#include "settings/settings_view.h"
#include "settings/theme_picker_view.h"

#include "app_fixture.h"

#include <QAbstractButton>

namespace ombrin {
namespace {

class SettingsRoadTest : public test::AppFixture
{
protected:
    MainLayout *layout() const { return qobject_cast<MainLayout *>(window->gatedContent()); }
    SettingsView *settings() const { return layout() ? qobject_cast<SettingsView *>(layout()->content()) : nullptr; }
    // Several passes, because an event handled in one may post others for the next.
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
};

// Sidebar → Settings → Theme → Dark Mode: the window turns dark, its content is rebuilt and the
// person is still on the theme page; back returns to the list; Home forgets the page.
TEST_F(SettingsRoadTest, DarkModeFromTheThemePageKeepsThePageOpen)
{
    passGate();
    open();

    layout()->sidebar()->settingsRow()->click();
    ASSERT_TRUE(settings());
    settings()->row(QStringLiteral("themeRow"))->click();
    auto *page = qobject_cast<ThemePickerView *>(settings()->currentPageWidget());
    ASSERT_TRUE(page);
    // This click leads to the rebuild, so page must not be used after settle(); the test fetches
    // the new page as rebuilt.
    page->darkModeRow()->toggle()->click();
    settle();
    EXPECT_TRUE(SystemColors::isDark());
    ASSERT_TRUE(settings());
    EXPECT_EQ(settings()->currentPage(), SettingsView::Page::Theme);
    auto *rebuilt = qobject_cast<ThemePickerView *>(settings()->currentPageWidget());
    ASSERT_TRUE(rebuilt);
    EXPECT_TRUE(rebuilt->darkModeRow()->toggle()->isChecked());

    // Relies on the rows standing in the order of AppTheme::all(): row 2 must select the theme at
    // index 2, and the list must then show that theme's name.
    rebuilt->themeRows().at(2)->click();
    EXPECT_EQ(theme->selectedThemeID(), AppTheme::all().at(2).id);
    settings()->findChild<QAbstractButton *>(QStringLiteral("backButton"))->click();
    settle();
    EXPECT_EQ(settings()->currentPage(), SettingsView::Page::None);
    EXPECT_EQ(settings()->row(QStringLiteral("themeRow"))->valueLabel()->text(), AppTheme::all().at(2).name);

    // Leaves from a subpage without pressing back, so the None below comes from the trip through
    // Home.
    settings()->row(QStringLiteral("helpRow"))->click();
    layout()->sidebar()->homeRow()->click();
    layout()->sidebar()->settingsRow()->click();
    ASSERT_TRUE(settings());
    EXPECT_EQ(settings()->currentPage(), SettingsView::Page::None);
}

} // namespace
} // namespace ombrin
