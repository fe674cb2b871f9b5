// An input that is still capturing when the application object goes (a live meeting ending in the
// background is a child of the application at quit) frees its capture worker and source with it.
// It runs in a program of its own, under the same sanitizers, which also fail it on a leak.
#include "support/mic_feeder.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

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
