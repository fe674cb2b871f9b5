#include "ui/centred_column.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace ombrin;

// A full-window screen keeps its content to the measure, centred, on a wide window, and gives it
// the whole width of a narrow one.
TEST(CentredColumn, KeepsToTheMeasureCentred)
{
    struct Case
    {
        int width, left, columnWidth;
    };
    const Case cases[] = {
        {1300, 350, 600},
        {1000, 200, 600},
        {600, 0, 600},
        {430, 0, 430},
    };
    for (const Case &c : cases) {
        QWidget screen;
        QVBoxLayout *column = centredColumn(&screen);
        auto *text = new QLabel(QStringLiteral("A line of the screen's content"));
        column->addWidget(text);
        screen.resize(c.width, 400);
        screen.layout()->activate();
        const QWidget *area = text->parentWidget();
        ASSERT_NE(area, &screen);
        EXPECT_EQ(area->geometry(), QRect(c.left, 0, c.columnWidth, 400)) << c.width;
    }
}
