/*
 * Checks how plain note and folder records are read from JSON, written back and shown. One full
 * note literal is the base of the strict-reading test: it is read whole, written and read again,
 * then damaged one key at a time to show that each damage throws. The folder test does the same
 * with dates counted from 2001. The remaining tests build notes in memory and check the duration
 * text, the title fallback and the audio path of a snapshot.
 */
#include "platform/date_format.h"
#include "store/decoding_error.h"
#include "store/legacy_folder.h"
#include "store/legacy_note.h"
#include "store/note.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

const char *const fullNote = R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","title":"T","transcript":"words",
  "duration":12.5,"createdAt":"2024-05-01T12:34:56Z","updatedAt":"2024-05-02T08:00:00Z","isProcessing":true,
  "tags":["a"],"folderID":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","summary":null,"transcriptionStatus":"failed",
  "segments":[{"start":0,"end":1,"text":"w","speaker":"S1"}]})";

QJsonObject object(const char *json)
{
    // Malformed text gives a null document and so an empty object, which means a typo in a literal
    // shows up as missing keys.
    return QJsonDocument::fromJson(json).object();
}

// The object is taken by value, so callers can drop a different key from the same base each time.
QJsonObject without(QJsonObject o, const char *key)
{
    o.remove(QLatin1String(key));
    return o;
}

TEST(LegacyNoteTest, ReadsTheJsonFormStrictly)
{
    const LegacyNote note = LegacyNote::fromJson(object(fullNote), DateCoding::Iso8601);
    EXPECT_EQ(note.id, QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E")));
    EXPECT_EQ(note.createdAt, QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56), Qt::UTC));
    EXPECT_TRUE(note.isProcessing);
    EXPECT_EQ(note.folderID, QUuid::fromString(QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7")));
    EXPECT_FALSE(note.summary.has_value());
    // The status is not part of the JSON form: it reads as "success" whatever the object says.
    EXPECT_EQ(note.transcriptionStatus, QStringLiteral("success"));
    EXPECT_FALSE(note.lastTranscriptionError || note.podcastJobID || note.transcriptionStartedAt || note.speakerNames);
    ASSERT_TRUE(note.segments.has_value());
    EXPECT_EQ(note.segments->first().speaker, QStringLiteral("S1"));

    const QJsonObject written = note.toJson(DateCoding::Iso8601);
    // An empty optional is left out of the object, not written as null, whether it was null or
    // absent when read.
    EXPECT_FALSE(written.contains(QStringLiteral("summary")));
    EXPECT_FALSE(written.contains(QStringLiteral("translation")));
    // The id was read in lower case and is written in upper case without braces.
    EXPECT_EQ(written.value(QStringLiteral("id")).toString(), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    EXPECT_EQ(written.value(QStringLiteral("createdAt")).toString(), QStringLiteral("2024-05-01T12:34:56Z"));
    EXPECT_EQ(LegacyNote::fromJson(written, DateCoding::Iso8601).updatedAt, note.updatedAt);

    const QJsonObject base = object(fullNote);
    QJsonObject stringDuration = base;
    stringDuration.insert(QStringLiteral("duration"), QStringLiteral("12"));
    QJsonObject fractional = base;
    fractional.insert(QStringLiteral("createdAt"), QStringLiteral("2024-05-01T12:34:56.5Z"));
    QJsonObject badId = base;
    badId.insert(QStringLiteral("id"), QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    // Each object has a single defect: a missing key, a number given as a string, a fraction of a
    // second in the ISO date, or braces around the id.
    for (const QJsonObject &bad : {without(base, "tags"), without(base, "isProcessing"), without(base, "title"),
                                   stringDuration, fractional, badId}) {
        EXPECT_THROW(LegacyNote::fromJson(bad, DateCoding::Iso8601), DecodingError);
    }
}

TEST(LegacyFolderTest, ReadsAllFiveKeysWithReferenceDates)
{
    const QJsonObject json = object(R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"Work","icon":"folder",
        "color":"blue","createdAt":736000000.5})");
    const LegacyFolder folder = LegacyFolder::fromJson(json, DateCoding::SecondsSince2001);
    // 978307200 is the number of seconds from 1970 to 2001, so the expected moment is 1714307200.5
    // s after 1970, or 1714307200500 ms.
    EXPECT_EQ(folder.createdAt, QDateTime::fromMSecsSinceEpoch((736000000 + 978307200) * 1000LL + 500, Qt::UTC));
    EXPECT_EQ(LegacyFolder::fromJson(folder.toJson(DateCoding::SecondsSince2001), DateCoding::SecondsSince2001), folder);
    LegacyFolder renamed = folder;
    renamed.name = QStringLiteral("Home");
    EXPECT_NE(renamed, folder);
    EXPECT_EQ(qHash(LegacyFolder(folder)), qHash(folder));
    for (const char *key : {"id", "name", "icon", "color", "createdAt"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(LegacyFolder::fromJson(without(json, key), DateCoding::SecondsSince2001), DecodingError);
    }
    // One bad element fails the whole list; it is not skipped.
    EXPECT_THROW(LegacyFolder::listFromJson("[{}]", DateCoding::SecondsSince2001), DecodingError);
    EXPECT_THROW(LegacyFolder::listFromJson("not json", DateCoding::SecondsSince2001), DecodingError);
}

TEST(LegacyNoteTest, FormattedDurationIsMinutesAndSeconds)
{
    // Seconds are cut, not rounded (59.9 gives 0:59), and minutes run on past the hour: 3725 = 62
    // * 60 + 5. Negative and non-finite values read as zero.
    const std::pair<double, const char *> rows[] = {
        {0, "0:00"}, {0.9, "0:00"}, {59.9, "0:59"}, {61, "1:01"}, {3725, "62:05"}, {25, "0:25"},
        {-5, "0:00"}, {std::nan(""), "0:00"}, {std::numeric_limits<double>::infinity(), "0:00"},
    };
    for (const auto &[seconds, text] : rows) {
        LegacyNote note;
        note.duration = seconds;
        EXPECT_EQ(note.formattedDuration(), QLatin1String(text)) << seconds;
    }
    LegacyNote huge;
    // No integer type can hold this value, so a plain cast would be undefined; only some non-empty
    // text is required.
    huge.duration = 1e300;
    EXPECT_FALSE(huge.formattedDuration().isEmpty());
}

TEST(LegacyNoteTest, DisplayTitleFallsBackToTheLocalCreationTime)
{
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("Europe/Berlin"));
    LegacyNote note;
    // Berlin is two hours ahead of UTC in May, so 10:34 UTC shows as 12:34.
    note.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 34, 56), Qt::UTC);
    EXPECT_EQ(note.displayTitle(), QStringLiteral("May 1, 2024, 12:34\u202FPM"));
    // A blank title still counts as a title; only an empty one falls back to the date.
    note.title = QStringLiteral(" ");
    EXPECT_EQ(note.displayTitle(), QStringLiteral(" "));
    DateFormat::setDefaults(QStringLiteral("de_DE"), QStringLiteral("UTC"));
    note.title.clear();
    EXPECT_EQ(note.displayTitle(), QStringLiteral("01.05.2024, 10:34"));
    // The defaults outlive this test, so they are set back to a fixed locale and zone.
    DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
}

TEST(LegacyNoteTest, SnapshotResolvesTheBareFileNameInsideDocuments)
{
    const QString docs = QStringLiteral("/home/u/Documents");
    const QDateTime t(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);
    // The lower-case prefix "import_" selects Imports, and other names go to Recordings. An empty
    // name gives the folder itself, without a trailing slash. The last name would climb from
    // Documents/Recordings to /home/u, outside Documents, so it gives no path.
    const std::pair<std::optional<QString>, std::optional<QString>> rows[] = {
        {QStringLiteral("import_1700000000_talk.m4a"), docs + "/Imports/import_1700000000_talk.m4a"},
        {QStringLiteral("Import_1.m4a"), docs + "/Recordings/Import_1.m4a"},
        {QStringLiteral("recording_1700000000.m4a"), docs + "/Recordings/recording_1700000000.m4a"},
        {QStringLiteral(""), docs + "/Recordings"},
        {std::nullopt, std::nullopt},
        {QStringLiteral("../../.ssh/id_rsa"), std::nullopt},
    };
    for (const auto &[name, path] : rows) {
        auto note = Note::create(QUuid::createUuid(), "T", "x", std::nullopt, std::nullopt, std::nullopt, name, 3, t, t);
        // Set so that the false expected below proves the snapshot does not carry the flag over.
        note->setIsProcessing(true);
        const LegacyNote record = note->legacySnapshot(docs);
        EXPECT_EQ(record.audioFilePath, path);
        EXPECT_FALSE(record.isProcessing);
        EXPECT_TRUE(record.tags.isEmpty());
    }
}

} // namespace
