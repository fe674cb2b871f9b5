/*
 * Drives the processing screen, the inline stage list and the shrinking label through their public
 * interface and checks what they show. The screen tests share one ProcessingState from the
 * fixture: a test builds the view over it, advances the state, and reads the six rows back. Time
 * is virtual, so animations and per-second estimates move as a test advances the clock.
 */
#include "ui/app_accent.h"
#include "recording/inline_processing_stages.h"
#include "recording/processing_view.h"
#include "ui/language_manager.h"
#include "ui/shrink_label.h"
#include "ui/step_row.h"
#include "pipeline/processing_state.h"

#include "support/async.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <array>

using namespace ombrin;

namespace {

using D = StepDisplay;

// The state and the two click counters are members, so they outlive the view, which each test
// holds as a local: its callbacks write to the counters through this.
class ProcessingViewTest : public test::VirtualTimeTest
{
protected:
    std::unique_ptr<ProcessingView> makeView(bool withLeave)
    {
        auto view = std::make_unique<ProcessingView>(
            state, QStringLiteral("Aprox < 1 min"), QStringLiteral("Enjoy Summary"), [this] { ++finished; },
            withLeave ? std::function<void()>([this] { ++left; }) : std::function<void()>());
        // Lets show() run without a window appearing on the desktop. The widgets still count as
        // visible, which the isVisible() checks need.
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(420, 720);
        view->show();
        return view;
    }

    QList<D> displays(const ProcessingView &view) const
    {
        QList<D> result;
        for (int i = 0; i < 6; ++i)
            result.append(view.row(i)->display());
        return result;
    }

    std::optional<QString> figure(const ProcessingView &view, int raw) const { return view.row(raw)->shownPercent(); }

    // False for a child that does not exist as well as for a hidden one, so a misspelt name passes
    // an EXPECT_FALSE unnoticed.
    bool visible(const ProcessingView &view, const char *name) const
    {
        auto *widget = view.findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    }

    ProcessingState state;
    int finished = 0;
    int left = 0;
};

TEST_F(ProcessingViewTest, StepsFollowTheStateWithTheFigureOnlyOnTheStepInProgress)
{
    auto view = makeView(true);
    EXPECT_EQ(displays(*view), (QList<D>{D::InProgress, D::Waiting, D::Waiting, D::Waiting, D::Waiting, D::Waiting}));
    EXPECT_EQ(figure(*view, 0), std::nullopt);

    // Jumps from row 0 to row 3: the rows skipped on the way are checked too, though the state
    // never stopped at them. Progress 7 of 20 then reads 7 / 20 = 35%.
    state.advance(ProcessingStep::choosingTemplate);
    state.setProgress(7, 20);
    EXPECT_EQ(displays(*view), (QList<D>{D::Completed, D::Completed, D::Completed, D::InProgress, D::Waiting, D::Waiting}));
    EXPECT_EQ(figure(*view, 3), QStringLiteral("35%"));
    for (int raw : {0, 1, 2, 4, 5})
        EXPECT_EQ(figure(*view, raw), std::nullopt) << raw;

    // A later step: the former one is checked, the new one spins without a figure.
    state.advance(ProcessingStep::summarizing);
    EXPECT_EQ(view->row(3)->display(), D::Completed);
    EXPECT_EQ(view->row(4)->display(), D::InProgress);
    EXPECT_TRUE(view->row(4)->icon()->isSpinning());
    EXPECT_FALSE(view->row(3)->icon()->isSpinning());
    EXPECT_EQ(figure(*view, 4), std::nullopt);
    EXPECT_EQ(figure(*view, 3), std::nullopt);
}

TEST_F(ProcessingViewTest, AnimatedStepCountsUpThenHandsOver)
{
    auto view = makeView(true);
    auto task = state.animateStep(ProcessingStep::choosingTemplate, 0.9, ProcessingStep::summarizing);
    QStringList seen;
    // Twenty advances of 45 ms make 900 ms, the 0.9 s given to the animation. The samples fit 5
    // points an advance: index 0 reads 5%, index 6 reads 7 x 5 = 35%. A "-" stands for a row
    // without a figure. After the last advance the next step is already in progress.
    for (int tick = 0; tick < 20; ++tick) {
        clock().advance(std::chrono::milliseconds(45));
        seen.append(figure(*view, 3).value_or(QStringLiteral("-")));
    }
    EXPECT_EQ(seen.first(), QStringLiteral("5%"));
    EXPECT_EQ(seen.at(6), QStringLiteral("35%"));
    EXPECT_EQ(view->row(4)->display(), D::InProgress);
    EXPECT_EQ(figure(*view, 4), std::nullopt);
    // Lets the coroutine end before the view and the state it works on go.
    test::await(std::move(task));
}

TEST_F(ProcessingViewTest, InfoLineAndLeaveControlWhileRunning)
{
    auto view = makeView(true);
    EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("infoText"))->text(),
              QStringLiteral("It is safe to leave. We'll notify you when processing is complete (Aprox < 1 min)."));
    // The estimate handed in holds a "<", which text read as markup could take for the start of a
    // tag.
    EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("infoText"))->textFormat(), Qt::PlainText);
    EXPECT_TRUE(visible(*view, "leaveButton"));
    EXPECT_TRUE(visible(*view, "infoCard"));
    EXPECT_FALSE(visible(*view, "donePanel"));
    auto *leave = view->findChild<QToolButton *>(QStringLiteral("leaveButton"));
    EXPECT_EQ(leave->accessibleName(), QStringLiteral("Leave — keep processing in the background"));
    QTest::mouseClick(leave, Qt::LeftButton);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(finished, 0);
}

TEST_F(ProcessingViewTest, WithoutALeaveActionThereIsNoTopBar)
{
    // An empty function for leaving is what removes the control; the info card stays.
    auto view = makeView(false);
    EXPECT_FALSE(visible(*view, "leaveButton"));
    EXPECT_TRUE(visible(*view, "infoCard"));
}

TEST_F(ProcessingViewTest, DoneShowsEveryStepCheckedAndOnlyTheDoneButton)
{
    auto view = makeView(true);
    state.advance(ProcessingStep::finishing);
    state.markDone();
    EXPECT_EQ(displays(*view), QList<D>(6, D::Completed));
    EXPECT_FALSE(visible(*view, "leaveButton"));
    EXPECT_FALSE(visible(*view, "infoCard"));
    EXPECT_TRUE(visible(*view, "donePanel"));
    auto *done = view->findChild<QPushButton *>(QStringLiteral("doneButton"));
    EXPECT_EQ(done->text(), QStringLiteral("Enjoy Summary"));
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(left, 0);
    // Advances after done change nothing on screen.
    state.advance(ProcessingStep::summarizing);
    EXPECT_EQ(displays(*view), QList<D>(6, D::Completed));
}

// The screen is the program's own: its step titles, its estimate and its done button read in the chosen language,
// with the texts the imports hand it; so do the stages a note in processing shows.
TEST_F(ProcessingViewTest, TheScreenReadsInTheChosenLanguage)
{
    // The language belongs to the whole process, so the guard puts it back for the tests that
    // follow, however this one is left.
    const auto followTheSystemAgain = qScopeGuard([] { LanguageManager::shared().setLanguage(QString()); });
    // In each row eta and cta are the English texts the caller hands over, and info and done are
    // what the screen has to make of them: in German "Aprox < 1 min" turns into "ca. < 1 Min.". A
    // null info skips that check.
    const struct
    {
        const char *language;
        const char *eta, *cta;
        std::array<const char *, 6> titles;
        const char *info, *done;
    } rows[] = {
        {"", "Aprox < 1 min", "Enjoy Summary",
         {"Uploading...", "Transcribing", "Identifying Speakers", "Choosing best template", "Summarizing", "Finishing Up..."},
         "It is safe to leave. We'll notify you when processing is complete (Aprox < 1 min).", "Enjoy Summary"},
        {"de", "Aprox < 1 min", "Enjoy Summary",
         {"Wird hochgeladen …", "Wird transkribiert", "Sprecher werden erkannt", "Beste Vorlage wird gewählt",
          "Wird zusammengefasst", "Wird abgeschlossen …"},
         "Du kannst diese Ansicht verlassen. Wir benachrichtigen dich, wenn die Verarbeitung abgeschlossen ist "
         "(ca. < 1 Min.).",
         "Zusammenfassung ansehen"},
        {"ja", "a few minutes", "View Note",
         {"アップロード中…", "文字起こし中", "話者を識別中", "最適なテンプレートを選択中", "要約中", "仕上げ中…"}, nullptr,
         "ノートを見る"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        // Set before the two widgets are built, so both read their titles in this row's language.
        LanguageManager::shared().setLanguage(QString::fromLatin1(row.language));
        auto view = std::make_unique<ProcessingView>(state, QString::fromUtf8(row.eta), QString::fromUtf8(row.cta),
                                                     [] {}, [] {});
        // The same titles where a note in processing shows its stages.
        const InlineProcessingStages stages(std::nullopt, 1);
        for (int i = 0; i < 6; ++i) {
            // A std::string compared with a const char * compares the characters; two const char *
            // would compare addresses.
            EXPECT_EQ(view->row(i)->title()->text().toStdString(), row.titles[size_t(i)]);
            EXPECT_EQ(stages.findChild<StepRow *>(QStringLiteral("stage%1").arg(i))->title()->text().toStdString(),
                      row.titles[size_t(i)]);
        }
        if (row.info) {
            EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("infoText"))->text().toStdString(), row.info);
        }
        EXPECT_EQ(view->findChild<QPushButton *>(QStringLiteral("doneButton"))->text().toStdString(), row.done);
    }
}

// Counts paint events of every widget of a tree.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *root)
    {
        // The filter goes on the widgets that exist now. A child created later is not counted, so
        // the counter has to be made after the tree is complete.
        root->installEventFilter(this);
        for (QWidget *child : root->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    QHash<QObject *, int> paints;
    int total() const
    {
        int sum = 0;
        for (int n : paints)
            sum += n;
        return sum;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // False passes the event on. True would swallow it, and the widgets would not draw at all.
        return false;
    }
};

TEST_F(ProcessingViewTest, NothingRepaintsWhenNothingChanges)
{
    auto view = makeView(true);
    state.advance(ProcessingStep::transcribing);
    // Flushes the paints still pending from show() and the advance, which would otherwise count
    // against the running screen.
    QApplication::processEvents();

    // Running: only the spinning arc is redrawn.
    PaintCounter running(view.get());
    for (int i = 0; i < 30; ++i) {
        clock().advance(std::chrono::milliseconds(33));
        QApplication::processEvents();
    }
    EXPECT_GT(running.paints.value(view->row(1)->icon()), 0);
    // The total equals the count of the one icon, so no other widget was painted during these 30 x
    // 33 ms, about a second.
    EXPECT_EQ(running.total(), running.paints.value(view->row(1)->icon()));

    // Done: nothing moves, nothing is drawn.
    state.markDone();
    // The change to done may repaint and finish its animations here, before the second counter is
    // installed; that one has to see a screen already at rest.
    for (int i = 0; i < 30; ++i) {
        clock().advance(std::chrono::milliseconds(33));
        QApplication::processEvents();
    }
    PaintCounter idle(view.get());
    for (int i = 0; i < 30; ++i) {
        clock().advance(std::chrono::milliseconds(33));
        QApplication::processEvents();
    }
    EXPECT_EQ(idle.total(), 0);
    EXPECT_EQ(clock().activeTimerCount(), 0);
}

TEST_F(ProcessingViewTest, TheAccentReachesEveryAccentColouredPart)
{
    auto view = makeView(true);
    // Leaves row 0 checked and row 1 spinning, so the accent is tested on both kinds of icon.
    state.advance(ProcessingStep::transcribing);
    const QColor coral(255, 107, 107);
    AppAccent::set(view.get(), coral);
    EXPECT_EQ(view->row(0)->icon()->accent(), coral);
    EXPECT_EQ(view->row(1)->icon()->accent(), coral);
    EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("infoText"))->palette().color(QPalette::WindowText), coral);
}

TEST(ShrinkLabelFit, ShrinksToEightyPercentThenCuts)
{
    ShrinkLabel label;
    QFont font = label.textFont();
    font.setPixelSize(20);
    label.setTextFont(font);
    label.setText(QStringLiteral("Choosing best template"));
    // The width the text needs at 20 px. With 5 to spare nothing changes; at 0.9 of it the font
    // shrinks, but not below 80%, 20 x 0.8 = 16 px. At 0.4 even 16 px is too wide, so the font
    // stays there and the text is cut with an ellipsis.
    const qreal natural = label.sizeHint().width();
    EXPECT_EQ(label.fittedFont(natural + 5).pixelSize(), 20);
    EXPECT_EQ(label.fittedText(natural + 5), label.text());
    const QFont squeezed = label.fittedFont(natural * 0.9);
    EXPECT_LT(squeezed.pixelSize(), 20);
    EXPECT_GE(squeezed.pixelSize(), 16);
    EXPECT_EQ(label.fittedFont(natural * 0.4).pixelSize(), 16);
    EXPECT_TRUE(label.fittedText(natural * 0.4).endsWith(QChar(0x2026)));
}

class InlineStagesTest : public test::VirtualTimeTest
{
protected:
    // Rows before activeIndex are checked, the row at it is in progress and the later ones wait.
    // The start time feeds the estimate on the active row and may be absent.
    std::unique_ptr<InlineProcessingStages> make(std::optional<QDateTime> startedAt, int activeIndex)
    {
        auto stages = std::make_unique<InlineProcessingStages>(startedAt, activeIndex);
        stages->setAttribute(Qt::WA_DontShowOnScreen);
        stages->show();
        return stages;
    }
    QList<D> displays(const InlineProcessingStages &stages)
    {
        QList<D> result;
        for (int i = 0; i < 6; ++i)
            result.append(stages.row(i)->display());
        return result;
    }
};

TEST(InlineEstimate, GrowsWithElapsedTimeAndStopsAtNinetyFive)
{
    // The rows fit 100 * t / (t + 45), rounded down: 5 / 50 gives 10, 90 / 135 = 66.7 gives 66,
    // 854 / 899 = 94.99 gives 94 and 855 / 900 gives exactly 95, where the cap begins. A negative
    // time counts as 0.
    const std::pair<double, int> rows[] = {{0, 0},     {-30, 0},   {5, 10},    {15, 25},   {45, 50},  {90, 66},
                                           {135, 75},  {405, 90},  {854, 94},  {855, 95},  {3600, 95}};
    for (const auto &[seconds, percent] : rows)
        EXPECT_EQ(InlineProcessingStages::estimatePercent(seconds), percent) << seconds;
}

TEST_F(InlineStagesTest, ActiveStepShowsTheEstimateAndTicksOnceASecond)
{
    // Started 45 s ago, the estimate is 45 / 90 = 50%; 45 s later it is 90 / 135, cut to 66%.
    // Hiding the widget ends its ticking.
    auto stages = make(clock().now().addSecs(-45), 1);
    EXPECT_EQ(displays(*stages), (QList<D>{D::Completed, D::InProgress, D::Waiting, D::Waiting, D::Waiting, D::Waiting}));
    EXPECT_EQ(stages->row(1)->shownPercent(), QStringLiteral("50%"));
    EXPECT_EQ(stages->row(0)->shownPercent(), std::nullopt);
    clock().advanceSeconds(45);
    EXPECT_EQ(stages->row(1)->shownPercent(), QStringLiteral("66%"));
    stages->hide();
    EXPECT_FALSE(stages->isTicking());
}

TEST_F(InlineStagesTest, AFutureStartShowsZeroUntilItHasPassed)
{
    // The start lies 2.5 s ahead. After 2.4 s it is still 0.1 s away, so 0%. After 5.1 s more, 7.5
    // - 2.5 = 5 s have elapsed, which gives 10%.
    auto stages = make(clock().now().addMSecs(2500), 1);
    EXPECT_EQ(stages->row(1)->shownPercent(), QStringLiteral("0%"));
    clock().advanceSeconds(2.4);
    EXPECT_EQ(stages->row(1)->shownPercent(), QStringLiteral("0%"));
    clock().advanceSeconds(5.1);
    EXPECT_EQ(stages->row(1)->shownPercent(), QStringLiteral("10%"));
}

TEST_F(InlineStagesTest, NoStartNoFigureAndOutOfRangeIndexes)
{
    // Without a start there is nothing to estimate from: the active row spins with no figure, and
    // no timer runs.
    auto noStart = make(std::nullopt, 1);
    EXPECT_EQ(noStart->row(1)->display(), D::InProgress);
    EXPECT_EQ(noStart->row(1)->shownPercent(), std::nullopt);
    EXPECT_FALSE(noStart->isTicking());

    // Index 6 is one past the last row, so all six count as passed; -1 below lies before the
    // first, so none has begun.
    auto allDone = make(clock().now(), 6);
    EXPECT_EQ(displays(*allDone), QList<D>(6, D::Completed));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(allDone->row(i)->shownPercent(), std::nullopt);

    auto noneYet = make(clock().now(), -1);
    EXPECT_EQ(displays(*noneYet), QList<D>(6, D::Waiting));
}

} // namespace
