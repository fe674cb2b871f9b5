/*
 * Checks which pasted texts count as meeting links, and how the choice of meeting languages is
 * toggled, saved and read back. The language tests go through the real preferences, where an empty
 * list means Automatic.
 */
#include "meetings/meeting_languages.h"
#include "meetings/meeting_link.h"

#include "platform/preferences.h"

#include "support/temp_home.h"

using namespace ombrin;

namespace {

TEST(MeetingLink, CheckTable)
{
    // Surrounding blanks and letter case do not matter. The text must begin with "http" and
    // contain a known host anywhere, so a host in the query is enough, while "zoom.us/j/123" fails
    // for lack of the beginning.
    const std::pair<const char *, bool> rows[] = {
        {"https://zoom.us/j/123", true},
        {"  https://meet.google.com/abc-defg-hij \n", true},
        {"HTTPS://TEAMS.MICROSOFT.COM/l/meetup-join/1", true},
        {"https://teams.live.com/meet/1", true},
        {"http://acme.webex.com/meet/x", true},
        {"https://example.com/?next=zoom.us", true},
        {"httpfoo meet.google.com", true},
        {"zoom.us/j/123", false},
        {"ftp://zoom.us/j/1", false},
        {"https://example.com/meeting", false},
        {"", false},
    };
    for (const auto &[link, supported] : rows)
        EXPECT_EQ(isSupportedMeetingLink(QString::fromUtf8(link)), supported) << link;
}

class MeetingLanguagesTest : public test::TempHomeTest
{
protected:
    QStringList stored() const
    {
        // The marker keeps a preference that was never written apart from one stored as an empty
        // list.
        return Preferences::standard().stringList(QLatin1String(MeetingLanguagesChoice::preferenceKey)).value_or(QStringList{"<absent>"});
    }
};

TEST_F(MeetingLanguagesTest, SavesInTableOrderAndAutomaticIsEmpty)
{
    ASSERT_EQ(MeetingLanguageOption::all().size(), 16);
    MeetingLanguagesChoice fresh;
    EXPECT_TRUE(fresh.isAutomatic());
    EXPECT_EQ(stored(), QStringList{"<absent>"});

    // Picked as ja, en, with vi switched on and off again: the saved list follows the language
    // table, not the order of the clicks.
    fresh.toggle(QStringLiteral("ja"));
    fresh.toggle(QStringLiteral("en"));
    fresh.toggle(QStringLiteral("vi"));
    fresh.toggle(QStringLiteral("vi"));
    EXPECT_EQ(fresh.save(), QStringList({"en", "ja"}));
    EXPECT_EQ(stored(), QStringList({"en", "ja"}));

    MeetingLanguagesChoice reopened;
    EXPECT_TRUE(reopened.isSelected(QStringLiteral("ja")));
    EXPECT_EQ(reopened.save(), QStringList({"en", "ja"})) << "saving without changes rewrites the same list";
    reopened.chooseAutomatic();
    EXPECT_EQ(reopened.save(), QStringList());
    EXPECT_EQ(stored(), QStringList()) << "stored as an empty list, not removed";
}

TEST_F(MeetingLanguagesTest, UnknownStoredCodesCountUntilTheNextSave)
{
    Preferences::standard().setStringList(QLatin1String(MeetingLanguagesChoice::preferenceKey), {QStringLiteral("xx")});
    MeetingLanguagesChoice choice;
    EXPECT_FALSE(choice.isAutomatic());
    // The unknown code made the choice non-automatic, but saving writes only codes from the table,
    // so nothing remains.
    EXPECT_EQ(choice.save(), QStringList());

    Preferences::standard().setString(QLatin1String(MeetingLanguagesChoice::preferenceKey), QStringLiteral("en"));
    EXPECT_TRUE(MeetingLanguagesChoice().isAutomatic()) << "a value that is not a list reads as Automatic";
}

} // namespace
