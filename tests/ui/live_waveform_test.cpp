/*
 * Checks the waveform on two levels: the static functions that give a bar its seed, heights,
 * timing and opacity, and the widget that plays them. A bar's index fixes its seed, the seed fixes
 * the rest, and factorAt() turns these into a height for a moment in time. The widget tests run on
 * a virtual clock and compare barHeight() with factorAt(). The last test renders widgets to
 * picture files through ScreenShots.
 */
#include "ui/live_waveform.h"
#include "ui/screen_shots.h"

#include "support/temp_home.h"

#include <QDir>
#include <QImage>

using namespace ombrin;

namespace {

// Supplies the virtual clock, so a test can move to an exact moment and count the timers still
// active.
class LiveWaveformTest : public test::VirtualTimeTest
{
};

TEST(LiveWaveformBars, TellingRows)
{
    struct Row
    {
        int index;
        double seed, up, down, duration, delay;
    };
    // The rows fit a seed s of (14 * index mod 23) / 23, with up = 0.35 + 0.65 s, down = 0.45 -
    // 0.3 s, duration = 0.6 + 0.5 s and delay = 0.4 s. Bar 2 has 28 mod 23 = 5, so s = 0.2174 and
    // up = 0.4913.
    const Row rows[] = {
        {0, 0, 0.35, 0.45, 0.6, 0},
        {1, 14.0 / 23, 0.7457, 0.2674, 0.9043, 0.2435},
        {2, 5.0 / 23, 0.4913, 0.3848, 0.7087, 0.0870},
        {3, 19.0 / 23, 0.8870, 0.2022, 1.0130, 0.3304},
        {18, 22.0 / 23, 0.9717, 0.1630, 1.0783, 0.3826},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_DOUBLE_EQ(LiveWaveform::seed(row.index), row.seed);
        EXPECT_NEAR(LiveWaveform::factorWhenPhase(row.index, true), row.up, 1e-4);
        EXPECT_NEAR(LiveWaveform::factorWhenPhase(row.index, false), row.down, 1e-4);
        EXPECT_NEAR(LiveWaveform::durationSeconds(row.index), row.duration, 1e-4);
        EXPECT_NEAR(LiveWaveform::delaySeconds(row.index), row.delay, 1e-4);
    }
    // Bar 23 repeats bar 0's seed but, being odd, not its opacity.
    EXPECT_EQ(LiveWaveform::seed(23), LiveWaveform::seed(0));
    EXPECT_EQ(LiveWaveform::opacity(0), 1.0);
    EXPECT_EQ(LiveWaveform::opacity(23), 0.45);
    EXPECT_EQ(LiveWaveform::opacity(4), 1.0);
}

TEST(LiveWaveformBars, EachBarSwingsBetweenItsHeightsAfterItsDelay)
{
    const int bar = 3;
    const double down = LiveWaveform::factorWhenPhase(bar, false);
    const double up = LiveWaveform::factorWhenPhase(bar, true);
    const double delay = LiveWaveform::delaySeconds(bar);
    const double duration = LiveWaveform::durationSeconds(bar);
    EXPECT_DOUBLE_EQ(LiveWaveform::factorAt(bar, 0), down);
    EXPECT_DOUBLE_EQ(LiveWaveform::factorAt(bar, delay * 0.9), down);
    // Half the duration gives the exact middle of both heights, which holds for an easing curve
    // that is symmetric about its centre.
    EXPECT_NEAR(LiveWaveform::factorAt(bar, delay + duration / 2), (down + up) / 2, 1e-9);
    EXPECT_NEAR(LiveWaveform::factorAt(bar, delay + duration), up, 1e-9);
    // Reversal: the second leg comes back down, then it starts again.
    EXPECT_NEAR(LiveWaveform::factorAt(bar, delay + 2 * duration), down, 1e-9);
    // A full cycle is two durations, so 2.25 durations after the delay is the same point as 0.25.
    EXPECT_NEAR(LiveWaveform::factorAt(bar, delay + 2.25 * duration), LiveWaveform::factorAt(bar, delay + 0.25 * duration), 1e-9);
    // Bar 0 moves against its neighbours: its phase height is the lower one.
    EXPECT_GT(LiveWaveform::factorWhenPhase(0, false), LiveWaveform::factorWhenPhase(0, true));
}

TEST(LiveWaveformBars, EighteenBarsOf26StayInsideA30PointFrame)
{
    double tallest = 0;
    int tallestIndex = -1;
    for (int i = 0; i < 18; ++i) {
        // Four seconds are enough for every bar to peak: delay plus duration stays below 0.4 + 1.1
        // = 1.5 seconds.
        for (double t = 0; t < 4; t += 0.01) {
            const double h = 26 * LiveWaveform::factorAt(i, t);
            // The margin keeps a mere rounding difference from passing the title on to a later
            // bar.
            if (h > tallest + 1e-9) {
                tallest = h;
                tallestIndex = i;
            }
        }
    }
    // Bar 13 has the seed 21/23, the highest among indices 0 to 17; bar 18 with 22/23 is just
    // outside. Its peak is 26 * 0.9435 = 24.53, and the tolerance allows for 10 ms steps that miss
    // the exact top.
    EXPECT_EQ(tallestIndex, 13);
    EXPECT_NEAR(tallest, 26 * (0.35 + 0.65 * 21.0 / 23), 0.05);
    EXPECT_LT(tallest, 30);
}

TEST_F(LiveWaveformTest, RestsUntilShownThenMovesOnlyWhileVisible)
{
    LiveWaveform wave(Qt::blue, 18, 26);
    wave.resize(wave.sizeHint().width(), 30);
    EXPECT_FALSE(wave.phase());
    EXPECT_DOUBLE_EQ(wave.barHeight(1), 26 * LiveWaveform::factorWhenPhase(1, false));

    // The widget goes through its show handling, which starts the animation, without a window
    // appearing on the screen.
    wave.setAttribute(Qt::WA_DontShowOnScreen);
    wave.show();
    EXPECT_TRUE(wave.phase());
    EXPECT_TRUE(wave.isAnimating());
    clock().advance(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(wave.barHeight(1), 26 * LiveWaveform::factorAt(1, 0.5));
    // Bar 1 waits 0.2435 seconds, so at 0.5 seconds it has left its resting height.
    EXPECT_NE(wave.barHeight(1), 26 * LiveWaveform::factorWhenPhase(1, false));

    wave.hide();
    EXPECT_FALSE(wave.isAnimating());
    // Hiding must stop the timer itself, not only the drawing; the count covers the whole virtual
    // clock.
    EXPECT_EQ(clock().activeTimerCount(), 0);
}

TEST_F(LiveWaveformTest, NoBarsDrawAnEmptyRowAndNeedNoTimer)
{
    LiveWaveform wave(Qt::blue, 0, 26);
    EXPECT_EQ(wave.sizeHint().width(), 0);
    wave.resize(40, 30);
    wave.setAttribute(Qt::WA_DontShowOnScreen);
    wave.show();
    EXPECT_FALSE(wave.isAnimating());
    const QImage image = wave.grab().toImage();
    bool anyInk = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            anyInk = anyInk || image.pixelColor(x, y) == QColor(Qt::blue);
    EXPECT_FALSE(anyInk);
}

TEST_F(LiveWaveformTest, ShotsWriteOnePictureForEachCapture)
{
    ScreenShots shots;
    shots.add(QStringLiteral("wave"), [](ScreenShots::Camera &camera) {
        LiveWaveform wave(Qt::red, 18, 26);
        camera.capture(QStringLiteral("wave_active"), wave, QSize(120, 30));
    });
    shots.add(QStringLiteral("other"), [](ScreenShots::Camera &camera) {
        LiveWaveform wave(Qt::red, 22, 36);
        camera.capture(QStringLiteral("other"), wave, QSize(160, 40));
    });
    const QString dir = QDir(home()).filePath(QStringLiteral("shots"));
    // Both shots are registered, but only the named one is rendered, so "other" must not appear
    // among the written files.
    const ScreenShots::Camera camera = shots.renderAll(dir, {QStringLiteral("wave")});
    EXPECT_EQ(camera.written(), QStringList{QDir(dir).filePath(QStringLiteral("wave_active.png"))});
    EXPECT_TRUE(camera.failed().isEmpty());
    // If nothing was written, value(0) is an empty path and the image has no size, so the check
    // fails without reading past the list.
    EXPECT_EQ(QImage(camera.written().value(0)).size(), QSize(120, 30));
}

} // namespace
