/*
 * Checks how the stored summary style, length and language are read, with a default for anything
 * absent or unknown, and how each enum value maps to its words. The first two tests go through the
 * preference store: they write raw texts and read them back through the current...() functions.
 * The last one needs no store and compares the enum tables with lists written out here.
 */
#include "backend/summary_options.h"

#include "support/temp_home.h"

#include "platform/preferences.h"

#include <tuple>

using namespace ombrin;

namespace {

// Runs on the temporary-home fixture, since these cases write to the preference store and the
// first one needs it to start out empty.
class SummaryOptionsTest : public test::TempHomeTest
{
protected:
    static Preferences &prefs() { return Preferences::standard(); }
};

TEST_F(SummaryOptionsTest, DefaultsWithNothingStored)
{
    EXPECT_EQ(currentSummaryStyle(), SummaryStyle::Paragraph);
    EXPECT_EQ(currentSummaryLength(), SummaryLength::Short);
    EXPECT_EQ(currentSummaryLanguage(), SummaryLanguage::Auto);
    // Auto has no prompt name at all, so a caller must handle the empty result.
    EXPECT_FALSE(promptName(currentSummaryLanguage()));
}

TEST_F(SummaryOptionsTest, StoredTextsAreMatchedExactly)
{
    // Matching is case-sensitive. "Bullets" comes right after "bullets", so its Paragraph result
    // shows that an unknown text gives the default and does not keep the style read before.
    const QList<std::pair<QString, SummaryStyle>> styles = {
        {QStringLiteral("bullets"), SummaryStyle::Bullets}, {QStringLiteral("Bullets"), SummaryStyle::Paragraph},
        {QStringLiteral("paragraph"), SummaryStyle::Paragraph}, {QStringLiteral("list"), SummaryStyle::Paragraph}};
    for (const auto &[text, style] : styles) {
        prefs().setString(QStringLiteral("summary_style_pref"), text);
        EXPECT_EQ(currentSummaryStyle(), style) << text.toStdString();
    }
    prefs().setString(QStringLiteral("summary_length_pref"), QStringLiteral("longest"));
    EXPECT_EQ(currentSummaryLength(), SummaryLength::Longest);
    prefs().setString(QStringLiteral("summary_length_pref"), QStringLiteral("huge"));
    EXPECT_EQ(currentSummaryLength(), SummaryLength::Short);
    setCurrentSummaryLength(SummaryLength::Long);
    // Reads the raw text back to pin what the setter writes: the lowercase word "long".
    EXPECT_EQ(prefs().string(QStringLiteral("summary_length_pref")), QStringLiteral("long"));
    EXPECT_EQ(currentSummaryLength(), SummaryLength::Long);

    prefs().setString(QStringLiteral("summary_language_pref"), QStringLiteral("chineseTraditional"));
    EXPECT_EQ(currentSummaryLanguage(), SummaryLanguage::ChineseTraditional);
    EXPECT_EQ(promptName(SummaryLanguage::ChineseTraditional), QStringLiteral("Traditional Chinese"));
    EXPECT_EQ(displayName(SummaryLanguage::ChineseTraditional), QStringLiteral("繁體中文"));
    // "English" is the display and prompt name; the stored word is "english", so this text falls
    // back to Auto.
    prefs().setString(QStringLiteral("summary_language_pref"), QStringLiteral("English"));
    EXPECT_EQ(currentSummaryLanguage(), SummaryLanguage::Auto);
}

// A suite name of its own, because GoogleTest does not let TEST and TEST_F share one.
TEST(SummaryOptionsTableTest, EveryCaseHasItsWireWordAndReadsBackFromIt)
{
    // The words are what the preferences hold and the backend receives: each is pinned here.
    const QStringList styles{"paragraph", "bullets"};
    const QStringList lengths{"shortest", "short", "medium", "long", "longest"};
    // Stored word, display name, prompt name. Rows are matched to the enum by position, so they
    // must follow the order of allCases().
    const QList<std::tuple<QString, QString, std::optional<QString>>> languages{
        {"auto", "Match recording", std::nullopt},
        {"english", "English", "English"},
        {"spanish", "Español", "Spanish"},
        {"german", "Deutsch", "German"},
        {"french", "Français", "French"},
        {"japanese", "日本語", "Japanese"},
        {"korean", "한국어", "Korean"},
        {"chineseSimplified", "简体中文", "Simplified Chinese"},
        {"chineseTraditional", "繁體中文", "Traditional Chinese"},
        {"portuguese", "Português", "Portuguese"},
        {"bengali", "বাংলা", "Bengali"},
        {"hindi", "हिन्दी", "Hindi"},
        {"russian", "Русский", "Russian"},
        {"italian", "Italiano", "Italian"},
        {"indonesian", "Bahasa Indonesia", "Indonesian"},
        {"turkish", "Türkçe", "Turkish"},
    };
    QStringList styleWords, lengthWords;
    for (SummaryStyle s : allCases<SummaryStyle>()) {
        styleWords << toString(s);
        EXPECT_EQ(fromString<SummaryStyle>(toString(s)), s);
    }
    for (SummaryLength l : allCases<SummaryLength>()) {
        lengthWords << toString(l);
        EXPECT_EQ(fromString<SummaryLength>(toString(l)), l);
    }
    // Comparing whole lists also catches a case that was added, dropped or moved.
    EXPECT_EQ(styleWords, styles);
    EXPECT_EQ(lengthWords, lengths);
    const QList<SummaryLanguage> cases = allCases<SummaryLanguage>();
    // Must stop the test on a mismatch: the loop below indexes languages by the positions of
    // cases.
    ASSERT_EQ(cases.size(), languages.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const auto &[word, display, prompt] = languages[i];
        SCOPED_TRACE(word.toStdString());
        EXPECT_EQ(toString(cases[i]), word);
        EXPECT_EQ(fromString<SummaryLanguage>(word), cases[i]);
        EXPECT_EQ(displayName(cases[i]), display);
        EXPECT_EQ(promptName(cases[i]), prompt);
    }
    // fromString() gives nothing for an unknown word; the fallback to a default belongs to the
    // current...() functions.
    EXPECT_FALSE(fromString<SummaryLength>(QStringLiteral("Short")));
}

} // namespace
