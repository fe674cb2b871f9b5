/*
 * Runs the first-start flow as one widget whose child is swapped: the constructor shows the gate
 * or the tour depending on a stored flag, and passing the gate sets that flag and builds the tour.
 * Within the tour, advance() raises the page number and buildPage() replaces the page, updates the
 * capsule row and fades the new page in. The pages drive this themselves through the callbacks
 * they are given. The two-glow background is painted into an image and reused until the size or
 * the accent changes.
 */
#include "onboarding/onboarding_view.h"

#include "account/auth_gate_view.h"
#include "backend/analytics_service.h"
#include "platform/notifier.h"
#include "platform/preferences.h"
#include "ui/app_accent.h"
#include "ui/fade_in.h"
#include "ui/system_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace ombrin {

PageIndicator::PageIndicator(QWidget *parent) : QWidget(parent)
{
    // 12 points of air above and 4 for the capsules, matching the rectangles in paintEvent().
    setFixedHeight(12 + 4);
}

void PageIndicator::setPage(int page)
{
    m_page = page;
    update();
}

void PageIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal spacing = 6;
    const qreal left = 24;
    // What remains after the side margins and the four gaps is shared equally: a width of 1100
    // gives (1100 - 48 - 24) / 5 = 205.6 for each capsule.
    const qreal w = (width() - 2 * left - spacing * (OnboardingView::pageCount - 1)) / OnboardingView::pageCount;
    for (int i = 0; i < OnboardingView::pageCount; ++i) {
        p.setBrush(i <= m_page ? AppAccent::of(this) : SystemColors::gray5());
        p.drawRoundedRect(QRectF(left + i * (w + spacing), 12, w, 4), 2, 2);
    }
}

OnboardingView::OnboardingView(std::function<void()> onComplete, TourReporter report,
                               std::function<void()> requestNotifications, QWidget *parent)
    : Screen(parent), m_onComplete(std::move(onComplete)), m_report(std::move(report)),
      m_requestNotifications(std::move(requestNotifications))
{
    // Only an empty function is replaced, so a caller can silence reporting by passing one that
    // does nothing.
    if (!m_report)
        m_report = [](const QString &event, const QVariantMap &properties) { AnalyticsService::shared().track(event, properties); };
    if (!m_requestNotifications)
        m_requestNotifications = [] { Notifier::shared().requestAuthorization(); };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Comes after the layout is installed, because both branches add their widget to layout().
    if (Preferences::standard().boolFor(QLatin1String(hasSeenAuthGateKey)))
        showTour();
    else
        showGate();
}

void OnboardingView::showGate()
{
    m_stage = Stage::auth;
    m_gate = new AuthGateView([this] {
        // Stored before the tour is built, so quitting during the tour does not bring the gate
        // back at the next start.
        Preferences::standard().setBool(QLatin1String(hasSeenAuthGateKey), true);
        showTour();
        fadeIn(m_tour, 350);
    });
    layout()->addWidget(m_gate);
}

void OnboardingView::showTour()
{
    m_stage = Stage::tour;
    // There is no gate when the flow starts in the tour. When there is one, this runs inside the
    // gate's own callback, so it is deleted later from the event loop and not under the running
    // call.
    if (m_gate) {
        m_gate->hide();
        m_gate->deleteLater();
        m_gate = nullptr;
    }
    m_tour = new QWidget;
    auto *column = new QVBoxLayout(m_tour);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_indicator = new PageIndicator;
    column->addWidget(m_indicator);
    layout()->addWidget(m_tour);
    buildPage();
}

// Replaces the current page by the one m_tourPage names. Needs m_tour and m_indicator, so
// showTour() creates both first.
void OnboardingView::buildPage()
{
    if (m_page) {
        // The old page's button click is usually what led here, so the page must survive until
        // that click handler returns. Hiding it frees its place in the column at once.
        m_page->hide();
        m_page->deleteLater();
    }
    const QColor accent = AppAccent::of(this);
    auto next = [this] { advance(); };
    switch (m_tourPage) {
    case 0:
        m_page = new RecordTourPage(accent, next);
        break;
    case 1:
        m_page = new NotesTourPage(accent, next);
        break;
    case 2:
        m_page = new QuestionPage(accent, QStringLiteral(QT_TRID_NOOP("Where did you\nhear about Ombrin?")),
                                  QStringLiteral("attribution_source"), QStringLiteral("source"),
                                  QuestionPage::attributionOptions(), next, m_report);
        break;
    case 3:
        m_page = new QuestionPage(accent, QStringLiteral(QT_TRID_NOOP("What will you\nuse Ombrin for?")),
                                  QStringLiteral("use_case"), QStringLiteral("use_case"), QuestionPage::useCaseOptions(),
                                  next, m_report);
        break;
    // The last page gets m_onComplete in place of advance(), so its buttons end the flow and do
    // not raise the page number further.
    default:
        m_page = new NotificationsPage(accent, [this] { if (m_onComplete) m_onComplete(); }, m_requestNotifications);
        break;
    }
    // The cast holds because showTour() gave m_tour a QVBoxLayout. The stretch gives the page the
    // height left under the capsule row.
    static_cast<QVBoxLayout *>(m_tour->layout())->addWidget(m_page, 1);
    m_indicator->setPage(m_tourPage);
    fadeIn(m_page, 450);
}

void OnboardingView::advance()
{
    ++m_tourPage;
    buildPage();
}

void OnboardingView::applyAccent()
{
    // A null image has no size, so the next paint finds a mismatch and draws the background again.
    m_background = QImage();
    update();
}

void OnboardingView::paintEvent(QPaintEvent *event)
{
    Screen::paintEvent(event);
    const QColor accent = AppAccent::of(this);
    // Compared in logical points, while the image itself holds device pixels: 1100 x 720 at a
    // ratio of 2 is stored as 2200 x 1440.
    if (m_background.deviceIndependentSize().toSize() != size() || m_backgroundAccent != accent) {
        const qreal dpr = devicePixelRatioF();
        m_background = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        m_background.setDevicePixelRatio(dpr);
        m_background.fill(SystemColors::background());
        QPainter bg(&m_background);
        // Centre and focal point are the same corner, so the colour is at full strength up to 20
        // points from it and fades out by 420.
        QRadialGradient top(QPointF(width(), 0), 420, QPointF(width(), 0), 20);
        top.setColorAt(0, SystemColors::withOpacity(accent, 0.16));
        top.setColorAt(1, Qt::transparent);
        bg.fillRect(rect(), top);
        QRadialGradient bottom(QPointF(0, height()), 380, QPointF(0, height()), 10);
        bottom.setColorAt(0, QColor(124, 107, 255, 26));
        bottom.setColorAt(1, Qt::transparent);
        bg.fillRect(rect(), bottom);
        m_backgroundAccent = accent;
    }
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_background);
}

} // namespace ombrin
