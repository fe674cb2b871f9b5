/*
 * Runs the import service against real files: copying a picked file into the imports folder,
 * preparing a file for transcription, naming exports and checking their size. The files a test
 * picks lie in a temporary directory of the fixture, apart from Paths::importsDir(), so several
 * tests list that folder to show that a refusal or failure left nothing there. Asynchronous calls
 * are driven to their end by test::await, which passes their exceptions on. Copies are named after
 * the virtual clock, so a test has to set or advance the clock before the call whose name it
 * checks.
 */
#include "pipeline/file_import_service.h"

#include "platform/audio_transcoder.h"
#include "platform/paths.h"

#include "support/async.h"
#include "support/media_files.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

using namespace ombrin;
using namespace std::chrono_literals;
using test::MediaFiles;

class FileImportServiceTest : public test::VirtualTimeTest
{
protected:
    // Only builds the path. A name that no test has written therefore serves as a missing file.
    QString picked(const QString &name) const { return outside.filePath(name); }
    // One byte is enough for the copy tests, which never look for audio. ASSERT_TRUE returns from
    // this helper alone, so after a failed open the calling test still goes on.
    static void writeFile(const QString &path, const QByteArray &bytes = "x")
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir outside;
    FileImportService service;
};

TEST_F(FileImportServiceTest, AudioTypesAlwaysSevenAndVideoOne)
{
    EXPECT_EQ(FileImportService::audioTypes().size(), 7);
    EXPECT_EQ(FileImportService::audioTypes().first(), "audio/*");
    EXPECT_EQ(FileImportService::videoTypes(), QStringList{"video/*"});
}

TEST_F(FileImportServiceTest, CopiesUnderATimestampedName)
{
    writeFile(picked("Interview.mp3"), "abc");
    // The picked file is readable by everyone; the copy is the person's own.
    ASSERT_EQ(::chmod(QFile::encodeName(picked("Interview.mp3")).constData(), 0644), 0);
    // With a umask of 022 ordinary defaults would give 0644 for a file and 0755 for a folder, so
    // the 0600 and 0700 expected below need modes set on purpose. The umask belongs to the whole
    // process, hence the restore right after the copy.
    const mode_t umaskBefore = ::umask(022);
    // 1765561200500 ms is 1765561200.5 s, the stamp in the expected name: seconds with one
    // decimal.
    clock().setNow(QDateTime::fromMSecsSinceEpoch(1765561200500, Qt::UTC));
    const QString first = test::await(service.importFile(picked("Interview.mp3")));
    ::umask(umaskBefore);
    EXPECT_EQ(QFileInfo(first).fileName(), "import_1765561200.5_Interview.mp3");
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(Paths::importsDir()).absoluteFilePath());
    QFile copy(first);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "abc");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(first).constData(), &st), 0);
    // The mask drops the file type bits and keeps the permission and special bits, so the
    // comparison is exact.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(Paths::importsDir()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    // Half a second later the stamp is 1765561201.0. The decimal is written even when it is zero,
    // and the new stamp lets the same file be imported again without a clash.
    clock().advance(500ms);
    EXPECT_EQ(QFileInfo(test::await(service.importFile(picked("Interview.mp3")))).fileName(), "import_1765561201.0_Interview.mp3");
}

TEST_F(FileImportServiceTest, CopyFailuresThrowAndLeaveNothing)
{
    EXPECT_THROW(test::await(service.importFile(picked("gone.mp3"))), FileImportError);
    writeFile(picked("a.mp3"));
    test::await(service.importFile(picked("a.mp3")));
    // Same instant, same name: refused rather than overwritten.
    EXPECT_THROW(test::await(service.importFile(picked("a.mp3"))), FileImportError);
    // The one file is the successful copy. Neither the missing source nor the refused duplicate
    // left a partial file beside it.
    EXPECT_EQ(QDir(Paths::importsDir()).entryList(QDir::Files).size(), 1);
}

// A picked file that is slow to read (a network share, a large file) must not hold the screens up: a
// named pipe keeps the copy waiting until a writer opens it, which the test can only do once the call
// returned.
TEST_F(FileImportServiceTest, TheCopyRunsOffTheCallingThread)
{
    const QString fifo = picked("stream.mp3");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::atomic<bool> rescued = false;
    std::atomic<bool> finished = false;
    // Should the copy block this thread, a writer on another thread ends it so the test fails instead of hanging.
    std::thread watchdog([&] {
        // 200 rounds of 50 ms give the copy about 10 s before the rescue, and finished ends the
        // wait early.
        for (int i = 0; i < 200 && !finished; ++i)
            std::this_thread::sleep_for(50ms);
        if (!finished) {
            rescued = true;
            // Opening the write end releases a reader that is blocked opening the pipe, and
            // closing it at the end of the scope gives that reader its end of file.
            QFile pipe(fifo);
            if (pipe.open(QIODevice::WriteOnly))
                pipe.write("rescue");
        }
    });
    auto task = service.importFile(fifo);
    // After a rescue the copy has already had its bytes, and another open for writing would wait
    // for a reader that no longer comes.
    if (!rescued) {
        // The pipe closes with this block. The copy sees the end of its input only then, so the
        // await has to stay outside.
        QFile pipe(fifo);
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
        pipe.write("streamed bytes");
    }
    const QString copy = test::await(std::move(task));
    // Has to come before the join: otherwise the watchdog would sleep out its 10 s and then block
    // on a pipe without a reader.
    finished = true;
    watchdog.join();
    EXPECT_FALSE(rescued) << "the copy blocked the calling thread";
    EXPECT_TRUE(QFileInfo::exists(copy));
}

TEST_F(FileImportServiceTest, ExportNames)
{
    // A name that already starts with import_ is not prefixed again. Only the last suffix is
    // replaced, so a.b.mov keeps its inner dot, and a name without a suffix gains .m4a.
    EXPECT_EQ(FileImportService::exportName("/x/import_1765561200.5_Clip.mov"), "import_1765561200.5_Clip.m4a");
    EXPECT_EQ(FileImportService::exportName("/x/Talk.mkv"), "import_Talk.m4a");
    EXPECT_EQ(FileImportService::exportName("/x/a.b.mov"), "import_a.b.m4a");
    EXPECT_EQ(FileImportService::exportName("/x/memo"), "import_memo.m4a");
}

// What a failure of an import's file calls it: the name of the file picked.
TEST_F(FileImportServiceTest, PickedNames)
{
    const struct
    {
        const char *path;
        const char *picked;
    } rows[] = {
        {"/x/import_1797370343.329_big.m4a", "big.m4a"},
        {"/x/import_1765561200.5_Réunion Q3 — 会議.mov", "Réunion Q3 — 会議.mov"},
        {"/x/import_1765561200.5_Clip.m4a", "Clip.m4a"}, // an export of Clip.mov
        {"/x/import_1765561200_import_2_a.mp3", "import_2_a.mp3"},
        {"/x/recording_1765561200.m4a", "recording_1765561200.m4a"},
        {"/x/import_Talk.m4a", "import_Talk.m4a"},
    };
    // The prefix goes only when import_ is followed by a number and an underscore, and it goes
    // once: import_1765561200_import_2_a.mp3 gives import_2_a.mp3. Without a number, as in
    // import_Talk.m4a, the name stays whole.
    for (const auto &row : rows)
        EXPECT_EQ(FileImportService::pickedName(QString::fromUtf8(row.path)), QString::fromUtf8(row.picked)) << row.path;
}

TEST_F(FileImportServiceTest, PassThroughExtensionsAreReturnedAsTheyAreOnceTheirAudioDecodes)
{
    // The mixed-case names show that the extension is compared without regard to case.
    for (const char *name : {"Song.FLAC", "a.Mp3", "x.webm", "y.ogg", "z.wav"}) {
        const QString path = picked(QString::fromLatin1(name));
        ASSERT_TRUE(MediaFiles::sine(path, 0.3)) << name;
        EXPECT_EQ(test::await(service.prepareForTranscription(path)), path) << name;
    }
    EXPECT_TRUE(QDir(Paths::importsDir()).entryList(QDir::Files).isEmpty()) << "nothing was converted";
    try {
        // A pass-through extension does not excuse a file from the decoding check.
        test::await(service.prepareForTranscription(picked("never-written.ogg")));
        ADD_FAILURE() << "a missing file has no audio";
    } catch (const AudioPrepError &e) {
        EXPECT_EQ(e.kind(), AudioPrepError::Kind::noAudio);
    }
}

// A header may claim any size: here a WAV's LIST chunk says 1.6 GB in a file of a hundred bytes,
// which the media library would allocate and clear at once. The import refuses the file without the
// process ever holding that memory.
TEST_F(FileImportServiceTest, AChunkClaimingGigabytesTakesNoGigabytes)
{
    const quint32 claimed = 1600u << 20;
    // In a plain 44-byte WAV header the data chunk starts at byte 36, so the cut puts the LIST
    // chunk in its place.
    QByteArray crafted = MediaFiles::wavHeader(0).left(36);
    // The outer size counts the 4 bytes each of INFO, INAM and the inner size plus the claimed
    // text, hence claimed + 12. Only 64 bytes of that text exist.
    crafted += "LIST" + MediaFiles::le32(claimed + 12) + "INFO" + "INAM" + MediaFiles::le32(claimed) + QByteArray(64, 'x');
    writeFile(picked("crafted.wav"), crafted);
    // ru_maxrss is the highest resident size reached so far, in KiB on Linux. It never falls, so
    // memory that was filled and freed again still shows.
    const auto peakKiB = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return qint64(usage.ru_maxrss);
    };
    const qint64 before = peakKiB();
    try {
        test::await(service.prepareForTranscription(picked("crafted.wav")));
        ADD_FAILURE() << "a WAV without samples has no audio";
    } catch (const AudioPrepError &e) {
        EXPECT_EQ(e.kind(), AudioPrepError::Kind::noAudio);
    }
    // 512 << 10 is 524288 KiB. That leaves room for loading the media library, yet lies far below
    // the 1600 MiB claimed.
    EXPECT_LT(peakKiB() - before, qint64(512) << 10) << "the peak memory grew by more than 512 MB";
}

TEST_F(FileImportServiceTest, VideoAndUnknownContainersAreExported)
{
    ASSERT_TRUE(MediaFiles::video(picked("Talk.mkv"), 2.0, true));
    ASSERT_TRUE(MediaFiles::sine(picked("memo.wav"), 1.0));
    // The tone is made under a .wav name and then loses it, which leaves sound audio whose name
    // gives no hint of its format.
    ASSERT_TRUE(QFile::rename(picked("memo.wav"), picked("memo")));
    for (const QString &source : {picked("Talk.mkv"), picked("memo")}) {
        const QString out = test::await(service.prepareForTranscription(source));
        EXPECT_EQ(QFileInfo(out).absolutePath(), QFileInfo(Paths::importsDir()).absoluteFilePath());
        EXPECT_EQ(QFileInfo(out).fileName(), FileImportService::exportName(source));
        EXPECT_EQ(MediaFiles::firstAudioStream(MediaFiles::probe(out)).value("codec_name").toString(), "aac");
    }
    // A second run replaces the first export.
    const QString again = test::await(service.prepareForTranscription(picked("Talk.mkv")));
    // Export names carry no time of their own, so a repeat gives the same name. Unlike a copy by
    // importFile, an existing export does not make the call fail.
    EXPECT_EQ(QFileInfo(again).fileName(), "import_Talk.m4a");
}

TEST_F(FileImportServiceTest, PreparationErrorsCarryTheirTexts)
{
    ASSERT_TRUE(MediaFiles::video(picked("silent.mov"), 1.0, false));
    try {
        test::await(service.prepareForTranscription(picked("silent.mov")));
        ADD_FAILURE() << "a silent video must fail";
    } catch (const AudioPrepError &e) {
        EXPECT_EQ(e.kind(), AudioPrepError::Kind::noAudioTrack);
        EXPECT_EQ(e.errorDescription(), "This video has no audio track to transcribe.");
    }
    ASSERT_TRUE(MediaFiles::notMedia(picked("doc.pdf")));
    // Content that is no media at all gives a different exception type from a video that merely
    // lacks sound.
    EXPECT_THROW(test::await(service.prepareForTranscription(picked("doc.pdf"))), TranscodeError);
    EXPECT_TRUE(QDir(Paths::importsDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(FileImportServiceTest, SizeLimitOnExportedFiles)
{
    struct Row { qint64 size; const char *error; bool kept; };
    // 26214400 bytes are exactly 25 MiB and pass. One byte more fails, though its text still says
    // 25 MB because the size is shown in whole megabytes. The check itself deletes an oversized
    // file but leaves an empty one in place.
    const QList<Row> rows = {
        {26214400, nullptr, true},
        {26214401, "The extracted audio is too large (25 MB). The limit is 25 MB — try a shorter clip.", false},
        {31457280, "The extracted audio is too large (30 MB). The limit is 25 MB — try a shorter clip.", false},
        {0, "Couldn't extract audio from the video. Produced an empty audio file.", true},
    };
    for (const Row &row : rows) {
        const QString path = picked("export.m4a");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sets the length without the test having to write 25 or 30 MB of content.
        ASSERT_TRUE(f.resize(row.size));
        f.close();
        if (!row.error) {
            EXPECT_NO_THROW(FileImportService::checkExportedFile(path));
        } else {
            try {
                FileImportService::checkExportedFile(path);
                ADD_FAILURE() << row.size;
            } catch (const AudioPrepError &e) {
                EXPECT_EQ(e.errorDescription(), QString::fromUtf8(row.error));
            }
        }
        EXPECT_EQ(QFile::exists(path), row.kept) << row.size;
        QFile::remove(path);
    }
    EXPECT_THROW(FileImportService::checkExportedFile(picked("never.m4a")), AudioPrepError);
}

TEST(AudioPrepErrorTest, Texts)
{
    EXPECT_EQ(AudioPrepError::extractionFailed("Export failed.").errorDescription(),
              "Couldn't extract audio from the video. Export failed.");
    // what() gives the same text as errorDescription(), encoded as UTF-8.
    EXPECT_EQ(QString::fromUtf8(AudioPrepError::noAudioTrack().what()), "This video has no audio track to transcribe.");
}
