#include "ui/language_manager.h"

#include "platform/preferences.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

namespace ombrin {
namespace {

class LanguageManagerTest : public test::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        LanguageManager::resetShared();
    }
    void TearDown() override
    {
        LanguageManager::resetShared();
        TempHomeTest::TearDown();
    }
};

TEST_F(LanguageManagerTest, FirstStartFollowsTheSystem)
{
    LanguageManager &manager = LanguageManager::shared();
    EXPECT_EQ(manager.code(), QString());
    EXPECT_FALSE(manager.currentLanguage().has_value());
    EXPECT_EQ(manager.locale(), QLocale::system());
    EXPECT_EQ(localized("Record"), QStringLiteral("Record"));
}

TEST_F(LanguageManagerTest, ChoosingAndClearingALanguageWritesBothPreferences)
{
    LanguageManager &manager = LanguageManager::shared();
    int notices = 0;
    QObject::connect(&manager, &LanguageManager::changed, [&] { ++notices; });

    manager.setLanguage(QStringLiteral("de"));
    Preferences &preferences = Preferences::standard();
    EXPECT_EQ(preferences.string(QStringLiteral("app_language_override")), QStringLiteral("de"));
    EXPECT_EQ(preferences.stringList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("de")});
    ASSERT_TRUE(manager.currentLanguage().has_value());
    EXPECT_EQ(manager.currentLanguage()->name, QStringLiteral("Deutsch"));
    EXPECT_EQ(manager.locale().name(), QStringLiteral("de_DE"));
    // No German table ships yet: texts fall back to their English keys.
    EXPECT_EQ(localized("Settings"), QStringLiteral("Settings"));

    manager.setLanguage(QString());
    EXPECT_FALSE(preferences.contains(QStringLiteral("app_language_override")));
    EXPECT_FALSE(preferences.contains(QStringLiteral("AppleLanguages")));
    EXPECT_FALSE(manager.currentLanguage().has_value());
    EXPECT_EQ(notices, 2);
}

TEST_F(LanguageManagerTest, StoredCodeIsReadAtStartAndUnknownCodesAreKept)
{
    Preferences::standard().setString(QStringLiteral("app_language_override"), QStringLiteral("xx"));
    LanguageManager &manager = LanguageManager::shared();
    EXPECT_EQ(manager.code(), QStringLiteral("xx"));
    EXPECT_FALSE(manager.currentLanguage().has_value());
    EXPECT_EQ(manager.activeTableCode(), QString());
    EXPECT_EQ(manager.lookup(QStringLiteral("Home")), QStringLiteral("Home"));

    manager.setLanguage(QStringLiteral("en"));
    EXPECT_EQ(manager.activeTableCode(), QStringLiteral("en"));
    EXPECT_EQ(manager.currentLanguage()->name, QStringLiteral("English"));
}

} // namespace
} // namespace ombrin
