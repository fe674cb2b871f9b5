/*
 * Checks the functions that turn a note into files to share: the file name, the plain text layout,
 * the one-page PDF and the audio copy. Most tests build a sample note, change the fields they care
 * about, make a file in the export folder and read it back with outside tools or as raw bytes.
 * Locale, time zone and the current time are fixed, so the expected dates are plain strings. A
 * result carries either a path or an error, and the failure cases check that no file from an
 * earlier export is left to be shared by mistake.
 */
#include "share/share_documents.h"

#include "platform/date_format.h"
#include "platform/paths.h"

#include "support/media_files.h"
#include "support/program_output.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

using namespace ombrin;
using test::MediaFiles;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// alike here.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The title holds a space, a slash and a space in a row, which become three underscores in
// Team_sync___Q3. The duration of 125 seconds is printed as 2:05. No audio path, summary or
// translation is set, so tests add what they need.
LegacyNote sampleNote()
{
    LegacyNote note;
    note.id = QUuid::createUuid();
    note.title = QStringLiteral("Team sync / Q3");
    note.transcript = QStringLiteral("We agreed on the plan.\nNext steps follow.");
    note.duration = 125;
    note.createdAt = QDateTime(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC);
    note.updatedAt = note.createdAt;
    return note;
}

class ShareDocumentsTest : public test::TempHomeTest
{
protected:
    // Without fixed defaults the date texts would follow the locale and time zone of the machine
    // that runs the tests.
    void SetUp() override
    {
        TempHomeTest::SetUp();
        DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
    }
    // Five minutes after the sample note's creation at 9:00, which gives the expected "5 min.
    // ago".
    const QDateTime now = QDateTime(QDate(2026, 3, 5), QTime(9, 5), Qt::UTC);
};

} // namespace

TEST(ShareFileName, FollowsTheNameRule)
{
    // Four emoji of 4 bytes each and three joiners of 3 bytes each: 16 + 9 = 25. Eight of them
    // would take 200 bytes, and with the extension 204, so the byte cap applies here long before
    // the limit of 50 characters.
    const QString family = QStringLiteral("👨‍👩‍👧‍👦"); // one character, 25 bytes
    const QString sixty = QString(60, QLatin1Char('a'));
    struct Case
    {
        QString title;
        QString extension;
        QString expected;
    } cases[] = {
        {QStringLiteral("Team sync / Q3"), ".txt", QStringLiteral("Team_sync___Q3.txt")},
        {QStringLiteral("a/b c"), ".docx", QStringLiteral("a_b_c.docx")},
        {sixty, ".pdf", QString(50, QLatin1Char('a')) + ".pdf"},
        {sixty, ".m4a", QString(50, QLatin1Char('a')) + ".m4a"},
        // 50 accented letters made of two code points each stay whole.
        {QString(60, QLatin1Char('e')).replace(QLatin1String("e"), QStringLiteral("e\u0301")), ".txt",
         QString(50, QLatin1Char('e')).replace(QLatin1String("e"), QStringLiteral("e\u0301")) + ".txt"},
        // The byte cap: 7 families (175 bytes) + ".pdf" fit in 200 bytes, an eighth does not.
        {QString(family).repeated(60), ".pdf", QString(family).repeated(7) + ".pdf"},
        {QString::fromUtf16(u"a\0b", 3), ".txt", QStringLiteral("a_b.txt")},
        // An untitled note's date, and every character FAT and NTFS media refuse; the rest stays.
        {QStringLiteral("15.12.2026, 04:02"), ".m4a", QStringLiteral("15.12.2026,_04_02.m4a")},
        {QStringLiteral("a\\b:c*d?e\"f<g>h|i\tj\nk\u001fl"), ".txt", QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l.txt")},
        {QStringLiteral("Q&A — 100% «ready»! (v2) [draft] {x} #1 ~ü"), ".pdf",
         QStringLiteral("Q&A_—_100%_«ready»!_(v2)_[draft]_{x}_#1_~ü.pdf")},
    };
    for (const Case &c : cases) {
        const QString name = ShareDocuments::fileName(c.title, c.extension);
        EXPECT_EQ(name, c.expected) << c.title.toStdString();
        // The cap covers the whole name, extension included, and is counted in UTF-8 bytes and not
        // in QString units.
        EXPECT_LE(name.toUtf8().size(), ShareDocuments::nameByteLimit);
    }
    // Long characters of several sizes: never cut inside one.
    const QString mixed = QStringLiteral("ä👨‍👩‍👧‍👦x").repeated(40);
    // One round of the mixed text takes 2 + 25 + 1 = 28 bytes with ä as a single code point. The
    // 196 bytes left beside ".txt" hold seven rounds, which is 21 characters, so bytes and not the
    // character count decide the cut.
    const QString name = ShareDocuments::fileName(mixed, ".txt");
    EXPECT_LE(name.toUtf8().size(), 200);
    // Dropping the four characters of ".txt" leaves the stem, which must be an unchanged beginning
    // of the title.
    EXPECT_TRUE(mixed.startsWith(name.chopped(4)));
    QTextBoundaryFinder boundary(QTextBoundaryFinder::Grapheme, mixed);
    // The boundary finder counts UTF-16 units, as QString::size does, so the stem's length can be
    // used as a position directly.
    boundary.setPosition(name.size() - 4);
    EXPECT_TRUE(boundary.isAtBoundary()) << "cut inside a character";
    // Moves one whole character past the cut. If the title up to there plus the extension still
    // fitted in 200 bytes, the name was cut too early.
    const qsizetype next = boundary.toNextBoundary();
    EXPECT_GT(mixed.left(next).toUtf8().size() + 4, 200) << "the name could have kept one more character";
}

TEST_F(ShareDocumentsTest, TextDocumentLayout)
{
    struct Case
    {
        // An unset summary or translation leaves its section out, while a set but empty one still
        // gets its heading. A translation without a language keeps the heading with empty
        // parentheses.
        std::optional<QString> summary;
        std::optional<QString> translation;
        std::optional<QString> language;
        QString tail;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, "--- Transcript ---\nWe agreed on the plan.\nNext steps follow."},
        {QString(), std::nullopt, std::nullopt, "Next steps follow.\n\n--- Summary ---\n"},
        {"Short.", "Hola.", "Spanish", "\n\n--- Summary ---\nShort.\n\n--- Translation (Spanish) ---\nHola."},
        {std::nullopt, "Hola.", std::nullopt, "Next steps follow.\n\n--- Translation () ---\nHola."},
    };
    // The start and the end are checked separately. In the first case the end is the transcript
    // itself, which proves that no further section follows it.
    for (const Case &c : cases) {
        LegacyNote note = sampleNote();
        note.summary = c.summary;
        note.translation = c.translation;
        note.translationLanguage = c.language;
        const QString text = ShareDocuments::exportText(note, now);
        EXPECT_TRUE(text.startsWith("Team sync / Q3\nDate: 5 min. ago\nDuration: 2:05\n\n--- Transcript ---\n")) << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.tail)) << text.toStdString();
    }
}

TEST_F(ShareDocumentsTest, PdfIsOneLetterPageCutAtTheFoot)
{
    LegacyNote note = sampleNote();
    // 4000 distinct words overflow the page, and their numbers show which part of the text was
    // drawn.
    QStringList words;
    for (int i = 0; i < 4000; ++i)
        words << QStringLiteral("word%1").arg(i);
    note.transcript = words.join(' ');
    const ShareFileResult made = ShareDocuments::makeShareFile(note, ShareFileKind::Pdf, Paths::temporaryExportDir(), now);
    ASSERT_TRUE(made.ok()) << made.error.toStdString();
    EXPECT_TRUE(made.path->endsWith("/Team_sync___Q3.pdf"));
    const QString info = test::programOutput("pdfinfo", {*made.path});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // US Letter in points: 8.5 by 11 inches at 72 points per inch.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts"))) << info.toStdString();
    const QString text = test::programOutput("pdftotext", {"-layout", *made.path, "-"});
    // The title is expected twice, as the heading and again as the first line of the body. The
    // second search starts one past the first hit so that it cannot find the same place again.
    const qsizetype title = text.indexOf("Team sync / Q3");
    const qsizetype body = text.indexOf("Team sync / Q3", title + 1);
    ASSERT_GE(title, 0) << text.toStdString();
    ASSERT_GT(body, title) << "the body starts with the title again";
    // The date line belongs to the body, so it has to come after the second title.
    EXPECT_LT(body, text.indexOf("Date: 5 min. ago"));
    EXPECT_LT(text.indexOf("Date: 5 min. ago"), text.indexOf("Duration: 2:05"));
    EXPECT_TRUE(text.contains("word0 "));
    EXPECT_FALSE(text.contains("word3999")) << "text past the page's foot was drawn";
}

// The audio copy is named .m4a and holds AAC in MP4 whatever the note's file holds: a recording is
// copied byte for byte, an imported MP3, WAV, FLAC, OGG or WebM is converted. Each copy replaces the
// one before it, and the note's own file stays as it was.
TEST_F(ShareDocumentsTest, AudioCopyIsAacInMp4WhateverTheNoteHolds)
{
    LegacyNote note = sampleNote();
    // A note without audio fails with an empty error. That tells "nothing to share" apart from a
    // real failure, which carries a reason.
    const ShareFileResult none = ShareDocuments::makeShareFile(note, ShareFileKind::Audio, Paths::temporaryExportDir(), now);
    EXPECT_FALSE(none.ok());
    EXPECT_TRUE(none.error.isEmpty());

    const struct
    {
        const char *stored;
        double seconds;
        // Whether the result must be identical to the stored bytes. Only the M4A recordings are;
        // the other formats have to be converted.
        bool copied;
    } rows[] = {
        {"recording_1.m4a", 1.0, true},   {"import_1_memo.mp3", 1.5, false}, {"import_1_take.wav", 0.5, false},
        {"import_1_song.flac", 1.0, false}, {"import_1_clip.ogg", 1.5, false}, {"import_1_talk.webm", 0.5, false},
        {"recording_2.m4a", 2.0, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        const QString source = QDir(home()).filePath(QString::fromLatin1(row.stored));
        ASSERT_TRUE(MediaFiles::sine(source, row.seconds));
        // Read before the export so that the source can be compared with its own earlier content
        // afterwards.
        const QByteArray stored = contents(source);
        note.audioFilePath = source;
        // The title stays the same, so each round writes to the same path and has to replace the
        // copy of the round before.
        const ShareFileResult copy = ShareDocuments::makeShareFile(note, ShareFileKind::Audio, Paths::temporaryExportDir(), now);
        ASSERT_TRUE(copy.ok()) << copy.error.toStdString();
        EXPECT_TRUE(copy.path->endsWith("/Team_sync___Q3.m4a"));
        const QJsonObject probe = MediaFiles::probe(*copy.path);
        // The probe reports a list of format names separated by commas, so the test looks for mp4
        // as one whole entry.
        EXPECT_TRUE(probe["format"].toObject()["format_name"].toString().split(',').contains("mp4"));
        const QJsonObject audio = MediaFiles::firstAudioStream(probe);
        EXPECT_EQ(audio["codec_name"].toString(), "aac");
        EXPECT_NEAR(audio["duration"].toString().toDouble(), row.seconds, 0.1);
        // Works in both directions: a recording must match byte for byte, and a converted file
        // must differ from its source.
        EXPECT_EQ(contents(*copy.path) == stored, row.copied);
        EXPECT_EQ(contents(source), stored) << "the note's own file is left as it is";
        // Neither the group nor other users may read the shared copy.
        EXPECT_EQ(QFileInfo(*copy.path).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // Audio that cannot be read, or that has gone, is a failure with a reason, not a file offered
    // that is not there, nor an earlier file under its name.
    const QString shared = QDir(Paths::temporaryExportDir()).filePath("Team_sync___Q3.m4a");
    // The copy from the last round must still be there, or its absence after the failures below
    // would prove nothing.
    ASSERT_TRUE(QFile::exists(shared));
    const QString unreadable = QDir(home()).filePath("import_1_notes.mp3");
    ASSERT_TRUE(MediaFiles::notMedia(unreadable));
    for (const QString &source : {unreadable, QDir(home()).filePath("gone.m4a")}) {
        SCOPED_TRACE(source.toStdString());
        note.audioFilePath = source;
        const ShareFileResult failed = ShareDocuments::makeShareFile(note, ShareFileKind::Audio, Paths::temporaryExportDir(), now);
        EXPECT_FALSE(failed.ok());
        EXPECT_FALSE(failed.error.isEmpty());
        EXPECT_FALSE(QFile::exists(shared));
    }
}

TEST_F(ShareDocumentsTest, WritesThatFailAreReported)
{
    // A folder path that is a plain file: nothing can be written below it, whoever runs the test.
    const QString locked = QDir(home()).filePath("not-a-folder");
    QFile plain(locked);
    // Opening for writing creates the file, which then stands where a folder is expected.
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (ShareFileKind kind : {ShareFileKind::Text, ShareFileKind::Pdf}) {
        const ShareFileResult made = ShareDocuments::makeShareFile(sampleNote(), kind, locked, now);
        EXPECT_FALSE(made.ok());
        EXPECT_FALSE(made.error.isEmpty());
    }
    // Writing ready-made bytes, as for a Word document, must report the same kind of failure as
    // the generated files.
    EXPECT_FALSE(ShareDocuments::writeBytes(locked, "x.docx", "PK").ok());
}
