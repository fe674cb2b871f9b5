#include "ui/slim_slider.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace ombrin;

TEST(SlimSliderMapping, PositionsGiveWholeNumbersInsideTheRange)
{
    struct Row
    {
        double x, width, lower, upper;
        std::optional<double> value;
    };
    const Row rows[] = {
        {0, 200, 0, 4, 0},          // leading edge: lower bound
        {200, 200, 0, 4, 4},        // trailing edge: upper bound
        {260, 200, 0, 4, 4},        // past the trailing edge: held
        {-30, 200, 0, 4, 0},        // past the leading edge: held
        {24, 200, 0, 4, 0},         // nearer 0 than 1
        {26, 200, 0, 4, 1},
        {25, 200, 0, 4, 1},         // halfway between 0 and 1: away from zero
        {75, 200, 0, 4, 2},         // halfway between 1 and 2
        {25, 200, -4, 0, -4},       // -3.5: away from zero
        {0, 200, 0.5, 1.5, 1},      // fractional bounds still give whole numbers
        {200, 200, 0.5, 1.5, 2},
        {100, 200, 3, 3, 3},        // a single-point range
        {100, 200, 2.5, 2.5, 3},
        {50, 0, 0, 4, std::nullopt}, // no width: nothing, and no division by zero
        {0, 0, 0, 4, std::nullopt},
        {10, -5, 0, 4, std::nullopt},
        {NAN, 200, 0, 4, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << " of " << row.width << " in " << row.lower << "..." << row.upper);
        EXPECT_EQ(SlimSlider::valueAt(row.x, row.width, row.lower, row.upper), row.value);
    }
}

TEST(SlimSliderMapping, FillFollowsTheValueUnclamped)
{
    struct Row
    {
        double width, value, lower, upper, fill;
    };
    const Row rows[] = {
        {200, 2, 0, 4, 100},
        {200, 0, 0, 4, 0},
        {200, 4, 0, 4, 200},
        {200, -1, 0, 4, -50}, // below the range: the thumb sits left of the track
        {200, 6, 0, 4, 300},  // above it: beyond the trailing edge
        {200, 3, 3, 3, 0},    // equal bounds: empty fill, thumb on the leading edge
        {0, 2, 0, 4, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " in " << row.lower << "..." << row.upper);
        EXPECT_DOUBLE_EQ(SlimSlider::fillWidth(row.width, row.value, row.lower, row.upper), row.fill);
    }
}

TEST(SlimSliderWidget, PressWritesEveryMoveAndCommitsOnceAtTheEnd)
{
    SlimSlider slider(0, 4);
    slider.resize(int(SlimSlider::thumbDiameter) + 200, SlimSlider::height);
    slider.setValue(2);
    QSignalSpy edited(&slider, &SlimSlider::valueEdited);
    QSignalSpy committed(&slider, &SlimSlider::committed);
    const int left = int(SlimSlider::thumbDiameter / 2);
    const int y = SlimSlider::height / 2;

    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(left + 100, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(left + 190, y), QPointF(), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&slider, &move);
    QMouseEvent past(QEvent::MouseMove, QPointF(left + 400, y), QPointF(), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&slider, &past);
    EXPECT_EQ(committed.count(), 0);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(left + 400, y));

    ASSERT_EQ(edited.count(), 3);
    // The press on the current value is still written.
    EXPECT_EQ(edited.at(0).at(0).toDouble(), 2);
    EXPECT_EQ(edited.at(1).at(0).toDouble(), 4);
    EXPECT_EQ(edited.at(2).at(0).toDouble(), 4);
    EXPECT_EQ(committed.count(), 1);
    // The slider shows only what its owner sets.
    EXPECT_EQ(slider.value(), 2);
}

TEST(SlimSliderWidget, NoWidthWritesNothing)
{
    SlimSlider slider(0, 4);
    slider.setMinimumWidth(0);
    slider.resize(int(SlimSlider::thumbDiameter) / 2, SlimSlider::height);
    EXPECT_EQ(slider.trackWidth(), 0);
    QSignalSpy edited(&slider, &SlimSlider::valueEdited);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(3, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(3, 10));
    EXPECT_EQ(edited.count(), 0);
    // Painting a track of no width must not fail either.
    slider.grab();
}
