/*
 * Checks when the program may ask for a review: after at least one transcript with text, after a
 * short pause, and not again in the same version or within 90 days of the last time. Counts,
 * version and time are kept in the preferences, which the tests read and change directly to set up
 * each case. The virtual clock drives both the pause and the 90 days.
 */
#include "pipeline/review_coordinator.h"

#include "platform/preferences.h"

#include "support/async.h"
#include "support/temp_home.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ombrin;
using namespace std::chrono_literals;

class ReviewCoordinatorTest : public test::VirtualTimeTest
{
protected:
    Preferences &prefs() { return Preferences::standard(); }
    qint64 successCount() { return prefs().integerFor(ReviewCoordinator::successCountKey); }
    ReviewCoordinator review;
};

TEST_F(ReviewCoordinatorTest, CountsOnlyTranscriptsWithText)
{
    for (const char *blank : {"", "   ", "\n", " \t\n "})
        review.recordTranscriptionSuccess(QString::fromUtf8(blank));
    EXPECT_EQ(successCount(), 0);
    // A missing key also reads as 0, so this check is what shows that blank transcripts write
    // nothing at all.
    EXPECT_FALSE(prefs().contains(ReviewCoordinator::successCountKey));
    review.recordTranscriptionSuccess("  hello ");
    review.recordTranscriptionSuccess("again");
    EXPECT_EQ(successCount(), 2);
}

TEST_F(ReviewCoordinatorTest, PromptAppearsAfterPauseOnlyWithASuccess)
{
    auto nothing = review.maybePrompt();
    // 2 s is well past the 800 ms pause, so the missing success is what keeps the card away, not
    // the time.
    clock().advance(2s);
    EXPECT_FALSE(review.isPresented()) << "no success yet";

    review.recordTranscriptionSuccess("words");
    auto task = review.maybePrompt();
    // The pause is 800 ms: the card is still closed at 799 and open one millisecond later.
    clock().advance(799ms);
    EXPECT_FALSE(review.isPresented());
    clock().advance(1ms);
    EXPECT_TRUE(review.isPresented());

    // The spy is attached once the card is open, so it counts only what the second call causes.
    QSignalSpy spy(&review, &ReviewCoordinator::isPresentedChanged);
    auto again = review.maybePrompt();
    clock().advance(1s);
    EXPECT_EQ(spy.count(), 0) << "an open card is not raised twice";
}

TEST_F(ReviewCoordinatorTest, PermissionByVersionAndNinetyDays)
{
    EXPECT_TRUE(review.canPrompt());
    review.markPrompted();
    EXPECT_EQ(prefs().stringFor(ReviewCoordinator::lastPromptedVersionKey), ReviewCoordinator::currentVersion());
    // The virtual clock stands still between the two calls, so the stored time can be compared
    // exactly.
    EXPECT_DOUBLE_EQ(prefs().doubleFor(ReviewCoordinator::lastPromptedAtKey), clock().secondsSince1970());
    EXPECT_FALSE(review.canPrompt()) << "same version";

    // An update within 90 days still waits; at 90 days it may ask again.
    prefs().setString(ReviewCoordinator::lastPromptedVersionKey, "0.0.1-old");
    // 90 days of 86400 s are 7776000 s. One second short of that still refuses, and the next
    // second allows.
    clock().advanceSeconds(7776000 - 1);
    EXPECT_FALSE(review.canPrompt());
    clock().advanceSeconds(1);
    EXPECT_TRUE(review.canPrompt());

    // A stored time of 0 never blocks; the version alone still does.
    prefs().setDouble(ReviewCoordinator::lastPromptedAtKey, 0);
    EXPECT_TRUE(review.canPrompt());
    prefs().setString(ReviewCoordinator::lastPromptedVersionKey, ReviewCoordinator::currentVersion());
    EXPECT_FALSE(review.canPrompt());
}

TEST_F(ReviewCoordinatorTest, NoPromptAfterAnAnswerInThisVersion)
{
    // A success is recorded first, so only the prompt already marked for this version can hold the
    // card back.
    review.recordTranscriptionSuccess("words");
    review.markPrompted();
    auto task = review.maybePrompt();
    clock().advance(5s);
    EXPECT_FALSE(review.isPresented());
}

TEST_F(ReviewCoordinatorTest, PositiveMomentsAccumulate)
{
    // Called on the class rather than the fixture's object: the count lives in the preferences, so
    // it adds up across calls without an instance.
    ReviewCoordinator::recordPositiveMoment();
    ReviewCoordinator::recordPositiveMoment();
    EXPECT_EQ(prefs().integerFor(ReviewCoordinator::positiveMomentCountKey), 2);
}
