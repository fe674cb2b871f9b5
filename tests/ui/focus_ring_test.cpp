#include "ui/focus_ring.h"

#include "support/async.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

// A window of buttons; the field holds the focus and is then hidden, so Qt hands the focus on to the
// next one "by Tab" whatever the person last did.
struct Window
{
    Window()
    {
        auto *layout = new QVBoxLayout(&top);
        for (QPushButton *button : {&first, &clicked, &hidden, &last}) {
            button->setParent(&top);
            layout->addWidget(button);
        }
        clicked.setFocusPolicy(Qt::NoFocus);
        top.resize(200, 200);
        top.show();
        QApplication::setActiveWindow(&top);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&top));
    }
    QWidget top;
    QPushButton first{QStringLiteral("First")};
    QPushButton clicked{QStringLiteral("Other tab")};
    QPushButton hidden{QStringLiteral("Field")};
    QPushButton last{QStringLiteral("Last")};
};

TEST(FocusRingTest, TheRingFollowsTheKeyboardButNotFocusHandedOnAfterAClick)
{
    FocusRing::install();
    {
        Window window;
        window.hidden.setFocus(Qt::OtherFocusReason);
        // Tab and Shift+Tab from the keyboard: the ring shows where the focus lands.
        QTest::keyClick(&window.hidden, Qt::Key_Tab);
        ASSERT_NE(FocusRing::shown(), nullptr);
        EXPECT_EQ(FocusRing::shown()->target(), &window.last);
        QTest::keyClick(&window.last, Qt::Key_Backtab);
        ASSERT_NE(FocusRing::shown(), nullptr);
        EXPECT_EQ(FocusRing::shown()->target(), &window.hidden);
    }
    {
        Window window;
        window.hidden.setFocus(Qt::OtherFocusReason);
        // A click on a control that takes no focus hides the focused field; the focus moves on, unringed.
        QTest::mouseClick(&window.clicked, Qt::LeftButton);
        window.hidden.hide();
        ASSERT_TRUE(window.last.hasFocus());
        EXPECT_EQ(FocusRing::shown(), nullptr);
        // The keyboard brings it back.
        QTest::keyClick(&window.last, Qt::Key_Tab);
        ASSERT_NE(FocusRing::shown(), nullptr);
        EXPECT_EQ(FocusRing::shown()->target(), &window.first);
    }
}

} // namespace
