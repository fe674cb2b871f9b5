#include "settings/settings_values.h"

#include "platform/date_format.h"

#include <gtest/gtest.h>

using namespace ombrin;

TEST(SettingsValues, AvatarInitialIsTheFirstCharacterUpperCasedOrO)
{
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("O")},
        {QStringLiteral("ada"), QStringLiteral("A")},
        {QStringLiteral("\u00e9lodie"), QStringLiteral("\u00c9")},
        // A letter with a combining accent stays one character.
        {QStringLiteral("e\u0301mile"), QStringLiteral("E\u0301")},
    };
    for (const auto &[name, initial] : cases)
        EXPECT_EQ(settings::avatarInitial(name), initial) << name.toStdString();
}

TEST(SettingsValues, MeetingLanguagesSubtitleNamesKnownCodesInStoredOrder)
{
    const std::pair<QStringList, QString> cases[] = {
        {{}, QStringLiteral("Automatic")},
        {{QStringLiteral("de"), QStringLiteral("en")}, QStringLiteral("Deutsch, English")},
        {{QStringLiteral("xx")}, QString()},
        {{QStringLiteral("xx"), QStringLiteral("de")}, QStringLiteral("Deutsch")},
    };
    for (const auto &[codes, subtitle] : cases)
        EXPECT_EQ(settings::meetingLanguagesSubtitle(codes), subtitle) << codes.join(',').toStdString();
}

TEST(SettingsValues, SummaryLanguageValueFallsBackToMatchRecording)
{
    const std::pair<const char *, const char *> cases[] = {
        {"auto", "Match recording"}, {"klingon", "Match recording"}, {"", "Match recording"},
        {"german", "Deutsch"},       {"chineseTraditional", "繁體中文"},
    };
    for (const auto &[raw, shown] : cases)
        EXPECT_EQ(settings::summaryLanguageValue(QString::fromUtf8(raw)), QString::fromUtf8(shown)) << raw;
}

TEST(SettingsValues, VersionTextFallsBackPerPart)
{
    EXPECT_EQ(settings::versionText({}, {}), QStringLiteral("Version 1.0 (1)"));
    EXPECT_EQ(settings::versionText(QStringLiteral("1.4"), QStringLiteral("27")), QStringLiteral("Version 1.4 (27)"));
    EXPECT_EQ(settings::versionText(QStringLiteral("2.0"), {}), QStringLiteral("Version 2.0 (1)"));
    EXPECT_EQ(settings::versionText({}, QStringLiteral("9")), QStringLiteral("Version 1.0 (9)"));
}

TEST(SettingsValues, StorageAndSyncStatusTexts)
{
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
    EXPECT_EQ(settings::storageText(0), QStringLiteral("0 notes"));
    EXPECT_EQ(settings::storageText(1), QStringLiteral("1 note"));
    EXPECT_EQ(settings::storageText(1234), QStringLiteral("1234 notes"));
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    EXPECT_EQ(settings::syncStatusText(std::nullopt, now), QStringLiteral("Not synced yet"));
    EXPECT_EQ(settings::syncStatusText(now.addSecs(-300), now), QStringLiteral("Synced 5 min. ago"));
}

TEST(SettingsValues, TranscriptionFilterMatchesNamesOnlyIgnoringCase)
{
    auto names = [](const QString &search) {
        QStringList found;
        for (const SupportedLanguage &language : settings::filterTranscriptionLanguages(search))
            found << language.name;
        return found;
    };
    EXPECT_EQ(names(QString()).size(), 72);
    EXPECT_EQ(names(QStringLiteral("span")), QStringList{QStringLiteral("Spanish")});
    EXPECT_EQ(names(QStringLiteral("SPAN")), QStringList{QStringLiteral("Spanish")});
    EXPECT_EQ(names(QStringLiteral("(")), (QStringList{QStringLiteral("Chinese (Mandarin)"), QStringLiteral("Myanmar (Burmese)")}));
    EXPECT_TRUE(names(QStringLiteral("qqq")).isEmpty());
    // "es" is Spanish's code, but only names are searched.
    const QStringList es = names(QStringLiteral("es"));
    for (const char *name : {"Vietnamese", "Portuguese", "Japanese"})
        EXPECT_TRUE(es.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(es.contains(QStringLiteral("Spanish")));
    // Typed as is: a trailing blank is part of the search.
    EXPECT_TRUE(names(QStringLiteral("Spanish ")).isEmpty());
}

TEST(SettingsValues, SupportMailLinkEncodesTheSubjectAsQueryText)
{
    const QUrl link = settings::supportMailLink(QStringLiteral("help@example.com"));
    EXPECT_EQ(link.toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:help@example.com?subject=Support%20request%20%E2%80%94%20Ombrin"));
    EXPECT_EQ(link.query(QUrl::FullyDecoded), QStringLiteral("subject=Support request \u2014 Ombrin"));
}
