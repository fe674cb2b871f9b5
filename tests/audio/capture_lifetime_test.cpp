// An input that is still capturing when the application object goes (a live meeting ending in the
// background is a child of the application at quit) frees its capture worker and source with it.
// It runs in a program of its own, under the same sanitizers, which also fail it on a leak.
#include "support/mic_feeder.h"
#include "support/requirements.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// A program whose microphone streams still run when it ends (a capture thread left stuck in its
// source is one) ends cleanly while the sound server goes on writing to it. Its connection to the
// server must never be torn down under a thread that is reading from it; as that is a matter of
// timing, the program is run several times.
TEST(CaptureLifetimeTest, AProgramEndingWhileItsMicrophoneStreamsRunEndsCleanly)
{
    OMBRIN_REQUIRE(ombrin::test::MicFeeder::available(), "the test PulseAudio");
    for (int run = 1; run <= 8; ++run) {
        SCOPED_TRACE(run);
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(OMBRIN_CAPTURE_AFTER_APP), {QStringLiteral("left-running")});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), QStringLiteral("running"));
        ASSERT_EQ(program.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(program.exitCode(), 0) << "the program failed, or a sanitizer reported it";
    }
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
