/*
 * Asks the user for an opinion and turns the answer into either a delayed store review request or
 * a feedback mail. Both answers go through the shared coordinator, which is told that the prompt
 * was made and that the card is no longer presented. Opening links and requesting the review are
 * replaceable callbacks, with defaults filled in by the constructor. Colours are applied
 * separately from the layout so they can be renewed when the accent changes.
 */
#include "app/review_card.h"

#include "ui/app_settings.h"
#include "pipeline/review_coordinator.h"
#include "platform/clock.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/system_colors.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace ombrin {

namespace {

QString buttonStyle(const QColor &fill, const QColor &text, const QColor &border)
{
    // HexArgb keeps the alpha channel, which the translucent fills need: alpha 128 is written as
    // #80 followed by the RGB digits, whereas the default name() would drop it.
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 10px;"
                          " padding: 10px 14px; }")
        .arg(fill.name(QColor::HexArgb), text.name(QColor::HexArgb), border.name(QColor::HexArgb));
}

} // namespace

ReviewCard::ReviewCard(ReviewCoordinator &coordinator, std::function<void(const QUrl &)> openLink,
                       std::function<void()> requestReview, QWidget *parent)
    : Screen(parent)
    , m_coordinator(coordinator)
    , m_openLink(openLink ? std::move(openLink) : [](const QUrl &url) { QDesktopServices::openUrl(url); })
    , m_title(new QLabel(localized("How's Ombrin working for you?"), this))
    , m_lovingIt(new QPushButton(localized("Loving it"), this))
    , m_couldBeBetter(new QPushButton(localized("Could be better"), this))
{
    setObjectName(QStringLiteral("reviewCard"));
    // The default captures its own copy of m_openLink instead of the card, so it can still run
    // after the card has been destroyed.
    m_requestReview = requestReview ? std::move(requestReview) : [link = m_openLink] { requestStoreReview(link); };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);
    m_title->setFont(AppFonts::system(TextStyle::Headline));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    Screen::setTextColor(m_title, SystemColors::label());
    layout->addWidget(m_title);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    m_lovingIt->setObjectName(QStringLiteral("lovingIt"));
    m_couldBeBetter->setObjectName(QStringLiteral("couldBeBetter"));
    m_lovingIt->setFont(AppFonts::system(16, FontWeight::Semibold));
    m_couldBeBetter->setFont(AppFonts::system(16, FontWeight::Regular));
    for (QPushButton *button : {m_lovingIt, m_couldBeBetter}) {
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(m_lovingIt, &QPushButton::clicked, this, &ReviewCard::onLovingIt);
    connect(m_couldBeBetter, &QPushButton::clicked, this, &ReviewCard::onCouldBeBetter);
    // This must come after both buttons exist. Called from the constructor, it runs this class's
    // version, not an override in a subclass.
    applyAccent();
}

QUrl ReviewCard::feedbackMailLink(const QString &supportAddress)
{
    // The subject is already percent-encoded, so the whole link is parsed strictly. A malformed
    // address then gives an invalid URL instead of being silently repaired, and onCouldBeBetter
    // checks for that.
    return QUrl(QStringLiteral("mailto:") + supportAddress
                    + QStringLiteral("?subject=Ombrin%20%E2%80%94%20what%27s%20not%20working"),
                QUrl::StrictMode);
}

void ReviewCard::requestStoreReview(const std::function<void(const QUrl &)> &openLink)
{
    const std::optional<QUrl> page = AppSettings::storeReviewPage();
    // Without a configured page the request ends with a log line and openLink is not called.
    if (!page) {
        qInfo("ReviewCard: no store page set; a store review would be requested here");
        return;
    }
    openLink(*page);
}

// The coordinator is updated at once and only the review request waits 450 ms. The timer is given
// the coordinator, not the card, as its object, because the card may be gone by then.
void ReviewCard::onLovingIt()
{
    m_coordinator.setPresented(false);
    m_coordinator.markPrompted();
    // The request outlives the card, which closes now.
    Clock::shared().singleShot(std::chrono::milliseconds(450), &m_coordinator, m_requestReview);
}

void ReviewCard::onCouldBeBetter()
{
    const QUrl link = feedbackMailLink(AppSettings::supportEmail());
    // An invalid link only skips the mail; the answer is still recorded and the card still closes.
    if (link.isValid())
        m_openLink(link);
    m_coordinator.markPrompted();
    m_coordinator.setPresented(false);
}

void ReviewCard::applyAccent()
{
    // The style sheets contain literal colours, so they have to be rebuilt for each new accent.
    // The first button is filled with the accent, the second only tinted with it.
    const QColor accent = AppAccent::of(this);
    m_lovingIt->setStyleSheet(buttonStyle(accent, Qt::white, accent));
    m_couldBeBetter->setStyleSheet(buttonStyle(SystemColors::withOpacity(accent, 0.12), accent,
                                               SystemColors::withOpacity(accent, 0.2)));
}

} // namespace ombrin
