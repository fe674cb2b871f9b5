/*
 * Checks the share sheet for an AI answer: how a title becomes a file name, and what the text,
 * PDF, Word and copy actions leave behind. An export sets the sheet's file URL first, and the
 * share dialog follows 100 ms later on the virtual clock, so tests advance that clock before they
 * touch the dialog. Closing the dialog deletes the exported file. Word export goes through a fake
 * backend with scripted replies, which must be in place before the sheet sends its request. PDF
 * pages are read back with the external programs pdfinfo and pdftotext.
 */
#include "share/ai_result_share_view.h"
#include "share/share_activity_view.h"

#include "backend/api_error.h"
#include "platform/paths.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/leftover_work.h"
#include "support/program_output.h"
#include "support/temp_home.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ombrin;
using namespace std::chrono_literals;
using test::FakeBackend;
using test::ScriptedReply;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
// with non-empty bytes also proves that the file exists.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AIResultShareTest : public test::VirtualTimeTest
{
protected:
    // The base fixture comes first; the fake backend is then made the one in use before a test can
    // create a sheet that talks to it.
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        backend = std::make_unique<FakeBackend>();
        backend->useAsBackend();
        backend->acceptRegistrations();
    }
    // Runs SetUp backwards: requests still in flight are ended while the fake backend exists, and
    // the base fixture goes last.
    void TearDown() override
    {
        test::endRequestsInFlight();
        backend.reset();
        ShareActivityView::removeKeptFiles();
        VirtualTimeTest::TearDown();
    }
    std::unique_ptr<FakeBackend> backend;
};

} // namespace

TEST(AIResultShareNames, TitleBecomesTheFileName)
{
    // Both long titles exceed the limit of 50 characters. The accented one has 55 letters of two
    // code units each, and 50 whole letters, or 100 units, must remain, so the limit counts
    // visible characters and not code units.
    const QString sixty = QString(60, QLatin1Char('x'));
    const QString accented = QString::fromUtf8("e\u0301").repeated(55); // a letter with a combining mark
    struct Row
    {
        QString title, extension, name;
    } rows[] = {
        {"", ".txt", "AI_Result.txt"},
        {"   ", ".pdf", "___.pdf"},                     // spaces are not an empty title
        // What common file systems refuse in a name goes too: FAT and NTFS media take the file.
        {"Plan a/b: \"x\"?*\\", ".docx", "Plan_a_b___x____.docx"},
        {"tab\there", ".txt", "tab_here.txt"},
        {"Q&A (v2) — 100%", ".txt", "Q&A_(v2)_—_100%.txt"}, // everything else stays
        {sixty, ".txt", QString(50, QLatin1Char('x')) + ".txt"},
        {accented, ".txt", QString::fromUtf8("e\u0301").repeated(50) + ".txt"},
    };
    // Each refused character becomes its own underscore and runs are not merged: the colon, space
    // and quote between b and x in the third row give three.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.title.toStdString());
        EXPECT_EQ(AIResultShareView::exportFileName(row.title, row.extension), row.name);
    }
}

TEST_F(AIResultShareTest, TextFileHandsOverAndGoesWithTheDialog)
{
    // The second round has an empty title: the text then starts with the two newlines that follow
    // the title, and no substitute title is written into it.
    for (const QString &title : {QStringLiteral("Weekly sync"), QString()}) {
        AIResultShareView sheet(title, QStringLiteral("Line one\nLine two"));
        sheet.exportText();
        ASSERT_TRUE(sheet.shareFileURL());
        const QString path = sheet.shareFileURL()->toLocalFile();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(Paths::temporaryExportDir()).absolutePath());
        EXPECT_EQ(contents(path), (title + "\n\nLine one\nLine two").toUtf8());
        // The file and its URL exist at once, but the dialog must not be up until the clock has
        // moved.
        EXPECT_FALSE(sheet.showActivitySheet());
        clock().advance(100ms);
        ASSERT_TRUE(sheet.showActivitySheet());
        sheet.activity().dialog()->reject();
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_FALSE(sheet.showActivitySheet());
    }
}

TEST_F(AIResultShareTest, PdfIsOnePageCutAtTheBodyBox)
{
    // Far more words than one page holds, so the last ones can only be missing if the body is cut
    // and not continued on a second page.
    QStringList words;
    for (int i = 0; i < 3000; ++i)
        words << QStringLiteral("answer%1").arg(i);
    AIResultShareView sheet(QStringLiteral("Summary of call"), words.join(' '));
    sheet.exportPDF();
    ASSERT_TRUE(sheet.shareFileURL());
    const QString path = sheet.shareFileURL()->toLocalFile();
    EXPECT_TRUE(path.endsWith("/Summary_of_call.pdf"));
    const QString info = test::programOutput("pdfinfo", {path});
    // The newline straight after the 1 keeps counts such as 10 or 12 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    const QString text = test::programOutput("pdftotext", {path, "-"});
    EXPECT_TRUE(text.startsWith("Summary of call")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("answer0 "));
    EXPECT_FALSE(text.contains("answer2999"));

    // Exporting again replaces the earlier file and hands it over again.
    clock().advance(100ms);
    // The dialog exists only once the 100 ms have passed, hence the clock step before this call.
    // Rejecting it deletes the first PDF, so the file found at the end comes from the second
    // export.
    sheet.activity().dialog()->reject();
    sheet.exportPDF();
    clock().advance(100ms);
    EXPECT_TRUE(sheet.showActivitySheet());
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(AIResultShareTest, WordSendsTitleAndAnswerAndReportsFailures)
{
    const QString docx = QStringLiteral("/api/v1/export/docx");
    backend->on("POST", docx,
                {ScriptedReply::text(200, QByteArray("PK\x03\x04doc", 7)), ScriptedReply::detail(502, "Converter down")});
    {
        AIResultShareView sheet(QStringLiteral("Recap"), QStringLiteral("The answer"));
        // Records the busy flag at each state change, because it is already false again when the
        // awaited export returns.
        QList<bool> busy;
        QObject::connect(&sheet, &ExportSheet::stateChanged, [&] { busy << sheet.isExportingDocx(); });
        test::await(sheet.exportWord());
        EXPECT_TRUE(busy.contains(true));
        EXPECT_FALSE(sheet.isExportingDocx());
        EXPECT_FALSE(sheet.exportError());
        ASSERT_TRUE(sheet.shareFileURL());
        EXPECT_EQ(sheet.shareFileURL()->fileName(), "Recap.docx");
        EXPECT_EQ(contents(sheet.shareFileURL()->toLocalFile()), QByteArray("PK\x03\x04doc", 7));
        const auto requests = backend->requests("POST", docx);
        ASSERT_EQ(requests.size(), 1u);
        const QJsonObject body = requests[0].json();
        // QJsonObject returns its keys sorted, so this comparison also proves that nothing besides
        // these two fields is sent.
        EXPECT_EQ(body.keys(), (QStringList{"title", "transcript"}));
        EXPECT_EQ(body.value("title").toString(), "Recap");
        EXPECT_EQ(body.value("transcript").toString(), "The answer");
    }
    {
        // A second sheet takes the second scripted reply, the 502. The failure must leave an error
        // text and no file URL.
        AIResultShareView sheet(QStringLiteral("Recap"), QStringLiteral("The answer"));
        test::await(sheet.exportWord());
        EXPECT_FALSE(sheet.isExportingDocx());
        // The backend's own text, without the generic prefix.
        EXPECT_EQ(sheet.exportError(), APIError::serverError(502, "Converter down").description());
        EXPECT_FALSE(sheet.shareFileURL());
        sheet.acknowledgeError();
        EXPECT_FALSE(sheet.exportError());
    }
}

TEST_F(AIResultShareTest, CopyPutsOnlyTheAnswerAndCloses)
{
    AIResultShareView sheet(QStringLiteral("Title"), QStringLiteral("Just the answer"));
    // The spy is connected before the copy, since a dismissal emitted during the call would
    // otherwise go uncounted.
    QSignalSpy dismissed(&sheet, &ExportSheet::dismissRequested);
    sheet.copyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Just the answer");
    EXPECT_EQ(dismissed.size(), 1);
}
