// An input that is still capturing when the application object goes (a live meeting ending in the
// background is a child of the application at quit) frees its capture worker and source with it.
// It runs in a program of its own, under the same sanitizers, which also fail it on a leak.
#include "support/mic_feeder.h"
#include "support/requirements.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs the program in a mode, as often as asked: each run says what is expected and ends normally with
// no sanitizer report. Its end is a matter of timing, hence the runs.
void runEachTimeSaying(const char *mode, int runs, const QString &expected)
{
    for (int run = 1; run <= runs; ++run) {
        SCOPED_TRACE(run);
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(OMBRIN_CAPTURE_AFTER_APP), {QString::fromLatin1(mode)});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), expected);
        ASSERT_EQ(program.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(program.exitCode(), 0) << "the program failed, or a sanitizer reported it";
    }
}

// A program whose microphone streams still run when it ends (a capture thread left stuck in its
// source is one) ends cleanly while the sound server goes on writing to it. Its connection to the
// server must never be torn down under a thread that is reading from it.
TEST(CaptureLifetimeTest, AProgramEndingWhileItsMicrophoneStreamsRunEndsCleanly)
{
    OMBRIN_REQUIRE(ombrin::test::MicFeeder::available(), "the test PulseAudio");
    runEachTimeSaying("left-running", 8, QStringLiteral("running"));
}

// A program whose microphone streams end right before it does closes its connection to the sound
// server at its exit, while the server is still sending what was under way: the connection's own end,
// which holds off the thread reading from it, is reached, and the server lets the program go.
TEST(CaptureLifetimeTest, AProgramEndingRightAfterItsMicrophoneStreamsClosesItsConnectionCleanly)
{
    OMBRIN_REQUIRE(ombrin::test::MicFeeder::available(), "the test PulseAudio");
    runEachTimeSaying("closed", 16, QStringLiteral("closed"));
}

TEST(CaptureLifetimeTest, AnInputOutlivingTheApplicationObjectFreesItsWorker)
{
    for (const char *mode : {"generated", "real"}) {
        SCOPED_TRACE(mode);
        if (QLatin1String(mode) == QLatin1String("real") && !ombrin::test::MicFeeder::available()) {
            std::printf("no test PulseAudio: the default input is not tried\n");
            continue;
        }
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(OMBRIN_CAPTURE_AFTER_APP), {QString::fromLatin1(mode)});
        ASSERT_TRUE(program.waitForFinished(60000));
        const QString said = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
        EXPECT_EQ(said, QStringLiteral("freed"));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << "the program failed, or a sanitizer reported it";
    }
}

} // namespace
