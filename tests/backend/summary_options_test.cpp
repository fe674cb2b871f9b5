#include "backend/summary_options.h"

#include "support/temp_home.h"

#include "platform/preferences.h"

using namespace ombrin;

namespace {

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
    EXPECT_FALSE(promptName(currentSummaryLanguage()));
}

TEST_F(SummaryOptionsTest, StoredTextsAreMatchedExactly)
{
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
    EXPECT_EQ(prefs().string(QStringLiteral("summary_length_pref")), QStringLiteral("long"));
    EXPECT_EQ(currentSummaryLength(), SummaryLength::Long);

    prefs().setString(QStringLiteral("summary_language_pref"), QStringLiteral("chineseTraditional"));
    EXPECT_EQ(currentSummaryLanguage(), SummaryLanguage::ChineseTraditional);
    EXPECT_EQ(promptName(SummaryLanguage::ChineseTraditional), QStringLiteral("Traditional Chinese"));
    EXPECT_EQ(displayName(SummaryLanguage::ChineseTraditional), QStringLiteral("繁體中文"));
    prefs().setString(QStringLiteral("summary_language_pref"), QStringLiteral("English"));
    EXPECT_EQ(currentSummaryLanguage(), SummaryLanguage::Auto);
}

TEST(SummaryOptionsTableTest, EveryCaseRoundTripsThroughItsText)
{
    for (SummaryStyle s : allCases<SummaryStyle>())
        EXPECT_EQ(fromString<SummaryStyle>(toString(s)), s);
    EXPECT_EQ(allCases<SummaryLength>().size(), 5);
    for (SummaryLength l : allCases<SummaryLength>())
        EXPECT_EQ(fromString<SummaryLength>(toString(l)), l);
    const QList<SummaryLanguage> languages = allCases<SummaryLanguage>();
    ASSERT_EQ(languages.size(), 16);
    EXPECT_EQ(languages.first(), SummaryLanguage::Auto);
    EXPECT_EQ(languages.last(), SummaryLanguage::Turkish);
    for (SummaryLanguage l : languages) {
        EXPECT_EQ(fromString<SummaryLanguage>(toString(l)), l);
        EXPECT_EQ(promptName(l).has_value(), l != SummaryLanguage::Auto);
    }
    EXPECT_EQ(fromString<SummaryLanguage>(QStringLiteral("auto")), SummaryLanguage::Auto);
    EXPECT_EQ(displayName(SummaryLanguage::Auto), QStringLiteral("Match recording"));
    EXPECT_EQ(toString(SummaryLanguage::ChineseSimplified), QStringLiteral("chineseSimplified"));
    EXPECT_EQ(displayName(SummaryLanguage::Bengali), QStringLiteral("বাংলা"));
    EXPECT_FALSE(fromString<SummaryLength>(QStringLiteral("Short")));
}

} // namespace
