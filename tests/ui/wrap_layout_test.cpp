#include "ui/wrap_layout.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

// A box of items of a fixed preferred size in a WrapLayout.
struct Box
{
    QWidget widget;
    WrapLayout *layout;
    QList<QWidget *> items;

    // Items of a fixed size, or of a fixed height only (they take the width they are given).
    Box(int minimumColumnWidth, int spacing, int count, QSize itemSize, bool fixedWidth)
        : layout(new WrapLayout(&widget, minimumColumnWidth))
    {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(spacing);
        for (int i = 0; i < count; ++i) {
            auto *item = new QWidget(&widget);
            if (fixedWidth)
                item->setFixedSize(itemSize);
            else
                item->setFixedHeight(itemSize.height());
            items << item;
            layout->addWidget(item);
        }
    }

    void layOut(int width)
    {
        layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
    }
};

} // namespace

// Columns of at least the minimum width, as many as fit, sharing the whole width between them.
TEST(WrapLayout, EqualColumnsAdaptToTheWidth)
{
    struct Case
    {
        int width, columns, rows;
    };
    const Case cases[] = {
        {520, 5, 4}, // 19 chips: 5 + 5 + 5 + 4
        {300, 2, 10},
        {200, 2, 10}, // exactly two columns of 96 and the gap
        {199, 1, 19},
        {60, 1, 19}, // narrower than one column: still one
        {1000, 9, 3},
    };
    for (const Case &c : cases) {
        Box box(96, 8, 19, QSize(96, 40), false);
        EXPECT_EQ(box.layout->columnsAt(c.width), c.columns) << c.width;
        box.layOut(c.width);
        EXPECT_EQ(box.layout->heightForWidth(c.width), c.rows * 40 + (c.rows - 1) * 8) << c.width;
        // The first row spans the whole width, each cell at least the minimum.
        const int columns = std::min(c.columns, int(box.items.size()));
        EXPECT_EQ(box.items.at(0)->x(), 0) << c.width;
        EXPECT_EQ(box.items.at(columns - 1)->geometry().right(), c.width - 1) << c.width;
        for (int i = 0; i < columns; ++i)
            EXPECT_GE(box.items.at(i)->width(), std::min(96, c.width)) << c.width << " column " << i;
        EXPECT_EQ(box.items.at(columns)->pos(), QPoint(0, 48)) << c.width << ": the row after the first";
    }
}

// Without a minimum column width items keep their own width and wrap when the next would overflow.
TEST(WrapLayout, FlowWrapsItemsOfTheirOwnWidth)
{
    Box box(0, 10, 11, QSize(150, 108), true);
    box.layOut(520); // three cards of 150 and two gaps of 10 take 470
    EXPECT_EQ(box.items.at(0)->geometry(), QRect(0, 0, 150, 108));
    EXPECT_EQ(box.items.at(2)->geometry(), QRect(320, 0, 150, 108));
    EXPECT_EQ(box.items.at(3)->geometry(), QRect(0, 118, 150, 108));
    EXPECT_EQ(box.layout->heightForWidth(520), 4 * 108 + 3 * 10);
    EXPECT_EQ(box.layout->heightForWidth(150), 11 * 108 + 10 * 10) << "one card a row";
    EXPECT_EQ(box.layout->heightForWidth(2000), 108) << "all in one row";
}
