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

// An empty field shows its hint whole: a hint wider than the field wraps, and the field is as tall as
// its lines (up to the cap), from the hint's first setting and as the width changes; text of its own
// gives the field its own lines again.
TEST(GrowingTextField, AnEmptyFieldIsAsTallAsItsWrappedHint)
{
    // Inside a window, as on the screens.
    QWidget window;
    window.resize(500, 300);
    GrowingTextField field(4, &window);
    field.setPlaceholderText(QStringLiteral("Спросите что угодно об этой расшифровке…"));
    field.resize(400, field.height());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QFontMetrics metrics(field.font());
    const int lineHeight = metrics.lineSpacing();
    const auto hintLines = [&] {
        const QRect drawn = metrics.boundingRect(QRect(0, 0, field.viewport()->width(), 1 << 20), Qt::TextWordWrap,
                                                 field.placeholderText());
        return qRound(double(drawn.height()) / lineHeight);
    };
    ASSERT_EQ(hintLines(), 1) << "wide enough for one line";
    EXPECT_EQ(field.visibleLines(), 1);

    field.resize(metrics.horizontalAdvance(field.placeholderText()) * 2 / 5, field.height());
    ASSERT_GE(hintLines(), 3);
    EXPECT_EQ(field.visibleLines(), hintLines());
    EXPECT_EQ(field.height(), hintLines() * lineHeight + 4);
    EXPECT_GE(field.viewport()->height(), hintLines() * lineHeight) << "every line of the hint is in sight";

    field.setPlainText(QStringLiteral("Q"));
    EXPECT_EQ(field.visibleLines(), 1);
    field.clear();
    EXPECT_EQ(field.visibleLines(), hintLines());

    field.setPlaceholderText(QStringLiteral("Ask"));
    EXPECT_EQ(field.visibleLines(), 1) << "a new hint is fitted at once";
}
