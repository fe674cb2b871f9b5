/*
 * Checks how the processing steps and their percent move forward, freeze and animate, and how the
 * coordinator decides which note the screen shows. The fixtures build on a virtual clock, so an
 * animation moves only when a test advances the time: a test starts the task, advances the clock
 * and then reads the state. The coordinator holds its own state, which presenting resets, and it
 * also raises and lowers a screen flag that is read through free functions.
 */
#include "pipeline/processing_coordinator.h"
#include "pipeline/processing_state.h"

#include "support/async.h"
#include "support/temp_home.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ombrin;
using namespace std::chrono_literals;

TEST(ProcessingStepTest, RawValuesTitlesAndOrder)
{
    const QStringList titles = {"Uploading...",           "Transcribing", "Identifying Speakers",
                                "Choosing best template", "Summarizing",  "Finishing Up..."};
    ASSERT_EQ(processing_step::allCases().size(), 6);
    for (int raw = 0; raw < 6; ++raw) {
        const auto step = processing_step::fromRawValue(raw);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(processing_step::rawValue(*step), raw);
        EXPECT_EQ(processing_step::title(*step), titles[raw]);
        EXPECT_EQ(processing_step::allCases()[raw], *step);
    }
    // -1 and 6 lie just outside the valid range of 0 to 5, so a bound that is off by one shows
    // here.
    for (int raw : {-1, 6, 100})
        EXPECT_FALSE(processing_step::fromRawValue(raw).has_value()) << raw;
}

namespace {
// Sets the flag only once the awaited animation has ended, which lets a test see on which tick the
// waiting code resumes. Both pointers are used after a suspension, so what they point to must
// outlive the task.
QCoro::Task<> animateAndFlag(ProcessingState *state, bool *finished)
{
    co_await state->animateStep(ProcessingStep::choosingTemplate, 0.9, ProcessingStep::summarizing);
    *finished = true;
}
} // namespace

class ProcessingStateTest : public test::VirtualTimeTest
{
protected:
    ProcessingState state;
};

TEST_F(ProcessingStateTest, AdvanceMovesOnlyForwardAndClearsPercent)
{
    EXPECT_EQ(state.current(), ProcessingStep::uploading);
    EXPECT_FALSE(state.percent());
    EXPECT_FALSE(state.isDone());

    QSignalSpy currentSpy(&state, &ProcessingState::currentChanged);
    // Advancing to the step that is already current emits no signal.
    state.advance(ProcessingStep::uploading);
    EXPECT_EQ(currentSpy.count(), 0);

    state.advance(ProcessingStep::summarizing);
    state.setProgress(7, 20);
    // 7 of 20 is 35 percent.
    EXPECT_EQ(state.percent(), 35);
    // A backward move is refused, yet it still clears the percent: the step stays at summarizing
    // while the 35 goes.
    state.advance(ProcessingStep::transcribing);
    EXPECT_EQ(state.current(), ProcessingStep::summarizing);
    EXPECT_FALSE(state.percent());
}

TEST_F(ProcessingStateTest, DoneFreezesUntilReset)
{
    state.advance(ProcessingStep::transcribing);
    state.setProgress(10, 20);
    // Marking done drops the 50 percent set just before (10 of 20) and leaves the step where it
    // was.
    state.markDone();
    EXPECT_TRUE(state.isDone());
    EXPECT_FALSE(state.percent());
    // The percent is set before the advance on purpose. An advance normally clears it, so the 20
    // percent (4 of 20) that survives shows that a done state ignores the whole call, not just the
    // change of step.
    state.setProgress(4, 20);
    state.advance(ProcessingStep::finishing);
    EXPECT_EQ(state.current(), ProcessingStep::transcribing);
    EXPECT_EQ(state.percent(), 20) << "setProgress is not guarded, only advance is";
    state.markDone();
    EXPECT_TRUE(state.isDone());

    state.reset();
    EXPECT_EQ(state.current(), ProcessingStep::uploading);
    EXPECT_FALSE(state.percent());
    EXPECT_FALSE(state.isDone());
}

TEST_F(ProcessingStateTest, AnimateStepCountsUpInTwentyTicksThenHandsOver)
{
    QList<int> seen;
    // An empty percent is skipped, since reading its value would be undefined. The list therefore
    // holds numbers only, and the clearing at the hand-over leaves no entry in it.
    QObject::connect(&state, &ProcessingState::percentChanged, [&] {
        if (state.percent())
            seen.append(*state.percent());
    });
    bool finished = false;
    auto task = animateAndFlag(&state, &finished);
    // The coroutine runs up to its first wait as soon as it is called, so the step is already
    // current before the clock moves.
    EXPECT_EQ(state.current(), ProcessingStep::choosingTemplate);
    // 0.9 s over 20 ticks is 45 ms a tick: nothing has happened at 44 ms, and one more millisecond
    // brings the first 5 percent.
    clock().advance(44ms);
    EXPECT_TRUE(seen.isEmpty());
    clock().advance(1ms);
    EXPECT_EQ(seen, QList<int>({5}));
    // 18 further ticks make 19 in all, which is 95 percent at 855 ms, so neither the hand-over nor
    // the waiting code may have run yet.
    clock().advance(45ms * 18);
    EXPECT_FALSE(finished);
    EXPECT_EQ(state.current(), ProcessingStep::choosingTemplate);
    // The twentieth tick, at 900 ms, reports 100, moves to the next step, clears the percent and
    // resumes the waiting code, all within this one advance.
    clock().advance(45ms);
    EXPECT_TRUE(finished);
    QList<int> expected;
    for (int i = 1; i <= 20; ++i)
        expected.append(5 * i);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(state.current(), ProcessingStep::summarizing);
    EXPECT_FALSE(state.percent());
}

TEST_F(ProcessingStateTest, AnimateWithoutNextStepEndsAtHundred)
{
    auto task = state.animateStep(ProcessingStep::identifyingSpeakers, 0.8);
    // The full 0.8 s passes. With no next step to hand over to, the 100 stays in place instead of
    // being cleared.
    clock().advance(800ms);
    EXPECT_EQ(state.current(), ProcessingStep::identifyingSpeakers);
    EXPECT_EQ(state.percent(), 100);
}

TEST_F(ProcessingStateTest, CancelledAnimationKeepsLastPercentAndNeverAdvances)
{
    TaskCancellation cancel;
    auto task = state.animateStep(ProcessingStep::choosingTemplate, 0.8, ProcessingStep::summarizing, cancel);
    // A tick is 40 ms here (0.8 s over 20), so 120 ms makes three ticks and 15 percent.
    clock().advance(120ms);
    EXPECT_EQ(state.percent(), 15);
    cancel.cancel();
    // Only 680 ms of the animation were left, so an animation that ignored the cancel would have
    // run to its end and moved to summarizing.
    clock().advance(2s);
    EXPECT_EQ(state.percent(), 15);
    EXPECT_EQ(state.current(), ProcessingStep::choosingTemplate);
}

TEST_F(ProcessingStateTest, AnimationOutlivingItsStateStopsQuietly)
{
    auto doomed = std::make_unique<ProcessingState>();
    auto task = doomed->animateStep(ProcessingStep::choosingTemplate, 0.8, ProcessingStep::summarizing);
    clock().advance(100ms);
    // This destroys the object through its smart pointer; it is not ProcessingState::reset(). Two
    // ticks have passed by 100 ms, and the task is still waiting for the third, at 120 ms.
    doomed.reset();
    clock().advance(2s); // must not touch the destroyed state (ASan would tell)
    // The task must end by itself, so that whoever awaits it is not left hanging.
    EXPECT_TRUE(task.isReady());
}

class ProcessingCoordinatorTest : public test::VirtualTimeTest
{
protected:
    ProcessingCoordinator coordinator;
};

TEST_F(ProcessingCoordinatorTest, DefaultsAndIsShowing)
{
    EXPECT_FALSE(coordinator.isPresented());
    EXPECT_EQ(coordinator.etaText(), "Aprox < 1 min");
    EXPECT_EQ(coordinator.doneCTA(), "Enjoy Summary");
    EXPECT_FALSE(coordinator.allowLeave());
    EXPECT_FALSE(coordinator.currentNoteID());

    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    coordinator.setCurrentNoteID(a);
    EXPECT_FALSE(coordinator.isShowing(a)) << "hidden screen shows nothing";
    coordinator.setPresented(true);
    EXPECT_TRUE(coordinator.isShowing(a));
    EXPECT_FALSE(coordinator.isShowing(b));
    // The screen is still presented here, so this shows that a missing note ID matches no note.
    coordinator.setCurrentNoteID(std::nullopt);
    EXPECT_FALSE(coordinator.isShowing(a));
}

TEST_F(ProcessingCoordinatorTest, PresentResetsStateAndRaisesTheFlag)
{
    // The flag is lowered and the state moved to a done last step first, so that the checks below
    // can pass only through what presentForImport does.
    setProcessingScreenVisible(false);
    coordinator.state().advance(ProcessingStep::finishing);
    coordinator.state().markDone();
    const QUuid note = QUuid::createUuid();

    coordinator.presentForImport("a few minutes", "View Note", note);
    EXPECT_EQ(coordinator.state().current(), ProcessingStep::uploading);
    EXPECT_FALSE(coordinator.state().isDone());
    EXPECT_EQ(coordinator.etaText(), "a few minutes");
    EXPECT_EQ(coordinator.doneCTA(), "View Note");
    EXPECT_TRUE(coordinator.allowLeave());
    EXPECT_TRUE(processingScreenVisible());
    EXPECT_TRUE(coordinator.isShowing(note));

    coordinator.dismiss();
    EXPECT_FALSE(coordinator.isPresented());
    EXPECT_FALSE(coordinator.currentNoteID());
    EXPECT_FALSE(processingScreenVisible());
}

TEST_F(ProcessingCoordinatorTest, ALateFailureClosesOnlyItsOwnPresentation)
{
    // Each presentation returns a number of its own. Dismissing with the first one after a second
    // import has taken the screen does nothing; only the latest number closes it.
    const int first = coordinator.presentForImport("Aprox < 1 min", "Enjoy Summary", std::nullopt);
    const int second = coordinator.presentForImport("a few minutes", "View Note", QUuid::createUuid());
    coordinator.dismissIfCurrent(first);
    EXPECT_TRUE(coordinator.isPresented()) << "the newer import owns the screen";
    EXPECT_TRUE(processingScreenVisible());
    coordinator.dismissIfCurrent(second);
    EXPECT_FALSE(coordinator.isPresented());
    EXPECT_FALSE(processingScreenVisible());
}
