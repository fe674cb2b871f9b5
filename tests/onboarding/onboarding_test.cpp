#include "onboarding/onboarding_view.h"
#include "onboarding/tour_parts.h"
#include "onboarding/motion.h"
#include "onboarding/tour_pages.h"

#include "account/auth_gate_view.h"
#include "account/capsule_button.h"
#include "platform/preferences.h"
#include "ui/screen_shots.h"
#include "ui/live_waveform.h"
#include "ui/rounded_panel.h"

#include "support/temp_home.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using namespace ombrin;
using namespace ombrin::test;

namespace {

struct Report
{
    QString event;
    QVariantMap properties;
    bool operator==(const Report &) const = default;
};

class OnboardingTest : public VirtualTimeTest
{
protected:
    std::unique_ptr<OnboardingView> make()
    {
        return std::make_unique<OnboardingView>(
            [this] { ++completed; }, [this](const QString &e, const QVariantMap &p) { reports.append({e, p}); },
            [this] { ++permissionAsks; });
    }
    Preferences &prefs() { return Preferences::standard(); }
    template<typename Page>
    Page *page(OnboardingView &view)
    {
        return qobject_cast<Page *>(view.currentPage());
    }

    int completed = 0;
    int permissionAsks = 0;
    QList<Report> reports;
};

TEST_F(OnboardingTest, TheGateComesFirstOnceAndThenTheFivePagesInOrder)
{
    auto view = make();
    ASSERT_EQ(view->stage(), OnboardingView::Stage::auth);
    auto *gate = qobject_cast<AuthGateView *>(view->gate());
    ASSERT_TRUE(gate);
    gate->guestButton()->click();
    EXPECT_TRUE(prefs().boolFor(QStringLiteral("hasSeenAuthGate")));
    EXPECT_EQ(view->stage(), OnboardingView::Stage::tour);

    ASSERT_TRUE(page<RecordTourPage>(*view));
    EXPECT_EQ(view->indicator()->filled(), 1);
    page<RecordTourPage>(*view)->continueButton()->click();
    ASSERT_TRUE(page<NotesTourPage>(*view));
    EXPECT_EQ(view->indicator()->filled(), 2);
    page<NotesTourPage>(*view)->continueButton()->click();
    ASSERT_TRUE(page<QuestionPage>(*view));
    page<QuestionPage>(*view)->skipButton()->click();
    ASSERT_TRUE(page<QuestionPage>(*view));
    EXPECT_EQ(view->tourPage(), 3);
    page<QuestionPage>(*view)->skipButton()->click();
    ASSERT_TRUE(page<NotificationsPage>(*view));
    EXPECT_EQ(view->indicator()->filled(), 5);
    EXPECT_EQ(completed, 0);
    page<NotificationsPage>(*view)->notNowButton()->click();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(permissionAsks, 0);
    EXPECT_TRUE(reports.isEmpty());

    // A later start skips the gate.
    auto again = make();
    EXPECT_EQ(again->stage(), OnboardingView::Stage::tour);
    EXPECT_EQ(again->gate(), nullptr);
    EXPECT_TRUE(page<RecordTourPage>(*again));
}

// Each tour headline is one text per language: its first line shows in the accent colour, the rest in ink. A
// translation that lost its line break, or a headline put together from two texts, leaves one part empty.
TEST_F(OnboardingTest, EachTourHeadlineIsOneSentenceWithAnAccentLineInEveryLanguage)
{
    static const QRegularExpression parts(QStringLiteral("^<span style=\"color:#\\w+\">(.*)</span><span style=\"color:#\\w+\">(.*)</span>$"));
    const auto headlineOf = [](QWidget *page) {
        const QList<TourScaffold *> scaffolds = page->findChildren<TourScaffold *>();
        return scaffolds.size() == 1 ? scaffolds.first()->headline()->text() : QString();
    };
    // What German shows on the two question pages, whose grammar wants the break elsewhere than English.
    const QStringList germanQuestions{QStringLiteral("Wie hast du<br>|von Ombrin erfahren?"),
                                      QStringLiteral("Wofür wirst du<br>|Ombrin nutzen?")};
    ScreenShots::inEveryLanguage([&](const QString &code) {
        SCOPED_TRACE(code.toStdString());
        auto view = make();
        if (auto *gate = qobject_cast<AuthGateView *>(view->gate())) // only the first start shows the gate
            gate->guestButton()->click();
        QStringList shown;
        for (int i = 0; i < 5; ++i) {
            QWidget *current = view->currentPage();
            ASSERT_TRUE(current);
            const QRegularExpressionMatch match = parts.match(headlineOf(current));
            ASSERT_TRUE(match.hasMatch()) << headlineOf(current).toStdString();
            EXPECT_TRUE(match.captured(1).endsWith(QLatin1String("<br>"))) << match.captured(1).toStdString();
            EXPECT_GT(match.captured(1).size(), 4) << "no accent line";
            EXPECT_FALSE(match.captured(2).isEmpty()) << "nothing after the accent line";
            EXPECT_FALSE(match.captured(2).contains(QLatin1String("<br>"))) << match.captured(2).toStdString();
            shown << match.captured(1) + QLatin1Char('|') + match.captured(2);
            if (auto *record = page<RecordTourPage>(*view))
                record->continueButton()->click();
            else if (auto *notes = page<NotesTourPage>(*view))
                notes->continueButton()->click();
            else if (auto *question = page<QuestionPage>(*view))
                question->skipButton()->click();
        }
        if (code == QLatin1String("de")) {
            EXPECT_EQ(shown.mid(2, 2).join(QLatin1String(" / ")).toStdString(),
                      germanQuestions.join(QLatin1String(" / ")).toStdString());
        }
    });
}

TEST_F(OnboardingTest, QuestionsReportTheChosenLabelOnlyOnContinue)
{
    struct Case
    {
        int tourPage;
        int option;
        bool skip;
        QList<Report> expected;
    };
    const QList<Case> cases{
        {2, 6, false, {{QStringLiteral("attribution_source"), {{QStringLiteral("source"), QStringLiteral("Friend or colleague")}}}}},
        {3, 0, false, {{QStringLiteral("use_case"), {{QStringLiteral("use_case"), QStringLiteral("Meetings & work")}}}}},
        {2, 3, true, {}},
    };
    prefs().setBool(QStringLiteral("hasSeenAuthGate"), true);
    for (const Case &c : cases) {
        reports.clear();
        auto view = make();
        for (int step = 0; step < c.tourPage && view->tourPage() < c.tourPage; ++step)
            view->advance();
        ASSERT_EQ(view->tourPage(), c.tourPage) << "each advance goes one page on";
        auto *question = page<QuestionPage>(*view);
        ASSERT_TRUE(question);
        EXPECT_FALSE(question->continueButton()->isEnabled());
        question->continueButton()->click(); // disabled: nothing happens
        EXPECT_EQ(view->tourPage(), c.tourPage);
        question->optionRows()[c.option]->click();
        question->optionRows()[c.option]->click(); // tapping the chosen row keeps it chosen
        EXPECT_EQ(question->selected(), c.option);
        EXPECT_TRUE(question->continueButton()->isEnabled());
        (c.skip ? static_cast<QAbstractButton *>(question->skipButton()) : question->continueButton())->click();
        EXPECT_EQ(view->tourPage(), c.tourPage + 1);
        EXPECT_EQ(reports, c.expected);
    }
}

TEST_F(OnboardingTest, EnablingNotificationsAsksAndEndsAtOnce)
{
    prefs().setBool(QStringLiteral("hasSeenAuthGate"), true);
    auto view = make();
    for (int i = 0; i < 4; ++i)
        view->advance();
    page<NotificationsPage>(*view)->enableButton()->click();
    EXPECT_EQ(permissionAsks, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(OnboardingTest, OptionColoursAndListRevealTimes)
{
    const auto &palette = QuestionPage::palette();
    EXPECT_EQ(palette.size(), 6);
    EXPECT_EQ(QuestionPage::attributionOptions().size(), 10);
    EXPECT_EQ(QuestionPage::useCaseOptions().size(), 8);
    // The last row of each list starts moving 0.25 + 0.07 × count seconds after the list shows.
    prefs().setBool(QStringLiteral("hasSeenAuthGate"), true);
    auto view = make();
    view->advance();
    view->advance();
    view->resize(900, 700);
    view->show();
    auto *question = page<QuestionPage>(*view);
    ASSERT_TRUE(question);
    RevealSlot *last = question->rowSlots().last();
    clock().advance(std::chrono::milliseconds(940));
    EXPECT_DOUBLE_EQ(last->amount(), 0);
    clock().advance(std::chrono::milliseconds(60));
    EXPECT_GT(last->amount(), 0);
    clock().advance(std::chrono::seconds(3));
    EXPECT_DOUBLE_EQ(last->amount(), 1);
}

TEST_F(OnboardingTest, PagesPaintTheirNestedMotionsAndLeaveNoEffectBehind)
{
    // The record page's bubbles move inside its moving picture: painted frame by frame on the
    // screen, the page opens no second painter (the paint check fails the test on one), and once
    // everything rests nothing keeps a graphics effect.
    prefs().setBool(QStringLiteral("hasSeenAuthGate"), true);
    auto view = make();
    view->resize(900, 700);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    for (int pageIndex = 0; pageIndex < 3; ++pageIndex) {
        SCOPED_TRACE(pageIndex);
        // The new page shows (a queued call) and the old one goes.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int frame = 0; frame < 80; ++frame) {
            clock().advance(std::chrono::milliseconds(50));
            view->repaint();
        }
        QCoreApplication::processEvents();
        for (const QWidget *widget : view->findChildren<QWidget *>()) {
            EXPECT_EQ(widget->graphicsEffect(), nullptr) << widget->metaObject()->className();
            if (const auto *slot = qobject_cast<const RevealSlot *>(widget)) {
                EXPECT_TRUE(slot->content()->isVisibleTo(view.get()) || !slot->isVisibleTo(view.get()))
                    << "a part at rest shows";
            }
        }
        view->advance();
    }
}

TEST_F(OnboardingTest, TheQuestionPagesContinueKeepsItsFullHeightAtTheSmallestWindow)
{
    // The options scroll; the button below them keeps its 52-point capsule whatever room is left.
    prefs().setBool(QStringLiteral("hasSeenAuthGate"), true);
    for (const QSize size : {QSize(1002, 640), QSize(1400, 900)}) {
        SCOPED_TRACE(size.width());
        auto view = make();
        view->resize(size);
        view->show();
        for (int step = 0; step < 2 && view->tourPage() < 2; ++step)
            view->advance();
        ASSERT_EQ(view->tourPage(), 2) << "each advance goes one page on";
        QCoreApplication::processEvents();
        auto *question = page<QuestionPage>(*view);
        ASSERT_TRUE(question);
        const QAbstractButton *cta = question->continueButton();
        const QMargins shadow = cta->contentsMargins();
        EXPECT_EQ(cta->height() - shadow.top() - shadow.bottom(), 52);
    }
}

TEST_F(OnboardingTest, RecordPageBubbleFacesKeepTheirGapWithTheirShadows)
{
    // At the smallest window and a roomy one: the cards' shadows must not widen the gap between
    // the waveform and the cards, nor between the cards.
    prefs().setBool(QStringLiteral("hasSeenAuthGate"), true);
    for (const QSize size : {QSize(1002, 640), QSize(1400, 900)}) {
        SCOPED_TRACE(size.width());
        auto view = make();
        view->resize(size);
        view->show();
        QCoreApplication::processEvents();
        clock().advance(std::chrono::seconds(3));
        QCoreApplication::processEvents();
        auto *tour = page<RecordTourPage>(*view);
        ASSERT_TRUE(tour);
        QList<QRect> faces;
        for (RevealSlot *slot : tour->bubbles()) {
            const auto *card = static_cast<const RoundedPanel *>(slot->content());
            ASSERT_GT(card->shadowMargins().bottom(), 0) << "the cards keep their shadows";
            const QRect face = card->cardRect().toRect();
            faces << QRect(card->mapTo(view.get(), face.topLeft()), face.size());
        }
        ASSERT_EQ(faces.size(), 3);
        const QWidget *wave = tour->findChild<LiveWaveform *>();
        ASSERT_TRUE(wave);
        EXPECT_EQ(faces[0].top() - (wave->mapTo(view.get(), QPoint(0, 0)).y() + wave->height()), 10);
        EXPECT_EQ(faces[1].top() - (faces[0].bottom() + 1), 10);
        EXPECT_EQ(faces[2].top() - (faces[1].bottom() + 1), 10);
    }
}

TEST(MotionCurveTest, CurvesStartAtZeroAfterTheirDelayAndComeToRest)
{
    for (const MotionCurve &c : {MotionCurve::spring(0.5, 0.7, 0.2), MotionCurve::spring(0.4, 1.0), MotionCurve::easeOut(0.35, 0.1),
                                 MotionCurve::easeInOut(2.0)}) {
        EXPECT_DOUBLE_EQ(c.progress(c.delay), 0);
        EXPECT_NEAR(c.progress(c.settleTime()), 1.0, 0.002);
    }
    // An underdamped spring overshoots; a critically damped one does not.
    double peak = 0;
    for (double t = 0; t < 2; t += 0.01)
        peak = std::max(peak, MotionCurve::spring(0.5, 0.7).progress(t));
    EXPECT_GT(peak, 1.0);
    for (double t = 0; t < 2; t += 0.01)
        EXPECT_LE(MotionCurve::spring(0.4, 1.0).progress(t), 1.0);
}

} // namespace
