/*
 * Checks the share dialog and the note share sheet that opens it, with emphasis on who deletes an
 * export file and when. Closing the dialog removes files in the export folder, except those that
 * were opened or copied, which stay until kept files are removed, and those still being saved,
 * which stay until that copy ends. Save As and audio conversion run on worker threads, so tests
 * wait for signals or for the thread pool, while the hand-over delay runs on the virtual clock.
 * The opener, the save location chooser and the backend are replaced by fixtures, so no real
 * application, file dialog or server takes part.
 */
#include "share/share_activity_view.h"
#include "share/share_sheet_view.h"

#include "backend/api_error.h"
#include "platform/date_format.h"
#include "platform/paths.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/leftover_work.h"
#include "support/media_files.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QThreadPool>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>

#include <csignal>
#include <functional>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace ombrin;
using namespace std::chrono_literals;
using test::FakeBackend;
using test::ScriptedReply;

namespace {

// Creates a one-byte file and returns its path. The QFile closes on return, so the byte is on disk
// before a caller uses the path.
QString makeFile(const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}

// The note has no audio path, and its duration of 125 seconds shows as 2:05. The fixed creation
// time matters for an empty title, where the display name is made from it.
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

// An unreadable file gives an empty array, so this cannot tell a missing file from an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces earlier content, since opening for writing only truncates the file. A failed assertion
// in here ends this helper alone; the calling test is marked as failed but goes on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The texts of the alerts open now, each as "title: message".
QStringList openAlerts()
{
    QStringList texts;
    // The alerts are found among all of the application's widgets because the views offer no
    // access to them. Boxes that are closed but not yet deleted are in that list too, hence the
    // visibility check.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            texts << box->text() + QStringLiteral(": ") + box->informativeText();
    return texts;
}

void closeAlerts()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            box->close();
    // Boxes that delete themselves on closing do so through a deferred event. Delivering it now
    // keeps them out of the next round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Files cannot grow past `bytes` while it lives, as on a full disk (root ignores permissions, not
// this limit).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write fails with an error that the code under test can handle.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // value again without special rights. The limit holds for the whole process and therefore
        // reaches the worker threads too.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the old signal handler returns, so there is no moment in
        // which a large write could end the program.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_previous{};
    void (*m_signal)(int) = nullptr;
};

class ShareActivityTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        DateFormat::setDefaults(QStringLiteral("en_US"), QStringLiteral("UTC"));
        // Records the URLs and reports success in place of starting an application.
        ShareActivityView::setOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
        // Answers with whatever saveTarget holds at the time of the call, so a test may set it at
        // any point before Save As.
        ShareActivityView::setSaveLocationChooser([this](QWidget *, const QString &) { return saveTarget; });
    }
    void TearDown() override
    {
        // Removes files that a test opened or copied, which would otherwise stay until the program
        // ends.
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
    // Mixes two export files, a plain text and a file from outside the export folder, since
    // closing must delete the first kind only and cope with an item that is no file.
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
    // One change to presented and one back. Setting the flag a second time while the dialog was up
    // must not emit the signal.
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
    // Handing the file to another application marks it as kept, so accepting the dialog two lines
    // below must not delete it.
    view.openWithDefaultApp();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    view.dialog()->accept();
    EXPECT_TRUE(QFile::exists(file)) << "the opened application still reads it";

    view.setItems({QUrl::fromLocalFile(copied), QStringLiteral("words")});
    view.setPresented(true);
    view.copyToClipboard();
    // File URLs and text sit side by side in one clipboard entry, so a file manager can paste the
    // file and an editor the words.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(copied)});
    EXPECT_EQ(data->text(), QStringLiteral("words"));
    view.dialog()->accept();
    EXPECT_TRUE(QFile::exists(copied));

    // Ends the life of the kept files at once, without waiting for the program's exit.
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
    // Attached before saveAs, so the result cannot be missed however quickly the worker finishes.
    QSignalSpy finished(&view, &ShareActivityView::saveFinished);
    view.saveAs();
    ASSERT_TRUE(finished.wait(10000)) << "the copy runs on a worker";
    view.dialog()->accept();
    EXPECT_TRUE(QFile::exists(saveTarget));
    // Unlike opening or copying, saving does not keep the export file: the user has an independent
    // copy.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ShareActivityTest, SaveAsReplacesATargetOnlyWithACompleteCopy)
{
    // Well above the 64 KiB limit used for the full disk, so that copy must break off partway.
    const QByteArray payload = QByteArray("recorded audio ").repeated(20000); // 300 kB
    const QString source = QDir(Paths::temporaryExportDir()).filePath("Stand-up 10:30.m4a");
    writeFile(source, payload);
    const QString folder = QDir(home()).filePath("Music");
    QDir().mkpath(folder);
    struct Case
    {
        const char *name;
        // The first two cases aim at the same existing file. The third names a folder that is
        // never created.
        QString target;
        bool diskFull;
        bool saved;
    } cases[] = {
        {"replaces an existing file", QDir(folder).filePath("kept.m4a"), false, true},
        {"a full disk keeps the existing file", QDir(folder).filePath("kept.m4a"), true, false},
        {"a missing folder", QDir(folder).filePath("gone/kept.m4a"), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts known content at the target so that a failed copy can be shown to leave it alone.
        // This happens before the size limit is set.
        if (QFileInfo(c.target).dir().exists())
            writeFile(c.target, "the earlier file");
        saveTarget = c.target;
        ShareActivityView view(&host);
        view.setItems({QUrl::fromLocalFile(source)});
        view.setPresented(true);
        QSignalSpy finished(&view, &ShareActivityView::saveFinished);
        {
            // The limit lives in this inner block, so it covers the worker's copy up to its end
            // and is gone before the source is written again below.
            std::optional<FileSizeLimit> limit;
            if (c.diskFull)
                limit.emplace(64 * 1024);
            view.saveAs();
            ASSERT_TRUE(finished.wait(10000));
        }
        // The signal's second argument is the error text, which is empty exactly when the copy was
        // saved.
        EXPECT_EQ(finished.first().at(1).toString().isEmpty(), c.saved);
        if (c.saved) {
            EXPECT_EQ(contents(c.target), payload);
            EXPECT_TRUE(openAlerts().isEmpty());
        } else {
            // In the missing folder case there is no earlier file to compare with.
            if (QFileInfo(c.target).dir().exists()) {
                EXPECT_EQ(contents(c.target), QByteArray("the earlier file"));
            }
            const QStringList alerts = openAlerts();
            ASSERT_EQ(alerts.size(), 1);
            EXPECT_TRUE(alerts.first().startsWith(QStringLiteral("Couldn’t Save: “kept.m4a” could not be saved: ")))
                << alerts.first().toStdString();
        }
        // This holds for the missing folder case too, where kept.m4a is still there from the
        // rounds before.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("kept.m4a")})
            << "no temporary file is left beside the target";
        // An alert left open would be counted again in the next round.
        closeAlerts();
        view.dialog()->accept();
        // Closing removed the export file; the next case makes it again.
        EXPECT_FALSE(QFile::exists(source));
        // The source goes back in place for the next case, because each round ends with a dialog
        // that deletes it.
        writeFile(source, payload);
    }
}

TEST_F(ShareActivityTest, SaveAsCopiesOnAWorkerAndTheSourceOutlivesAClosedDialog)
{
    // A pipe as the source: its copy waits for data this test writes only after Save As returned,
    // so a copy on the GUI thread would never see it.
    const QString source = QDir(Paths::temporaryExportDir()).filePath("long.m4a");
    // Opening a pipe for reading blocks until someone opens it for writing, which holds the copy
    // at its very start for as long as the test needs.
    ASSERT_EQ(mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    saveTarget = QDir(home()).filePath("long.m4a");
    ShareActivityView view(&host);
    view.setItems({QUrl::fromLocalFile(source)});
    view.setPresented(true);
    QSignalSpy finished(&view, &ShareActivityView::saveFinished);

    // Should Save As copy on this thread, an empty write end after 10 s lets it return.
    std::atomic<bool> returned = false;
    // Waits in 100 steps of 100 ms and looks at the flag in between, so it ends soon after Save As
    // returns. Otherwise it opens and closes the pipe, and the blocked reader sees the end of the
    // data.
    std::thread rescue([&] {
        for (int i = 0; i < 100 && !returned; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!returned)
            ::close(::open(QFile::encodeName(source).constData(), O_WRONLY));
    });
    view.saveAs();
    // The flag is atomic because the rescue thread reads it while this thread writes it. The join
    // follows so that the rescue thread cannot open the pipe during the steps below.
    returned = true;
    rescue.join();

    // The dialog closes while the copy is still waiting for its first byte.
    view.dialog()->accept();
    EXPECT_TRUE(QFile::exists(source)) << "a source still being copied stays until its copy ends";

    // Larger than a pipe's usual buffer, so the writes below can finish only if the worker goes on
    // reading after the dialog has closed.
    const QByteArray payload = QByteArray("audio frames ").repeated(100000); // 1.3 MB
    int fd = -1;
    for (int i = 0; i < 100 && fd < 0; ++i) {
        // A non-blocking open for writing fails as long as nobody has the pipe open for reading.
        // Success therefore proves that the worker has reached the source, and the retries give it
        // up to 10 s.
        fd = ::open(QFile::encodeName(source).constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_GE(fd, 0) << "nothing was reading the source after Save As returned";
    // Clears the non-blocking flag again. The writes below then wait for a slow reader; with the
    // flag set, a full pipe would fail a write and end the loop too early.
    fcntl(fd, F_SETFL, 0);
    // A reader that gives up early fails the write instead of ending the program.
    const auto previousPipeHandler = std::signal(SIGPIPE, SIG_IGN);
    qsizetype written = 0;
    // A write may take fewer bytes than offered, so the loop goes on from the count reached so
    // far. An error stops it, and the comparison after the loop reports the shortfall.
    while (written < payload.size()) {
        const ssize_t n = ::write(fd, payload.constData() + written, size_t(payload.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    ::close(fd);
    std::signal(SIGPIPE, previousPipeHandler);
    EXPECT_EQ(written, payload.size()) << "the copy stopped reading";

    // The worker sees the end of the data once the write end is closed, and only then can the copy
    // finish and be reported.
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.first().at(1).toString(), QString());
    EXPECT_EQ(contents(saveTarget), payload);
    EXPECT_FALSE(QFile::exists(source)) << "the closed dialog's file goes once its copy has ended";
}

TEST_F(ShareActivityTest, OpenWithFailureIsShown)
{
    const QString file = makeFile(Paths::temporaryExportDir(), "Notes 1:2.txt");
    // Replaces the fixture's opener with one that refuses. The fixture sets its own again before
    // the next test.
    ShareActivityView::setOpener([](const QUrl &) { return false; });
    ShareActivityView view(&host);
    view.setItems({QUrl::fromLocalFile(file)});
    view.setPresented(true);
    view.openWithDefaultApp();
    // The alert shows the file's name as it stands on disk, colon included, and not its full path.
    EXPECT_EQ(openAlerts(), QStringList{QStringLiteral("Couldn’t Open: No application could open “Notes 1:2.txt”.")});
    closeAlerts();
    view.dialog()->accept();
    // Only a successful opening keeps a file, so after a refusal the usual removal on closing
    // applies.
    EXPECT_FALSE(QFile::exists(file)) << "nothing holds a file no application opened";
}

class ShareSheetTest : public ShareActivityTest
{
protected:
    // Adds a scripted backend to the dialog fixture. It is in use before a test creates its first
    // sheet.
    void SetUp() override
    {
        ShareActivityTest::SetUp();
        backend = std::make_unique<FakeBackend>();
        backend->useAsBackend();
        backend->acceptRegistrations();
    }
    // Requests are ended while the backend still exists, and the dialog fixture's own cleanup
    // comes last.
    void TearDown() override
    {
        test::endRequestsInFlight();
        backend.reset();
        ShareActivityTest::TearDown();
    }
    std::unique_ptr<FakeBackend> backend;
    const QString docxPath = QStringLiteral("/api/v1/export/docx");
};

TEST_F(ShareSheetTest, FileOptionsHandOverAfterATenthOfASecond)
{
    // An empty title makes the sheet fall back on the note's display title for the file name.
    LegacyNote note = noteTitled(QString());
    ShareSheetView sheet(note);
    EXPECT_TRUE(ShareSheetView::headerDetail(note, clock().now()).endsWith(QStringLiteral(" · 2:05")));

    // Without a recording this sets neither a URL nor an error, so the text export after it starts
    // from an untouched sheet.
    sheet.shareFile(ShareFileKind::Audio); // no recording: nothing at all
    EXPECT_FALSE(sheet.shareFileURL());
    EXPECT_FALSE(sheet.exportError());

    sheet.shareFile(ShareFileKind::Text);
    ASSERT_TRUE(sheet.shareFileURL());
    // An empty title names the file after the creation date and time.
    EXPECT_EQ(sheet.shareFileURL()->fileName(), ShareDocuments::fileName(note.displayTitle(), ".txt"));
    EXPECT_FALSE(sheet.showActivitySheet());
    // Tests the edge of the delay: still closed at 99 ms, open at exactly 100 ms.
    clock().advance(99ms);
    EXPECT_FALSE(sheet.showActivitySheet());
    clock().advance(1ms);
    EXPECT_TRUE(sheet.showActivitySheet());
    const QString path = sheet.shareFileURL()->toLocalFile();
    EXPECT_TRUE(QFile::exists(path));
    sheet.activity().dialog()->reject();
    EXPECT_FALSE(sheet.showActivitySheet());
    EXPECT_FALSE(QFile::exists(path)) << "the file goes when the share dialog closes";
    // A set URL therefore does not prove that the file still exists.
    EXPECT_TRUE(sheet.shareFileURL()) << "the sheet keeps its last URL";
}

// Share Audio of an imported MP3 hands over what its row promises: an .m4a that holds AAC, made on a
// worker while the sheet shows that it is preparing it. A sheet closed meanwhile leaves no file.
TEST_F(ShareSheetTest, ShareAudioOfAnImportHandsOverAnM4a)
{
    LegacyNote note = noteTitled(QStringLiteral("Interview"));
    note.audioFilePath = QDir(home()).filePath(QStringLiteral("import_1_interview.mp3"));
    ASSERT_TRUE(test::MediaFiles::sine(*note.audioFilePath, 1.0));
    // Known in advance from the title, so the test can look for the file even after the sheet is
    // gone.
    const QString target = QDir(Paths::temporaryExportDir()).filePath(QStringLiteral("Interview.m4a"));
    {
        auto sheet = std::make_unique<ShareSheetView>(note);
        sheet->shareFile(ShareFileKind::Audio);
        // Destroys the sheet right after the request, while nothing has yet waited for the
        // conversion.
        sheet.reset();
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000)) << "the conversion of a closed sheet still runs";
        // Polls, because the removal may come after the worker has finished, for example from the
        // event loop.
        EXPECT_TRUE(test::waitUntil([&] { return !QFile::exists(target); })) << "nobody is left to hand the file to";
    }
    ShareSheetView sheet(note);
    sheet.shareFile(ShareFileKind::Audio);
    // Waits for either outcome, so a failed conversion shows up in the next check at once and not
    // as a timeout.
    ASSERT_TRUE(test::waitUntil([&] { return sheet.shareFileURL().has_value() || sheet.exportError(); }));
    EXPECT_FALSE(sheet.exportError());
    EXPECT_EQ(sheet.shareFileURL()->toLocalFile(), target);
    EXPECT_EQ(test::MediaFiles::firstAudioStream(test::MediaFiles::probe(target))["codec_name"].toString(), "aac");
    auto *label = sheet.findChild<QLabel *>(QStringLiteral("progressText"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Preparing audio…"));
    // Asks for visibility relative to the sheet because the sheet itself is never shown here;
    // plain isVisible would be false whatever state the overlay is in.
    EXPECT_FALSE(sheet.findChild<QWidget *>(QStringLiteral("progressOverlay"))->isVisibleTo(&sheet));
    clock().advance(100ms);
    EXPECT_TRUE(sheet.showActivitySheet());
    sheet.activity().dialog()->reject();
}

// Quitting while Share Audio prepares a long recording: the sheet goes with the window, and its
// conversion, or its copy of a file that is AAC in MP4 already, stops and removes what it had written on
// the worker itself, since no event loop runs any more when the program's end waits for that worker.
TEST_F(ShareSheetTest, AConversionOrCopyStopsWithItsSheetAndLeavesNoFile)
{
    struct Row
    {
        const char *what;
        QString name;
        // Builds the source file and reports success. Each row needs its own way to make the work
        // last long enough to be interrupted.
        std::function<bool(const QString &)> make;
    };
    const Row rows[] = {
        // Half an hour: converting it takes many times longer than stopping does.
        {"a conversion", QStringLiteral("import_1_long_talk.wav"),
         [](const QString &path) { return test::MediaFiles::sine(path, 1800, 8000, 1); }},
        // A recording whose file runs on past its audio for gigabytes (a hole, nothing on the disk): copying it
        // takes many times longer than stopping does.
        {"a copy", QStringLiteral("recording_1700000000.m4a"),
         [](const QString &path) {
             // Adds 3 GiB to the file's length. The qint64 is needed because 3 shifted left by 30
             // does not fit in a 32-bit int.
             return test::MediaFiles::sine(path, 2, 44100, 1) && QFile::resize(path, QFileInfo(path).size() + (qint64(3) << 30));
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        LegacyNote note = noteTitled(QStringLiteral("Long talk"));
        note.audioFilePath = QDir(home()).filePath(row.name);
        ASSERT_TRUE(row.make(*note.audioFilePath));
        const QString target = QDir(Paths::temporaryExportDir()).filePath(ShareDocuments::fileName(note.displayTitle(), QStringLiteral(".m4a")));
        auto sheet = std::make_unique<ShareSheetView>(note);
        sheet->shareFile(ShareFileKind::Audio);
        // The sheet may go only once the output file has appeared; before that there would be no
        // part-written file whose removal could be checked.
        ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(target); }, 60s)) << "the file was never begun";
        sheet.reset();
        // Blocks this thread without running an event loop, as at the end of the program. The
        // check that follows does not poll, so the worker must have deleted the file before it
        // finished.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(120000)) << "still running after two minutes";
        EXPECT_FALSE(QFile::exists(target)) << "the part-written file outlived the sheet";
        // Frees the space before the next row; the half-hour WAV file is real data on the disk.
        QFile::remove(*note.audioFilePath);
    }
}

TEST_F(ShareSheetTest, WordExport)
{
    struct Case
    {
        ScriptedReply reply;
        // Unset means that the export succeeds. The last case, a 200 reply with an empty body,
        // counts as success too and must give an empty file.
        std::optional<QString> error;
    } cases[] = {
        {ScriptedReply::text(200, QByteArray("PK\x03\x04word", 8)), std::nullopt},
        {ScriptedReply::detail(500, "Export broke"), APIError::serverError(500, "Export broke").description()},
        {ScriptedReply::text(200, QByteArray()), std::nullopt},
    };
    // All replies are registered in one call, in the order of the cases, so each new sheet gets
    // the one that belongs to its case.
    QList<ScriptedReply> replies;
    for (const Case &c : cases)
        replies << c.reply;
    backend->on("POST", docxPath, replies);
    for (const Case &c : cases) {
        ShareSheetView sheet(noteTitled("Weekly plan"));
        QList<bool> busy;
        // Collects the busy flag on the way, since it has already dropped back to false when the
        // awaited export returns.
        QObject::connect(&sheet, &ShareSheetView::stateChanged, [&] { busy << sheet.isExportingDocx(); });
        test::await(sheet.exportWord());
        EXPECT_TRUE(busy.contains(true));
        EXPECT_FALSE(sheet.isExportingDocx());
        EXPECT_EQ(sheet.exportError(), c.error);
        if (c.error) {
            EXPECT_FALSE(sheet.shareFileURL());
            // The error stays set until it is acknowledged.
            sheet.acknowledgeError();
            EXPECT_FALSE(sheet.exportError());
        } else {
            ASSERT_TRUE(sheet.shareFileURL());
            EXPECT_EQ(sheet.shareFileURL()->fileName(), "Weekly_plan.docx");
            QFile file(sheet.shareFileURL()->toLocalFile());
            // The explicit check that the file opens matters for the empty reply, where a missing
            // file would otherwise read the same as an empty one.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.reply.body);
        }
    }
}

TEST(WordExportError, TextsByKind)
{
    // An error from the backend keeps its own text. Transport failures and other exceptions get
    // the general Word export prefix, followed by their own message.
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
        // Known text goes in first, so the round with the empty transcript proves that the
        // clipboard was really replaced.
        QGuiApplication::clipboard()->setText("before");
        ShareSheetView sheet(note);
        QSignalSpy dismissed(&sheet, &ShareSheetView::dismissRequested);
        sheet.copyTranscript();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), transcript);
        // Copying asks for the sheet to be closed exactly once, even when there was nothing to
        // copy.
        EXPECT_EQ(dismissed.size(), 1);
    }
}
