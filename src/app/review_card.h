#pragma once

#include "ui/screen.h"

#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace ombrin {

class ReviewCoordinator;

// The "How's Ombrin working for you?" card. "Loving it" records the answer and, 0.45 s later, asks
// for a store review; "Could be better" starts a mail to the support address and records the
// answer. Either closes the card through the coordinator.
class ReviewCard : public Screen
{
    Q_OBJECT
public:
    static constexpr int maximumWidth = 320;
    static constexpr int outerMargin = 40;

    // openLink opens a link in the desktop (QDesktopServices by default); requestReview is the
    // store-review request (by default: the configured store page, or one log line when none is set).
    explicit ReviewCard(ReviewCoordinator &coordinator, std::function<void(const QUrl &)> openLink = {},
                        std::function<void()> requestReview = {}, QWidget *parent = nullptr);

    // The mail link of "Could be better" for a support address.
    static QUrl feedbackMailLink(const QString &supportAddress);
    // The default store-review request.
    static void requestStoreReview(const std::function<void(const QUrl &)> &openLink);

    QPushButton *lovingItButton() const { return m_lovingIt; }
    QPushButton *couldBeBetterButton() const { return m_couldBeBetter; }

protected:
    void applyAccent() override;

private:
    void onLovingIt();
    void onCouldBeBetter();

    ReviewCoordinator &m_coordinator;
    std::function<void(const QUrl &)> m_openLink;
    std::function<void()> m_requestReview;
    QLabel *m_title;
    QPushButton *m_lovingIt;
    QPushButton *m_couldBeBetter;
};

} // namespace ombrin
