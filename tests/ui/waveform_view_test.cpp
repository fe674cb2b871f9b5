/*
 * Checks the recording visuals by number: how a level becomes bar heights, how bars ease towards
 * them and how the stop square scales while it pulses. The height test calls static functions
 * only, while the animated tests step the fixture's virtual clock, so a reading falls at a known
 * moment. A fixed random factor keeps the bar targets exact. The last test renders two views into
 * images and reads a corner pixel.
 */
#include "ui/control_faces.h"
#include "ui/live_waveform.h"
#include "ui/waveform_view.h"

#include "support/temp_home.h"

using namespace ombrin;

namespace {

class WaveformViewTest : public test::VirtualTimeTest
{
protected:
    // Builds a visible view at level 0 whose random factor is constant. WA_DontShowOnScreen lets
    // show() make the widget visible to Qt without a window on the screen.
    std::unique_ptr<WaveformView> make(int bars, float randomFactor)
    {
        auto view = std::make_unique<WaveformView>(0.0f, Qt::blue, bars);
        view->setRandomSource([randomFactor] { return randomFactor; });
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(view->sizeHint());
        view->show();
        return view;
    }
};

TEST(WaveformBarHeight, CentreWeighsMostAndTheFirstBarLeast)
{
    // half = 15: the centre bar has weight 1, the first 0.4.
    EXPECT_FLOAT_EQ(WaveformView::targetFactor(0.5f, 15, 30, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(WaveformView::targetFactor(1.0f, 0, 30, 1.0f), 0.4f);
    // With 30 bars the last one is 14 steps from the centre, not 15, so its weight is 1 - 14/15 *
    // 0.6 = 0.44 and the two ends differ.
    EXPECT_FLOAT_EQ(WaveformView::targetFactor(1.0f, 29, 30, 1.0f), 1.0f - 14.0f / 15.0f * 0.6f);
    // The random factor spreads a centre bar at level 0.5 over 0.35 ... 0.65 of 80 pt.
    EXPECT_NEAR(WaveformView::heightFor(WaveformView::targetFactor(0.5f, 15, 30, 0.7f)), 0.35 * 80, 1e-4);
    EXPECT_NEAR(WaveformView::heightFor(WaveformView::targetFactor(0.5f, 15, 30, 1.3f)), 0.65 * 80, 1e-4);
    // Not clamped: a full level can pass the 70 pt frame.
    EXPECT_NEAR(WaveformView::heightFor(WaveformView::targetFactor(1.0f, 15, 30, 1.3f)), 104, 1e-4);
    // Never below 4 pt.
    EXPECT_EQ(WaveformView::heightFor(0), 4);
}

TEST_F(WaveformViewTest, BarsStartAtEightPointsAndEaseToTheirTargetInATenthOfASecond)
{
    auto view = make(30, 1.0f);
    for (int i = 0; i < 30; ++i)
        EXPECT_NEAR(view->barHeight(i), 8, 1e-4) << i;
    EXPECT_FALSE(view->isAnimating());

    // Bar 15 has weight 1, so its target is 0.5 * 80 = 40 pt. Setting the level only starts the
    // move; the bar still stands at 8.
    view->setLevel(0.5f);
    EXPECT_TRUE(view->isAnimating());
    EXPECT_NEAR(view->barHeight(15), 8, 1e-4);
    clock().advance(std::chrono::milliseconds(50));
    EXPECT_GT(view->barHeight(15), 8);
    EXPECT_LT(view->barHeight(15), 40);
    clock().advance(std::chrono::milliseconds(90));
    EXPECT_NEAR(view->barHeight(15), 40, 1e-4);
    EXPECT_FALSE(view->isAnimating());

    // Level 0 takes every bar to the 4 pt minimum.
    view->setLevel(0.0f);
    clock().advance(std::chrono::milliseconds(150));
    for (int i = 0; i < 30; ++i)
        EXPECT_DOUBLE_EQ(view->barHeight(i), 4) << i;
}

TEST_F(WaveformViewTest, TheSameLevelAgainMovesNothing)
{
    auto view = make(30, 1.3f);
    view->setLevel(0.0f); // the level it was made with
    EXPECT_FALSE(view->isAnimating());
    // A move to level 0 would have ended at the 4 pt minimum, so a height of 8 shows that no new
    // target was taken.
    EXPECT_NEAR(view->barHeight(3), 8, 1e-4);
}

TEST_F(WaveformViewTest, AnimationsStopWhenTheViewHides)
{
    auto view = make(30, 1.0f);
    view->setLevel(0.9f);
    EXPECT_TRUE(view->isAnimating());
    view->hide();
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(clock().activeTimerCount(), 0);
}

TEST_F(WaveformViewTest, TheStopSquareBreathesOnlyWhilePulsing)
{
    RecordButton button;
    button.setAttribute(Qt::WA_DontShowOnScreen);
    button.show();
    button.setFace(RecordButton::Face::Stop);
    button.setPulsing(true);
    EXPECT_TRUE(button.isPulsing());
    // One breath is 1600 ms: 800 up to 1.12 and 800 back to 1.
    clock().advance(std::chrono::milliseconds(800));
    EXPECT_NEAR(button.squareScale(), 1.12, 1e-6);
    clock().advance(std::chrono::milliseconds(800));
    EXPECT_NEAR(button.squareScale(), 1.0, 1e-6);
    button.setPulsing(false);
    EXPECT_FALSE(button.isPulsing());
    EXPECT_EQ(button.squareScale(), 1.0);
}

TEST_F(WaveformViewTest, OpaqueMovingPartsPaintTheirBackground)
{
    LiveWaveform live(Qt::blue, 18, 26);
    live.setOpaqueBackground(Qt::white);
    live.resize(live.sizeHint().width(), 30);
    EXPECT_EQ(live.grab().toImage().pixelColor(0, 0), QColor(Qt::white));
    WaveformView wave(0.5f, Qt::blue, 30);
    wave.setOpaqueBackground(Qt::white);
    wave.resize(wave.sizeHint());
    EXPECT_EQ(wave.grab().toImage().pixelColor(0, 0), QColor(Qt::white));
}

} // namespace
