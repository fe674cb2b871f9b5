/*
 * Pins the table of supported languages and the lookup that turns a stored language preference
 * into a language code. The first test reads the table directly: its size, the uniqueness of its
 * codes, a few fixed positions and their flags. The second rewrites one preference again and again
 * and asks for the code after each write, so the lookup must not hold on to an earlier answer.
 */
#include "platform/preferences.h"
#include "store/supported_language.h"

#include "support/temp_home.h"

#include <QSet>

using namespace ombrin;

namespace {

class LanguagesTest : public test::TempHomeTest
{
};

// Shifts each letter of an upper-case, two-letter region to its regional indicator symbol. For
// "US", 'U' is 20 places after 'A' and 'S' is 18, which gives U+1F1FA and U+1F1F8.
QString flagOf(const char *region)
{
    const char32_t f[2] = {char32_t(0x1F1E6 + region[0] - 'A'), char32_t(0x1F1E6 + region[1] - 'A')};
    return QString::fromUcs4(f, 2);
}

TEST_F(LanguagesTest, TheTableHoldsSeventyTwoDistinctCodesInOrder)
{
    const auto &all = SupportedLanguage::all();
    // Must stop the test on failure, because fixed positions up to 57 are read below.
    ASSERT_EQ(all.size(), 72);
    QSet<QString> codes;
    for (const auto &language : all)
        codes.insert(language.id);
    EXPECT_EQ(codes.size(), 72);
    EXPECT_EQ(all.first(), (SupportedLanguage{"en", "English", flagOf("US")}));
    EXPECT_EQ(all[2], (SupportedLanguage{"yue", "Cantonese", flagOf("HK")}));
    EXPECT_EQ(all[28], (SupportedLanguage{"my", "Myanmar (Burmese)", flagOf("MM")}));
    EXPECT_EQ(all[57], (SupportedLanguage{"ca", "Catalan", flagOf("ES")}));
    EXPECT_EQ(all.last(), (SupportedLanguage{"mi", "Maori", flagOf("NZ")}));
    // This flag is no letter pair: a black flag, five tag letters and a closing tag, seven code
    // points.
    const char32_t wales[] = {0x1F3F4, 0xE0067, 0xE0062, 0xE0077, 0xE006C, 0xE0073, 0xE007F};
    EXPECT_EQ(all[56].id, QStringLiteral("cy"));
    EXPECT_EQ(all[56].flag, QString::fromUcs4(wales, 7));
    EXPECT_EQ(&SupportedLanguage::all(), &all);
}

TEST_F(LanguagesTest, PreferredCodeComesFromTheStoredEnglishName)
{
    struct Row
    {
        std::optional<QString> stored;
        std::optional<QString> code;
    };
    // Only the exact English name matches: other case, a trailing space or the code itself yields
    // nothing.
    const Row rows[] = {
        {std::nullopt, std::nullopt},
        {QStringLiteral("Auto-detect"), std::nullopt},
        {QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("Chinese (Mandarin)"), QStringLiteral("zh")},
        {QStringLiteral("Cantonese"), QStringLiteral("yue")},
        {QStringLiteral("Maori"), QStringLiteral("mi")},
        {QStringLiteral("english"), std::nullopt},
        {QStringLiteral("English "), std::nullopt},
        {QStringLiteral("en"), std::nullopt},
        {QStringLiteral("Klingon"), std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stored.value_or(QStringLiteral("<none>")).toStdString());
        if (row.stored)
            Preferences::standard().setString(QStringLiteral("preferredLanguage"), *row.stored);
        else
            Preferences::standard().remove(QStringLiteral("preferredLanguage"));
        EXPECT_EQ(preferredTranscriptionLanguageCode(), row.code);
    }
    // A value of another kind counts as no choice.
    Preferences::standard().setInteger(QStringLiteral("preferredLanguage"), 1);
    EXPECT_EQ(preferredTranscriptionLanguageCode(), std::nullopt);
}

} // namespace
