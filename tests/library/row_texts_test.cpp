#include "library/day_sections.h"
#include "library/folder_style.h"
#include "library/note_row_texts.h"

#include "platform/date_format.h"

#include <QTimeZone>

#include <iterator>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

class PinnedLocale : public ::testing::Test
{
protected:
    void SetUp() override { DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("America/New_York")); }
};

QDateTime newYork(int year, int month, int day, int hour, int minute = 0)
{
    // New York is UTC-5 in winter and UTC-4 in summer; the cases below pick their offset.
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("America/New_York"));
}

} // namespace

TEST(NoteRowTexts, TranscribingLabels)
{
    struct Case
    {
        bool podcast;
        double duration;
        const char *label;
    } cases[] = {
        {false, 5000, "Transcribing…"},
        {true, 0, "Transcribing…"},
        {true, -3, "Transcribing…"},
        {true, std::nan(""), "Transcribing…"},
        {true, 1, "Transcribing… about a minute"},
        {true, 600, "Transcribing… about a minute"},
        {true, 600.5, "Transcribing… a few minutes"},
        {true, 1800, "Transcribing… a few minutes"},
        {true, 1800.5, "Transcribing… this may take several minutes"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NoteRowTexts::transcribingLabel(c.podcast, c.duration), QString::fromUtf8(c.label)) << c.duration;
}

TEST(NoteRowTexts, StatusComesBeforeSnippet)
{
    using Line = NoteRowTexts::Line;
    struct Case
    {
        const char *status;
        const char *search;
        std::optional<QString> snippet;
        Line line;
        bool duration;
    } cases[] = {
        {"processing", "team", QStringLiteral("...team..."), Line::Transcribing, false},
        {"failed", "team", QStringLiteral("...team..."), Line::Failed, false},
        {"success", "team", QStringLiteral("...team..."), Line::Snippet, true},
        {"success", "", QStringLiteral("...team..."), Line::Detail, true},
        {"success", "team", std::nullopt, Line::Detail, true},
        {"Processing", "", std::nullopt, Line::Detail, false},
        {"FAILED", "team", QStringLiteral("x"), Line::Snippet, false},
        {"", "", std::nullopt, Line::Detail, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NoteRowTexts::line(c.status, c.search, c.snippet), c.line) << c.status;
        EXPECT_EQ(NoteRowTexts::showsDuration(c.status), c.duration) << c.status;
    }
}

TEST(NoteRowTexts, Initials)
{
    struct Case
    {
        QString title;
        QString initial;
    } cases[] = {
        {"meeting", "M"}, {"  \tépicerie", "É"}, {"   ", "N"}, {"", "N"},
        {"\nline", "\n"}, {"👍🏽 great", "👍🏽"}, {"ßig", "SS"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NoteRowTexts::initial(c.title), c.initial) << c.title.toStdString();
}

TEST(NoteRowTexts, AvatarColourIsStableAndFromThePalette)
{
    const QList<QColor> palette{QColor(31, 127, 253), QColor(15, 181, 166), QColor(124, 107, 255), QColor(245, 165, 36),
                                QColor(236, 95, 160)};
    QSet<QRgb> seen;
    for (int i = 0; i < 200; ++i) {
        const QUuid id = QUuid::createUuid();
        const QColor colour = NoteRowTexts::avatarColor(id);
        EXPECT_TRUE(palette.contains(colour));
        EXPECT_EQ(NoteRowTexts::avatarColor(id), colour);
        seen.insert(colour.rgb());
    }
    EXPECT_EQ(seen.size(), 5);
}

TEST_F(PinnedLocale, DetailLine)
{
    const QDateTime at = newYork(2026, 1, 20, 14, 5);
    EXPECT_EQ(NoteRowTexts::detailLine(at, std::nullopt), QStringLiteral("2:05\u202fPM"));
    EXPECT_EQ(NoteRowTexts::detailLine(at, QStringLiteral("Work")), QStringLiteral("2:05\u202fPM · Work"));
}

TEST(TranscribingIndicatorText, Elapsed)
{
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    struct Case
    {
        qint64 ms;
        std::optional<QString> text;
    } cases[] = {
        {0, QStringLiteral("· 0:00")},
        {65'900, QStringLiteral("· 1:05")},
        {599'999, QStringLiteral("· 9:59")},
        {600'000, QStringLiteral("· Taking longer than usual…")},
        {-30'000, QStringLiteral("· 0:00")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TranscribingIndicator::elapsedText(start, start.addMSecs(c.ms)), c.text) << c.ms;
    EXPECT_EQ(TranscribingIndicator::elapsedText(std::nullopt, start.addSecs(5000)), std::nullopt);
}

TEST_F(PinnedLocale, DaySections)
{
    const QDateTime now = newYork(2026, 3, 10, 0, 30); // just after local midnight
    const QList<QDateTime> created{
        newYork(2026, 3, 10, 0, 10),  // Today
        newYork(2026, 3, 9, 23, 50),  // Yesterday, though under an hour ago
        newYork(2026, 3, 9, 1, 0),    // Yesterday
        newYork(2026, 3, 5, 12, 0),   // Mar 5
        newYork(2025, 3, 5, 12, 0),   // Mar 5 a year earlier: same label, merged
        newYork(2025, 2, 1, 12, 0),   // Feb 1
        newYork(2024, 3, 5, 12, 0),   // Mar 5 again, not adjacent: a second section
    };
    const QList<DaySection> expected{
        {"Today", 0, 1}, {"Yesterday", 1, 2}, {"Mar 5", 3, 2}, {"Feb 1", 5, 1}, {"Mar 5", 6, 1},
    };
    EXPECT_EQ(DaySections::group(created, now), expected);
    EXPECT_EQ(DaySections::group({}, now), QList<DaySection>());
    // A note made at 23:30 on 31 Dec seen on 1 Jan is Yesterday across the year.
    EXPECT_EQ(DaySections::label(newYork(2025, 12, 31, 23, 30), newYork(2026, 1, 1, 8)), QStringLiteral("Yesterday"));
}

// Moments come from the store in UTC; the headings follow the day in the user's zone, far from
// UTC in either direction, in the evening and the morning, when the UTC day is another.
TEST_F(PinnedLocale, DaySectionsUseTheLocalDayOfUtcMoments)
{
    const auto utc = [](int month, int day, int hour, int minute = 0) {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
    };
    struct Case
    {
        const char *zone;
        QDateTime now;
        QDateTime created;
        const char *label;
    } cases[] = {
        // 20:00 on 14 Jan in Los Angeles, already 15 Jan in UTC.
        {"America/Los_Angeles", utc(1, 15, 4), utc(1, 14, 18), "Today"},      // 10:00 that morning
        {"America/Los_Angeles", utc(1, 15, 4), utc(1, 15, 3, 30), "Today"},   // 19:30
        {"America/Los_Angeles", utc(1, 15, 4), utc(1, 14, 7), "Yesterday"},   // 23:00 on 13 Jan
        {"America/Los_Angeles", utc(1, 15, 4), utc(1, 13, 20), "Yesterday"},  // noon on 13 Jan
        {"America/Los_Angeles", utc(1, 15, 4), utc(1, 13, 7), "Jan 12"},      // 23:00 on 12 Jan
        // 08:30 on 15 Jan in Auckland, still 14 Jan in UTC.
        {"Pacific/Auckland", utc(1, 14, 19, 30), utc(1, 14, 12), "Today"},     // 01:00
        {"Pacific/Auckland", utc(1, 14, 19, 30), utc(1, 14, 10, 30), "Yesterday"}, // 23:30 on 14 Jan
        {"Pacific/Auckland", utc(1, 14, 19, 30), utc(1, 13, 9), "Jan 13"},     // 22:00 on 13 Jan
        // UTC+14: the calendar day there is a day ahead of UTC for ten hours of every day.
        {"Pacific/Kiritimati", utc(1, 14, 12), utc(1, 14, 10), "Today"},     // 00:00 on 15 Jan
        {"Pacific/Kiritimati", utc(1, 14, 12), utc(1, 14, 9, 59), "Yesterday"},
    };
    for (const Case &c : cases) {
        DateFormat::setDefaults(QStringLiteral("en_US"), QString::fromLatin1(c.zone));
        const std::string trace = std::string(c.zone) + " created " + c.created.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(DaySections::label(c.created, c.now), QString::fromLatin1(c.label)) << trace;
        const QList<DaySection> sections = DaySections::group({c.created}, c.now);
        ASSERT_EQ(sections.size(), 1) << trace;
        EXPECT_EQ(sections.first().label, QString::fromLatin1(c.label)) << trace;
    }
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("America/New_York"));
}

// Notes every 20 minutes, newest or oldest first, across days that gain or lose an hour, also where the clocks
// change at midnight: each run of one local day is one section, as Qt's own zone data dates them.
TEST_F(PinnedLocale, DaySectionsFollowLocalDaysAcrossClockChanges)
{
    struct Case
    {
        const char *zone;
        QDate from;
    } cases[] = {
        {"America/New_York", QDate(2026, 3, 7)},  // loses 02:00-03:00 on 8 Mar
        {"America/New_York", QDate(2026, 10, 31)}, // repeats 01:00-02:00 on 1 Nov
        {"America/Santiago", QDate(2026, 4, 3)},   // 24:00 on 4 Apr goes back to 23:00
        {"America/Santiago", QDate(2026, 9, 5)},   // 00:00 on 6 Sep is skipped
    };
    for (int run = 0; run < 2 * int(std::size(cases)); ++run) {
        const Case &c = cases[run / 2];
        const bool newestFirst = run % 2 == 0;
        DateFormat::setDefaults(QStringLiteral("en_US"), QString::fromLatin1(c.zone));
        const QTimeZone zone(c.zone);
        const QDateTime first = QDateTime(c.from, QTime(0, 0), QTimeZone::utc());
        QList<QDateTime> created;
        for (int step = 0; step <= 3 * 72; ++step)
            created.append(first.addSecs((newestFirst ? 3 * 72 - step : step) * 20 * 60));
        const QDateTime now = created.first().addDays(30);
        QList<DaySection> runs;
        for (int row = 0; row < created.size(); ++row) {
            const bool sameDay = row > 0 && created[row].toTimeZone(zone).date() == created[row - 1].toTimeZone(zone).date();
            if (sameDay)
                ++runs.last().rowCount;
            else
                runs.append({QString(), row, 1});
        }
        QList<DaySection> sections = DaySections::group(created, now);
        for (DaySection &section : sections)
            section.label.clear();
        EXPECT_EQ(sections, runs) << c.zone << " from " << c.from.toString(Qt::ISODate).toStdString()
                                  << (newestFirst ? " newest first" : " oldest first");
    }
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("America/New_York"));
}

TEST(FolderStyle, ColoursAndSymbols)
{
    const QColor indigo = folderColor("indigo");
    for (const QString &name : {QString("Blue"), QString(), QString(" blue"), QString("teal")})
        EXPECT_EQ(folderColor(name), indigo) << name.toStdString();
    QSet<QRgb> distinct;
    for (const QString &name : FolderStyle::colorNames())
        distinct.insert(folderColor(name).rgb());
    EXPECT_EQ(distinct.size(), 8);
    for (const QString &symbol : FolderStyle::symbols())
        EXPECT_EQ(FolderStyle::drawnSymbol(symbol), symbol);
    // Names from sync that are not in the symbol table draw as a folder; none becomes a path.
    for (const QString &outside : {QString("../../etc/passwd"), QString("rocket.fill"), QString(), QString("x/y")})
        EXPECT_EQ(FolderStyle::drawnSymbol(outside), QStringLiteral("folder"));
}
