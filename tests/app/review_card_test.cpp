/*
 * Checks how the review card answers clicks, with the shared ReviewCoordinator holding whether it
 * is presented. Setting that flag raises the card as a sheet in an open window, and an answer or a
 * backdrop click clears it. The two answer tests click a card built by hand, whose lambdas stand
 * in for opening a link and requesting a review, so the test can count both. Delays run on the
 * fixture's clock, which moves only when advanced.
 */
#include "app/main_window.h"
#include "app/review_card.h"

#include "app_fixture.h"

#include <QPushButton>
#include <QTest>

namespace ombrin {
namespace {

class ReviewCardTest : public test::AppFixture
{
protected:
    MainWindow &open()
    {
        passGate();
        return AppFixture::open();
    }
    // Null both when no sheet is up and when the sheet holds something other than a ReviewCard.
    ReviewCard *card() const
    {
        return window->reviewCard() ? qobject_cast<ReviewCard *>(window->reviewCard()->content()) : nullptr;
    }
    // Looks only at whether the key exists, not at the version stored under it.
    bool answered() const
    {
        return Preferences::standard().contains(QString::fromLatin1(ReviewCoordinator::lastPromptedVersionKey));
    }
};

TEST_F(ReviewCardTest, MailLinkCarriesTheExactSubject)
{
    const QUrl link = ReviewCard::feedbackMailLink(QStringLiteral("help@example.org"));
    ASSERT_TRUE(link.isValid());
    EXPECT_EQ(link.toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:help@example.org?subject=Ombrin%20%E2%80%94%20what%27s%20not%20working"));
    EXPECT_EQ(link.query(QUrl::FullyDecoded), QStringLiteral("subject=Ombrin — what's not working"));
}

TEST_F(ReviewCardTest, LovingItClosesRecordsAndAsksForAReviewLater)
{
    open();
    ReviewCoordinator::shared().setPresented(true);
    ASSERT_NE(card(), nullptr);
    int requests = 0;
    // A card built by hand with a request the test can count, in the window's place.
    ReviewCard counted(ReviewCoordinator::shared(), [](const QUrl &) {}, [&] { ++requests; });
    counted.lovingItButton()->click();
    EXPECT_FALSE(ReviewCoordinator::shared().isPresented());
    EXPECT_TRUE(answered());
    // No event loop runs here to carry out deferred deletions, so they are delivered by hand
    // before looking for the sheet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->reviewCard(), nullptr);
    // 449 + 1 pins the delay from both sides: nothing at 449 ms, exactly one request at 450 ms.
    clock().advance(std::chrono::milliseconds(449));
    EXPECT_EQ(requests, 0);
    clock().advance(std::chrono::milliseconds(1));
    EXPECT_EQ(requests, 1);
}

TEST_F(ReviewCardTest, CouldBeBetterStartsTheMailRecordsAndCloses)
{
    ReviewCoordinator::shared().setPresented(true);
    QList<QUrl> opened;
    ReviewCard card(ReviewCoordinator::shared(), [&](const QUrl &url) { opened << url; }, [] {});
    card.couldBeBetterButton()->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(opened.first().path().contains(QLatin1Char('@')));
    EXPECT_TRUE(answered());
    EXPECT_FALSE(ReviewCoordinator::shared().isPresented());
}

TEST_F(ReviewCardTest, BackdropClickClosesWithoutAnAnswerAndTheCardIsNeverRaisedTwice)
{
    open();
    ReviewCoordinator::shared().setPresented(true);
    ReviewCoordinator::shared().setPresented(true);
    EXPECT_EQ(PresentedOverlay::presentedIn(window.get()).size(), 1);
    Sheet *sheet = window->reviewCard();
    ASSERT_NE(sheet, nullptr);
    // The card is centred and at most 320 points wide.
    EXPECT_EQ(sheet->panelRect().width(), ReviewCard::maximumWidth);
    // One pixel of slack, since an odd leftover width or height cannot be split evenly.
    EXPECT_LE((sheet->panelRect().center() - sheet->rect().center()).manhattanLength(), 1);
    // A click on the panel itself must not count as a backdrop click; the corner point after it
    // does.
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->panelRect().center());
    EXPECT_TRUE(ReviewCoordinator::shared().isPresented());
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(ReviewCoordinator::shared().isPresented());
    EXPECT_FALSE(answered());
}

} // namespace
} // namespace ombrin
