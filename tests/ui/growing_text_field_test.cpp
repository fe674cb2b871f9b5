#include "ui/growing_text_field.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

using namespace ombrin;

// The field follows its wrapped lines at its own width: one line empty, more as text wraps, never more
// than the cap (the rest scrolls), and back to one when cleared.
TEST(GrowingTextField, GrowsWithWrappedLinesUpToItsCapAndShrinksWhenCleared)
{
    GrowingTextField field(4);
    field.resize(200, field.height());
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const int lineHeight = QFontMetrics(field.font()).lineSpacing();
    EXPECT_EQ(field.visibleLines(), 1);
    EXPECT_EQ(field.height(), lineHeight + 4);

    field.setPlainText(QStringLiteral("one\ntwo"));
    EXPECT_EQ(field.visibleLines(), 2);
    EXPECT_EQ(field.height(), 2 * lineHeight + 4);

    // One long paragraph with no line breaks must be counted by its wrapped lines.
    field.setPlainText(QString(QStringLiteral("word ")).repeated(200));
    EXPECT_EQ(field.visibleLines(), 4);
    EXPECT_EQ(field.height(), 4 * lineHeight + 4);
    EXPECT_EQ(field.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    field.clear();
    EXPECT_EQ(field.visibleLines(), 1);
    EXPECT_EQ(field.height(), lineHeight + 4);
    EXPECT_EQ(field.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}
