/*
 * Drives the shared LanguageManager through setLanguage() and checks what follows from the chosen
 * code: the stored preferences, the locale, the active translation table and the texts localized()
 * returns. The fixture resets the shared manager around each of its tests, because the manager
 * reads the stored code when it starts and then keeps its state. An empty code stands for no
 * choice. The last test needs no manager, since it calls a static mapping from system language
 * names to the program's codes.
 */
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
        // The base fixture comes first, so that the manager created by the test's first shared()
        // call starts in the environment the base has set up.
        TempHomeTest::SetUp();
        LanguageManager::resetShared();
    }
    void TearDown() override
    {
        // Reverse order of SetUp(): the manager goes while the base's environment is still in
        // place.
        LanguageManager::resetShared();
        TempHomeTest::TearDown();
    }
};

TEST_F(LanguageManagerTest, FirstStartFollowsTheSystem)
{
    LanguageManager &manager = LanguageManager::shared();
    // No stored choice is an empty code, and currentLanguage() is then empty as well instead of
    // naming the system's language.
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
    // The same choice goes under two keys in two shapes: a plain string for the override, and a
    // list with one entry for AppleLanguages.
    EXPECT_EQ(preferences.stringList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("de")});
    ASSERT_TRUE(manager.currentLanguage().has_value());
    EXPECT_EQ(manager.currentLanguage()->name, QStringLiteral("Deutsch"));
    // A bare language code gets its default territory from QLocale, so "de" gives "de_DE".
    EXPECT_EQ(manager.locale().name(), QStringLiteral("de_DE"));
    EXPECT_EQ(manager.activeTableCode(), QStringLiteral("de"));

    manager.setLanguage(QString());
    // Clearing removes both keys. An empty string left behind would still count as contained.
    EXPECT_FALSE(preferences.contains(QStringLiteral("app_language_override")));
    EXPECT_FALSE(preferences.contains(QStringLiteral("AppleLanguages")));
    EXPECT_FALSE(manager.currentLanguage().has_value());
    // One notice for choosing "de" and one for clearing it; writing two preferences must not
    // double them.
    EXPECT_EQ(notices, 2);
}

TEST_F(LanguageManagerTest, StoredCodeIsReadAtStartAndUnknownCodesAreKept)
{
    // This has to be stored before the first shared() call, because the manager takes the code
    // from the preferences when it is created.
    Preferences::standard().setString(QStringLiteral("app_language_override"), QStringLiteral("xx"));
    LanguageManager &manager = LanguageManager::shared();
    // The unknown code is kept as it was stored, but it leads to no language and no table, so
    // lookup() hands the id back.
    EXPECT_EQ(manager.code(), QStringLiteral("xx"));
    EXPECT_FALSE(manager.currentLanguage().has_value());
    EXPECT_EQ(manager.activeTableCode(), QString());
    EXPECT_EQ(manager.lookup(QStringLiteral("Home")), QStringLiteral("Home"));

    manager.setLanguage(QStringLiteral("en"));
    EXPECT_EQ(manager.activeTableCode(), QStringLiteral("en"));
    EXPECT_EQ(manager.currentLanguage()->name, QStringLiteral("English"));
}

TEST_F(LanguageManagerTest, TextsThatCountTakeTheFormOfTheirNumber)
{
    LanguageManager &manager = LanguageManager::shared();
    manager.setLanguage(QStringLiteral("en"));
    // The id itself is in the plural, so "1 note" shows that a singular form was chosen and not
    // just the number put in.
    EXPECT_EQ(localized("%n notes", 1), QStringLiteral("1 note"));
    EXPECT_EQ(localized("%n notes", 0), QStringLiteral("0 notes"));
    EXPECT_EQ(localized("%n messages", 21), QStringLiteral("21 messages"));
    // A code without translations, or none at all, still says "1 note".
    for (const QString &code : {QStringLiteral("xx"), QString()}) {
        manager.setLanguage(code);
        EXPECT_EQ(localized("%n notes", 1), QStringLiteral("1 note")) << code.toStdString();
        EXPECT_EQ(localized("%n notes", 2), QStringLiteral("2 notes")) << code.toStdString();
    }
    // Each language takes the form its own rules give the number: Russian has three.
    struct Row
    {
        const char *code;
        int count;
        const char *expected;
    };
    // Russian picks by the last digits: 21 takes the same form as 1, while 3 and 5 each have their
    // own. The count 1204 also checks the grouping separator between Bengali digits.
    const Row rows[] = {
        {"ru", 1, "1 заметка"},   {"ru", 3, "3 заметки"},     {"ru", 5, "5 заметок"},  {"ru", 21, "21 заметка"},
        {"de", 1, "1 Notiz"},     {"de", 2, "2 Notizen"},     {"tr", 2, "2 not"},      {"ja", 2, "2件のノート"},
        {"pt-BR", 1, "1 nota"},   {"pt-BR", 2, "2 notas"},
        // Bengali writes its counts in its own digits, as its dates and times are.
        {"bn", 1, "১টি নোট"},     {"bn", 1204, "১,২০৪টি নোট"},
    };
    for (const Row &row : rows) {
        manager.setLanguage(QString::fromLatin1(row.code));
        EXPECT_EQ(localized("%n notes", row.count), QString::fromUtf8(row.expected)) << row.code << " " << row.count;
    }
    // An id the translations do not know keeps its text, with the count put in.
    EXPECT_EQ(manager.lookup(QStringLiteral("%n bottles on the wall"), 99), QStringLiteral("99 bottles on the wall"));
}

TEST_F(LanguageManagerTest, ChoosingGermanChangesTheTextsAtOnce)
{
    LanguageManager &manager = LanguageManager::shared();
    manager.setLanguage(QStringLiteral("de"));
    EXPECT_EQ(localized("Settings"), QStringLiteral("Einstellungen"));
    // The placeholder is filled after the lookup, which lets the German text move the name to the
    // front.
    EXPECT_EQ(localized(QStringLiteral("Delete “%1”?")).arg(QStringLiteral("Notiz")), QStringLiteral("„Notiz“ löschen?"));
    // Ids holding a line break or an ampersand survive the translation files' XML.
    EXPECT_EQ(localized("Welcome — let's set\nup your account"), QStringLiteral("Willkommen – lass uns\ndein Konto einrichten"));
    EXPECT_EQ(localized("Audio, video, podcasts & links"), QStringLiteral("Audio, Video, Podcasts & Links"));
    EXPECT_EQ(localized("%n notes", 1), QStringLiteral("1 Notiz"));
    EXPECT_EQ(localized("%n notes", 3), QStringLiteral("3 Notizen"));
    // A text the translations do not know shows as it is.
    EXPECT_EQ(localized("Ombrin Notetaker 2000"), QStringLiteral("Ombrin Notetaker 2000"));

    manager.setLanguage(QStringLiteral("en"));
    EXPECT_EQ(localized("Settings"), QStringLiteral("Settings"));
}

TEST_F(LanguageManagerTest, EveryLanguageShipsItsTranslations)
{
    LanguageManager &manager = LanguageManager::shared();
    for (const AppLanguage &language : LanguageManager::available()) {
        manager.setLanguage(language.code);
        // The active table stays empty for a code without translations, as with "xx" above, so a
        // listed language that lacks its table fails here.
        EXPECT_EQ(manager.activeTableCode(), language.code);
    }
}

TEST(LanguageManagerSystem, SystemLanguagesMapToTheProgramsCodes)
{
    // The region is mostly dropped, but Chinese regions select a script: CN gives zh-Hans, TW and
    // HK give zh-Hant. Bare "pt" goes to pt-BR while pt-AO goes to pt-PT. A language without a
    // match gives an empty code.
    const struct
    {
        const char *system;
        const char *code;
    } cases[] = {
        {"de-AT", "de"},       {"de", "de"},          {"en-GB", "en"},       {"zh-CN", "zh-Hans"},
        {"zh-Hans-SG", "zh-Hans"}, {"zh-TW", "zh-Hant"}, {"zh-HK", "zh-Hant"}, {"pt-BR", "pt-BR"},
        {"pt", "pt-BR"},       {"pt-PT", "pt-PT"},    {"pt-AO", "pt-PT"},    {"bn-IN", "bn"},
        {"hi-IN", "hi"},       {"tr-TR", "tr"},       {"id-ID", "id"},       {"sv-SE", ""},
        {"C", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LanguageManager::codeForSystemLanguage(QString::fromLatin1(c.system)), QString::fromLatin1(c.code))
            << c.system;
}

} // namespace
} // namespace ombrin
