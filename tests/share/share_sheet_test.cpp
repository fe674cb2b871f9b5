#include "share/share_activity_view.h"
#include "share/share_sheet_view.h"

#include "backend/api_error.h"
#include "platform/date_format.h"
#include "platform/paths.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ombrin;
using namespace std::chrono_literals;
using test::FakeBackend;
using test::ScriptedReply;

namespace {

QString makeFile(const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}

LegacyNote noteTitled(const QString &title)
{
    LegacyNote note;
    note.id = QUuid::createUuid();
    note.title = title;
    note.transcript = QStringLiteral("Hello there");
    note.duration = 125;
    note.createdAt = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    note.updatedAt = note.createdAt;
    return note;
}

class ShareActivityTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
        ShareActivityView::setOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
        ShareActivityView::setSaveLocationChooser([this](QWidget *, const QString &) { return saveTarget; });
    }
    void TearDown() override
    {
        ShareActivityView::removeKeptFiles();
        VirtualTimeTest::TearDown();
    }
    QList<QUrl> opened;
    QString saveTarget;
    QWidget host;
};

} // namespace

TEST_F(ShareActivityTest, ClosingRemovesOnlyExportFiles)
{
    const QString first = makeFile(Paths::temporaryExportDir(), "a.txt");
    const QString second = makeFile(Paths::temporaryExportDir(), "b.pdf");
    const QString outside = makeFile(home(), "mine.txt");
    ShareActivityView view(&host);
    view.setItems({QUrl::fromLocalFile(first), QStringLiteral("some text"), QUrl::fromLocalFile(second),
                   QUrl::fromLocalFile(outside)});
    QSignalSpy presented(&view, &ShareActivityView::isPresentedChanged);
    view.setPresented(true);
    ASSERT_NE(view.dialog(), nullptr);
    QDialog *shown = view.dialog();
    view.setPresented(true); // raising the flag again shows no second dialog
    EXPECT_EQ(view.dialog(), shown);

    view.dialog()->reject(); // cancelled, like a finished share
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_TRUE(QFile::exists(outside)) << "a file outside the export folder is never removed";
    EXPECT_FALSE(view.isPresented());
    EXPECT_EQ(presented.size(), 2);

    // Presenting again after a finished share shows a new dialog with the items held then.
    const QString third = makeFile(Paths::temporaryExportDir(), "c.txt");
    view.setItems({QUrl::fromLocalFile(third)});
    view.setPresented(true);
    ASSERT_NE(view.dialog(), nullptr);
    view.dialog()->accept();
    EXPECT_FALSE(QFile::exists(third));
}

TEST_F(ShareActivityTest, OpenedOrCopiedFilesLiveUntilExit)
{
    const QString file = makeFile(Paths::temporaryExportDir(), "open.pdf");
    const QString copied = makeFile(Paths::temporaryExportDir(), "copied.txt");
    ShareActivityView view(&host);
    view.setItems({QUrl::fromLocalFile(file)});
    view.setPresented(true);
    view.openWithDefaultApp();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    view.dialog()->accept();
    EXPECT_TRUE(QFile::exists(file)) << "the opened application still reads it";

    view.setItems({QUrl::fromLocalFile(copied), QStringLiteral("words")});
    view.setPresented(true);
    view.copyToClipboard();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(copied)});
    EXPECT_EQ(data->text(), QStringLiteral("words"));
    view.dialog()->accept();
    EXPECT_TRUE(QFile::exists(copied));

    ShareActivityView::removeKeptFiles();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(copied));
}

TEST_F(ShareActivityTest, SaveAsWritesACopy)
{
    const QString file = makeFile(Paths::temporaryExportDir(), "note.txt");
    saveTarget = QDir(home()).filePath("kept.txt");
    ShareActivityView view(&host);
    view.setItems({QUrl::fromLocalFile(file)});
    view.setPresented(true);
    view.saveAs();
    view.dialog()->accept();
    EXPECT_TRUE(QFile::exists(saveTarget));
    EXPECT_FALSE(QFile::exists(file));
}

class ShareSheetTest : public ShareActivityTest
{
protected:
    void SetUp() override
    {
        ShareActivityTest::SetUp();
        backend = std::make_unique<FakeBackend>();
        backend->useAsBackend();
        backend->acceptRegistrations();
    }
    void TearDown() override
    {
        backend.reset();
        ShareActivityTest::TearDown();
    }
    std::unique_ptr<FakeBackend> backend;
    const QString docxPath = QStringLiteral("/api/v1/export/docx");
};

TEST_F(ShareSheetTest, FileOptionsHandOverAfterATenthOfASecond)
{
    LegacyNote note = noteTitled(QString());
    ShareSheetView sheet(note);
    EXPECT_TRUE(ShareSheetView::headerDetail(note, clock().now()).endsWith(QStringLiteral(" · 2:05")));

    sheet.shareFile(ShareFileKind::Audio); // no recording: nothing at all
    EXPECT_FALSE(sheet.shareFileURL());
    EXPECT_FALSE(sheet.exportError());

    sheet.shareFile(ShareFileKind::Text);
    ASSERT_TRUE(sheet.shareFileURL());
    // An empty title names the file after the creation date and time.
    EXPECT_EQ(sheet.shareFileURL()->fileName(), ShareDocuments::fileName(note.displayTitle(), ".txt"));
    EXPECT_FALSE(sheet.showActivitySheet());
    clock().advance(99ms);
    EXPECT_FALSE(sheet.showActivitySheet());
    clock().advance(1ms);
    EXPECT_TRUE(sheet.showActivitySheet());
    const QString path = sheet.shareFileURL()->toLocalFile();
    EXPECT_TRUE(QFile::exists(path));
    sheet.activity().dialog()->reject();
    EXPECT_FALSE(sheet.showActivitySheet());
    EXPECT_FALSE(QFile::exists(path)) << "the file goes when the share dialog closes";
    EXPECT_TRUE(sheet.shareFileURL()) << "the sheet keeps its last URL";
}

TEST_F(ShareSheetTest, WordExport)
{
    struct Case
    {
        ScriptedReply reply;
        std::optional<QString> error;
    } cases[] = {
        {ScriptedReply::text(200, QByteArray("PK\x03\x04word", 8)), std::nullopt},
        {ScriptedReply::detail(500, "Export broke"), APIError::serverError(500, "Export broke").description()},
        {ScriptedReply::text(200, QByteArray()), std::nullopt},
    };
    QList<ScriptedReply> replies;
    for (const Case &c : cases)
        replies << c.reply;
    backend->on("POST", docxPath, replies);
    for (const Case &c : cases) {
        ShareSheetView sheet(noteTitled("Weekly plan"));
        QList<bool> busy;
        QObject::connect(&sheet, &ShareSheetView::stateChanged, [&] { busy << sheet.isExportingDocx(); });
        test::await(sheet.exportWord());
        EXPECT_TRUE(busy.contains(true));
        EXPECT_FALSE(sheet.isExportingDocx());
        EXPECT_EQ(sheet.exportError(), c.error);
        if (c.error) {
            EXPECT_FALSE(sheet.shareFileURL());
            sheet.acknowledgeError();
            EXPECT_FALSE(sheet.exportError());
        } else {
            ASSERT_TRUE(sheet.shareFileURL());
            EXPECT_EQ(sheet.shareFileURL()->fileName(), "Weekly_plan.docx");
            QFile file(sheet.shareFileURL()->toLocalFile());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.reply.body);
        }
    }
}

TEST(WordExportError, TextsByKind)
{
    EXPECT_EQ(ShareSheetView::wordExportError(std::make_exception_ptr(APIError::unauthorized())),
              APIError::unauthorized().description());
    EXPECT_EQ(ShareSheetView::wordExportError(std::make_exception_ptr(TransportError(QNetworkReply::ConnectionRefusedError, "Connection refused"))),
              QStringLiteral("Couldn’t export Word file. Connection refused"));
    EXPECT_EQ(ShareSheetView::wordExportError(std::make_exception_ptr(std::runtime_error("bad"))),
              QStringLiteral("Couldn’t export Word file. bad"));
}

TEST_F(ShareSheetTest, CopyTranscriptPutsTextAndCloses)
{
    for (const QString &transcript : {QStringLiteral("All the words"), QString()}) {
        LegacyNote note = noteTitled("T");
        note.transcript = transcript;
        QGuiApplication::clipboard()->setText("before");
        ShareSheetView sheet(note);
        QSignalSpy dismissed(&sheet, &ShareSheetView::dismissRequested);
        sheet.copyTranscript();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), transcript);
        EXPECT_EQ(dismissed.size(), 1);
    }
}
