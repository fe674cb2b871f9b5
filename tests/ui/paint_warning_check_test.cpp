// Every test program fails on Qt's painting warnings.
#include "support/paint_warnings.h"

#include <QPainter>
#include <QPixmap>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace ombrin;

TEST(PaintWarningCheck, PaintingWarningsAndOnlyThoseAreFaults)
{
    struct Row
    {
        const char *message;
        QtMsgType type;
        bool fault;
    };
    // Both the source and the severity decide. Painter and widget painting messages are faults as
    // warnings or worse, the same prefix as a debug message is not, and warnings from other areas
    // pass.
    const Row rows[] = {
        {"QPainter::begin: A paint device can only be painted by one painter at a time.", QtWarningMsg, true},
        {"QWidgetEffectSourcePrivate::pixmap: Painter not active", QtWarningMsg, true},
        {"QPainter::restore: Unbalanced save/restore", QtWarningMsg, true},
        {"QWidget::repaint: Recursive repaint detected", QtWarningMsg, true},
        {"QPainter::begin: Paint device returned engine == 0, type: 2", QtCriticalMsg, true},
        {"QPainter::begin: something", QtDebugMsg, false},
        {"sync: pass finished", QtWarningMsg, false},
        {"QNetworkReply: host not found", QtWarningMsg, false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(test::isPaintWarning(row.type, QString::fromLatin1(row.message)), row.fault) << row.message;
}

TEST(PaintWarningCheck, ASecondPainterOnOneDeviceFailsTheTest)
{
    QPixmap pixmap(8, 8);
    QPainter first(&pixmap);
    QPainter second;
    // The macro expects the statement to raise a test failure containing this text, and absorbs it
    // so that this test passes. The first painter is still active on the pixmap, which is what
    // makes the second begin() fail.
    EXPECT_NONFATAL_FAILURE(second.begin(&pixmap), "one painter at a time");
    EXPECT_FALSE(second.isActive());
}
