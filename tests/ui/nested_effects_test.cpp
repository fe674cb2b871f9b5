// A fade never nests with another graphics effect: Qt cannot paint an effect inside another one
// (a second painter opens on the same device and the inner content is lost).
#include "ui/fade_in.h"

#include "support/temp_home.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ombrin;
using namespace std::chrono_literals;

namespace {

class NestedEffectsTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        makeWindow();
    }
    // A fresh window holding a panel that holds a box of labels.
    void makeWindow()
    {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        panel = new QWidget(window.get());
        auto *column = new QVBoxLayout(panel);
        box = new QWidget(panel);
        auto *lines = new QVBoxLayout(box);
        lines->addWidget(new QLabel(QStringLiteral("Grüße"), box));
        lines->addWidget(new QLabel(QStringLiteral("Zoë"), box));
        column->addWidget(box);
        panel->setGeometry(0, 0, 300, 200);
    }
    // Half faded, as a motion leaves it on a frame.
    static QGraphicsOpacityEffect *halfOpacity()
    {
        auto *effect = new QGraphicsOpacityEffect;
        effect->setOpacity(0.5);
        return effect;
    }
    void TearDown() override
    {
        window.reset();
        VirtualTimeTest::TearDown();
    }
    // Paints the window as the screen would, in the middle of the fade.
    void paintMidway()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        clock().advance(100ms);
        window->repaint();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    QWidget *panel = nullptr;
    QWidget *box = nullptr;
};

TEST_F(NestedEffectsTest, AFadeNextToAnotherEffectShowsAtOnce)
{
    struct Case
    {
        const char *name;
        bool outerFirst;  // the panel has the other effect and the box fades; else the other way round
        bool otherIsFade; // the other effect is a running fade, else an effect at rest
    };
    const Case cases[] = {
        {"a fade inside an effect at rest", true, false},
        {"a fade inside a fade", true, true},
        {"a fade around an effect", false, false},
        {"a fade around a fade", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeWindow();
        QWidget *other = c.outerFirst ? panel : box;
        QWidget *faded = c.outerFirst ? box : panel;
        if (c.otherIsFade)
            fadeIn(other, 300);
        else
            other->setGraphicsEffect(halfOpacity());
        ASSERT_NE(other->graphicsEffect(), nullptr);
        fadeIn(faded, 300);
        EXPECT_EQ(faded->graphicsEffect(), nullptr);
        paintMidway();
    }
}

TEST_F(NestedEffectsTest, AFadeAloneRunsAndGoes)
{
    fadeIn(box, 300);
    ASSERT_NE(box->graphicsEffect(), nullptr);
    paintMidway();
    clock().advance(300ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->graphicsEffect(), nullptr) << "removed once it has run";
}

} // namespace
